// The dialogs of the plant pages: the three storage tanks, the distribution pump of the hot-water heat
// pump, the daily hot-water volume, the peak hourly consumption, the shower drain recovery, the hot-water
// heat pump with its performance table, the manufacturer's cogeneration curves and the photovoltaic
// peak-power factor. Each is a controller over the project on the input-dialog frame, with its tables
// and its pure calculation beside it.
#pragma once

#include "dialogs/dialogo_input.h"
#include "model/abitazioni.h"

#include <array>
#include <utility>
#include <vector>

// ---- Storage tanks ---------------------------------------------------------------------------------------

enum class TipoAccumulo : unsigned char { Biomassa, ACS, Cogenerazione };

// One of the three tanks: the dialog's name and caption, the prefix of its six project fields, the label
// of the conductivity box and the gender of the surface's messages.
struct SerbatoioAccumulo {
    TipoAccumulo tipo;
    const char *nome;
    const char *titolo;
    const char *prefisso;
    const char *etichettaConducibilita;
    int genereSuperficie;
};
// frmAccumulatoreBio, frmAccumulatore, frmAccumulatoreCoge.
extern const std::array<SerbatoioAccumulo, 3> SerbatoiAccumulo;
const SerbatoioAccumulo &Serbatoio(TipoAccumulo tipo);

// The six boxes Text1(0..5): caption, field suffix, range, message label and pattern.
struct CampoAccumulo {
    const char *etichetta;
    const char *suffisso;
    double minimo;
    double massimo;
    const char *nomeMessaggio;
    int genere;   // of every tank but the surface, whose gender is the tank's
    const char *modello;
};
extern const std::array<CampoAccumulo, 6> CampiAccumulo;

class ControlloreAccumulo final : public ControlloreDialogo {
public:
    explicit ControlloreAccumulo(TipoAccumulo tipo);
    // True once the six values went back into the project (Ok or the close box).
    bool Memorizzato() const { return memorizzato_; }

protected:
    void AlCaricamento() override;
    void Ok() override;
    void Annulla() override;
    void *RecordLavoro() override { return &lavoro_; }
    const TabellaCampi *TabellaLavoro() override;

private:
    struct Lavoro {
        std::array<float, 6> v{};
    };
    const SerbatoioAccumulo &serbatoio_;
    std::vector<CampoDialogo> campi_;
    Lavoro lavoro_;
    Lavoro caricato_;
    bool memorizzato_ = false;
};

// ---- Distribution pump of a heat pump: the heating one (frmAuxDistrPDC) or the hot-water one
// (frmAuxDistrPDCACS); the three values are written at once and Annulla puts back the opening ones -------

// The heating heat pump's pump, the hot-water one's, or the replacement generator's of the scenario
// (frmAuxDistrPDCSostituzione, the `miglioramenti_` copy).
enum class CircuitoPDC : unsigned char { Riscaldamento, AcquaCalda, Sostituzione };

class ControlloreAusiliariPDC final : public ControlloreDialogo {
public:
    explicit ControlloreAusiliariPDC(CircuitoPDC circuito);

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    CircuitoPDC circuito_;
};

// ---- Daily hot-water volume (litrigiorno) ----------------------------------------------------------------

// The other uses in list order: litres per user, or 0.2 x a floor area for the area uses.
struct UsoAcquaCalda {
    const char *voce;
    double litri;    // per user; unused for the area uses
    bool perArea;
};
extern const std::array<UsoAcquaCalda, 17> UsiAcquaCalda;


struct VolumiAcquaCalda {
    float edificio = 0;              // l/day
    std::vector<float> zone;         // one per zone area given, in order
};
// The daily volumes of the building and of its zones. A dwelling: each of the `appartamenti` dwellings
// by its tier (spread over the zones as AbitazioniZone says, over the zones' own areas), each zone the
// sum over the dwellings it holds and the building their sum. Another use: the building Nu x litres (or 0.2 x the building's floor area for an area use),
// the per-user volume shared among the zones by their floor area (equal shares when none has an area),
// each zone of an area use 0.2 x its own area. `uso` -1 or "Altro": 0.
VolumiAcquaCalda CalcolaVolumiAcquaCalda(int tipoEdificio, int uso, float utenti, float superficieEdificio,
                                         const std::vector<float> &superficiZone, int appartamenti);

class ControlloreLitriGiorno final : public ControlloreDialogo {
public:
    ControlloreLitriGiorno();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ricalcola() override;
    bool OkAbilitato() override;
    void Ok() override;
    void Annulla() override;

private:
    bool caricamento_ = false;
    std::vector<std::pair<int, float>> fotoZone_;   // zone slot, its daily volume at load
};

// ---- Peak hourly hot-water consumption (litriora) ---------------------------------------------------------

