#include "matrice_impianti.h"

#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "progetti_prova.h"

#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

namespace {

// The boiler by its method: the tables with a typed efficiency (0.92, a condensing one 1.03), or
// described for the directive's or the analytic method (24 kW, in the heated space).
void CaldaiaPerMetodo(int metodo, bool condensazione)
{
    TipoDatiProgetto &d = DatiProgetto;
    if (metodo == 0) {
        d.tipo_calcolo_rendimento_generazione = 0;
        d.rend_generazione_tipo_generatore = 9;   // a kind the tables do not list: the typed value
        d.rend_generazione = condensazione ? 1.03f : 0.92f;
        d.potenza_utile = 24;
        d.TipoCaldaia = condensazione ? 2 : 0;
        return;
    }
    CaldaiaDescritta(metodo, condensazione ? 2 : 0);
}

void Gasolio()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.TipoCombustibile = 2;
    ImpostaDatiCombustibile(2);
    ImpostaFattoriCombustibile(2);
    d.combustibile = QStringLiteral("Gasolio");
    d.descrizione_generatore = QStringLiteral("Caldaia a gasolio");
}

void PompaCaloreAriaAcqua(float quota_potenza)
{
    ::PompaCaloreAriaAcqua();
    for (auto &riga : DatiProgetto.dati11300.pompa_calore.potenze_termiche_)
        for (float &p : riga)
            p *= quota_potenza;
}

void BiomassaPrincipale()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("B");
    d.rinnovabili_biomasse = 1;
    d.biomasse.tipologia_generatore = 2;
    d.biomasse.potenza_utile_nominale = 15;
    d.biomasse.rendimento_dichiarato = 0.85f;
    // Its fan and auger: 10 W standing by, 25 W at 30 % load, 60 W at full load.
    d.biomasse.potenza_ele_ausiliari_carico_nullo = 10;
    d.biomasse.potenza_ele_ausiliari_carico_parziale = 25;
    d.biomasse.potenza_ele_ausiliari_carico_pieno = 60;
    d.biomasse.zone_servite = QStringLiteral("001");
}

// A 25 kW substation inside the building, losing 5 W/K, its auxiliaries 50 W.
void Sottostazione()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("L");
    d.rinnovabili_teleriscaldamento = 1;
    DatiTeleriscaldamento &t = d.teleriscaldamento;
    t.potenza_nominale_sottostazione = 25;
    t.tipo_rete = 0;
    t.ubicazione_sottostazione = 0;
    t.fattore_perdita_sottostazione = 5;
    t.potenza_ausiliari_ele = 50;
    d.fp_n_ren_tele = 0.9f;
    d.fp_ren_tele = 0.3f;
    d.fp_tot_tele = 1.2f;
}

void AcquaCaldaPropria(int apparecchio)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = apparecchio;
}

void PompaCaloreACS()
{
    TipoDatiProgetto &d = DatiProgetto;
    AcquaCaldaPropria(11);
    d.resaACS = 2;
    d.COPACS = 2.8f;
    d.dati11300_ACS.ComboTipologiaSistema = 2;
    d.dati11300_ACS.pompa_calore.TempProgettoMandata = 55;
    CaricaGrigliaPDCPredefinita(d.dati11300_ACS.pompa_calore, 2);
    // Its circuit's pump, a distribution auxiliary of the hot water beside the recirculation.
    d.dati11300_ACS.pompa_calore.ausiliari_distribuzione_potenza_elettrica = 25;
}

void Accumulo(float temperatura)
{
    AccumuloAcs(1.8f, temperatura);
}

// The zone's air from a unit with a 0.7 recovery (4 people x 11 l/s), one insulated supply duct; the
// pump of the circuit that brings the generator's heat to its coil 80 W.
void UnitaTrattamentoAria()
{
    VentilazioneMeccanicaZona(ZoneTermiche[1]);
    UnitaTrattamentoAriaCondotta(0.7f);
    DatiProgetto.UTA_potenza_collegamento_combustione = 80;
}

