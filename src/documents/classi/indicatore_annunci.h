// The document "Indicatore per gli annunci commerciali": the advertisement scale stretched over an A4
// page, composed with the regional pictures for a site in Emilia-Romagna, and the generator line.
#pragma once

#include <QString>

class SuperficieDisegno;
struct ContestoGeneratore;

// Writes the document into the context's control, drawing on its first and fourth surfaces.
void GeneraIndicatoreAnnunci(ContestoGeneratore &contesto);
// A text turned counter-clockwise by `gradi` with the surface's font and fore colour, the start of its
// top edge at pixel (x, y); false when nothing could be written.
bool ScriviTestoRuotato(SuperficieDisegno &superficie, const QString &testo, int x, int y, float gradi);
