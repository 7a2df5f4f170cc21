// The monthly balance record of heating and hot water over a table of plant configurations, hand-picked
// and random: every month and service, the heat the generators supply equals the need plus the losses
// less what is recovered; no generator gives more than its capacity, nor more than its carrier's
// energy at the best efficiency its kind can have (a boiler at most its fuel's Hs/Hi); each service's
// primary energy, read from the result store, is its delivered energy by carrier times the factors of
// DM 26/06/2015 written out below, the heat pumps' ambient heat being their heat less their
// electricity; the delivered energy by carrier is what the generators of the record take in; a
// dozen perturbations of the plant, each both ways, move EPgl,nren, the class and the verdicts the
// right way; renewable shares lie in 0..1.
//
// A configuration whose generator kind is still known to leave a term out carries the fault's name:
// its checks run, and it is skipped with the first violation found, or fails once it holds (then the
// mark must go).
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/classi_energetiche.h"
#include "engine/freddo_pdc.h"
#include "engine/stagione_zona.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_indici.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---- Configurations ------------------------------------------------------------------------------

void AcquaCaldaAParte(int apparecchio = 2)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.ACSInRisc = 0;
    d.acqua_calda_tipo_apparecchio = apparecchio;
}

// A store of 2 W/K at 60 degC in a room at 20 degC.
void Accumulo()
{
    AccumuloAcs(2);
}


void DueZone(AmbienteProva &a, bool meccanica)
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    const int z2 = c.Zona(80, 220, 20, 0.3f);
    if (meccanica)
        VentilazioneMeccanicaZona(c.zona(z2));
    c.Struttura(z2, AdiacenzaEsterno, 1, 60, "SE");
    c.Struttura(z2, AdiacenzaEsterno, 2, 10, "SE");
    c.Struttura(z2, AdiacenzaEsterno, 3, 80, "OZ");
    c.dati().area_pavi = 180;
    Predefiniti();
    ClimaTorino(a);
    CostruttoreProgetto::Caldaia();
}

// The one-zone house, mechanically ventilated, with an air-handling unit (and a heat recovery when
// `recupero`): a supply duct from the zone's unit to the zone, tied to the recovery unit.
void UnitaTrattamentoAria(AmbienteProva &a, bool recupero)
{
    CasaCaldaia(a);
    VentilazioneMeccanicaZona(ZoneTermiche[1]);
    UnitaTrattamentoAriaCondotta(recupero ? 0.75f : 0);
}

// ---- A unit serving one of two zones ------------------------------------------------------------

// The two-zone house: the first zone ventilated naturally (its UNI 10339 outdoor air typed, 11 l/s for
// 0.04 persons/m², as an office's natural zone has it), the second mechanically by an air-handling unit
// (with a recovery of `recupero`) whose one supply duct serves it alone.
void UnitaUnaDiDueZone(AmbienteProva &a, float recupero)
{
    DueZone(a, true);
    VentilazioneZona &n = ZoneTermiche[1].ventilazione;
    n.ventilazione_meccanica_ns = 0.04f;
    n.ventilazione_meccanica_Qve_op = 11;
    n.ventilazione_meccanica_FCve = 1;
    UnitaTrattamentoAriaCondotta(recupero, 2);
}

void CasaCaldaiaDescritta(AmbienteProva &a, int metodo, int tipo_caldaia)
{
    CasaCaldaia(a);
    CaldaiaDescritta(metodo, tipo_caldaia);
}

// A 60 m pipe outdoors (0.3 W/mK) under a fixed regime, serving every zone or one.
void TuboRegimeFisso(int regime, int zona)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipo_calcolo_etad = 2;
    d.numero_tubazioni = 1;
    Tubazione &t = elementi_rete[1];
    t = {};
    t.usato = QStringLiteral("S");
    t.posizione_tubazione = 2;
    t.lunghezza = 60;
    t.trasmittanza_lineica = 0.3f;
    t.temp_fluido_tipo = regime;
    t.temp_fluido_tipo_regolazione = zona;
}

// A pellet boiler (automatic, water) of 20 kW.
void Biomassa(const QString &zone)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_biomasse = 1;
    d.biomasse.tipologia_generatore = 2;
    d.biomasse.potenza_utile_nominale = 20;
    d.biomasse.zone_servite = zone;
}

// A hot-water heat pump of about 7 kW on outdoor air.
void PompaCaloreACS()
{
    AcquaCaldaAParte(11);
    GrigliaPompaCaloreACS();
}

// A main biomass generator (automatic pellet boiler) of `potenza` kW serving the one zone.
void BiomassaPrincipale(float potenza)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = "B";
    Biomassa(QStringLiteral("  1"));
    d.biomasse.potenza_utile_nominale = potenza;
}

// District heating with the supplier's factors typed (0.9 non-renewable, 0.3 renewable), apart from
// the decree's default 1.5 and from gas.
void Teleriscaldamento()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = "L";
    d.rinnovabili_teleriscaldamento = 1;
    d.fp_n_ren_tele = 0.9f;
    d.fp_ren_tele = 0.3f;
    d.fp_tot_tele = 1.2f;
}

// PV of `superficie` m² on the south roof at 30°.
void Fotovoltaico(float superficie)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_fotovoltaico = 1;
    d.rinnovabili_fv_inclinazione = 30;
    d.rinnovabili_fv_azimut = 0;
    d.rinnovabili_fv_tipo_superficie = 0;
    d.rinnovabili_fv_Kpv = 0.15f;
    d.rinnovabili_fv_sup_tot = superficie;
    d.rinnovabili_fv_tipo_ventilazione = 1;
}

// Every zone's emission from the table: radiators on an outer wall in rooms up to 4 m.
void EmissioneTabellata()
{
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zt.usato))
            continue;
        zt.tipo_rendimento_emissione = 0;
        zt.tipo_altezza_interna = 0;
        zt.tipo_terminale_erogazione = 0;
        zt.fattore_correzione_pannelli_radianti = 1;
    }
}

// The boiler's zone with its terminals' design data: 10 kW at 70/55 °C, exponent 1.3.
void TerminaliProgetto()
{
    ZonaTermica &z = ZoneTermiche[1];
    z.potenza_termica_progetto_terminali = 10;
    z.esponente_curva_caratteristica = 1.3f;
    z.temp_mandata = 70;
    z.temp_ritorno = 55;
}

// The hot-water heat pump's own tank in the plant room, where no loss is recovered.
void PompaCaloreACSConSerbatoio()
{
    PompaCaloreACS();
    Accumulo();
    DatiProgetto.ubicazione_serbatoio_accumulo = 1;
    DatiProgetto.acqua_calda_accumulo_theta_a = 15;
}

// A water-water heat pump declared at two source temperatures, flows 45 and 55 degC (kW, COP).
void PompaCaloreAcquaTerreno(std::array<int, 2> sorgenti, const float (&potenze)[2][2], const float (&cop)[2][2])
{
    TipoDatiProgetto &d = DatiProgetto;
    d.dati11300.ComboTipologiaSistema = 3;
    DatiPompaCalore &g = d.dati11300.pompa_calore;
    g.temperaturePozzoCaldo = {};
    g.temperatureSorgenteFredda = {};
    g.potenze_termiche_ = {};
    g.COP_ = {};
    for (std::size_t i = 0; i < 2; ++i) {
        g.temperaturePozzoCaldo[i + 1] = i == 0 ? 45 : 55;
        for (std::size_t j = 0; j < 2; ++j) {
            g.temperatureSorgenteFredda[j + 1] = sorgenti[j];
            g.potenze_termiche_[i + 1][j + 1] = potenze[i][j];
            g.COP_[i + 1][j + 1] = cop[i][j];
        }
    }
}

// The boiler on fuel `codice`, chosen as the generator page chooses it: its heating values and its
// primary-energy factors.
void CaldaiaACombustibile(int codice)
{
    DatiProgetto.TipoCombustibile = codice;
    ImpostaDatiCombustibile(codice);
    ImpostaFattoriCombustibile(codice);
}

struct Configurazione {
    const char *nome;
    std::function<void(AmbienteProva &)> costruisci;
    // The known fault that still leaves a term of the balance out, and the one by which adding a loss
    // still lowers primary energy; nullptr when none.
    const char *aperto = nullptr;
    const char *aperto_perdite = nullptr;
    // The plant changes the monotonicity test makes, one bit each (all by default).
    unsigned perturbazioni = ~0u;
};


