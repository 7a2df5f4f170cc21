// The table of sources of `impianti`: one `impianto` for each service the project's plants give
// (heating always, hot water, cooling and mechanical ventilation when present), each with the zones it
// serves and the monthly needs the calculation found for them.
#include "exports/ape2015/fonti_comuni.h"

#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "engine/letture_bilancio.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/vettori_file.h"

#include <algorithm>
#include <cmath>

namespace fonti_calcolo {

namespace {
std::vector<int> Uno(bool si) { return si ? std::vector<int>{1} : std::vector<int>{}; }
bool Idronico(const C &c) { return c.progetto.fluido.trimmed() != QLatin1String("N"); }
bool Solare(const C &c) { return c.progetto.acqua_calda == 1 && c.progetto.rinnovabili_solare_termico == 1; }
} // namespace

int CombustibileScaldacquaBilancio(const VistaRisultati &r, const TipoDatiProgetto &d)
{
    const int f = r.Macchina(TipoGeneratoreBilancio::Caldaia, 2, 0).combustibile;
    return f >= 0 ? f : CombustibileScaldacqua(d);
}

int CodiceCombustibile(int tipoCombustibile)
{
    return VoceCombustibileFile(tipoCombustibile).vettore;
}

// The hot-water plant's own heater by acqua_calda_tipo_apparecchio: the gas and direct-fired heaters,
// the electric storage heater (6), the heat pump (11); none for the solar plant alone (9) and the
// cogeneration unit (10), nor when the heating generator makes the hot water (its results hold it).
int GeneratoreAcs(const TipoDatiProgetto &d)
{
    if (d.acqua_calda != 1 || d.ACSInRisc == 1)
        return 0;
    switch (d.acqua_calda_tipo_apparecchio) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 12: return GenAcsCombustione;
    case 6: return GenAcsBollitore;
    case 11: return GenAcsPompaCalore;
    default: return 0;
    }
}

// The heating plant's generators: the main one by its kind ("T" a heat pump with a combustion generator
// beside it), a biomass generator and a cogenerator the renewables add; the hot-water plant's own
// heater. Hot water made by the heating generator (or by the cogenerator before it) is in the heating
// generators' results. No other plant lists one.
std::vector<int> GeneratoriImpianto(const C &c, const I &i)
{
    std::vector<int> v;
    if (i.impianto == ServizioAcs) {
        if (const int g = GeneratoreAcs(c.progetto))
            v.push_back(g);
        return v;
    }
    if (i.impianto != ServizioRiscaldamento || impianto::GeneratoreAssente())
        return v;
    const QString t = c.progetto.tipog.trimmed();
    if (t == QLatin1String("C"))
        v = {GenCombustione};
    else if (t == QLatin1String("P")) {
        v = {GenPompaCalore};
        if (c.risultati.Macchina(TipoGeneratoreBilancio::ResistenzaElettrica, 1, 0).calore > 0)
            v.push_back(GenResistenza);
    }
    else if (t == QLatin1String("T"))
        v = {GenPompaCalore, GenCombustione};
    else if (t == QLatin1String("B"))
        v = {GenBiomassa};
    else if (t == QLatin1String("L"))
        v = {GenTeleriscaldamento};
    if (c.progetto.rinnovabili_biomasse != 0 && t != QLatin1String("B"))
        v.push_back(GenBiomassa);
    if (c.progetto.rinnovabili_cogenerazione == 1 && c.risultati.Macchina(TipoGeneratoreBilancio::Cogeneratore, 3, 0).Presente())
        v.push_back(GenCogeneratore);
    return v;
}
std::vector<int> SeGenerazione(const C &c, const I &i) { return Uno(!GeneratoriImpianto(c, i).empty()); }
std::vector<int> SeGeneratoreCombustione(const C &, const I &i)
{
    return Uno(i.generatore == GenCombustione || i.generatore == GenBiomassa || i.generatore == GenAcsCombustione);
}
std::vector<int> SeGeneratorePompaCalore(const C &, const I &i)
{
    return Uno(i.generatore == GenPompaCalore || i.generatore == GenAcsPompaCalore);
}
std::vector<int> SeGeneratoreBollitore(const C &, const I &i) { return Uno(i.generatore == GenAcsBollitore); }
std::vector<int> SeGeneratoreTeleriscaldamento(const C &, const I &i) { return Uno(i.generatore == GenTeleriscaldamento); }
std::vector<int> SeGeneratoreResistenza(const C &, const I &i) { return Uno(i.generatore == GenResistenza); }
std::vector<int> SeGeneratoreCogeneratore(const C &, const I &i) { return Uno(i.generatore == GenCogeneratore); }
// The solar plant's storage, the only hot-water store whose volume the project holds.
std::vector<int> SeAccumuloSolare(const C &c, const I &i)
{
    return Uno(i.impianto == ServizioAcs && Solare(c) && c.progetto.rinnovabili_st_V_nom > 0);
}
std::vector<int> SeUTA(const C &c, const I &i) { return Uno(i.impianto == ServizioVentilazione && c.progetto.UTA == 1); }
std::vector<int> SeSolareTermico(const C &c, const I &i) { return Uno(i.impianto == ServizioAcs && Solare(c)); }
std::vector<int> SeCircuitoIdraulico(const C &c, const I &i)
{
    return Uno(i.impianto == ServizioRiscaldamento && !impianto::GeneratoreAssente() && Idronico(c));
}
std::vector<int> SeCircuitoACS(const C &, const I &i) { return Uno(i.impianto == ServizioAcs); }

} // namespace fonti_calcolo

