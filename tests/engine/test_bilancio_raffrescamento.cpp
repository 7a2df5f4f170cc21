// The cooling and ventilation services in the balance record: each subsystem's terms as the steps
// that compute them write them, and the record closing.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

namespace {

void Refrigeratore(RaffrescamentoZona &r, int terminali, int regolazione, float potenza)
{
    r.impianto_installato = 1;
    r.temperatura_raffrescamento = 26;
    r.ComboTipologiaTerminali = terminali;
    r.ComboTipologiaRegolazione = regolazione;
    r.ComboTipologiaSistema = 0;
    r.PotenzaMacchinaFrigorifera = potenza;
    r.EER1 = 2.35f;
    r.EER2 = 2.66f;
    r.EER3 = 2.94f;
    r.EER4 = 2.83f;
}

// July of two zones with chillers of their own and a third without a plant: zone A 1,000 MJ through
// fan coils (terminals 1, 0.97) on a zone thermostat (control 1, 0.90), zone B 600 MJ through split
// units (0, 0.98) on a modulating control (5, 0.94), zone C 400 MJ and no plant. UNI/TS 11300-3's chain
// (tests/engine/mano/bilancio_raffrescamento_mano.py): Q_l,e 43.1727, Q_l,rg 153.6270 MJ, the
// terminals take 1,643.1727 and the machines remove 1,796.7997 MJ; no network or store: 0. The
// machines' electricity is what their EER leaves; the record holds each step's last pass, never a sum
// of passes.
TEST(BilancioRaffrescamento, SubsystemsOfTwoChillerZonesByHand)
{
    AmbienteProva ambiente;
    AzzeraRisultati();
    CostruttoreProgetto p;
    const int a = p.Zona(100, 270, 20), b = p.Zona(60, 160, 20), c = p.Zona(40, 110, 20);
    Refrigeratore(p.zona(a).raffrescamento, 1, 1, 5);
    Refrigeratore(p.zona(b).raffrescamento, 0, 5, 4);
    GGme_raffrescamento = {};
    for (const int z : {a, b, c})
        GGme_raffrescamento[7][z] = 31;
    Q_C_mese[7][a] = 1000;
    Q_C_mese[7][b] = 600;
    Q_C_mese[7][c] = 400;
    Stato().freddo_pdc.Q_C_edificio_mese[7] = 2000;
    for (int passo = 1; passo <= 2; ++passo) {
        SCOPED_TRACE(passo);
        CalcolaRaffrescamento();
        const BilancioServizioMese &r = BilancioMese(ServizioBilancio::Raffrescamento, 7);
        EXPECT_NEAR(r.fabbisogno, 1600, 1e-2);
        EXPECT_NEAR(r.freddo.perdita_emissione, 43.1727, 1e-3);
        EXPECT_NEAR(r.freddo.perdita_regolazione, 153.6270, 1e-3);
        EXPECT_NEAR(r.freddo.ingresso_emissione, 1643.1727, 1e-2);
        EXPECT_NEAR(r.freddo.uscita_distribuzione, 1796.7997, 1e-2);
        EXPECT_NEAR(r.freddo.ingresso_distribuzione, 1796.7997, 1e-2);
        EXPECT_NEAR(r.perdite[bilancio::EmissioneRegolazione], 43.1727 + 153.6270, 1e-2);
        EXPECT_EQ(r.perdite[bilancio::Distribuzione], 0);
        EXPECT_EQ(r.perdite[bilancio::Accumulo], 0);
        const QuotaGeneratoreBilancio &g = r.generatori[bilancio::Refrigeratori];
        EXPECT_EQ(g.tipo, TipoGeneratoreBilancio::PompaCalore);
        EXPECT_EQ(g.vettore, VettoreBilancio::Elettricita);
        EXPECT_NEAR(g.calore, 1796.7997, 1e-2);
        EXPECT_NEAR(g.ingresso, Qe_l[7], 1e-3);
        // Each zone's machine at its own corrected EER, the month's mean between them.
        EXPECT_NEAR(g.ingresso, 1145.4754 / etaMM_zona[7][a] + 651.3244 / etaMM_zona[7][b], 0.05);
        EXPECT_FALSE(r.generatori[bilancio::PompaCaloreRaffrescamento].Presente());
        EXPECT_NEAR(r.Fornito(), r.Richiesto(), 1e-2);
        // The same chain by subsystem: each closes, and its efficiency is the service's (eta_e
        // 0.973726, eta_rg 0.914500, the network 1).
        using SS = bilancio::Sottosistema;
        for (const SS k : {SS::Emissione, SS::Regolazione, SS::Distribuzione})
            EXPECT_NEAR(r.Sottosistema(k).Scarto(), 0, 1e-2) << int(k);
        EXPECT_NEAR(r.Sottosistema(SS::Emissione).uscita, 1600, 1e-2);
        EXPECT_NEAR(r.Sottosistema(SS::Emissione).Rendimento(), 0.973726, 2e-6);
        EXPECT_NEAR(r.Sottosistema(SS::Regolazione).ingresso, 1796.7997, 1e-2);
        EXPECT_NEAR(r.Sottosistema(SS::Regolazione).Rendimento(), 0.914500, 2e-6);
        EXPECT_NEAR(r.Sottosistema(SS::Distribuzione).Rendimento(), 1, 1e-6);
        // A month without cooling days: the chillers there, nothing removed.
        const BilancioServizioMese &gennaio = BilancioMese(ServizioBilancio::Raffrescamento, 1);
        EXPECT_TRUE(gennaio.generatori[bilancio::Refrigeratori].Presente());
        EXPECT_EQ(gennaio.Fornito(), 0);
        EXPECT_EQ(gennaio.fabbisogno, 0);
    }
}

// The one-zone house whose air a unit supplies through a 10 m duct inside the zone, with a recovery of
// nominal 0.75 (0.60 as reckoned): in January 158.4 m³/h of outdoor air at 0.4 degC leave the recovery
// at 0.4 + 0.6 x 19.6 = 12.16 degC, 1,663.09 MJ over the 744 h of its heating days; the coil heats
// them the rest of the way, together the air's whole 20 - 0.4 K. The supply fan, 60 W all year, is the
// ventilation's electricity: 160.704 MJ in January (tests/engine/mano/bilancio_raffrescamento_mano.py).
TEST(BilancioVentilazione, FansAndTheRecoveredHeatOfAnAirUnit)
{
    for (const float nominale : {0.75f, 0.0f}) {
        SCOPED_TRACE(nominale);
        AmbienteProva ambiente;
        CostruisciProgettoProva(ambiente, [nominale](AmbienteProva &a) {
            CasaCaldaia(a);
            ZonaTermica &z = ZoneTermiche[1];
            VentilazioneMeccanicaZona(z);
            UnitaTrattamentoAriaCondotta(nominale);
        });
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);
        ASSERT_NEAR(PortataUTATotale, 158.4, 0.05);
        const BilancioServizioMese &v = BilancioMese(ServizioBilancio::Ventilazione, 1);
        EXPECT_NEAR(v.ventilazione.calore_recuperato, nominale > 0 ? 1663.09 : 0.0, 0.5);
        EXPECT_NEAR(v.ventilazione.ventilatori, 60.0 * 744 * 3.6 / 1000, 1e-3);
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            const double aria = (20 - DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)]) * PortataUTATotale * 1200 *
                                GGme[m] * 24 / 3600 / 1000 * 3.6;
            EXPECT_NEAR(BilancioMese(ServizioBilancio::Riscaldamento, m).perdite[bilancio::BatteriaUTA] +
                            BilancioMese(ServizioBilancio::Ventilazione, m).ventilazione.calore_recuperato,
                        std::max(aria, 0.0), 0.5);
            EXPECT_FLOAT_EQ(BilancioMese(ServizioBilancio::Ventilazione, m).ventilazione.ventilatori,
                            fabbisogno_elettrico_totale[std::size_t(m)].V);
        }
    }
}

} // namespace
