// Performance indices, the legal checks of the structures, the class thresholds, the renewable
// obligations, the checks after the calculation with their notes, and the equipment queries.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/indici_verifiche.h"
#include "engine/irradiazione_solare.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/stato_calcolo.h"
#include "engine/verifiche_componenti.h"
#include "model/aree_solari.h"
#include "model/calcoli.h"
#include "model/dati_climatici.h"
#include "model/ombreggiamento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

namespace {

// ---- H'T ----------------------------------------------------------------------------------------

// DM 26/06/2015 Appendice A Tabella 10, zones A-B, C, D, E, F: rows "S/V >= 0.7" 0.58 0.55 0.53 0.50
// 0.48, "0.7 > S/V >= 0.4" 0.63 0.60 0.58 0.55 0.53, "S/V < 0.4" 0.80 0.80 0.80 0.75 0.70 for new
// buildings and first-level renovations; the fourth row, 0.73 0.70 0.68 0.65 0.62, for second-level
// renovations at any S/V.
TEST(CoefficienteScambioGlobale, LimitByShapeRatioClimaticZoneAndKind)
{
    struct Caso {
        float ssuv;
        const char *zona;
        int ambito;
        float limite;
    };
    const Caso casi[] = {
        {0.0f, "A", 0, 0.80f},   {0.39f, "D", 0, 0.80f},  {0.39f, "E", 5, 0.75f},  {0.399f, "F", 3, 0.70f},
        {0.4f, "E", 0, 0.55f},   {0.4f, "F", 0, 0.53f},   {0.5f, "B", 0, 0.63f},   {0.5f, "C", 4, 0.60f},
        {0.55f, "D", 5, 0.58f},  {0.69f, "E", 0, 0.55f},  {0.7f, "E", 0, 0.50f},   {0.7f, "A", 0, 0.58f},
        {0.8f, "C", 0, 0.55f},   {2.0f, "D", 0, 0.53f},   {1e6f, "F", 0, 0.48f},   {0.5f, "E", -1, 0.55f},
        {0.2f, "A", 6, 0.73f},   {0.2f, "B", 6, 0.73f},   {0.5f, "C", 6, 0.70f},   {0.7f, "D", 6, 0.68f},
        {0.4f, "E", 6, 0.65f},   {1.0f, "E", 6, 0.65f},   {0.1f, "F", 6, 0.62f},
        {-0.01f, "E", 0, 0},     {2e6f, "E", 0, 0},       {0.5f, "G", 0, 0},       {0.5f, " ", 6, 0},
    };
    for (const Caso &c : casi)
        EXPECT_FLOAT_EQ(LimiteH_primo_T(c.ssuv, QString::fromLatin1(c.zona), c.ambito), c.limite)
            << c.ssuv << " " << c.zona << " kind " << c.ambito;
}

// The house in zone E calculated whole: the limit its checks read by kind and by S/V at the rows' bounds.
TEST(CoefficienteScambioGlobale, TheHousesLimitByKindAndShapeRatio)
{
    AmbienteProva ambiente;
    struct Caso {
        int ambito;
        float superficie;   // over 340 m³
        float limite;
    };
    const Caso casi[] = {
        {0, 330, 0.50f}, {5, 238, 0.50f},   // S/V 0.97 and 0.7: "S/V >= 0.7"
        {3, 136, 0.55f},                    // S/V 0.4: "0.7 > S/V >= 0.4"
        {4, 135, 0.75f},                    // S/V < 0.4
        {6, 330, 0.65f}, {6, 135, 0.65f},   // the fourth row at any S/V
    };
    for (const Caso &c : casi) {
        CostruttoreProgetto::Casa();
        DatiProgetto.ambito2015 = c.ambito;
        DatiProgetto.superficie = c.superficie;
        EseguiCalcolo();
        EXPECT_FLOAT_EQ(H_primo_T_lim, c.limite) << "kind " << c.ambito << " S " << c.superficie;
        EXPECT_GT(H_primo_T, 0);
    }
}

// The envelope steps of a heating pass, in their order.
void Coefficienti()
{
    CalcolaPeriodoRiscaldamento();
    CalcolaTemperatureEsterneEffettive();
    CalcolaFabbisognoRiscaldamento();
}

// DM 26/06/2015: H'T = Htr,adj / Σ Ak over the components of the heated volume's envelope, toward
// outside, the ground, unheated spaces and spaces at other temperatures. By hand, two heated zones:
//   zone 1: wall 0.3 x 60 = 18 with a bridge 0.1 x 10 = 1; window 1.5 x 2 = 3; floor on the ground
//           0.25 x 50 = 12.5 with its bridge 0.2 x 20 = 4;
//   zone 2: wall 0.3 x 40 = 12; wall toward the garage (btr 0.5) 0.5 x 10 x 0.5 = 2.5; wall toward a
//           constant-temperature zone at 15 °C, 0.4 x 5 x (20 - 15) / (20 + 8) = 2 x 5 / 28;
// 53 + 5/14 W/K over 60 + 2 + 50 + 40 + 10 + 5 = 167 m². The garage's own walls, roof and floor, an
// internal partition and a zone not in use count in neither.
TEST(CoefficienteScambioGlobale, TheHeatedEnvelopeOverItsOwnArea)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z1 = p.Zona(50, 150);
    const int z2 = p.Zona(50, 150);
    const int garage = p.ZonaNonRiscaldata(72, 1, 0, z2);
    ZoneNonRiscaldate[std::size_t(garage)].tipo_calcolo = 1;
    ZoneNonRiscaldate[std::size_t(garage)].Btrx = 0.5f;
    const int ztc = p.ZonaTemperaturaCostante(15);
    const int muro = p.Tipo("O", 0.3f);
    const int muro1 = p.Struttura(z1, AdiacenzaEsterno, muro, 60);
    p.Ponte(muro1, p.TipoPonte(0.1f), 10);
    p.Struttura(z1, AdiacenzaEsterno, p.Tipo("V", 1.5f), 2);
    const int suolo = p.Struttura(z1, AdiacenzaTerreno, p.Tipo("O", 2), 50, "NS");
    p.struttura(suolo).trasm_pavi = 0.25f;
    p.Ponte(suolo, p.TipoPonte(0.2f), 20);
    p.Struttura(z1, AdiacenzaInterno, p.Tipo("O", 1.2f), 30);
    const int muro2 = p.Struttura(z2, AdiacenzaEsterno, muro, 40);
    p.Struttura(z2, CodiceZonaNonRiscaldata(garage), p.Tipo("O", 0.5f), 10, "O ");
    p.Struttura(z2, CodiceZonaTemperaturaCostante(ztc), p.Tipo("O", 0.4f), 5);
    const int g = CodiceZonaNonRiscaldata(garage);
    p.Struttura(g, AdiacenzaEsterno, p.Tipo("O", 1.5f), 30);
    p.Struttura(g, AdiacenzaEsterno, p.Tipo("O", 1.8f), 20, "OZ");
    p.struttura(p.Struttura(g, AdiacenzaTerreno, p.Tipo("O", 2), 20, "NS")).trasm_pavi = 0.8f;
    p.Struttura(3, AdiacenzaEsterno, muro, 1000);   // zone 3 is not in use
    ssuv = 0.5f;

    struct Caso {
        int ambito;
        bool spuntati;   // the two outside walls ticked as part of the works
        double H_primo_T;
        float limite;
    };
    const double tutto = 53 + 5.0 / 14;
    const Caso casi[] = {
        {0, true, tutto / 167, 0.55f},
        // Only a second-level renovation reads the tick: zone 1's wall and its bridge, zone 2's wall
        // leave the numerator and the area together.
        {0, false, tutto / 167, 0.55f},
        {6, true, tutto / 167, 0.65f},
        {6, false, (tutto - 18 - 1 - 12) / (167 - 60 - 40), 0.65f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << "kind " << c.ambito << (c.spuntati ? " ticked" : " unticked"));
        DatiProgetto.ambito2015 = c.ambito;
        p.struttura(muro1).contribuisceH_primo_T = c.spuntati ? 1 : 0;
        p.struttura(muro2).contribuisceH_primo_T = c.spuntati ? 1 : 0;
        Coefficienti();
        CalcolaCoefficienteScambioGlobale();
        EXPECT_NEAR(H_primo_T, c.H_primo_T, 1e-6);
        EXPECT_FLOAT_EQ(H_primo_T_lim, c.limite);
        EXPECT_EQ(H_u_tot[3], 0);
    }
}

// A two-storey house of 10 x 8 x 6 m in zone E (S/V 376 / 480, limit 0.50) with an unheated garage of
// 8 x 3 x 3 m against the lower west wall (btr 0.8 given) and the floor between its storeys entered as an
// internal partition, calculated whole. Its envelope: walls 0.65 over 57 + 52 + 45 + 22 = 176 m², the
// lower west wall 0.5 x 24 toward the garage, 16 m² of windows 1.6 with shutters of 0.2 m²K/W
// (0.4 x 1.6 + 0.6 / (1/1.6 + 0.2)), roof 0.3 x 80, floor on the ground 0.3 x 80, bridges 0.1 x 36 along
// the slab and 0.05 x 36 along the roof: 376 m². The garage's 42 m² of walls, 24 of roof and 24 of floor
// and the 80 m² between the storeys are not the heated volume's envelope.
TEST(CoefficienteScambioGlobale, TheHouseWithAGarageIsJudgedOnItsHeatedEnvelope)
{
    AmbienteProva ambiente;
    CostruttoreProgetto c;
    c.dati().area_pavi = 140;
    c.dati().volume = 480;
    c.dati().superficie = 376;
    const int z = c.Zona(140, 380);
    const int garage = c.ZonaNonRiscaldata(72, 1, 0, z);
    ZoneNonRiscaldate[std::size_t(garage)].tipo_calcolo = 1;
    ZoneNonRiscaldate[std::size_t(garage)].Btrx = 0.8f;
    const int muro = c.Tipo("O", 0.65f);
    const int finestra = c.Tipo("V", 1.6f, 0.2f);
    c.Struttura(z, AdiacenzaEsterno, muro, 57, "N ");
    c.Struttura(z, AdiacenzaEsterno, muro, 52, "S ");
    c.Struttura(z, AdiacenzaEsterno, muro, 45, "E ");
    c.Struttura(z, AdiacenzaEsterno, muro, 22, "O ");
    c.Struttura(z, CodiceZonaNonRiscaldata(garage), c.Tipo("O", 0.5f), 24, "O ");
    c.Struttura(z, AdiacenzaEsterno, finestra, 3, "N ");
    c.Struttura(z, AdiacenzaEsterno, finestra, 8, "S ");
    c.Struttura(z, AdiacenzaEsterno, finestra, 3, "E ");
    c.Struttura(z, AdiacenzaEsterno, finestra, 2, "O ");
    const int tetto = c.Struttura(z, AdiacenzaEsterno, c.Tipo("O", 0.3f), 80, "OZ");
    const int suolo = c.Struttura(z, AdiacenzaTerreno, c.Tipo("O", 0.9f), 80, "NS");
    c.struttura(suolo).trasm_pavi = 0.3f;
    c.Ponte(suolo, c.TipoPonte(0.1f), 36);
    c.Ponte(tetto, c.TipoPonte(0.05f), 36);
    c.Struttura(z, AdiacenzaInterno, c.Tipo("O", 1.2f), 80, "OZ");
    const int g = CodiceZonaNonRiscaldata(garage);
    c.Struttura(g, AdiacenzaEsterno, c.Tipo("O", 1.5f), 42, "O ");
    c.Struttura(g, AdiacenzaEsterno, c.Tipo("O", 1.8f), 24, "OZ");
    c.struttura(c.Struttura(g, AdiacenzaTerreno, c.Tipo("O", 0.9f), 24, "NS")).trasm_pavi = 0.8f;
    c.Impianto();

    EseguiCalcolo();
    const double finestre = 16 * (0.4 * 1.6 + 0.6 / (1 / 1.6 + 0.2));
    const double Htr = 0.65 * 176 + 0.5 * 24 * 0.8 + finestre + 0.3 * 80 + 0.3 * 80 + 0.1 * 36 + 0.05 * 36;
    EXPECT_NEAR(H_primo_T, Htr / 376, 1e-5);   // 0.530
    EXPECT_FLOAT_EQ(H_primo_T_lim, 0.50f);
    EXPECT_GT(H_primo_T, H_primo_T_lim) << "NON VERIFICA";
}

