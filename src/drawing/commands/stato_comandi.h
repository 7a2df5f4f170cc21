// The state that the main window's drawing commands hand to the plan's mouse handler: which point
// of which command the plan waits for, the picked and typed points, the heights of the elements,
// and the small helpers of the plan (coordinate format, standard layers, structure labels, the links
// between the project's elements and the plan's entities). Windowless: the commands and the project
// window share it.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class PlanixDrawing;
class PlanixDisplay;

// Each field is -1 while the plan waits for that point of that command, 0 otherwise.
struct StatoComando {
    int16_t AttesaLimiteSuperiore = 0;
    int16_t ComandoPan = 0;
    int16_t AttesaLimiteInferiore = 0;
    int16_t ComandoZoomFinestra = 0;
    int16_t AttesaFinestraSecondoPunto = 0;
    int16_t AttesaPanSecondoPunto = 0;
    int16_t AttesaOrigine = 0;
    int16_t AttesaEliminaEntita = 0;
    int16_t AttesaEstremitaSud = 0;
    int16_t AttesaEstremitaNord = 0;
    int16_t AttesaOpacaInizio = 0;
    int16_t AttesaOpacaFine = 0;
    int16_t AttesaVetrataInizio = 0;
    int16_t AttesaVetrataFine = 0;
    int16_t AttesaScalaPrimoPunto = 0;
    int16_t AttesaScalaSecondoPunto = 0;
    int16_t AttesaPoligono = 0;
    int16_t AttesaArea = 0;
    int16_t AttesaDistanzaInizio = 0;
    int16_t AttesaDistanzaFine = 0;

    bool operator==(const StatoComando &) const = default;
    // True when some field waits.
    bool Armato() const { return !(*this == StatoComando{}); }
};

extern StatoComando StatoComandoDisegno;
// Every field back to 0 and no host for a glazed wall (the Esc key of the project window).
void AzzeraStatoComandoDisegno();

// Points of a two-point command and of a polygon (entries 1..NumeroPuntiPoligono at index i - 1).
extern float PrimoPuntoX, PrimoPuntoY, SecondoPuntoX, SecondoPuntoY;
extern std::vector<float> PuntiPoligonoX, PuntiPoligonoY;
extern int32_t NumeroPuntiPoligono;
extern QString LayerPoligono;
// The point of the typed-coordinates dialog: proposed when it opens, typed after Ok.
extern float PuntoDigitatoX, PuntoDigitatoY;

// Heights of the elements taken off the plan [m].
extern float AltezzaCorrente;
extern float QuotaVetrata;
extern QString QuotaVetrataTesto;
// The placed structure that loses the area of a glazed wall; -1 none.
extern int16_t StrutturaOspiteVetrata;

// Format of the coordinates and distances shown to the user.
extern QString FmtCoords;
// The DXF file last imported (also when the read failed); the name the export proposes.
extern QString UltimoFileDXF;
// Set when the plan reported a file that is no drawing during the import.
extern bool LetturaDXFFallita;
// The answer of the line-type list: the name chosen, empty after Annulla.
extern QString TipoLineaScelto;

// FmtCoords from the drawing's LUNITS and LUPREC: scientific "0.00E+00", decimal
// "###,###,###,###,##0.00" (as many decimals as LUPREC); other units keep it.
void ImpostaFormatoCoordinate(const PlanixDrawing &d);
// A value in fractional drawing units as text with `decimali` decimals (the drawing's LUPREC), so
// that the text reads back as the same point.
QString formatta_frac(float valore, int decimali);

// The standard layers of the plan take-off, each added only when missing and switched on. Returns the
// view-menu items ("mnuEditStrutture" ...) of the layers it created that have an item of their own,
// which the caller checks; a layer that existed keeps its state and its item's check.
std::vector<QString> AggiungiLayer(PlanixDrawing &d);

// ---- Links between the project's placed structures and bridges and the plan's entities ----------
//
// An element names its entity by handle (`handleDXF`, the handle's value) and keeps the entity's
// number (`NumeroEntita`) beside it. Numbers move when an entity before them is removed and are
// reused once the drawing is emptied; handles do not. An element without a handle (from an older
// file) is linked by its number alone.

// The number of the entity an element is linked to now; 0 when it is gone or was never linked.
int32_t EntitaCollegata(const PlanixDrawing &d, int handleDXF, int NumeroEntita);
// Links an element to entity `numero`, giving the entity a handle when it has none.
void CollegaEntita(PlanixDrawing &d, int32_t numero, int &handleDXF, int &NumeroEntita);
// The used placed structure / bridge linked to entity `numero`; 0 for none.
int StrutturaDellEntita(const PlanixDrawing &d, int32_t numero);
int PonteDellEntita(const PlanixDrawing &d, int32_t numero);
// After entities were removed: every element's number follows its entity (0 when the entity is gone).
void AggiornaNumeriEntita(const PlanixDrawing &d);

// The numbers of the structures (red, beside the middle of their LINE on STRUTTUR) and of the
// bridges (magenta, on PONTI) on the plan's surface; nothing when OptAddNumStru is 0 or the layer
// STRUTTUR is missing or off. `testo` draws one label at a drawing point in an RGB colour.
struct EtichettaStruttura {
    int numero;
    float x, y;
    int32_t colore;
};
std::vector<EtichettaStruttura> EtichetteStrutture(const PlanixDrawing &d, int OptAddNumStru);
