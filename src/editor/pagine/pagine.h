// The pages of the project window, one description each: the tree key, the way there through the tab
// controls, the text boxes and choices it binds, its grids, its enable rules and the display step that
// fills it. The window attaches every page's boxes from here; the pages' own parts add rows to their
// tables, never code per field.
#pragma once

#include "model/legami.h"

#include <vector>

const std::vector<DescrizionePagina> &PagineProgetto();
// The description of the page with this tree key; null for a key without a page.
const DescrizionePagina *PaginaDiChiave(const char *chiave);
