// The structure substitutions of the improvement scenario: which structure type of the project the
// intervention replaces by which other type of the same kind ("O" opaque, "V" glazed), kept in the
// scenario's matrix (entry n = m: type n replaced by type m, 0 kept). No widgets: the interventions
// window shows the rows and asks for the choice.
#pragma once

#include <QString>

#include <optional>
#include <vector>

// One row of a substitution grid: "S12", its description, "-->", the replacing "S3" and its
// description (both empty when the type is kept).
struct RigaSostituzioneStruttura {
    int slot = 0;
    QString codice;
    QString descrizione;
    QString freccia;
    QString codiceSostituto;
    QString descrizioneSostituto;
};

// The types in use of kind `tipo` ('O' or 'V'), in slot order, with their stored substitutes.
std::vector<RigaSostituzioneStruttura> RigheSostituzioniStrutture(QChar tipo);
// The types in use of kind `tipo` that may replace the type in `slot` (every other one, in slot order).
std::vector<int> CandidatiSostituzioneStruttura(QChar tipo, int slot);
// Type `slot` replaced by type `sostituto` (0 keeps it); false, and nothing written, for a slot or
// substitute out of range, of another kind, or the type itself.
bool SostituisciStruttura(int slot, int sostituto);
// Every substitution of the types of kind `tipo` removed.
void AnnullaSostituzioniStrutture(QChar tipo);
// The list dialog "ricerca" ("Lista strutture edilizie di progetto", mode "edilizie lt") over the
// candidates of `slot`; the chosen type, or nothing when cancelled.
std::optional<int> ScegliStrutturaSostitutiva(QChar tipo, int slot);
