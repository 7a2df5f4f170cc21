// Colours and lengths as the windows of the program give them: 32-bit colours 0x00BBGGRR (red in the
// low byte), system colours (0x80000000 + index), and lengths in twips (1/1440 inch).
#pragma once

#include <QColor>

#include <cstdint>

// A colour value 0x00BBGGRR, or a system colour 0x800000nn (button face, workspace, ...).
QColor ColoreOLE(std::uint32_t valore);
// The 0x00BBGGRR value of a colour (alpha dropped).
std::uint32_t ValoreOLE(const QColor &colore);
// The colour of a system colour index (5 window, 8 window text, 12 application workspace,
// 13 highlight, 14 highlighted text, 15 button face, ...), in the classic desktop scheme.
QColor ColoreSistema(int indice);

inline constexpr double TwipsPerPollice = 1440.0;

// Twips to device pixels and back at `dpi` dots per inch.
inline int PixelDaTwips(double twips, double dpi) { return int(twips * dpi / TwipsPerPollice + (twips >= 0 ? 0.5 : -0.5)); }
inline int TwipsDaPixel(double pixel, double dpi) { return int(pixel * TwipsPerPollice / dpi + (pixel >= 0 ? 0.5 : -0.5)); }