const QString NotaInvolucroNullo =
    "La superficie disperdente dell'involucro delle zone termiche non può essere nulla: nessuna struttura in uso verso "
    "l'esterno, il terreno o gli ambienti non climatizzati ha area maggiore di zero e il coefficiente H'T non può essere "
    "calcolato";
const QString NotaNessunaStrutturaDeiLavori =
    "Ristrutturazione importante di secondo livello: nessuna struttura disperdente con area maggiore di zero è indicata "
    "come interessata dall'intervento, quindi il coefficiente H'T non è calcolabile e la sua verifica non è soddisfatta";

bool HaNota(const QString &testo)
{
    const auto &note = ElencoNote.Testi();
    return std::find(note.begin(), note.end(), testo) != note.end();
}

// The boiler house of zone E with its eight structures entered and every area left at 0: H'T = Σ H / Σ A
// has no area to be formed over. The calculation is refused with the note that says why, as it is for
// a floor area of 0, and no H'T stands to meet its limit of 0.50.
TEST(CoefficienteScambioGlobale, AHouseWhoseStructuresHaveNoAreaIsRefused)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    for (StrutturaEdilizia &s : StruttureEdilizie)
        if (SlotUsato(s.usato))
            s.superficie = 0;
    EseguiCalcolo();
    EXPECT_TRUE(HaNota(NotaInvolucroNullo));
    EXPECT_EQ(CalcoloNonValido, -1);
    EXPECT_FALSE(H_primo_T_Calcolabile());
    EXPECT_FLOAT_EQ(H_primo_T_lim, 0.50f);
}

// The same house with each denominator of the building's ratios brought to 0 in turn: where the area
// is gone the ratio is not calculable, and the calculation either stops at its note or goes on with
// that ratio alone without a value.
TEST(CoefficienteScambioGlobale, EachRatioOverNoAreaHasNoValue)
{
    AmbienteProva ambiente;
    struct Caso {
        const char *nome;
        std::function<void(CostruttoreProgetto &)> modifica;
        bool H_primo_T, areaSolare;   // calculable
        const QString *nota;          // present among the notes
        bool rifiutato;
    };
    const auto perOgniStruttura = [](const std::function<void(StrutturaEdilizia &)> &f) {
        for (StrutturaEdilizia &s : StruttureEdilizie)
            if (SlotUsato(s.usato))
                f(s);
    };
    const QString superficieUtile = QStringLiteral("La superficie utile totale dell'edificio non può essere nulla");
    const Caso casi[] = {
        {"the house as it is", [](CostruttoreProgetto &) {}, true, true, nullptr, false},
        // A second-level renovation forms H'T over the structures ticked as part of the works.
        {"second-level renovation, no structure ticked", [&](CostruttoreProgetto &) {
             DatiProgetto.ambito2015 = 6;
             perOgniStruttura([](StrutturaEdilizia &s) { s.contribuisceH_primo_T = 0; });
         },
         false, true, &NotaNessunaStrutturaDeiLavori, false},
        {"second-level renovation, only a wall of no area ticked", [&](CostruttoreProgetto &c) {
             DatiProgetto.ambito2015 = 6;
             perOgniStruttura([](StrutturaEdilizia &s) { s.contribuisceH_primo_T = 0; });
             c.struttura(1).contribuisceH_primo_T = 1;
             c.struttura(1).superficie = 0;
         },
         false, true, &NotaNessunaStrutturaDeiLavori, false},
        {"second-level renovation, the roof ticked", [&](CostruttoreProgetto &c) {
             DatiProgetto.ambito2015 = 6;
             perOgniStruttura([](StrutturaEdilizia &s) { s.contribuisceH_primo_T = 0; });
             c.struttura(7).contribuisceH_primo_T = 1;
         },
         true, true, nullptr, false},
        // Every structure entered as a partition between heated rooms: no envelope at all.
        {"only internal partitions", [&](CostruttoreProgetto &) {
             perOgniStruttura([](StrutturaEdilizia &s) { s.adiacenza = AdiacenzaInterno; });
         },
         false, true, &NotaInvolucroNullo, true},
        {"floor area 0", [](CostruttoreProgetto &) { DatiProgetto.area_pavi = 0; }, true, false, &superficieUtile, true},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        CostruttoreProgetto casa = CostruttoreProgetto::Casa();
        c.modifica(casa);
        EseguiCalcolo();
        EXPECT_EQ(H_primo_T_Calcolabile(), c.H_primo_T);
        EXPECT_EQ(AreaSolareEstivaCalcolabile(), c.areaSolare);
        if (c.H_primo_T) {
            EXPECT_GT(H_primo_T, 0);
        }
        if (c.nota) {
            EXPECT_TRUE(HaNota(*c.nota));
        }
        EXPECT_FALSE(HaNota(NotaInvolucroNullo) && c.nota != &NotaInvolucroNullo);
        EXPECT_FALSE(HaNota(NotaNessunaStrutturaDeiLavori) && c.nota != &NotaNessunaStrutturaDeiLavori);
        EXPECT_EQ(CalcoloNonValido, c.rifiutato ? -1 : 0);
    }
}

// ---- Needs per area and global efficiencies -------------------------------------------------------

// An efficiency over non-renewable primary energy may exceed 1, for hot water as for heating.
TEST(IndiciPrestazione, NeedsPerAreaAndEfficienciesAsTheyAre)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiProgetto.area_pavi = 100;
    AzzeraRisultati();
    for (int m = 1; m <= 12; ++m) {
        Q_H_edificio_tot_mese[m] = 3000;   // 36,000 MJ = 10,000 kWh
        Q_C_edificio_mese[m] = 300;        // 3,600 MJ = 1,000 kWh
    }
    Qh_W_tot = 7200;
    energia_primaria_nren[0].H = 30000;        // heating efficiency 1.2, kept as it is
    energia_primaria_nren[0].C = 1800;         // cooling 2
    energia_primaria_nren[0].W = 6000;         // hot water 1.2

    CalcolaIndiciPrestazione();

    EXPECT_FLOAT_EQ(EP_H_nd, 100);
    EXPECT_FLOAT_EQ(EP_C_nd, 10);
    EXPECT_FLOAT_EQ(EP_W_nd, 20);
    EXPECT_FLOAT_EQ(eta_2105_H, 1.2f);
    EXPECT_FLOAT_EQ(eta_2105_C, 2);
    EXPECT_FLOAT_EQ(eta_2105_W, 1.2f);

    EXPECT_FALSE(EfficienzaIllimitata(ServizioEfficienza::Riscaldamento));

    // A need met with no non-renewable primary energy has no quotient: the efficiency is unbounded and
    // passes any minimum, its stored number stays 0. No need with no energy is no efficiency at all. No
    // floor area keeps the needs per area.
    energia_primaria_nren[0].H = 0;
    energia_primaria_nren[0].W = 14400;
    DatiProgetto.area_pavi = 0;
    Q_H_edificio_tot_mese[1] = 99999;
    for (int m = 1; m <= 12; ++m)
        Q_C_edificio_mese[m] = 0;
    energia_primaria_nren[0].C = 0;
    CalcolaIndiciPrestazione();
    EXPECT_FLOAT_EQ(eta_2105_H, 0);
    EXPECT_TRUE(EfficienzaIllimitata(ServizioEfficienza::Riscaldamento));
    EXPECT_TRUE(EfficienzaVerificata(ServizioEfficienza::Riscaldamento, 1e6f));
    EXPECT_EQ(TestoEfficienza(ServizioEfficienza::Riscaldamento, u"0.000"), QStringLiteral("illimitata"));
    EXPECT_FLOAT_EQ(eta_2105_W, 0.5f);
    EXPECT_FALSE(EfficienzaIllimitata(ServizioEfficienza::AcquaCalda));
    EXPECT_FALSE(EfficienzaVerificata(ServizioEfficienza::AcquaCalda, 0.51f));
    EXPECT_FALSE(EfficienzaIllimitata(ServizioEfficienza::Raffrescamento));
    EXPECT_FLOAT_EQ(EP_H_nd, 100);
}

// An office (E.2) of the heat-pump house whose water-to-water heat pump also cools its zone, which has
// no chiller of its own: the machine's EER at 100, 75, 50 and 25 % load, and `pv` m² of PV.
void UfficioRaffrescatoDallaPompa(AmbienteProva &a, float pv, const std::array<float, 4> &eer)
{
    CasaPompaCalore(a);
    TipoDatiProgetto &d = DatiProgetto;
    d.categoria = QStringLiteral("E.2");
    d.dati11300.ComboTipologiaSistema = 3;   // water to water
    d.dati11300.EER = {0, eer[0], eer[1], eer[2], eer[3]};
    d.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    RaffrescamentoZona &r = ZoneTermiche[1].raffrescamento;
    r.impianto_installato = 0;   // no chiller of its own: the heat pump cools it
    r.temperatura_raffrescamento = 26;
    r.ComboTipologiaTerminali = 1;
    r.ComboTipologiaRegolazione = 2;
    d.rinnovabili_fotovoltaico = pv > 0 ? 1 : 0;
    d.rinnovabili_fv_sup_tot = pv;
}

// An office whose ground-source heat pump heats and cools it, PV added step by step: while the grid
// still gives the pump part of its cooling electricity, EtaC is QC,nd / EPC,nren as computed; with
// 28 m² the PV covers it all, there is no non-renewable primary energy and the efficiency is
// unbounded: it passes its minimum (the reference's, which the PV does not cover), never 0.
TEST(IndiciPrestazione, CoolingCoveredByThePVPassesItsEfficiency)
{
    AmbienteProva ambiente;
    for (const float pv : {0.0f, 4.0f, 16.0f, 28.0f}) {
        SCOPED_TRACE(pv);
        CostruisciProgettoProva(ambiente, [pv](AmbienteProva &a) { UfficioRaffrescatoDallaPompa(a, pv, {3.0f, 3.2f, 3.4f, 3.1f}); });
        EseguiCalcolo();
        float QC = 0;
        for (int m = 1; m <= 12; ++m)
            QC += Q_C_edificio_mese[m];
        ASSERT_GT(QC, 0);
        ASSERT_GT(eta_2105_C_lim, 1);
        const float nren = energia_primaria_nren[0].C;
        const std::vector<QString> &note = ElencoNote.Testi();
        const bool nota = std::any_of(note.begin(), note.end(), [](const QString &t) {
            return t.startsWith(QStringLiteral("L'efficienza media stagionale EtaC è illimitata"));
        });
        if (pv < 28) {
            ASSERT_GT(nren, 0);
            EXPECT_FALSE(EfficienzaIllimitata(ServizioEfficienza::Raffrescamento));
            EXPECT_FLOAT_EQ(eta_2105_C, QC / nren);
            EXPECT_EQ(EfficienzaVerificata(ServizioEfficienza::Raffrescamento, eta_2105_C_lim), QC / nren >= eta_2105_C_lim);
            EXPECT_FALSE(nota);
        } else {
            EXPECT_EQ(nren, 0);
            EXPECT_TRUE(EfficienzaIllimitata(ServizioEfficienza::Raffrescamento));
            EXPECT_TRUE(EfficienzaVerificata(ServizioEfficienza::Raffrescamento, eta_2105_C_lim));
            EXPECT_FLOAT_EQ(eta_2105_C, 0);   // the number the files carry
            EXPECT_TRUE(nota);
        }
    }
}

