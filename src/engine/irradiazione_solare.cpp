// Isotropic model of the irradiation on tilted planes (UNI 8477-1): the beam part scaled by the monthly
// beam ratio, the diffuse part by the sky view, the reflected part by the ground view.

#include "engine/irradiazione_solare.h"

#include "engine/stato_calcolo.h"
#include "model/calcoli.h"

#include <algorithm>
#include <cmath>
#include <vector>

const float DeclinazioneSolare[13] = {0,     -20.9f, -12.61f, -2.04f, 9.48f,   18.67f, 23.04f,
                                      21.35f, 13.99f, 3.34f,   -8.22f, -18.04f, -22.84f};

// arccos(-tan φ · tan δ) of the declinations above.
const float AngoloOrarioTramonto[13][11] = {
    {},
    {73.28f, 72.64f, 71.99f, 71.31f, 70.61f, 69.89f, 69.14f, 68.36f, 67.55f, 66.71f, 65.83f},
    {80.29f, 79.93f, 79.56f, 79.18f, 78.79f, 78.38f, 77.96f, 77.52f, 77.07f, 76.61f, 76.12f},
    {88.46f, 88.41f, 88.35f, 88.29f, 88.23f, 88.16f, 88.10f, 88.03f, 87.96f, 87.89f, 87.81f},
    {97.23f, 97.50f, 97.77f, 98.05f, 98.35f, 98.65f, 98.96f, 99.28f, 99.61f, 99.96f, 100.32f},
    {104.75f, 105.31f, 105.88f, 106.47f, 107.08f, 107.71f, 108.37f, 109.04f, 109.75f, 110.48f, 111.24f},
    {108.69f, 109.41f, 110.15f, 110.91f, 111.70f, 112.52f, 113.37f, 114.25f, 115.17f, 116.13f, 117.13f},
    {107.13f, 107.78f, 108.45f, 109.15f, 109.86f, 110.61f, 111.38f, 112.18f, 113.01f, 113.88f, 114.78f},
    {100.82f, 101.22f, 101.64f, 102.07f, 102.51f, 102.96f, 103.43f, 103.92f, 104.43f, 104.95f, 105.50f},
    {92.52f, 92.61f, 92.71f, 92.81f, 92.91f, 93.01f, 93.12f, 93.23f, 93.35f, 93.46f, 93.59f},
    {83.75f, 83.52f, 83.28f, 83.04f, 82.79f, 82.53f, 82.26f, 81.98f, 81.69f, 81.40f, 81.09f},
    {75.79f, 75.26f, 74.71f, 74.14f, 73.55f, 72.95f, 72.32f, 71.67f, 70.99f, 70.29f, 69.56f},
    {71.50f, 70.79f, 70.06f, 69.30f, 68.52f, 67.71f, 66.87f, 66.00f, 65.09f, 64.14f, 63.15f},
};

// August and September at 42° lie midway between their neighbours.
const float IrradiazioneExtraatmosferica[13][11] = {
    {},
    {17.10f, 16.49f, 15.87f, 15.26f, 14.64f, 14.02f, 13.40f, 12.79f, 12.17f, 11.55f, 10.94f},
    {22.51f, 21.96f, 21.39f, 20.83f, 20.25f, 19.68f, 19.09f, 18.51f, 17.92f, 17.32f, 16.73f},
    {29.06f, 28.63f, 28.19f, 27.74f, 27.28f, 26.81f, 26.34f, 25.86f, 25.37f, 24.87f, 24.36f},
    {35.46f, 35.22f, 34.96f, 34.70f, 34.43f, 34.15f, 33.85f, 33.55f, 33.24f, 32.92f, 32.59f},
    {39.85f, 39.79f, 39.73f, 39.65f, 39.56f, 39.46f, 39.36f, 39.25f, 39.12f, 38.99f, 38.86f},
    {41.64f, 41.68f, 41.71f, 41.74f, 41.75f, 41.75f, 41.75f, 41.74f, 41.72f, 41.70f, 41.67f},
    {40.75f, 40.75f, 40.74f, 40.72f, 40.69f, 40.66f, 40.62f, 40.57f, 40.51f, 40.44f, 40.37f},
    {37.27f, 37.12f, 36.95f, 36.78f, 36.59f, 36.40f, 36.20f, 35.99f, 35.77f, 35.53f, 35.30f},
    {31.71f, 31.36f, 31.01f, 30.65f, 30.27f, 29.89f, 29.50f, 29.10f, 28.69f, 28.27f, 27.84f},
    {23.51f, 23.04f, 22.57f, 22.07f, 21.60f, 21.10f, 20.59f, 20.05f, 19.55f, 19.01f, 18.50f},
    {18.82f, 18.22f, 17.63f, 17.03f, 16.43f, 15.82f, 15.22f, 14.61f, 14.00f, 13.39f, 12.78f},
    {15.77f, 15.15f, 14.53f, 13.91f, 13.29f, 12.68f, 12.06f, 11.40f, 10.83f, 10.22f, 9.62f},
};

namespace {

// Ground reflectance by surrounding-surface code 0..14.
constexpr float TabellaAlbedo[15] = {0.75f, 0.07f, 0.14f, 0.04f, 0.07f, 0.26f, 0.10f, 0.22f,
                                     0.30f, 0.20f, 0.26f, 0.13f, 0.20f, 0.27f, 0.60f};

constexpr double Radianti = double(PiGreco) / 180.0;

} // namespace

