#include "documents/unita_ape_convenzionale.h"

#include "engine/vista_risultati.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/file_sicuro.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"
#include "platform/testo_1252.h"
#include "platform/valori.h"
#include "project_file/lettura_ape_convenzionale.h"
#include "project_file/scrittura_valori.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

using U = UnitaImmobiliareApeConvenzionale;

// What a number box shows at the opening, and after a commit.
constexpr const char *ModelloEPgl = "#####0.0";
constexpr const char *ModelloSuperficie = "#####0.00";
constexpr const char *ModelloDopoModifica = "#####0.00";
// The project row and the loaded values.
constexpr const char *ModelloSuperficieProgetto = "########0.00";
constexpr const char *ModelloIndiceProgetto = "#####0.0;#####0.0;\\ ";

constexpr double MinimoUnita = limiti::ValoreUnitaApe.minimo;
constexpr double MassimoUnita = limiti::ValoreUnitaApe.massimo;

struct ColonnaNumerica {
    float U::*campo;
    const char *etichetta;
    int genere;
};

const ColonnaNumerica &Colonna(ColonnaUnita c)
{
    static const ColonnaNumerica colonne[] = {
        {&U::datiApe_ApeConvenzionaleSuperficie, "Superficie", 1},
        {&U::EdatiApe_ApeConvenzionaleEPgl_nren, "Epgl,nren", 0},
        {&U::EdatiApe_ApeConvenzionaleEPgl_ren, "EPgl,ren", 0},
        {&U::EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif, "Epgl,nren", 0},
    };
    return colonne[static_cast<int>(c) - 1];
}

QString Positivo(float v, const char *modello)
{
    return v > 0 ? Formato(v, QString::fromLatin1(modello)) : QString();
}

// The zone of the certificate's results: the unit's zone for a certificate of one unit, otherwise the
// whole building.
int ZonaRisultati()
{
    const auto &ape = DatiProgetto.datiApe;
    if (ape.oggetto_attestato == 1 && ape.zona_termica_attestato >= 0 &&
        ape.zona_termica_attestato + 1 <= MaxZoneCalcolo)
        return ape.zona_termica_attestato + 1;
    return 0;
}

} // namespace

float EPglNrenCalcolato() { return VistaRisultati().Vettori().EPI_nren[std::size_t(ZonaRisultati())].Totale; }
float EPglRenCalcolato() { return VistaRisultati().Vettori().EPI_ren[std::size_t(ZonaRisultati())].Totale; }

ControlloreUnitaApe::ControlloreUnitaApe(int base) : base_(base) {}

QString ControlloreUnitaApe::Titolo() const
{
    return base_ == 0 ? QStringLiteral("APE \"convenzionale\"")
                      : QStringLiteral("APE \"convenzionale\" - Altre unità immobiliari");
}

bool ControlloreUnitaApe::EsportaVisibile() const { return base_ == 0 && ModalitaDebug; }

UnitaImmobiliareApeConvenzionale &ControlloreUnitaApe::Unita(int riga)
{
    return RigheApeConvenzionale.at(std::size_t(base_ + riga));
}

void ControlloreUnitaApe::MostraUnita(int r)
{
    const U &u = Unita(r);
    auto &t = testi_[std::size_t(r)];
    t[0] = u.datiApe_ApeConvenzionaleDescrizione;
    t[1] = Positivo(u.datiApe_ApeConvenzionaleSuperficie, ModelloSuperficie);
    t[2] = Positivo(u.EdatiApe_ApeConvenzionaleEPgl_nren, ModelloEPgl);
    t[3] = Positivo(u.EdatiApe_ApeConvenzionaleEPgl_ren, ModelloEPgl);
    t[4] = Positivo(u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif, ModelloEPgl);
    modificate_[std::size_t(r)] = {};
}

void ControlloreUnitaApe::Carica()
{
    const VistaRisultati ris;
    if (HaRigaProgetto()) {
        const QString indice = QString::fromLatin1(ModelloIndiceProgetto);
        rigaProgetto_ = {DatiProgetto.edificio.trimmed(),
                         Formato(DatiProgetto.area_pavi, QString::fromLatin1(ModelloSuperficieProgetto)),
                         Formato(EPglNrenCalcolato(), indice), Formato(EPglRenCalcolato(), indice),
                         Formato(ris.EpGlNrenRiferimento(), indice)};
    }
    for (int r = 0; r < RigheFinestraUnita; ++r) {
        copiaUnita_[std::size_t(r)] = Unita(r);
        MostraUnita(r);
    }
    esito_.clear();
    chiuso_ = false;
}

const QString &ControlloreUnitaApe::Testo(int riga, ColonnaUnita c) const
{
    return testi_.at(std::size_t(riga))[std::size_t(c)];
}

bool ControlloreUnitaApe::Modificata(int riga, ColonnaUnita c) const
{
    return modificate_.at(std::size_t(riga))[std::size_t(c)];
}