const char *NomeGeneratore(GeneratoreMatrice g)
{
    switch (g) {
    case GeneratoreMatrice::Caldaia: return "gas boiler";
    case GeneratoreMatrice::CaldaiaCondensazione: return "condensing gas boiler";
    case GeneratoreMatrice::CaldaiaGasolio: return "gas-oil boiler";
    case GeneratoreMatrice::PompaCalore: return "air-water heat pump";
    case GeneratoreMatrice::PompaCaloreResistenza: return "heat pump with its resistance working behind it";
    case GeneratoreMatrice::PompaCaloreCaldaia: return "heat pump with a boiler behind it";
    case GeneratoreMatrice::Biomassa: return "pellet boiler";
    case GeneratoreMatrice::Sottostazione: return "district-heating substation";
    case GeneratoreMatrice::Cogeneratore: return "cogenerator before a gas boiler";
    }
    return "";
}

const char *NomeAcqua(AcquaCaldaMatrice a)
{
    switch (a) {
    case AcquaCaldaMatrice::Combinata: return "hot water from it";
    case AcquaCaldaMatrice::Gas: return "hot water from a gas heater";
    case AcquaCaldaMatrice::Elettrica: return "hot water from an electric storage heater";
    case AcquaCaldaMatrice::PompaCalore: return "hot water from a heat pump";
    case AcquaCaldaMatrice::PompaCaloreCaldaia: return "hot water from a heat pump, the boiler behind it";
    }
    return "";
}

using G = GeneratoreMatrice;
using A = AcquaCaldaMatrice;

} // namespace

bool CasoMatrice::Caldaia() const
{
    return generatore == G::Caldaia || generatore == G::CaldaiaCondensazione || generatore == G::CaldaiaGasolio ||
           generatore == G::PompaCaloreCaldaia || generatore == G::Cogeneratore;
}

// name, generator, method, hot water, store, unit, solar
const std::vector<CasoMatrice> CasiMatrice = {
    {"Caldaia0Combinata", G::Caldaia, 0, A::Combinata, false, false, false},
    {"Caldaia1CombinataAccumulo", G::Caldaia, 1, A::Combinata, true, false, false},
    {"Caldaia2CombinataSolare", G::Caldaia, 2, A::Combinata, false, false, true},
    {"Caldaia0GasAccumuloUta", G::Caldaia, 0, A::Gas, true, true, false},
    {"Caldaia1ElettricaAccumuloSolare", G::Caldaia, 1, A::Elettrica, true, false, true},
    {"Caldaia2PompaCaloreUta", G::Caldaia, 2, A::PompaCalore, false, true, false},
    {"Caldaia0PompaCaloreCaldaia", G::Caldaia, 0, A::PompaCaloreCaldaia, true, false, false},
    {"Condensazione0CombinataUta", G::CaldaiaCondensazione, 0, A::Combinata, false, true, false},
    {"Condensazione1GasSolare", G::CaldaiaCondensazione, 1, A::Gas, false, false, true},
    {"Condensazione2PompaCaloreCaldaiaUta", G::CaldaiaCondensazione, 2, A::PompaCaloreCaldaia, true, true, false},
    {"Gasolio1CombinataAccumuloSolare", G::CaldaiaGasolio, 1, A::Combinata, true, false, true},
    {"Gasolio0Gas", G::CaldaiaGasolio, 0, A::Gas, false, false, false},
    {"Gasolio2ElettricaUta", G::CaldaiaGasolio, 2, A::Elettrica, false, true, false},
    {"PompaCaloreCombinata", G::PompaCalore, 0, A::Combinata, false, false, false},
    {"PompaCaloreCombinataAccumuloUtaSolare", G::PompaCalore, 0, A::Combinata, true, true, true},
    {"PompaCaloreGas", G::PompaCalore, 0, A::Gas, false, false, false},
    {"PompaCaloreElettricaSolare", G::PompaCalore, 0, A::Elettrica, false, false, true},
    {"PompaCalorePompaCaloreAccumulo", G::PompaCalore, 0, A::PompaCalore, true, false, false},
    {"ResistenzaGasUta", G::PompaCaloreResistenza, 0, A::Gas, false, true, false},
    {"ResistenzaCombinataAccumulo", G::PompaCaloreResistenza, 0, A::Combinata, true, false, false},
    {"Ibrido0Combinata", G::PompaCaloreCaldaia, 0, A::Combinata, false, false, false},
    {"Ibrido1GasAccumuloUta", G::PompaCaloreCaldaia, 1, A::Gas, true, true, false},
    {"Ibrido2PompaCaloreCaldaiaSolare", G::PompaCaloreCaldaia, 2, A::PompaCaloreCaldaia, true, false, true},
    {"BiomassaCombinata", G::Biomassa, 0, A::Combinata, false, false, false},
    {"BiomassaGasAccumuloUtaSolare", G::Biomassa, 0, A::Gas, true, true, true},
    {"BiomassaElettrica", G::Biomassa, 0, A::Elettrica, false, false, false},
    {"SottostazioneCombinataAccumulo", G::Sottostazione, 0, A::Combinata, true, false, false},
    {"SottostazioneCombinataUtaSolare", G::Sottostazione, 0, A::Combinata, false, true, true},
    {"SottostazionePompaCalore", G::Sottostazione, 0, A::PompaCalore, false, false, false},
    {"Cogeneratore0Combinata", G::Cogeneratore, 0, A::Combinata, false, false, false},
    {"Cogeneratore1ElettricaAccumuloUta", G::Cogeneratore, 1, A::Elettrica, true, true, false},
    {"Cogeneratore2GasSolare", G::Cogeneratore, 2, A::Gas, false, false, true},
};

