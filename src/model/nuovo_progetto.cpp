#include "model/nuovo_progetto.h"

#include "model/elenco_zone.h"
#include "model/finestra_progetto.h"
#include "model/finestre.h"
#include "model/input.h"
#include "model/orologio.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"
#include "platform/valori.h"
#include "model/valori_predefiniti.h"

#include <QStringList>

namespace {

// The blank instances; only the Prepara... routines write them.
ZonaTermica zonaTermicaVuota;
SelezioniZonaTermica selezioniZonaTermicaVuota;
ZonaATemperaturaCostante zonaATemperaturaCostanteVuota;
ZonaNonRiscaldata zonaNonRiscaldataVuota;
StrutturaEdilizia strutturaDisperdenteVuota;
PonteTermico ponteDisperdenteVuoto;
MaterialeStrato materialeStratoVuoto;
Serramento serramentoVuoto;
StrutturaEdiliziaTipo strutturaEdiliziaVuota;
PonteTermicoTipo ponteTermicoVuoto;

} // namespace

const ZonaTermica &ZonaTermicaVuota = zonaTermicaVuota;
const SelezioniZonaTermica &SelezioniZonaTermicaVuota = selezioniZonaTermicaVuota;
const ZonaATemperaturaCostante &ZonaATemperaturaCostanteVuota = zonaATemperaturaCostanteVuota;
const ZonaNonRiscaldata &ZonaNonRiscaldataVuota = zonaNonRiscaldataVuota;
const StrutturaEdilizia &StrutturaDisperdenteVuota = strutturaDisperdenteVuota;
const PonteTermico &PonteDisperdenteVuoto = ponteDisperdenteVuoto;
const MaterialeStrato &MaterialeStratoVuoto = materialeStratoVuoto;
const Serramento &SerramentoVuoto = serramentoVuoto;
const StrutturaEdiliziaTipo &StrutturaEdiliziaVuota = strutturaEdiliziaVuota;
const PonteTermicoTipo &PonteTermicoVuoto = ponteTermicoVuoto;

// Every blank starts from a zeroed record, so a field that its table leaves unchanged is 0 or empty.

void PreparaZonaTermicaVuota()
{
    zonaTermicaVuota = ZonaTermica{};
    ApplicaVuoto(CampiZonaTermica, &zonaTermicaVuota);
    ApplicaVuoto(CampiZonaTermicaCoda, &zonaTermicaVuota);
    for (int j = 1; j <= MaxSpaziZona; ++j)
        ApplicaVuoto(CampiSpazio, &zonaTermicaVuota.spazi[j]);

    selezioniZonaTermicaVuota = SelezioniZonaTermica{};
    ApplicaVuoto(CampiSelezioniZonaTermica, &selezioniZonaTermicaVuota);

    zonaATemperaturaCostanteVuota = ZonaATemperaturaCostante{};
    ApplicaVuoto(CampiZonaATemperaturaCostante, &zonaATemperaturaCostanteVuota);

    zonaNonRiscaldataVuota = ZonaNonRiscaldata{};
    ApplicaVuoto(CampiZonaNonRiscaldata, &zonaNonRiscaldataVuota);
}

void PreparaStrutturaDisperdenteVuota()
{
    strutturaDisperdenteVuota = StrutturaEdilizia{};   // the monthly areas, element 0 included, are 0
    ApplicaVuoto(CampiStrutturaEdilizia, &strutturaDisperdenteVuota);
}

void PreparaPonteDisperdenteVuoto()
{
    ponteDisperdenteVuoto = PonteTermico{};
    ApplicaVuoto(CampiPonteTermico, &ponteDisperdenteVuoto);
}

void PreparaStratoVuoto()
{
    materialeStratoVuoto = MaterialeStrato{};
    ApplicaVuoto(CampiMaterialeStrato, &materialeStratoVuoto);
}

