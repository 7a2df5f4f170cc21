// Every fixed list of the project window in one table: the list, its label, the page it stands on, the
// field it edits with its stored form, and its items in order (texts exact, blanks included). The rows
// stand in the order in which the window's set-up fills them.
#pragma once

#include "model/legami.h"

#include <vector>

struct ListaFissa {
    const char *lista;                 // control name, "ComboGeneratore(5)"
    const char *etichetta;
    PassoSchede pagina;                // the tab page the list stands on
    LegameScelta legame;               // field and stored form; elemento nullptr: stores nothing here
    std::vector<const char *> voci;
    const char *suggerimento = nullptr;
};

const std::vector<ListaFissa> &ListeFisseProgetto();
const ListaFissa *TrovaListaFissa(const char *lista);

// Codes stored in `categoria` by the position of Combo1.
extern const std::vector<const char *> CodiciCategoria;