const Configurazione Configurazioni[] = {
    {"one zone, gas boiler, hot water from it", CasaCaldaia},
    {"one zone, condensing gas boiler, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         DatiProgetto.rend_generazione = 1.03f;
     }},
    {"one zone, gas boiler, hot water apart from a gas heater",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         AcquaCaldaAParte();
     }},
    {"one zone, gas boiler, hot water apart with a store",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         AcquaCaldaAParte();
         Accumulo();
     }},
    {"one zone, gas boiler, hot water from it with a store",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Accumulo();
     }},
    {"one zone, gas boiler, analytic method",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         DatiProgetto.tipo_calcolo_rendimento_generazione = 2;
     }},
    {"one zone, described boiler, analytic method", [](AmbienteProva &a) { CasaCaldaiaDescritta(a, 2, 0); }},
    {"one zone, standard boiler, directive method", [](AmbienteProva &a) { CasaCaldaiaDescritta(a, 1, 0); }},
    {"one zone, condensing boiler, directive method", [](AmbienteProva &a) { CasaCaldaiaDescritta(a, 1, 2); }},
    {"one zone, gas boiler and solar collectors, hot water from both",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CollettoriSolari(20, 50);   // the store in a 20 °C room, a 50 W loop pump
     }},
    {"one zone, analytic boiler and solar collectors, hot water from both",
     [](AmbienteProva &a) {
         CasaCaldaiaDescritta(a, 2, 0);
         CollettoriSolari(20, 50);   // the store in a 20 °C room, a 50 W loop pump
     }},
    {"two zones, natural ventilation, gas boiler", [](AmbienteProva &a) { DueZone(a, false); }},
    {"two zones, one mechanical without unit, gas boiler", [](AmbienteProva &a) { DueZone(a, true); }},
    {"two zones, one mechanical without unit, air-water heat pump",
     [](AmbienteProva &a) {
         DueZone(a, true);
         PompaCaloreAriaAcqua();
     }},
    {"one zone, air-handling unit without recovery, gas boiler", [](AmbienteProva &a) { UnitaTrattamentoAria(a, false); }},
    {"one zone, air-handling unit with recovery, gas boiler", [](AmbienteProva &a) { UnitaTrattamentoAria(a, true); }},
    {"one zone, air-handling unit with recovery, air-water heat pump",
     [](AmbienteProva &a) {
         UnitaTrattamentoAria(a, true);
         PompaCaloreAriaAcqua();
     }},
    {"one zone, air-water heat pump, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
     }},
    {"one zone, air-water heat pump at 30 % of the load, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         for (auto &riga : DatiProgetto.dati11300.pompa_calore.potenze_termiche_)
             for (float &p : riga)
                 p *= 0.3f;
     }},
    {"one zone, air-water heat pump with PV, hot water apart",
     [](AmbienteProva &a) {
         CasaPompaCalore(a);
         DatiProgetto.rinnovabili_solare_termico = 0;
         AcquaCaldaAParte();
     }},
    {"one zone, ground (water-water) heat pump, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         DatiProgetto.dati11300.ComboTipologiaSistema = 3;
     }},
    {"one zone, heat pump and boiler behind it, hot water from them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         DatiProgetto.tipog = "T";
         for (auto &riga : DatiProgetto.dati11300.pompa_calore.potenze_termiche_)
             for (float &p : riga)
                 p *= 0.3f;
     }},
    {"one zone, heat pump with PV and solar thermal", CasaPompaCalore},
    {"one zone, biomass boiler",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "B";
         d.rinnovabili_biomasse = 1;
         d.biomasse.potenza_utile_nominale = 15;
         d.biomasse.rendimento_dichiarato = 0.85f;
         d.biomasse.zone_servite = QStringLiteral("001");
     }},
    {"one zone, district heating",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "L";
         d.rinnovabili_teleriscaldamento = 1;
     }},
    {"one zone, gas boiler with a cogenerator",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         DatiProgetto.rinnovabili_cogenerazione = 1;
     }},
    {"one zone, district heating with a substation loss, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "L";
         d.rinnovabili_teleriscaldamento = 1;
         d.teleriscaldamento.tipo_rete = 0;
         d.teleriscaldamento.fattore_perdita_sottostazione = 10;
         d.teleriscaldamento.potenza_nominale_sottostazione = 30;
     }},
    {"one zone, gas boiler behind a 2.5 kW cogenerator, hot water from them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
     }},
    {"one zone, gas boiler behind a cogenerator that makes the hot water apart",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
         AcquaCaldaAParte(10);
     }},
    {"one zone, biomass boiler making the hot water too",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         DatiProgetto.tipog = "B";
         Biomassa(QStringLiteral("  1"));
     }},
    {"two zones, gas boiler with a biomass boiler for the first",
     [](AmbienteProva &a) {
         DueZone(a, false);
         Biomassa(QStringLiteral("  1"));
     }},
    {"one zone, gas boiler, 60 m pipe outdoors at 52 degC for every zone",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TuboRegimeFisso(0, 0);
     }},
    {"two zones, gas boiler, 60 m pipe outdoors at 46 degC for the first",
     [](AmbienteProva &a) {
         DueZone(a, false);
         TuboRegimeFisso(1, 1);
     }},
    {"one zone, air-handling unit without recovery, 15 kW biomass boiler",
     [](AmbienteProva &a) {
         UnitaTrattamentoAria(a, false);
         BiomassaPrincipale(15);
     }},
    {"one zone, air-handling unit with recovery, district heating",
     [](AmbienteProva &a) {
         UnitaTrattamentoAria(a, true);
         Teleriscaldamento();
     }},
    {"one zone, gas boiler, a pellet boiler beside it and 35 m2 of PV",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Biomassa(QStringLiteral("  1"));
         Fotovoltaico(35);
     }},
    {"one zone, gas boiler, emission from the table",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         EmissioneTabellata();
     }},
    {"two zones, gas boiler, control by codes 1 and 3, emission from the table",
     [](AmbienteProva &a) {
         DueZone(a, false);
         EmissioneTabellata();
         ZoneTermiche[1].etac = -1;
         ZoneTermiche[2].etac = -3;
     }},
    {"one zone, air-water heat pump, control by code 2",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         ZoneTermiche[1].etac = -2;
     }},
    {"one zone, condensing boiler, directive method, terminals of 10 kW at 70/55 degC",
     [](AmbienteProva &a) {
         CasaCaldaiaDescritta(a, 1, 2);
         TerminaliProgetto();
     }},
    {"one zone, condensing boiler, directive method, embedded panels without design data",
     [](AmbienteProva &a) {
         CasaCaldaiaDescritta(a, 1, 2);
         ZoneTermiche[1].tipo_terminale = 3;
     }},
    {"one zone, unit with recovery, heat pump and boiler behind it, 29 m pipe indoors at 27 degC",
     [](AmbienteProva &a) {
         UnitaTrattamentoAria(a, true);
         PompaCaloreAriaAcqua();
         DatiProgetto.tipog = "T";
         TuboRegimeFisso(3, 0);
         elementi_rete[1].posizione_tubazione = 0;
         elementi_rete[1].lunghezza = 29;
     }},
    {"one zone, condensing boiler, directive method, hot water from a heat pump of its own",
     [](AmbienteProva &a) {
         CasaCaldaiaDescritta(a, 1, 2);
         PompaCaloreACSConSerbatoio();
     }},
    {"one zone, air-water heat pump, hot water from a heat pump of its own",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         PompaCaloreACSConSerbatoio();
     }},
    {"one zone, heat pump and boiler behind it, hot water from a heat pump of its own",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         DatiProgetto.tipog = "T";
         PompaCaloreACSConSerbatoio();
     }},
    {"one zone, biomass boiler, hot water from a heat pump of its own",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         BiomassaPrincipale(15);
         PompaCaloreACSConSerbatoio();
     }},
    {"one zone, district heating, hot water from a heat pump of its own",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Teleriscaldamento();
         PompaCaloreACSConSerbatoio();
     }},
    // In the heating months the hot-water pump runs on the cogenerator's electricity, which its fuel
    // already pays for: a worse COP then takes more of that electricity and less ambient heat, so
    // EPgl,tot may fall while EPgl,nren rises. The COP change (the eighth) is left out here.
    {"one zone, gas boiler behind a cogenerator, hot water from a heat pump of its own",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
         PompaCaloreACSConSerbatoio();
     },
     nullptr, nullptr, ~(1u << 7)},
    {"one zone, gas boiler, hot water from a heat pump of its own with its tank in the plant room",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreACS();
         // Its own tank, where no loss is recovered: a tank in the rooms would hand heat from the
         // pump to the boiler's rooms, which can lower primary energy without any fault.
         Accumulo();
         DatiProgetto.ubicazione_serbatoio_accumulo = 1;
         DatiProgetto.acqua_calda_accumulo_theta_a = 15;
     }},
    // Heat pumps rated at their cold source's temperature, with the source side's pump.
    {"one zone, groundwater heat pump at 10 degC with its well pump, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         PompaCaloreAcquaTerreno({10, 15}, {{9.4f, 10.5f}, {8.8f, 9.8f}}, {{4.1f, 4.6f}, {3.3f, 3.7f}});
         DatiPompaCalore &g = DatiProgetto.dati11300.pompa_calore;
         g.sorgente_fredda_modalita = 1;
         g.sorgente_fredda_temperatura = 10;
         g.sorgente_fredda_pompa_potenza_elettrica = 120;
     }},
    {"one zone, ground-probe heat pump with the brine by month and its circulator, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         PompaCaloreAcquaTerreno({-5, 5}, {{6.8f, 8.4f}, {6.2f, 7.8f}}, {{3.0f, 3.9f}, {2.4f, 3.1f}});
         DatiPompaCalore &g = DatiProgetto.dati11300.pompa_calore;
         g.sorgente_fredda_modalita = 2;
         const float brina[13] = {0, -1, -1, 1, 3, 5, 7, 8, 8, 6, 4, 2, 0};
         for (int m = 1; m <= 12; ++m)
             g.sorgente_fredda_temperature_mese[std::size_t(m)] = brina[m];
         g.sorgente_fredda_pompa_potenza_elettrica = 60;
     }},

    // A unit serving one of two zones.
    {"two zones, a unit with recovery serving the mechanical one, gas boiler",
     [](AmbienteProva &a) { UnitaUnaDiDueZone(a, 0.75f); }},
    {"two zones, a unit without recovery serving the mechanical one, gas boiler",
     [](AmbienteProva &a) { UnitaUnaDiDueZone(a, 0); }},
    {"two zones, a unit with recovery serving the mechanical one, air-water heat pump",
     [](AmbienteProva &a) {
         UnitaUnaDiDueZone(a, 0.75f);
         PompaCaloreAriaAcqua();
     }},

    // Each fuel at its own factors, a heater of its own on another fuel than the boiler's, and PV
    // beside a cogenerator.
    {"one zone, LPG boiler, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(1);
     }},
    {"one zone, gas-oil boiler, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(2);
     }},
    {"one zone, coal boiler, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(3);
     }},
    {"one zone, wood boiler, hot water from it",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(4);
     }},
    {"one zone, gas-oil boiler, hot water apart from a gas heater",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(2);
         AcquaCaldaAParte(2);
     }},
    {"one zone, coal boiler, hot water apart from an LPG heater",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(3);
         AcquaCaldaAParte(12);
     }},
    {"one zone, gas-oil boiler behind a 2.5 kW cogenerator, hot water from them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaACombustibile(2);
         Cogeneratore();
     }},
    {"one zone, gas boiler behind a 2.5 kW cogenerator, 20 m2 of PV",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
         Fotovoltaico(20);
     }},
    {"one zone, gas boiler behind a 2.5 kW cogenerator, 60 m2 of PV",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
         Fotovoltaico(60);
     }},
    {"one zone, gas boiler behind a 0.5 kW cogenerator, 20 m2 of PV",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Cogeneratore();
         DatiProgetto.cogenerazione.potenza_ele_sezione_coge = 0.2f;
         DatiProgetto.cogenerazione.potenza_termica_sezione_coge = 0.5f;
         Fotovoltaico(20);
     }},

    // A reversible heat pump that cools the zone without a plant of its own, beside the other zone's
    // own chiller.
    {"two zones, air-water heat pump cooling one zone beside the other zone's chiller, hot water from it",
     [](AmbienteProva &a) {
         EdificioRaffrescato(a);
         PompaCaloreAriaAcqua();
         TipoDatiProgetto &d = DatiProgetto;
         d.dati11300.ComboTipologiaSistema = 2;
         d.dati11300.EER = {0, 3.0f, 3.3f, 3.5f, 3.2f};
         d.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
         ZoneTermiche[1].raffrescamento.impianto_installato = 0;
     }},
};

// ---- Checks --------------------------------------------------------------------------------------

const char *NomeServizio(int s) { return s == 0 ? "heating" : "hot water"; }

bool Vicino(double a, double b) { return std::abs(a - b) <= 1 + 5e-3 * std::max(std::abs(a), std::abs(b)); }

struct Violazioni {
    std::vector<std::string> righe;
    void Aggiungi(const std::string &r) { righe.push_back(r); }
};

// The chain by subsystem of a service's month: each subsystem closes (in = out + losses - recovered),
// each gives the next what that one takes in, the generators beside the sun give what the generation
// gives out, and the service's losses by kind are its subsystems'. Heating: emission, control,
// distribution (which feeds the air unit's coil too), generation; hot water: the taps, distribution,
// storage (fed by the generators and the sun), generation.
void ControllaSottosistemi(Violazioni &v, int s, const BilancioServizioMese &b, const std::string &dove)
{
    if (s != int(ServizioBilancio::Riscaldamento) && s != int(ServizioBilancio::AcquaCalda))
        return;
    using SS = bilancio::Sottosistema;
    const char *nomi[] = {"emission", "control", "distribution", "storage", "generation"};
    for (int k = 0; k < int(SS::Numero); ++k) {
        const SottosistemaBilancio &x = b.sottosistemi[std::size_t(k)];
        if (!Vicino(x.ingresso, x.uscita + x.elettricita + x.perdite - x.recuperato))
            v.Aggiungi(dove + nomi[k] + " takes in " + std::to_string(x.ingresso) + " MJ, gives " + std::to_string(x.uscita) +
                       " + losses " + std::to_string(x.perdite) + " - recovered " + std::to_string(x.recuperato));
        // A condensing boiler gives more than its fuel's lower heating value: its generation loss may
        // be below 0, no other term.
        if ((x.perdite < -1e-3f && k != int(SS::Generazione)) || x.uscita < -1e-3f || x.recuperato < -1e-3f)
            v.Aggiungi(dove + nomi[k] + " has a negative term");
    }
    const auto segue = [&](const char *cosa, double a, double atteso) {
        if (!Vicino(a, atteso))
            v.Aggiungi(dove + cosa + ": " + std::to_string(a) + " MJ where " + std::to_string(atteso));
    };
    const SottosistemaBilancio &e = b.Sottosistema(SS::Emissione), &r = b.Sottosistema(SS::Regolazione),
                               &d = b.Sottosistema(SS::Distribuzione), &a = b.Sottosistema(SS::Accumulo),
                               &g = b.Sottosistema(SS::Generazione);
    segue("the generators beside the sun give, against the generation's output", b.CaloreGeneratori(), g.uscita);
    segue("the distribution's net losses, against the service's", d.PerditeNette(), b.perdite[bilancio::Distribuzione]);
    segue("the storage's losses, against the service's", a.perdite, b.perdite[bilancio::Accumulo]);
    // The export's cogenerator part is part of it, and none without a unit.
    if (b.elettricita_esportata_cogeneratore < -1e-3f || b.elettricita_esportata_cogeneratore > b.elettricita_esportata + 1e-3f ||
        (!b.generatori[bilancio::Cogeneratore].Presente() && s == int(ServizioBilancio::Riscaldamento) && b.elettricita_esportata_cogeneratore > 1e-3f))
        v.Aggiungi(dove + "the cogenerator exports " + std::to_string(b.elettricita_esportata_cogeneratore) + " MJ of " +
                   std::to_string(b.elettricita_esportata));
    if (s == int(ServizioBilancio::Riscaldamento)) {
        segue("the emission gives the need less the recovered heat", e.uscita, b.fabbisogno - b.recuperato);
        segue("the control gives the emission's input", r.uscita, e.ingresso);
        segue("the distribution gives the control's input and the coil's", d.uscita, r.ingresso + b.perdite[bilancio::BatteriaUTA]);
        segue("the generation gives the distribution's input", g.uscita, d.ingresso);
        segue("emission and control losses, against the service's", e.perdite + r.perdite, b.perdite[bilancio::EmissioneRegolazione]);
    } else {
        segue("the taps give the need", e.uscita, b.fabbisogno);
        segue("the store's recovered heat (the drain water's) is the service's", a.recuperato, b.recuperato);
        segue("the distribution gives the taps' input", d.uscita, e.ingresso);
        segue("the storage gives the distribution's input", a.uscita, d.ingresso);
        segue("the generators and the sun give the storage's input", g.uscita + b.generatori[bilancio::Solare].calore, a.ingresso);
    }
}

// The balance, capacity, efficiency and sign checks of one calculated project.
void ControllaBilancio(Violazioni &v)
{
    for (int s = 0; s <= int(ServizioBilancio::AcquaCalda); ++s) {
        double fabbisogno_anno = 0, ingresso_combustibile_anno = 0, eta_massima = 0;
        bool solo_combustibile = true;
        for (int m = 1; m <= 12; ++m) {
            const BilancioServizioMese &b = BilancioMese(ServizioBilancio(s), m);
            std::ostringstream dove;
            dove << NomeServizio(s) << ", month " << m << ": ";
            for (int p = 0; p < bilancio::NumeroPerdite; ++p)
                if (b.perdite[std::size_t(p)] < -1e-3f)
                    v.Aggiungi(dove.str() + "loss " + std::to_string(p) + " is negative: " + std::to_string(b.perdite[std::size_t(p)]));
            if (b.recuperato < -1e-3f)
                v.Aggiungi(dove.str() + "recovered heat is negative");
            if (!Vicino(b.Fornito(), b.Richiesto()))
                v.Aggiungi(dove.str() + "generators supply " + std::to_string(b.Fornito()) + " MJ, need " +
                           std::to_string(b.fabbisogno) + " + losses " + std::to_string(b.PerditeTotali()) + " - recovered " +
                           std::to_string(b.recuperato) + " = " + std::to_string(b.Richiesto()));
            ControllaSottosistemi(v, s, b, dove.str());
            fabbisogno_anno += b.fabbisogno;
            // The auxiliaries by subsystem are the service's auxiliaries, none of them negative.
            float ausiliari = 0;
            for (const float a : b.ausiliari) {
                ausiliari += a;
                if (a < -1e-3f)
                    v.Aggiungi(dove.str() + "an auxiliary by subsystem is negative: " + std::to_string(a));
            }
            const float servizio = s == 0 ? fabbisogno_elettrico_ausiliari[std::size_t(m)].H : fabbisogno_elettrico_ausiliari[std::size_t(m)].W;
            if (!Vicino(ausiliari, servizio))
                v.Aggiungi(dove.str() + "the auxiliaries by subsystem add up to " + std::to_string(ausiliari) + " MJ, the service's are " +
                           std::to_string(servizio));
            for (const QuotaGeneratoreBilancio &g : b.generatori) {
                if (!g.Presente())
                    continue;
                if (g.capacita > 0 && g.calore > g.capacita * 1.001f + 1)
                    v.Aggiungi(dove.str() + "a generator gives " + std::to_string(g.calore) + " MJ above its capacity " +
                               std::to_string(g.capacita));
                if (g.calore < -1e-3f)
                    v.Aggiungi(dove.str() + "a generator gives negative heat");
                // Heat from fuel is never free: a boiler that gives heat burns fuel for it.
                if (g.vettore == VettoreBilancio::Combustibile && g.calore > 1 &&
                    !(g.rendimento_generazione > 0 && g.ingresso > 0))
                    v.Aggiungi(dove.str() + "a fuel generator gives " + std::to_string(g.calore) + " MJ and burns " +
                               std::to_string(g.ingresso) + " MJ at an efficiency of " +
                               std::to_string(g.rendimento_generazione));
                if (g.vettore == VettoreBilancio::Combustibile) {
                    ingresso_combustibile_anno += g.ingresso;
                    eta_massima = std::max(eta_massima, double(g.rendimento_generazione));
                    if (g.rendimento_generazione > 0 && g.calore > 0 &&
                        !Vicino(g.ingresso, g.calore / g.rendimento_generazione))
                        v.Aggiungi(dove.str() + "a fuel generator's input is not its heat over its efficiency");
                } else if (g.calore > 0) {
                    solo_combustibile = false;
                }
            }
        }
        // The service's seasonal efficiency: the need over the fuel, never above the generator's.
        if (solo_combustibile && ingresso_combustibile_anno > 0 && fabbisogno_anno / ingresso_combustibile_anno > eta_massima + 1e-3)
            v.Aggiungi(std::string(NomeServizio(s)) + ": seasonal efficiency " +
                       std::to_string(fabbisogno_anno / ingresso_combustibile_anno) + " above the generation efficiency " +
                       std::to_string(eta_massima));
    }
    for (int m = 0; m <= 12; ++m) {
        const ValoriServizi &q = QR[std::size_t(m)];
        for (float x : {q.H, q.C, q.W, q.V, q.L, q.T, q.Totale})
            if (x < 0 || x > 1.0001f)
                v.Aggiungi("renewable share " + std::to_string(x) + " outside 0..1 in month " + std::to_string(m));
    }
}

