#include "drawing/commands/poligoni.h"

#include <cmath>

namespace {

// The arc from a to b of bulge b.bulge: its included angle (signed) and its radius; 0, 0 for a
// straight edge or two coincident ends.
struct Arco {
    double angolo = 0, raggio = 0;
};

Arco ArcoDelLato(const VerticePoligono &a, const VerticePoligono &b)
{
    const double c = std::hypot(b.X - a.X, b.Y - a.Y);
    if (a.bulge == 0 || c == 0)
        return {};
    const double t = 4 * std::atan(a.bulge);
    return {t, c * (1 + a.bulge * a.bulge) / (4 * std::fabs(a.bulge))};
}

double LunghezzaLato(const VerticePoligono &a, const VerticePoligono &b)
{
    const Arco arco = ArcoDelLato(a, b);
    if (arco.raggio > 0)
        return arco.raggio * std::fabs(arco.angolo);
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

double Percorso(std::span<const VerticePoligono> v)
{
    double l = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        l += LunghezzaLato(v[i - 1], v[i]);
    return l;
}

} // namespace

float CalcolaAreaPoligono(std::span<const VerticePoligono> v)
{
    // Two vertices enclose nothing unless their edges are arcs (a circle drawn as a polyline).
    if (v.size() < 2)
        return 0;
    // The fan of triangles (V1, Vi-1, Vi), in double and relative to V1, so that a plan far from its
    // origin (national grid coordinates run to millions of metres) measures as it does near it.
    const VerticePoligono &a = v[0];
    double area = 0;
    for (std::size_t i = 2; i < v.size(); ++i) {
        const VerticePoligono &b = v[i - 1], &c = v[i];
        area += 0.5 * ((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y));
    }
    // Each arc edge: the circular segment r² (t - sin t) / 2, signed with its included angle t, so
    // that an arc bulging out of a counter-clockwise outline adds to it.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Arco arco = ArcoDelLato(v[i], v[(i + 1) % v.size()]);
        area += 0.5 * arco.raggio * arco.raggio * (arco.angolo - std::sin(arco.angolo));
    }
    return float(area);
}

float CalcolaLunghezzaPercorso(std::span<const VerticePoligono> v) { return float(Percorso(v)); }

float CalcolaPerimetroPoligono(std::span<const VerticePoligono> v)
{
    if (v.size() < 2)
        return 0;
    return float(Percorso(v) + LunghezzaLato(v.back(), v.front()));
}
