// The layers of an opaque structure as its section and its diagrams see them: the sums (thickness,
// areal mass, thermal resistance), the steady-state temperature profile, the Glaser pressures, and the
// drawings of the section, the temperature diagram and the Glaser diagram. The archive's structure
// window, the project's structure types and the report's Glaser sheets all call these, so the numbers
// and pictures are the same wherever a structure is shown.
//
// A drawing is first a list of elements in the diagrams' own scale (x 0..200 from the left, y 0..100
// from the bottom), which a test reads exactly, then painted into a QImage of any size.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>

#include <span>
#include <vector>

// One layer, in the order from the inside.
struct StratoProfilo {
    int numero = 0;            // the number printed under its box
    float spessore = 0;        // [m]; 0 or less: no layer (left out of the section and the profiles)
    float conducibilita = 0;   // [W/(m K)]
    float conduttanza = 0;     // [W/(m² K)]
    float permeabilita = 0;    // dry-range vapour permeability [10⁻¹² kg/(m s Pa)]
    float resistenzaVapore = 0; // vapour resistance factor μ, read where no permeability is given
    float densita = 0;         // [kg/m³]
    int pattern = 0;           // 0 a built-in hatch in turn, 1 its own picture, n >= 2 hatch picture n - 1
    QByteArray customPattern;  // its own picture, the bytes of a picture file
    bool contaMassa = false;   // its box "counts in the areal mass" ticked
    bool intonaco = false;     // its material of the category "Intonaci"
};

struct StrutturaEdiliziaTipo;
struct Strato;
// The layer slots 1..20 of a project's structure type that hold a layer, numbered by their slot.
std::vector<StratoProfilo> StratiProfiloTipo(const StrutturaEdiliziaTipo &tipo);
// One layer slot of a project's structure type as the profiles read it, numbered `slot`.
StratoProfilo StratoProfiloSlot(const Strato &strato, int slot);

// The vapour resistance factor μ of a layer as the condensation check takes it: the still air's
// permeability over the layer's where a permeability [10⁻¹² kg/(m s Pa)] is given, else the layer's
// own μ; 0 when it has neither.
float FattoreResistenzaVaporeStrato(float permeabilita, float resistenzaVapore);

// The resistance of one layer: s/λ when the conductivity is positive, else 1/C when the conductance
// is, else 0.
float ResistenzaStrato(float spessore, float conducibilita, float conduttanza);

// Whether a layer counts in the areal mass Ms: the layers whose box is ticked; where no box of the
// structure is ticked (the box unused, as in files and archives written before it was read), every
// layer but the plasters, which D.Lgs. 192/2005 All. A leaves out of Ms.
bool StratoNellaMassa(const StratoProfilo &strato, std::span<const StratoProfilo> strati);
// Ms of a project's structure type: over its layers as above; a type without layers keeps the value
// typed for it.
float MassaSuperficialeTipo(const StrutturaEdiliziaTipo &tipo);

// Sums over the layers in single precision, as the card shows them. Every layer with a thickness
// counts in the thickness; the areal mass counts the layers `StratoNellaMassa` takes.
struct TotaliStrati {
    float spessore = 0;        // [m]
    float massa = 0;           // [kg/m²]
    float resistenza = 0;      // the layers' R, without the surface resistances [m² K/W]
};
TotaliStrati SommaStrati(std::span<const StratoProfilo> strati);
// The layers' R, then Rse, then Rsi added (the order of the single-precision sum).
float ResistenzaTotale(std::span<const StratoProfilo> strati, float Rsi, float Rse);

struct CondizioniProfilo {
    float ti = 20, te = -5;        // design temperatures [°C]
    float umInt = 50, umEst = 90;  // relative humidities [%]
    float Rsi = 0, Rse = 0;        // surface resistances [m² K/W]
    float R = 0;                   // total resistance, surfaces included, as stored [m² K/W]
    float S = 0;                   // total thickness, as stored [m]
};