void ControlloreUnitaApe::Cambia(int riga, ColonnaUnita c, const QString &testo)
{
    // A box that loses the focus as the window closes stores nothing over Annulla's copy.
    if (chiuso_)
        return;
    testi_.at(std::size_t(riga))[std::size_t(c)] = testo;
    modificate_.at(std::size_t(riga))[std::size_t(c)] = true;
}

void ControlloreUnitaApe::Esci(int riga, ColonnaUnita c)
{
    if (chiuso_ || !Modificata(riga, c))
        return;
    U &u = Unita(riga);
    QString &testo = testi_.at(std::size_t(riga))[std::size_t(c)];
    modificate_.at(std::size_t(riga))[std::size_t(c)] = false;
    if (c == ColonnaUnita::Descrizione) {
        u.datiApe_ApeConvenzionaleDescrizione = testo.trimmed();
        return;
    }
    const ColonnaNumerica &col = Colonna(c);
    // A text that is no number keeps the field; the box shows it again.
    if (const auto letto = LeggiNumero(testo))
        u.*col.campo = static_cast<float>(ControllaIntervallo(*letto, MinimoUnita, MassimoUnita,
                                                              QString::fromUtf8(col.etichetta), col.genere));
    testo = Formato(u.*col.campo, QString::fromLatin1(ModelloDopoModifica));
}

void ControlloreUnitaApe::Cancella(int riga)
{
    if (messaggi().Mostra(QStringLiteral("Sei sicuro?"), Pulsanti::SiNo, Icona::Avviso, QString()) != Risposta::Si)
        return;
    Unita(riga) = U{};
    MostraUnita(riga);
}

QString ControlloreUnitaApe::CartellaApri()
{
    const QString c = Impostazioni.OpenOsvDir;
    return !c.isEmpty() && QDir(c).exists() ? c : CartellaAccantoProgramma();
}

void ControlloreUnitaApe::CaricaDaFile(int riga, const QString &percorso)
{
    if (percorso.isEmpty())
        return;
    if (CaricaDatiProgettoApeConvenzionale(percorso, base_ + riga) != 0) {
        messaggi().Mostra(QStringLiteral("Attenzione! Si è verificato un errore sul file durante il caricamento di ") +
                              percorso + QStringLiteral(". Correggere le anomalie e ripetere l'operazione."),
                          Pulsanti::Ok, Icona::Critico, QString());
        return;
    }
    Impostazioni.OpenOsvDir = QFileInfo(percorso).absolutePath();
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("OpenOsvDir"), Impostazioni.OpenOsvDir);

    // The five values go into the unit at once, like the rest of the file's, so that an export or a
    // certificate made before "Ok" reads one unit, not two halves.
    U &u = Unita(riga);
    u.datiApe_ApeConvenzionaleDescrizione = UnitaCaricataDescrizione.trimmed();
    u.datiApe_ApeConvenzionaleSuperficie = UnitaCaricataSuperficie;
    u.EdatiApe_ApeConvenzionaleEPgl_nren = UnitaCaricataEPi;
    u.EdatiApe_ApeConvenzionaleEPgl_ren = UnitaCaricataEPren;
    u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = UnitaCaricataEPglnrenRif;

    const QString indice = QString::fromLatin1(ModelloIndiceProgetto);
    auto &t = testi_[std::size_t(riga)];
    t[0] = u.datiApe_ApeConvenzionaleDescrizione;
    t[1] = Formato(u.datiApe_ApeConvenzionaleSuperficie, QString::fromLatin1(ModelloSuperficieProgetto));
    t[2] = Formato(u.EdatiApe_ApeConvenzionaleEPgl_nren, indice);
    t[3] = Formato(u.EdatiApe_ApeConvenzionaleEPgl_ren, indice);
    t[4] = Formato(u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif, indice);
    modificate_[std::size_t(riga)] = {};
    MostraMessaggioStato(QStringLiteral("File '") + percorso + QStringLiteral("' importato."));
}

void ControlloreUnitaApe::Successiva(const std::function<bool(int base)> &apri)
{
    if (!HaSuccessiva() || !apri)
        return;
    if (apri(base_ + RigheFinestraUnita))
        SegnalaProgettoModificato();
}

void ControlloreUnitaApe::Ok()
{
    // Only what the user changed is read back: a value shown rounded keeps its own digits.
    for (int r = 0; r < RigheFinestraUnita; ++r)
        for (int c = 0; c < ColonneUnita; ++c)
            Esci(r, static_cast<ColonnaUnita>(c));
    esito_ = QStringLiteral("OK");
    chiuso_ = true;
}

void ControlloreUnitaApe::Annulla()
{
    for (int r = 0; r < RigheFinestraUnita; ++r)
        Unita(r) = copiaUnita_[std::size_t(r)];
    esito_.clear();
    chiuso_ = true;
}

// ---- CSV export -----------------------------------------------------------------------------------

namespace {

QString ConVirgola(QString t, bool negativo)
{
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return negativo ? t : QLatin1Char(' ') + t;
}

// Texts trimmed; one that would break the line's fields is quoted, its quotes doubled.
QString TestoCsv(const QString &s)
{
    QString t = s.trimmed();
    if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\r')) ||
        t.contains(QLatin1Char('\n')))
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return t;
}