// The office with 4 m² of PV, by hand. Each month's PV is fpv Kpv S H: ventilated modules 0.75, Kpv
// 0.15, 4 m², and H the month's irradiation on the modules (30° toward south, latitude 45°): the days
// times the horizontal beam by Rb, the diffuse by (1 + cos β) / 2, the ground's reflection by
// ρ (1 - cos β) / 2, Rb over the hours the sun is above the horizon and before the plane,
//   Rb = (ωs' sin δ sin(φ - β) + sin ωs' cos δ cos(φ - β)) / (ωs sin δ sin φ + sin ωs cos δ cos φ),
//   ωs = arccos(-tan φ tan δ), ωs' = min(ωs, arccos(-tan(φ - β) tan δ)).
// Cooling takes its share of the month's electricity need of that PV and uses at most its need; the
// rest of its need is the grid's at 1.95. Every month of cooling is only partly covered (its PV share
// stays below its need), and each lowers EPC,nren by the PV it takes: EtaC = QC,nd / EPC,nren rises
// with the 4 m² though no month is covered whole.
TEST(IndiciPrestazione, TheOfficesCoolingTakesItsShareOfEveryMonthsPV)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UfficioRaffrescatoDallaPompa(a, 0, {3.0f, 3.2f, 3.4f, 3.1f}); });
    EseguiCalcolo();
    const float senzaPV = energia_primaria_nren[0].C;

    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) { UfficioRaffrescatoDallaPompa(a, 4, {3.0f, 3.2f, 3.4f, 3.1f}); });
    EseguiCalcolo();
    const TipoDatiProgetto &d = DatiProgetto;
    ASSERT_FLOAT_EQ(d.fp_n_ren_ele, 1.95f);
    ASSERT_FLOAT_EQ(d.fp_n_ren_foto, 0);
    ASSERT_EQ(d.rinnovabili_fv_tipo_ventilazione, 1);
    ASSERT_FLOAT_EQ(d.rinnovabili_fv_Kpv, 0.15f);
    ASSERT_FLOAT_EQ(d.rinnovabili_fv_inclinazione, 30);
    ASSERT_FLOAT_EQ(d.rinnovabili_fv_azimut, 0);
    ASSERT_FLOAT_EQ(LatitudineDecimale(d.DatiClimatici.latitudine), 45);

    constexpr double r = 3.14159265358979323846 / 180;
    const double phi = 45 * r, beta = 30 * r, rho = AlbedoSuperficie(d.rinnovabili_fv_tipo_superficie);
    const int giorni[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double QC = 0, nren = 0;
    int mesiRaffrescati = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const double delta = DeclinazioneSolare[m] * r;
        const double ws = std::acos(-std::tan(phi) * std::tan(delta));
        const double ws1 = std::min(ws, std::acos(-std::tan(phi - beta) * std::tan(delta)));
        const double Rb = (ws1 * std::sin(delta) * std::sin(phi - beta) + std::sin(ws1) * std::cos(delta) * std::cos(phi - beta))
                          / (ws * std::sin(delta) * std::sin(phi) + std::sin(ws) * std::cos(delta) * std::cos(phi));
        const double diretta = d.DatiClimatici.irraggiamenti[m][1], diffusa = d.DatiClimatici.irraggiamenti[m][2];
        const double H = giorni[m] * (diretta * Rb + diffusa * (1 + std::cos(beta)) / 2
                                      + (diretta + diffusa) * rho * (1 - std::cos(beta)) / 2);
        const double pv = 0.75 * 0.15 * 4 * H;
        EXPECT_NEAR(E_el_pv_out[m], pv, 1e-3 * pv);

        const ValoriServizi &e = fabbisogno_elettrico_totale[m];
        const double pvC = e.Totale > 0 ? e.C / e.Totale * pv : 0;
        const double rete = e.C - std::min<double>(e.C, pvC);
        EXPECT_NEAR(energia_elettrica_utilizzata[m].C, std::min<double>(e.C, pvC), 1e-3 * std::max(1.0, pvC));
        EXPECT_NEAR(energia_primaria_nren[m].C, 1.95 * rete, 1e-3 * std::max(1.0, 1.95 * rete));
        if (e.C > 0) {
            ++mesiRaffrescati;
            EXPECT_GT(pvC, 0);
            EXPECT_LT(pvC, e.C);   // partly covered
        }
        QC += Q_C_edificio_mese[m];
        nren += 1.95 * rete;
    }
    EXPECT_GE(mesiRaffrescati, 4);
    EXPECT_NEAR(energia_primaria_nren[0].C, nren, 1e-3 * nren);
    EXPECT_NEAR(eta_2105_C, QC / nren, 1e-3 * QC / nren);
    EXPECT_LT(energia_primaria_nren[0].C, senzaPV - 1);
}

// The limit is the reference's own efficiency: where the PV covers the whole of the reference's cooling
// electricity (its chiller at 2.50), the reference's efficiency is unbounded, and so is the minimum:
// only a building whose cooling takes no non-renewable primary energy either meets it. A poor machine
// (EER about 1.3) whose electricity the same PV does not cover fails, where a minimum read as 0 would
// have let it pass.
TEST(IndiciPrestazione, AnUnboundedReferenceEfficiencyIsAnUnboundedMinimum)
{
    AmbienteProva ambiente;
    bool trovato = false;
    for (const float pv : {20.0f, 30.0f, 40.0f, 50.0f, 60.0f, 80.0f}) {
        SCOPED_TRACE(pv);
        CostruisciProgettoProva(ambiente, [pv](AmbienteProva &a) { UfficioRaffrescatoDallaPompa(a, pv, {1.2f, 1.3f, 1.4f, 1.2f}); });
        EseguiCalcolo();
        const bool riferimentoIllimitato = std::isinf(LimiteEfficienza(ServizioEfficienza::Raffrescamento));
        EXPECT_EQ(riferimentoIllimitato, Stato().riferimento.eta_C_rif_illimitata);
        if (!riferimentoIllimitato) {
            EXPECT_FLOAT_EQ(LimiteEfficienza(ServizioEfficienza::Raffrescamento), eta_2105_C_lim);
            continue;
        }
        EXPECT_FLOAT_EQ(eta_2105_C_lim, 0);   // the number the files carry
        EXPECT_EQ(TestoLimiteEfficienza(ServizioEfficienza::Raffrescamento, u"0.000"), QStringLiteral("illimitata"));
        const bool edificioIllimitato = EfficienzaIllimitata(ServizioEfficienza::Raffrescamento);
        EXPECT_EQ(EfficienzaVerificata(ServizioEfficienza::Raffrescamento, LimiteEfficienza(ServizioEfficienza::Raffrescamento)),
                  edificioIllimitato);
        if (!edificioIllimitato) {
            ASSERT_GT(energia_primaria_nren[0].C, 0);
            trovato = true;
        }
    }
    EXPECT_TRUE(trovato) << "no PV area covers the reference's cooling and not the building's";
}

// ---- Summer solar area and Yie ----------------------------------------------------------------------

const QString NotaYie = QStringLiteral(
    "La trasmittanza termica periodica Yie non è applicabile: nessuna struttura opaca in uso non esposta a N, NE o NO ne ha un valore");

// The check applies to each opaque structure not facing N, NE or NW: the one reported is the largest
// of those, so that a failing wall is not hidden behind a better one.
TEST(AreaSolareEstiva, YieIsTheLargestOfTheStructuresItAppliesTo)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(100, 300);
    const int muro = p.Tipo("O", 0.3f);
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "N ")).trasmittanza_periodica = 0.05f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "S ")).trasmittanza_periodica = 0.30f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "E ")).trasmittanza_periodica = 0.08f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "NE")).trasmittanza_periodica = 0.50f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "NO")).trasmittanza_periodica = 0.60f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "O ")).trasmittanza_periodica = 0;
    // A window of the second glazed kind with a value left over from when it was a wall does not count.
    p.struttura(p.Struttura(z, AdiacenzaEsterno, p.Tipo("S", 1.4f), 2, "S ")).trasmittanza_periodica = 0.70f;
    AzzeraRisultati();
    ElencoNote.Azzera();

    CalcolaAreaSolareEstiva();

    EXPECT_FLOAT_EQ(Yie, 0.30f);
    EXPECT_EQ(Yie_applicabile, -1);
    EXPECT_EQ(ElencoNote.Conteggio(), 0);
    EXPECT_FLOAT_EQ(prestazione_estiva_lim, 0.03f);

    // A roof counts whatever its orientation code.
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 100, "OZ")).trasmittanza_periodica = 0.35f;
    CalcolaAreaSolareEstiva();
    EXPECT_FLOAT_EQ(Yie, 0.35f);
}

TEST(AreaSolareEstiva, YieIsNotApplicableWhenOnlyNorthFacingStructuresHaveAValue)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(100, 300);
    const int muro = p.Tipo("O", 0.3f);
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "N ")).trasmittanza_periodica = 0.21f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "NE")).trasmittanza_periodica = 0.09f;
    p.struttura(p.Struttura(z, AdiacenzaEsterno, muro, 20, "S ")).trasmittanza_periodica = 0;
    AzzeraRisultati();
    ElencoNote.Azzera();
    CalcolaAreaSolareEstiva();
    EXPECT_EQ(Yie_applicabile, 0);
    EXPECT_FLOAT_EQ(Yie, 0);
    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_EQ(ElencoNote.Testo(1), NotaYie);
}

TEST(AreaSolareEstiva, YieIsNotApplicableWhenNoStructureHasAValue)
{
    AmbienteProva ambiente;
    const std::function<void(CostruttoreProgetto &)> progetti[] = {
        [](CostruttoreProgetto &) {},   // nothing in use
        [](CostruttoreProgetto &p) {    // opaque structures without a computed value, one facing south
            const int z = p.Zona(100, 300);
            const int muro = p.Tipo("O", 0.3f);
            p.Struttura(z, AdiacenzaEsterno, muro, 20, "S ");
            p.Struttura(z, AdiacenzaEsterno, muro, 20, "N ");
        },
    };
    for (const auto &prepara : progetti) {
        CostruttoreProgetto p;
        prepara(p);
        AzzeraRisultati();
        ElencoNote.Azzera();
        CalcolaAreaSolareEstiva();
        EXPECT_EQ(Yie_applicabile, 0);
        EXPECT_FLOAT_EQ(Yie, 0);
        ASSERT_EQ(ElencoNote.Conteggio(), 1);
        EXPECT_EQ(ElencoNote.Testo(1), NotaYie);
    }
}