namespace {

using namespace fonti_calcolo;

// ---- Generators ----


QString DescrizioneGeneratore(const C &c, int g)
{
    const QString t = c.progetto.tipog.trimmed();
    const QString propria = c.progetto.descrizione_generatore.trimmed();
    const bool principale = (g == GenCombustione && t == QLatin1String("C")) ||
                            (g == GenPompaCalore && t == QLatin1String("P")) ||
                            (g == GenBiomassa && t == QLatin1String("B")) ||
                            (g == GenTeleriscaldamento && t == QLatin1String("L"));
    if (principale && !propria.isEmpty())
        return propria;
    const QString acs = c.progetto.acqua_calda_descrizione.trimmed();
    if (g >= GenAcsCombustione && !acs.isEmpty())
        return acs;
    switch (g) {
    case GenAcsCombustione: return QStringLiteral("Generatore per acqua calda sanitaria");
    case GenAcsBollitore: return QStringLiteral("Bollitore elettrico ad accumulo");
    case GenAcsPompaCalore: return QStringLiteral("Pompa di calore per acqua calda sanitaria");
    case GenCombustione: return QStringLiteral("Generatore a combustione");
    case GenPompaCalore: return QStringLiteral("Pompa di calore");
    case GenBiomassa: return QStringLiteral("Caldaia a biomassa");
    case GenResistenza: return QStringLiteral("Resistenza elettrica di integrazione");
    case GenCogeneratore: return QStringLiteral("Unità di cogenerazione");
    default: return QStringLiteral("Sottostazione di teleriscaldamento");
    }
}

float PotenzaGeneratore(const C &c, int g)
{
    const TipoDatiProgetto &d = c.progetto;
    switch (g) {
    case GenCombustione: return d.potenza_utile;
    case GenPompaCalore: return d.resa;
    case GenBiomassa: return d.biomasse.potenza_utile_nominale;
    case GenResistenza: return c.risultati.PotenzaMediaMassima(TipoGeneratoreBilancio::ResistenzaElettrica, 1);
    case GenCogeneratore: return d.cogenerazione.potenza_termica_sezione_coge;
    case GenAcsCombustione:
    case GenAcsBollitore: return d.Potenza_acs;
    case GenAcsPompaCalore: return d.resaACS;
    default: return d.teleriscaldamento.potenza_nominale_sottostazione;
    }
}

int CombustibileGeneratore(const C &c, int g)
{
    switch (g) {
    // The cogenerator burns the fuel it is charged at, the boiler's (the project holds none of its own).
    case GenCombustione:
    case GenCogeneratore: return CodiceCombustibile(c.progetto.TipoCombustibile);
    case GenPompaCalore: return c.progetto.dati11300.ComboTipologiaAzionamento == 1 ? 1 : 0;
    case GenBiomassa: return 5;
    case GenResistenza:
    case GenAcsBollitore: return 0;
    // The fuel the balance has the heater burn (its kind's, natural gas or LPG, else the project's).
    case GenAcsCombustione: return CodiceCombustibile(CombustibileScaldacquaBilancio(c.risultati, c.progetto));
    case GenAcsPompaCalore: return c.progetto.dati11300_ACS.ComboTipologiaAzionamento == 1 ? 1 : 0;
    default: return 11;
    }
}

// 0 outside, 1 plant room, 2 inside the heated space.
int UbicazioneGeneratore(const C &c, int g)
{
    const TipoDatiProgetto &d = c.progetto;
    switch (g) {
    case GenBiomassa: return d.biomasse.installazione_esterno == 1 ? 0 : 1;
    case GenTeleriscaldamento: {
        // The substation's list: plant room, heated room, outside.
        static constexpr int codici[] = {1, 2, 0};
        const int u = d.teleriscaldamento.ubicazione_sottostazione;
        return u >= 0 && u <= 2 ? codici[u] : 1;
    }
    // The hot-water plant holds one place, its store's: inside the heated space, else the plant room.
    case GenAcsCombustione:
    case GenAcsBollitore:
    case GenAcsPompaCalore: return d.ubicazione_serbatoio_accumulo == 1 ? 1 : 2;
    default: return std::clamp(d.ubicazione_generatore, 0, 2);
    }
}

// A generator's machine in the balance, month (1..12) or year (0), over the services it serves: the
// heating plant's generators are number 1 (a boiler's hot water behind a hot-water heat pump among
// its heat, the main biomass generator's hot water among its heat), the hot-water plant's own heater
// number 2, a biomass generator beside the main one number 4 (it serves the heating alone).
QuotaGeneratoreBilancio MacchinaGeneratore(const C &c, int g, int m)
{
    using T = TipoGeneratoreBilancio;
    switch (g) {
    case GenCombustione: return c.risultati.Macchina(T::Caldaia, 1, m);
    case GenPompaCalore: return c.risultati.Macchina(T::PompaCalore, 1, m);
    case GenBiomassa: return c.risultati.Macchina(T::Biomassa, c.progetto.tipog.trimmed() == QLatin1String("B") ? 1 : 4, m);
    case GenResistenza: return c.risultati.Macchina(T::ResistenzaElettrica, 1, m);
    case GenCogeneratore: return c.risultati.Macchina(T::Cogeneratore, 3, m);
    case GenAcsCombustione: return c.risultati.Macchina(T::Caldaia, 2, m);
    case GenAcsBollitore: return c.risultati.Macchina(T::ResistenzaElettrica, 2, m);
    case GenAcsPompaCalore: return c.risultati.Macchina(T::PompaCalore, 2, m);
    default: return c.risultati.Macchina(T::Teleriscaldamento, 1, m);
    }
}

// A generator's month (1..12) or year (0) in MJ: the heat it gives, what enters it, its losses (what it
// takes in and does not give; a heat pump none; a cogenerator's fuel neither its heat nor its
// electricity) and its own auxiliaries' electricity (a hot-water heater's pumps are the plant's
// auxiliaries at generation; a cogenerator's circuit pump is the network's).
enum Grandezza { Fornita, Ingresso, Perdite, Elettrica };
float Generatore(const C &c, int g, Grandezza q, int m)
{
    const QuotaGeneratoreBilancio b = MacchinaGeneratore(c, g, m);
    return q == Fornita ? b.calore : q == Ingresso ? b.ingresso : q == Perdite ? b.Perdite() : b.ausiliari;
}
// A heat pump's year, the heating's (1) or the hot water's own (2), as the balance holds it over the
// services it serves: its heat over its electricity.
float SPFPompa(const C &c, int g) { return MacchinaGeneratore(c, g, 0).Efficienza(); }
// The month's efficiency: the heat given over what entered (a heat pump's mean COP of the month); the
// year's the same ratio over the year.
float EfficienzaGeneratore(const C &c, int g, int m)
{
    if (g == GenPompaCalore && m > 0)
        return std::max(c.risultati.PompeCalore().pdc.COP_medio_mensile[m], 0.0f);
    if (g == GenAcsPompaCalore && m > 0)
        return std::max(c.risultati.PompeCalore().pdc_acs.COP_medio_mensile[m], 0.0f);
    return std::max(MacchinaGeneratore(c, g, m).Efficienza(), 0.0f);
}

// The heat pump's kind: electric on/off or modulating (a minimum modulation load given), engine-driven,
// absorption.
int TipologiaPompaCalore(const DatiImpianto11300 &d)
{
    if (d.ComboTipologiaAzionamento == 1)
        return d.ComboTipologiaMacchina == 1 ? 2 : 3;
    return d.pompa_calore.CaricoMinimoDiModulazione > 0 ? 1 : 0;
}
// The source of the heating heat pump's system kind: DX air-air and air-water take outside air, DX
// water-air and water-water water.
int FontePompaCalore(const DatiImpianto11300 &d)
{
    const int s = d.ComboTipologiaSistema;
    return s == 1 || s == 3 ? 1 : 0;
}

// The heat pump's record of its service, and its declared COP.
const DatiImpianto11300 &DatiPompa(const C &c, int g) { return g == GenAcsPompaCalore ? c.progetto.dati11300_ACS : c.progetto.dati11300; }
float CopNominale(const C &c, int g) { return g == GenAcsPompaCalore ? c.progetto.COPACS : c.progetto.COP; }
bool Pompa(int g) { return g == GenPompaCalore || g == GenAcsPompaCalore; }

// ---- Distribution circuits ----

// A service's network in a month or the year (MJ), as its balance holds it: what enters it, what it
// gives the emitters (and the air unit's coil) or the taps, its losses net of its pumps' heat given
// back; its electricity: the service's distribution auxiliaries (the hot water's recirculation pump
// and a hot-water heat pump's own circuit among them), the same figure as the plant's auxiliaries.
float Rete(const C &c, ServizioBilancio servizio, Grandezza q, int m)
{
    const BilancioServizioMese b = c.risultati.Servizio(servizio, m);
    const SottosistemaBilancio &d = b.Sottosistema(bilancio::Sottosistema::Distribuzione);
    switch (q) {
    case Fornita: return d.uscita;
    case Ingresso: return d.ingresso;
    case Perdite: return d.PerditeNette();
    default: return b.ausiliari[bilancio::AusiliariDistribuzione];
    }
}
float Idraulico(const C &c, Grandezza q, int m) { return Rete(c, ServizioBilancio::Riscaldamento, q, m); }
float Acs(const C &c, Grandezza q, int m) { return Rete(c, ServizioBilancio::AcquaCalda, q, m); }
float RendimentoRete(const C &c, ServizioBilancio servizio, int m = 0) { return c.risultati.Servizio(servizio, m).Sottosistema(bilancio::Sottosistema::Distribuzione).Rendimento(); }
// The network's mean water temperature in the month: the generator's the calculation found, else the
// plant's design mean of flow and return (the heat pump's for a heat pump).
float TemperaturaFluido(const C &c, int m)
{
    if (c.risultati.Impianto().teta_gn_w_mese[m] > 0)
        return c.risultati.Impianto().teta_gn_w_mese[m];
    const TipoDatiProgetto &d = c.progetto;
    const QString t = d.tipog.trimmed();
    if (t == QLatin1String("P") || t == QLatin1String("T"))
        return (d.dati11300.pompa_calore.TempProgettoMandata + d.dati11300.pompa_calore.TempProgettoRitorno) / 2;
    return (d.generatore_temperatura_mandata + d.generatore_temperatura_ritorno) / 2;
}

// ---- Air-handling unit and solar plant ----

int OrientamentoCollettori(const TipoDatiProgetto &d)
{
    return OrientamentoCampo(d.rinnovabili_st_inclinazione, d.rinnovabili_st_azimut);
}
int TipoCollettori(const TipoDatiProgetto &d)
{
    const int t = d.rinnovabili_st_tipo_collettore;
    return t >= 0 && t <= 3 ? t : 4;
}
// The hot-water storage's place: inside the heated space (1) or outside it (2).
int UbicazioneAccumulo(const TipoDatiProgetto &d) { return d.ubicazione_serbatoio_accumulo == 1 ? 2 : 1; }

QString Descrizione(int impianto)
{
    switch (impianto) {
    case ServizioRiscaldamento: return QStringLiteral("Impianto di riscaldamento");
    case ServizioAcs: return QStringLiteral("Impianto di produzione di acqua calda sanitaria");
    case ServizioRaffrescamento: return QStringLiteral("Impianto di raffrescamento");
    default: return QStringLiteral("Impianto di ventilazione meccanica");
    }
}

// The cooled zones' need and the ventilation's fans, month (1..12) or year (0), as their balance holds them.
float Raffrescamento(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::Raffrescamento, m).involucro.fabbisogno; }
float Ventilazione(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::Ventilazione, m).ventilazione.ventilatori; }
// The air unit's heating coil: the heating balance's loss of it.
float BatteriaUTA(const C &c, int m) { return c.risultati.Servizio(ServizioBilancio::Riscaldamento, m).perdite[bilancio::BatteriaUTA]; }

