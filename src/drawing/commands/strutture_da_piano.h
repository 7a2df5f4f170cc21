// Placed dispersing structures made from plan geometry: a vertical one (wall or glazed element) from a
// segment, a horizontal one (floor on the ground, ceiling or roof) from a closed polyline already in
// the plan. Each finds its owner zone among the zones' outline polylines, fills its sheet column and
// leaves the link to its entity to the caller (CollegaEntita once the entity exists). The picking
// commands and the take-off both create through here.
//
// Units: points and outlines are taken as drawn; `scala` is the metres of one drawing unit (1 for the
// picking commands, the drawing scale for the take-off), so lengths are multiplied by it and areas by
// its square, while the owner tests compare drawn points with drawn outlines.
#pragma once

#include "drawing/commands/poligoni.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class PlanixDisplay;
class PlanixDrawing;
class PlanixEntity;
struct LineaNordSud;

// The exposure of a direction a (degrees, 0 <= a < 360) measured from the north line: "E " for 0 to
// 22.5 and above 337.5, "NE" above 22.5 to 67.5, ... "SE" above 292.5 to 337.5 (each sector without
// its lower bound and with its upper one).
QString EsposizioneDaAngolo(double a);
// The exposure of the segment's right-hand side against the north line (south end to north end):
// two blanks when the north line is all zero.
QString EsposizioneSegmento(double X1, double Y1, double X2, double Y2, const LineaNordSud &nord);

// The vertices of a POLYLINE or LWPOLYLINE in world coordinates: its extrusion applied (an outline
// mirrored by the CAD program, extrusion 0,0,-1, has its X turned), each with the bulge of the edge
// that leaves it. Empty for any other entity.
std::vector<VerticePoligono> VerticiNelMondo(const PlanixEntity &polilinea);

// Point in outline in world coordinates: inside, or on an edge or a vertex within a millionth of the
// outline's size. Only a POLYLINE or LWPOLYLINE can contain it; the closing edge always counts and
// every edge is a chord.
bool VerificaPuntoInterno(double x, double y, const PlanixEntity &contorno);
// Every vertex of `interno` strictly inside `esterno` (off its edges); false for no vertex.
bool ContornoDentro(const std::vector<VerticePoligono> &interno, const std::vector<VerticePoligono> &esterno);

// The outlines of the zones in use, in the order of the owner search: thermal zones 1..100 (code n),
// then unheated (2000 + n), then constant-temperature ones (1000 + n); zones whose outline number is
// not a polyline of the plan are left out. A polyline on a zone outline's layer, inside it, that is
// no zone's outline is a courtyard: a hole of that zone. Read once for many elements.
class ContorniZone {
public:
    explicit ContorniZone(const PlanixDrawing &d);

    // What a wall segment lies in: its owner zone (the first whose outline holds both ends, 0 for
    // none), whether its inner side is on its right (then the line runs the other way round its
    // zone) and what its outer side faces: outside (1), another thermal zone (4000) or the code of
    // the unheated or constant-temperature zone whose outline holds it on that side.
    struct Muro {
        int zona = 0;
        bool rovesciato = false;
        int adiacenza = 1;
    };
    Muro LatoDelMuro(double X1, double Y1, double X2, double Y2) const;
    // The first zone whose outline holds every point; 0 for none or no point.
    int ZonaDeiPunti(const std::vector<VerticePoligono> &punti) const;

private:
    struct Zona {
        int codice;
        std::vector<VerticePoligono> contorno;
        std::vector<std::vector<VerticePoligono>> fori;
    };
    // Inside or on the outline and not within a hole; strictly inside and off every hole.
    static bool Contiene(const Zona &z, double x, double y);
    static bool Interno(const Zona &z, double x, double y);
    std::vector<Zona> zone_;
};

// Owner code of the zone whose outline holds the segment (both ends) or every vertex of the
// polyline, by ContorniZone; 0 for none.
int ZonaDelSegmento(const PlanixDrawing &d, double X1, double Y1, double X2, double Y2);
int ZonaDellaPolilinea(const PlanixDrawing &d, const PlanixEntity &polilinea);

// What the creation asks of the windows; each is skipped while unset.
struct ServiziStrutturePiano {
    // Column `slot` of the dispersing-structure sheet written from the record; `stileCodice` also
    // styles its code cell (bold, the colour of the type's kind).
    std::function<void(int slot, bool stileCodice)> ScriviColonnaStruttura;
    // The glazed structure `slotVetrata` subtracted from StrutturaOspiteVetrata (the one rule of the
    // glazed insert, with its error box); it consumes StrutturaOspiteVetrata.
    std::function<bool(int slotVetrata)> RiduciStrutturaOspite;
    // The whole project window refilled from the project.
    std::function<void()> VisualizzaProgetto;
};
ServiziStrutturePiano &serviziStrutturePiano();

// The first free slot of the placed structures; 0 when all are in use.
int SlotStrutturaLibero();

// A vertical structure of type `tipo` from the segment (drawing units), AltezzaCorrente high: the free
// slot reset from the blank record, owner zone, exposure of the face away from it and adjacency of
// that face (ContorniZone::LatoDelMuro; `contorni` read from the plan when not given), surface
// (height x length x scala, to two decimals, halves to even), `Fc` 1 for a glazed type, its sheet
// column with the styled code cell and `NumeroEntita` the number the next entity will get; then,
// when StrutturaOspiteVetrata names a host, the glazed area subtracted from it and the window
// refilled. Returns the slot; 0 when the table is full (the user is told, nothing changes).
int InserisciStrutturaDaSegmento(const PlanixDrawing &d, double X1, double Y1, double X2, double Y2, int tipo,
                                 double scala = 1.0, const ContorniZone *contorni = nullptr);
// A horizontal structure of type `tipo` from polyline `numeroEntita` of the plan: `tipoSuperficie` "TE"
// a floor on the ground (adjacency ground, no exposure), any other text a ceiling or roof (exposure
// "OZ"); surface the polyline's area with its arcs x scala²; its sheet column (texts only);
// `NumeroEntita` the polyline's number.
// Returns the slot; 0 when the table is full (the user is told) or the entity is not in the plan.
int InserisciStrutturaDaPolilinea(PlanixDisplay &piano, int32_t numeroEntita, const QString &tipoSuperficie,
                                  int tipo, double scala = 1.0, const ContorniZone *contorni = nullptr);
