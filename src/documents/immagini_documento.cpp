#include "documents/immagini_documento.h"

#include "documents/documento.h"
#include "documents/tabelle.h"
#include "platform/valori.h"
#include "platform/controllo_testo.h"

#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

int Tondo(double v) { return std::max(int(ArrotondaInteroPari(v)), 1); }
bool Vuota(const QImage &i) { return i.isNull() || i.width() < 1 || i.height() < 1; }

} // namespace

ScalaImmagine ScalaAdattata(double W, double H, double w, double h, int k, bool ridotta)
{
    // The one scale that fits the picture into the box, larger or smaller, its aspect kept: the
    // tighter of the two sides.
    const int s = ridotta ? 80 : Tondo(std::min(w / W, h / H) * k);
    return {s, s};
}

ScalaImmagine ScalaStirata(double W, double H, double w, double h, int k)
{
    // Each side to the box's side, larger or smaller.
    return {Tondo(w / W * k), Tondo(h / H * k)};
}

int BaseScalaImmagini() { return int(ArrotondaInteroPari(ambienteDocumenti().FattoreBMPRelazioni() * 210)); }

int RiquadroSullaPagina(int twips)
{
    // A picture shows 15 twips a pixel at 100 % and measures 2540 / 96 hundredths of a millimetre a
    // pixel; rounded down so that the whole-percent scale never takes it past the length.
    return int(std::floor(twips * 100.0 * 2540.0 / (1440.0 * 210.0) * 0.995));
}

void InserisciImmagine(ControlloTesto &ctl, const QImage &immagine)
{
    if (!ctl.ObjectInsertAsChar(immagine, -1, 100, 100))
        throw ErroreControllo(481, QStringLiteral("Immagine non valida"));
}

void InserisciImmagineAdattata(ControlloTesto &ctl, const QImage &immagine, int w, int h, int ridotta)
{
    if (Vuota(immagine) || w == 0 || h == 0)
        return;
    const ScalaImmagine s = ScalaAdattata(CentesimiMillimetro(immagine.width()), CentesimiMillimetro(immagine.height()),
                                          w, h, BaseScalaImmagini(), ridotta != 0);
    ctl.ObjectInsertAsChar(immagine, -1, s.x, s.y);
}

void InserisciImmagineScalata(ControlloTesto &ctl, const QImage &immagine, int w, int h)
{
    if (Vuota(immagine) || w == 0 || h == 0)
        return;
    const ScalaImmagine s = ScalaStirata(CentesimiMillimetro(immagine.width()), CentesimiMillimetro(immagine.height()),
                                         w, h, BaseScalaImmagini());
    ctl.ObjectInsertAsChar(immagine, -1, s.x, s.y);
}

bool InserisciImmagineDaFile(ControlloTesto &ctl, const QString &percorso)
{
    if (percorso.isEmpty())
        return false;
    QImageReader lettore(percorso);
    const QImage img = lettore.read();
    if (Vuota(img))
        return false;
    try {
        return ctl.ObjectInsertAsChar(img, -1, 100, 100);
    } catch (const ErroreControllo &) {
        return false;
    }
}
