// The filter dialogs of the materials (also structures and bridges) and generator archives, as rules:
// two options, each with its text box, answering a predicate over the chosen column. The text goes
// as typed, blanks included; it never becomes SQL.
#pragma once

#include "archives/controllore_archivio.h"

struct OpzioniFiltro {
    const char *didascalie[2];   // "Tipologia", "Descrizione"
    const char *colonne[2];      // the columns they filter
};
const OpzioniFiltro &OpzioniFiltroMateriali();
const OpzioniFiltro &OpzioniFiltroGeneratori();

// "Ok" is enabled once a text changed and either text, trimmed, is not blank.
bool OkFiltroAbilitato(const QString &testo0, const QString &testo1);
// The answer of "Ok" with option `opzione` (0 or 1) and its box's text; nullopt without an option or
// with an empty text.
std::optional<Predicato> RispostaFiltro(const OpzioniFiltro &o, int opzione, const QString &testo);