float AcsAnno(const C &c) { return c.risultati.Anno(ServizioBilancio::AcquaCalda).fabbisogno; }

// The electricity of the plant's auxiliaries by where it is used (MJ), month 0 the year: heating's and
// hot water's as their balance holds them by subsystem (a substation's among the generation's, the air
// unit's coil circuit among heating's distribution); ventilation: the unit's fans.
enum UsoAusiliari { AuxGenerazione, AuxUTA, AuxDistribuzione, AuxEmissione };
float Ausiliari(const C &c, int impianto, UsoAusiliari uso, int m)
{
    const auto daBilancio = [&](ServizioBilancio s) {
        const auto a = c.risultati.Servizio(s, m).ausiliari;
        return uso == AuxGenerazione     ? a[bilancio::AusiliariGenerazione]
               : uso == AuxDistribuzione ? a[bilancio::AusiliariDistribuzione]
               : uso == AuxEmissione     ? a[bilancio::AusiliariEmissione]
                                         : 0.0f;
    };
    switch (impianto) {
    case ServizioRiscaldamento: return daBilancio(ServizioBilancio::Riscaldamento);
    case ServizioAcs: return daBilancio(ServizioBilancio::AcquaCalda);
    case ServizioVentilazione: return uso == AuxUTA ? Ventilazione(c, m) : 0.0f;
    default: return 0;
    }
}
#define AUSILIARI(p, m)                                                                                               \
    RIGA(p "generazione", "the heating or hot-water balance's generation auxiliaries (MJ) in kWh",              \
         KWh(Ausiliari(c, i.impianto, AuxGenerazione, m))),                                                             \
        RIGA(p "uta", "ventilation EnergiaVentilatoreMandata + EnergiaVentilatoreRipresa (MJ) in kWh",              \
             KWh(Ausiliari(c, i.impianto, AuxUTA, m))),                                                                  \
        RIGA(p "distribuzione", "the heating or hot-water balance's distribution auxiliaries (MJ) in kWh",         \
             KWh(Ausiliari(c, i.impianto, AuxDistribuzione, m))),                                                        \
        RIGA(p "emissione", "the heating or hot-water balance's emission auxiliaries (MJ) in kWh", KWh(Ausiliari(c, i.impianto, AuxEmissione, m)))