// DM 26/06/2015 App. A: Asol,est = sum of Fsh,ob x ggl+sh x (1 - FF) x Aw,p x Fsol,est, Fsol,est the
// July irradiance of the site on each window's orientation over Rome's annual mean on the horizontal.
// Expected values from tests/engine/mano/verifica_estiva.py (asol_est): Rome's year by UNI 10349-1:2016,
// 15.62082 MJ/m² a day, whatever the archive holds; the site's July S 12, E-O 16, N 8, horizontal 26;
// g 0.60 with Fw 0.9, frame factor 0.8, no obstruction; 4 m² S with Fc 0.5, 2 m² E, 1.5 m² N, a 0.8 m²
// skylight.
TEST(AreaSolareEstiva, EachWindowByTheJulyIrradianceOfItsOrientationOverRomesYear)
{
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiProgetto.area_pavi = 125;
    DatiProgetto.categoria = QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme");
    auto &luglio = DatiProgetto.DatiClimatici.irraggiamenti[7];
    luglio[1] = 18;
    luglio[2] = 8;
    luglio[3] = 12;
    luglio[4] = 14;
    luglio[5] = 16;
    luglio[6] = 10;
    luglio[7] = 8;
    const int z = p.Zona(125, 375);
    const int finestra = p.Tipo("V", 1.4f);
    StruttureEdilizieTipo[std::size_t(finestra)].Serramenti[1].tipo_vetrata = -1;   // Fw 0.9
    const std::tuple<const char *, float, float, double> casi[] = {
        {"S ", 4, 0.5f, 0.66373}, {"E ", 2, 1, 0.88497}, {"N ", 1.5f, 1, 0.33186}, {"OZ", 0.8f, 1, 0.57523}};
    std::array<int, 4> slot{};
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        const auto &[esposizione, area, fc, atteso] = casi[k];
        slot[k] = p.Struttura(z, AdiacenzaEsterno, finestra, area, QString::fromLatin1(esposizione));
        StrutturaEdilizia &w = p.struttura(slot[k]);
        w.g = 0.6f;
        w.Fc = fc;
        w.Ft = 0.8f;
    }
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        // Each window alone: the others' areas set to nothing for the while.
        std::array<float, 4> aree{};
        for (std::size_t j = 0; j < slot.size(); ++j) {
            aree[j] = p.struttura(slot[j]).superficie;
            if (j != k)
                p.struttura(slot[j]).superficie = 0;
        }
        AzzeraRisultati();
        CalcolaAreaSolareEstiva();
        const double atteso = std::get<3>(casi[k]);
        EXPECT_NEAR(A_sol_est, atteso, 0.005 * atteso) << std::get<0>(casi[k]);
        for (std::size_t j = 0; j < slot.size(); ++j)
            p.struttura(slot[j]).superficie = aree[j];
    }
    AzzeraRisultati();
    CalcolaAreaSolareEstiva();
    EXPECT_NEAR(A_sol_est, 2.45580, 0.005 * 2.45580);
    EXPECT_NEAR(prestazione_estiva, 0.019646, 0.005 * 0.019646);
    EXPECT_FLOAT_EQ(prestazione_estiva_lim, 0.030f);

    // The reference is the decree's, not a row of the user's archive: without Rome's row (the stock
    // archive holds no irradiation) the figure is the same. Over 85 m² it passes, 0.02889 against
    // 0.030, where a factor of 1 (2.7216 m², 0.03202) fails.
    ambiente.righe.erase(std::remove_if(ambiente.righe.begin(), ambiente.righe.end(),
                                        [](const RigaArchivio &r) { return r["Comune"].toString() == "ROMA"; }),
                         ambiente.righe.end());
    DatiProgetto.area_pavi = 85;
    AzzeraRisultati();
    CalcolaAreaSolareEstiva();
    EXPECT_NEAR(A_sol_est, 2.45580, 0.005 * 2.45580);
    EXPECT_NEAR(prestazione_estiva, 0.028892, 0.005 * 0.028892);
    EXPECT_TRUE(AreaSolareEstivaCalcolabile());
    DatiProgetto.area_pavi = 125;

    // ggl+sh = g x Fc (the same script): the south window 0.30 passes 0.35, the east one without a
    // shading 0.60 fails and is marked; north and horizontal windows are not asked. The check binds
    // renovated components: an energy upgrade.
    DatiProgetto.ambito2015 = 7;
    const std::vector<RigaGglSh> ggl = VerificheGglSh(ambiente);
    ASSERT_EQ(ggl.size(), 2u);
    EXPECT_NEAR(ggl[0].ggl_sh, 0.30, 0.0015);
    EXPECT_EQ(ggl[0].esito, EsitoVerifica::Si);
    EXPECT_NEAR(ggl[1].ggl_sh, 0.60, 0.003);
    EXPECT_EQ(ggl[1].esito, EsitoVerifica::No);
    EXPECT_TRUE(ggl[1].schermaturaMancante);

    // A site card without the July figure of a sunlit window's orientation (east here): no factor, no
    // ratio and no verdict, and a note that says why; a window without orientation asks nothing.
    luglio[5] = 0;
    AzzeraRisultati();
    ElencoNote.Azzera();
    CalcolaAreaSolareEstiva();
    EXPECT_FALSE(AreaSolareEstivaCalcolabile());
    EXPECT_FLOAT_EQ(prestazione_estiva, 0);
    EXPECT_EQ(TestoAreaSolareEstivaNonCalcolabile(), "non calcolabile (irradiazione di luglio del sito mancante)");
    const std::vector<QString> &note = ElencoNote.Testi();
    EXPECT_NE(std::find(note.begin(), note.end(),
                        QStringLiteral("L'area solare equivalente estiva Asol,est non è calcolabile: i dati climatici "
                                       "del sito non riportano l'irradiazione di luglio sull'esposizione E")),
              note.end());
    luglio[5] = 16;
    p.struttura(slot[1]).esposizione = QStringLiteral("NS");
    AzzeraRisultati();
    CalcolaAreaSolareEstiva();
    EXPECT_TRUE(AreaSolareEstivaCalcolabile());
    EXPECT_NEAR(A_sol_est, 2.45580 - 0.88497, 0.005 * 1.57083);
}

// Asol,est = sum of Fsh,ob x ggl+sh x (1 - FF) x Aw,p x Fsol,est over the floor area (DM 26/06/2015,
// Allegato 1, 3.3 4 b), ggl+sh the window's g with its movable shading: the shading's factor Fc scales
// the window's area as it scales ggl+sh, 0.35 halving what 0.7 gives.
TEST(AreaSolareEstiva, TheMovableShadingsFactorScalesTheArea)
{
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiProgetto.area_pavi = 80;
    const int z = p.Zona(80, 240);
    const int finestra = p.Tipo("V", 1.4f);
    StrutturaEdilizia &w = p.struttura(p.Struttura(z, AdiacenzaEsterno, finestra, 10, "S "));
    w.g = 0.6f;
    w.Ft = 0.8f;
    // The south July of the site equal to Rome's year: Fsol,est 1.
    DatiProgetto.DatiClimatici.irraggiamenti[7][3] = IrradiazioneMediaAnnuaRoma;
    const auto area = [&](float fc) {
        w.Fc = fc;
        CostruttoreProgetto::DerivaAreeSolariProgetto();
        AzzeraRisultati();
        CalcolaAreaSolareEstiva();
        return A_sol_est;
    };
    const float senza = area(1);
    ASSERT_GT(senza, 0);
    EXPECT_NEAR(area(0.7f), 0.7f * senza, 1e-4f);
    EXPECT_NEAR(area(0.35f), 0.35f * senza, 1e-4f);
}

// DM 26/06/2015 Appendice A Tabella 11: 0.030 for category E.1 but collegi, conventi, case di pena,
// caserme and E.1(3); 0.040 for every other building.
TEST(AreaSolareEstiva, LimitByUseCategory)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    const std::pair<const char *, float> casi[] = {
        {"E.1(1) esclusi collegi, case di pena, conventi e caserme", 0.030f},
        {"E.1(1) collegi, case di pena, conventi e caserme", 0.040f},
        {"E.1(2)", 0.030f},
        {"E.1 (1)", 0.030f},   // an older file's residence
        {"E.1(3)", 0.040f},
        {"E.2", 0.040f},
        {"E.3", 0.040f},
        {"E.4(1)", 0.040f},
        {"E.5", 0.040f},
        {"E.6(2)", 0.040f},
        {"E.7", 0.040f},
        {"E.8", 0.040f},
    };
    for (const auto &[categoria, limite] : casi) {
        DatiProgetto.categoria = QString::fromUtf8(categoria);
        CalcolaAreaSolareEstiva();
        EXPECT_FLOAT_EQ(prestazione_estiva_lim, limite) << categoria;
    }
}

// ---- Legal indices, class thresholds, structure limits --------------------------------------------

TEST(IndiciLegge, BuildingIndicesOfTheEarlierScheme)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiProgetto.area_pavi = 200;
    DatiProgetto.volume = 800;
    DatiProgetto.superficie = 560;
    DatiProgetto.DatiClimatici.zona_climatica = "B";
    AzzeraRisultati();
    Q_H_edificio_totale = 72000;
    Q_C_edificio_totale = 14400;
    Qp_W_tot = 10800;
    // The balance's heating primary energy: 32,400 MJ over 200 m² = 45 kWh/m².
    EPI_tot[0].H = 32400.0f / 200 / 3.6f;
    EPI_nren[0].H = 30;
    // The hot water's: 14,400 MJ of primary energy over 200 m² = 20 kWh/m², where its bare input (Qp_W_tot,
    // 10,800 MJ) would give 15.
    EPI_tot[0].W = 14400.0f / 200 / 3.6f;
    for (int m = 1; m <= 12; ++m) {
        energia_primaria_nren[m].Totale = float(m);
        Qp_W_Mese[m] = 2 * float(m);
    }

    CalcolaIndiciLegge();

    EXPECT_FLOAT_EQ(ssuv, 0.7f);
    EXPECT_FLOAT_EQ(EPiInv, 100);
    EXPECT_FLOAT_EQ(EPe, 20);
    EXPECT_FLOAT_EQ(EPe_lim, 40);
    // DM 26/06/2009 guidelines: EPgl = EPi + EPacs, both primary energies, 45 + 20.
    EXPECT_FLOAT_EQ(EPi, 45);
    EXPECT_FLOAT_EQ(Ep_acs, 20);
    EXPECT_FLOAT_EQ(EPgl, 65);
    // Under the national scheme no EPi limit is formed: no heating and no global class, not G.
    EXPECT_EQ(CalcolaClasseEnergetica(EPi), QString());
    EXPECT_EQ(CalcolaClasseEnergeticaGlobale(EPgl), QString());
    EXPECT_EQ(CalcolaClasseEnergeticaACS(Ep_acs), "D");   // above 18, up to 21
    EXPECT_FLOAT_EQ(Qp_H_rip_tot, 78);
    EXPECT_FLOAT_EQ(Qp_W_rip_tot, 156);
    EXPECT_FLOAT_EQ(Qp_W_rip[12], 24);

    // Piemonte's global scale (27, 44, 82 …): 65 kWh/m² is class B.
    ambiente.impostazioni.TipoTarga = 2;
    CalcolaIndiciLegge();
    EXPECT_EQ(CalcolaClasseEnergeticaGlobale(EPgl), "B");
    ambiente.impostazioni.TipoTarga = 0;

    DatiProgetto.DatiClimatici.zona_climatica = "C";
    DatiProgetto.volume = 0;
    CalcolaIndiciLegge();
    EXPECT_FLOAT_EQ(EPe_lim, 30);
    EXPECT_FLOAT_EQ(ssuv, 0);
}

TEST(IndiciLegge, ClassThresholdsByScheme)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const SoglieClassi acs{9, 9, 12, 18, 21, 24, 30, 30};
    auto soglie = [&](int targa, float gradi_giorno) {
        ambiente.impostazioni.TipoTarga = targa;
        DatiProgetto.DatiClimatici.gradi_giorno = gradi_giorno;
        ImpostaSoglieClassiLegge();
    };
    soglie(0, 2000);
    EXPECT_EQ(SoglieClassiACS, acs);
    // No EPi limit formed: no heating scale, and no global scale made of the hot water's alone.
    EXPECT_EQ(SoglieClassiRiscaldamento, SoglieClassi{});
    EXPECT_EQ(SoglieClassiGlobali, SoglieClassi{});

    soglie(1, 3000);
    EXPECT_EQ(SoglieClassiRiscaldamento, (SoglieClassi{14, 29, 58, 87, 116, 145, 175, 175}));
    EXPECT_EQ(SoglieClassiGlobali, (SoglieClassi{23, 38, 70, 105, 137, 169, 205, 205}));
    // Between two ranges: the thresholds are the settings' values, whatever the previous project had.
    ambiente.impostazioni.TabellaPrestazioneEnergetica1 = {10, 20, 30, 40, 50, 60, 70, 70};
    soglie(1, 3000.5f);
    EXPECT_EQ(SoglieClassiRiscaldamento, (SoglieClassi{10, 20, 30, 40, 50, 60, 70, 70}));
    EXPECT_EQ(SoglieClassiGlobali, (SoglieClassi{19, 29, 42, 58, 71, 84, 100, 100}));
    ambiente.impostazioni.TabellaPrestazioneEnergetica1 = {};
    soglie(1, 3001);
    EXPECT_EQ(SoglieClassiRiscaldamento, (SoglieClassi{20, 39, 78, 118, 157, 197, 236, 236}));
    soglie(1, 9999);
    EXPECT_EQ(SoglieClassiRiscaldamento, (SoglieClassi{25, 49, 98, 148, 198, 248, 298, 298}));

    soglie(2, 2000);
    EXPECT_EQ(SoglieClassiRiscaldamento, SoglieClassi{});
    EXPECT_EQ(SoglieClassiGlobali, (SoglieClassi{27, 44, 82, 143, 201, 249, 300, 435}));
    soglie(3, 2000);
    EXPECT_EQ(SoglieClassiGlobali, (SoglieClassi{25, 40, 60, 90, 130, 170, 210, 210}));
    soglie(7, 2000);
    EXPECT_EQ(SoglieClassiGlobali, (SoglieClassi{25, 40, 60, 90, 130, 170, 210, 210}));
}

// A wall of U 0.27 on 10 m² with a bridge of 0.1 W/mK over 2 m, in climatic zone E.
struct ProgettoMuro {
    CostruttoreProgetto p;
    int zona = p.Zona(100, 300);
    int muro = 0;

    ProgettoMuro()
    {
        DatiProgetto.DatiClimatici.zona_climatica = "E";
        const int tipo = p.Tipo("O", 0.27f);
        muro = p.Struttura(zona, AdiacenzaEsterno, tipo, 10, "S ");
        const int ponte = p.TipoPonte(0.1f);
        p.Ponte(muro, ponte, 2);
        PontiTermici[std::size_t(p.Ponte(muro, ponte, 50))].usato = "N";   // a bridge not in use counts nothing
    }
};