// Primary-energy factors of DM 26/06/2015, Allegato 1, Tabella 1 (non-renewable, renewable): grid
// electricity 1.95 and 0.47; natural gas and LPG 1.05 and 0; gas oil 1.07 and 0; coal 1.10 and 0;
// solid biomass 0.20 and 0.80; heat from solar collectors, electricity from PV and the ambient heat of
// a heat pump 0 and 1. District heat takes the supplier's declared factors (the project's typed ones).
struct FattoreLegge {
    double nren, ren;
};
constexpr FattoreLegge ReteElettrica{1.95, 0.47}, BiomassaSolida{0.20, 0.80}, Rinnovabile{0, 1};
// By the fuel list's codes: 0 natural gas, 1 LPG, 2 gas oil, 3 coal, 4 wood, 9 pellets.
FattoreLegge Combustibile(int codice)
{
    switch (codice) {
    case 2: return {1.07, 0};
    case 3: return {1.10, 0};
    case 4:
    case 9: return BiomassaSolida;
    default: return {1.05, 0};
    }
}
// The fuel a hot-water heater of its own burns by its kind: the gas heaters (0..5) natural gas, kind 12
// LPG; -1 for the others.
int CombustibileRiscaldatoreACS(int tipo) { return tipo >= 0 && tipo <= 5 ? 0 : tipo == 12 ? 1 : -1; }

// The best a generator kind can do: a boiler gives at most its fuel's gross calorific value (Hs/Hi of
// natural gas 1.109, LPG 1.087, gas oil 1.064 on the net value the efficiencies are stated on); a
// biomass generator, a substation, a cogenerator's heat section and a resistance at most what they
// take in; a heat pump at most Carnot's COP between the 40 degC of the hot water drawn and a 27 degC
// source, the warmest month's mean outdoors, 24.
constexpr double CopMassimoPompaCalore = (40 + 273.15) / (40 - 27.0);
double RapportoHsHi(int codice) { return codice == 1 ? 1.087 : codice == 2 ? 1.064 : 1.109; }
double RendimentoMassimo(const QuotaGeneratoreBilancio &g)
{
    switch (g.tipo) {
    case TipoGeneratoreBilancio::Caldaia:
        return RapportoHsHi(DatiProgetto.TipoCombustibile);
    case TipoGeneratoreBilancio::PompaCalore:
        return CopMassimoPompaCalore;
    case TipoGeneratoreBilancio::SolareTermico:
    case TipoGeneratoreBilancio::Altro:
        return 0;   // not bounded here
    default:
        return 1;
    }
}

double Campo(const ValoriServizi &v, int s) { return s == 0 ? v.H : v.W; }

// Delivered energy by carrier against the generators' inputs, primary energy against the decree's
// factors, and every generator's heat against its input at the best efficiency of its kind.
void ControllaVettori(Violazioni &v)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const FattoreLegge fossile = Combustibile(d.TipoCombustibile);
    const FattoreLegge tele{d.fp_n_ren_tele, d.fp_ren_tele};
    // The project's factors are the decree's.
    const auto fattore = [&](const char *nome, double progetto, double legge) {
        if (std::abs(progetto - legge) > 1e-6)
            v.Aggiungi(std::string("the project's factor ") + nome + " is " + std::to_string(progetto) + ", the decree's " +
                       std::to_string(legge));
    };
    fattore("fp,nren of grid electricity", d.fp_n_ren_ele, ReteElettrica.nren);
    fattore("fp,ren of grid electricity", d.fp_ren_ele, ReteElettrica.ren);
    fattore("fp,nren of the fuel", d.fp_n_ren_fossile, fossile.nren);
    fattore("fp,ren of the fuel", d.fp_ren_fossile, fossile.ren);
    fattore("fp,nren of biomass", d.fp_n_ren_bio, BiomassaSolida.nren);
    fattore("fp,ren of biomass", d.fp_ren_bio, BiomassaSolida.ren);
    fattore("fp,ren of PV", d.fp_ren_foto, Rinnovabile.ren);
    fattore("fp,ren of solar heat", d.fp_ren_sole, Rinnovabile.ren);
    // Electricity exported at the factors of the carrier that made it: PV covers the uses first, so a
    // service exports its PV above its need, and the rest of its excess is the cogenerator's, at the
    // factors the project declares for it.
    const bool coge = d.rinnovabili_cogenerazione == 1;
    const FattoreLegge cogenerata{d.fp_n_ren_coge, d.fp_ren_coge};
    // A hot-water heater of its own on another fuel than the boiler's is charged at its fuel's factors.
    const int combustibile_acs = d.ACSInRisc == 0 ? CombustibileRiscaldatoreACS(d.acqua_calda_tipo_apparecchio) : -1;

    for (int s = 0; s <= int(ServizioBilancio::AcquaCalda); ++s) {
        for (int m = 1; m <= 12; ++m) {
            const BilancioServizioMese &b = BilancioMese(ServizioBilancio(s), m);
            std::ostringstream dove;
            dove << NomeServizio(s) << ", month " << m << ": ";
            double combustibile = 0, biomassa = 0, teleriscaldamento = 0, elettricita = 0, ambiente = 0;
            for (const QuotaGeneratoreBilancio &g : b.generatori) {
                if (!g.Presente())
                    continue;
                switch (g.vettore) {
                case VettoreBilancio::Combustibile: combustibile += g.ingresso; break;
                case VettoreBilancio::Biomassa: biomassa += g.ingresso; break;
                case VettoreBilancio::Teleriscaldamento: teleriscaldamento += g.ingresso; break;
                case VettoreBilancio::Elettricita: elettricita += g.ingresso; break;
                default: break;
                }
                // The heat a pump gives beyond its electricity is the ambient's (UNI/TS 11300-4).
                if (g.tipo == TipoGeneratoreBilancio::PompaCalore)
                    ambiente += g.calore - g.ingresso;
                const double eta = RendimentoMassimo(g);
                if (eta > 0 && g.calore > 1 && g.calore > g.ingresso * eta * 1.0005 + 1)
                    v.Aggiungi(dove.str() + "a generator of kind " + std::to_string(int(g.tipo)) + " gives " +
                               std::to_string(g.calore) + " MJ from " + std::to_string(g.ingresso) +
                               " MJ, above the best efficiency of its kind " + std::to_string(eta));
                if (g.tipo == TipoGeneratoreBilancio::Caldaia && g.rendimento_generazione > eta + 1e-4)
                    v.Aggiungi(dove.str() + "a boiler's efficiency " + std::to_string(g.rendimento_generazione) +
                               " is above its fuel's Hs/Hi " + std::to_string(eta));
            }
            // The store's delivered energy by carrier is what the record's generators take in, a
            // cogenerator's fuel among them: the service is charged the fuel the record gives it.
            const double fos = Campo(energia_fossile_nearby[m], s);
            const auto vettore = [&](const char *nome, double store, double record) {
                if (!Vicino(store, record))
                    v.Aggiungi(dove.str() + nome + " delivered " + std::to_string(store) + " MJ, the generators take in " +
                               std::to_string(record));
            };
            vettore("fuel", fos, combustibile);
            vettore("biomass", Campo(energia_biomassa[m], s), biomassa);
            vettore("district heat", Campo(energia_teleriscaldamento[m], s), teleriscaldamento);
            const double rete = Campo(energia_elettrica_nearby[m], s), pv = Campo(energia_elettrica_onsite[m], s);
            // A cogenerator's electricity is charged as its fuel.
            if (!coge && rete + pv < elettricita * 0.995 - 1)
                v.Aggiungi(dove.str() + "electricity delivered " + std::to_string(rete + pv) + " MJ, the generators take in " +
                           std::to_string(elettricita));

            // Primary energy: delivered by carrier times the decree's factors, less the exported.
            const double esportata = Campo(energia_elettrica_exported[m], s);
            const double esportata_fv =
                std::clamp(pv - Campo(fabbisogno_elettrico_totale[m], s), 0.0, std::max(esportata, 0.0));
            const double esportata_coge = esportata - esportata_fv;
            const double sole = Campo(energia_termica_onsite[m], s) - Campo(energia_termica_exported[m], s);
            const double fos_acs = s == 1 && combustibile_acs >= 0 ? combustibile : 0.0;
            const FattoreLegge acs = Combustibile(std::max(combustibile_acs, 0));
            const double fos_tutto = fos;
            const double nren = ReteElettrica.nren * rete + Rinnovabile.nren * (pv - esportata_fv) -
                                cogenerata.nren * esportata_coge + fossile.nren * (fos_tutto - fos_acs) +
                                acs.nren * fos_acs + BiomassaSolida.nren * biomassa + tele.nren * teleriscaldamento;
            // On-site electricity used by the services is valued at the PV's renewable factor.
            const double ren = ReteElettrica.ren * rete + Rinnovabile.ren * (pv - esportata_fv) -
                               cogenerata.ren * esportata_coge + Rinnovabile.ren * sole + Rinnovabile.ren * ambiente +
                               fossile.ren * (fos_tutto - fos_acs) + acs.ren * fos_acs + BiomassaSolida.ren * biomassa +
                               tele.ren * teleriscaldamento;
            if (!Vicino(Campo(energia_primaria_nren[m], s), std::max(nren, 0.0)))
                v.Aggiungi(dove.str() + "EP,nren " + std::to_string(Campo(energia_primaria_nren[m], s)) +
                           " MJ, the carriers at the decree's factors give " + std::to_string(nren));
            if (!Vicino(Campo(energia_primaria_ren[m], s), std::max(ren, 0.0)))
                v.Aggiungi(dove.str() + "EP,ren " + std::to_string(Campo(energia_primaria_ren[m], s)) +
                           " MJ, the carriers at the decree's factors give " + std::to_string(ren));
            if (!std::isfinite(Campo(energia_primaria_nren[m], s)) || !std::isfinite(Campo(energia_primaria_ren[m], s)))
                v.Aggiungi(dove.str() + "primary energy is not a number");
        }
        if (coge && s == 0)
            for (int m = 1; m <= 12; ++m) {
                double combustibile = 0;
                for (int t = 0; t <= int(ServizioBilancio::AcquaCalda); ++t)
                    for (const QuotaGeneratoreBilancio &g : BilancioMese(ServizioBilancio(t), m).generatori)
                        if (g.Presente() && g.vettore == VettoreBilancio::Combustibile)
                            combustibile += g.ingresso;
                if (!Vicino(energia_fossile_nearby[m].Totale, combustibile))
                    v.Aggiungi("month " + std::to_string(m) + ": fuel delivered to every use " +
                               std::to_string(energia_fossile_nearby[m].Totale) + " MJ, the generators take in " +
                               std::to_string(combustibile));
            }
        // A cogenerator runs before its back-up and covers each load in the hours it exists (UNI/TS
        // 11300-4): over the heating days heating and hot water, up to Pth x 24 h x those days; over the
        // other days of hot water, when it makes the hot water, that day's hot water up to Pth x their
        // hours (the hot water spread evenly over its days). It gives the lesser of each load and its
        // power over those hours, never more: what the back-up gives is the rest.
        if (coge && s == 0)
            for (int m = 1; m <= 12; ++m) {
                const bool acqua = d.ACSInRisc != 0 || d.acqua_calda_tipo_apparecchio == 10;
                const double giorni = acqua ? std::max(GGme[m], GGme_acs[m]) : GGme[m];
                const double Pth = d.cogenerazione.potenza_termica_sezione_coge;
                double cogeneratore = 0, carico_H = 0, carico_W = 0;
                for (int t = 0; t <= int(ServizioBilancio::AcquaCalda); ++t) {
                    // Hot water made apart (a heater or a heat pump of its own) is no service of the
                    // cogenerator's, nor is what makes its rest a back-up of it.
                    if (ServizioBilancio(t) == ServizioBilancio::AcquaCalda && !acqua)
                        continue;
                    const BilancioServizioMese &b = BilancioMese(ServizioBilancio(t), m);
                    cogeneratore += b.generatori[bilancio::Cogeneratore].calore;
                    const double carico = b.generatori[bilancio::Cogeneratore].calore + b.generatori[bilancio::Principale].calore +
                                          b.generatori[bilancio::Integrazione].calore;
                    (ServizioBilancio(t) == ServizioBilancio::AcquaCalda ? carico_W : carico_H) += carico;
                }
                if (giorni <= 0)
                    continue;
                const double fuori = (giorni - GGme[m]) / giorni;
                const double atteso = std::min(carico_H + carico_W * (1 - fuori), Pth * 24 * GGme[m] * 3.6) +
                                      std::min(carico_W * fuori, Pth * 24 * (giorni - GGme[m]) * 3.6);
                if (!Vicino(cogeneratore, atteso))
                    v.Aggiungi("month " + std::to_string(m) + ": the cogenerator gives " + std::to_string(cogeneratore) +
                               " MJ, the loads in their hours at its power " + std::to_string(atteso));
            }
        // Over the year the carriers, each at the best its generators can do, cover the need and the
        // losses the record asks.
        double richiesto = 0, massimo = 0;
        bool pompa = false;
        for (int m = 1; m <= 12; ++m) {
            const BilancioServizioMese &b = BilancioMese(ServizioBilancio(s), m);
            richiesto += b.Richiesto();
            for (const QuotaGeneratoreBilancio &g : b.generatori)
                pompa = pompa || g.tipo == TipoGeneratoreBilancio::PompaCalore;
            massimo += RapportoHsHi(d.TipoCombustibile) * Campo(energia_fossile_nearby[m], s) + Campo(energia_biomassa[m], s) +
                       Campo(energia_teleriscaldamento[m], s) + Campo(energia_termica_onsite[m], s);
            massimo += (pompa ? CopMassimoPompaCalore : 1.0) *
                       (Campo(energia_elettrica_nearby[m], s) + Campo(energia_elettrica_onsite[m], s));
        }
        if (massimo < richiesto * 0.995)
            v.Aggiungi(std::string(NomeServizio(s)) + ": the carriers delivered give at best " + std::to_string(massimo) +
                       " MJ a year, the need and losses ask " + std::to_string(richiesto));
    }
}