void CostruisciCasoMatrice(AmbienteProva &a, const CasoMatrice &caso)
{
    Costruisci(a, [&caso](AmbienteProva &ambiente) {
        CasaCaldaia(ambiente);
        TipoDatiProgetto &d = DatiProgetto;
        switch (caso.generatore) {
        case G::Caldaia:
        case G::CaldaiaCondensazione:
            CaldaiaPerMetodo(caso.metodo, caso.generatore == G::CaldaiaCondensazione);
            break;
        case G::CaldaiaGasolio:
            CaldaiaPerMetodo(caso.metodo, false);
            Gasolio();
            break;
        case G::PompaCalore: PompaCaloreAriaAcqua(1); break;
        case G::PompaCaloreResistenza: PompaCaloreAriaAcqua(0.3f); break;
        case G::PompaCaloreCaldaia:
            CaldaiaPerMetodo(caso.metodo, false);
            PompaCaloreAriaAcqua(0.3f);
            d.tipog = QStringLiteral("T");
            break;
        case G::Biomassa: BiomassaPrincipale(); break;
        case G::Sottostazione: Sottostazione(); break;
        case G::Cogeneratore:
            CaldaiaPerMetodo(caso.metodo, false);
            Cogeneratore();
            break;
        }
        switch (caso.acqua) {
        case A::Combinata: break;
        case A::Gas:
            AcquaCaldaPropria(2);
            d.Potenza_acs = 18;
            break;
        case A::Elettrica:
            AcquaCaldaPropria(6);
            d.Potenza_acs = 1.5f;
            d.ubicazione_serbatoio_accumulo = 1;
            break;
        case A::PompaCalore: PompaCaloreACS(); break;
        case A::PompaCaloreCaldaia: PompaCaloreACS(); break;
        }
        if (caso.accumulo || caso.acqua == A::PompaCaloreCaldaia)
            Accumulo(caso.acqua == A::PompaCaloreCaldaia ? 65 : 60);
        if (caso.uta)
            UnitaTrattamentoAria();
        if (caso.solare)
            CollettoriSolari(15, 40);
    });
    // Heat capacities from the structures, so that the national file has its Yie.
    CapacitaDalleStrutture();
}

std::string DescrizioneCaso(const CasoMatrice &caso)
{
    std::string s = NomeGeneratore(caso.generatore);
    if (caso.Caldaia())
        s += ", method " + std::to_string(caso.metodo);
    s += std::string(", ") + NomeAcqua(caso.acqua);
    if (caso.accumulo)
        s += ", store";
    if (caso.uta)
        s += ", air unit";
    if (caso.solare)
        s += ", solar";
    return s;
}

void PrintTo(const CasoMatrice &caso, std::ostream *os) { *os << caso.nome << " (" << DescrizioneCaso(caso) << ')'; }
