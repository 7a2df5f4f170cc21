#include "engine/correzione_eer.h"

#include "engine/memoria_valori.h"
#include "model/calcoli.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>

namespace {

using RigaEER = std::array<float, 7>;   // values for the columns 4, 5, 6, 7, 8, 9, 10 degC

// Rows B0..B9 (air-cooled) and C0..C7 (water-cooled) of the correction.
constexpr std::array<RigaEER, 10> RigheEER_B{{
    {1.634f, 1.684f, 1.720f, 1.756f, 1.782f, 1.808f, 1.834f},
    {1.457f, 1.503f, 1.518f, 1.534f, 1.569f, 1.604f, 1.639f},
    {1.281f, 1.322f, 1.327f, 1.332f, 1.370f, 1.407f, 1.444f},
    {1.105f, 1.141f, 1.148f, 1.155f, 1.187f, 1.218f, 1.249f},
    {0.928f, 0.961f, 0.979f, 1.000f, 1.018f, 1.037f, 1.054f},
    {0.807f, 0.841f, 0.856f, 0.871f, 0.890f, 0.909f, 0.928f},
    {0.685f, 0.722f, 0.736f, 0.750f, 0.767f, 0.784f, 0.802f},
    {0.585f, 0.622f, 0.636f, 0.650f, 0.667f, 0.684f, 0.700f},
    {0.505f, 0.542f, 0.556f, 0.570f, 0.587f, 0.604f, 0.620f},
    {0.435f, 0.472f, 0.486f, 0.500f, 0.517f, 0.534f, 0.550f},
}};
constexpr std::array<RigaEER, 8> RigheEER_C{{
    {1.351f, 1.394f, 1.410f, 1.427f, 1.459f, 1.490f, 1.522f},
    {1.210f, 1.250f, 1.257f, 1.266f, 1.299f, 1.333f, 1.366f},
    {1.070f, 1.105f, 1.114f, 1.124f, 1.153f, 1.182f, 1.210f},
    {0.928f, 0.961f, 0.979f, 1.000f, 1.018f, 1.037f, 1.054f},
    {0.880f, 0.913f, 0.929f, 0.948f, 0.967f, 0.986f, 1.003f},
    {0.782f, 0.817f, 0.831f, 0.845f, 0.864f, 0.883f, 0.902f},
    {0.685f, 0.722f, 0.736f, 0.750f, 0.767f, 0.784f, 0.802f},
    {0.585f, 0.622f, 0.636f, 0.650f, 0.667f, 0.684f, 0.700f},
}};
// The 25 % table of kind 0, rows 15..50, wet-bulb columns 16, 18, 19, 20, 22.
constexpr std::array<std::array<float, 5>, 8> TabellaEER_tipo0_25{{
    {1.062f, 1.083f, 1.105f, 1.126f, 1.149f},
    {0.962f, 0.981f, 1.000f, 1.020f, 1.040f},
    {0.871f, 0.888f, 0.905f, 0.923f, 0.941f},
    {0.788f, 0.804f, 0.820f, 0.836f, 0.852f},
    {0.714f, 0.728f, 0.742f, 0.757f, 0.771f},
    {0.646f, 0.659f, 0.672f, 0.685f, 0.698f},
    {0.585f, 0.596f, 0.608f, 0.620f, 0.632f},
    {0.529f, 0.540f, 0.551f, 0.561f, 0.572f},
}};

// Indoor wet bulb at the indoor cooling temperatures 25, 26, 27 degC.
constexpr std::array<float, 3> TabellaBulboUmido{17.8f, 18.75f, 19.0f};

constexpr std::array<int, 8> RigheAria{15, 20, 25, 30, 35, 40, 45, 50};
// Kind 2 has no row at 50 degC: an outdoor side above 45 holds the 45 row.
constexpr std::array<int, 7> RigheAriaIdronici{15, 20, 25, 30, 35, 40, 45};
constexpr std::array<int, 5> RigheAcqua{18, 22, 26, 30, 32};
constexpr std::array<int, 5> ColonneBulboUmido{16, 18, 19, 20, 22};
constexpr std::array<int, 7> ColonneAcqua{4, 5, 6, 7, 8, 9, 10};
// Columns 4, 6, 7, 8, 10 of a B or C row go under the wet-bulb columns.
constexpr std::array<int, 5> ColonneRidotte{0, 2, 3, 4, 6};

void ScriviRigaIntera(TabellaCorrezioneEER &t, int riga, const RigaEER &r)
{
    for (std::size_t c = 0; c < ColonneAcqua.size(); ++c)
        t[std::size_t(riga)][std::size_t(ColonneAcqua[c])] = r[c];
}

void ScriviRigaRidotta(TabellaCorrezioneEER &t, int riga, const RigaEER &r)
{
    for (std::size_t c = 0; c < ColonneBulboUmido.size(); ++c)
        t[std::size_t(riga)][std::size_t(ColonneBulboUmido[c])] = r[std::size_t(ColonneRidotte[c])];
}

// Bracket of `x` in the ascending list: the first value twice at or below it (from 0 up), the pair
// holding it, or the last value twice for anything else (above the last, or negative).
void Intervallo(std::span<const int> valori, float x, int &lo, int &hi)
{
    if (x >= 0 && x <= float(valori.front())) {
        lo = hi = valori.front();
        return;
    }
    for (std::size_t k = 0; k + 1 < valori.size(); ++k) {
        if (x > float(valori[k]) && x <= float(valori[k + 1])) {
            lo = valori[k];
            hi = valori[k + 1];
            return;
        }
    }
    lo = hi = valori.back();
}

float ValoreTabella(const TabellaCorrezioneEER &t, std::span<const int> righe, std::span<const int> colonne,
                    float theta_o, float theta_m)
{
    int r1 = 0, r2 = 0, c1 = 0, c2 = 0;
    Intervallo(righe, theta_o, r1, r2);
    Intervallo(colonne, theta_m, c1, c2);
    auto v = [&](int r, int c) { return t[std::size_t(r)][std::size_t(c)]; };
    const float tc1 = InterpolaLineare(v(r1, c1), float(r1), v(r2, c1), float(r2), theta_o);
    const float tc2 = InterpolaLineare(v(r1, c2), float(r1), v(r2, c2), float(r2), theta_o);
    return InterpolaLineare(tc1, float(c1), tc2, float(c2), theta_m);
}

std::unique_ptr<const TabelleEER> CostruisciTabelleEER()
{
    auto tabelle = std::make_unique<TabelleEER>();
    TabelleEER &correzione_EER = *tabelle;
    for (int carico = 0; carico < CarichiEER; ++carico) {
        // Each lighter load starts one row further down the list.
        TabellaCorrezioneEER &t2 = correzione_EER[2][std::size_t(carico)];
        for (std::size_t k = 0; k < RigheAriaIdronici.size(); ++k)
            ScriviRigaIntera(t2, RigheAriaIdronici[k], RigheEER_B[k + std::size_t(carico)]);
        TabellaCorrezioneEER &t3 = correzione_EER[3][std::size_t(carico)];
        TabellaCorrezioneEER &t1 = correzione_EER[1][std::size_t(carico)];
        for (std::size_t k = 0; k < RigheAcqua.size(); ++k) {
            ScriviRigaIntera(t3, RigheAcqua[k], RigheEER_C[k + std::size_t(carico)]);
            ScriviRigaRidotta(t1, RigheAcqua[k], RigheEER_C[k + std::size_t(carico)]);
        }
    }
    for (int carico = 0; carico < 2; ++carico) {
        TabellaCorrezioneEER &t0 = correzione_EER[0][std::size_t(carico)];
        for (std::size_t k = 0; k < 7; ++k)
            ScriviRigaRidotta(t0, RigheAria[k], RigheEER_B[k + std::size_t(carico)]);
        ScriviRigaRidotta(t0, 50, RigheEER_B[6 + std::size_t(carico)]);
    }
    // At 50 % the rows run on two further down the list, B2 at 15 degC to B8 at 45; row 50 holds B8.
    TabellaCorrezioneEER &t050 = correzione_EER[0][2];
    for (std::size_t k = 0; k < 7; ++k)
        ScriviRigaRidotta(t050, RigheAria[k], RigheEER_B[k + 2]);
    ScriviRigaRidotta(t050, 50, RigheEER_B[8]);
    TabellaCorrezioneEER &t025 = correzione_EER[0][3];
    for (std::size_t k = 0; k < RigheAria.size(); ++k)
        for (std::size_t c = 0; c < ColonneBulboUmido.size(); ++c)
            t025[std::size_t(RigheAria[k])][std::size_t(ColonneBulboUmido[c])] = TabellaEER_tipo0_25[k][c];
    return tabelle;
}

} // namespace