class BilancioServizi : public testing::TestWithParam<Configurazione> {
protected:
    void Costruisci(const std::function<void(AmbienteProva &)> &extra = {})
    {
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
            GetParam().costruisci(a);
            if (extra)
                extra(a);
        });
    }
    AmbienteProva ambiente;
};

// A known-open row runs its checks: skipped with the first violation while it has one, failed once it
// holds (the mark must then go).
void Esito(const Violazioni &v, const char *aperto)
{
    if (aperto) {
        if (v.righe.empty())
            FAIL() << "known open (" << aperto << ") but every check holds: remove the mark";
        GTEST_SKIP() << "known open: " << aperto << "; first violation: " << v.righe.front();
    }
    for (const std::string &r : v.righe)
        ADD_FAILURE() << r;
}

TEST_P(BilancioServizi, GeneratorsSupplyNeedAndLossesEveryMonth)
{
    Costruisci();
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0) << "the calculation is refused";
    // The record is filled: the house needs heat and hot water in January.
    ASSERT_GT(BilancioMese(ServizioBilancio::Riscaldamento, 1).fabbisogno, 1000);
    ASSERT_GT(BilancioMese(ServizioBilancio::AcquaCalda, 1).fabbisogno, 100);
    Violazioni v;
    ControllaBilancio(v);
    ControllaVettori(v);
    Esito(v, GetParam().aperto);
}

// ---- Monotonicity ---------------------------------------------------------------------------------

// A change of one plant datum that makes the plant worse (`peggiora`) or better (`migliora`); each
// returns false where the plant has nothing it applies to.
// `acqua_calda` marks a change of the hot water's plant, judged by the hot water's verdict; the others
// by the heating's (a hot-water store in the rooms warms them, and can help the heating's).
struct Perturbazione {
    const char *nome;
    std::function<bool()> peggiora, migliora;
    bool acqua_calda = false;
};

bool OgniZona(const std::function<bool(ZonaTermica &)> &f)
{
    bool fatto = false;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            fatto = f(ZoneTermiche[std::size_t(z)]) || fatto;
    return fatto;
}

bool OgniTubo(const std::function<bool(Tubazione &)> &f)
{
    bool fatto = false;
    if (DatiProgetto.tipo_calcolo_etad != 2)
        return false;
    for (int t = 1; t <= DatiProgetto.numero_tubazioni; ++t)
        if (SlotUsato(elementi_rete[std::size_t(t)].usato))
            fatto = f(elementi_rete[std::size_t(t)]) || fatto;
    return fatto;
}

bool ScalaGriglia(DatiPompaCalore &g, float k)
{
    bool fatto = false;
    for (auto &riga : g.COP_)
        for (float &c : riga)
            if (c > 0) {
                c *= k;
                fatto = true;
            }
    return fatto;
}

bool PompaCaloreRiscaldamento()
{
    const QString t = DatiProgetto.tipog.trimmed();
    return t == QLatin1String("P") || t == QLatin1String("T");
}

bool Caldaia()
{
    const QString t = DatiProgetto.tipog.trimmed();
    return t == QLatin1String("C") || t == QLatin1String("T");
}

// A boiler's efficiency by its method: the precalculated value, the directive's tested efficiencies,
// or the analytic method's jacket.
bool RendimentoCaldaia(float delta)
{
    TipoDatiProgetto &d = DatiProgetto;
    if (!Caldaia())
        return false;
    switch (d.tipo_calcolo_rendimento_generazione) {
    case 0:
        d.rend_generazione += delta;
        return true;
    case 1:
        d.RendUtile100 += delta;
        d.RendUtile30 += delta;
        return true;
    default: {
        const int mantello = std::clamp(d.tipo_mantello + (delta < 0 ? 1 : -1), 0, 4);
        const bool fatto = mantello != d.tipo_mantello;
        d.tipo_mantello = mantello;
        return fatto;
    }
    }
}

// The flow of the mechanically ventilated zones: the unit's design flow, or without a unit the zone's
// air changes.
bool PortataMeccanica(float k)
{
    return OgniZona([k](ZonaTermica &z) {
        if (z.tipo_ventilazione != 1)
            return false;
        if (DatiProgetto.UTA == 1)
            z.ventilazione.ventilazione_meccanica_Qve_op *= k;
        else
            z.numero_ricambi_aria *= k;
        return true;
    });
}

const Perturbazione Perturbazioni[] = {
    {"distribution efficiency by the simplified method",
     [] { return DatiProgetto.tipo_calcolo_etad == 0 && (DatiProgetto.etad_11300_2 *= 0.9f) > 0; },
     [] {
         float &e = DatiProgetto.etad_11300_2;
         if (DatiProgetto.tipo_calcolo_etad != 0 || e >= 0.99f)
             return false;
         e = std::min(e * 1.03f, 0.99f);
         return true;
     }},
    {"pipe length by the analytic method",
     [] { return OgniTubo([](Tubazione &t) { return (t.lunghezza *= 1.5f) > 0; }); },
     [] { return OgniTubo([](Tubazione &t) { return (t.lunghezza /= 1.5f) > 0; }); }},
    {"pipe position: outdoors, or in the heated space",
     [] {
         return OgniTubo([](Tubazione &t) {
             const bool fatto = t.posizione_tubazione != 2;
             t.posizione_tubazione = 2;
             return fatto;
         });
     },
     [] {
         return OgniTubo([](Tubazione &t) {
             const bool fatto = t.posizione_tubazione != 0;
             t.posizione_tubazione = 0;
             return fatto;
         });
     }},
    {"emission efficiency by value",
     [] { return OgniZona([](ZonaTermica &z) { return z.tipo_rendimento_emissione != 0 && (z.rendimento_emissione *= 0.95f) > 0; }); },
     [] {
         return OgniZona([](ZonaTermica &z) {
             if (z.tipo_rendimento_emissione == 0 || z.rendimento_emissione >= 0.99f)
                 return false;
             z.rendimento_emissione = std::min(z.rendimento_emissione + 0.03f, 0.99f);
             return true;
         });
     }},
    {"emission efficiency from the table",
     [] {
         return OgniZona([](ZonaTermica &z) {
             return z.tipo_rendimento_emissione == 0 && (z.fattore_correzione_pannelli_radianti *= 0.95f) > 0;
         });
     },
     [] {
         return OgniZona([](ZonaTermica &z) {
             if (z.tipo_rendimento_emissione != 0 || z.tipo_altezza_interna != 0 || z.temp_mandata_min_65 == 1)
                 return false;
             z.temp_mandata_min_65 = 1;   // +0.03
             return true;
         });
     }},
    {"control efficiency by value",
     [] { return OgniZona([](ZonaTermica &z) { return z.etac > 0 && (z.etac *= 0.95f) > 0; }); },
     [] {
         return OgniZona([](ZonaTermica &z) {
             if (!(z.etac > 0) || z.etac >= 0.99f)
                 return false;
             z.etac = std::min(z.etac + 0.02f, 0.99f);
             return true;
         });
     }},
    {"control by code",
     [] { return OgniZona([](ZonaTermica &z) { return z.etac < 0 && z.etac > -3 && (z.etac -= 1) < 0; }); },
     [] { return OgniZona([](ZonaTermica &z) { return z.etac < -1 && (z.etac += 1) < 0; }); }},
    {"the heat pumps' COP",
     [] {
         bool fatto = PompaCaloreRiscaldamento() && ScalaGriglia(DatiProgetto.dati11300.pompa_calore, 0.9f);
         if (DatiProgetto.ACSInRisc == 0 && DatiProgetto.acqua_calda_tipo_apparecchio == 11)
             fatto = ScalaGriglia(DatiProgetto.dati11300_ACS.pompa_calore, 0.9f) || fatto;
         return fatto;
     },
     [] {
         bool fatto = PompaCaloreRiscaldamento() && ScalaGriglia(DatiProgetto.dati11300.pompa_calore, 1.1f);
         if (DatiProgetto.ACSInRisc == 0 && DatiProgetto.acqua_calda_tipo_apparecchio == 11)
             fatto = ScalaGriglia(DatiProgetto.dati11300_ACS.pompa_calore, 1.1f) || fatto;
         return fatto;
     }},
    {"the boiler's efficiency", [] { return RendimentoCaldaia(-0.03f); }, [] { return RendimentoCaldaia(0.01f); }},
    {"the hot-water store's loss",
     [] {
         if (DatiProgetto.acqua_calda_accumulo == 0)
             Accumulo();
         else
             DatiProgetto.acqua_calda_accumulo_Kboll *= 2;
         return true;
     },
     [] { return DatiProgetto.acqua_calda_accumulo == 1 && (DatiProgetto.acqua_calda_accumulo_Kboll /= 2) > 0; },
     true},
    {"the air-handling unit's recovery",
     [] {
         float &e = DatiProgetto.UTA_efficenza_nominale_recuperatore;
         if (DatiProgetto.UTA != 1 || !(e > 0))
             return false;
         e = std::max(e - 0.25f, 0.0f);
         return true;
     },
     [] {
         float &e = DatiProgetto.UTA_efficenza_nominale_recuperatore;
         if (DatiProgetto.UTA != 1)
             return false;
         e = std::min(e + 0.15f, 0.9f);
         return true;
     }},
    {"the mechanical ventilation's flow", [] { return PortataMeccanica(1.3f); }, [] { return PortataMeccanica(0.8f); }},
    {"the solar loop pump",
     [] {
         float &p = DatiProgetto.rinnovabili_st_potenza_elettrica_circolo;
         return DatiProgetto.rinnovabili_solare_termico == 1 && p > 0 && (p *= 2) > 0;
     },
     [] {
         float &p = DatiProgetto.rinnovabili_st_potenza_elettrica_circolo;
         return DatiProgetto.rinnovabili_solare_termico == 1 && p > 0 && (p /= 2) > 0;
     },
     true},
    {"the biomass generator's efficiency",
     [] {
         DatiBiomasse &b = DatiProgetto.biomasse;
         if (DatiProgetto.rinnovabili_biomasse != 1)
             return false;
         b.rendimento_dichiarato = b.rendimento_dichiarato > 0 ? b.rendimento_dichiarato - 0.05f : 0.6f;
         return true;
     },
     [] {
         DatiBiomasse &b = DatiProgetto.biomasse;
         if (DatiProgetto.rinnovabili_biomasse != 1 || !(b.rendimento_dichiarato > 0))
             return false;
         b.rendimento_dichiarato += 0.03f;
         return true;
     }},
    {"the district substation's loss",
     [] {
         float &f = DatiProgetto.teleriscaldamento.fattore_perdita_sottostazione;
         return DatiProgetto.tipog.trimmed() == QLatin1String("L") && f > 0 && (f *= 2) > 0;
     },
     [] {
         float &f = DatiProgetto.teleriscaldamento.fattore_perdita_sottostazione;
         return DatiProgetto.tipog.trimmed() == QLatin1String("L") && f > 0 && (f /= 2) > 0;
     }},
};

// What a perturbation is measured by: EPgl,nren and EPgl,tot, the class against the reference and
// the verdicts of EPgl,tot and of the seasonal efficiencies against their limits.
struct Esiti {
    double nren = 0, tot = 0, riferimento = 0;
    int classe = 0;
    std::array<bool, 3> verificato{};
};

Esiti Misura()
{
    Esiti e;
    e.nren = energia_primaria_nren[0].Totale;
    e.tot = energia_primaria_nren[0].Totale + energia_primaria_ren[0].Totale;
    e.riferimento = Ep_gl_nren_edi_rif2019_2021;
    e.classe = IndiceClasseEnergetica(EPI_nren[0].Totale, Ep_gl_nren_edi_rif2019_2021);
    e.verificato = {EP_gl_tot <= EP_gl_tot_lim, eta_2105_H >= eta_2105_H_lim, eta_2105_W >= eta_2105_W_lim};
    return e;
}

