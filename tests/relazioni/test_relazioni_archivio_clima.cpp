// The site's climate card taken from the archive against the same card typed: the archive's row
// carries data of its own, drawn by the seed (no column left to the test archive's shared series), and
// the typed card holds the same declaration box by box.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "model/clima.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// A site's declared climate: what its archive row holds and its card's boxes show.
struct ClimaDichiarato {
    float altitudine = 0, gradiGiorno = 0, latitudine = 0, longitudine = 0, vento = 0, progetto = 0, umidita = 0;
    std::array<float, 12> te{}, pressione{}, escursione{};
    // Monthly mean daily irradiation, MJ/m²: direct and diffuse on the horizontal, then S, SE-SW, E-W,
    // NE-NW, N.
    std::array<std::array<float, 7>, 12> irraggiamento{};
};

// A number in [a, b] to `decimali` places from the seed and the draw's index, by integers alone so
// that every machine draws the same.
float Estratto(int seme, int indice, double a, double b, int decimali = 2)
{
    std::uint64_t z = std::uint64_t(seme) * 0x9E3779B97F4A7C15ull + std::uint64_t(indice) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 31)) * 0x94D049BB133111EBull;
    z ^= z >> 29;
    const double u = double(z % 1000003) / 1000002.0, scala = std::pow(10.0, decimali);
    return float(std::nearbyint((a + (b - a) * u) * scala) / scala);
}

// Each month's mean about the generated site's own (so that the season and its zone stay the site's),
// the irradiations of the season's sun, latitude and longitude as degrees and minutes.
ClimaDichiarato Dichiarazione(int seme, const TipoDatiClimatici &sito)
{
    ClimaDichiarato c;
    int k = 0;
    c.altitudine = Estratto(seme, k++, 2, 900, 0);
    c.gradiGiorno = std::nearbyint(sito.gradi_giorno * Estratto(seme, k++, 0.95, 1.05));
    c.latitudine = Estratto(seme, k++, 37, 46, 0) + Estratto(seme, k++, 0, 0.59);
    c.longitudine = Estratto(seme, k++, 7, 17, 0) + Estratto(seme, k++, 0, 0.59);
    c.vento = Estratto(seme, k++, 0.8, 5.5, 1);
    c.progetto = Estratto(seme, k++, -12, 2, 1);
    c.umidita = Estratto(seme, k++, 55, 85, 0);
    for (int m = 0; m < 12; ++m) {
        const double estate = 1 - std::abs(m - 6) / 6.0;   // 0 in January, 1 in July
        c.te[std::size_t(m)] = sito.temperature_esterne[std::size_t(m + 1)] + Estratto(seme, k++, -1.5, 1.5, 1);
        c.pressione[std::size_t(m)] = Estratto(seme, k++, 500 + 900 * estate, 800 + 1100 * estate, 0);
        c.escursione[std::size_t(m)] = Estratto(seme, k++, 5, 12, 1);
        const double sole = 0.35 + 0.65 * estate;
        const std::array<std::pair<double, double>, 7> campi = {{{3, 14}, {1.5, 6}, {5, 14}, {4, 13}, {3, 11}, {1.5, 7}, {1, 4}}};
        for (std::size_t j = 0; j < 7; ++j) {
            const double x = j == 2 ? 1.2 - 0.5 * estate : sole;   // the south face gets most in winter
            c.irraggiamento[std::size_t(m)][j] = Estratto(seme, k++, campi[j].first * x, campi[j].second * x, 1);
        }
    }
    return c;
}

const char *const Mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
// The archive's columns of the irradiation kinds, in the order of the declaration.
const char *const ColonneIrraggiamento[7] = {"Irr_dir_", "Irr_dif_", "Irr_S_", "Irr_SO-SE_", "Irr_E-O_", "Irr_NO-NE_", "Irr_N_"};

// The archive row of the site, its identity, zone and capital's mark (by which the province finds its
// region) the generated site's.
RigaArchivio RigaDichiarata(const ClimaDichiarato &c, const TipoDatiClimatici &sito, const QVariant &capoluogo)
{
    RigaArchivio r;
    r["Comune"] = sito.comune;
    r["Provincia"] = sito.provincia;
    r["Regione"] = sito.regione;
    r["Capoluogo"] = capoluogo;
    r["nascondi"] = 0;
    r["ZonaClimatica"] = sito.zona_climatica;
    r["ZonaVento"] = QStringLiteral("3");
    r["PeriodoRiscaldamento"] = double(sito.periodo_riscaldamento);
    r["GradiGiorno"] = double(c.gradiGiorno);
    r["Altitudine"] = double(c.altitudine);
    r["Latitudine"] = double(c.latitudine);
    r["Longitudine"] = double(c.longitudine);
    r["VelocitaVento"] = double(c.vento);
    r["TemperaturaEsterna"] = double(c.progetto);
    r["UmRelEst"] = double(c.umidita);
    for (std::size_t m = 0; m < 12; ++m) {
        const QString mmm = QLatin1String(Mesi[m]);
        r["Te_" + mmm] = double(c.te[m]);
        r["Pres_" + mmm] = double(c.pressione[m]);
        r["Escursione_" + mmm] = double(c.escursione[m]);
        for (std::size_t j = 0; j < 7; ++j)
            r[QLatin1String(ColonneIrraggiamento[j]) + mmm] = double(c.irraggiamento[m][j]);
    }
    return r;
}

// The same declaration typed into the site's card, box by box.
void CartaDigitata(const ClimaDichiarato &c, TipoDatiClimatici &t)
{
    t.zona_ventosa = QStringLiteral("3");
    t.gradi_giorno = c.gradiGiorno;
    t.altezza_slm = c.altitudine;
    t.latitudine = c.latitudine;
    t.longitudine = c.longitudine;
    t.velocita_del_vento = c.vento;
    t.temprif = c.progetto;
    t.UmRelEst = c.umidita;
    for (std::size_t m = 1; m <= 12; ++m) {
        t.temperature_esterne[m] = c.te[m - 1];
        t.pressioni[m] = c.pressione[m - 1];
        t.escursioni[m] = c.escursione[m - 1];
        for (std::size_t j = 0; j < 7; ++j)
            t.irraggiamenti[m][j + 1] = c.irraggiamento[m - 1][j];
    }
}

} // namespace

// The site's card typed and taken from the archive's row of the same declaration give every figure the
// same, for every generated project.
TEST(RelazioniMetamorfiche, UnaSchedaClimaticaDigitataOPresaDallArchivio)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        TipoDatiClimatici &carta = DatiProgetto.DatiClimatici;
        const ClimaDichiarato c = Dichiarazione(seme, carta);
        CartaDigitata(c, carta);
        Calcola();
        const Cifre digitata = CifreCalcolo();
        const QByteArray file = FileProgetto();

        for (RigaArchivio &r : ambiente.righe)
            if (r["Comune"].toString() == p.comune)
                r = RigaDichiarata(c, carta, r["Capoluogo"]);
        if (!LeggiDatiClimaticiComune(carta, p.comune)) {
            ADD_FAILURE() << "no archive row of " << p.comune.toStdString();
            continue;
        }
        Calcola();
        const QStringList righe = Differenze(digitata, CifreCalcolo(), 0);
        if (!righe.isEmpty())
            SegnalaRottura("clima_archivio", p, righe, file, FileProgetto());
    }
}