// Points: 0 indoor air, 1 inner surface, 2..N the interfaces after each drawn layer (N the outer
// surface), N + 1 outdoor air after Rse, N + 2 te. Only layers of positive thickness count.
struct ProfiloTemperature {
    bool disegnabile = false;      // layers present and R > 0
    int N = 0;
    float k = 0;                   // y per °C: 80 / |ti - te|, 0 when equal
    std::vector<float> T;          // [°C], points 0..N+2
};
ProfiloTemperature CalcolaProfiloTemperature(const CondizioniProfilo &c, std::span<const StratoProfilo> strati);

struct ProfiloGlaser {
    ProfiloTemperature temperature;
    std::vector<float> Ps;         // saturation pressures [Pa], whole numbers, points 0..N+2
    std::vector<float> Pv;         // vapour pressures [Pa]
    std::vector<float> Z;          // vapour resistance of drawn layer i (1..n) [m² s Pa/kg]; Z[0] unused
    float sommaZ = 0;
    bool vaporeDisegnabile = true; // every drawn layer has a positive permeability
    float minimo = 0;              // the pressure drawn at y 10
    float kp = 0;                  // y per Pa: 80 / |high - low|, 0 when equal
    float y(float p) const { return kp * (p - minimo) + 10; }
};
ProfiloGlaser CalcolaProfiloGlaser(const CondizioniProfilo &c, std::span<const StratoProfilo> strati);

// ---- Drawings -------------------------------------------------------------------------------------

struct ElementoDisegno {
    enum class Tipo { Linea, Riquadro, Testo } tipo = Tipo::Linea;
    QPointF a, b;                  // a line's ends; a box's corners; a text's top left corner in a
    QColor colore = Qt::black;
    int spessore = 1;              // line width in pixels
    // Box fill: Qt::NoBrush (transparent) or one of the hatch styles; the picture, when there is one,
    // is tiled over the box under its outline.
    Qt::BrushStyle riempimento = Qt::NoBrush;
    QImage immagine;
    QString testo;
    // A text with a band of its own (top left `a`, bottom right `b`) is drawn in one line whose font
    // shrinks until it fits the band, so that it is never cut at the margin nor laid over its
    // neighbours; without one (b at 0, 0) it runs from `a` to the right edge in the drawing's font.
    bool inFascia = false;
};

struct DisegnoStruttura {
    std::vector<ElementoDisegno> elementi;
};

// The pictures of the hatch codes 2 and up: picture n - 1 of the list, index n - 2 here.
using RetiniSezione = std::span<const QImage>;

// The section: "Interno" and "Esterno", one box per layer of positive thickness, 80 × s / S wide from
// x 50, its hatch (the built-in styles 2..7 in turn for code 0, its own picture for 1, the list's
// picture for 2 and up), its blue tick and its number. Nothing but the captions when S is not positive.
DisegnoStruttura DisegnoSezione(std::span<const StratoProfilo> strati, float S, RetiniSezione retini);
// The section with the title and the red temperature profile (no profile when it cannot be drawn).
DisegnoStruttura DisegnoTemperature(const CondizioniProfilo &c, std::span<const StratoProfilo> strati,
                                    const QString &titolo, RetiniSezione retini);
// The section with the title, the blue saturation line, the green vapour line on top of it (or the
// message that it cannot be shown) and the legend.
DisegnoStruttura DisegnoGlaser(const CondizioniProfilo &c, std::span<const StratoProfilo> strati,
                               const QString &titolo, RetiniSezione retini);

// The titles of the two diagrams for a structure's description.
QString TitoloDiagrammaTemperature(const QString &descrizione);
QString TitoloDiagrammaGlaser(const QString &descrizione);

// Paints a drawing on white into an image of the given size.
QImage DipingiDisegno(const DisegnoStruttura &disegno, int larghezza, int altezza);
// The same as the bytes of a PNG file.
QByteArray DisegnoPng(const DisegnoStruttura &disegno, int larghezza, int altezza);