// Worse, the plant never uses less non-renewable primary energy and always more primary energy in
// all; its class never improves and no verdict turns to passed (while the reference stays). Better,
// the other way.
void ConfrontaPerturbazione(Violazioni &v, const Perturbazione &perturbazione, const Esiti &base, const Esiti &p,
                            bool peggio)
{
    const std::string nome = perturbazione.nome;
    const double s = peggio ? 1 : -1;
    const std::string verso = peggio ? "a worse " : "a better ";
    if (s * (p.nren - base.nren) < -1e-5 * base.nren)
        v.Aggiungi(verso + nome + " moves EPgl,nren the wrong way: " + std::to_string(base.nren) + " -> " +
                   std::to_string(p.nren) + " MJ");
    if (!(s * (p.tot - base.tot) > 1e-5 * base.tot))
        v.Aggiungi(verso + nome + " does not move EPgl,tot: " + std::to_string(base.tot) + " -> " + std::to_string(p.tot) +
                   " MJ");
    if (std::abs(p.riferimento - base.riferimento) > 1e-6 * base.riferimento)
        return;
    if (s * (p.classe - base.classe) < 0)
        v.Aggiungi(verso + nome + " moves the class the wrong way: " + std::to_string(base.classe) + " -> " +
                   std::to_string(p.classe));
    for (std::size_t i = 0; i < base.verificato.size(); ++i)
        if (i != (perturbazione.acqua_calda ? 1u : 2u) && (peggio ? (p.verificato[i] && !base.verificato[i]) : (!p.verificato[i] && base.verificato[i])))
            v.Aggiungi(verso + nome + " turns verdict " + std::to_string(i) + (peggio ? " to passed" : " to failed"));
}

TEST_P(BilancioServizi, PlantChangesMoveEnergyClassAndVerdictsTheRightWay)
{
    Costruisci();
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const Esiti base = Misura();
    ASSERT_GT(base.nren, 0);
    Violazioni v;
    for (std::size_t i = 0; i < std::size(Perturbazioni); ++i) {
        if (!(GetParam().perturbazioni >> i & 1u))
            continue;
        const Perturbazione &p = Perturbazioni[i];
        for (const bool peggio : {true, false}) {
            bool applicata = false;
            Costruisci([&](AmbienteProva &) { applicata = (peggio ? p.peggiora : p.migliora)(); });
            if (!applicata)
                continue;
            EseguiCalcolo();
            ConfrontaPerturbazione(v, p, base, Misura(), peggio);
        }
    }
    Esito(v, GetParam().aperto_perdite);
}

// ---- Random plants --------------------------------------------------------------------------------

// Plants drawn with a fixed seed from the parts of the rows above: the house (one zone, two with or
// without a mechanical one, a unit with or without recovery), the generator (every kind and method),
// the hot water (in the plant, apart from a gas heater or a heat pump of its own), a store, solar
// collectors, PV, a fixed-regime pipe, the emission table, a control code, a biomass boiler beside
// the gas boiler. Each runs the balance checks and three plant changes each way.
std::vector<Configurazione> ImpiantiCasuali()
{
    static std::vector<std::string> nomi;
    std::vector<Configurazione> righe;
    std::mt19937 caso(20150626);
    const auto scelta = [&caso](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(caso)); };
    static const char *const Case[] = {"one zone", "two zones", "two zones, one mechanical", "unit without recovery",
                                       "unit with recovery"};
    static const char *const Generatori[] = {"gas boiler",         "condensing boiler",  "directive boiler",
                                             "directive condensing", "analytic boiler",  "air-water heat pump",
                                             "heat pump and boiler", "biomass boiler",   "district heating",
                                             "district heating with a substation", "cogenerator and boiler"};
    static const char *const Acque[] = {"hot water from it", "hot water from a gas heater",
                                        "hot water from a heat pump of its own"};
    for (int n = 1; n <= 12; ++n) {
        const int casa = scelta(5), generatore = scelta(11), acqua = scelta(3);
        const bool accumulo = scelta(2), solare = scelta(3) == 0, fv = scelta(2), tabella = scelta(3) == 0;
        const int tubo = scelta(3), codice = scelta(4);
        const bool seconda = generatore <= 1 && scelta(3) == 0;
        unsigned perturbazioni = 0;
        while (std::popcount(perturbazioni) < 3)
            perturbazioni |= 1u << scelta(int(std::size(Perturbazioni)));
        std::ostringstream nome;
        nome << "random " << n << ": " << Case[casa] << ", " << Generatori[generatore] << ", " << Acque[acqua]
             << (accumulo ? ", store" : "") << (solare ? ", solar" : "") << (fv ? ", PV" : "")
             << (tubo ? ", fixed-regime pipe" : "") << (tabella ? ", emission table" : "")
             << (codice ? ", control code " + std::to_string(codice) : "") << (seconda ? ", biomass beside" : "");
        nomi.push_back(nome.str());
        const auto costruisci = [=](AmbienteProva &a) {
            if (casa <= 2) {
                if (casa == 0)
                    CasaCaldaia(a);
                else
                    DueZone(a, casa == 2);
            } else {
                UnitaTrattamentoAria(a, casa == 4);
            }
            TipoDatiProgetto &d = DatiProgetto;
            switch (generatore) {
            case 1: d.rend_generazione = 1.03f; break;
            case 2: CaldaiaDescritta(1, 0); break;
            case 3: CaldaiaDescritta(1, 2); break;
            case 4: CaldaiaDescritta(2, 0); break;
            case 5: PompaCaloreAriaAcqua(); break;
            case 6:
                PompaCaloreAriaAcqua();
                d.tipog = "T";
                for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
                    for (float &p : riga)
                        p *= 0.3f;
                break;
            case 7:
                BiomassaPrincipale(20);
                d.biomasse.zone_servite = QStringLiteral("  1  2");
                break;
            case 8: Teleriscaldamento(); break;
            case 9:
                Teleriscaldamento();
                d.teleriscaldamento.tipo_rete = 0;
                d.teleriscaldamento.fattore_perdita_sottostazione = 10;
                d.teleriscaldamento.potenza_nominale_sottostazione = 30;
                break;
            case 10: Cogeneratore(); break;
            default: break;
            }
            if (acqua == 1)
                AcquaCaldaAParte();
            if (acqua == 2)
                PompaCaloreACSConSerbatoio();
            else if (accumulo)
                Accumulo();
            if (solare)
                CollettoriSolari(20, 50);
            if (fv)
                Fotovoltaico(20);
            if (tubo)
                TuboRegimeFisso(tubo - 1, tubo == 2 ? 1 : 0);
            if (tabella)
                EmissioneTabellata();
            if (codice)
                for (int z = 1; z <= MaxZoneTermiche; ++z)
                    if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
                        ZoneTermiche[std::size_t(z)].etac = float(-codice);
            if (seconda)
                Biomassa(QStringLiteral("  1"));
        };
        righe.push_back({nullptr, costruisci, nullptr, nullptr, perturbazioni});
    }
    for (std::size_t i = 0; i < righe.size(); ++i)
        righe[i].nome = nomi[nomi.size() - righe.size() + i].c_str();
    return righe;
}

INSTANTIATE_TEST_SUITE_P(ImpiantiCasuali, BilancioServizi, testing::ValuesIn(ImpiantiCasuali()),
                         [](const testing::TestParamInfo<Configurazione> &i) {
                             std::string n;
                             for (const char *c = i.param.nome; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

INSTANTIATE_TEST_SUITE_P(Impianti, BilancioServizi, testing::ValuesIn(Configurazioni),
                         [](const testing::TestParamInfo<Configurazione> &i) {
                             std::string n;
                             for (const char *c = i.param.nome; *c; ++c)
                                 n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return n;
                         });

// ---- The faults of each kind, with the figures worked by hand -----------------------------------

// Two zones, the second mechanically ventilated without an air-handling unit, a gas boiler (0.92,
// distribution 0.95, emission 0.93): no unit supplies the second zone's air, so its generator supplies
// the zones' whole need. By hand, January: 10,409 MJ asked of the generator (6,499 MJ when the
// ventilation loss was left out), EPH,nren 75.3 kWh/m² a year with the season of the balance without
// ventilation and 75.7 with the season of the balance with it (46.26 before), and the seasonal
// efficiency below the generator's 0.92 (1.16 before). The burner's 0.1 kW runs the hours its heat
// takes, 46,978 MJ / 23 kW = 204.25 MJ a year, no longer every heating hour (4,392 h, 1,581 MJ): 71.98;
// 71.86 since October's heating days take the mean temperature of their own days (not of the month's
// last 15) and the ventilated zone's October its own 15 days (its September needs no heat).
TEST(BilancioServiziCasi, MechanicalZoneWithoutAUnitHasItsVentilationSupplied)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, EdificioRaffrescato);
    ASSERT_EQ(DatiProgetto.UTA, 0);
    ASSERT_EQ(ZoneTermiche[2].tipo_ventilazione, 1);
    EseguiCalcolo();
    EXPECT_NEAR(Qgn_out_Mese[1], 10409, 0.5);
    EXPECT_NEAR(EPI_nren[0].H, 71.86, 0.05);
    EXPECT_GT(eta_2105_H, 0.5);
    EXPECT_LT(eta_2105_H, 0.92f * 0.95f * 0.93f);
}

// The boiler house with a store of 2 W/K at 60 degC in a room at 20 degC, in heated space: January's
// loss is 2 W/K x 40 K x 744 h = 214.27 MJ, asked of the generator beside the 544.65 MJ of need and
// network; in the heating days it is recovered once, by the rooms. Over the year the store loses
// 2 x 40 x 8,760 h = 2,522.88 MJ, which the boiler (0.92) supplies: EPW,nren rises by at least that
// over 0.92, times the fuel's factor.
TEST(BilancioServiziCasi, HotWaterStoreLossIsSuppliedAndRecoveredOnce)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, CasaCaldaia);
    EseguiCalcolo();
    const double epw = EPI_nren[0].W, recuperate = Q_W_recuperate_zona[1][1];
    ASSERT_NEAR(QW_gn_out[1], 544.65, 0.01);

    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        Accumulo();
    });
    EseguiCalcolo();
    const double perdita_gennaio = 2 * 40 * 744 * 3.6 / 1000;
    EXPECT_NEAR(perdita_gennaio, 214.272, 1e-9);
    EXPECT_NEAR(QW_gn_out[1], 544.65 + perdita_gennaio, 0.01);
    EXPECT_NEAR(BilancioMese(ServizioBilancio::AcquaCalda, 1).perdite[bilancio::Accumulo], perdita_gennaio, 0.01);
    EXPECT_NEAR(Q_W_recuperate_zona[1][1] - recuperate, 2 * 40 * GGme[1] * 24 * 3.6 / 1000, 0.01);
    const double anno = 2 * 40 * 8760 * 3.6 / 1000;
    EXPECT_GE(EPI_nren[0].W - epw, anno / 0.92 * DatiProgetto.fp_n_ren_fossile / 3.6 / DatiProgetto.area_pavi * 0.999);

    // Outside the heated space nothing of it is recovered.
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        Accumulo();
        DatiProgetto.ubicazione_serbatoio_accumulo = 1;
    });
    EseguiCalcolo();
    EXPECT_NEAR(QW_gn_out[1], 544.65 + perdita_gennaio, 0.01);
    EXPECT_NEAR(Q_W_recuperate_zona[1][1], recuperate, 0.01);
}

// The one-zone house with an air-handling unit and a boiler: the unit gives the zone 158.4 m³/h
// (0.04 x 100 m² x 11 l/s x 3.6; the infiltration enters the zone, not the unit) and recovers
// 0.75 - 0.75/5 = 0.6 of the air's heat. January, outdoor air at 0.4 degC: the air leaves the recovery
// at 0.4 + 0.6 x (20 - 0.4) = 12.16 degC (the duct runs inside the zone), and the coil heats it to the
// room's 20 degC: 7.84 K x 158.4 m³/h x 1200 J/m³K x 744 h = 1,108.7 MJ. The boiler supplies it
// through the distribution, beside the rooms' heat.
TEST(BilancioServiziCasi, AirHandlingUnitCoilIsSuppliedByTheBoiler)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UnitaTrattamentoAria(a, true); });
    EseguiCalcolo();
    ASSERT_NEAR(PortataUTATotale, 158.4, 0.05);
    ASSERT_NEAR(TemperaturaUscitaRecuperatore[1], 12.16, 0.005);
    const double batteria = (20 - TemperaturaUscitaRecuperatore[1]) * PortataUTATotale * 1200 * 744 / 3600 / 1000 * 3.6;
    EXPECT_NEAR(batteria, 1108.7, 1);
    EXPECT_NEAR(fabbisogno_UTA_riscaldamento[1], batteria, 0.05);
    EXPECT_NEAR(Q_d_in_catena[1][1], (Q_e_in[1][1] + batteria) / rendimento_distribuzioneMese[1][1], 0.5);
    // The boiler's heat and fuel carry it: its output is the chain's, the coil included.
    EXPECT_NEAR(BilancioMese(ServizioBilancio::Riscaldamento, 1).generatori[bilancio::Principale].calore,
                Qgn_out_Mese[1], 0.5);
}