// Ledger: generazione_raffrescamento.md row 3.
const TabelleEER &TabelleCorrezioneEER()
{
    // Made from constants alone, once (sixteen tables of a few kilobytes each).
    static const std::unique_ptr<const TabelleEER> tabelle = CostruisciTabelleEER();
    return *tabelle;
}

float TemperaturaBulboUmido(float theta_i)
{
    const auto &t = TabellaBulboUmido;
    if (theta_i >= 0 && theta_i <= 25)
        return t[0];
    if (theta_i > 25 && theta_i <= 26)
        return InterpolaLineare(t[0], 25, t[1], 26, theta_i);
    if (theta_i > 26 && theta_i <= 27)
        return InterpolaLineare(t[1], 26, t[2], 27, theta_i);
    return t[2];
}

float TemperaturaLatoMacchinaEER(int tipo, float theta_i)
{
    if (tipo == 2 || tipo == 3)
        return TemperaturaAcquaRefrigerataEER;
    return TemperaturaBulboUmido(theta_i);
}

namespace {

float CoefficienteCorrezioneEERCalcolato(int tipo, float theta_o, float theta_m, float F)
{
    if (tipo < 0 || tipo >= TipiSistemaEER || F < 0)
        return 0;
    std::span<const int> righe = RigheAria;
    std::span<const int> colonne = ColonneBulboUmido;
    if (tipo == 1 || tipo == 3)
        righe = RigheAcqua;
    if (tipo == 2)
        righe = RigheAriaIdronici;
    if (tipo >= 2)
        colonne = ColonneAcqua;
    auto valore = [&](int carico) {
        return ValoreTabella(TabelleCorrezioneEER()[std::size_t(tipo)][std::size_t(carico)], righe, colonne, theta_o, theta_m);
    };
    if (F <= 25)
        return valore(3);
    if (F <= 50)
        return InterpolaLineare(valore(3), 25, valore(2), 50, F);
    if (F <= 75)
        return InterpolaLineare(valore(2), 50, valore(1), 75, F);
    if (F <= 100)
        return InterpolaLineare(valore(1), 75, valore(0), 100, F);
    return valore(0);
}

} // namespace

