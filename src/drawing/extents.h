// Bounding boxes of a drawing and of a block as the painter places them.
#pragma once

#include "drawing/painter.h"

#include <QString>

class PlanixDrawing;

// The least and greatest X and Y of all entities of the drawing under the placement (insertions
// through their blocks); false, and all four 0, when no entity gives a bound.
bool DrawingExtents(const PlanixDrawing &d, const PlanixPlacement &pl, float &minX, float &maxX, float &minY,
                    float &maxY);
// The same for the entities of one block, in the block's own coordinates.
bool BlockExtents(const PlanixDrawing &d, const QString &BlockName, float &minX, float &maxX, float &minY, float &maxY);
