// The lines of paragraph frames, drawn around the paragraphs of a laid-out document: the document's
// layout has no paragraph borders of its own, so the view and the pages draw them after the text.
#pragma once

class QPainter;
class QRectF;
class QTextDocument;

// Draws, in the document's layout coordinates, the frame lines of every paragraph whose box meets
// `area`; `scala` is the layout's units per unit of 1/96 inch (the zoom of a view).
void DisegnaCorniciParagrafi(QPainter &p, QTextDocument &doc, const QRectF &area, double scala = 1.0);