void PreparaStrutturaEdiliziaVuota()
{
    PreparaStratoVuoto();
    serramentoVuoto = Serramento{};
    ApplicaVuoto(CampiSerramento, &serramentoVuoto);

    strutturaEdiliziaVuota = StrutturaEdiliziaTipo{};
    ApplicaVuoto(CampiStrutturaEdiliziaTipo, &strutturaEdiliziaVuota);
    // Every layer slot a type can use gets the same blank layer.
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        strutturaEdiliziaVuota.Strati[k].spessore = 0;
        strutturaEdiliziaVuota.Strati[k].materiale = materialeStratoVuoto;
    }
    for (int j = 1; j <= MaxSerramentiTipo; ++j)
        strutturaEdiliziaVuota.Serramenti[j] = serramentoVuoto;
}

void PreparaPonteTermicoVuoto()
{
    ponteTermicoVuoto = PonteTermicoTipo{};
    ApplicaVuoto(CampiPonteTermicoTipo, &ponteTermicoVuoto);
}

// ---------------------------------------------------------------------------------------------------
// Deletes

void EliminaStrutturaConPonti(Progetto &p, int i)
{
    p.StruttureEdilizie[i] = StrutturaDisperdenteVuota;
    for (int j = 1; j <= MaxPontiTermici; ++j)
        if (p.PontiTermici[j].struttura_edilizia == i)
            p.PontiTermici[j] = PonteDisperdenteVuoto;
}

namespace {

// Blanks every placed structure owned by or facing the zone of this code, with its bridges.
void EliminaStruttureCodice(Progetto &p, int codice)
{
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = p.StruttureEdilizie[i];
        if (s.adiacenza == codice || s.zona_termica == codice)
            EliminaStrutturaConPonti(p, i);
    }
}

void PreparaVuotiStrutture()
{
    PreparaPonteDisperdenteVuoto();
    PreparaStrutturaDisperdenteVuota();
}

} // namespace

void EliminaStruttureZonaTermica(int n)
{
    Progetto &p = ProgettoAperto();
    PreparaZonaTermicaVuota();
    PreparaVuotiStrutture();

    // Only the owner is tested: no adjacency code names a thermal zone.
    for (int i = 1; i <= MaxStruttureEdilizie; ++i)
        if (p.StruttureEdilizie[i].zona_termica == n)
            EliminaStrutturaConPonti(p, i);

    for (int m = 1; m <= MaxZoneATemperaturaCostante; ++m) {
        if (p.ZoneATemperaturaCostante[m].zona_termica == n) {
            p.ZoneATemperaturaCostante[m] = ZonaATemperaturaCostanteVuota;
            EliminaStruttureCodice(p, CodiceZonaTemperaturaCostante(m));
        }
        if (m <= MaxZoneNonRiscaldate && p.ZoneNonRiscaldate[m].zona_termica == n) {
            p.ZoneNonRiscaldate[m] = ZonaNonRiscaldataVuota;
            EliminaStruttureCodice(p, CodiceZonaNonRiscaldata(m));
        }
    }
}

void EliminaStruttureZonaTemperaturaCostante(int n)
{
    PreparaVuotiStrutture();
    EliminaStruttureCodice(ProgettoAperto(), CodiceZonaTemperaturaCostante(n));
}

void EliminaStruttureZonaNonRiscaldata(int n)
{
    PreparaVuotiStrutture();
    EliminaStruttureCodice(ProgettoAperto(), CodiceZonaNonRiscaldata(n));
}

// ---------------------------------------------------------------------------------------------------
// Compaction

namespace {

// Where a pipe is, in the notes about references taken away.
QString DoveTubazione(bool riscaldamento, int i)
{
    return riscaldamento ? QStringLiteral("tubazione %1 del riscaldamento").arg(i)
                         : QStringLiteral("tubazione %1 dell'acqua calda").arg(i);
}

// New slot of every old slot of a zone table of 100 slots, once the zones in use have moved to 1..k.
// A slot not in use maps to itself when that slot stays free, otherwise to the first free slot k + 1.
using MappaSlotZone = std::array<int, 101>;

template <class Tabella, class Record>
MappaSlotZone CompattaTabellaZone(Tabella &t, const Record &vuota)
{
    MappaSlotZone nuovo{};
    int k = 0;
    for (int i = 1; i <= 100; ++i) {
        if (!SlotUsato(t[i].usato))
            continue;
        ++k;
        nuovo[i] = k;
        if (k != i)
            t[k] = std::move(t[i]);
    }
    for (int i = k + 1; i <= 100; ++i)
        t[i] = vuota;
    for (int i = 1; i <= 100; ++i)
        if (nuovo[i] == 0)
            nuovo[i] = i > k ? i : k + 1;
    return nuovo;
}

// The code base + m with m carried to its new slot; other codes stay as they are.
int RimappaCodice(int codice, int base, const MappaSlotZone &nuovo)
{
    const int m = codice - base;
    return m >= 1 && m <= 100 ? base + nuovo[m] : codice;
}

} // namespace

