#include "documents/classi/area_disegno.h"

#include "documents/classi/immagini_modelli.h"
#include "documents/documento.h"
#include "platform/colori_ole.h"
#include "platform/superficie_disegno.h"

#include <QImage>
#include <QPoint>

#include <cmath>

namespace {

RegistroDisegno *registro = nullptr;

} // namespace

QColor Colore(int ole) { return ColoreOLE(std::uint32_t(ole)); }

void RegistraVoce(VoceDisegno voce)
{
    if (registro)
        registro->voci.push_back(std::move(voce));
}

RegistroDisegno::RegistroDisegno() { registro = this; }
RegistroDisegno::~RegistroDisegno()
{
    if (registro == this)
        registro = nullptr;
}

std::vector<const VoceDisegno *> RegistroDisegno::Di(VoceDisegno::Tipo tipo) const
{
    std::vector<const VoceDisegno *> r;
    for (const VoceDisegno &v : voci)
        if (v.tipo == tipo)
            r.push_back(&v);
    return r;
}

const VoceDisegno *RegistroDisegno::Testo(const QString &testo) const
{
    for (const VoceDisegno &v : voci)
        if (v.tipo == VoceDisegno::Testo && v.testo == testo)
            return &v;
    return nullptr;
}

std::vector<QString> RegistroDisegno::Testi() const
{
    std::vector<QString> r;
    for (const VoceDisegno *v : Di(VoceDisegno::Testo))
        r.push_back(v->testo);
    return r;
}

std::vector<QString> RegistroDisegno::Immagini() const
{
    std::vector<QString> r;
    for (const VoceDisegno *v : Di(VoceDisegno::Immagine))
        r.push_back(v->testo);
    return r;
}

void PreparaAreaDisegno(SuperficieDisegno &s)
{
    s.SetScaleMode(SuperficieDisegno::Twips);
    s.SetScaleLeft(0);
    s.SetScaleTop(0);
    s.SetCurrentX(0);
    s.SetCurrentY(0);
    s.SetForeColor(Qt::black);
    s.SetFontSize(8.25f);
    s.SetFontName(QStringLiteral("Arial"));
    // Reset too, so that a picture never depends on what was drawn before it on the same surface.
    s.SetFontBold(false);
    s.SetDrawWidth(1);
    s.SetAutoSize(false);
    s.SetPicture(QImage());
    s.SetBackColor(Qt::white);
    s.Cls();
}

void DimensionaRiquadro(SuperficieDisegno &s, float larghezzaMm, float altezzaMm)
{
    s.SetDimensioni(double(ConvertiMillimetriInTwips(larghezzaMm)) * 2.5, double(ConvertiMillimetriInTwips(altezzaMm)) * 3.1);
}

void ScriviTesto(SuperficieDisegno &s, float x, float y, const QString &testo)
{
    s.SetCurrentX(x);
    s.SetCurrentY(y);
    s.Print(testo);
    VoceDisegno v;
    v.tipo = VoceDisegno::Testo;
    v.testo = testo;
    v.punto = {x, y};
    v.punti = s.FontSize();
    v.grassetto = s.FontBold();
    v.colore = s.ForeColor();
    v.font = s.FontName();
    RegistraVoce(std::move(v));
}

void ScriviTesto(SuperficieDisegno &s, float x, float y, const QString &testo, float punti, int colore)
{
    s.SetFontSize(punti);
    s.SetForeColor(Colore(colore));
    ScriviTesto(s, x, y, testo);
}

void PoligonoTwips(SuperficieDisegno &s, std::initializer_list<QPointF> vertici, int riempimento)
{
    std::vector<QPoint> pixel;
    pixel.reserve(vertici.size());
    for (const QPointF &p : vertici)
        pixel.emplace_back(int(std::lround(s.ScaleX(p.x()))), int(std::lround(s.ScaleY(p.y()))));
    s.Poligono(pixel, Colore(riempimento));
    VoceDisegno v;
    v.tipo = VoceDisegno::Poligono;
    v.punto = *vertici.begin();
    v.colore = Colore(riempimento);
    v.vertici.assign(vertici.begin(), vertici.end());
    RegistraVoce(std::move(v));
}

void FrecciaClasse(SuperficieDisegno &s, float x, float y, float h, float L, int colore)
{
    s.SetForeColor(Colore(colore));
    PoligonoTwips(s,
                  {{x - 50, y}, {x + 150, y + h / 2}, {x - 50, y + h}, {x + L, y + h}, {x + L + 200, y + h / 2}, {x + L, y}},
                  colore);
}

void DipingiImmagine(SuperficieDisegno &s, const QString &chiave, float x, float y, float w, float h)
{
    const QImage img = ImmagineModello(chiave);
    if (img.isNull())
        return;
    s.PaintPicture(img, x, y, w, h);
    VoceDisegno v;
    v.tipo = VoceDisegno::Immagine;
    v.testo = chiave;
    v.punto = {x, y};
    if (w > 0 && h > 0)
        v.dimensione = {w, h};
    RegistraVoce(std::move(v));
}
