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

#include <QString>

#include <cstdint>
#include <functional>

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
QString EsposizioneSegmento(float X1, float Y1, float X2, float Y2, const LineaNordSud &nord);

// Point in outline by horizontal crossings (only a POLYLINE or LWPOLYLINE can contain it; a vertex
// counts as inside) and by vertical crossings. Bulges are ignored: every edge is a chord, and the
// closing edge always counts.
bool VerificaPuntoInterno(float x, float y, const PlanixEntity &contorno);
bool VerificaPuntoInternoVerticale(float x, float y, const PlanixEntity &contorno);

// Owner code of the zone whose outline holds the segment (both ends by the same test) or every vertex
// of the polyline (horizontal test): thermal zones 1..100 (code n), then unheated (2000 + n), then
// constant-temperature ones (1000 + n), the first hit winning; zones whose outline number is not an
// entity of the plan are skipped. 0 for none.
int ZonaDelSegmento(const PlanixDrawing &d, float X1, float Y1, float X2, float Y2);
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
// slot reset from the blank record, exposure, owner zone, surface (height x length x scala, to two
// decimals, halves to even), `Fc` 1 for a glazed type, its sheet column with the styled code cell and
// `NumeroEntita` the number the next entity will get; then, when StrutturaOspiteVetrata names a host,
// the glazed area subtracted from it and the window refilled. Returns the slot; 0 when the table is
// full (the user is told, nothing changes).
int InserisciStrutturaDaSegmento(const PlanixDrawing &d, float X1, float Y1, float X2, float Y2, int tipo,
                                 double scala = 1.0);
// A horizontal structure of type `tipo` from polyline `numeroEntita` of the plan: `tipoSuperficie` "TE"
// a floor on the ground (adjacency ground, no exposure), any other text a ceiling or roof; surface the
// polyline's area x scala²; its sheet column (texts only); `NumeroEntita` the polyline's number.
// Returns the slot; 0 when the table is full (the user is told) or the entity is not in the plan.
int InserisciStrutturaDaPolilinea(PlanixDisplay &piano, int32_t numeroEntita, const QString &tipoSuperficie,
                                  int tipo, double scala = 1.0);