#define RISULTATI_GENERATORE(p, m)                                                                                   \
    RIGA(p "fabbisogno", "the machine's heat in the balance over the services it serves (MJ) in kWh",                 \
         KWh(Generatore(c, i.generatore, Fornita, m))),                                                              \
        RIGA(p "energiaInIngresso", "the machine's input in the balance (MJ) in kWh",                                 \
             KWh(Generatore(c, i.generatore, Ingresso, m))),                                                          \
        RIGA(p "perdite", "the machine's generation loss in the balance (heat pumps 0; a cogenerator's fuel less its heat and electricity) (MJ) in kWh", \
             KWh(Generatore(c, i.generatore, Perdite, m))),                                                           \
        RIGA(p "energiaElettrica", "the machine's own auxiliaries in the balance (beside a boiler the heat pump 0; a hot-water heater 0, its pumps under ausiliariElettrici) (MJ) in kWh", \
             KWh(Generatore(c, i.generatore, Elettrica, m))),                                                         \
        RIGA(p "efficienza", "the machine's heat over its input in the balance (a heat pump's month COP_medio_mensile_PDC, COP_medio_mensile_PDC_ACS), 4 decimals", \
             D4(EfficienzaGeneratore(c, i.generatore, m)))

#define RISULTATI_CIRCUITO(p, f, s, m)                                                                                  \
    RIGA(p "fabbisogno", "heat given (MJ) in kWh", KWh(f(c, Fornita, m))),                                               \
        RIGA(p "energiaInIngresso", "heat entering (MJ) in kWh", KWh(f(c, Ingresso, m))),                               \
        RIGA(p "perdite", "the network's losses (MJ) in kWh", KWh(f(c, Perdite, m))),                                        \
        RIGA(p "energiaElettrica", "the balance's distribution auxiliaries (MJ) in kWh", KWh(f(c, Elettrica, m))),        \
        RIGA(p "efficienza", "the balance's distribution efficiency (out / in), 4 decimals", D4(RendimentoRete(c, s, m)))

