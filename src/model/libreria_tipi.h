// The project's library of structure and thermal-bridge types as the user manages it from its lists:
// new, delete and paste of a type, the order, grid texts and totals of a type's layers, a layer's
// material pasted from the program's clipboard. Questions go through the messages interface; the
// window refreshes itself after a command that answers true.
#pragma once

#include "model/libreria.h"

#include <QString>

#include <array>
#include <optional>
#include <span>

struct Legame;
struct MaterialeArchivio;

// The type on the structure card: its number of layers (layers 1..n are the used ones, counted when
// the type is shown and kept by the layer commands) and the layer selected on the card.
extern int numstrati_struttura_corrente;
extern int strato_corrente;

// Layers 1..12 whose material is marked "S".
int ContaStratiUsati(const StrutturaEdiliziaTipo &tipo);

// Stable ascending order of layers 1..m by `posizione`, every key of 0 or less counting as one lowest
// key; a layer moves whole.
void OrdinaStrati(StrutturaEdiliziaTipo &tipo, int m);
// The same on structure type n with numstrati_struttura_corrente layers.
void OrdinaStrati(int n);

// Total thickness of layers 1..numstrati_struttura_corrente of type `StrutturaSelezionata` (given as
// `n`), which also sets its `massa_frontale`; with no layers the stored `spessore_totale`, nothing
// written. A zero total is reported in the status bar unless messages are silenced.
float calcola_spessore_totale(int n);

// The layer grid GridMat1: 11 columns, their headings and widths in twips, and the text of a cell of
// layer row r.
inline constexpr int ColonneGrigliaStrati = 11;
struct ColonnaGrigliaStrati {
    const char *intestazione;
    int larghezza;
};
const std::array<ColonnaGrigliaStrati, ColonneGrigliaStrati> &IntestazioniGrigliaStrati();
QString TestoCellaStrato(const Strato &strato, int r, int colonna);

// The texts of a type's list row: description trimmed and the U value (or psi) in "##0.000".
QString TestoTrasmittanzaTipo(float valore);

// Commands on slot n of the structure types; true when the project changed (the caller refreshes).
bool NuovaStrutturaEdilizia(int n);
bool CancellaStrutturaEdilizia(int n);
bool IncollaStrutturaEdilizia(int n);
// The same on slot n of the thermal-bridge types.
bool NuovoPonteTermico(int n);
bool CancellaPonteTermico(int n);
bool IncollaPonteTermico(int n);

// Layer `strato` of type n takes the material of the program's material clipboard, after the
// question; the thickness, hatch, areal-mass flag and sort key stay. A positive conductivity is kept
// with the conductance at 0, otherwise the conductance with the conductivity at 0. Each value goes
// through the layer card's binding of its field when `scheda` has one and the layer is the card's
// current one (checked and stored as a value, never read back from a rounded text), else as the
// clipboard holds it. The project is marked modified. True when the layer changed.
bool IncollaMaterialeStrato(int n, int strato, const MaterialeArchivio &materiale,
                            std::span<const Legame> scheda = {});

// Where a bridge picture w × h goes in a box W × H: centred in the square of side W (wider pictures)
// or H (the others). nullopt for a picture without size.
struct RettangoloImmagine {
    double sinistra = 0, alto = 0, larghezza = 0, altezza = 0;
    bool operator==(const RettangoloImmagine &) const = default;
};
std::optional<RettangoloImmagine> RettangoloImmaginePonte(double w, double h, double W, double H);
