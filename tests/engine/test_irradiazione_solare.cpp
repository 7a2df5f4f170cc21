// The tilted-plane model against the beam ratio integrated numerically over the hours in which the sun
// is above the horizon and in front of the plane (UNI 8477-1 incidence written out here).
#include "engine/irradiazione_solare.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Rad = 3.14159265358979323846 / 180.0;
const double Declinazione[13] = {0, -20.9, -12.61, -2.04, 9.48, 18.67, 23.04, 21.35, 13.99, 3.34, -8.22, -18.04, -22.84};

// Daily beam ratio by a fine midpoint sum of max(0, cos θ) over the hours with the sun up.
double RbNumerico(int mese, double phi, double beta, double gamma)
{
    const double d = Declinazione[mese] * Rad, f = phi * Rad, b = beta * Rad, g = gamma * Rad;
    const int passi = 200000;
    double piano = 0, orizzontale = 0;
    for (int i = 0; i < passi; ++i) {
        const double w = -3.14159265358979323846 + (i + 0.5) * 2 * 3.14159265358979323846 / passi;
        const double cz = std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(w);
        if (cz <= 0)
            continue;
        const double ct = std::sin(d) * std::sin(f) * std::cos(b) - std::sin(d) * std::cos(f) * std::sin(b) * std::cos(g)
            + std::cos(d) * std::cos(f) * std::cos(b) * std::cos(w)
            + std::cos(d) * std::sin(f) * std::sin(b) * std::cos(g) * std::cos(w)
            + std::cos(d) * std::sin(b) * std::sin(g) * std::sin(w);
        piano += std::max(ct, 0.0);
        orizzontale += cz;
    }
    return piano / orizzontale;
}

TEST(IrradiazioneSolare, BeamRatioMatchesTheClippedIntegral)
{
    struct Piano { double beta, gamma; };
    const Piano piani[] = {{90, 0}, {90, 180}, {90, -90}, {90, 90}, {90, 45}, {90, 135}, {45, 0}, {45, 180}, {45, 90}, {30, -60}};
    for (const double phi : {37.0, 42.0, 46.0})
        for (const int mese : {1, 4, 7})
            for (const Piano &p : piani) {
                const IrradiazioneMese r = CalcolaIrradiazioneMese(mese, float(phi), float(p.beta), float(p.gamma), 0.2f,
                                                                   1, 1, VarianteIrradiazione::Fotovoltaico);
                const double atteso = RbNumerico(mese, phi, p.beta, p.gamma);
                EXPECT_NEAR(r.Rb, atteso, 2e-3 + 2e-3 * atteso)
                    << "phi " << phi << " month " << mese << " beta " << p.beta << " gamma " << p.gamma;
            }
}

TEST(IrradiazioneSolare, EastAndWestAreSymmetricAndSouthVerticalInJanuary)
{
    for (const int mese : {1, 4, 7, 10}) {
        const auto est = CalcolaIrradiazioneMese(mese, 42, 90, -90, 0.2f, 2, 3, VarianteIrradiazione::Fotovoltaico);
        const auto ovest = CalcolaIrradiazioneMese(mese, 42, 90, 90, 0.2f, 2, 3, VarianteIrradiazione::Fotovoltaico);
        EXPECT_NEAR(est.risultato, ovest.risultato, 1e-3f * ovest.risultato) << mese;
    }
    // South, vertical, 45°, January: lit over the whole day above the horizon.
    const auto s = CalcolaIrradiazioneMese(1, 45, 90, 0, 0.2f, 2, 3, VarianteIrradiazione::DatiClimatici);
    EXPECT_NEAR(s.omega_primo, -67.55f, 0.01f);
    EXPECT_NEAR(s.omega_secondo, 67.55f, 0.01f);
    EXPECT_NEAR(s.Rb, 2.90f, 0.01f);
}

