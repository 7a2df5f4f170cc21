// Routines the painter, the plotter and the DXF writer of the drawing control share.
#pragma once

#include <QString>

#include <cstdint>

// The family name of a drawing's font file, looked up among the installed fonts and the families the
// program draws with another (Arial) by the file's base name (arial.ttf gives arial); empty when none
// matches. The file itself is never opened: a drawing's font path is only a name.
QString LeggiNomeFontTrueType(const QString &FontFile);

// The program's version as "10.00.0000" (major, minor in two digits, revision in four).
QString ComponiVersione();

// The open uniform B-spline of order k (degree + 1) over control points 0 to n.
struct BSplineUniforme {
    int16_t k = 0;   // order
    int16_t n = 0;   // index of the last control point

    int16_t CalcolaNodoUniforme(int16_t i) const;
    // The basis function N(i, order)(t) by the Cox-de Boor recursion over those knots.
    double CalcolaBaseBSpline(int16_t i, int16_t order, double t) const;
};

// Sixteen "0" then the binary digits of `value`, most significant first (callers read from the
// right end).
QString ConvertiInBinario(int32_t value);

// The text with its first "," replaced by ".".
QString SostituisciVirgolaPunto(const QString &text);