#define RISULTATI_UTA(p, m)                                                                                          \
    RIGA(p "fabbisogno", "the heating balance's air-unit coil (fabbisogno_UTA_riscaldamento) (MJ) in kWh", KWh(BatteriaUTA(c, m))), \
        RIGA(p "energiaElettrica", "the ventilation balance's fans (supply and extract) (MJ) in kWh", KWh(Ventilazione(c, m)))

#define RISULTATI_SOLARE(p, m)                                                                                       \
    RIGA(p "energiaProdotta", "Q_sol_out (MJ) in kWh", KWh(m > 0 ? c.risultati.FontiRinnovabili().Q_sol_out[m] : c.risultati.FontiRinnovabili().Q_sol_out_tot)),                               \
        RIGA(p "energiaUtileW", "the solar heat the hot-water balance uses (its solar generator's) (MJ) in kWh",    \
             KWh(c.risultati.Servizio(ServizioBilancio::AcquaCalda, m).generatori[bilancio::Solare].calore)),           \
        RIGA(p "energiaExtra", "QW_eccesso_solare (MJ) in kWh", KWh(m > 0 ? c.risultati.AcsRinnovabili().QW_eccesso_solare[m] : c.risultati.AcsRinnovabili().QW_eccesso_solare_tot))

#define G "impianti/impianto[impianto]/generazione[seGenerazione]/listaGeneratori/generatore[generatore]/"
#define GD G "datiGeneratore/"
#define GC G "generatoreCombustione[seCombustione]/"
#define GP G "pompaDiCalore[sePompaCalore]/"
#define ACC "impianti/impianto[impianto]/accumulo[seAccumuloSolare]/serbatoio/"
#define UTA_ "impianti/impianto[impianto]/UTA[seUTA]/unitaTrattamentoAria/"
#define SOL "impianti/impianto[impianto]/solareTermico[seSolareTermico]/"
#define DI "impianti/impianto[impianto]/distribuzione[seCircuitoIdraulico]/circuito/circuitoIdraulico/"
#define DW "impianti/impianto[impianto]/distribuzione[seCircuitoACS]/circuito/circuitoACS/"
#define X "impianti/impianto[impianto]/ausiliariElettrici[seAusiliari]/"
#define S "impianti/impianto[impianto]/servizio/"