struct TipologiaPrevalente {
    const char *voce;
    float g;
};
extern const std::array<TipologiaPrevalente, 8> TipologiePrevalenti;
struct TenoreVita {
    const char *voce;
    float a;
};
extern const std::array<TenoreVita, 5> TenoriVita;
// Rooms factor c(n), contemporaneity factor e(N) (bands as closed intervals from 26).
float FattoreVani(float n);
float FattoreContemporaneita(float N);
// Q = V x N x e(N) x c(n) x a / g in single precision; 0 without a building type.
float ConsumoMassimoOrario(int tipologia, int tenore, float alloggi, float vani, float quantita);

class ControlloreLitriOra final : public ControlloreDialogo {
public:
    ControlloreLitriOra();

protected:
    void AlCaricamento() override;
    void AlEntrare(const QString &controllo) override;
    void AlClic(const QString &controllo, int indice) override;
    void Ricalcola() override;
    bool OkAbilitato() override;
    void Ok() override;
    void Annulla() override;

private:
    // The remembered choices mark the project modified when they changed.
    void ListeCambiate();
    std::array<int, 2> liste_{};
};

// ---- Shower drain heat recovery (frmRecuperoDocce) ---------------------------------------------------------

class ControlloreRecuperoDocce final : public ControlloreDialogo {
public:
    ControlloreRecuperoDocce();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void DopoConferma(const CampoDialogo &c) override;
    void Ok() override;
    void *RecordLavoro() override { return &lavoro_; }
    const TabellaCampi *TabellaLavoro() override;

private:
    void Impianto();
    struct Lavoro {
        std::array<float, 4> v{};
    };
    Lavoro lavoro_;
};

// ---- Hot-water heat pump (frmPDCACS) ------------------------------------------------------------------------

extern const std::array<const char *, 4> VociTipologiaSistemaPDC;
extern const std::array<const char *, 2> VociTipologiaMacchinaPDC;
extern const std::array<const char *, 2> VociTipologiaAzionamentoPDC;

// Cell i (0..47) of a heat pump's 8 x 6 performance table: cold-source row s and hot-sink column k.
struct CellaPDC {
    int riga;      // s = i div 6 + 1
    int colonna;   // k = i mod 6 + 1
};
CellaPDC CellaTabellaPDC(int i);
// The element names of cell i of the group `prefisso` ("dati11300_4_ACS_"): P and COP of column k, row s.
QString ElementoPotenzaPDC(const char *prefisso, int i);
QString ElementoCOPPDC(const char *prefisso, int i);
// How a P cell shows its value: empty when not above 0, "######0.0" above 100, "######0.00" otherwise;
// a COP cell: empty when not above 0, "######0.00" otherwise.
QString TestoPotenzaPDC(float p);
QString TestoCOPPDC(float cop);
// The boxes of the table over the group `prefisso`: TextP(0..47), TextCOP(0..47), TextPC(0..5), TextSF(0..7)
// with the ranges and key filters of the hot-water heat pump dialog.
std::vector<CampoDialogo> CampiTabellaPDC(const char *prefisso);

inline constexpr const char *TitoloPDCACS = "Caratteristiche pompa di calore per ACS";

class ControllorePDCACS final : public ControlloreDialogo {
public:
    ControllorePDCACS();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void AlPulsante(const QString &controllo) override;
    void DopoConferma(const CampoDialogo &c) override;
    void Ok() override;

private:
    void MostraCella(const CampoDialogo &c);
    std::vector<CampoDialogo> campi_;
};

// ---- Manufacturer's cogeneration curves (frmInputCurveCoge) --------------------------------------------------

class ControlloreCurveCogeneratore final : public ControlloreDialogo {
public:
    ControlloreCurveCogeneratore();

protected:
    void AlCaricamento() override;
    void Ok() override;
    void *RecordLavoro() override { return &lavoro_; }
    const TabellaCampi *TabellaLavoro() override;

private:
    struct Lavoro {
        std::array<float, 11> gamma{};   // points 1..10, load 100 % .. 10 %
        std::array<float, 11> delta{};
    };
    std::vector<CampoDialogo> campi_;
    Lavoro lavoro_;
};

// ---- Photovoltaic peak-power factor (frmFotovPicco) ------------------------------------------------------------

struct ModuloFotovoltaico {
    const char *voce;
    double Kpv;   // kW/m²
};
extern const std::array<ModuloFotovoltaico, 6> ModuliFotovoltaici;

class ControlloreFotovPicco final : public ControlloreDialogo {
public:
    ControlloreFotovPicco();
    void scegli_Kpv();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;
    void Annulla() override;

private:
    double kpv_ = 0;
    int sceltaIniziale_ = -1;
};

// A pool of element and control names built at run time ("Text1(3)", "dati11300_4_ACS_COP_2_5"), kept for
// the whole run so that the field tables can point at them.
const char *NomeStabile(const QString &nome);
