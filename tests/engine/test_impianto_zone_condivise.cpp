// One plant for several zones and both services: the generator's water over the served zone's own
// heating hours, and the shares of a boiler that also makes the hot water.
#include "ambiente_prova.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

namespace {

// The two-zone building on a 24 kW condensing boiler by the directive method (97 % at Pn, 107 % at
// P_int) serving the second zone's emitters (6 kW, n 1.3, 70/55 degC), that zone held at 17 degC: it
// heats 9 days in April and 6 in October, where the plant heats 15 and 17. Its emitters carry their
// share of the generator's output over their own hours (tests/engine/mano/acqua_generatore_zone.py,
// UNI/TS 11300-2 and EN 15316-2-3's FC^(1/n) curve): over the plant's hours the water would be
// 18.85 and 18.41 degC.
void DueZoneStagioniDiverse(AmbienteProva &a)
{
    EdificioRaffrescato(a);
    CaldaiaDescritta(1, 2);
    DatiProgetto.zona_termica_servita = 2;
    ZonaTermica &z = ZoneTermiche[2];
    z.potenza_termica_progetto_terminali = 6;
    z.esponente_curva_caratteristica = 1.3f;
    z.temp_mandata = 70;
    z.temp_ritorno = 55;
    z.temperatura_interna = 17;
}

TEST(ImpiantoZoneCondivise, GeneratorWaterOverTheServedZonesOwnHeatingHours)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, DueZoneStagioniDiverse);
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    struct Caso {
        int mese, giorni_impianto, giorni_zona;
        double q_out, q_e1, q_e2, theta, eta_pn, eta_pint;
    };
    const LavoroGenerazione &w = Stato().generazione;
    for (const Caso c : {Caso{4, 15, 9, 1210.198, 1034.775, 114.913, 19.740, 107.052, 109.052},
                         Caso{10, 17, 6, 1335.706, 1177.761, 91.160, 20.133, 106.973, 108.973}}) {
        SCOPED_TRACE(testing::Message() << "month " << c.mese);
        // The script's inputs are this project's.
        ASSERT_EQ(GGme[c.mese], c.giorni_impianto);
        ASSERT_EQ(GGme_zona[c.mese][2], c.giorni_zona);
        ASSERT_NEAR(Qgn_out_Mese[c.mese], c.q_out, c.q_out * 5e-3);
        ASSERT_NEAR(Q_e_in[c.mese][1], c.q_e1, c.q_e1 * 5e-3);
        ASSERT_NEAR(Q_e_in[c.mese][2], c.q_e2, c.q_e2 * 5e-3);
        EXPECT_NEAR(teta_gn_w_mese[c.mese], c.theta, 0.01);
        EXPECT_NEAR(w.eta_Pn_cor[c.mese], c.eta_pn, 0.005);
        EXPECT_NEAR(w.eta_Pint_cor[c.mese], c.eta_pint, 0.005);
    }
}

// The boiler house on a 24 kW standard boiler by the directive method that also makes the hot water,
// with a 50 W constant-speed distribution pump: the boiler's input and its own auxiliaries go to each
// service by the share of the heat it asks of the boiler that month, the pump stays the heating's, and
// a month without heating gives the boiler whole to the hot water
// (tests/engine/mano/generatore_due_servizi.py; sharing the pump too would give the hot water 16.461 MJ
// of electricity in January and 39.860 in April).
TEST(ImpiantoZoneCondivise, BoilerForBothServicesSharedByTheHeatEachAsks)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, [](AmbienteProva &a) {
        CasaCaldaia(a);
        CaldaiaDescritta(1, 0);
        DatiProgetto.potenza_elettrica_distribuzione = 50;
        DatiProgetto.tipo_pompa_elettrica_distribuzione = 0;
    });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_EQ(DatiProgetto.ACSInRisc, 1);
    struct Caso {
        int mese;
        double q_h, q_w, ingresso, ausiliari;              // the script's inputs
        double fuel_h, fuel_w, elettrico_h, elettrico_w;   // its results
    };
    for (const Caso c : {Caso{1, 6717.6709, 544.6526, 8132.1001, 85.5655, 7522.217, 609.883, 213.068, 6.417},
                         Caso{4, 967.4262, 527.0832, 2519.9873, 48.2207, 1631.239, 888.748, 96.014, 17.006},
                         Caso{7, 0, 544.6526, 2115.3257, 43.5801, 0, 2115.326, 0, 43.580}}) {
        SCOPED_TRACE(testing::Message() << "month " << c.mese);
        const int m = c.mese;
        ASSERT_NEAR(Qgn_out_Mese[m], c.q_h, 0.01);
        ASSERT_NEAR(QW_integrazione[m], c.q_w, 0.01);
        ASSERT_NEAR(Qgn_in_HW[m], c.ingresso, 0.01);
        ASSERT_NEAR(Q_gn_aux_mese[m], c.ausiliari, 0.001);
        const BilancioServizioMese &h = BilancioMese(ServizioBilancio::Riscaldamento, m);
        const BilancioServizioMese &w = BilancioMese(ServizioBilancio::AcquaCalda, m);
        EXPECT_NEAR(h.generatori[bilancio::Principale].ingresso, c.fuel_h, 0.01);
        EXPECT_NEAR(w.generatori[bilancio::Principale].ingresso, c.fuel_w, 0.01);
        EXPECT_NEAR(fabbisogno_elettrico_totale[m].H, c.elettrico_h, 0.005);
        EXPECT_NEAR(fabbisogno_elettrico_totale[m].W, c.elettrico_w, 0.005);
        EXPECT_NEAR(w.ausiliari[bilancio::AusiliariGenerazione], c.elettrico_w, 0.005);
        EXPECT_NEAR(h.ausiliari[bilancio::AusiliariDistribuzione], 50 * 24 * GGme[m] * 3600 / 1e6, 0.005);
    }
}

} // namespace