constexpr FonteDatoCalcolo Fonti[] = {
    RIGA("impianti/impianto[impianto]/descrizione", "the plant's service, by name", Descrizione(i.impianto)),
    RIGA(S "riscaldamento[seRiscaldamento]/listaZone/idZona[zona]", "the zones in use (their zonaH)", Testo(i.zona)),
    RIGA(S "riscaldamento[seRiscaldamento]/fabbisogno/valoriMensili/valore[mese]",
         "Q_H_edificio_tot_mese[month] (MJ) in kWh, 2 decimals", KWh(c.risultati.Riscaldamento().Q_H_edificio_tot_mese[i.mese])),
    RIGA(S "riscaldamento[seRiscaldamento]/fabbisogno/valoreAnnuale", "Q_H_edificio_totale (MJ) in kWh, 2 decimals",
         KWh(c.risultati.Riscaldamento().Q_H_edificio_totale)),
    RIGA(S "riscaldamento[seRiscaldamento]/impiantoSimulato", "the schema's fixed text when the project has no generator (tipog A)",
         impianto::GeneratoreAssente() ? Valore(QStringLiteral("SIMULATO IN QUANTO ASSENTE")) : std::nullopt),
    RIGA(S "acs[seAcs]/listaZone/idZona[zona]", "the zones in use (their zonaH)", Testo(i.zona)),
    RIGA(S "acs[seAcs]/fabbisogno/valoriMensili/valore[mese]", "the hot-water balance's need of the month (MJ) in kWh, 2 decimals",
         KWh(Bilancio(c.risultati, ServizioBilancio::AcquaCalda, i.mese).fabbisogno)),
    RIGA(S "acs[seAcs]/fabbisogno/valoreAnnuale", "the hot-water balance's need of the year (MJ) in kWh, 2 decimals", KWh(AcsAnno(c))),
    RIGA(S "raffrescamento[seRaffrescamento]/listaZone/idZona[zonaRaffrescata]", "the cooled zones (their zonaC)",
         Testo(i.zona)),
    RIGA(S "raffrescamento[seRaffrescamento]/fabbisogno/valoriMensili/valore[mese]",
         "the cooling balance's need of the cooled zones (sum of Q_C_mese[month]) (MJ) in kWh, 2 decimals", KWh(Raffrescamento(c, i.mese))),
    RIGA(S "raffrescamento[seRaffrescamento]/fabbisogno/valoreAnnuale",
         "the cooling balance's year (MJ) in kWh, 2 decimals", KWh(Raffrescamento(c, 0))),
    RIGA(S "ventilazione[seVentilazione]/listaZone/idZona[zona]", "the zones in use (their zonaH)", Testo(i.zona)),
    RIGA(S "ventilazione[seVentilazione]/fabbisogno/valoriMensili/valore[mese]",
         "EnergiaVentilatoreMandata + EnergiaVentilatoreRipresa [month] (MJ) in kWh, 2 decimals",
         KWh(Ventilazione(c, i.mese))),
    RIGA(S "ventilazione[seVentilazione]/fabbisogno/valoreAnnuale", "sum of the months (MJ) in kWh, 2 decimals",
         KWh(Ventilazione(c, 0))),
    RIGA(S "ventilazione[seVentilazione]/tipoFlusso", "1 double flow with a recovery unit (EfficienzaRecuperatore > 0), else 0",
         c.risultati.Servizi().uta.EfficienzaRecuperatore > 0 ? QStringLiteral("1") : QStringLiteral("0")),
    // Generation: the heating plant's generators, the hot-water plant's own heater.
    RIGA(GD "descrizione", "descrizione_generatore of the main generator, else the generator's kind", DescrizioneGeneratore(c, i.generatore)),
    RIGA(GD "potenzaNominale", "potenza_utile / resa / biomasse potenza_utile_nominale / teleriscaldamento potenza_nominale_sottostazione / the resistance's largest month mean power / cogenerazione potenza_termica_sezione_coge (kW), 2 decimals",
         D2(PotenzaGeneratore(c, i.generatore))),
    RIGA(GD "combustibile", "code: TipoCombustibile by the schema's list (a cogenerator's too); heat pump 0 electric, 1 gas; biomass 5; district 11",
         Testo(CombustibileGeneratore(c, i.generatore))),
    RIGA(GD "ubicazione", "code: ubicazione_generatore (a cogenerator's: the project holds no place of its own); biomass installazione_esterno; district ubicazione_sottostazione",
         Testo(UbicazioneGeneratore(c, i.generatore))),
    RIGA(GD "fluidoTermovettore", "code: fluido \"N\" air 1, else water 0; a hot-water heater water 0",
         Testo(i.generatore >= GenAcsCombustione || Idronico(c) ? 0 : 1)),
    RIGA(GD "risultati/SPF", "heat pumps only: the balance's year of the pump, heat over electricity, 4 decimals",
         Pompa(i.generatore) ? Valore(D4(SPFPompa(c, i.generatore))) : std::nullopt),
    RISULTATI_GENERATORE(GD "risultati/valoriMensili/mese[mese]/", i.mese),
    RISULTATI_GENERATORE(GD "risultati/valoriAnnuali/", 0),
    RIGA(GC "fonteRendimento", "code: tipo_calcolo_rendimento_generazione 0 precalculated 1, else analytic 0; biomass and hot-water heater precalculated 1",
         Testo(i.generatore != GenCombustione || c.progetto.tipo_calcolo_rendimento_generazione == 0 ? 1 : 0)),
    RIGA(GC "rendimentoTermicoNominale", "RendUtile100 (biomass rendimento_dichiarato; hot-water heater the year's given / entered, its kind's efficiency), 4 decimals",
         D4(std::max(i.generatore == GenBiomassa     ? c.progetto.biomasse.rendimento_dichiarato
                     : i.generatore == GenAcsCombustione ? EfficienzaGeneratore(c, GenAcsCombustione, 0)
                                                         : c.progetto.RendUtile100,
                     0.0f))),
    RIGA(GC "potenzaAusiliariCaricoNominale", "potenza_ausiliari (kW) x 1000 (biomass potenza_ele_ausiliari_carico_pieno, W; hot-water heater 0: the calculation gives it none), 2 decimals",
         D2(i.generatore == GenBiomassa         ? c.progetto.biomasse.potenza_ele_ausiliari_carico_pieno
            : i.generatore == GenAcsCombustione ? 0.0f
                                                : c.progetto.potenza_ausiliari * 1000)),
    RIGA(GP "copNominale", "COP (hot water COPACS), 4 decimals; left out when not given",
         CopNominale(c, i.generatore) > 0 ? Valore(D4(CopNominale(c, i.generatore))) : std::nullopt),
    RIGA(GP "fonteEnergetica", "code: dati11300 (hot water dati11300_ACS) ComboTipologiaSistema: DX air-air and air-water 0 air, DX water-air and water-water 1 water",
         Testo(FontePompaCalore(DatiPompa(c, i.generatore)))),
    RIGA(GP "tipologia", "code: electric 0 on/off, 1 modulating (CaricoMinimoDiModulazione > 0); gas 2 engine, 3 absorption",
         Testo(TipologiaPompaCalore(DatiPompa(c, i.generatore)))),
    RIGA(GP "temperaturaCutOff", "pompa_calore TlimSorgFredda of the service's record (degC), 2 decimals",
         D2(DatiPompa(c, i.generatore).pompa_calore.TlimSorgFredda)),
    RIGA(GP "temperaturePozzo/valore[mese]", "pompa_calore TempProgettoMandata of the service's record (degC) every month, 2 decimals",
         D2(DatiPompa(c, i.generatore).pompa_calore.TempProgettoMandata)),
    RIGA(GP "temperatureSorgente/valore[mese]", "temperature_esterne[month], the source the calculation's bins take (degC), 2 decimals",
         D2(c.progetto.DatiClimatici.temperature_esterne[std::size_t(i.mese)])),
    RIGA(G "cogeneratore[seCogeneratore]/numeroUnitaCogenerative", "1: the project describes one unit (its powers the section's)", QStringLiteral("1")),
    RIGA(G "cogeneratore[seCogeneratore]/tipoMotore", "code: cogenerazione tipo_coge, 0 internal-combustion engine, 1 turbine, 2 Stirling engine",
         Testo(std::clamp(c.progetto.cogenerazione.tipo_coge, 0, 2))),
    RIGA(G "cogeneratore[seCogeneratore]/rendimentoElettricoNominale", "the electric efficiency the calculation uses (Pel x rendimento_temico / Pth, else rendimento_elettrico), 4 decimals",
         D4(float(std::max(RendimentoElettricoCogenerazione(c.progetto.cogenerazione), 0.0)))),
    RIGA(G "cogeneratore[seCogeneratore]/rendimentoTermicoNominale", "cogenerazione rendimento_temico, 4 decimals",
         D4(std::max(c.progetto.cogenerazione.rendimento_temico, 0.0f))),
    RIGA(G "cogeneratore[seCogeneratore]/potenzaElettricaNominale", "cogenerazione potenza_ele_sezione_coge (kW), 2 decimals",
         D2(c.progetto.cogenerazione.potenza_ele_sezione_coge)),
    RIGA(G "bollitoreAdAccumulo[seBollitore]/potenzaElettrica", "Potenza_acs (kW), 2 decimals", D2(c.progetto.Potenza_acs)),
    RIGA(G "resistenzaElettrica[seResistenza]/potenzaElettrica", "the largest of max(Q_PDC_integrazione, 0) / the month's heating hours (kW), 2 decimals",
         D2(c.risultati.PotenzaMediaMassima(TipoGeneratoreBilancio::ResistenzaElettrica, 1))),
    RIGA(G "teleriscaldamento[seTeleriscaldamento]/fattoreDiPerdita", "teleriscaldamento fattore_perdita_sottostazione (W/K), 2 decimals",
         D2(c.progetto.teleriscaldamento.fattore_perdita_sottostazione)),
    // The solar plant's storage of the hot-water plant.
    RIGA(ACC "dispersioneTermica", "rinnovabili_st_coeff_accumulo (W/K), 2 decimals", D2(c.progetto.rinnovabili_st_coeff_accumulo)),
    RIGA(ACC "temperaturaMedia", "rinnovabili_st_temp_accumulo (degC), 2 decimals", D2(c.progetto.rinnovabili_st_temp_accumulo)),
    RIGA(ACC "volume", "rinnovabili_st_V_nom (l), 2 decimals", D2(c.progetto.rinnovabili_st_V_nom)),
    RIGA(ACC "ubicazione", "code: ubicazione_serbatoio_accumulo inside the heated space 1, outside 2",
         Testo(UbicazioneAccumulo(c.progetto))),
    RIGA(ACC "risultati/perditeAccumulo/valoriMensili/valore[mese]", "Q_l_W_s[month] (MJ) in kWh", KWh(c.risultati.Acs().Q_l_W_s[i.mese])),
    RIGA(ACC "risultati/perditeAccumulo/valoreAnnuale", "sum of Q_l_W_s (MJ) in kWh", KWh(c.risultati.Acs().Q_l_W_s_tot)),
    // The air-handling unit of the ventilation plant.
    RIGA(UTA_ "descrizione", "descrizione_UTA, else the unit's kind",
         c.progetto.descrizione_UTA.trimmed().isEmpty() ? QStringLiteral("Unità di trattamento aria") : c.progetto.descrizione_UTA.trimmed()),
    RIGA(UTA_ "recuperatore", "UTA_efficenza_nominale_recuperatore > 0",
         c.progetto.UTA_efficenza_nominale_recuperatore > 0 ? QStringLiteral("true") : QStringLiteral("false")),
    RIGA(UTA_ "efficienzaRecuperatore", "UTA_efficenza_nominale_recuperatore, 4 decimals (0 without one)",
         D4(std::max(c.progetto.UTA_efficenza_nominale_recuperatore, 0.0f))),
    RIGA(UTA_ "umidificatore", "false: the project describes no humidifying coil", QStringLiteral("false")),
    RIGA(UTA_ "deumidificatore", "false: the project describes no dehumidifying coil", QStringLiteral("false")),
    RISULTATI_UTA(UTA_ "risultati/valoriMensili/mese[mese]/", i.mese),
    RISULTATI_UTA(UTA_ "risultati/valoriAnnuali/", 0),
    // The solar thermal plant of the hot-water plant.
    RIGA(SOL "tipoCollettori", "code: rinnovabili_st_tipo_collettore 0..3 as the schema's list, else 4",
         Testo(TipoCollettori(c.progetto))),
    RIGA(SOL "superficieCollettori", "rinnovabili_st_sup_tot x rinnovabili_numero_pannelli (m2), 2 decimals",
         D2(c.progetto.rinnovabili_st_sup_tot * float(c.progetto.rinnovabili_numero_pannelli))),
    RIGA(SOL "inclinazioneCollettori", "rinnovabili_st_inclinazione (deg), 2 decimals", D2(c.progetto.rinnovabili_st_inclinazione)),
    RIGA(SOL "orientamentoCollettori", "code: rinnovabili_st_azimut by 45 deg from south (E 2 .. W 6); flat 8",
         Testo(OrientamentoCollettori(c.progetto))),
    RIGA(SOL "circolazione", "code: forced 1 when rinnovabili_st_potenza_elettrica_circolo > 0, else natural 0",
         Testo(c.progetto.rinnovabili_st_potenza_elettrica_circolo > 0 ? 1 : 0)),
    RIGA(SOL "volumeAccumulo", "rinnovabili_st_V_nom (l), whole", Testo(int(std::lround(std::max(c.progetto.rinnovabili_st_V_nom, 0.0f))))),
    RISULTATI_SOLARE(SOL "risultati/valoriMensili/mese[mese]/", i.mese),
    RISULTATI_SOLARE(SOL "risultati/valoriAnnuali/", 0),
    // Distribution: the heating network (water) and the hot-water network.
    RIGA(DI "descrizione", "the circuit's kind", QStringLiteral("Rete di distribuzione del riscaldamento")),
    RIGA(DI "rendimento", "the heating balance's year distribution efficiency (out / in), 4 decimals", D4(RendimentoRete(c, ServizioBilancio::Riscaldamento))),
    RIGA(DI "fonteRendimento", "code: tipo_calcolo_etad 2 analytic 0, else precalculated 1",
         Testo(c.progetto.tipo_calcolo_etad == 2 ? 0 : 1)),
    RIGA(DI "temperaturaMediaFluido/valore[mese]",
         "teta_gn_w_mese[month] when the calculation sets it, else the design mean of flow and return (heat pump: pompa_calore TempProgettoMandata and TempProgettoRitorno; else generatore_temperatura_mandata and _ritorno) (degC), 2 decimals",
         D2(TemperaturaFluido(c, i.mese))),
    RISULTATI_CIRCUITO(DI "risultati/valoriMensili/mese[mese]/", Idraulico, ServizioBilancio::Riscaldamento, i.mese),
    RISULTATI_CIRCUITO(DI "risultati/valoriAnnuali/", Idraulico, ServizioBilancio::Riscaldamento, 0),
    RIGA(DW "descrizione", "the circuit's kind", QStringLiteral("Rete di distribuzione dell'acqua calda sanitaria")),
    RIGA(DW "rendimento", "the hot-water balance's year distribution efficiency (out / in), 4 decimals", D4(RendimentoRete(c, ServizioBilancio::AcquaCalda))),
    RIGA(DW "fonteRendimento", "code: analytic 0 when the hot-water network has pipes (numero_tubazioniACS > 0), else 1",
         Testo(c.progetto.numero_tubazioniACS > 0 ? 0 : 1)),
    RIGA(DW "temperaturaMediaFluido", "Progetto_TempErog (degC), 2 decimals", D2(c.progetto.Progetto_TempErog)),
    RISULTATI_CIRCUITO(DW "risultati/valoriMensili/mese[mese]/", Acs, ServizioBilancio::AcquaCalda, i.mese),
    RISULTATI_CIRCUITO(DW "risultati/valoriAnnuali/", Acs, ServizioBilancio::AcquaCalda, 0),
    AUSILIARI(X "valoriMensili/mese[mese]/", i.mese),
    AUSILIARI(X "valoriAnnuali/", 0),
};

#undef S
#undef X
#undef G
#undef GD
#undef GC
#undef GP
#undef ACC
#undef UTA_
#undef SOL
#undef DI
#undef DW
#undef AUSILIARI
#undef RISULTATI_GENERATORE
#undef RISULTATI_CIRCUITO
#undef RISULTATI_UTA
#undef RISULTATI_SOLARE

} // namespace

std::span<const FonteDatoCalcolo> FontiImpiantiCalcolo() { return Fonti; }