// Appendice B Tabella 1, zone E: 0.30 from 1/10/2015, 0.28 from 1/1/2021; before the decree the
// settings' value.
TEST(VerificaTrasmittanze, WallWithBridgesByTheDateOfTheCalculation)
{
    AmbienteProva ambiente;
    ProgettoMuro m;
    ambiente.impostazioni.TrasmTermStruVertOpache[5] = 0.34f;   // zone E of the settings, before 1/10/2015
    struct Caso {
        QDate data;
        float limite;
        int verdetto;
    };
    for (const Caso &c : {Caso{QDate(2024, 3, 1), 0.28f, 0}, Caso{QDate(2021, 1, 1), 0.28f, 0},
                          Caso{QDate(2020, 12, 31), 0.30f, -1}, Caso{QDate(2019, 3, 1), 0.30f, -1},
                          Caso{QDate(2017, 3, 1), 0.30f, -1}, Caso{QDate(2015, 10, 1), 0.30f, -1},
                          Caso{QDate(2015, 9, 30), 0.34f, -1}, Caso{QDate(2014, 3, 1), 0.34f, -1},
                          Caso{QDate(2100, 3, 1), 0.28f, 0}}) {
        ambiente.data = c.data;
        AzzeraRisultati();
        VerificaTrasmittanzeStrutture();
        const QString d = c.data.toString(Qt::ISODate);
        EXPECT_NEAR(trasmittanza_con_ponti[m.muro], 0.29f, 1e-6f) << qPrintable(d);
        EXPECT_FLOAT_EQ(trasmittanza_limite[m.muro], c.limite) << qPrintable(d);
        EXPECT_EQ(verifica_trasmittanza[m.muro], c.verdetto) << qPrintable(d);
        // The tax deduction's by the same date: DM 26/01/2010's 0.27 before 6/10/2020, DM 06/08/2020's 0.23 after.
        const bool prima = c.data < QDate(2020, 10, 6);
        EXPECT_FLOAT_EQ(trasmittanza_limite_ecobonus[m.muro], prima ? 0.27f : 0.23f) << qPrintable(d);
        EXPECT_EQ(verifica_ecobonus[m.muro], prima ? -1 : 0) << qPrintable(d);
    }
}

TEST(VerificaTrasmittanze, LimitsByElementKindAndNeighbour)
{
    AmbienteProva ambiente;
    ambiente.data = QDate(2024, 5, 1);
    CostruttoreProgetto p;
    DatiProgetto.DatiClimatici.zona_climatica = "E";
    const int z = p.Zona(100, 300);
    const int nr = p.ZonaNonRiscaldata(50, 0.5f, 0.3f);
    ZoneNonRiscaldate[std::size_t(nr)].tipo_calcolo = 1;
    ZoneNonRiscaldate[std::size_t(nr)].Btrx = 0.5f;
    const int tetto = p.Struttura(z, AdiacenzaEsterno, p.Tipo("O", 0.22f), 100, "OZ");
    const int solaio = p.Struttura(z, CodiceZonaNonRiscaldata(nr), p.Tipo("O", 0.5f), 100, "OZ");
    const int muroZnr = p.Struttura(z, CodiceZonaNonRiscaldata(nr), p.Tipo("O", 0.5f), 10, "N ");
    const int pavimento = p.Struttura(z, AdiacenzaTerreno, p.Tipo("O", 0.5f), 100, "NS");
    p.struttura(pavimento).trasm_pavi = 0.3f;
    const int finestra = p.Struttura(z, AdiacenzaEsterno, p.Tipo("S", 1.3f), 4, "S ");
    const int interna = p.Struttura(z, AdiacenzaInterno, p.Tipo("O", 0.8f), 10, "E ");
    const int internaAlta = p.Struttura(z, AdiacenzaInterno, p.Tipo("O", 0.81f), 10, "E ");

    AzzeraRisultati();
    CalcolaZoneNonRiscaldate();   // as the calculation leaves the zones' factors before the checks
    VerificaTrasmittanzeStrutture();

    struct Atteso {
        int slot;
        float limite, ecobonus;
        int verdetto, verdettoEcobonus;
    };
    const Atteso attesi[] = {
        {tetto, 0.24f, 0.20f, -1, 0},
        // Toward an unheated zone the limit shown is divided by its factor, and judged as shown.
        // A floor toward an unheated zone has the floors' Ecobonus limit, as its legal one.
        {solaio, 0.29f / 0.5f, 0.25f, -1, 0},
        {muroZnr, 0.28f / 0.5f, 0.23f, -1, 0},
        {pavimento, 0.29f, 0.25f, 0, 0},   // ground transmittance 0.30
        {finestra, 1.40f, 1.30f, -1, -1},
        {interna, 0.28f, 0.23f, -1, 0},
        {internaAlta, 0.28f, 0.23f, 0, 0},
    };
    for (const Atteso &a : attesi) {
        EXPECT_FLOAT_EQ(trasmittanza_limite[a.slot], a.limite) << a.slot;
        EXPECT_FLOAT_EQ(trasmittanza_limite_ecobonus[a.slot], a.ecobonus) << a.slot;
        EXPECT_EQ(verifica_trasmittanza[a.slot], a.verdetto) << a.slot;
        EXPECT_EQ(verifica_ecobonus[a.slot], a.verdettoEcobonus) << a.slot;
    }
    EXPECT_FLOAT_EQ(trasmittanza_con_ponti[pavimento], 0.3f);

    // A factor the zone's balance gives (a stale value in Btrx aside): H_ue = 0.5 x 50 / 3,
    // H_iu = 0.5 x 100 + 0.5 x 10 + 0.3 x 50 / 3.
    ZoneNonRiscaldate[std::size_t(nr)].tipo_calcolo = 0;
    CalcolaZoneNonRiscaldate();
    VerificaTrasmittanzeStrutture();
    const float btr = (0.5f * 50 / 3) / (0.5f * 50 / 3 + 0.5f * 100 + 0.5f * 10 + 0.3f * 50 / 3);
    EXPECT_NEAR(trasmittanza_limite[solaio], 0.29f / btr, 1e-4f);
    EXPECT_NEAR(trasmittanza_limite[muroZnr], 0.28f / btr, 1e-4f);

    // A blank climatic zone leaves the structure checks as they were.
    DatiProgetto.DatiClimatici.zona_climatica = " ";
    VerificaTrasmittanzeStrutture();
    EXPECT_FLOAT_EQ(trasmittanza_limite[tetto], 0.24f);
}

// The tax-deduction limits by the works' date (ENEA, December 2020): DM 26/01/2010's before DM
// 06/08/2020 came into force on 6/10/2020, its All. E from then. Zone E and zone A, each table written
// out (DM 26/01/2010 as allufersnc.com and casesicure.it give it: walls 0.54 0.41 0.34 0.29 0.27 0.26,
// roofs 0.32 0.32 0.32 0.26 0.24 0.23, floors 0.60 0.46 0.40 0.34 0.30 0.28, windows 3.7 2.4 2.1 2.0
// 1.8 1.6; All. E: walls 0.38 0.38 0.30 0.26 0.23 0.22, roofs 0.27 0.27 0.27 0.22 0.20 0.19, floors
// 0.40 0.40 0.30 0.28 0.25 0.23, windows 2.60 2.60 1.75 1.67 1.30 1.00).
TEST(VerificaTrasmittanze, TaxDeductionLimitsByTheWorksDate)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(100, 300);
    const int muro = p.Struttura(z, AdiacenzaEsterno, p.Tipo("O", 0.25f), 30, "N ");
    const int tetto = p.Struttura(z, AdiacenzaEsterno, p.Tipo("O", 0.22f), 100, "OZ");
    const int finestra = p.Struttura(z, AdiacenzaEsterno, p.Tipo("S", 1.5f), 4, "S ");
    struct Caso {
        const char *zona, *data;
        float muro, tetto, finestra;
    };
    const Caso casi[] = {
        {"E", "05/10/2020", 0.27f, 0.24f, 1.8f},
        {"E", "06/10/2020", 0.23f, 0.20f, 1.30f},
        {"A", "05/10/2020", 0.54f, 0.32f, 3.7f},
        {"A", "06/10/2020", 0.38f, 0.27f, 2.60f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.zona << " " << c.data);
        DatiProgetto.DatiClimatici.zona_climatica = QString::fromLatin1(c.zona);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.data);
        AzzeraRisultati();
        VerificaTrasmittanzeStrutture();
        EXPECT_FLOAT_EQ(trasmittanza_limite_ecobonus[muro], c.muro);
        EXPECT_FLOAT_EQ(trasmittanza_limite_ecobonus[tetto], c.tetto);
        EXPECT_FLOAT_EQ(trasmittanza_limite_ecobonus[finestra], c.finestra);
        EXPECT_EQ(verifica_ecobonus[muro], 0.25f <= c.muro ? -1 : 0);
    }
}

// DM 26/06/2015 Appendice B Tabelle 1-4 on the house, zones A-B, C, D, E, F: column (1) for the
// permits requested from 1/10/2015, column (2) "dal 1° gennaio 2021", chosen by the permit's date (the
// calculation is dated 2026), and Allegato 1 § 5.2: "incrementati del 30%" for the opaque types
// insulated from the inside or in a cavity in an energy upgrade (kinds 6, 7, 10, 11).
TEST(VerificaTrasmittanze, RenovationLimitsByPermitDateZoneAndInsulationFromTheInside)
{
    AmbienteProva ambiente;   // calculation dated 2026
    CostruttoreProgetto::Casa();
    const int muro = 1, finestra = 5, tetto = 7, pavimento = 8;
    const auto tipo = [](int s) -> StrutturaEdiliziaTipo & {
        return StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(s)].struttura_tipo)];
    };
    ASSERT_EQ(StruttureEdilizie[std::size_t(tetto)].esposizione, QStringLiteral("OZ"));
    ASSERT_EQ(StruttureEdilizie[std::size_t(pavimento)].adiacenza, AdiacenzaTerreno);
    struct Colonna {
        float pareti, coperture, pavimenti, finestre;
    };
    // Zones A, B, C, D, E, F.
    const Colonna colonna1[6] = {{0.45f, 0.34f, 0.48f, 3.20f}, {0.45f, 0.34f, 0.48f, 3.20f}, {0.40f, 0.34f, 0.42f, 2.40f},
                                 {0.36f, 0.28f, 0.36f, 2.10f}, {0.30f, 0.26f, 0.31f, 1.90f}, {0.28f, 0.24f, 0.30f, 1.70f}};
    const Colonna colonna2[6] = {{0.40f, 0.32f, 0.42f, 3.00f}, {0.40f, 0.32f, 0.42f, 3.00f}, {0.36f, 0.32f, 0.38f, 2.00f},
                                 {0.32f, 0.26f, 0.32f, 1.80f}, {0.28f, 0.24f, 0.29f, 1.40f}, {0.26f, 0.22f, 0.28f, 1.00f}};
    const char *const zone = "ABCDEF";
    struct Caso {
        const char *richiesta;
        const Colonna *colonna;
    };
    for (const Caso &c : {Caso{"01/10/2015", colonna1}, Caso{"15/03/2019", colonna1}, Caso{"31/12/2020", colonna1},
                          Caso{"1/1/2021", colonna2}, Caso{"", colonna2}})
        for (int z = 0; z < 6; ++z)
            for (const int ambito : {0, 6, 7, 9, 10, 11})
                for (const bool interno : {false, true}) {
                    SCOPED_TRACE(testing::Message() << c.richiesta << " zone " << zone[z] << " kind " << ambito
                                                    << (interno ? " inside" : ""));
                    DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
                    DatiProgetto.DatiClimatici.zona_climatica = QString(QLatin1Char(zone[z]));
                    DatiProgetto.ambito2015 = ambito;
                    for (const int s : {muro, finestra, tetto, pavimento})
                        tipo(s).isolamento_interno = interno ? -1 : 0;
                    VerificaTrasmittanzeStrutture();
                    const float f = interno && ambito != 0 && ambito != 9 ? 1.3f : 1.0f;
                    const Colonna &l = c.colonna[z];
                    EXPECT_FLOAT_EQ(trasmittanza_limite[muro], l.pareti * f);
                    EXPECT_FLOAT_EQ(trasmittanza_limite[tetto], l.coperture * f);
                    EXPECT_FLOAT_EQ(trasmittanza_limite[pavimento], l.pavimenti * f);
                    EXPECT_FLOAT_EQ(trasmittanza_limite[finestra], l.finestre) << "a window is no opaque envelope";
                }

    // The floor on the ground of 0.268 with its 0.08 W/mK x 40 m bridge over 100 m², 0.30 in zone E:
    // within 0.31 of column (1), above 0.29 of column (2).
    DatiProgetto.DatiClimatici.zona_climatica = QStringLiteral("E");
    DatiProgetto.ambito2015 = 7;
    tipo(pavimento).isolamento_interno = 0;
    StruttureEdilizie[std::size_t(pavimento)].trasm_pavi = 0.268f;
    for (const auto &[richiesta, verdetto] : {std::pair{"31/12/2020", -1}, std::pair{"01/01/2021", 0}}) {
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(richiesta);
        VerificaTrasmittanzeStrutture();
        EXPECT_EQ(verifica_trasmittanza[pavimento], verdetto) << richiesta;
    }
}

