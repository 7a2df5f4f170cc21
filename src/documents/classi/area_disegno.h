// What every energy-class picture shares: the reset of the drawing surface, texts placed by their
// top-left corner, boxes, polygons given in twips, the class arrow, stock pictures by key, and the
// accent colour. Every text and picture put on a surface through these helpers can be logged, so that
// tests read places and texts as data.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <initializer_list>
#include <vector>

class SuperficieDisegno;

// Accent colour of titles, frames and marks of the class pictures (0x00BBGGRR: RGB 51, 102, 0). It is
// the same in every picture, whatever was built before.
inline constexpr int ColoreTema = 0x006633;
inline constexpr int GrigioConvenzionale = 0x808080;
inline constexpr int RossoAvviso = 0x0000FF;

// A 0x00BBGGRR value as a colour.
QColor Colore(int ole);

// Resets a surface for a new drawing: twips, current point and origin at 0, 0, black Arial 8.25 not
// bold, line width 1, no automatic size, no picture, white back colour, cleared. Nothing of an earlier
// drawing on the same surface reaches the next one.
void PreparaAreaDisegno(SuperficieDisegno &s);
// Size of a box picture inserted into a box of `larghezzaMm` x `altezzaMm`: drawn 2.5 times wider and
// 3.1 times higher, and shrunk by the insertion.
void DimensionaRiquadro(SuperficieDisegno &s, float larghezzaMm, float altezzaMm);

// A text with its top-left corner at (x, y), in the surface's current font, size, bold and colour.
void ScriviTesto(SuperficieDisegno &s, float x, float y, const QString &testo);
// The same, setting size and colour first (they stay set).
void ScriviTesto(SuperficieDisegno &s, float x, float y, const QString &testo, float punti, int colore);
// A polygon with corners in twips, converted to pixels of the surface; filled with `riempimento` and
// outlined with the current fore colour and line width.
void PoligonoTwips(SuperficieDisegno &s, std::initializer_list<QPointF> vertici, int riempimento);
// The six-corner class arrow: left x, top y, height h, body length L, notched at the left and pointed
// at the right, filled and outlined in `colore` (which becomes the fore colour).
void FrecciaClasse(SuperficieDisegno &s, float x, float y, float h, float L, int colore);
// A stock picture by key at (x, y), stretched to w x h twips when both are given, at its own size
// otherwise. An unknown key paints nothing.
void DipingiImmagine(SuperficieDisegno &s, const QString &chiave, float x, float y, float w = -1, float h = -1);

// What the helpers above put on a surface while a log is installed.
struct VoceDisegno {
    enum Tipo { Testo, Immagine, Poligono } tipo = Testo;
    QString testo;       // the text, or the picture's key
    QPointF punto;       // top-left corner (first corner of a polygon), twips
    QSizeF dimensione;   // a picture's box in twips, empty at its own size
    float punti = 0;     // font size
    bool grassetto = false;
    bool sottolineato = false;
    QColor colore;       // text colour, or a polygon's fill
    QString font;
    std::vector<QPointF> vertici;   // a polygon's corners, twips
};

// Installs itself for its lifetime (one at a time) and collects every entry.
class RegistroDisegno {
public:
    RegistroDisegno();
    ~RegistroDisegno();
    RegistroDisegno(const RegistroDisegno &) = delete;
    RegistroDisegno &operator=(const RegistroDisegno &) = delete;

    std::vector<VoceDisegno> voci;

    // Entries of a kind, in order; the first text equal to `testo` (nullptr when none).
    std::vector<const VoceDisegno *> Di(VoceDisegno::Tipo tipo) const;
    const VoceDisegno *Testo(const QString &testo) const;
    // Texts alone, in order.
    std::vector<QString> Testi() const;
    // Keys of the pictures painted, in order.
    std::vector<QString> Immagini() const;
    void Svuota() { voci.clear(); }
};

// Called by the drawers for what they draw without the helpers above (an underlined sign).
void RegistraVoce(VoceDisegno voce);
