// Each carrier at its own primary-energy factors on the boiler house of Torino: each fuel at the
// decree's (a hot-water heater on another fuel at its own), PV beside a cogenerator earning only the
// electricity the building uses, a biomass generator's auxiliaries as grid electricity of the services it
// serves.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// DM 26/06/2015, Allegato 1, Tabella 1 (fP,nren, fP,ren): grid electricity 1.95 and 0.47; natural gas
// and LPG 1.05 and 0; gas oil 1.07 and 0; coal 1.10 and 0; solid biomass 0.20 and 0.80.
constexpr double ReteNren = 1.95, ReteRen = 0.47;

void Combustibile(int codice)
{
    DatiProgetto.TipoCombustibile = codice;
    ImpostaDatiCombustibile(codice);
    ImpostaFattoriCombustibile(codice);   // as choosing the fuel on the generator page does
}

bool Vicino(double a, double b) { return std::abs(a - b) <= 0.05 + 1e-5 * std::abs(b); }

// The house with a boiler that makes the hot water too: its fuel at its own factor, the grid
// electricity of the auxiliaries at the grid's. Its efficiencies do not hang on the fuel, so every
// fuel burns the same energy and EP,nren moves by the factors alone (gas oil: 0.02 of the fuel above
// gas).
TEST(FattoriVettori, EachFuelAtItsOwnFactors)
{
    const struct {
        const char *nome;
        int codice;
        double nren, ren;
    } casi[] = {
        {"natural gas", 0, 1.05, 0}, {"LPG", 1, 1.05, 0}, {"gas oil", 2, 1.07, 0}, {"coal", 3, 1.10, 0},
        {"pellets", 9, 0.20, 0.80},
    };
    double fuel_gas = 0, ep_gas = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva a;
        CostruisciProgettoProva(a, [&](AmbienteProva &x) {
            CasaCaldaia(x);
            Combustibile(c.codice);
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const double fuel = energia_fossile_nearby[0].Totale, rete = energia_elettrica_nearby[0].Totale;
        ASSERT_GT(fuel, 10000);
        EXPECT_TRUE(Vicino(energia_primaria_nren[0].Totale, c.nren * fuel + ReteNren * rete))
            << energia_primaria_nren[0].Totale << " against " << c.nren * fuel + ReteNren * rete;
        EXPECT_TRUE(Vicino(energia_primaria_ren[0].Totale, c.ren * fuel + ReteRen * rete))
            << energia_primaria_ren[0].Totale << " against " << c.ren * fuel + ReteRen * rete;
        if (c.codice == 0) {
            fuel_gas = fuel;
            ep_gas = energia_primaria_nren[0].Totale;
        }
        if (c.codice == 2) {
            EXPECT_NEAR(fuel, fuel_gas, 0.1);
            EXPECT_NEAR(energia_primaria_nren[0].Totale - ep_gas, 0.02 * fuel, 0.1);
        }
    }
}

// A gas-oil boiler for heating and a gas or LPG heater of its own for the hot water: each fuel at its
// own factor, 1.07 on the heating's, 1.05 on the hot water's. A heater whose kind names no fuel burns
// the boiler's.
TEST(FattoriVettori, AHotWaterHeaterOnAnotherFuelAtItsOwnFactor)
{
    const struct {
        int apparecchio;
        double nren_W;
    } casi[] = {{2, 1.05}, {12, 1.05}, {8, 1.07}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.apparecchio);
        AmbienteProva a;
        CostruisciProgettoProva(a, [&](AmbienteProva &x) {
            CasaCaldaia(x);
            Combustibile(2);
            DatiProgetto.ACSInRisc = 0;
            DatiProgetto.acqua_calda_tipo_apparecchio = c.apparecchio;
        });
        EseguiCalcolo();
        const ValoriServizi &f = energia_fossile_nearby[0];
        ASSERT_GT(f.W, 1000);
        EXPECT_TRUE(Vicino(energia_primaria_nren_fossile_nearby[0].H, 1.07 * f.H));
        EXPECT_TRUE(Vicino(energia_primaria_nren_fossile_nearby[0].W, c.nren_W * f.W))
            << energia_primaria_nren_fossile_nearby[0].W << " against " << c.nren_W * f.W;
        EXPECT_TRUE(Vicino(energia_primaria_nren_fossile_nearby[0].Totale, 1.07 * f.H + c.nren_W * f.W));
    }
}