// The same house whose duct to the recovery runs its 10 m outdoors. Its 0.3 x 0.2 m section with 2 cm of
// insulation at 0.04 W/mK: De = 1.3 (0.3 x 0.2)^0.625 / 0.5^0.25 = 0.2664 m, outside 1.3 (0.34 x
// 0.24)^0.625 / 0.58^0.25 = 0.3111 m, Ul = pi / (ln(0.3111 / 0.2664) / 0.08 + 0.04 / 0.3111) = 1.520 W/mK.
// In January the zone's 20 degC air, 158.4 m³/h, tends to the outdoor 0.4 degC along the duct:
// 0.4 + 19.6 exp(-15.20 / (0.34 x 158.4)) = 15.18 degC at the recovery, whose outlet is then
// 0.4 + 0.6 x 14.78 = 9.27 degC, and the coil heats 10.73 K x 158.4 m³/h x 1200 J/m³K x 744 h =
// 1,517.7 MJ. The air flows from the duct's start to its end whatever the duct is called, and a duct
// losing heat never leaves its air warmer than the zone it came from. Hand figures:
// tests/engine/mano/uta_mano.py.
TEST(BilancioServiziCasi, DuctOutdoorsCoolsTheAirBeforeTheRecovery)
{
    const double De = 1.3 * std::pow(0.3 * 0.2, 0.625) / std::pow(0.5, 0.25);
    const double DeExt = 1.3 * std::pow(0.34 * 0.24, 0.625) / std::pow(0.58, 0.25);
    const double Ul = M_PI / (std::log(DeExt / De) / (2 * 0.04) + 0.04 / DeExt);
    const double fine = 0.4 + (20 - 0.4) * std::exp(-Ul * 10 / (0.34 * 158.4));
    const double uscita = 0.4 + 0.6 * (fine - 0.4);
    const double batteria = (20 - uscita) * 158.4 * 1200 * 744 / 3600 / 1000 * 3.6;
    ASSERT_NEAR(Ul, 1.520, 0.001);
    ASSERT_NEAR(fine, 15.18, 0.005);
    ASSERT_NEAR(batteria, 1517.7, 0.1);
    for (const int tipologia : {0, 1}) {
        SCOPED_TRACE(tipologia == 0 ? "extract" : "supply");
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [tipologia](AmbienteProva &a) {
            UnitaTrattamentoAria(a, true);
            elementi_condotte[1].ubicazione = 0;
            elementi_condotte[1].tipologia = tipologia;
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        ASSERT_NEAR(PortataUTATotale, 158.4, 0.05);
        ASSERT_FLOAT_EQ(DatiProgetto.DatiClimatici.temperature_esterne[1], 0.4f);
        EXPECT_NEAR(TemperaturaFineCondotta[1][1], fine, 0.005);
        EXPECT_NEAR(TemperaturaUscitaRecuperatore[1], uscita, 0.005);
        EXPECT_NEAR(fabbisogno_UTA_riscaldamento[1], batteria, 0.5);
        for (int m = 1; m <= 12; ++m) {
            const float te = DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)];
            EXPECT_GE(TemperaturaFineCondotta[m][1], std::min(te, 20.0f) - 1e-4f) << m;
            EXPECT_LE(TemperaturaFineCondotta[m][1], std::max(te, 20.0f) + 1e-4f) << m;
        }
    }
}

// Two zones, the second mechanically ventilated by fans of 60 W (supply) and 40 W (extract) at full
// flow and no air-handling unit: the fans run the whole year, 100 W x 8,760 h = 876 kWh of
// electricity, in EPV over the 180 m² of floor, with the grid's non-renewable factor. Without a
// mechanical zone the same typed fans run for nothing.
TEST(BilancioServiziCasi, FansOfAMechanicalZoneWithoutAUnitAreInEPV)
{
    AmbienteProva ambiente;
    const auto ventilatori = [](AmbienteProva &a, bool meccanica) {
        DueZone(a, meccanica);
        TipoDatiProgetto &d = DatiProgetto;
        d.rinnovabili_fotovoltaico = 0;
        d.UTA_potenza_nominale_mandata = 60;
        d.UTA_percentuale_portata_nominale_mandata = 100;
        d.UTA_potenza_nominale_ripresa = 40;
        d.UTA_percentuale_portata_nominale_ripresa = 100;
    };
    CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) { ventilatori(a, true); });
    EseguiCalcolo();
    ASSERT_EQ(DatiProgetto.UTA, 0);
    EXPECT_NEAR(EPI_nren[0].V, 100.0 * 8760 / 1000 * DatiProgetto.fp_n_ren_ele / 180, 1e-3);

    CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) { ventilatori(a, false); });
    EseguiCalcolo();
    EXPECT_EQ(EPI_nren[0].V, 0);
}

// The unit's own pumps are heating auxiliaries: the circuit from the generator to the coil runs every
// hour of the heating season (zone E, 15 October to 15 April, 4,392 h), for the share of the heat its
// generator gives. An 80 W pump to a boiler: 351.36 kWh, EPH,nren + 3.8064 kWh/m² over 180 m²; beside
// a heat pump that covers the whole load, its 50 W pump 219.6 kWh (+ 2.3790) and the boiler's none. The
// supply fan, 60 W at full flow all year: EPV,nren 5.6940. Figures of tests/engine/mano/ausiliari_uta.py.
TEST(BilancioServiziCasi, AnAirUnitsPumpsAreHeatingAuxiliaries)
{
    struct Caso {
        const char *nome;
        bool pompa_calore;
        double EPH_nren_piu, EPH_tot_piu;
    };
    const Caso casi[] = {
        {"gas boiler", false, 3.8064, 4.7238},
        {"heat pump covering the load", true, 2.3790, 2.9524},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        const auto EPH = [&](bool pompe) {
            CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
                UnitaUnaDiDueZone(a, 0.75f);
                TipoDatiProgetto &d = DatiProgetto;
                d.rinnovabili_fotovoltaico = 0;
                d.rinnovabili_solare_termico = 0;
                if (c.pompa_calore) {
                    PompaCaloreAriaAcqua();
                    for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
                        for (float &p : riga)
                            p *= 4;
                    d.dati11300.pompa_calore.TlimSorgFredda = -20;
                }
                d.UTA_potenza_collegamento_combustione = pompe ? 80 : 0;
                d.UTA_potenza_collegamento_PDC = pompe ? 50 : 0;
            });
            EseguiCalcolo();
            EXPECT_EQ(CalcoloNonValido, 0);
            return std::pair{EPI_nren[0].H, EPI_tot[0].H};
        };
        const auto senza = EPH(false);
        const auto con = EPH(true);
        int giorni = 0;
        for (int m = 1; m <= 12; ++m)
            giorni += GGme[m];
        EXPECT_EQ(giorni, 183);
        if (c.pompa_calore) {
            float integrazione = 0;
            for (int m = 1; m <= 12; ++m)
                integrazione += Q_PDC_integrazione[m];
            ASSERT_LT(integrazione, 1) << "the heat pump covers the load";
        }
        EXPECT_NEAR(con.first - senza.first, c.EPH_nren_piu, 2e-3);
        EXPECT_NEAR(con.second - senza.second, c.EPH_tot_piu, 2e-3);
        EXPECT_NEAR(EPI_nren[0].V, 5.6940, 1e-3);
    }
}

// A store of 2 W/K at 60 degC in an unheated room at 20 degC loses 700.8 kWh a year (59.52 kWh in
// January's 744 h), all of it made up by the heater at its efficiency: an electric storage heater (0.75)
// takes 934.4 kWh more from the grid, EPW,nren + 18.2208 and EPW,tot + 22.6125 kWh/m²; a gas storage
// heater of type C (0.75) 934.4 kWh of gas, + 9.8112 both; the boiler that heats and makes the hot
// water (0.92) burns 761.74 kWh = 2,742.26 MJ more for it (its auxiliaries, running longer, come on
// top and are not in this figure). Figures of tests/engine/mano/accumulo_acs.py.
TEST(BilancioServiziCasi, AStoresLossReachesEPWThroughItsHeater)
{
    struct Caso {
        const char *nome;
        int apparecchio;   // -1: the heating boiler makes the hot water
        double nren, tot, combustibile_MJ;
    };
    const Caso casi[] = {
        {"electric storage heater", 6, 18.2208, 22.6125, 0},
        {"gas storage heater, type C", 5, 9.8112, 9.8112, 3363.84},
        {"the gas boiler that heats (0.92)", -1, 0, 0, 2742.26},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        struct Esito {
            float nren, tot, combustibile;
        };
        const auto EPW = [&](bool accumulo) {
            CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
                CasaCaldaia(a);
                if (c.apparecchio >= 0)
                    AcquaCaldaAParte(c.apparecchio);
                if (accumulo)
                    Accumulo();
                DatiProgetto.ubicazione_serbatoio_accumulo = 1;
            });
            EseguiCalcolo();
            EXPECT_EQ(CalcoloNonValido, 0);
            return Esito{EPI_nren[0].W, EPI_tot[0].W, energia_fossile_nearby[0].W};
        };
        const Esito senza = EPW(false);
        const Esito con = EPW(true);
        EXPECT_NEAR(con.combustibile - senza.combustibile, c.combustibile_MJ, 0.5);
        if (c.apparecchio >= 0) {
            EXPECT_NEAR(con.nren - senza.nren, c.nren, 2e-3);
            EXPECT_NEAR(con.tot - senza.tot, c.tot, 2e-3);
        }
    }
}

// A substation of 5 W/K on a network at 70 degC in a plant room at 15 degC is kept hot every hour it
// serves: every hour of the year when it also makes the hot water (October 736.56 MJ, April 712.80 MJ,
// the year 8,672.40 MJ), the heating days alone otherwise (403.92, 356.40, 4,348.08 MJ); the network
// delivers that loss beside the heat. Figures of tests/engine/mano/sottostazione.py.
TEST(BilancioServiziCasi, ASubstationMakingHotWaterLosesEveryHourOfTheYear)
{
    struct Caso {
        const char *nome;
        bool acqua;
        double ottobre, aprile, anno;
    };
    const Caso casi[] = {
        {"heating and hot water", true, 736.56, 712.80, 8672.40},
        {"heating alone", false, 403.92, 356.40, 4348.08},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        const auto rete = [&](float H) {
            CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
                CasaCaldaia(a);
                Teleriscaldamento();
                DatiProgetto.acqua_calda = c.acqua ? 1 : 0;
                DatiTeleriscaldamento &t = DatiProgetto.teleriscaldamento;
                t.tipo_rete = 0;
                t.ubicazione_sottostazione = 0;
                t.fattore_perdita_sottostazione = H;
            });
            EseguiCalcolo();
            EXPECT_EQ(CalcoloNonValido, 0);
            return energia_teleriscaldamento[0].Totale;
        };
        const float senza = rete(0);
        const float con = rete(5);
        double anno = 0;
        for (int m = 1; m <= 12; ++m)
            anno += Q_tele_l[m];
        EXPECT_NEAR(Q_tele_l[10], c.ottobre, 0.05);
        EXPECT_NEAR(Q_tele_l[4], c.aprile, 0.05);
        EXPECT_NEAR(anno, c.anno, 0.5);
        EXPECT_NEAR(con - senza, c.anno, 0.5);
    }
}

// The heat-pump house (grid scaled to 30 % of the load) whose pump also makes the hot water: in every
// bin of every month the hours it runs for the hot water (heat over capacity) and for the heating
// add up to no more than the bin's hours, the hot water being served first; what the pump cannot
// make goes to the back-up. Before, each service had the whole bin: in January the heating got
// 2,766.9 MJ from the pump beside the hot water's 359.1 MJ, above what one capacity gives.
TEST(BilancioServiziCasi, HeatPumpServingTwoServicesHasOneCapacityPerBin)
{
    for (const float scala : {0.3f, 0.5f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "grid x" << scala);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [scala](AmbienteProva &a) {
            CasaPompaCalore(a);
            TipoDatiProgetto &d = DatiProgetto;
            d.rinnovabili_fotovoltaico = 0;
            d.rinnovabili_solare_termico = 0;
            for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
                for (float &p : riga)
                    p *= scala;
        });
        EseguiCalcolo();
        ASSERT_EQ(DatiProgetto.ACSInRisc, 1);
        const FreddoPompeCalore &f = Stato().freddo_pdc;
        double acqua = 0;
        for (int m = 1; m <= 12; ++m)
            for (int b = 0; b < BinPDCRiscaldamento; ++b) {
                const double ore_H = f.pdc.ore_bin[std::size_t(b)][m], ore_W = f.pdc_acs_risc.ore_bin[std::size_t(b)][m];
                const double P_H = f.pdc.potenza_PDC_bin[std::size_t(b)][m], P_W = f.pdc_acs_risc.potenza_PDC_bin[std::size_t(b)][m];
                const double quota_H = ore_H > 0 && P_H > 0 ? f.pdc.fabbisogno_soddisfacibile_bin[std::size_t(b)][m] / P_H / ore_H : 0;
                const double quota_W =
                    ore_W > 0 && P_W > 0 ? f.pdc_acs_risc.fabbisogno_soddisfacibile_bin[std::size_t(b)][m] / P_W / ore_W : 0;
                EXPECT_LE(quota_H + quota_W, 1 + 1e-4) << "month " << m << ", bin " << TemperaturaPrimoBinPDC + b << " degC";
                acqua += f.pdc_acs_risc.fabbisogno_soddisfacibile_bin[std::size_t(b)][m];
            }
        EXPECT_GT(acqua, 0);
        // Both services' heat is still all made, by the pump or the back-up.
        for (int m = 1; m <= 12; ++m)
            EXPECT_NEAR(Q_PDC_soddisfatto[m] + Q_PDC_integrazione[m], std::max(Qgn_out_Mese[m] + QW_integrazione[m], 0.0f),
                        1e-3 * std::max(1.0f, Qgn_out_Mese[m] + QW_integrazione[m]))
                << m;
    }
}

// The same house and unit: the zone's ventilation loss counts the unit's air at the temperature it
// enters with, the recovery's 12.16 degC in January (b_ve = 7.84 / 19.6 = 0.4), and beside it the
// infiltration of the balanced unit, V n50 e = 270 x 7 x 0.10 = 189 m³/h (EN 15242), at the outdoor
// 0.4 degC: (0.4 x 158.4 + 189) / 3 W/K x 19.6 K x 31 days, 4,416 MJ (6,079 MJ without recovery).
// What the coil adds to the unit's air is the unit's term; the plant's need, the zone's balance
// without the unit's air, is the same with and without recovery.
TEST(BilancioServiziCasi, HeatRecoveryLowersTheZonesVentilationLoss)
{
    AmbienteProva ambiente;
    const auto perdita = [](double b_ve) { return (b_ve * 158.4 + 189) * 1200 / 3600 * 19.6 * 31 * 0.0864; };
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UnitaTrattamentoAria(a, true); });
    EseguiCalcolo();
    ASSERT_NEAR(TemperaturaUscitaRecuperatore[1], 12.16, 0.005);
    EXPECT_NEAR(Qh_ve_mese[1][1], perdita(0.4), 0.5);
    EXPECT_NEAR(perdita(0.4), 4416, 1);
    const float con_recupero = Q_H_mese[1][1], impianto = Q_H_impianto_mese[1][1];
    EXPECT_NEAR(BilancioMese(ServizioBilancio::Riscaldamento, 1).fabbisogno, impianto, 0.01);

    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UnitaTrattamentoAria(a, false); });
    EseguiCalcolo();
    EXPECT_NEAR(Qh_ve_mese[1][1], perdita(1), 0.5);
    EXPECT_GT(Q_H_mese[1][1], con_recupero + 1000);
    EXPECT_NEAR(Q_H_impianto_mese[1][1], impianto, impianto * 1e-4);
}