// Lombardia takes the decree's App. B column (2) before 2021: for the opaque elements from 1/1/2016,
// the nearly-zero-energy requirements of DGR X/3868/2015, and for windows from 1/1/2017, where the
// region postponed them ("1,4 W/mqK in zona E e 1,0 W/mqK in zona F" from 1/1/2017). Elsewhere column (1)
// to 2020. Expected values from tests/engine/mano/regole_regionali.py (the decree's tables written out).
TEST(VerificaTrasmittanze, LombardiaAsksColumnTwoOfAppendixBFromItsOwnDates)
{
    AmbienteProva ambiente;   // MI is in " Lombardia ", AT in no region of the archive
    CostruttoreProgetto::Casa();
    const int muro = 1, finestra = 5, tetto = 7, pavimento = 8;
    struct Caso {
        const char *richiesta, *zona, *provincia;
        float pareti, coperture, pavimenti, finestre;
    };
    const Caso casi[] = {
        {"31/12/2015", "E", "MI", 0.30f, 0.26f, 0.31f, 1.90f}, {"31/12/2015", "F", "MI", 0.28f, 0.24f, 0.30f, 1.70f},
        {"01/01/2016", "E", "MI", 0.28f, 0.24f, 0.29f, 1.90f}, {"01/01/2016", "F", "MI", 0.26f, 0.22f, 0.28f, 1.70f},
        {"01/01/2016", "E", "AT", 0.30f, 0.26f, 0.31f, 1.90f}, {"31/12/2016", "E", "MI", 0.28f, 0.24f, 0.29f, 1.90f},
        {"01/01/2017", "E", "MI", 0.28f, 0.24f, 0.29f, 1.40f}, {"01/01/2017", "F", "MI", 0.26f, 0.22f, 0.28f, 1.00f},
        {"01/01/2017", "E", "AT", 0.30f, 0.26f, 0.31f, 1.90f}, {"31/12/2020", "F", "MI", 0.26f, 0.22f, 0.28f, 1.00f},
        {"31/12/2020", "F", "AT", 0.28f, 0.24f, 0.30f, 1.70f}, {"01/01/2021", "E", "AT", 0.28f, 0.24f, 0.29f, 1.40f},
        {"01/01/2021", "E", "MI", 0.28f, 0.24f, 0.29f, 1.40f},
    };
    DatiProgetto.ambito2015 = 6;
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.richiesta << " zone " << c.zona << " " << c.provincia);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
        DatiProgetto.DatiClimatici.zona_climatica = QString::fromLatin1(c.zona);
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        VerificaTrasmittanzeStrutture();
        EXPECT_FLOAT_EQ(trasmittanza_limite[muro], c.pareti);
        EXPECT_FLOAT_EQ(trasmittanza_limite[tetto], c.coperture);
        EXPECT_FLOAT_EQ(trasmittanza_limite[pavimento], c.pavimenti);
        EXPECT_FLOAT_EQ(trasmittanza_limite[finestra], c.finestre);
    }
    // A window of 1.6 W/m²K replaced in Milan in 2018 fails the region's 1.40; in Asti it meets 1.90.
    StrutturaEdiliziaTipo &vetro = StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(finestra)].struttura_tipo)];
    vetro.trasmittanza = 1.6f;
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("15/05/2018");
    DatiProgetto.DatiClimatici.zona_climatica = QStringLiteral("E");
    for (const auto &[provincia, verdetto] : {std::pair{"MI", 0}, std::pair{"AT", -1}}) {
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(provincia);
        VerificaTrasmittanzeStrutture();
        EXPECT_EQ(verifica_trasmittanza[finestra], verdetto) << provincia;
    }
}

// DM 26/06/2015 App. B, note to Tabelle 1-3: the limits "si considerano comprensive dei ponti termici
// all'interno delle strutture oggetto di riqualificazione [...] e di metà del ponte termico al perimetro".
// A slab of 10 x 8 m on the ground at 0.256 (EN ISO 13370) with its edge bridge of 0.25 W/mK along the
// 36 m of perimeter: 0.256 + 0.25 x 36 / 80 = 0.3685 (0.312 even with half the bridge), above 0.31 of
// column (1) and 0.29 of column (2) in zone E. The slab alone would pass both.
TEST(VerificaTrasmittanze, AFloorOnTheGroundIsCheckedWithTheBridgesOnIt)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(80, 240);
    const int soletta = p.Struttura(z, AdiacenzaTerreno, p.Tipo("O", 0.9f), 80, "NS");
    p.struttura(soletta).trasm_pavi = 0.256f;
    const int bordo = p.Ponte(soletta, p.TipoPonte(0.25f), 36);
    DatiProgetto.ambito2015 = 7;
    struct Caso {
        const char *richiesta;
        float limite;
    };
    for (const Caso &c : {Caso{"31/12/2020", 0.31f}, Caso{"01/01/2021", 0.29f}}) {
        SCOPED_TRACE(c.richiesta);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
        PontiTermici[std::size_t(bordo)].usato = QStringLiteral("S");
        AzzeraRisultati();
        VerificaTrasmittanzeStrutture();
        EXPECT_NEAR(trasmittanza_con_ponti[soletta], 0.256 + 0.25 * 36 / 80.0, 1e-6);
        EXPECT_FLOAT_EQ(trasmittanza_limite[soletta], c.limite);
        EXPECT_EQ(verifica_trasmittanza[soletta], 0);

        PontiTermici[std::size_t(bordo)].usato = QStringLiteral("N");
        VerificaTrasmittanzeStrutture();
        EXPECT_FLOAT_EQ(trasmittanza_con_ponti[soletta], 0.256f);
        EXPECT_EQ(verifica_trasmittanza[soletta], -1);
    }
}

// Which table a structure belongs to: by the type's Rsi (UNI EN ISO 6946: 0.10 upward, 0.13
// horizontal, 0.17 downward) where it tells the heat flow, by the ground dialog's choice against the
// ground, else by the exposure.
TEST(VerificaTrasmittanze, EachStructureToItsOwnTable)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(100, 300);
    const int nr = p.ZonaNonRiscaldata(50, 0.5f, 0.3f);
    const auto tipo = [&](const char *tipos, float rsi) {
        const int t = p.Tipo(QString::fromLatin1(tipos), 0.3f);
        StruttureEdilizieTipo[std::size_t(t)].resistenza_termica_sup_interna = rsi;
        return t;
    };
    using E = ElementoInvolucro;
    using V = VersoStruttura;
    struct Caso {
        const char *nome;
        int adiacenza;
        int tipo;
        const char *esposizione;
        int confinante;
        E elemento;
        V verso;
        int metodo = 1;
    } const casi[] = {
        {"wall", AdiacenzaEsterno, tipo("O", 0.13f), "S ", 0, E::Parete, V::Esterno},
        {"flat roof", AdiacenzaEsterno, tipo("O", 0.10f), "OZ", 0, E::Copertura, V::Esterno},
        {"roof without Rsi", AdiacenzaEsterno, tipo("O", 0), "OZ", 0, E::Copertura, V::Esterno},
        {"portico floor", AdiacenzaEsterno, tipo("O", 0.17f), "OZ", 0, E::Pavimento, V::Esterno},
        {"portico floor, no exposure", AdiacenzaEsterno, tipo("O", 0.17f), "  ", 0, E::Pavimento, V::Esterno},
        {"floor over a cellar", CodiceZonaNonRiscaldata(nr), tipo("O", 0.17f), "OZ", 0, E::Pavimento, V::NonRiscaldato},
        {"ceiling under an attic", CodiceZonaNonRiscaldata(nr), tipo("O", 0.10f), "OZ", 0, E::Copertura, V::NonRiscaldato},
        {"wall toward a garage", CodiceZonaNonRiscaldata(nr), tipo("O", 0.13f), "N ", 0, E::Parete, V::NonRiscaldato},
        {"floor on the ground", AdiacenzaTerreno, tipo("O", 0.17f), "NS", 0, E::Pavimento, V::Terreno},
        {"basement wall", AdiacenzaTerreno, tipo("O", 0.13f), "N ", 1, E::Parete, V::Terreno},
        // Against the ground the type tells it too, whichever method gave the equivalent U.
        {"basement wall, analytic method", AdiacenzaTerreno, tipo("O", 0.13f), "N ", 0, E::Parete, V::Terreno, 0},
        {"basement wall, simplified floor item", AdiacenzaTerreno, tipo("O", 0.13f), "N ", 0, E::Parete, V::Terreno},
        {"floor placed as a ground wall", AdiacenzaTerreno, tipo("O", 0.17f), "NS", 1, E::Pavimento, V::Terreno},
        {"ground wall type without Rsi", AdiacenzaTerreno, tipo("O", 0), "N ", 1, E::Parete, V::Terreno},
        {"ground type without Rsi", AdiacenzaTerreno, tipo("O", 0), "N ", 0, E::Pavimento, V::Terreno, 0},
        {"window", AdiacenzaEsterno, tipo("V", 0.13f), "S ", 0, E::Chiusura, V::Esterno},
    };
    for (const Caso &c : casi) {
        const int s = p.Struttura(z, c.adiacenza, c.tipo, 10, QString::fromLatin1(c.esposizione));
        p.struttura(s).terreno_metodo_calcolo = c.metodo;
        p.struttura(s).terreno_ambiente_confinante = c.confinante;
        const ClasseStruttura k = ClassificaStruttura(StruttureEdilizie[std::size_t(s)]);
        EXPECT_EQ(k.elemento, c.elemento) << c.nome;
        EXPECT_EQ(k.verso, c.verso) << c.nome;
    }
}

// A basement wall whose equivalent U the analytic method gave (EN ISO 13370), of a type whose heat flows
// horizontally (Rsi 0.13): DM 26/06/2015 App. B Tab. 1, the vertical structures "verso l'esterno, gli
// ambienti non climatizzati o contro terra", zone C from 2021 0.36, not the floors' 0.38 of Tab. 3.
TEST(VerificaTrasmittanze, AWallAgainstTheGroundByTheAnalyticMethodIsAWall)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiProgetto.DatiClimatici.zona_climatica = "C";
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2021");
    DatiProgetto.ambito2015 = 7;
    const int z = p.Zona(100, 300);
    const int tipo = p.Tipo(QStringLiteral("O"), 0.9f);
    StruttureEdilizieTipo[std::size_t(tipo)].resistenza_termica_sup_interna = 0.13f;
    const int muro = p.Struttura(z, AdiacenzaTerreno, tipo, 30, "N ");
    p.struttura(muro).terreno_metodo_calcolo = 0;
    p.struttura(muro).collocazione = 2;
    p.struttura(muro).trasm_pavi = 0.37f;
    AzzeraRisultati();
    VerificaTrasmittanzeStrutture();
    EXPECT_FLOAT_EQ(trasmittanza_limite[std::size_t(muro)], 0.36f);
    EXPECT_EQ(verifica_trasmittanza[std::size_t(muro)], 0);
}

