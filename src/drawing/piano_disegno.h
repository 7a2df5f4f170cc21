// The plan a project carries, to and from a drawing: the DXF text in memory, the pictures of its
// image entities and the display switches, and the North-South line the plan holds.
#pragma once

#include <QByteArray>
#include <QString>

class PlanixDisplay;
class PlanixDrawing;
struct PianoProgetto;

// The DXF bytes of a plan's text, in the code page its header names (Windows-1252 unless it names
// another); a character the code page lacks is written as the \U+ code the reader turns back.
QByteArray BytesDxfDaTesto(const QString &testo);

// Reads DXF bytes into the drawing; false when they are no drawing (the drawing before it then stays).
bool LeggiDatiDxf(PlanixDrawing &d, const QByteArray &dati);

// Reads the plan into the view's drawing, with its pictures (kept in memory and in the private
// picture folder under their handle; a handle that is not 1 to 16 hexadecimal digits is refused) and
// its display switches; the drawing counts as unchanged afterwards. False when the text is no drawing
// (the drawing before it then stays).
bool CaricaPianoDisegno(PlanixDisplay &vista, const PianoProgetto &piano);

// Each image definition names the picture file of its handle (found in the private folder).
void RicostruisciFileImmagini(PlanixDisplay &vista);

// The North-South line of a plan: the first LINE on layer "NORD", from its South end (X0, Y0) to its
// North end (X1, Y1).
struct LineaNordDisegno {
    bool trovata = false;
    double SudX = 0, SudY = 0, NordX = 0, NordY = 0;
};
LineaNordDisegno LineaNordDelDisegno(const PlanixDrawing &d);
