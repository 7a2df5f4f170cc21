// Area and perimeter of a polygon given by its vertices, closed from the last vertex back to the
// first. The take-off measures every polyline of the plan with them, the area command its picked
// points; the coordinates are in metres, so areas come out in m² and lengths in m.
#pragma once

#include <span>

// A vertex and the bulge of the edge that leaves it (0 a straight edge; otherwise the tangent of a
// quarter of the arc's included angle, positive counter-clockwise, as DXF polylines carry it).
struct VerticePoligono {
    double X = 0, Y = 0;
    double bulge = 0;
};

// The signed area: positive when the vertices run counter-clockwise, negative clockwise; 0 for fewer
// than three vertices unless edges are arcs. A self-intersecting outline gives the algebraic sum of
// its lobes. An arc edge adds (or takes away) the segment between its chord and its arc.
float CalcolaAreaPoligono(std::span<const VerticePoligono> vertici);
// The length of the closed outline, the edge from the last vertex back to the first always included
// (two vertices at distance d give 2 d); 0 for fewer than two vertices. Arc edges along their arc.
float CalcolaPerimetroPoligono(std::span<const VerticePoligono> vertici);
// The length of the path through the vertices in order, without the closing edge.
float CalcolaLunghezzaPercorso(std::span<const VerticePoligono> vertici);