// An energy upgrade (kind 7) of a permit of 2016 in zone E, DM 26/06/2015 App. B column (1): walls
// (Tab. 1, "verso l'esterno, gli ambienti non climatizzati o contro terra") 0.30, roofs (Tab. 2) 0.26,
// floors (Tab. 3) 0.31. The limits hold the bridges within the structure "e di metà del ponte termico
// al perimetro"; bridges by percentage are bridges too.
TEST(VerificaTrasmittanze, RenovatedComponentsAgainstTheirOwnTablesWithTheirBridges)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    DatiProgetto.DatiClimatici.zona_climatica = "E";
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2016");
    DatiProgetto.ambito2015 = 7;
    const int z = p.Zona(100, 300);
    const auto tipo = [&](float U, float rsi) {
        const int t = p.Tipo(QStringLiteral("O"), U);
        StruttureEdilizieTipo[std::size_t(t)].resistenza_termica_sup_interna = rsi;
        return t;
    };
    // A portico floor of 0.305: within the floors' 0.31, above the roofs' 0.26 and the walls' 0.30.
    const int portico = p.Struttura(z, AdiacenzaEsterno, tipo(0.305f, 0.17f), 40, "OZ");
    const int porticoSenza = p.Struttura(z, AdiacenzaEsterno, tipo(0.305f, 0.17f), 40, "  ");
    // A basement wall of equivalent U 0.305 toward the ground: above the walls' 0.30.
    const int interrato = p.Struttura(z, AdiacenzaTerreno, tipo(0.9f, 0.13f), 30, "N ");
    p.struttura(interrato).trasm_pavi = 0.305f;
    p.struttura(interrato).terreno_metodo_calcolo = 1;
    p.struttura(interrato).terreno_ambiente_confinante = 1;
    // A roof of 0.21 on 100 m² with its roof-to-wall junction (UNI EN ISO 14683 R) of 0.15 W/mK along
    // 40 m: half of it gives 0.21 + 0.5 x 0.15 x 40 / 100 = 0.24 (within 0.26), the whole 0.27.
    const int tetto = p.Struttura(z, AdiacenzaEsterno, tipo(0.21f, 0.10f), 100, "OZ");
    const int giunto = p.TipoPonte(0.15f);
    PontiTermiciTipo[std::size_t(giunto)].tipologia = QStringLiteral("R1");
    p.Ponte(tetto, giunto, 40);
    // A wall of 0.26 on 10 m² with a pillar (P) of 0.2 W/mK along 2.5 m, within the wall: counted
    // whole, 0.26 + 0.2 x 2.5 / 10 = 0.31 above 0.30 (halved it would pass at 0.285).
    const int muro = p.Struttura(z, AdiacenzaEsterno, tipo(0.26f, 0.13f), 10, "S ");
    const int pilastro = p.TipoPonte(0.2f);
    PontiTermiciTipo[std::size_t(pilastro)].tipologia = QStringLiteral("P1");
    p.Ponte(muro, pilastro, 2.5f);

    AzzeraRisultati();
    VerificaTrasmittanzeStrutture();
    struct Atteso {
        const char *nome;
        int slot;
        double U, limite;
        int verdetto;
    } const attesi[] = {
        {"portico floor", portico, 0.305, 0.31, -1},
        {"portico floor, no exposure", porticoSenza, 0.305, 0.31, -1},
        {"basement wall", interrato, 0.305, 0.30, 0},
        {"roof with half its junction", tetto, 0.21 + 0.5 * 0.15 * 40 / 100, 0.26, -1},
        {"wall with its pillar", muro, 0.26 + 0.2 * 2.5 / 10, 0.30, 0},
    };
    for (const Atteso &a : attesi) {
        EXPECT_NEAR(trasmittanza_con_ponti[std::size_t(a.slot)], a.U, 1e-6) << a.nome;
        EXPECT_NEAR(trasmittanza_limite[std::size_t(a.slot)], a.limite, 1e-6) << a.nome;
        EXPECT_EQ(verifica_trasmittanza[std::size_t(a.slot)], a.verdetto) << a.nome;
    }
    // The tax deduction's limit is on the element's own U (UNI EN ISO 6946, no linear bridges): a roof
    // of 0.23 meets zone E's 0.24 (DM 26/01/2010's, works of 2016) whatever its junction, which takes it
    // to 0.23 + 0.03 = 0.26 for the law.
    StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(tetto)].struttura_tipo)].trasmittanza = 0.23f;
    VerificaTrasmittanzeStrutture();
    EXPECT_NEAR(trasmittanza_con_ponti[std::size_t(tetto)], 0.23 + 0.5 * 0.15 * 40 / 100, 1e-6);
    EXPECT_FLOAT_EQ(trasmittanza_limite_ecobonus[std::size_t(tetto)], 0.24f);
    EXPECT_EQ(verifica_ecobonus[std::size_t(tetto)], -1);
    StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(tetto)].struttura_tipo)].trasmittanza = 0.21f;

    // Bridges by percentage: a wall of 0.27 with 15 % is 0.27 x 1.15 = 0.3105, above 0.30; the placed
    // bridges are then not the project's method and count nothing, as in the balance.
    DatiProgetto.metodo_pt = 1;
    StruttureEdilizie[std::size_t(muro)].Fpt = 15;
    StruttureEdilizieTipo[std::size_t(StruttureEdilizie[std::size_t(muro)].struttura_tipo)].trasmittanza = 0.27f;
    VerificaTrasmittanzeStrutture();
    EXPECT_NEAR(trasmittanza_con_ponti[std::size_t(muro)], 0.27 * 1.15, 1e-6);
    EXPECT_EQ(verifica_trasmittanza[std::size_t(muro)], 0);
    StruttureEdilizie[std::size_t(muro)].Fpt = 10;   // 0.297
    VerificaTrasmittanzeStrutture();
    EXPECT_NEAR(trasmittanza_con_ponti[std::size_t(muro)], 0.27 * 1.10, 1e-6);
    EXPECT_EQ(verifica_trasmittanza[std::size_t(muro)], -1);
    EXPECT_NEAR(trasmittanza_con_ponti[std::size_t(tetto)], 0.21, 1e-6);
}

// The house whose floor on the ground has no equivalent U (placed as toward the ground without the
// ground dialog): no verdict, and the calculation refused with a note naming the floor, since the
// balance would lose its heat flow.
TEST(VerificaTrasmittanze, AFloorOnTheGroundWithoutItsEquivalentUIsRefused)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    const int pavimento = 8;
    ASSERT_EQ(StruttureEdilizie[pavimento].adiacenza, AdiacenzaTerreno);
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const float valido = EP_H_nd;
    casa.struttura(pavimento).trasm_pavi = 0;
    EseguiCalcolo();
    ASSERT_GT(valido, EP_H_nd);   // the floor's heat flow lost: the figure the refusal withholds
    EXPECT_EQ(CalcoloNonValido, -1);
    const std::vector<QString> &note = ElencoNote.Testi();
    EXPECT_TRUE(std::any_of(note.begin(), note.end(), [](const QString &t) {
        return t.startsWith(QStringLiteral("La struttura disperdente n. 8 verso il terreno non ha la trasmittanza equivalente"));
    }));
    EXPECT_EQ(verifica_trasmittanza[pavimento], 0);
    EXPECT_FLOAT_EQ(trasmittanza_con_ponti[pavimento], 0);
}

TEST(VerificaTrasmittanze, CalculationsDatedTwentySeventeenAndTwentyTwentyFourDifferOnlyInTheLimitsAndTheirReference)
{
    auto calcola = [](int anno, bool cambiaDataDurante) {
        AmbienteProva ambiente;
        ambiente.data = QDate(anno, 6, 15);
        if (cambiaDataDurante)   // one calculation keeps the date it started with
            ambiente.alPasso = [&](const QString &passo) {
                if (passo == QLatin1String("CalcolaIndiciLegge"))
                    ambiente.data = QDate(2017, 1, 1);
            };
        const CostruttoreProgetto casa = CostruttoreProgetto::Casa();
        (void)casa;
        EseguiCalcolo();
        return std::make_unique<StatoCalcolo>(Stato());
    };
    const auto del2017 = calcola(2017, false);
    const auto del2024 = calcola(2024, false);
    const int muroNord = 1;
    EXPECT_FLOAT_EQ(del2017->indici_prestazione.trasmittanza_limite[muroNord], 0.30f);
    EXPECT_FLOAT_EQ(del2024->indici_prestazione.trasmittanza_limite[muroNord], 0.28f);
    EXPECT_FLOAT_EQ(del2024->indici_prestazione.trasmittanza_limite_ecobonus[muroNord], 0.23f);
    // The tax deduction's limits by the works' date too: DM 26/01/2010's 0.27 in 2017.
    EXPECT_FLOAT_EQ(del2017->indici_prestazione.trasmittanza_limite_ecobonus[muroNord], 0.27f);

    // The reference building of the limits takes the first column of its tables in 2017, the second in
    // 2024: its results differ too, the building's own do not.
    EXPECT_NE(del2017->riferimento, del2024->riferimento);
    StatoCalcolo &a = *del2017;
    a.indici_prestazione.trasmittanza_limite = del2024->indici_prestazione.trasmittanza_limite;
    a.indici_prestazione.verifica_trasmittanza = del2024->indici_prestazione.verifica_trasmittanza;
    a.indici_prestazione.trasmittanza_limite_ecobonus = del2024->indici_prestazione.trasmittanza_limite_ecobonus;
    a.indici_prestazione.verifica_ecobonus = del2024->indici_prestazione.verifica_ecobonus;
    a.riferimento = del2024->riferimento;
    // Without a permit date the renewable obligations go by the calculation's date too: D.Lgs. 28/2011
    // All. 3 (35 % through 2017 by DL 244/2016, P = S / 50) against D.Lgs. 199/2021 All. III (60 %, P = 0.05 S).
    EXPECT_FLOAT_EQ(del2017->vettori.rinno_perc_tot_lim, 0.35f);
    EXPECT_FLOAT_EQ(del2024->vettori.rinno_perc_tot_lim, 0.60f);
    EXPECT_FLOAT_EQ(del2017->vettori.rinno_P_installata_lim, 100.0f / 50);
    EXPECT_FLOAT_EQ(del2024->vettori.rinno_P_installata_lim, 0.05f * 100);
    for (float BilancioVettori::*limite : {&BilancioVettori::rinno_perc_acs_lim, &BilancioVettori::rinno_perc_tot_lim,
                                           &BilancioVettori::rinno_P_installata_lim})
        a.vettori.*limite = del2024->vettori.*limite;
    EXPECT_TRUE(a == *del2024);

    const auto cambiata = calcola(2024, true);
    EXPECT_TRUE(*cambiata == *del2024);
}

TEST(IndiciPrestazione, AFullCalculationLeavesIndicesThatAgreeWithItsBalances)
{
    AmbienteProva ambiente;
    const CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    (void)casa;
    EseguiCalcolo();
    ASSERT_GT(Q_H_edificio_totale, 0);
    EXPECT_NEAR(EP_H_nd, Q_H_edificio_totale / 100 / 3.6f, 1e-3f);
    EXPECT_NEAR(EPiInv, EP_H_nd, 1e-3f);
    EXPECT_FLOAT_EQ(ssuv, 330.0f / 340);
    EXPECT_FLOAT_EQ(H_primo_T_lim, 0.50f);
    // Every structure of the house counts for H'T: its numerator is the zone's transmission
    // coefficient of the balance, and by hand walls 0.30 x 93, roof 0.25 x 100, floor on the ground
    // 0.28 x 100 and bridges 0.08 x 45.4 add 84.532 W/K to the two windows' 9 m².
    float area = 0;
    for (int i = 1; i <= 8; ++i)
        area += StruttureEdilizie[std::size_t(i)].superficie;
    ASSERT_FLOAT_EQ(area, 302);
    EXPECT_NEAR(H_primo_T, H_tr_adj_tot[1] / area, 1e-5f);
    const double opachi = 0.30 * 93 + 0.25 * 100 + 0.28 * 100 + 0.08 * 45.4;
    const double finestre = H_primo_T * 302.0 - opachi;
    EXPECT_GT(finestre, 9 / (1 / 1.6 + 0.2) - 1e-3);
    EXPECT_LT(finestre, 9 * 1.6 + 1e-3);
}

// ---- Renewable obligations -----------------------------------------------------------------------