QStringList CompattaZoneConfinanti()
{
    Progetto &p = ProgettoAperto();
    PreparaZonaTermicaVuota();
    const MappaSlotZone ztc = CompattaTabellaZone(p.ZoneATemperaturaCostante, ZonaATemperaturaCostanteVuota);
    const MappaSlotZone znr = CompattaTabellaZone(p.ZoneNonRiscaldate, ZonaNonRiscaldataVuota);

    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        StrutturaEdilizia &s = p.StruttureEdilizie[i];
        for (int *codice : {&s.zona_termica, &s.adiacenza}) {
            *codice = RimappaCodice(*codice, BaseCodiceZonaTemperaturaCostante, ztc);
            *codice = RimappaCodice(*codice, BaseCodiceZonaNonRiscaldata, znr);
        }
    }
    QStringList senzaPosizione;
    for (TabellaTubazioni *rete : {&p.elementi_rete, &p.elementi_reteACS})
        for (int i = 1; i <= MaxTubazioni; ++i) {
            Tubazione &t = (*rete)[i];
            const int m = t.posizione_tubazione - BasePosizioneTubazioneZonaNonRiscaldata;
            if (m < 1 || m > MaxZoneNonRiscaldate)
                continue;
            // A zone no longer in use maps to a free slot.
            if (SlotUsato(p.ZoneNonRiscaldate[znr[m]].usato)) {
                t.posizione_tubazione = BasePosizioneTubazioneZonaNonRiscaldata + znr[m];
                continue;
            }
            t.posizione_tubazione = 0;
            if (SlotUsato(t.usato))
                senzaPosizione << DoveTubazione(rete == &p.elementi_rete, i) + QStringLiteral(" (posizione)");
        }
    return senzaPosizione;
}

namespace {

// A list of zone numbers of three digits each, joined, carried through `slot`; a gone zone drops out,
// and so does a number that names no zone (0 or below).
QString RimappaElencoZone(const QString &testo, const std::function<int(int)> &slot,
                          const std::function<void(const QString &, int)> &tolto, const QString &dove)
{
    QString out;
    for (const QString &campo : CampiElencoZone(testo)) {
        bool ok = false;
        const int n = campo.trimmed().toInt(&ok);
        if (!ok) {
            out += campo;
            continue;
        }
        if (n <= 0)
            continue;
        const int nuovo = slot(n);
        if (nuovo > 0)
            out += QStringLiteral("%1").arg(nuovo, 3, 10, QLatin1Char('0'));
        else
            tolto(dove, n);
    }
    return out;
}

} // namespace