void ImpostaTabelleSolari() {}

float AlbedoSuperficie(int codice)
{
    return codice >= 0 && codice < 15 ? TabellaAlbedo[codice] : 0.2f;
}

float ValoreLatitudine(const float (&tabella)[13][11], int mese, float phi)
{
    if (mese < 1 || mese > 12 || !(phi >= 0 && phi <= 90))
        return 0;
    if (phi <= 37)
        return tabella[mese][0];
    const int i = int(phi);
    if (i >= 47)
        return tabella[mese][10];
    return InterpolaLineare(tabella[mese][i - 37], float(i), tabella[mese][i - 36], float(i + 1), phi);
}

IrradiazioneMese CalcolaIrradiazioneMese(int mese, float phi, float beta, float gamma, float rho, float diffusa,
                                         float diretta, VarianteIrradiazione variante, float RbPrecedente)
{
    IrradiazioneMese r;
    r.phi = phi;
    r.beta = beta;
    r.gamma = gamma;
    r.rho = rho;
    r.delta = DeclinazioneSolare[mese];
    r.omega_s = ValoreLatitudine(AngoloOrarioTramonto, mese, phi);
    r.H0 = ValoreLatitudine(IrradiazioneExtraatmosferica, mese, phi);

    const double sd = std::sin(r.delta * Radianti), cd = std::cos(r.delta * Radianti);
    const double sf = std::sin(phi * Radianti), cf = std::cos(phi * Radianti);
    const double sb = std::sin(beta * Radianti), cb = std::cos(beta * Radianti);
    const double sg = std::sin(gamma * Radianti), cg = std::cos(gamma * Radianti);
    const double t = sd * (sf * cb - cf * sb * cg);
    const double u = cd * (cf * cb + sf * sb * cg);
    const double v = cd * sb * sg;
    const double Th = sf * sd, Uh = cf * cd;
    r.t = float(t);
    r.u = float(u);
    r.v = float(v);
    r.Th = float(Th);
    r.Uh = float(Uh);

    // The beam reaches the plane while the sun is above the horizon (|ω| < ωs) and in front of the
    // plane (t + u·cos ω + v·sin ω > 0): integrate the incidence cosine over those hours only.
    const double ws = r.omega_s * Radianti;
    std::vector<double> limiti{-ws, ws};
    const double A = std::hypot(u, v);
    if (A > 0 && std::abs(t) < A) {
        const double psi = std::atan2(v, u), a = std::acos(-t / A);
        for (double w : {psi - a, psi + a}) {
            w = std::remainder(w, 2 * double(PiGreco));
            if (w > -ws && w < ws)
                limiti.push_back(w);
        }
    }
    std::sort(limiti.begin(), limiti.end());
    const auto coseno = [&](double w) { return t + u * std::cos(w) + v * std::sin(w); };
    const auto primitiva = [&](double w) { return t * w + u * std::sin(w) - v * std::cos(w); };
    double Hb = 0;
    bool illuminato = false;
    for (std::size_t i = 0; i + 1 < limiti.size(); ++i) {
        const double w1 = limiti[i], w2 = limiti[i + 1];
        if (w2 <= w1 || coseno((w1 + w2) / 2) <= 0)
            continue;
        Hb += primitiva(w2) - primitiva(w1);
        if (!illuminato)
            r.omega_primo = float(w1 / Radianti);
        r.omega_secondo = float(w2 / Radianti);
        illuminato = true;
    }
    r.Hb = float(Hb);
    r.Hbh = float(2 * (Th * ws + Uh * std::sin(ws)));
    r.Rb = r.Hbh != 0 ? r.Hb / r.Hbh : RbPrecedente;

    r.Hd = diffusa;
    r.Hh = diffusa + diretta;
    r.KT = r.H0 != 0 ? r.Hh / r.H0 : 0;
    const float correlazione = 0.64f - (r.KT - 0.25f);
    // One sky for every plane: the card's own split of the horizontal irradiation into beam and diffuse
    // (UNI 10349 gives both), the correlation with the clearness index only where the card has none.
    switch (variante) {
    case VarianteIrradiazione::Collettori:
    case VarianteIrradiazione::DatiClimatici:
        r.frazione_diffusa = r.Hh != 0 ? r.Hd / r.Hh : correlazione;
        break;
    case VarianteIrradiazione::Fotovoltaico:
        r.frazione_diffusa = r.Hh != 0 ? r.Hd / r.Hh : 0;
        break;
    }
    const float cosb = float(cb);
    r.R = (1 - r.frazione_diffusa) * r.Rb + r.frazione_diffusa * (1 + cosb) / 2 + rho * (1 - cosb) / 2;
    r.H = r.R * r.Hh;
    const float giorni = float(GGme_acs[mese]);
    switch (variante) {
    case VarianteIrradiazione::Collettori:
        r.risultato = r.KT * r.H0 * r.R * giorni;
        break;
    case VarianteIrradiazione::Fotovoltaico:
        r.risultato = r.Hh * r.R * giorni;
        break;
    case VarianteIrradiazione::DatiClimatici:
        r.risultato = r.KT * r.H0 * r.R;
        break;
    }
    return r;
}
