#include "platform/superficie_disegno.h"

#include "platform/colori_ole.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygon>

#include <cmath>

SuperficieDisegno::SuperficieDisegno(double dpi) : dpi_(dpi > 0 ? dpi : 96.0)
{
    SetDimensioni(1440, 1440);
}

void SuperficieDisegno::SetDimensioni(double larghezzaTwips, double altezzaTwips)
{
    const int w = std::max(1, PixelDaTwips(larghezzaTwips, dpi_));
    const int h = std::max(1, PixelDaTwips(altezzaTwips, dpi_));
    immagine_ = QImage(w, h, QImage::Format_RGB32);
    immagine_.setDotsPerMeterX(int(std::lround(dpi_ / 0.0254)));
    immagine_.setDotsPerMeterY(int(std::lround(dpi_ / 0.0254)));
    Cls();
}

double SuperficieDisegno::Width() const
{
    return TwipsDaPixel(immagine_.width(), dpi_);
}

double SuperficieDisegno::Height() const
{
    return TwipsDaPixel(immagine_.height(), dpi_);
}

void SuperficieDisegno::SetBackColor(const QColor &c)
{
    sfondo_ = c;
    Cls();
}

void SuperficieDisegno::SetPicture(const QImage &immagine)
{
    immagineFondo_ = immagine;
    if (autoDimensione_ && !immagine.isNull()) {
        immagine_ = QImage(immagine.size(), QImage::Format_RGB32);
        immagine_.setDotsPerMeterX(int(std::lround(dpi_ / 0.0254)));
        immagine_.setDotsPerMeterY(int(std::lround(dpi_ / 0.0254)));
    }
    Cls();
}

void SuperficieDisegno::Cls()
{
    immagine_.fill(sfondo_);
    if (!immagineFondo_.isNull()) {
        QPainter p(&immagine_);
        p.drawImage(QPoint(0, 0), immagineFondo_);
    }
    x_ = scalaSinistra_;
    y_ = scalaAlto_;
}

double SuperficieDisegno::ScaleX(double lunghezza) const
{
    return scala_ == Pixel ? lunghezza : lunghezza * dpi_ / TwipsPerPollice;
}

double SuperficieDisegno::ScaleY(double lunghezza) const
{
    return ScaleX(lunghezza);
}

QPointF SuperficieDisegno::Punto(float x, float y) const
{
    return {ScaleX(double(x) - scalaSinistra_), ScaleY(double(y) - scalaAlto_)};
}

QFont SuperficieDisegno::Font() const
{
    QFont f(font_);
    // Point sizes are for the surface's own resolution, not the screen's.
    f.setPixelSize(std::max(1, int(std::lround(double(dimensioneFont_) * dpi_ / 72.0))));
    f.setBold(grassetto_);
    return f;
}

void SuperficieDisegno::Prepara(QPainter &p) const
{
    // Hard edges, as the boxes and class arrows have always been drawn; text keeps its smoothing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

void SuperficieDisegno::Print(const QString &testo)
{
    const QFont f = Font();
    const QFontMetricsF m(f, &immagine_);
    QPainter p(&immagine_);
    Prepara(p);
    p.setFont(f);
    p.setPen(primoPiano_);
    const QStringList righe = QString(testo).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
    float x = x_;
    const double passo = m.height() * TwipsPerPollice / dpi_; // line height in twips
    const double passoScala = scala_ == Pixel ? m.height() : passo;
    for (const QString &riga : righe) {
        const QPointF alto = Punto(x, y_);
        p.drawText(QPointF(alto.x(), alto.y() + m.ascent()), riga);
        y_ += float(passoScala);
        x = scalaSinistra_;
    }
    x_ = scalaSinistra_;
}

double SuperficieDisegno::TextWidth(const QString &testo) const
{
    const QFontMetricsF m(Font(), &immagine_);
    double larghezza = 0;
    for (const QString &riga : QString(testo).split(QLatin1Char('\n')))
        larghezza = std::max(larghezza, m.horizontalAdvance(riga));
    return scala_ == Pixel ? larghezza : larghezza * TwipsPerPollice / dpi_;
}

double SuperficieDisegno::TextHeight(const QString &testo) const
{
    const QFontMetricsF m(Font(), &immagine_);
    const double h = m.height() * double(QString(testo).count(QLatin1Char('\n')) + 1);
    return scala_ == Pixel ? h : h * TwipsPerPollice / dpi_;
}

double SuperficieDisegno::TextAscent() const
{
    const QFontMetricsF m(Font(), &immagine_);
    return scala_ == Pixel ? m.ascent() : m.ascent() * TwipsPerPollice / dpi_;
}

void SuperficieDisegno::Line(float x1, float y1, float x2, float y2, const QColor &colore)
{
    QPainter p(&immagine_);
    Prepara(p);
    p.setPen(QPen(colore, spessore_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawLine(Punto(x1, y1), Punto(x2, y2));
    x_ = x2;
    y_ = y2;
}

void SuperficieDisegno::LineTo(float x2, float y2, const QColor &colore)
{
    Line(x_, y_, x2, y2, colore);
}

void SuperficieDisegno::Box(float x1, float y1, float x2, float y2, const QColor &colore)
{
    QPainter p(&immagine_);
    Prepara(p);
    p.setPen(QPen(colore, spessore_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(Punto(x1, y1), Punto(x2, y2)).normalized());
    x_ = x2;
    y_ = y2;
}

void SuperficieDisegno::BoxFill(float x1, float y1, float x2, float y2, const QColor &colore)
{
    QPainter p(&immagine_);
    Prepara(p);
    p.setPen(QPen(colore, spessore_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(colore);
    p.drawRect(QRectF(Punto(x1, y1), Punto(x2, y2)).normalized());
    x_ = x2;
    y_ = y2;
}

void SuperficieDisegno::PaintPicture(const QImage &immagine, float x, float y, float larghezza, float altezza)
{
    if (immagine.isNull())
        return;
    QPainter p(&immagine_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QPointF origine = Punto(x, y);
    if (larghezza > 0 && altezza > 0)
        p.drawImage(QRectF(origine, QSizeF(ScaleX(larghezza), ScaleY(altezza))), immagine);
    else
        p.drawImage(origine, immagine);
}

bool SuperficieDisegno::Poligono(const std::vector<QPoint> &verticiPixel, const QColor &riempimento)
{
    if (verticiPixel.size() < 3)
        return false;
    QPolygon poligono;
    const std::size_t n = std::min<std::size_t>(verticiPixel.size(), MassimoVertici);
    for (std::size_t i = 0; i < n; ++i)
        poligono << verticiPixel[i];
    QPainter p(&immagine_);
    Prepara(p);
    p.setPen(QPen(primoPiano_, spessore_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(riempimento);
    p.drawPolygon(poligono);
    return true;
}

bool SuperficieDisegno::TestoRuotato(int xPixel, int yPixel, const QString &testo, float gradi)
{
    if (testo.isEmpty())
        return false;
    const QFont f = Font();
    const QFontMetricsF m(f, &immagine_);
    QPainter p(&immagine_);
    Prepara(p);
    p.setFont(f);
    p.setPen(primoPiano_);
    p.translate(xPixel, yPixel);
    // Counter-clockwise on the screen, whose y axis grows downwards.
    p.rotate(-double(gradi));
    p.drawText(QPointF(0, m.ascent()), testo);
    return true;
}
