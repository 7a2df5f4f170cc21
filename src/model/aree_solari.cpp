#include "model/aree_solari.h"

#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"

#include <QHash>
#include <QString>

#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

std::array<float, 13> FattoriOmbreggiamentoMensili{};
float FattoreSchermatureMobiliLuglio = 0;

namespace {

using Mensile = std::array<float, 12>;

// Share of the month during which the movable shading is in use.
constexpr Mensile FrazioneE{0.52f, 0.48f, 0.66f, 0.71f, 0.71f, 0.75f, 0.74f, 0.75f, 0.73f, 0.72f, 0.62f, 0.50f};
constexpr Mensile FrazioneS{0.81f, 0.82f, 0.81f, 0.74f, 0.62f, 0.56f, 0.62f, 0.76f, 0.82f, 0.86f, 0.84f, 0.86f};
constexpr Mensile FrazioneO{0.39f, 0.55f, 0.63f, 0.62f, 0.64f, 0.68f, 0.73f, 0.72f, 0.67f, 0.60f, 0.30f, 0.42f};
constexpr Mensile Nulla{};

// Correction of g for the angle of incidence, by glazing kind: 0 double, 1 triple, 2 single. The
// November value of double glazing east/west is 0.871: a value of 0.971 would exceed single glazing.
constexpr std::array<Mensile, 3> CorrezioneEO{{
    {0.861f, 0.890f, 0.904f, 0.912f, 0.916f, 0.915f, 0.915f, 0.915f, 0.907f, 0.876f, 0.871f, 0.862f},
    {0.833f, 0.868f, 0.884f, 0.894f, 0.898f, 0.898f, 0.898f, 0.898f, 0.888f, 0.872f, 0.851f, 0.834f},
    {0.902f, 0.923f, 0.932f, 0.938f, 0.941f, 0.941f, 0.941f, 0.940f, 0.935f, 0.925f, 0.912f, 0.903f},
}};
constexpr std::array<Mensile, 3> CorrezioneS{{
    {0.978f, 0.950f, 0.897f, 0.833f, 0.787f, 0.770f, 0.766f, 0.797f, 0.865f, 0.933f, 0.971f, 0.982f},
    {0.972f, 0.937f, 0.872f, 0.796f, 0.747f, 0.731f, 0.724f, 0.756f, 0.833f, 0.915f, 0.964f, 0.977f},
    {0.984f, 0.967f, 0.933f, 0.888f, 0.852f, 0.838f, 0.835f, 0.861f, 0.911f, 0.957f, 0.981f, 0.987f},
}};
constexpr std::array<Mensile, 3> CorrezioneN{{
    {0.901f, 0.901f, 0.901f, 0.890f, 0.854f, 0.831f, 0.831f, 0.870f, 0.899f, 0.900f, 0.901f, 0.901f},
    {0.880f, 0.880f, 0.879f, 0.868f, 0.828f, 0.802f, 0.801f, 0.846f, 0.877f, 0.878f, 0.879f, 0.880f},
    {0.932f, 0.932f, 0.931f, 0.921f, 0.895f, 0.877f, 0.877f, 0.905f, 0.930f, 0.931f, 0.931f, 0.932f},
}};
constexpr std::array<Mensile, 3> CorrezioneOZ{{
    {0.812f, 0.851f, 0.895f, 0.923f, 0.933f, 0.934f, 0.935f, 0.928f, 0.909f, 0.865f, 0.818f, 0.789f},
    {0.770f, 0.817f, 0.871f, 0.906f, 0.918f, 0.920f, 0.921f, 0.912f, 0.887f, 0.833f, 0.776f, 0.744f},
    {0.876f, 0.902f, 0.931f, 0.949f, 0.955f, 0.955f, 0.956f, 0.952f, 0.940f, 0.912f, 0.880f, 0.858f},
}};

Mensile Media(const Mensile &a, const Mensile &b)
{
    Mensile m{};
    for (std::size_t i = 0; i < 12; ++i)
        m[i] = (a[i] + b[i]) / 2;
    return m;
}

Mensile FrazioneSchermatura(const QString &esposizione)
{
    // Compared in place, without a Latin-1 conversion: asked for every window at each pass.
    const QStringView e(esposizione);
    if (e == u"E ") return FrazioneE;
    if (e == u"S ") return FrazioneS;
    if (e == u"O ") return FrazioneO;
    if (e == u"NE") return Media(FrazioneE, Nulla);
    if (e == u"NO") return Media(FrazioneO, Nulla);
    if (e == u"SE") return Media(FrazioneS, FrazioneE);
    if (e == u"SO") return Media(FrazioneS, FrazioneO);
    return Nulla; // "N ", "OZ" and unknown codes
}

Mensile CorrezioneIncidenza(const QString &esposizione, int vetrata)
{
    const QStringView e(esposizione);
    if (vetrata < 0 || vetrata > 2)
        return Nulla;
    const auto k = std::size_t(vetrata);
    if (e == u"E " || e == u"O ") return CorrezioneEO[k];
    if (e == u"S ") return CorrezioneS[k];
    if (e == u"N ") return CorrezioneN[k];
    if (e == u"OZ") return CorrezioneOZ[k];
    if (e == u"NE" || e == u"NO") return Media(CorrezioneEO[k], CorrezioneN[k]);
    if (e == u"SE" || e == u"SO") return Media(CorrezioneS[k], CorrezioneEO[k]);
    return Nulla;
}

bool SlotValido(int slot) { return slot >= 1 && slot <= MaxStruttureEdilizie; }

// The structure's type; a blank type when it names no slot of the library.
const StrutturaEdiliziaTipo &TipoDi(const StrutturaEdilizia &s)
{
    static const StrutturaEdiliziaTipo vuoto{};
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return vuoto;
    return StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

void Chiudi(StrutturaEdilizia &s)
{
    double somma = 0;
    int mesi = 0;
    for (std::size_t m = 1; m <= 12; ++m) {
        float &a = s.aree_equivalenti_Mese[m];
        if (a < 0)
            a = 0;
        if (a > s.superficie)
            a = s.superficie;
        if (a > 0) {
            somma += a;
            ++mesi;
        }
    }
    s.areaeq = mesi > 0 ? static_cast<float>(somma / mesi) : 0.0f;
    if (s.tipoAreaequivalente == 2) {
        for (std::size_t m = 1; m <= 12; ++m)
            s.aree_equivalenti_Mese[m] = 0;
        s.areaeq = 0;
    }
}

// Shading factors of each structure slot within a calculation, with the inputs they were made from.
struct VoceOmbreggiamento {
    std::uint64_t generazione = 0;
    std::array<std::uint32_t, 4> ingressi{};   // the three clamped angles and the latitude, as bits
    int classe = 0;
    std::array<float, 13> fattori{};
};

int livelloMemoria = 0;
std::uint64_t generazioneMemoria = 0;

std::vector<VoceOmbreggiamento> &Memoria()
{
    static std::vector<VoceOmbreggiamento> memoria(std::size_t(MaxStruttureEdilizie) + 1);
    return memoria;
}

// The factors by their inputs alone, whichever slot asked first: the structures of a building share a
// few sets of angles, each made once a guard.
struct ChiaveOmbreggiamento {
    std::array<std::uint32_t, 4> ingressi{};
    int classe = 0;
    bool operator==(const ChiaveOmbreggiamento &) const = default;
};

struct HashOmbreggiamento {
    std::size_t operator()(const ChiaveOmbreggiamento &k) const
    {
        std::uint64_t h = std::uint64_t(std::uint32_t(k.classe)) * 0x9E3779B97F4A7C15ull;
        for (const std::uint32_t v : k.ingressi)
            h = (h ^ v) * 0x100000001B3ull + (h >> 29);
        return std::size_t(h);
    }
};

std::uint64_t generazioneDistinti = 0;

std::unordered_map<ChiaveOmbreggiamento, std::array<float, 13>, HashOmbreggiamento> &Distinti()
{
    static std::unordered_map<ChiaveOmbreggiamento, std::array<float, 13>, HashOmbreggiamento> distinti;
    if (generazioneDistinti != generazioneMemoria) {
        distinti.clear();
        generazioneDistinti = generazioneMemoria;
    }
    return distinti;
}

// A window's equivalent areas by everything they are made from (the clamped angles, the site's latitude
// as typed, g, Fc, the area, the glazed share, the exposure, the glazing kind, the kind of area asked),
// with what the making leaves beside them: the shading factors and, where July had sun, its movable
// shading factor. The summer solar area of every run asks them again of windows nothing changed since.
struct ChiaveVetrata {
    std::array<std::uint32_t, 8> bit{};
    int vetrata = 0, tipo_area = 0;
    QString esposizione;
    bool operator==(const ChiaveVetrata &) const = default;
};

struct HashVetrata {
    std::size_t operator()(const ChiaveVetrata &k) const
    {
        std::uint64_t h = std::uint64_t(qHash(k.esposizione)) * 0x9E3779B97F4A7C15ull;
        for (const std::uint32_t v : k.bit)
            h = (h ^ v) * 0x100000001B3ull + (h >> 29);
        for (const int v : {k.vetrata, k.tipo_area})
            h = (h ^ std::uint32_t(v)) * 0x100000001B3ull + (h >> 29);
        return std::size_t(h);
    }
};

struct AreeVetrata {
    std::array<float, 13> aree{}, ombreggiamento{};
    float areaeq = 0;
    bool luglio = false;
    float schermatura_luglio = 0;
};

std::uint64_t generazioneVetrate = 0;

std::unordered_map<ChiaveVetrata, AreeVetrata, HashVetrata> &Vetrate()
{
    static std::unordered_map<ChiaveVetrata, AreeVetrata, HashVetrata> vetrate;
    if (generazioneVetrate != generazioneMemoria) {
        vetrate.clear();
        generazioneVetrate = generazioneMemoria;
    }
    return vetrate;
}

} // namespace

MemoriaOmbreggiamento::MemoriaOmbreggiamento()
{
    ++livelloMemoria;
    ++generazioneMemoria;
}

MemoriaOmbreggiamento::~MemoriaOmbreggiamento() { --livelloMemoria; }

void CalcolaFattoriOmbreggiamento(const int &slot)
{
    if (!SlotValido(slot))
        return;
    StrutturaEdilizia &s = StruttureEdilizie[std::size_t(slot)];
    s.angolo = std::clamp(s.angolo, 0.0f, 180.0f);
    s.angoloOrizz = std::clamp(s.angoloOrizz, 0.0f, 90.0f);
    s.angoloVert = std::clamp(s.angoloVert, 0.0f, 90.0f);
    const int classe = ClasseOrientamento(s.esposizione);
    const float phi = LatitudineDecimale(DatiProgetto.DatiClimatici.latitudine);
    VoceOmbreggiamento *voce = nullptr;
    const std::array<std::uint32_t, 4> ingressi{std::bit_cast<std::uint32_t>(s.angolo),
                                                 std::bit_cast<std::uint32_t>(s.angoloOrizz),
                                                 std::bit_cast<std::uint32_t>(s.angoloVert),
                                                 std::bit_cast<std::uint32_t>(phi)};
    std::array<float, 13> *distinto = nullptr;
    if (livelloMemoria > 0) {
        voce = &Memoria()[std::size_t(slot)];
        if (voce->generazione == generazioneMemoria && voce->classe == classe && voce->ingressi == ingressi) {
            FattoriOmbreggiamentoMensili = voce->fattori;
            return;
        }
        const auto [posto, nuovo] = Distinti().try_emplace(ChiaveOmbreggiamento{ingressi, classe});
        if (!nuovo) {
            FattoriOmbreggiamentoMensili = posto->second;
            *voce = {generazioneMemoria, ingressi, classe, FattoriOmbreggiamentoMensili};
            return;
        }
        distinto = &posto->second;
    }
    FattoriOmbreggiamentoMensili.fill(0);
    for (int m = 1; m <= 12; ++m) {
        const float orizzonte = FattoreOmbreggiamento(FamigliaOmbreggiamento::Ostruzioni, phi, classe, m, s.angolo);
        const float aggetto =
            FattoreOmbreggiamento(FamigliaOmbreggiamento::AggettiOrizzontali, phi, classe, m, s.angoloOrizz);
        const float aletta =
            FattoreOmbreggiamento(FamigliaOmbreggiamento::AggettiVerticali, phi, classe, m, s.angoloVert);
        // The horizon, the overhang and the fin each cut the beam on their own: the factors multiply.
        FattoriOmbreggiamentoMensili[std::size_t(m)] = orizzonte * aggetto * aletta;
    }
    if (voce != nullptr)
        *voce = {generazioneMemoria, ingressi, classe, FattoriOmbreggiamentoMensili};
    if (distinto != nullptr)
        *distinto = FattoriOmbreggiamentoMensili;
}

std::optional<float> FattoreTelaioTipo(const StrutturaEdiliziaTipo &t)
{
    // The sun enters through the glass alone: an opaque panel in the sash shades like the frame.
    const auto opaca = [&](int j) {
        return t.Serramenti[std::size_t(j)].area_telaio + t.Pannelli[std::size_t(j)].area_pannello;
    };
    const auto quota = [&](int j) {
        const float ag = t.Serramenti[std::size_t(j)].area_vetro;
        return ag / (ag + opaca(j));
    };
    if (!(opaca(1) > 0))
        return std::nullopt;
    float ft = quota(1);
    if (opaca(2) > 0)
        ft = std::min(ft, quota(2));
    return ft;
}

float FattoreTelaio(const StrutturaEdilizia &s)
{
    // Every structure is placed with Ft 1 and older files hold it so: that is no typed value, and the
    // window's own frame then shades its glass.
    if (s.Ft != 1)
        return s.Ft;
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return s.Ft;
    return FattoreTelaioTipo(StruttureEdilizieTipo[std::size_t(s.struttura_tipo)]).value_or(s.Ft);
}

void CalcolaAreaSolareOpaca(const int &slot)
{
    if (!SlotValido(slot))
        return;
    StrutturaEdilizia &s = StruttureEdilizie[std::size_t(slot)];
    s.Fer = s.inclinata == 1 ? 0.9f : 1.0f;
    CalcolaFattoriOmbreggiamento(slot);
    const StrutturaEdiliziaTipo &t = TipoDi(s);
    s.aree_equivalenti_Mese.fill(0);
    if (t.adduttanza_esterna > 0)
        for (std::size_t m = 1; m <= 12; ++m) {
            const float area = s.Fer * s.superficie * s.colore * TrasmittanzaStruttura(s, t) / t.adduttanza_esterna *
                               FattoriOmbreggiamentoMensili[m];
            s.aree_equivalenti_Mese[m] = ArrotondaPari(area, 3);
        }
    Chiudi(s);
}

void CalcolaAreaSolareVetrata(const int &slot)
{
    if (!SlotValido(slot))
        return;
    StrutturaEdilizia &s = StruttureEdilizie[std::size_t(slot)];
    const StrutturaEdiliziaTipo &t = TipoDi(s);
    const float ft = FattoreTelaio(s);
    AreeVetrata *fatte = nullptr;
    if (livelloMemoria > 0) {
        // The angles as the shading factors clamp them, before they are read.
        s.angolo = std::clamp(s.angolo, 0.0f, 180.0f);
        s.angoloOrizz = std::clamp(s.angoloOrizz, 0.0f, 90.0f);
        s.angoloVert = std::clamp(s.angoloVert, 0.0f, 90.0f);
        ChiaveVetrata k;
        k.bit = {std::bit_cast<std::uint32_t>(s.angolo),
                 std::bit_cast<std::uint32_t>(s.angoloOrizz),
                 std::bit_cast<std::uint32_t>(s.angoloVert),
                 std::bit_cast<std::uint32_t>(DatiProgetto.DatiClimatici.latitudine),
                 std::bit_cast<std::uint32_t>(s.g),
                 std::bit_cast<std::uint32_t>(s.Fc),
                 std::bit_cast<std::uint32_t>(s.superficie),
                 std::bit_cast<std::uint32_t>(ft)};
        k.vetrata = t.Serramenti[1].tipo_vetrata;
        k.tipo_area = s.tipoAreaequivalente;
        k.esposizione = s.esposizione;
        const auto [posto, nuovo] = Vetrate().try_emplace(std::move(k));
        if (!nuovo) {
            const AreeVetrata &a = posto->second;
            s.aree_equivalenti_Mese = a.aree;
            s.areaeq = a.areaeq;
            FattoriOmbreggiamentoMensili = a.ombreggiamento;
            if (a.luglio)
                FattoreSchermatureMobiliLuglio = a.schermatura_luglio;
            return;
        }
        fatte = &posto->second;
    }
    CalcolaFattoriOmbreggiamento(slot);
    s.aree_equivalenti_Mese.fill(0);
    const Mensile f = FrazioneSchermatura(s.esposizione);
    const Mensile fw = CorrezioneIncidenza(s.esposizione, t.Serramenti[1].tipo_vetrata);
    bool luglio = false;
    for (std::size_t m = 1; m <= 12; ++m) {
        const float correzione = fw[m - 1] == 0 ? 0.9f : fw[m - 1];
        const float ggl = correzione * s.g;
        if (!(ggl > 0))
            continue; // no transmittance, no gain; the July factor keeps its value
        const float frazione = f[m - 1];
        const float fsh = ((1 - frazione) * ggl + frazione * ggl * s.Fc) / ggl;
        if (m == 7) {
            FattoreSchermatureMobiliLuglio = fsh;
            luglio = true;
        }
        const float area = ggl * fsh * s.superficie * ft * FattoriOmbreggiamentoMensili[m];
        s.aree_equivalenti_Mese[m] = ArrotondaPari(area, 3);
    }
    Chiudi(s);
    if (fatte)
        *fatte = {s.aree_equivalenti_Mese, FattoriOmbreggiamentoMensili, s.areaeq, luglio, FattoreSchermatureMobiliLuglio};
}

float CalcolaAngoloDirezione(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1, dy = y2 - y1;
    const auto gradi = [](float radianti) { return radianti * 180 / PiGreco; };
    if (x1 == x2 && y1 == y2)
        return -1;
    if (x1 == x2)
        return y2 > y1 ? 90.0f : 270.0f;
    if (y1 == y2)
        return x2 > x1 ? 0.0f : 180.0f;
    if (dx > 0 && dy > 0)
        return gradi(std::atan(dy / dx));
    if (dx < 0 && dy > 0)
        return 180 - gradi(std::atan(dy / std::fabs(dx)));
    if (dx < 0 && dy < 0)
        return 180 + gradi(std::atan(dy / dx));
    const float angolo = 360 - gradi(std::atan(std::fabs(dy) / dx));
    return angolo >= 360 ? angolo - 360 : angolo; // a tiny slope must not round up to a full turn
}