// Ledger: generazione_raffrescamento.md row 3.
float CoefficienteCorrezioneEER(int tipo, float theta_o, float theta_m, float F)
{
    // The passes of a building run ask each zone and month the same again: each set of inputs' factor
    // is kept, by their bits, in a small table (the tables are constants).
    struct Voce {
        std::array<std::uint32_t, 4> chiave{};
        float valore = 0;
        bool piena = false;
    };
    static MemoriaValori<Voce, 512> voci;
    const std::array<std::uint32_t, 4> chiave{std::uint32_t(tipo), std::bit_cast<std::uint32_t>(theta_o),
                                              std::bit_cast<std::uint32_t>(theta_m), std::bit_cast<std::uint32_t>(F)};
    std::uint64_t h = 0;
    for (const std::uint32_t k : chiave)
        h = (h ^ k) * 0x9E3779B97F4A7C15ull;
    Voce &v = voci[std::size_t(h >> 55)];
    if (!v.piena || v.chiave != chiave)
        v = {chiave, CoefficienteCorrezioneEERCalcolato(tipo, theta_o, theta_m, F), true};
    return v.valore;
}

float EERCaricoParziale(const std::array<float, 11> &EER, float F)
{
    // Breakpoints in % with the index of the declared EER.
    static constexpr std::array<float, 10> punti{1, 2, 5, 10, 15, 20, 25, 50, 75, 100};
    static constexpr std::array<int, 10> indici{10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    if (F >= 0 && F <= 1)
        return EER[10];
    for (std::size_t k = 0; k + 1 < punti.size(); ++k)
        if (F > punti[k] && F <= punti[k + 1])
            return InterpolaLineare(EER[std::size_t(indici[k])], punti[k], EER[std::size_t(indici[k + 1])], punti[k + 1], F);
    return EER[1];
}

namespace {

struct PuntoTabella {
    float x, y;
};

// A table of breakpoints: the first value from 0 up to the first breakpoint, linear between
// breakpoints, `oltre` above the last one and for a negative input.
float LeggiTabella(std::span<const PuntoTabella> punti, float x, float oltre)
{
    if (x >= 0 && x <= punti.front().x)
        return punti.front().y;
    for (std::size_t k = 0; k + 1 < punti.size(); ++k)
        if (x > punti[k].x && x <= punti[k + 1].x)
            return InterpolaLineare(punti[k].y, punti[k].x, punti[k + 1].y, punti[k + 1].x, x);
    return oltre;
}

float Scelta(std::span<const float> valori, int k)
{
    return k >= 0 && k < int(valori.size()) ? valori[std::size_t(k)] : 1.0f;
}

constexpr std::array<float, 3> TabellaVentilatore{1.0f, 0.99f, 0.98f};
constexpr std::array<PuntoTabella, 8> TabellaA{{{3, 1.04f}, {7.5f, 1.00f}, {10, 0.975f}, {15, 0.955f}, {20, 0.94f}, {30, 0.915f}, {40, 0.875f}, {50, 0.81f}}};
constexpr std::array<PuntoTabella, 5> TabellaB{{{80, 0.96f}, {90, 0.98f}, {100, 1.00f}, {110, 1.02f}, {120, 1.03f}}};
constexpr std::array<PuntoTabella, 5> TabellaC{{{80, 0.94f}, {90, 0.97f}, {100, 1.00f}, {110, 1.02f}, {120, 1.04f}}};
constexpr std::array<PuntoTabella, 3> TabellaD{{{65, 0.91f}, {100, 1.00f}, {130, 1.05f}}};
constexpr std::array<float, 5> TabellaF1{1.006f, 1.0f, 0.961f, 0.934f, 0.907f};
constexpr std::array<float, 5> TabellaF2{1.007f, 1.0f, 0.986f, 0.974f, 0.95f};
constexpr std::array<PuntoTabella, 3> TabellaG1{{{10, 0.991f}, {20, 0.989f}, {30, 0.985f}}};
constexpr std::array<PuntoTabella, 3> TabellaG2{{{10, 0.986f}, {20, 0.977f}, {30, 0.969f}}};
constexpr std::array<PuntoTabella, 4> TabellaD1{{{4, 0.99f}, {5, 1.00f}, {6, 1.01f}, {7, 1.03f}}};
constexpr std::array<PuntoTabella, 8> TabellaD2{{{3, 1.047f}, {4, 1.021f}, {5, 1.00f}, {6, 0.966f}, {7, 0.956f}, {8, 0.929f}, {9, 0.907f}, {10, 0.88f}}};
constexpr std::array<PuntoTabella, 6> TabellaL2{{{10, 0.974f}, {15, 0.954f}, {20, 0.937f}, {30, 0.908f}, {40, 0.866f}, {50, 0.801f}}};

float PortataEsterna(float x)
{
    if (x >= 0 && x <= 80)
        return 0.96f;
    return LeggiTabella(TabellaC, x, 1.04f);
}

// Glycol: none gives 1; above 30 % or negative the coefficient stays 1.
float Glicole(std::span<const PuntoTabella> t, float x)
{
    if (x == 0)
        return 1.0f;
    return LeggiTabella(t, x, 1.0f);
}

} // namespace

std::array<float, 8> CoefficientiInstallazioneEER(int tipo, const DatiInstallazioneEER &d)
{
    std::array<float, 8> eta{1, 1, 1, 1, 1, 1, 1, 1};
    const float ventilatore = Scelta(TabellaVentilatore, d.ventilatore);
    const float A = LeggiTabella(TabellaA, d.lunghezza, 0.81f);
    const float B = LeggiTabella(TabellaB, d.portata_interna, 1.03f);
    switch (tipo) {
    case 0:
        eta = {1, 1, ventilatore, A, B, PortataEsterna(d.portata_esterna), 1, 1};
        break;
    case 1:
        eta = {1, 1, ventilatore, A, B, LeggiTabella(TabellaD, d.portata_acqua, 1.0f), Scelta(TabellaF1, d.sporcamento),
               Glicole(TabellaG1, d.glicole)};
        break;
    case 2:
        eta = {1, 1, LeggiTabella(TabellaD1, d.delta_T, 1.03f), Scelta(TabellaF2, d.sporcamento), Glicole(TabellaG2, d.glicole), B,
               LeggiTabella(TabellaL2, d.lunghezza, 0.801f), 1};
        break;
    case 3:
        if (d.valvola == 0)
            eta = {1, 1, LeggiTabella(TabellaD1, d.delta_T, 1.03f), Scelta(TabellaF2, d.sporcamento), Glicole(TabellaG2, d.glicole), 1, 1, 1};
        else if (d.valvola != 1)
            eta = {1, 1, LeggiTabella(TabellaD2, d.delta_T, 0.88f), 1, Glicole(TabellaG1, d.glicole), 1, Scelta(TabellaF1, d.sporcamento), 1};
        break;
    default:
        break;
    }
    return eta;
}