void RimappaRiferimentiZoneTermiche(Progetto &p, const std::function<int(int)> &slot,
                                    const std::function<void(const QString &dove, int n)> &tolto)
{
    // n > 0 names zone n; 0 and below name none and stay.
    auto rimappa = [&](int n, const QString &dove) {
        if (n <= 0)
            return n;
        const int nuovo = slot(n);
        if (nuovo <= 0)
            tolto(dove, n);
        return nuovo > 0 ? nuovo : 0;
    };
    // References counted from 0: zone n is n - 1, -1 none.
    auto rimappaDaZero = [&](int n, const QString &dove) { return n < 0 ? n : rimappa(n + 1, dove) - 1; };

    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        ZonaTermica &z = p.ZoneTermiche[i];
        if (!SlotUsato(z.usato))
            continue;
        for (int k = 1; k <= MaxSpaziZona; ++k)
            if (SlotUsato(z.spazi[k].usato))
                z.spazi[k].zona_termica =
                    rimappa(z.spazi[k].zona_termica, QStringLiteral("spazio %1 della zona %2").arg(k).arg(i));
    }
    for (int m = 1; m <= MaxZoneATemperaturaCostante; ++m)
        if (ZonaATemperaturaCostante &c = p.ZoneATemperaturaCostante[m]; SlotUsato(c.usato))
            c.zona_termica = rimappa(c.zona_termica, QStringLiteral("zona a temperatura costante %1").arg(m));
    for (int m = 1; m <= MaxZoneNonRiscaldate; ++m)
        if (ZonaNonRiscaldata &c = p.ZoneNonRiscaldate[m]; SlotUsato(c.usato))
            c.zona_termica = rimappa(c.zona_termica, QStringLiteral("zona non riscaldata %1").arg(m));
    // Owner codes below those of the bordering zones name thermal zones.
    for (int i = 1; i <= MaxStruttureEdilizie; ++i)
        if (StrutturaEdilizia &st = p.StruttureEdilizie[i];
            SlotUsato(st.usato) && st.zona_termica < BaseCodiceZonaTemperaturaCostante)
            st.zona_termica = rimappa(st.zona_termica, QStringLiteral("struttura disperdente %1").arg(i));
    for (int i = 1; i <= MaxZoneIlluminazione; ++i)
        if (ZonaIlluminazione &l = p.ZoneIlluminazione[i]; SlotUsato(l.usato))
            l.zona_termica = rimappaDaZero(l.zona_termica, QStringLiteral("zona di illuminazione %1").arg(i));
    for (int i = 1; i <= MaxCondotte; ++i) {
        Condotta &c = p.elementi_condotte[i];
        if (!SlotUsato(c.usato))
            continue;
        const QString dove = QStringLiteral("condotta %1").arg(i);
        c.ubicazione = rimappa(c.ubicazione, dove);
        c.zone_servite = RimappaElencoZone(c.zone_servite, slot, tolto, dove);
        // 1000 + m is duct m.
        if (c.inizia < 1000)
            c.inizia = rimappa(c.inizia, dove);
    }
    for (TabellaTubazioni *rete : {&p.elementi_rete, &p.elementi_reteACS})
        for (int i = 1; i <= MaxTubazioni; ++i)
            if (Tubazione &t = (*rete)[i]; SlotUsato(t.usato))
                t.temp_fluido_tipo_regolazione =
                    rimappa(t.temp_fluido_tipo_regolazione, DoveTubazione(rete == &p.elementi_rete, i));
    TipoDatiProgetto &d = p.DatiProgetto;
    d.zona_termica_servita = rimappa(d.zona_termica_servita, QStringLiteral("zona servita dal generatore"));
    d.biomasse.zone_servite = RimappaElencoZone(d.biomasse.zone_servite, slot, tolto, QStringLiteral("biomasse"));
    d.datiApe.zona_termica_attestato =
        rimappaDaZero(d.datiApe.zona_termica_attestato, QStringLiteral("zona dell'attestato"));
}

void CompattaStruttureDisperdenti()
{
    Progetto &p = ProgettoAperto();
    std::array<int, MaxStruttureEdilizie + 1> nuovo{};   // 0: the structure is gone
    int k = 0;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        if (!SlotUsato(p.StruttureEdilizie[i].usato))
            continue;
        ++k;
        nuovo[i] = k;
        if (k != i)
            p.StruttureEdilizie[k] = std::move(p.StruttureEdilizie[i]);
    }
    // Freed slots hold the blank record, so a structure begun there is one begun in a fresh slot.
    PreparaStrutturaDisperdenteVuota();
    for (int i = k + 1; i <= MaxStruttureEdilizie; ++i)
        p.StruttureEdilizie[i] = StrutturaDisperdenteVuota;

    for (int j = 1; j <= MaxPontiTermici; ++j) {
        PonteTermico &b = p.PontiTermici[j];
        if (SlotUsato(b.usato) && b.struttura_edilizia >= 1 && b.struttura_edilizia <= MaxStruttureEdilizie)
            b.struttura_edilizia = nuovo[b.struttura_edilizia];
    }
    // A copied structure must still paste the structure the user copied, or nothing.
    if (StrutturaDisperdenteCopiata >= 1 && StrutturaDisperdenteCopiata <= MaxStruttureEdilizie)
        StrutturaDisperdenteCopiata = nuovo[StrutturaDisperdenteCopiata];
}

