// What a results grid shows, built without a window: its row and column counts, fixed rows, each
// cell's text, bold, text and background colour and alignment, and the column widths in twips. The
// results window shows a content on its grid control in one pass; tests read it directly.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// A colour as the grids give it: 0x00BBGGRR, or a system colour 0x800000nn; -1 the grid's default.
using ColoreGriglia = std::int64_t;
inline constexpr ColoreGriglia ColoreNonImpostato = -1;
inline constexpr ColoreGriglia ColoreFacciaPulsante = 0x8000000F;   // button face
inline constexpr ColoreGriglia ColoreTestoEvidenziato = 0x8000000E; // highlighted text
inline constexpr ColoreGriglia ColoreRosso = 255;
inline constexpr ColoreGriglia ColoreNero = 0;

// Alignments as the grid control codes them.
inline constexpr int AllineaSinistraAlto = 0;
inline constexpr int AllineaCentroAlto = 3;
inline constexpr int AllineaCentroCentro = 4;
inline constexpr int AllineaDestraAlto = 6;
inline constexpr int AllineaDestraCentro = 7;
inline constexpr int AllineamentoNonImpostato = -1;

// A column width that follows the width of the grid itself, whose texts wrap in it (the notes grid).
inline constexpr int LarghezzaIntera = -2;

struct CellaGriglia {
    QString testo;
    bool grassetto = false;
    ColoreGriglia coloreTesto = ColoreNonImpostato;
    ColoreGriglia sfondo = ColoreNonImpostato;
    int allineamento = AllineamentoNonImpostato;

    bool operator==(const CellaGriglia &) const = default;
};

class ContenutoGriglia {
public:
    int Righe() const { return righe_; }
    int Colonne() const { return colonne_; }
    // Cells keep their place when the counts change; cells beyond the new counts go.
    void ImpostaRighe(int righe);
    void ImpostaColonne(int colonne);
    int RigheFisse() const { return righeFisse_; }
    void ImpostaRigheFisse(int righe) { righeFisse_ = righe; }

    // The current cell of the append routines.
    int Riga() const { return riga_; }
    void ImpostaRiga(int riga) { riga_ = riga; }
    int Colonna() const { return colonna_; }
    void ImpostaColonna(int colonna) { colonna_ = colonna; }

    CellaGriglia &Cella(int riga, int colonna);
    const CellaGriglia &Cella(int riga, int colonna) const;
    QString Testo(int riga, int colonna) const { return Cella(riga, colonna).testo; }
    void ImpostaTesto(int riga, int colonna, const QString &testo) { Cella(riga, colonna).testo = testo; }
    void ImpostaGrassetto(int riga, int colonna, bool g) { Cella(riga, colonna).grassetto = g; }

    // Per column: width in twips (-1 the control's default, LarghezzaIntera), the alignment of the
    // body cells and of the fixed (heading) cells.
    int Larghezza(int colonna) const { return larghezze_.at(std::size_t(colonna)); }
    void ImpostaLarghezza(int colonna, int twips) { larghezze_.at(std::size_t(colonna)) = twips; }
    int AllineamentoColonna(int colonna) const { return allineamenti_.at(std::size_t(colonna)); }
    void ImpostaAllineamentoColonna(int colonna, int a) { allineamenti_.at(std::size_t(colonna)) = a; }
    int AllineamentoFisso(int colonna) const { return allineamentiFissi_.at(std::size_t(colonna)); }
    void ImpostaAllineamentoFisso(int colonna, int a) { allineamentiFissi_.at(std::size_t(colonna)) = a; }

    // Row r as texts, columns 0..Colonne()-1.
    std::vector<QString> TestiRiga(int riga) const;

    bool operator==(const ContenutoGriglia &) const = default;

private:
    int righe_ = 0, colonne_ = 0, righeFisse_ = 1, riga_ = 0, colonna_ = 0;
    std::vector<CellaGriglia> celle_;   // row by row
    std::vector<int> larghezze_, allineamenti_, allineamentiFissi_;
};