// PV of 20 and 60 m² at 60° south-west beside the 2.5 kW cogenerator: PV covers the uses first, each
// month at most the electricity the building uses, at fP,ren 1; what it exports earns nothing, the
// cogenerator's electricity is charged as its fuel. EP,ren is the PV used plus the grid's renewable
// share, and the renewable share of the whole never above it.
TEST(FattoriVettori, PVBesideACogeneratorEarnsOnlyTheElectricityTheBuildingUses)
{
    for (float superficie : {20.0f, 60.0f}) {
        SCOPED_TRACE(superficie);
        AmbienteProva a;
        CostruisciProgettoProva(a, [&](AmbienteProva &x) {
            CasaCaldaia(x);
            Cogeneratore();
            TipoDatiProgetto &d = DatiProgetto;
            d.rinnovabili_fotovoltaico = 1;
            d.rinnovabili_fv_inclinazione = 60;
            d.rinnovabili_fv_azimut = 45;
            d.rinnovabili_fv_tipo_superficie = 0;
            d.rinnovabili_fv_Kpv = 0.15f;
            d.rinnovabili_fv_sup_tot = superficie;
            d.rinnovabili_fv_tipo_ventilazione = 1;
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        double usata = 0, fabbisogno = 0;
        for (int m = 1; m <= 12; ++m) {
            usata += std::min(double(E_el_pv_out[m]), double(fabbisogno_elettrico_totale[m].Totale));
            fabbisogno += fabbisogno_elettrico_totale[m].Totale;
        }
        ASSERT_GT(E_el_pv_out_tot, 2 * fabbisogno) << "the PV exports most of what it makes";
        const double ren = energia_primaria_ren[0].Totale;
        EXPECT_TRUE(Vicino(ren, usata + ReteRen * energia_elettrica_nearby[0].Totale)) << ren << " against " << usata;
        EXPECT_LE(ren, fabbisogno + ReteRen * energia_elettrica_nearby[0].Totale + 0.05);
        EXPECT_NEAR(QR[0].Totale, ren / (ren + energia_primaria_nren[0].Totale), 1e-4);
    }
}

// A 15 kW pellet boiler, the only generator, with 10 / 40 / 100 W auxiliaries at no, 30 % and full
// load: their electricity, t x W(beta) / 1000 x 3.6 with W interpolated on the load factor
// beta = Phi / Pn (tests/engine/mano/ausiliari_biomassa_acs.py), is grid electricity at fP,nren 1.95 and
// fP,ren 0.47. With a gas heater for the hot water it runs the heating hours at the heating's heat, all
// heating's. Making the hot water too it runs every day it serves either, the summer's hot water alone
// among them, at both services' heat: the heating and the hot water share that electricity, a month of
// hot water alone the hot water's.
TEST(FattoriVettori, ABiomassGeneratorsAuxiliariesAreGridElectricityOfTheServicesItServes)
{
    for (const int acqua_dalla_caldaia : {1, 0}) {
        SCOPED_TRACE(acqua_dalla_caldaia);
        const auto costruisci = [=](float w0, float w30, float w100) {
            return [=](AmbienteProva &x) {
                CasaCaldaia(x);
                TipoDatiProgetto &d = DatiProgetto;
                d.tipog = "B";
                d.rinnovabili_biomasse = 1;
                d.biomasse.tipologia_generatore = 2;
                d.biomasse.potenza_utile_nominale = 15;
                d.biomasse.zone_servite = QStringLiteral("  1");
                d.biomasse.potenza_ele_ausiliari_carico_nullo = w0;
                d.biomasse.potenza_ele_ausiliari_carico_parziale = w30;
                d.biomasse.potenza_ele_ausiliari_carico_pieno = w100;
                d.ACSInRisc = acqua_dalla_caldaia;
                if (!acqua_dalla_caldaia)
                    d.acqua_calda_tipo_apparecchio = 2;
            };
        };
        AmbienteProva a;
        CostruisciProgettoProva(a, costruisci(0, 0, 0));
        EseguiCalcolo();
        const double rete0 = energia_elettrica_nearby[0].H + energia_elettrica_nearby[0].W,
                     nren0 = energia_primaria_nren[0].H + energia_primaria_nren[0].W,
                     ren0 = energia_primaria_ren[0].H + energia_primaria_ren[0].W, reteW0 = energia_elettrica_nearby[0].W;

        CostruisciProgettoProva(a, costruisci(10, 40, 100));
        EseguiCalcolo();
        const auto energia = [](int giorni, double calore) {
            if (giorni <= 0)
                return 0.0;
            const double t = 24.0 * giorni, beta = calore / 3.6 / t / 15;
            const double w = beta <= 0.3 ? 10 + (40 - 10) * beta / 0.3 : 40 + (100 - 40) * (beta - 0.3) / 0.7;
            return t * w / 1000 * 3.6;
        };
        double ausiliari = 0, estate = 0;
        int mesi_solo_acqua = 0;
        for (int m = 1; m <= 12; ++m) {
            const int giorni = acqua_dalla_caldaia ? std::max(GGme[m], GGme_acs[m]) : GGme[m];
            const double calore = Q_gn_out_bio[m] + (acqua_dalla_caldaia ? QW_integrazione[m] : 0.0);
            const double e = energia(giorni, calore);
            ausiliari += e;
            const BilancioServizioMese &H = BilancioMese(ServizioBilancio::Riscaldamento, m);
            const BilancioServizioMese &W = BilancioMese(ServizioBilancio::AcquaCalda, m);
            // The generator's own in its slot; the services' generation auxiliaries share them.
            EXPECT_NEAR(H.generatori[bilancio::Principale].ausiliari, e, 0.01 + 1e-4 * e) << m;
            if (GGme[m] <= 0) {
                EXPECT_NEAR(H.ausiliari[bilancio::AusiliariGenerazione], 0, 1e-3) << m;
                EXPECT_NEAR(W.ausiliari[bilancio::AusiliariGenerazione] - Ene_ele_pompa_collegamento[m] - Ene_ele_pompa_solare[m],
                            e, 0.01 + 1e-4 * e)
                    << m;
                if (acqua_dalla_caldaia) {
                    ++mesi_solo_acqua;
                    estate += e;
                }
            }
        }
        ASSERT_GT(ausiliari, 100);
        if (acqua_dalla_caldaia) {
            ASSERT_GE(mesi_solo_acqua, 4);
            ASSERT_GT(estate, 50) << "the summer's hot water draws the auxiliaries' zero-load power at least";
            EXPECT_GT(energia_elettrica_nearby[0].W - reteW0, estate - 0.05);
        } else {
            EXPECT_TRUE(Vicino(energia_elettrica_nearby[0].W, reteW0));
        }
        const double rete = energia_elettrica_nearby[0].H + energia_elettrica_nearby[0].W - rete0;
        EXPECT_TRUE(Vicino(rete, ausiliari)) << rete << " against " << ausiliari;
        EXPECT_TRUE(Vicino(energia_primaria_nren[0].H + energia_primaria_nren[0].W - nren0, ReteNren * ausiliari));
        EXPECT_TRUE(Vicino(energia_primaria_ren[0].H + energia_primaria_ren[0].W - ren0, ReteRen * ausiliari));
        EXPECT_LT(QR[0].H, 0.8f - 0.002f);
    }
}

// A district-heating substation's auxiliaries of 50 W run every day it is kept hot: with the hot water
// it makes, every day of the year, the heating days' part the heating's (shared with the hot water by
// the month's shares of the output, as every auxiliary of the generator) and the other days' part, a
// partly heated month's rest included, the hot water's; with a heater of its own for the hot water, the
// heating days alone. Grid electricity at 1.95 / 0.47. Figures of tests/engine/mano/sottostazione_ausiliari.py
// (MJ): a day 4.32; the year 790.56 + 786.24 = 1,576.80 with the hot water, 790.56 without.
TEST(FattoriVettori, ASubstationsAuxiliariesAreGridElectricityOfTheServiceItServes)
{
    constexpr double Riscaldamento[12] = {133.92, 120.96, 133.92, 64.80, 0, 0, 0, 0, 0, 73.44, 129.60, 133.92};
    constexpr double SoloAcqua[12] = {0, 0, 0, 64.80, 133.92, 129.60, 133.92, 133.92, 129.60, 60.48, 0, 0};
    const struct {
        const char *nome;
        const char *tipog;
        bool acqua_dalla_sottostazione;
        double anno;
    } casi[] = {
        {"district heating making the hot water", "L", true, 1576.80},
        {"no generator but the substation, making the hot water", "A", true, 1576.80},
        {"district heating, a gas heater for the hot water", "L", false, 790.56},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const auto costruisci = [&](float potenza) {
            return [=](AmbienteProva &x) {
                CasaCaldaia(x);
                TipoDatiProgetto &d = DatiProgetto;
                d.tipog = c.tipog;
                d.rinnovabili_teleriscaldamento = 1;
                d.teleriscaldamento.potenza_ausiliari_ele = potenza;
                if (!c.acqua_dalla_sottostazione) {
                    d.ACSInRisc = 0;
                    d.acqua_calda_tipo_apparecchio = 2;
                }
            };
        };
        AmbienteProva a;
        CostruisciProgettoProva(a, costruisci(0));
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        const SerieMesi risc0 = Ene_ele_tot_aux_risc, acs0 = Ene_ele_tot_aux_acs;
        const ValoriServizi rete0 = energia_elettrica_nearby[0], nren0 = energia_primaria_nren[0],
                            ren0 = energia_primaria_ren[0];
        CostruisciProgettoProva(a, costruisci(50));
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        // The heating days' part shared as the balance shares the generator's auxiliaries: the hot
        // water's share of it beside the other days' whole.
        double acqua = 0;
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const double h = Riscaldamento[m - 1], w = c.acqua_dalla_sottostazione ? SoloAcqua[m - 1] : 0.0;
            EXPECT_NEAR(Ene_ele_tot_aux_risc[m] - risc0[m], h, 0.01);
            EXPECT_NEAR(Ene_ele_tot_aux_acs[m] - acs0[m], w, 0.01);
            acqua += w + (c.acqua_dalla_sottostazione ? proporzione_W[m] * h : 0.0);
        }
        EXPECT_TRUE(Vicino(energia_elettrica_nearby[0].Totale - rete0.Totale, c.anno))
            << energia_elettrica_nearby[0].Totale - rete0.Totale;
        EXPECT_TRUE(Vicino(energia_elettrica_nearby[0].W - rete0.W, acqua)) << energia_elettrica_nearby[0].W - rete0.W;
        EXPECT_TRUE(Vicino(energia_primaria_nren[0].Totale - nren0.Totale, ReteNren * c.anno))
            << energia_primaria_nren[0].Totale - nren0.Totale;
        EXPECT_TRUE(Vicino(energia_primaria_ren[0].Totale - ren0.Totale, ReteRen * c.anno));
        EXPECT_TRUE(Vicino(energia_primaria_nren[0].W - nren0.W, ReteNren * acqua))
            << energia_primaria_nren[0].W - nren0.W << " against " << ReteNren * acqua;
        EXPECT_TRUE(Vicino(energia_primaria_nren[0].H - nren0.H, ReteNren * (c.anno - acqua)));
    }
}

} // namespace