void CompattaPontiDisperdenti()
{
    Progetto &p = ProgettoAperto();
    std::array<int, MaxPontiTermici + 1> nuovo{};
    int k = 0;
    for (int j = 1; j <= MaxPontiTermici; ++j) {
        if (!SlotUsato(p.PontiTermici[j].usato))
            continue;
        ++k;
        nuovo[j] = k;
        if (k != j)
            p.PontiTermici[k] = std::move(p.PontiTermici[j]);
    }
    PreparaPonteDisperdenteVuoto();
    for (int j = k + 1; j <= MaxPontiTermici; ++j)
        p.PontiTermici[j] = PonteDisperdenteVuoto;
    if (PonteDisperdenteCopiato >= 1 && PonteDisperdenteCopiato <= MaxPontiTermici)
        PonteDisperdenteCopiato = nuovo[PonteDisperdenteCopiato];
}

namespace {

// The compactions after a delete, with one status note of the references the delete took away.
void CompattaDopoEliminazione(QStringList tolti = {})
{
    tolti += CompattaZoneConfinanti();
    CompattaStruttureDisperdenti();
    CompattaPontiDisperdenti();
    tolti.removeDuplicates();
    if (!tolti.isEmpty())
        MostraMessaggioStato(QStringLiteral("Attenzione! Riferimenti alla zona eliminata tolti: ") +
                             tolti.join(QStringLiteral(", ")));
}

} // namespace

bool EliminaZonaTermica(int n)
{
    if (n < 1 || n > MaxZoneTermiche || !SlotUsato(ZoneTermiche[n].usato))
        return false;
    for (int m = n + 1; m <= MaxZoneTermiche; ++m)
        if (SlotUsato(ZoneTermiche[m].usato))
            return false;
    PreparaZonaTermicaVuota();
    ZoneTermiche[n] = ZonaTermicaVuota;
    SelezioniZoneTermiche[n] = SelezioniZonaTermicaVuota;
    EliminaStruttureZonaTermica(n);
    // Only the last zone goes, so no other zone moves; a reference left to it would pass to the next
    // zone created in its slot.
    QStringList tolti;
    RimappaRiferimentiZoneTermiche(
        ProgettoAperto(), [n](int m) { return m == n ? 0 : m; },
        [&tolti](const QString &dove, int) { tolti << dove; });
    CompattaDopoEliminazione(std::move(tolti));
    return true;
}

bool EliminaZonaTemperaturaCostante(int n)
{
    if (n < 1 || n > MaxZoneATemperaturaCostante || !SlotUsato(ZoneATemperaturaCostante[n].usato))
        return false;
    PreparaZonaTermicaVuota();
    ZoneATemperaturaCostante[n] = ZonaATemperaturaCostanteVuota;
    EliminaStruttureZonaTemperaturaCostante(n);
    CompattaDopoEliminazione();
    return true;
}

