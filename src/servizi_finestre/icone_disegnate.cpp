#include "servizi_finestre/icone_disegnate.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace {

const QColor Tratto(40, 60, 110);
const QColor Riempimento(70, 110, 190);

// Every shape is drawn on a 32 x 32 grid and scaled to the pixmap.
using Disegno = std::function<void(QPainter &)>;

void Triangolo(QPainter &p, QPointF a, QPointF b, QPointF c)
{
    p.drawPolygon(QPolygonF{a, b, c});
}

void Barra(QPainter &p, double x)
{
    p.drawRect(QRectF(x, 7, 4, 18));
}

void Cornice(QPainter &p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 6, 24, 20));
    p.setBrush(QColor(90, 150, 90));
    p.drawPolygon(QPolygonF{{6, 24}, {14, 13}, {19, 19}, {22, 16}, {26, 24}});
    p.setBrush(QColor(230, 180, 40));
    p.drawEllipse(QPointF(22, 11), 2.5, 2.5);
}

Disegno DisegnoDi(const QString &k)
{
    if (k == QLatin1String("first"))
        return [](QPainter &p) {
            Barra(p, 5);
            Triangolo(p, {26, 7}, {26, 25}, {10, 16});
        };
    if (k == QLatin1String("last"))
        return [](QPainter &p) {
            Barra(p, 23);
            Triangolo(p, {6, 7}, {6, 25}, {22, 16});
        };
    if (k == QLatin1String("prev"))
        return [](QPainter &p) { Triangolo(p, {23, 7}, {23, 25}, {8, 16}); };
    if (k == QLatin1String("next"))
        return [](QPainter &p) { Triangolo(p, {9, 7}, {9, 25}, {24, 16}); };
    if (k == QLatin1String("up"))
        return [](QPainter &p) { Triangolo(p, {7, 23}, {25, 23}, {16, 8}); };
    if (k == QLatin1String("down"))
        return [](QPainter &p) { Triangolo(p, {7, 9}, {25, 9}, {16, 24}); };
    if (k == QLatin1String("new"))
        return [](QPainter &p) {
            p.drawRect(QRectF(13, 5, 6, 22));
            p.drawRect(QRectF(5, 13, 22, 6));
        };
    if (k == QLatin1String("delete"))
        return [](QPainter &p) { p.drawRect(QRectF(5, 13, 22, 6)); };
    if (k == QLatin1String("material"))
        // A wall of bricks: the layer's material.
        return [](QPainter &p) {
            p.setBrush(QColor(200, 110, 70));
            for (int r = 0; r < 4; ++r)
                for (int c = -1; c < 3; ++c) {
                    const double x = 4 + c * 10 + (r % 2 ? 5 : 0);
                    const QRectF mattone = QRectF(x, 6 + r * 5, 10, 5).intersected(QRectF(4, 6, 24, 20));
                    if (!mattone.isEmpty())
                        p.drawRect(mattone);
                }
        };
    if (k == QLatin1String("check"))
        return [](QPainter &p) {
            p.setPen(QPen(QColor(30, 130, 50), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(QPolygonF{{6, 17}, {13, 24}, {26, 8}});
        };
    if (k == QLatin1String("cancel"))
        return [](QPainter &p) {
            p.setPen(QPen(QColor(190, 40, 40), 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
        };
    if (k == QLatin1String("image"))
        return [](QPainter &p) { Cornice(p); };
    if (k == QLatin1String("imagedel"))
        return [](QPainter &p) {
            Cornice(p);
            p.setPen(QPen(QColor(190, 40, 40), 3.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(9, 9), QPointF(29, 29));
            p.drawLine(QPointF(29, 9), QPointF(9, 29));
        };
    return {};
}

QPixmap Disegna(const Disegno &d, int lato, bool attivo)
{
    QPixmap px(lato, lato);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 32.0, lato / 32.0);
    p.setPen(QPen(Tratto, 1.2));
    p.setBrush(Riempimento);
    d(p);
    p.end();
    if (attivo)
        return px;
    // Disabled: the same shape in grey.
    QImage im = px.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < im.height(); ++y) {
        auto *riga = reinterpret_cast<QRgb *>(im.scanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            const int g = 150 + qGray(riga[x]) / 4;
            riga[x] = qRgba(g, g, g, qAlpha(riga[x]) / 2);
        }
    }
    return QPixmap::fromImage(im);
}

} // namespace

QIcon IconaDisegnata(const QString &chiave)
{
    const Disegno d = DisegnoDi(chiave);
    if (!d)
        return {};
    QIcon icona;
    for (int lato : {16, 24, 32}) {
        icona.addPixmap(Disegna(d, lato, true), QIcon::Normal);
        icona.addPixmap(Disegna(d, lato, false), QIcon::Disabled);
    }
    return icona;
}
