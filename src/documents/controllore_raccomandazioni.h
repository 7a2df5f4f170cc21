// The recommendations window of one recommended intervention of the certificate, without widgets: its
// type and the group that type shows, the cost boxes, the structure-substitution grid, the replacement
// generator, the solar-thermal and photovoltaic fields, and "Calcola". The window forwards what the
// user does by control name and shows the controls' state afterwards; a test drives it the same way.
#pragma once

#include "engine/valutazione_intervento.h"
#include "model/dati_progetto.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// What the window asks of the dialogs and searches it opens; each is called by name when set, and the
// step does nothing while it is not.
struct ServiziRaccomandazioni {
    // The list dialog "ricerca" over the project's structure types: caption, codes, descriptions and the
    // answer's form; the row picked, from 1, or nullopt for a cancel.
    std::function<std::optional<int>(const QString &didascalia, const QStringList &codici,
                                     const QStringList &descrizioni, const QString &modo)>
        ScegliStruttura;
    // The photovoltaic peak-power dialog; the factor chosen, or nullopt for a cancel.
    std::function<std::optional<double>()> FattorePiccoFotovoltaico;
};

// The generator search of the project window in its intervention mode, set by the composition root: the
// archive id of the generator the user picked, 0 when none. And the switch that makes the pop-up
// commands' search answer in that mode too.
struct RicercaGeneratoreRaccomandazioni {
    std::function<int()> CercaGeneratore;
    std::function<void(bool attiva)> ModoIntervento;
};
RicercaGeneratoreRaccomandazioni &ricercaGeneratoreRaccomandazioni();

struct StatoControlloRacc {
    QString testo;
    bool visibile = true;
    bool abilitato = true;
    int indice = -1;                   // list item chosen, tick state
    QStringList elementi;              // items of a list
    ColoreEsito colore = ColoreEsito::Nero;
    int filtro = 0;                    // keys of a box: 1 unsigned numeric, 2 signed numeric
};

// A row of the substitution grid: code, description, "-->", substitute's code and description.
using RigaGrigliaSostituzioni = std::array<QString, 5>;

class ControlloreRaccomandazioni {
public:
    // Intervention k (1..6) with the caller's two working values (EPgl,nren after and payback), which
    // "Calcola" sets and "Annulla" puts back.
    ControlloreRaccomandazioni(int k, float &epIntervento, float &anniRitorno, ServiziRaccomandazioni servizi = {});

    // The opening: the project calculated, the figures before, the defaults, every control filled.
    void Carica();

    StatoControlloRacc &Controllo(const QString &nome) { return controlli_[nome]; }
    const std::map<QString, StatoControlloRacc> &Controlli() const { return controlli_; }
    const QString &Testo(const QString &nome) { return controlli_[nome].testo; }

    // A numeric box "Text1(n)": typing, then leaving it (checked, stored, shown again).
    void Cambia(const QString &casella, const QString &testo);
    void Esci(const QString &casella);
    bool Modificata(const QString &casella) const { return modificate_.count(casella) > 0; }
    // A list or the tick chosen by the user ("ComboTipologiaIntervento", "Combo33".., "CheckUsaFoto").
    void Scegli(const QString &controllo, int indice);

    const std::vector<RigaGrigliaSostituzioni> &Griglia() const { return griglia_; }
    void SelezionaRiga(int riga);
    int StrutturaDaSostituire() const { return strutturaDaSostituire_; }
    void Sostituisci();            // "Sostituisci struttura con..."
    void AnnullaSostituzioni();    // "Annulla sostituzioni"
    void SostituitoCon();          // "Sostituito con...": the generator search
    void ScegliFattorePicco();     // "Scegli..."
    void CalcolaTemperaturaLocale(); // "Calcola" of the technical room
    // "Calcola": the evaluation, or a word on what the intervention still lacks (its kind, the new
    // generator, a substituted structure). One that does not lower EPgl,nren is said to the user.
    void Calcola();
    QString CosaManca() const;

    // Ok stores the costs, but never an intervention that "Calcola" found not lowering EPgl,nren (the
    // window stays open); Annulla (and the close box) puts the whole intervention back as it was at the
    // opening, the project's modified mark included.
    void Ok();
    void Annulla();
    bool Chiuso() const { return chiuso_; }
    const QString &Esito() const { return esito_; }

    // The notice about "Calcola": at most once per opening, and never once the user asked so.
    bool AvvisoDaMostrare();
    // The notice's "Ok" with its tick.
    static void ConfermaAvviso(bool nonMostrarePiu);

    const SituazionePrima &Prima() const { return prima_; }
    const CostiIntervento &Costi() const { return costi_; }
    float CostoUnitarioPredefinito() const { return costoPredefinito_; }
    int Intervento() const { return k_; }

private:
    struct Copia {
        int tipo = 0;
        double investimento = 0, manutenzione = 0, prima = 0, dopo = 0, risparmio = 0;
        DatiRinnovabili rinnovabili;
        std::array<int, MaxTipiSostituzione + 1> matrice{};
        int nuovoId = 0;
        GeneratoreArchivio generatore;
        float co2 = 0, etag = 0;
        bool modificato = false;
    };
    void CambiaTipo(int tipo);
    void RiempiGriglia(int tipo);
    void MostraCaselle();
    void MostraCasella(const QString &nome, bool caricamento);
    DatiRinnovabili &Rinnovabili();
    void MostraGeneratoreEsistente();
    // The fuel code the price after is of (the new generator's for a replacement), and the two price
    // labels with their units.
    int CarrierDopo() const;
    void MostraUnitaPrezzi(int prima, int dopo);

    int k_;
    float &ep_;
    float &anni_;
    ServiziRaccomandazioni servizi_;
    float epSalvato_ = 0, anniSalvati_ = 0;
    SituazionePrima prima_;
    CostiIntervento costi_;
    float costoPredefinito_ = 0;
    int strutturaDaSostituire_ = -1;
    int rigaCorrente_ = -1;
    std::vector<RigaGrigliaSostituzioni> griglia_;
    std::map<QString, StatoControlloRacc> controlli_;
    std::map<QString, bool> modificate_;
    Copia copia_;
    QString esito_;
    bool chiuso_ = false;
    bool avvisoMostrato_ = false;
    bool calcolato_ = false, peggiora_ = false;
    QString motivoNonCalcolabile_;   // the last calculation's, when it could not compute the intervention
    QString AvvisoNessunMiglioramento() const;
};

// The payback of an intervention that has none, in words wherever it is shown.
inline constexpr char TestoNessunRitorno[] = "nessun ritorno";

// The texts of the lists, in their order.
QStringList VociTipoIntervento();
QStringList VociSuperficieCircostante();
