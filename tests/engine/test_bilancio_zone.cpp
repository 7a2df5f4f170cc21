// The zones' balance every file writes, on the cooled two-zone building with hot water and an unheated
// space beside its second zone: each figure against the relation the standard or the chain's own steps
// give it, formed here from other terms than the record's own (the losses the report steps form, the sky
// radiation's power over the service's days, the definition of the reduction factor), and the zones'
// shares adding up to the building.
#include "ambiente_prova.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

void Vicino(double scritto, double atteso, const char *cosa, int m, int z)
{
    EXPECT_NEAR(scritto, atteso, 1e-4 * std::max(1.0, std::abs(atteso))) << cosa << " month " << m << " zone " << z;
}

// W over days in MJ: 24 h x 3600 s / 1e6.
double Energia(double watt, double giorni) { return watt * giorni * 0.0864; }

} // namespace

TEST(BilancioZone, EachZonesFigureByItsRuleAndTheZonesAddUpToTheBuilding)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, EdificioRaffrescato);
    // An unheated store room beside zone 2, its reduction factor from the table.
    ZonaNonRiscaldata &u = ZoneNonRiscaldate[3];
    u.usato = QStringLiteral("S");
    u.volume = 40;
    u.tipo_calcolo = 1;
    u.Btrx = 0.6f;
    std::vector<int> zone;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZoneTermiche[std::size_t(z)].usato == QLatin1String("S"))
            zone.push_back(z);
    ASSERT_EQ(zone.size(), 2u);
    u.zona_termica = zone[1];
    // The outer surface resistance of every type, which the sky radiation takes (EN ISO 6946's 0.04).
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        if (StruttureEdilizieTipo[std::size_t(t)].usato == QLatin1String("S"))
            StruttureEdilizieTipo[std::size_t(t)].resistenza_termica_sup_esterna = 0.04f;
    EseguiCalcolo();
    const BilancioPerZona &b = Stato().bilancio_zone;
    const TipoDatiProgetto &d = DatiProgetto;

    float area = 0;
    for (const int z : zone)
        area += ZoneTermiche[std::size_t(z)].superfice_utile;
    ASSERT_GT(Qh_W_tot, 0);
    for (int m = 1; m <= 12; ++m) {
        const std::size_t k = std::size_t(m);
        double acs = 0;
        for (const int z : zone) {
            const std::size_t j = std::size_t(z);
            // The hot water by the zone's floor area (no zone types its own litres).
            Vicino(b.acs[k][j], Qh_W_Mese[k] * ZoneTermiche[j].superfice_utile / area, "hot water by floor area", m, z);
            acs += b.acs[k][j];
            // Emission and control lose what the report's loss steps give them: Q (1 - eta) / eta.
            Vicino(b.emissione_H.ingresso[k][j] - b.emissione_H.uscita[k][j], Q_l_e_zona[k][j], "emission loss", m, z);
            Vicino(b.emissione_H.perdite[k][j], Q_l_e_zona[k][j], "emission loss", m, z);
            Vicino(b.regolazione_H.ingresso[k][j] - b.regolazione_H.uscita[k][j], Q_l_rg_zona[k][j], "control loss", m, z);
            Vicino(b.regolazione_H.uscita[k][j], b.emissione_H.ingresso[k][j], "control feeds emission", m, z);
            // The zone's sky radiation over each service's own days (UNI/TS 11300-1 (8): Phi_r x t).
            Vicino(b.riscaldamento.extra_flusso[k][j], Energia(Phi_r_zona[j][k], GGme_zona[k][j]), "heating sky radiation", m, z);
            Vicino(b.raffrescamento.extra_flusso[k][j], Energia(Phi_r_zona[j][k], GGme_raffrescamento[k][j]),
                   "cooling sky radiation", m, z);
            Vicino(b.emissione_C.ingresso[k][j] - b.emissione_C.uscita[k][j], QC_l_e_k_zona[k][j], "cooling emission loss", m, z);
        }
        Vicino(acs, Qh_W_Mese[k], "the zones' hot water is the building's", m, 0);
        // The unheated space by its reduction factor: btr = (theta_i - theta_u) / (theta_i - theta_e).
        const double te = d.DatiClimatici.temperature_esterne[k];
        const double ti = ZoneTermiche[std::size_t(zone[1])].temperatura_interna;
        Vicino(b.non_riscaldate.temperatura[k][3], ti - 0.6 * (ti - te), "unheated temperature", m, 3);
    }
    // The year: the months' sums, the loss the input less the output, the efficiency output over input.
    for (const int z : zone) {
        const std::size_t j = std::size_t(z);
        double uscita = 0, ingresso = 0, fabbisogno = 0;
        for (int m = 1; m <= 12; ++m) {
            uscita += b.emissione_H.uscita[std::size_t(m)][j];
            ingresso += b.emissione_H.ingresso[std::size_t(m)][j];
            fabbisogno += Q_H_mese[std::size_t(m)][j];
        }
        ASSERT_GT(uscita, 0);
        // Every term the checks above compare holds a figure: none passes on zeros.
        ASSERT_GT(b.emissione_H.perdite[0][j], 0);
        ASSERT_GT(b.regolazione_H.perdite[0][j], 0);
        ASSERT_GT(b.emissione_C.perdite[0][j], 0);
        ASSERT_GT(b.raffrescamento.extra_flusso[0][j], 0);
        ASSERT_GT(b.riscaldamento.extra_flusso[0][j], 0);
        Vicino(b.emissione_H.uscita[0][j], uscita, "emission output of the year", 0, z);
        Vicino(b.emissione_H.perdite[0][j], ingresso - uscita, "emission loss of the year", 0, z);
        Vicino(b.emissione_H.rendimento[0][j], uscita / ingresso, "emission efficiency of the year", 0, z);
        Vicino(b.riscaldamento.fabbisogno[0][j], fabbisogno, "heating need of the year", 0, z);
    }
    // The hot water per heated volume: the Lombardia scheme's index for uses other than dwellings.
    Vicino(b.EP_W_nd_volume, Qh_W_tot / d.volume / 3.6, "hot water per m3", 0, 0);
}

TEST(BilancioZone, TheHotWaterPerVolumeIsNoNumberOverNoVolume)
{
    AmbienteProva ambiente;
    CostruisciProgettoProva(ambiente, CasaCaldaia);
    // 36,000 MJ over 100 m3: 100 kWh/m3; over no volume, or a negative one, none.
    Qh_W_tot = 36000;
    for (const auto &[volume, atteso] : {std::pair{100.0f, 100.0f}, {0.0f, 0.0f}, {-5.0f, 0.0f}, {std::nanf(""), 0.0f}}) {
        DatiProgetto.volume = volume;
        RegistraBilancioZone();
        EXPECT_FLOAT_EQ(Stato().bilancio_zone.EP_W_nd_volume, atteso) << volume;
    }
}