TEST(ObblighiRinnovabili, RequiredSharesByPermitDate)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    struct Caso {
        const char *data;
        int quasi_zero;
        float acs, totale;
    };
    // D.Lgs. 28/2011 All. 3 § 1 (the 50 % step moved to 1/1/2018 by DL 244/2016), D.Lgs. 199/2021
    // All. III from 13/6/2022; no date typed, or no date at all: the calculation's (15/6/2026). The
    // nearly-zero-energy tick asks nothing more of the title: the mark itself is checked apart.
    const Caso casi[] = {
        {"30/05/2012", 0, 0, 0},        {"31/05/2012", 0, 0.5f, 0.2f},  {"31/12/2013", 0, 0.5f, 0.2f},
        {"01/01/2014", 0, 0.5f, 0.35f}, {"31/12/2016", 0, 0.5f, 0.35f}, {"01/01/2017", 0, 0.5f, 0.35f},
        {"01/01/2018", 0, 0.5f, 0.5f},
        {"12/06/2022", 0, 0.5f, 0.5f},  {"13/06/2022", 0, 0.6f, 0.6f},  {"01/01/2100", 0, 0.6f, 0.6f},
        {"", 0, 0.6f, 0.6f},            {"31/02/2015", 0, 0.6f, 0.6f},  {"15/03/2013", 1, 0.5f, 0.2f},
        // As typed, without leading zeros: day first.
        {"1/1/2014", 0, 0.5f, 0.35f},   {"31/5/2012", 0, 0.5f, 0.2f},   {"12/6/2022", 0, 0.5f, 0.5f},
        {" 5/6/2013 ", 0, 0.5f, 0.2f},
    };
    for (const Caso &c : casi) {
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.data);
        DatiProgetto.datiApe.quasi_zero = c.quasi_zero;
        CalcolaObblighiRinnovabili();
        EXPECT_FLOAT_EQ(rinno_perc_acs_lim, c.acs) << c.data;
        EXPECT_FLOAT_EQ(rinno_perc_tot_lim, c.totale) << c.data;
    }
}

TEST(ObblighiRinnovabili, PermitDateComesFromTheProjectNotFromTheWindow)
{
    AmbienteProva ambiente;
    ambiente.richiestaTitolo = QDate(2013, 6, 1);
    CostruttoreProgetto p;
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("10/10/2024");
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_tot_lim, 0.6f);
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("10/10/2024"));
}

TEST(ObblighiRinnovabili, PowerAndSharesReached)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    TipoDatiProgetto &d = DatiProgetto;
    d.area_pavi = 200;
    d.rinnovabili_fv_Kpv = 0.15f;
    d.rinnovabili_fv_sup_tot = 20;
    struct Caso {
        const char *provincia;
        int ambito, fotovoltaico;
        float limite, installata;
    };
    // No structure on the ground and one storey: S is the useful floor area. The calculation's date
    // (15/6/2026) falls under D.Lgs. 199/2021 All. III: k 0.05 new; a first-level renovation of 200 m²
    // is no relevant renovation, so no power is asked of it. In Lombardia the national 0.05 S, above
    // the regional S / 50, holds.
    for (const Caso &c : {Caso{"MI", 0, 1, 10, 3}, Caso{"AT", 0, 1, 10, 3}, Caso{"AT", 5, 0, 0, 0}}) {
        d.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        d.ambito2015 = c.ambito;
        d.rinnovabili_fotovoltaico = c.fotovoltaico;
        CalcolaObblighiRinnovabili();
        EXPECT_FLOAT_EQ(rinno_P_installata_lim, c.limite) << c.provincia;
        EXPECT_FLOAT_EQ(rinno_P_installata, c.installata) << c.provincia;
    }

    ripartizioni_energia_primaria_ren[0] = ValoriServizi{.H = 100, .C = 20, .W = 30};
    ripartizioni_energia_primaria_tot[0] = ValoriServizi{.H = 400, .C = 50, .W = 50};
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_acs, 0.6f);
    EXPECT_FLOAT_EQ(rinno_perc_tot, 0.3f);
    ripartizioni_energia_primaria_tot[0] = ValoriServizi{};
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_acs, 0);
    EXPECT_FLOAT_EQ(rinno_perc_tot, 0);
}

// The PV's electricity that service `k` keeps in the months: what the electricity balance gives it on
// site less what it exports (no cogenerator here, so all its export is PV); the renewable primary
// energy that brings it, at the PV's factor.
float FotovoltaicoTrattenuto(float ValoriServizi::*k)
{
    float trattenuta = 0;
    for (int m = 1; m <= 12; ++m)
        trattenuta += energia_elettrica_onsite[m].*k - energia_elettrica_eccesso[m].*k;
    return DatiProgetto.fp_ren_foto * trattenuta;
}

// D.Lgs. 28/2011 All. 3: the shares "non possono essere assolti tramite impianti da fonti rinnovabili
// che producano esclusivamente energia elettrica la quale alimenti [...] dispositivi o impianti per la
// produzione di acqua calda sanitaria, il riscaldamento e il raffrescamento". The heat-pump house with
// 20 m² of PV and solar collectors: under a 2019 title its share is the services' renewable primary
// energy less the PV they used, over their total; under a 2023 title (D.Lgs. 199/2021, whose own words
// the program does not apply) the PV counts. The indices' EP,ren are the same under both titles.
TEST(ObblighiRinnovabili, OnSitePVDoesNotMeetTheSharesOfATitleUnderTheEarlierDecree)
{
    AmbienteProva ambiente;
    struct Esito {
        float tot, acs;
        ValoriServizi EPren;
    };
    const auto calcola = [&](const char *data) {
        CostruisciProgettoProva(ambiente, CasaPompaCalore);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(data);
        EseguiCalcolo();
        return Esito{rinno_perc_tot, rinno_perc_acs, EPI_ren[0]};
    };
    const Esito dopo = calcola("15/03/2023");
    const Esito prima = calcola("15/03/2019");
    ASSERT_EQ(CalcoloNonValido, 0);

    const ValoriServizi &ren = energia_primaria_ren[0], &tot = energia_primaria_tot[0];
    const float fv_H = FotovoltaicoTrattenuto(&ValoriServizi::H), fv_W = FotovoltaicoTrattenuto(&ValoriServizi::W);
    ASSERT_GT(fv_H, 0.1f * ren.H);   // the PV feeds the heat pump
    ASSERT_GT(fv_W, 0);
    const float totale = tot.H + tot.C + tot.W;
    EXPECT_NEAR(prima.tot, (ren.H + ren.C + ren.W - fv_H - FotovoltaicoTrattenuto(&ValoriServizi::C) - fv_W) / totale, 1e-4f);
    EXPECT_NEAR(prima.acs, (ren.W - fv_W) / tot.W, 1e-4f);
    EXPECT_NEAR(dopo.tot, (ren.H + ren.C + ren.W) / totale, 1e-4f);
    EXPECT_NEAR(dopo.acs, ren.W / tot.W, 1e-4f);
    // With its PV the house met the 50 % of a 2019 title; without it, it does not.
    EXPECT_GE(dopo.tot, 0.5f);
    EXPECT_LT(prima.tot, 0.5f);
    for (float ValoriServizi::*k : {&ValoriServizi::H, &ValoriServizi::W, &ValoriServizi::Totale})
        EXPECT_FLOAT_EQ(prima.EPren.*k, dopo.EPren.*k);
}

// An electric storage heater (the Joule effect) makes the hot water of the boiler house, PV of 20 m² on
// the roof: under a 2019 title the hot water's share is only the grid electricity's renewable part,
// fp,ren of the grid times the grid electricity the hot water takes, over its total primary energy.
TEST(ObblighiRinnovabili, HotWaterFromAResistanceOnPVCountsOnlyTheGridsRenewablePart)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        TipoDatiProgetto &d = DatiProgetto;
        d.ACSInRisc = 0;
        d.acqua_calda_tipo_apparecchio = 6;
        d.rinnovabili_fotovoltaico = 1;
        d.rinnovabili_fv_inclinazione = 30;
        d.rinnovabili_fv_azimut = 0;
        d.rinnovabili_fv_Kpv = 0.15f;
        d.rinnovabili_fv_sup_tot = 20;
        d.rinnovabili_fv_tipo_ventilazione = 1;
        d.DataRichiestaTitolo = QStringLiteral("15/03/2019");
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_GT(FotovoltaicoTrattenuto(&ValoriServizi::W), 0);
    const float rete_W = DatiProgetto.fp_ren_ele * energia_elettrica_nearby[0].W;
    ASSERT_GT(rete_W, 0);
    EXPECT_NEAR(rinno_perc_acs, rete_W / energia_primaria_tot[0].W, 1e-4f);
    EXPECT_LT(rinno_perc_acs, QR[0].W);
}

// D.Lgs. 28/2011 All. 3: the shares are not asked of a building on a district network ("gli obblighi
// non sono da applicarsi nel caso in cui l'edificio sia allacciato a una rete di teleriscaldamento"),
// read as the network giving all the heat of the heating and of the hot water. A house heated and
// supplied with hot water by the network is not asked them, and says so; the power still is. Hot water
// from a gas heater of its own, or a 2023 title, and the shares are asked.
TEST(ObblighiRinnovabili, ADistrictHeatedHouseIsNotAskedTheShares)
{
    AmbienteProva ambiente;
    struct Caso {
        const char *nome, *data;
        bool acs_dalla_rete, esente;
    };
    for (const Caso &c : {Caso{"heating and hot water from the network, 2019", "15/03/2019", true, true},
                          Caso{"heating only from the network, 2019", "15/03/2019", false, false},
                          Caso{"heating and hot water from the network, 2023", "15/03/2023", true, false}}) {
        SCOPED_TRACE(c.nome);
        CostruisciProgettoProva(ambiente, [&c](AmbienteProva &a) {
            CasaCaldaia(a);
            TipoDatiProgetto &d = DatiProgetto;
            d.tipog = "L";
            d.rinnovabili_teleriscaldamento = 1;
            if (!c.acs_dalla_rete) {
                d.ACSInRisc = 0;
                d.acqua_calda_tipo_apparecchio = 2;   // a gas instantaneous heater
            }
            d.DataRichiestaTitolo = QString::fromLatin1(c.data);
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        ASSERT_GT(energia_teleriscaldamento[0].H, 0);
        EXPECT_EQ(rinno_quote_non_applicabili, c.esente);
        EXPECT_EQ(ControlloDovuto(0, ControlloLegge::QuotaRinnovabileAcs), !c.esente);
        EXPECT_EQ(ControlloDovuto(0, ControlloLegge::QuotaRinnovabileTotale), !c.esente);
        EXPECT_TRUE(ControlloDovuto(0, ControlloLegge::PotenzaRinnovabile));
        EXPECT_GT(rinno_P_installata_lim, 0);
        EXPECT_FLOAT_EQ(rinno_perc_acs_lim, c.esente ? 0.0f : (c.data[9] == '9' ? 0.5f : 0.6f));
        EXPECT_EQ(TestoControlloNonDovuto(ControlloLegge::QuotaRinnovabileTotale),
                  c.esente ? QStringLiteral("Obbligo non applicabile: edificio allacciato a rete di teleriscaldamento")
                           : QStringLiteral("Verifica non richiesta"));
        EXPECT_EQ(TestoControlloNonDovuto(ControlloLegge::PotenzaRinnovabile), QStringLiteral("Verifica non richiesta"));
    }
    rinno_quote_non_applicabili = false;   // no exemption left to the tests after this one
}

// ---- Equipment queries ---------------------------------------------------------------------------

TEST(InterrogazioniImpianti, LightingAndCooling)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(100, 300);
    ZoneTermiche[std::size_t(z)].impianto_installato_illuminazione = 1;
    ZoneTermiche[std::size_t(z)].potenza_elettrica_illuminazione = 500;
    EXPECT_FALSE(VerificaIlluminazioneAutonoma());
    EXPECT_FLOAT_EQ(CalcolaPotenzaIlluminazione(), 500);

    DatiProgetto.numero_zone_illuminazione = 2;
    ZonaIlluminazione &a = ZoneIlluminazione[1];
    a.usato = "N";   // not in use: neither counted nor asked
    a.impianto_installato_illuminazione = 1;
    a.potenza_elettrica_illuminazione = 900;
    ZonaIlluminazione &b = ZoneIlluminazione[2];
    b.usato = "S";
    b.potenza_elettrica_illuminazione = 300;
    EXPECT_FALSE(VerificaIlluminazioneAutonoma());
    EXPECT_FLOAT_EQ(CalcolaPotenzaIlluminazione(), 300);
    b.impianto_installato_illuminazione = 1;
    EXPECT_TRUE(VerificaIlluminazioneAutonoma());

    EXPECT_FALSE(VerificaImpiantoRaffrescamento());
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
    EXPECT_TRUE(VerificaImpiantoRaffrescamento());
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 0;
    ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato = 1;
    EXPECT_TRUE(VerificaImpiantoRaffrescamento());
}

} // namespace
