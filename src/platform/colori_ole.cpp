#include "platform/colori_ole.h"

#include <array>

QColor ColoreSistema(int indice)
{
    // The classic desktop scheme, so that a grid row shaded "button face" looks as it always did.
    static const std::array<QRgb, 31> schema = {
        qRgb(200, 200, 200), // 0 scroll bar
        qRgb(0, 0, 0),       // 1 desktop
        qRgb(153, 180, 209), // 2 active caption
        qRgb(191, 205, 219), // 3 inactive caption
        qRgb(240, 240, 240), // 4 menu
        qRgb(255, 255, 255), // 5 window
        qRgb(100, 100, 100), // 6 window frame
        qRgb(0, 0, 0),       // 7 menu text
        qRgb(0, 0, 0),       // 8 window text
        qRgb(0, 0, 0),       // 9 caption text
        qRgb(180, 180, 180), // 10 active border
        qRgb(244, 247, 252), // 11 inactive border
        qRgb(171, 171, 171), // 12 application workspace
        qRgb(0, 120, 215),   // 13 highlight
        qRgb(255, 255, 255), // 14 highlighted text
        qRgb(240, 240, 240), // 15 button face
        qRgb(160, 160, 160), // 16 button shadow
        qRgb(109, 109, 109), // 17 grey text
        qRgb(0, 0, 0),       // 18 button text
        qRgb(0, 0, 0),       // 19 inactive caption text
        qRgb(255, 255, 255), // 20 button highlight
        qRgb(105, 105, 105), // 21 3D dark shadow
        qRgb(227, 227, 227), // 22 3D light
        qRgb(0, 0, 0),       // 23 tool tip text
        qRgb(255, 255, 225), // 24 tool tip background
        qRgb(0, 0, 0),       // 25 (unused)
        qRgb(0, 102, 204),   // 26 hot-tracked item
        qRgb(185, 209, 234), // 27 gradient active caption
        qRgb(215, 228, 242), // 28 gradient inactive caption
        qRgb(0, 120, 215),   // 29 menu highlight
        qRgb(240, 240, 240), // 30 menu bar
    };
    if (indice < 0 || indice >= int(schema.size()))
        return QColor(Qt::black);
    return QColor(schema[std::size_t(indice)]);
}

QColor ColoreOLE(std::uint32_t valore)
{
    if (valore & 0x80000000u)
        return ColoreSistema(int(valore & 0xFFu));
    return QColor(int(valore & 0xFF), int((valore >> 8) & 0xFF), int((valore >> 16) & 0xFF));
}

std::uint32_t ValoreOLE(const QColor &colore)
{
    const QColor c = colore.toRgb();
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) | (std::uint32_t(c.blue()) << 16);
}