TEST(IrradiazioneSolare, LatitudeLookupAndHorizontalPlane)
{
    EXPECT_FLOAT_EQ(ValoreLatitudine(IrradiazioneExtraatmosferica, 1, 37), 17.10f);
    EXPECT_FLOAT_EQ(ValoreLatitudine(IrradiazioneExtraatmosferica, 1, 30), 17.10f);
    EXPECT_FLOAT_EQ(ValoreLatitudine(IrradiazioneExtraatmosferica, 1, 45.5f), (12.17f + 11.55f) / 2);
    EXPECT_FLOAT_EQ(ValoreLatitudine(IrradiazioneExtraatmosferica, 1, 47), 10.94f);
    EXPECT_FLOAT_EQ(ValoreLatitudine(AngoloOrarioTramonto, 6, 60), 117.13f);
    EXPECT_FLOAT_EQ(ValoreLatitudine(AngoloOrarioTramonto, 6, -1), 0);
    EXPECT_FLOAT_EQ(ValoreLatitudine(AngoloOrarioTramonto, 6, 91), 0);

    // Horizontal plane: R = 1, the PV result is Hh·days.
    const auto h = CalcolaIrradiazioneMese(3, 41, 0, 30, 0.5f, 2, 4, VarianteIrradiazione::Fotovoltaico);
    EXPECT_NEAR(h.Rb, 1, 1e-3);
    EXPECT_NEAR(h.R, 1, 1e-3);
    EXPECT_NEAR(h.risultato, 6 * 31, 0.2f);

    // No latitude: no extraterrestrial irradiation, the collector gets nothing.
    const auto fuori = CalcolaIrradiazioneMese(1, -5, 30, 0, 0.2f, 2, 3, VarianteIrradiazione::Collettori);
    EXPECT_EQ(fuori.KT, 0);
    EXPECT_EQ(fuori.risultato, 0);
    // A month without sun on the horizontal plane keeps the previous beam ratio.
    EXPECT_FLOAT_EQ(fuori.Rb, 0);
    const auto senza = CalcolaIrradiazioneMese(1, -5, 30, 0, 0.2f, 0, 0, VarianteIrradiazione::Fotovoltaico, 1.5f);
    EXPECT_FLOAT_EQ(senza.Rb, 1.5f);
    EXPECT_EQ(senza.frazione_diffusa, 0);

    EXPECT_FLOAT_EQ(AlbedoSuperficie(0), 0.75f);
    EXPECT_FLOAT_EQ(AlbedoSuperficie(14), 0.60f);
    EXPECT_FLOAT_EQ(AlbedoSuperficie(15), 0.2f);
    EXPECT_FLOAT_EQ(AlbedoSuperficie(-1), 0.2f);
}

} // namespace

// One plane, one irradiation: the solar collectors and the PV modules take the card's own split of the
// horizontal irradiation into beam and diffuse, and both give the isotropic sky written out here,
// H = Hh·[(1 − Hd/Hh)·Rb + Hd/Hh·(1 + cos β)/2 + ρ·(1 − cos β)/2] over the month's days.
TEST(IrradiazioneSolare, CollectorsAndModulesOnOnePlaneTakeTheCardsSplit)
{
    const struct Caso {
        const char *nome;
        int mese;
        double phi, beta, gamma, diffusa, diretta;
    } casi[] = {
        {"Milano, dicembre, S verticale", 12, 45.4667, 90, 0, 1.6, 1.1},
        {"Milano, dicembre, S 60°", 12, 45.4667, 60, 0, 1.6, 1.1},
        {"Milano, dicembre, S 30°", 12, 45.4667, 30, 0, 1.6, 1.1},
        {"Milano, gennaio, S 45°", 1, 45.4667, 45, 0, 2.0, 2.2},
        {"Roma, novembre, N verticale", 11, 41.9, 90, 180, 2.4, 3.5},
        {"Palermo, luglio, E 30°", 7, 38.1167, 30, -90, 6.0, 19.5},
    };
    const int giorni[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const double rho = 0.2;
    for (const Caso &c : casi) {
        const IrradiazioneMese pannello = CalcolaIrradiazioneMese(c.mese, float(c.phi), float(c.beta), float(c.gamma),
                                                                 float(rho), float(c.diffusa), float(c.diretta),
                                                                 VarianteIrradiazione::Fotovoltaico);
        const IrradiazioneMese collettore = CalcolaIrradiazioneMese(c.mese, float(c.phi), float(c.beta), float(c.gamma),
                                                                   float(rho), float(c.diffusa), float(c.diretta),
                                                                   VarianteIrradiazione::Collettori);
        const double Hh = c.diffusa + c.diretta, fd = c.diffusa / Hh, cb = std::cos(c.beta * Rad);
        const double atteso =
            Hh * ((1 - fd) * RbNumerico(c.mese, c.phi, c.beta, c.gamma) + fd * (1 + cb) / 2 + rho * (1 - cb) / 2) *
            giorni[c.mese];
        EXPECT_NEAR(collettore.risultato, pannello.risultato, 1e-4 * pannello.risultato) << c.nome;
        EXPECT_NEAR(collettore.risultato, atteso, 2e-3 * atteso) << c.nome;
        EXPECT_NEAR(collettore.frazione_diffusa, fd, 1e-6) << c.nome;
    }
}
