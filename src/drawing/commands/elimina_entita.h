// The one removal of an entity from the project's plan: every element of the project linked to a
// later entity follows it, and whatever was linked to the removed one loses its link.
#pragma once

#include <cstdint>

class PlanixDrawing;

// Removes entity `numero` (1-based) and brings the links of the zones, structures and bridges up to
// date. False, with nothing changed, when there is no such entity. Regenerating the view is the caller's.
bool EliminaEntitaPiano(PlanixDrawing &d, int32_t numero);
