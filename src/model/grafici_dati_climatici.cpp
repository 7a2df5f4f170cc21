#include "model/grafici_dati_climatici.h"

#include "model/dati_climatici.h"

namespace {

const char *const Mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

void Inizia(Grafico &g, const QString &titolo)
{
    g.Clear();
    g.Inizia(12, QStringLiteral("Graph"));
    g.SetTitolo(titolo);
    for (int m = 1; m <= 12; ++m)
        g.SetEtichetta(m, QLatin1String(Mesi[m - 1]));
}

} // namespace

void PreparaGraficiDatiClimatici(const TipoDatiClimatici &d, Grafico &temperature, Grafico &irradiazioni,
                                 Grafico &pressioni)
{
    const QString comune = d.comune.trimmed();
    Inizia(temperature, QStringLiteral("Temperature esterne - ") + comune);
    temperature.AggiungiSerie(QStringLiteral("[°C]"), QColor(0, 0, 255));
    Inizia(irradiazioni, QStringLiteral("Irradiazioni solari [MJ/m²] - ") + comune);
    const std::pair<const char *, QColor> serie[7] = {
        {"Hbh", QColor(0, 0, 255)},      {"Hdh", QColor(255, 0, 0)},     {"Hs", QColor(0, 255, 0)},
        {"Hso/se", QColor(255, 0, 255)}, {"He/o", QColor(255, 255, 0)},  {"Hno/ne", QColor(0, 255, 255)},
        {"Hn", QColor(255, 255, 255)},
    };
    for (const auto &[nome, colore] : serie)
        irradiazioni.AggiungiSerie(QString::fromUtf8(nome), colore);
    Inizia(pressioni, QStringLiteral("Pressioni parziali - ") + comune);
    pressioni.AggiungiSerie(QStringLiteral("[Pa]"), QColor(0, 0, 255));
    for (int m = 1; m <= 12; ++m) {
        const auto i = std::size_t(m);
        temperature.SetValore(1, m, d.temperature_esterne[i]);
        for (int k = 1; k <= 7; ++k)
            irradiazioni.SetValore(k, m, d.irraggiamenti[i][std::size_t(k)]);
        pressioni.SetValore(1, m, d.pressioni[i]);
    }
}

std::array<QImage, 3> ImmaginiGraficiDatiClimatici(const TipoDatiClimatici &dati, int larghezza, int altezza)
{
    Grafico t, i, p;
    PreparaGraficiDatiClimatici(dati, t, i, p);
    return {t.Immagine(larghezza, altezza), i.Immagine(larghezza, altezza), p.Immagine(larghezza, altezza)};
}
