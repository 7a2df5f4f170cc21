// Monthly solar equivalent areas of the placed structures, with the external shading factor of each
// month, and the bearing of a drawn segment.
#pragma once

#include <array>
#include <optional>

struct StrutturaEdilizia;
struct StrutturaEdiliziaTipo;

// External shading factor of month m (element m) of the structure last processed; element 0 is 0.
extern std::array<float, 13> FattoriOmbreggiamentoMensili;
// July reduction factor of the movable shading of the last glazed structure with g > 0.
extern float FattoreSchermatureMobiliLuglio;

// Clamps the three shading angles of the placed structure in `slot` (horizon 0..180, overhang and
// fin 0..90, stored back) and fills FattoriOmbreggiamentoMensili: horizon factor × overhang factor ×
// fin factor, at the site latitude and the structure's orientation class.
void CalcolaFattoriOmbreggiamento(const int &slot);
// A calculation makes the structures' solar areas again for every reference building, although their
// angles, exposures and site rarely change between those runs. Within this guard the shading factors
// are kept and reused, by any structure slot, only for the same clamped angles, orientation class and
// latitude (compared bit for bit), so a change in any of them is seen; and so are the windows'
// equivalent areas, for the same inputs of every kind (CalcolaAreaSolareVetrata). Each guard starts empty, so a
// calculation never sees what the one before left, nor tables loaded since; outside a guard nothing
// is kept.
class MemoriaOmbreggiamento {
public:
    MemoriaOmbreggiamento();
    ~MemoriaOmbreggiamento();
    MemoriaOmbreggiamento(const MemoriaOmbreggiamento &) = delete;
    MemoriaOmbreggiamento &operator=(const MemoriaOmbreggiamento &) = delete;
};

// Glazed share of a window type, Ag / (Ag + Af + Ap) of its first window (an opaque panel lets no sun
// through) and, when the second window of a double window gives a frame or panel area too, the smaller
// of the two; none when the first window gives neither.
std::optional<float> FattoreTelaioTipo(const StrutturaEdiliziaTipo &t);
// The glazed share of a placed window that its solar gains take (EN ISO 13790 § 11.3.3, 1 - FF): its own
// Ft where one was typed (any value but the blank 1), else its type's share where the type gives its
// frame and glass areas, else 1.
float FattoreTelaio(const StrutturaEdilizia &s);

// Opaque structure: Fer (0.9 when inclined, else 1) × area × absorption × U ÷ external surface
// conductance × shading factor per month.
void CalcolaAreaSolareOpaca(const int &slot);
// Glazed structure: g corrected for the angle of incidence × movable-shading factor × area × glazed
// share (FattoreTelaio) × shading factor per month.
void CalcolaAreaSolareVetrata(const int &slot);

// Direction in degrees (anticlockwise from the x axis, 0 <= angle < 360) of the segment from
// (x1, y1) to (x2, y2); -1 for a segment of no length.
float CalcolaAngoloDirezione(float x1, float y1, float x2, float y2);