// The heating season of each zone comes from its balance with ventilation, the first run of a
// mechanically ventilated building's too, limited by the legal period: in the two-zone house October
// has its 17 legal heating days (15-31) in the first zone; the second, ventilated zone's September
// loses -11 MJ over the month (no heat needed), so October's half toward it is out of its season and
// its days are the 15.5 after October's middle within the legal ones, 15 (a September of +11 MJ, ratio
// +133 by the month's gains, gives the same: October's start (133 + 1.25) / 2 = 67, 1 % of its first
// half below the limit 2); and every month the second zone's days are those of its whole-month balance
// with the ventilation.
TEST(BilancioServiziCasi, SeasonFromTheBalanceWithVentilation)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, EdificioRaffrescato);
    EseguiCalcolo();
    ASSERT_FALSE(ambiente.TracciaDi({"Ripetizione"}).isEmpty());   // the run was repeated
    EXPECT_EQ(GGme_zona[10][1], 17);
    EXPECT_EQ(GGme_zona[10][2], 15);
    const auto stagione = [] {
        IngressoStagioneZona in;
        for (int m = 1; m <= 12; ++m) {
            in.Q_gn[std::size_t(m)] = Q_gn_mese_intero[m][2];
            in.Q_ht_H[std::size_t(m)] = Q_ls_convenzionale[m][2];
            in.Q_ht_C[std::size_t(m)] = Stato().freddo_pdc.Q_ht_C_mese_intero[m][2];
            in.giorni_legali[std::size_t(m)] = GGme[m];
            in.giorni_prima_legali[std::size_t(m)] = m == 10 ? 14 : 0;
            in.giorni_mese[std::size_t(m)] = GGme_acs[m];
        }
        in.a_H = a_H[2];
        in.a_C = Stato().freddo_pdc.a_C[2];
        return CalcolaStagioneZona(in);
    };
    ASSERT_GT(Q_ve_convenzionale[1][2], 0);
    const StagioneZona con = stagione();
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(GGme_zona[m][2], con.GG_H[std::size_t(m)]) << m;
}

// The one-zone house with an air-handling unit without recovery and a 15 kW pellet boiler as its only
// generator: the coil heats the unit's 158.4 m³/h from January's 0.4 degC outdoors to the room's
// 20 degC, (20 - 0.4) K x 158.4 m³/h x 1200 J/m³K x 744 h = 2,771.9 MJ, and the biomass generator
// supplies it through the distribution (0.95) beside the emitters' heat.
TEST(BilancioServiziCasi, BiomassGeneratorSuppliesTheUnitsCoil)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        UnitaTrattamentoAria(a, false);
        BiomassaPrincipale(15);
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_NEAR(PortataUTATotale, 158.4, 0.05);
    const double batteria = (20 - 0.4) * 158.4 * 1200 * 744 / 3600 / 1000 * 3.6;
    EXPECT_NEAR(batteria, 2771.9, 1);
    EXPECT_NEAR(fabbisogno_UTA_riscaldamento[1], batteria, 2);
    ASSERT_GT(Q_e_in[1][1], 1000);
    EXPECT_NEAR(Q_gn_out_bio[1], (Q_e_in[1][1] + batteria) / 0.95, 2);
    EXPECT_NEAR(BilancioMese(ServizioBilancio::Riscaldamento, 1).generatori[bilancio::Principale].calore,
                (Q_e_in[1][1] + batteria) / 0.95, 2);
}

// A condensing gas boiler by the directive method (97 % at Pn and 107 % at P_int, tested at 70 and
// 30 degC, 0.2 %/K) whose zone leaves the terminals' design power at 0: the water is at the mean
// temperature UNI/TS 11300-2 gives the terminal kind, 52 degC for high-temperature radiators and
// 27 degC for embedded panels, with a note (before, 0 degC and a seasonal 1.134). At 52 degC:
// 97 + (70 - 52) x 0.2 = 100.6 % and 107 + (30 - 52) x 0.2 = 102.6 %; at 27 degC 105.6 % and 107.6 %.
// No month's efficiency exceeds natural gas's Hs/Hi, 1.109, even with a 112 % tested at P_int.
TEST(BilancioServiziCasi, DirectiveBoilerWithoutTerminalDataAtTheKindsWaterTemperature)
{
    struct Caso {
        int tipo_terminale;
        float theta, eta_pn, eta_pint;
    };
    for (const Caso c : {Caso{0, 52, 100.6f, 102.6f}, Caso{3, 27, 105.6f, 107.6f}}) {
        SCOPED_TRACE(testing::Message() << "terminal kind " << c.tipo_terminale);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
            CasaCaldaiaDescritta(a, 1, 2);
            ZoneTermiche[1].tipo_terminale = c.tipo_terminale;
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const LavoroGenerazione &w = Stato().generazione;
        for (int m : {1, 2, 11, 12}) {
            EXPECT_FLOAT_EQ(teta_gn_w_mese[m], c.theta) << m;
            EXPECT_NEAR(w.eta_Pn_cor[m], c.eta_pn, 1e-3) << m;
            EXPECT_NEAR(w.eta_Pint_cor[m], c.eta_pint, 1e-3) << m;
        }
        EXPECT_TRUE(std::count(ElencoNote.Testi().begin(), ElencoNote.Testi().end(),
                               QStringLiteral("Non è indicata la potenza termica di progetto dei terminali della zona "
                                              "termica 1: la temperatura dell'acqua nel generatore è assunta pari a %1 °C, "
                                              "il valore della norma per la tipologia dei terminali")
                                   .arg(c.theta)) == 1);
    }

    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaiaDescritta(a, 1, 2);
        ZoneTermiche[1].tipo_terminale = 3;
        DatiProgetto.RendUtile30 = 1.12f;   // 112.6 % at 27 degC
    });
    EseguiCalcolo();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_LE(rendimento_generazione_mese[m], 1.109f + 1e-5f) << m;
        if (Qd_outHW[m] > 0) {
            EXPECT_GE(Qgn_in_HW[m], Qd_outHW[m] / 1.109f * (1 - 1e-5f)) << m;
        }
    }

    // With the terminals' design data the water follows their curve, below the kind's 52 degC in January.
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaiaDescritta(a, 1, 2);
        TerminaliProgetto();
    });
    EseguiCalcolo();
    EXPECT_GT(teta_gn_w_mese[1], 20);
    EXPECT_LT(teta_gn_w_mese[1], 52);
    EXPECT_TRUE(std::none_of(ElencoNote.Testi().begin(), ElencoNote.Testi().end(),
                             [](const QString &t) { return t.startsWith(QStringLiteral("Non è indicata la potenza")); }));
}

// A precalculated efficiency typed above natural gas's Hs/Hi (1.2) is held to it, 1.109, in every month.
TEST(BilancioServiziCasi, TypedBoilerEfficiencyIsHeldToTheFuelsHsHi)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        DatiProgetto.rend_generazione = 1.2f;
    });
    EseguiCalcolo();
    for (int m : {1, 7, 12}) {
        EXPECT_FLOAT_EQ(rendimento_generazione_mese[m], 1.109f) << m;
        EXPECT_NEAR(Qgn_in_HW[m], Q_gn_out[m] / 1.109f, 0.01f) << m;
    }
}

// An efficiency of 0 on the path of heat the house asks would divide that heat into nothing: the
// zone's need would leave the generator's input and EPgl. The calculation is refused, naming the zone
// whose chain holds it; the house with its efficiencies as built is not.
TEST(BilancioServiziCasi, ZeroPlantEfficiencyRefusesTheCalculationNamingTheZone)
{
    struct Caso {
        const char *nome;
        void (*cambia)();
        const char *nota;   // nullptr: none of the notes below
    };
    const Caso casi[] = {
        {"as built", [] {}, nullptr},
        {"control 0 in zone 2", [] { ZoneTermiche[2].etac = 0; },
         "Il rendimento di regolazione della zona termica 2 non può essere nullo"},
        {"distribution 0", [] { DatiProgetto.etad_11300_2 = 0; },
         "Il rendimento di distribuzione della zona termica 1 non può essere nullo"},
        {"generation 0 typed", [] { DatiProgetto.rend_generazione = 0; },
         "Il rendimento di generazione non può essere nullo"},
    };
    const QStringList tutte = {QStringLiteral("Il rendimento di regolazione della zona termica"),
                               QStringLiteral("Il rendimento di distribuzione della zona termica"),
                               QStringLiteral("Il rendimento di generazione non può")};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
            EdificioRaffrescato(a);
            ASSERT_TRUE(SlotUsato(ZoneTermiche[2].usato));
            c.cambia();
        });
        EseguiCalcolo();
        const std::vector<QString> &note = ElencoNote.Testi();
        const auto presente = [&](const QString &t) {
            return std::any_of(note.begin(), note.end(), [&](const QString &n) { return n.startsWith(t); });
        };
        if (!c.nota) {
            EXPECT_EQ(CalcoloNonValido, 0);
            for (const QString &t : tutte)
                EXPECT_FALSE(presente(t)) << t.toStdString();
            continue;
        }
        EXPECT_EQ(CalcoloNonValido, -1);
        EXPECT_TRUE(presente(QString::fromUtf8(c.nota))) << c.nota;
        if (c.nota == casi[1].nota) {
            EXPECT_FALSE(presente(QStringLiteral("Il rendimento di regolazione della zona termica 1")));
        }
    }
}

// The boiler house with a pellet boiler beside the gas boiler and 35 m² of PV: the electricity the
// house exports leaves at the PV's renewable factor, 1 (DM 26/06/2015: on-site PV electricity 0 and
// 1), not at biomass's 0.8, which makes none. EPgl,ren 44.49 kWh/m², 16,015 MJ (54.63 before, 19,667 MJ,
// QR 0.431 where it is 0.382); 40.30, 14,507 MJ since the burner's auxiliaries run its hours alone: the
// house uses less of its PV and exports more, at the factor the balance above writes out; 40.27, 14,497
// MJ since October's 17 heating days take their own mean temperature (the pellets burn less).
TEST(BilancioServiziCasi, ExportedPVBesideAPelletBoilerAtThePVsFactor)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        Biomassa(QStringLiteral("  1"));
        Fotovoltaico(35);
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_GT(energia_elettrica_exported[0].Totale, 1000);
    EXPECT_NEAR(energia_primaria_ren_elettrica_exported[0].Totale, 1.0 * energia_elettrica_exported[0].Totale, 1);
    double ren = 0;
    for (int m = 1; m <= 12; ++m) {
        const double r = 0.47 * energia_elettrica_nearby[m].Totale + 1.0 * energia_elettrica_onsite[m].Totale +
                         1.0 * energia_termica_onsite[m].Totale + 0.8 * energia_biomassa[m].Totale -
                         1.0 * energia_elettrica_exported[m].Totale;
        ren += r;
    }
    EXPECT_NEAR(energia_primaria_ren[0].Totale, ren, 2);
    EXPECT_NEAR(energia_primaria_ren[0].Totale, 14497, 5);
    EXPECT_NEAR(EPI_ren[0].Totale, 14497 / 3.6 / 100, 0.02);
}

// A heat pump whose declared grid gives capacities but no COP would make its heat from no electricity
// (the boiler house's heat pump: EPH,nren 10.57 kWh/m² where its COPs give 45.75): the calculation is
// refused, naming the pump; with its COPs it is not.
TEST(BilancioServiziCasi, HeatPumpWithoutItsCOPsRefusesTheCalculation)
{
    struct Caso {
        const char *nome;
        void (*progetto)(AmbienteProva &);
        const char *nota;   // nullptr: none
    };
    const Caso casi[] = {
        {"heat pump with its COPs", [](AmbienteProva &a) { CasaPompaCalore(a); }, nullptr},
        {"heat pump without COPs",
         [](AmbienteProva &a) {
             CasaPompaCalore(a);
             for (auto &riga : DatiProgetto.dati11300.pompa_calore.COP_)
                 riga.fill(0);
         },
         "Il COP della pompa di calore non può essere nullo"},
        {"hot-water heat pump without COPs",
         [](AmbienteProva &a) {
             CasaCaldaia(a);
             PompaCaloreACS();
             for (auto &riga : DatiProgetto.dati11300_ACS.pompa_calore.COP_)
                 riga.fill(0);
         },
         "Il COP della pompa di calore per ACS non può essere nullo"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) { c.progetto(a); });
        EseguiCalcolo();
        const std::vector<QString> &note = ElencoNote.Testi();
        const auto presente = [&](const QString &t) {
            return std::any_of(note.begin(), note.end(), [&](const QString &n) { return n.startsWith(t); });
        };
        if (!c.nota) {
            EXPECT_EQ(CalcoloNonValido, 0);
            EXPECT_FALSE(presente(QStringLiteral("Il COP della pompa di calore")));
            continue;
        }
        EXPECT_EQ(CalcoloNonValido, -1);
        EXPECT_TRUE(presente(QString::fromUtf8(c.nota))) << c.nota;
    }
}