bool EliminaZonaNonRiscaldata(int n)
{
    if (n < 1 || n > MaxZoneNonRiscaldate || !SlotUsato(ZoneNonRiscaldate[n].usato))
        return false;
    PreparaZonaTermicaVuota();
    ZoneNonRiscaldate[n] = ZonaNonRiscaldataVuota;
    EliminaStruttureZonaNonRiscaldata(n);
    CompattaDopoEliminazione();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// New project

namespace {

template <class Tabella> void Cancella(Tabella &t)
{
    for (auto &r : t)
        r = {};
}

template <class Tabella, class Record> void RiempiConVuoto(Tabella &t, const Record &vuoto)
{
    t[0] = {};   // slot 0 is never used; keep nothing of an earlier project in it
    for (std::size_t i = 1; i < t.size(); ++i)
        t[i] = vuoto;
}

} // namespace

void NuovoProgetto()
{
    Progetto &p = ProgettoAperto();
    Finestre &f = finestre();
    FinestraProgetto &fp = finestraProgetto();

    p.RigheApeConvenzionale = {};
    ZonaTermicaCopiata = 0;
    StrutturaDisperdenteCopiata = 0;
    PonteDisperdenteCopiato = 0;

    Cancella(p.PontiTermici);
    Cancella(p.StruttureEdilizie);
    Cancella(p.ZoneIlluminazione);

    ImpostaValoriPredefiniti();
    p.DatiProgetto = DatiProgettoPredefiniti;
    // A new project's hot-water network is one installed after Law 373/76, partly in the heated space:
    // not the older systems' that the file's own default keeps for files that do not say.
    p.DatiProgetto.acqua_calda_tipo_sistema = 1;

    p.Programma.clear();

    f.AbilitaComando(Comando::menu_salva, false);
    f.AbilitaComando(Comando::menu_salvan, false);
    f.AbilitaComando(Comando::mnuFileExportDeruvod, false);
    fp.SvuotaCaselleTestoProgetto();

    const QDateTime adesso = OraAttuale();
    p.DataCreazioneProgetto = adesso;
    p.TempoImpiegato = 0;
    InizioSessione = adesso;

    fp.ImpostaSchedeGeneratore(QStringLiteral("Generatore a combustione|Rendimento di generazione"));
    fp.DisponiFinestraProgetto(DisposizioneFinestraProgetto{});
    const QString nodoIniziale = QStringLiteral("Dati generali");
    fp.AttivaNodo(nodoIniziale);
    FormTreeViewNode = nodoIniziale;

    FabbisognoCombustibile = 0;
    FabbisognoCombustibile_acs = 0;
    ZonaTermicaCorrente = 1;
    StrutturaDisperdenteCorrente = 1;
    PonteDisperdenteCorrente = 1;

    PreparaZonaTermicaVuota();
    PreparaPonteDisperdenteVuoto();
    PreparaStrutturaDisperdenteVuota();
    Cancella(p.SelezioniZoneTermiche);
    RiempiConVuoto(p.ZoneTermiche, ZonaTermicaVuota);
    RiempiConVuoto(p.SelezioniZoneTermiche, SelezioniZonaTermicaVuota);
    RiempiConVuoto(p.ZoneATemperaturaCostante, ZonaATemperaturaCostanteVuota);
    RiempiConVuoto(p.ZoneNonRiscaldate, ZonaNonRiscaldataVuota);
    RiempiConVuoto(p.StruttureEdilizie, StrutturaDisperdenteVuota);
    RiempiConVuoto(p.PontiTermici, PonteDisperdenteVuoto);

    PreparaStrutturaEdiliziaVuota();
    PreparaPonteTermicoVuoto();
    RiempiConVuoto(p.StruttureEdilizieTipo, StrutturaEdiliziaVuota);
    RiempiConVuoto(p.PontiTermiciTipo, PonteTermicoVuoto);

    f.AggiornaPulsantiAppunti();
    p.DatiProgetto.volume = 0;
    p.DatiProgetto.superficie = 0;
    p.DatiProgetto.area_pavi = 0;
    ProgettoSenzaNome = false;
    ProgettoModificato = false;

    TitoloProgetto = QStringLiteral("(senza nome)");
    ProgettoSenzaNome = true;
    ProgettoModificato = false;

    // Filling the window runs its field handlers, which mark the project changed.
    fp.VisualizzaProgetto();
    ProgettoModificato = false;

    fp.ImpostaTitoloFinestraProgetto(TitoloProgetto);
    fp.RimuoviImmagineFinestraProgetto();
    // A new project starts with an empty plan; the plan's control starts a new drawing when the main
    // window resets the project, and the project window shows it.
    p.PianoDisegno = PianoProgetto{};
    fp.NuovoDisegnoProgetto();

    Cancella(p.ImmaginiPontiTipo);
    Cancella(p.ImmaginiStruttureTipo);
    Cancella(p.SchemiStruttureTipo);
    p.immagineGeneratore.clear();

    // The results of the last calculation that the project holds are cleared at this point, with them.

    ModoSnap = 0;
    f.SpuntaComando(Comando::mnuDisegnoSnapNessuno, true);
    for (Comando c : {Comando::mnuDisegnoSnapMedio, Comando::mnuDisegnoSnapInter, Comando::mnuDisegnoSnapCentro,
                      Comando::mnuDisegnoSnapPerp, Comando::mnuDisegnoSnapFine, Comando::mnuShowGrid,
                      Comando::mnuShowAxes, Comando::mnuShowBasePoint, Comando::mnuShowLimits})
        f.SpuntaComando(c, false);

    Cancella(p.elementi_rete);
    Cancella(p.elementi_reteACS);
    Cancella(p.elementi_condotte);

    // The plant pages show the state of the defaults; their handlers mark the project changed.
    for (PaginaImpianto pagina : {PaginaImpianto::SolareTermico, PaginaImpianto::Fotovoltaico,
                                  PaginaImpianto::Cogenerazione, PaginaImpianto::Biomasse,
                                  PaginaImpianto::Teleriscaldamento, PaginaImpianto::UTA, PaginaImpianto::ACS})
        fp.AggiornaPaginaImpianto(pagina);
    ProgettoModificato = false;
}

// ---------------------------------------------------------------------------------------------------
// Services of the project window and the report

QStringList RiempiElencoZone()
{
    QStringList elenco;
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        const ZonaTermica &z = ZoneTermiche[n];
        if (!SlotUsato(z.usato))
            continue;
        elenco << QString::number(n) + QStringLiteral(" - Temp.: ") + Formato(z.temperatura_interna, u"##0.0")
                      + QStringLiteral(" [°C] - Volume: ") + Formato(z.volume, u"###,###,##0.00")
                      + QStringLiteral(" [m³]");
    }
    return elenco;
}