QByteArray In1252(const QString &s)
{
    QByteArray b;
    b.reserve(s.size());
    for (const QChar ch : s) {
        const int c = ByteCp1252(ch.unicode());
        b.append(c < 0 ? '?' : static_cast<char>(c));
    }
    return b;
}

} // namespace

QString NumeroCsvUnita(float v) { return ConVirgola(TestoNumeroFile(v), v < 0); }
QString NumeroCsvUnita(int v) { return ConVirgola(TestoNumeroFile(v), v < 0); }

QByteArray TestoCsvUnita()
{
    using F = QString (*)(const U &);
    struct Colonna {
        const char *nome;
        F valore;
    };
#define NUM(nome, campo) {nome, [](const U &u) { return NumeroCsvUnita(u.campo); }}
#define TXT(nome, campo) {nome, [](const U &u) { return TestoCsv(u.campo); }}
    static const Colonna colonne[] = {
        TXT("descrizione", datiApe_ApeConvenzionaleDescrizione),
        NUM("superficie", datiApe_ApeConvenzionaleSuperficie),
        NUM("EPgl_nren", EdatiApe_ApeConvenzionaleEPgl_nren),
        NUM("EPgl_ren", EdatiApe_ApeConvenzionaleEPgl_ren),
        NUM("EPgl_nren_edi_rif", EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif),
        NUM("volume", datiApe_ApeConvenzionale_volume),
        NUM("superficie_disperdente", datiApe_ApeConvenzionale_superficie_disperdente),
        NUM("EPHnd", datiApe_ApeConvenzionale_EPHnd),
        NUM("Asol_su_Asup", datiApe_ApeConvenzionale_Asol_su_Asup),
        NUM("Yie", datiApe_ApeConvenzionale_Yie),
        NUM("ssuv", datiApe_ApeConvenzionale_ssuv),
        NUM("co2", datiApe_ApeConvenzionale_co2),
        NUM("Energia_elettrica_da_rete", datiApe_ApeConvenzionale_Energia_elettrica_da_rete),
        NUM("consumo_combustibile", datiApe_ApeConvenzionale_consumo_combustibile),
        NUM("kg_di_biomassa", datiApe_ApeConvenzionale_kg_di_biomassa),
        NUM("E_el_pv_out_tot", datiApe_ApeConvenzionale_E_el_pv_out_tot),
        NUM("Q_sol_out_tot", datiApe_ApeConvenzionale_Q_sol_out_tot),
        TXT("tipog", datiApe_ApeConvenzionale_tipog),
        TXT("descrizione_generatore", datiApe_ApeConvenzionale_descrizione_generatore),
        NUM("TipoCombustibile", datiApe_ApeConvenzionale_TipoCombustibile),
        NUM("anno_riscaldamento", datiApe_ApeConvenzionale_anno_riscaldamento),
        NUM("potenza_utile", datiApe_ApeConvenzionale_potenza_utile),
        NUM("resa", datiApe_ApeConvenzionale_resa),
        TXT("descrizione_generatore_acs", datiApe_ApeConvenzionale_descrizione_generatore_acs),
        NUM("resaACS", resaACS),
        NUM("Potenza_acs", datiApe_ApeConvenzionale_Potenza_acs),
        NUM("anno_raffrescamento", datiApe_ApeConvenzionale_anno_raffrescamento),
        NUM("anno_acs", datiApe_ApeConvenzionale_anno_acs),
        TXT("descrizione_generatore_raffrescamento", datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento),
        NUM("potenza_raffrescamento", datiApe_ApeConvenzionale_potenza_raffrescamento),
        TXT("combustibile_acs", datiApe_ApeConvenzionale_combustibile_acs),
        TXT("combustibile_raffrescamento", datiApe_ApeConvenzionale_combustibile_raffrescamento),
    };
#undef NUM
#undef TXT
    QStringList riga;
    for (const Colonna &c : colonne)
        riga << QString::fromLatin1(c.nome);
    QString testo = riga.join(QLatin1Char(';')) + QLatin1String("\r\n");
    for (const U &u : RigheApeConvenzionale) {
        riga.clear();
        for (const Colonna &c : colonne)
            riga << c.valore(u);
        testo += riga.join(QLatin1Char(';')) + QLatin1String("\r\n");
    }
    return In1252(testo);
}

bool EsportaUnitaCsv(const QString &percorso, QString *errore)
{
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly)) {
        if (errore)
            *errore = f.errorString();
        return false;
    }
    const QByteArray b = TestoCsvUnita();
    if (f.write(b) != b.size()) {
        if (errore)
            *errore = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!ConfermaFile(f, errore))
        return false;
    return true;
}

QString PercorsoPropostoUnitaCsv()
{
    return QDir(ControlloreUnitaApe::CartellaApri()).filePath(QString::fromLatin1(NomeFileUnitaCsv));
}