// The year's CO2 takes every carrier the balance delivers at its own factor, kg/kWh, ENEA/CTI's table
// for the certificate: natural gas 0.1969, LPG 0.2291, gas oil 0.2642, solid biomass (pellets and dry
// wood) 0.0412, district heat 0.3088 whatever the network burns, grid electricity 0.4332.
TEST(BilancioServiziCasi, YearCO2TakesEveryCarrierAtItsFactor)
{
    struct Caso {
        const char *nome;
        void (*progetto)(AmbienteProva &);
        double fossile_H, fossile_W, tele, bio;   // the carriers' factors, kg/kWh
    };
    const Caso casi[] = {
        {"main pellet boiler",
         [](AmbienteProva &a) {
             CasaCaldaia(a);
             BiomassaPrincipale(20);
         },
         0.1969, 0.1969, 0, 0.0412},
        {"gas boiler with a pellet boiler beside it",
         [](AmbienteProva &a) {
             CasaCaldaia(a);
             Biomassa(QStringLiteral("  1"));
         },
         0.1969, 0.1969, 0, 0.0412},
        {"gas-oil boiler, LPG heater of its own",
         [](AmbienteProva &a) {
             CasaCaldaia(a);
             TipoDatiProgetto &d = DatiProgetto;
             d.TipoCombustibile = 2;
             ImpostaDatiCombustibile(2);
             AcquaCaldaAParte(12);
         },
         0.2642, 0.2291, 0, 0},
        {"district network burning biomass",
         [](AmbienteProva &a) {
             CasaCaldaia(a);
             Teleriscaldamento();
             DatiProgetto.teleriscaldamento.tipo_combustibile = 3;
         },
         0.1969, 0.1969, 0.3088, 0},
        {"district network burning natural gas: the network's own factor, not gas's",
         [](AmbienteProva &a) {
             CasaCaldaia(a);
             Teleriscaldamento();
             DatiProgetto.teleriscaldamento.tipo_combustibile = 0;
         },
         0.1969, 0.1969, 0.3088, 0},
        {"heat-pump house: grid electricity alone", [](AmbienteProva &a) { CasaPompaCalore(a); }, 0.1969, 0.1969, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) { c.progetto(a); });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const ValoriServizi &f = energia_fossile_nearby[0], &t = energia_teleriscaldamento[0], &b = energia_biomassa[0];
        // The carrier the case is about is in the balance.
        if (c.bio > 0) {
            ASSERT_GT(b.Totale, 1000);
        }
        if (c.tele > 0) {
            ASSERT_GT(t.Totale, 1000);
        }
        if (c.fossile_W != c.fossile_H) {
            ASSERT_GT(f.W, 1000);
        }
        const double kg = (c.fossile_H * (f.Totale - f.W) + c.fossile_W * f.W + c.tele * t.Totale + c.bio * b.Totale +
                           0.4332 * energia_elettrica_nearby[0].Totale) / 3.6;
        EXPECT_NEAR(CO2_equivalenti_totali, kg, 1e-3 * kg + 0.5);
        EXPECT_NEAR(CO2Servizio(&ValoriServizi::Totale) * DatiProgetto.area_pavi, kg, 1e-3 * kg + 0.5);
    }
}

// The certificate's CO2 is per m² of floor for every category (DM 26/06/2015, the APE's "kg/m² anno"):
// an office as a dwelling. Each carrier once at its factor: methane 36,000 MJ, grid 3,600 MJ, a biomass
// network 1,800 MJ (at district heat's own factor) and pellets 7,200 MJ make 2,639 kg, 26.39 kg/m² over
// 100 m² (9.77 over the 270 m³ of the earlier rules' per-volume index). Figures of
// tests/engine/mano/co2_vettori.py.
TEST(BilancioServiziCasi, CO2IsPerSquareMetreInEveryCategory)
{
    for (const char *categoria : {"E.1(1)", "E.1(2)", "E.2", "E.4(1)", "E.8"}) {
        SCOPED_TRACE(categoria);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
            CasaCaldaia(a);
            DatiProgetto.categoria = QString::fromLatin1(categoria);
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        ASSERT_GT(CO2_equivalenti_totali, 100);
        EXPECT_NEAR(CO2_equivalenti, CO2_equivalenti_totali / 100, 1e-4 * CO2_equivalenti);

        // The step itself over chosen year energies.
        DatiProgetto.teleriscaldamento.tipo_combustibile = 3;
        energia_fossile_nearby[0] = {};
        energia_fossile_nearby[0].Totale = 36000;
        energia_elettrica_nearby[0] = {};
        energia_elettrica_nearby[0].Totale = 3600;
        energia_teleriscaldamento[0] = {};
        energia_teleriscaldamento[0].Totale = 1800;
        energia_biomassa[0] = {};
        energia_biomassa[0].Totale = 7200;
        EXPECT_NEAR(CO2Servizio(&ValoriServizi::Totale), 26.39, 1e-3);
    }
}



// ---- A unit serving one of two zones ------------------------------------------------------------

// The unit's coil heats the air of the zone its duct serves, 3 persons x 11 l/s = 118.8 m³/h (80 m² x
// 0.04 = 3.2 persons), from the recovery outlet to 20 degC over January's 744 h; the natural zone's
// air is its own loss alone. The zone has one flow: the mechanical part of its ventilation loss (b_ve
// by the recovery) is the coil's heat. Beside it the infiltration of a balanced unit (EN 15242),
// V n50 e = 220 x 7 x 0.10 = 154 m³/h, enters the zone at the outdoor temperature.
TEST(BilancioServiziCasi, UnitServingOneOfTwoZonesHeatsItsAirOnce)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UnitaUnaDiDueZone(a, 0.75f); });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    EXPECT_EQ(PortataUTAZona[1], 0);
    EXPECT_NEAR(PortataUTAZona[2], 3 * 11 * 3.6, 1e-3);
    EXPECT_NEAR(PortataUTATotale, 118.8, 1e-3);
    EXPECT_NEAR(PortataInfiltrazioneZona[2], 220 * 7 * 0.10, 1e-3);
    EXPECT_NEAR(H_ve_infiltrazione[2], 154 * 1200 / 3600.0, 1e-3);
    EXPECT_NEAR(H_ve_adj[2], (118.8 + 154) * 1200 / 3600.0, 1e-3);
    EXPECT_NEAR(H_ve_adj[1], 270 * 0.5 * 1200 / 3600.0, 1e-3);   // the natural zone's own air changes

    const double te = DatiProgetto.DatiClimatici.temperature_esterne[1];
    const double uscita = TemperaturaUscitaRecuperatore[1];
    ASSERT_GT(uscita, te + 5);
    ASSERT_EQ(GGme[1], 31);
    const double batteria = (20 - uscita) * 118.8 * 1200 * 744 / 3600 / 1000 * 3.6;
    EXPECT_NEAR(fabbisogno_UTA_riscaldamento[1], batteria, batteria * 1e-4);
    // The whole coil to the served zone's distribution, none to the natural zone's.
    EXPECT_NEAR(Q_d_in_catena[1][2], (Q_e_in[1][2] + batteria) / rendimento_distribuzioneMese[1][2], 0.5);
    EXPECT_NEAR(Q_d_in_catena[1][1], Q_e_in[1][1] / rendimento_distribuzioneMese[1][1], 0.05);
    // One flow: the zone's loss by the unit's air is the coil's heat, the infiltration at b_ve 1.
    const double b_ve = (20 - uscita) / (20 - te);
    const double D = GGme_zona[1][2];
    ASSERT_EQ(D, 31);
    EXPECT_NEAR(Qh_ve_mese[1][2], (b_ve * 118.8 + 154) * 1200 / 3600.0 * (20 - te) * D * 0.0864, 0.5);
    EXPECT_NEAR(Qh_ve_mese[1][2] - Qh_ve_infiltrazione_mese[1][2], batteria, batteria * 1e-3);
}

// The natural zone's need, in heating and in cooling, is the same whether or not the other zone's air
// comes from a unit: its plant supplies its whole balance, its ventilation included.
TEST(BilancioServiziCasi, NaturalZonesNeedIsTheSameBesideAUnitsZone)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        UnitaUnaDiDueZone(a, 0.75f);
        DatiProgetto.UTA = 0;
        ZoneTermiche[2].tipo_ventilazione = 0;
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_EQ(VentilazioneMeccanicaPresente, 0);
    const MesiZone catena = Q_d_in_catena, impianto = Q_H_impianto_mese, freddo = Stato().freddo_pdc.Q_C_impianto;
    const MesiZone freddo_con_ventilazione = Q_C_mese;

    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UnitaUnaDiDueZone(a, 0.75f); });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_NE(VentilazioneMeccanicaPresente, 0);
    double estate = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(testing::Message() << "month " << m);
        EXPECT_NEAR(Q_H_impianto_mese[m][1], impianto[m][1], 0.05 + 1e-5 * std::abs(impianto[m][1]));
        EXPECT_NEAR(Q_d_in_catena[m][1], catena[m][1], 0.05 + 1e-5 * catena[m][1]);
        EXPECT_NEAR(Stato().freddo_pdc.Q_C_impianto[m][1], freddo[m][1], 0.05 + 1e-5 * std::abs(freddo[m][1]));
        EXPECT_NEAR(Stato().freddo_pdc.Q_C_impianto[m][1], freddo_con_ventilazione[m][1], 0.05 + 1e-5 * std::abs(freddo[m][1]));
        estate += Stato().freddo_pdc.Q_C_impianto[m][1];
    }
    EXPECT_GT(estate, 0);
}

// A better recovery never raises EPH,nren nor worsens the class.
TEST(BilancioServiziCasi, BetterRecoveryNeverRaisesEPHnren)
{
    AmbienteProva ambiente;
    double precedente = 1e30;
    int classe_precedente = NumeroClassiEnergetiche;
    for (const float recupero : {0.0f, 0.5f, 0.75f, 0.9f}) {
        SCOPED_TRACE(testing::Message() << "recovery " << recupero);
        CostruisciProgettoProva(ambiente, [recupero](AmbienteProva &a) { UnitaUnaDiDueZone(a, recupero); });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const int classe = IndiceClasseEnergetica(EPI_nren[0].Totale, Ep_gl_nren_edi_rif2019_2021);
        EXPECT_LT(EPI_nren[0].H, precedente);
        EXPECT_LE(classe, classe_precedente);
        precedente = EPI_nren[0].H;
        classe_precedente = classe;
    }
}

} // namespace

// A pellet boiler beside the gas boiler (its back-up slot) or beside a heat pump and its boiler (the
// slot beside them) holds its own efficiency, not the main boiler's: kind 5 (automatic, no other
// decrement) declared at 80 % with an inertial store, whose oversizing factor is 1 (no decrement): 0.80
// every heating month, and its input is its heat over 0.80 (no store loss); the gas boiler at the
// tables' 92 % typed.
TEST(BilancioServiziCasi, APelletBoilerBesideTheMainOneHoldsItsOwnEfficiency)
{
    for (const char *tipog : {"C", "T"}) {
        SCOPED_TRACE(tipog);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [&](AmbienteProva &a) {
            CasaCaldaia(a);
            TipoDatiProgetto &d = DatiProgetto;
            d.tipo_calcolo_rendimento_generazione = 0;
            d.rend_generazione_tipo_generatore = 9;
            d.rend_generazione = 0.92f;
            if (QLatin1String(tipog) == QLatin1String("T")) {
                PompaCaloreAriaAcqua();
                for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
                    for (float &p : riga)
                        p *= 0.3f;
            }
            d.tipog = QString::fromLatin1(tipog);
            d.rinnovabili_biomasse = 1;
            d.biomasse.tipologia_generatore = 5;
            d.biomasse.rendimento_dichiarato = 0.80f;
            d.biomasse.serbatoio_inerziale = 1;
            d.biomasse.potenza_utile_nominale = 12;
            d.biomasse.zone_servite = QStringLiteral("001");
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const int ruolo = QLatin1String(tipog) == QLatin1String("C") ? bilancio::Integrazione : bilancio::Affiancato;
        const int caldaia = QLatin1String(tipog) == QLatin1String("C") ? bilancio::Principale : bilancio::Integrazione;
        int mesi = 0;
        for (int m = 1; m <= 12; ++m) {
            const BilancioServizioMese &b = BilancioMese(ServizioBilancio::Riscaldamento, m);
            const QuotaGeneratoreBilancio &g = b.generatori[std::size_t(ruolo)];
            ASSERT_EQ(g.tipo, TipoGeneratoreBilancio::Biomassa) << m;
            if (GGme[m] <= 0 || g.calore <= 0)
                continue;
            ++mesi;
            EXPECT_NEAR(g.rendimento_generazione, 0.80, 1e-5) << m;
            EXPECT_NEAR(g.ingresso, g.calore / 0.80, 1e-3 * g.ingresso) << m;
            if (b.generatori[std::size_t(caldaia)].calore > 0)
                EXPECT_NEAR(b.generatori[std::size_t(caldaia)].rendimento_generazione, 0.92, 1e-5) << m;
        }
        EXPECT_GE(mesi, 6);
        EXPECT_NEAR(BilancioAnno(ServizioBilancio::Riscaldamento).generatori[std::size_t(ruolo)].rendimento_generazione, 0.80, 1e-4);
    }
}

// A main pellet boiler on a network described pipe by pipe, the zone's own 60 m pipe outdoors
// (0.3 W/mK) at the 52 degC UNI/TS 11300-2 gives high-temperature radiators: the boiler gives the
// emitters' input and the pipe's loss once, 0.3 x 60 x (52 - 0.4) W x 744 h = 691.0 kWh, 2,487.6 MJ
// in January, less what its pump gives back to the water. Before, it was asked the zone's heat at the efficiency the network had before its pipes
// were computed, and the pipe's loss again beside it.
TEST(BilancioServiziCasi, APelletBoilerOnAPipeNetworkSuppliesThePipesLossOnce)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        BiomassaPrincipale(15);
        TuboRegimeFisso(0, 1);
        elementi_rete[1].posizione_tubazione = 5;   // outdoors: none of its loss recovered
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const double perdita = 0.3 * 60 * (52 - 0.4) * 744 * 3.6 / 1000;
    EXPECT_NEAR(perdita, 2487.6, 0.1);
    const BilancioServizioMese &b = BilancioMese(ServizioBilancio::Riscaldamento, 1);
    const SottosistemaBilancio &rete = b.Sottosistema(bilancio::Sottosistema::Distribuzione);
    const double emettitori = b.Sottosistema(bilancio::Sottosistema::Regolazione).ingresso;
    ASSERT_GT(emettitori, 1000);
    EXPECT_NEAR(rete.perdite, perdita, 1);
    // Less what the circulation pump gives back to the water.
    const double atteso = emettitori + perdita - rete.recuperato;
    EXPECT_NEAR(b.generatori[bilancio::Principale].calore, atteso, 1);
    EXPECT_NEAR(Q_gn_out_bio[1], atteso, 1);
}