void CaricaFormProgetto() { finestraProgetto().CaricaFormProgetto(); }

void PreparaDatiStrutturaStampa(int n)
{
    if (n < 1 || n > MaxStruttureEdilizieTipo)
        return;
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[n];
    StrutturaEdiliziaArchivio &a = StrutturaEdiliziaSelezionata;
    a.descrizione = t.descrizione;
    a.tipologia = t.categoria;       // the archive record keeps the category under this name
    a.adduttanza_interna = t.adduttanza_interna;
    a.adduttanza_esterna = t.adduttanza_esterna;
    a.trasmittanza = t.trasmittanza;
    a.massa_frontale = t.massa_frontale;
    a.resistenza_termica = t.resistenza_termica;
    a.spessore_totale = t.spessore_totale;
    a.tipos = t.tipos;
    a.emissivita = t.emissivita;
    a.nserr = t.nserr;
    a.resistenza_interspazio = t.resistenza_interspazio;
    a.resistenza_tapparella = t.resistenza_tapparella;
    a.resistenza_termica_sup_interna = t.resistenza_termica_sup_interna;
    a.resistenza_termica_sup_esterna = t.resistenza_termica_sup_esterna;
    a.Ci = t.Ci;
    a.Yie = t.Yie;
    a.immagine = ImmaginiStruttureTipo[n];
    for (int j = 1; j <= MaxSerramentiTipo; ++j) {
        a.Serramenti[j] = t.Serramenti[j];
        a.Pannelli[j] = t.Pannelli[j];
    }
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        const Strato &s = t.Strati[k];
        StratoArchivio &d = a.Strati[k];
        d.spessore = s.spessore;
        d.pattern = s.pattern;
        d.calcola_massa_superficiale = s.calcola_massa_superficiale;
        d.posizione = s.posizione;
        d.materiale.usato = s.materiale.usato;
        CopiaValoriMateriale(d.materiale, s.materiale);
    }
}

void PreparaDatiRecordStampa(int n)
{
    if (n < 1 || n > MaxPontiTermiciTipo)
        return;
    const PonteTermicoTipo &t = PontiTermiciTipo[n];
    PonteTermicoSelezionato.descrizione = t.descrizione;
    PonteTermicoSelezionato.tipologia = t.tipologia;
    PonteTermicoSelezionato.trasm_lin = t.trasm_lin;
    PonteTermicoSelezionato.immagine = ImmaginiPontiTipo[n];
}
