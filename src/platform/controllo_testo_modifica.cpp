// The editing operations of the text control that the report window's menus use: columns of the
// caret's table, paragraph frames and lists.

#include "platform/controllo_testo.h"

#include "platform/controllo_testo_interno.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

using namespace controllo_interno;

namespace {

// Raises the control's own exception and never returns, so callers need no return after it. Each
// of them checks its argument before touching the document, so a refused call changes nothing.
[[noreturn]] void Errore(int n, const char *testo) { throw ErroreControllo(n, QString::fromUtf8(testo)); }

// Gives an invalid cell when the caret is outside any table; callers test isValid() before using
// it.
QTextTableCell CellaAlCursore(const ControlloTesto &ctl)
{
    const QTextCursor &c = ctl.Cursore();
    QTextTable *t = ctl.TabellaA(c.document(), c.position());
    return t ? t->cellAt(c.position()) : QTextTableCell();
}

// Calls f on the block of every paragraph the selection touches (the caret's when none).
template <class F> void PerOgniParagrafo(const QTextCursor &c, F f)
{
    const QTextDocument *doc = c.document();
    QTextBlock b = doc->findBlock(c.selectionStart());
    // Without a selection both ends are the caret's position, so start and end are the same block.
    // A selection that ends right at the start of a paragraph still takes that paragraph in.
    const QTextBlock fine = doc->findBlock(c.selectionEnd());
    for (; b.isValid(); b = b.next()) {
        f(b);
        if (b == fine)
            break;
    }
}

// The one value of a block property over the selection's paragraphs, -1 when they differ.
int ValoreUnico(const QTextCursor &c, int proprieta)
{
    // -2 means no paragraph seen yet. Values 20, 20, 40 take it through 20 and 20 to -1. A
    // paragraph without the property reads as 0 and counts as a value of its own.
    int valore = -2;
    PerOgniParagrafo(c, [&](const QTextBlock &b) {
        const int v = b.blockFormat().intProperty(proprieta);
        valore = (valore == -2 || valore == v) ? v : -1;
    });
    return valore < -1 ? -1 : valore;
}

void ImpostaSuParagrafi(QTextCursor &c, int proprieta, int valore)
{
    // A second cursor does the writing, so the caller's caret and selection stay put. The edit
    // block makes all the paragraphs one undo step, and merging a format that holds one property
    // leaves the others alone.
    QTextCursor k(c.document());
    k.beginEditBlock();
    PerOgniParagrafo(c, [&](const QTextBlock &b) {
        k.setPosition(b.position());
        QTextBlockFormat f;
        f.setProperty(proprieta, valore);
        k.mergeBlockFormat(f);
    });
    k.endEditBlock();
}

QTextListFormat::Style StileQt(int stile)
{
    switch (stile) {
    case 4: return QTextListFormat::ListUpperAlpha;
    case 5: return QTextListFormat::ListLowerAlpha;
    case 6: return QTextListFormat::ListUpperRoman;
    case 7: return QTextListFormat::ListLowerRoman;
    // Style 3, the lowest that SetStileNumerazione accepts, arrives here and gives plain numbers.
    default: return QTextListFormat::ListDecimal;
    }
}

QTextListFormat::Style Punto(int livello)
{
    static const QTextListFormat::Style punti[] = {QTextListFormat::ListDisc, QTextListFormat::ListCircle,
                                                   QTextListFormat::ListSquare};
    // The bullets repeat every three levels: 1 gives the disc, 3 the square, 4 the disc again as
    // (4 - 1) % 3 is 0. The max keeps level 0 from indexing before the array.
    return punti[(std::max(livello, 1) - 1) % 3];
}

bool Puntato(QTextListFormat::Style s)
{
    return s == QTextListFormat::ListDisc || s == QTextListFormat::ListCircle || s == QTextListFormat::ListSquare;
}

// The rich-text writer's list tables also have nine levels, so a higher limit here needs a change
// there.
constexpr int LivelloMassimo = 9;

} // namespace

// ---- Columns ----

int ControlloTesto::RigaAlCursore() const
{
    const QTextTableCell cella = CellaAlCursore(*this);
    // Rows are counted from 1 for the caller, which leaves 0 to mean that the caret is in no
    // table.
    return cella.isValid() ? cella.row() + 1 : 0;
}

int ControlloTesto::ColonnaAlCursore() const
{
    const QTextTableCell cella = CellaAlCursore(*this);
    return cella.isValid() ? cella.column() + 1 : 0;
}

int ControlloTesto::LunghezzaCella(int id, int riga, int colonna) const
{
    const QTextTableCell cella = CellaValida(id, riga, colonna);
    // Counted in cursor positions: an empty cell gives 0, and each break between two paragraphs of
    // the cell counts as one.
    return cella.lastPosition() - cella.firstPosition();
}

bool ControlloTesto::PuoInserireColonna() const
{
    const QTextCursor &c = Cursore();
    QTextTable *t = TabellaA(c.document(), c.position());
    // The same limit of 255 is tested again in InserisciColonna; the two must agree.
    return t && t->columns() < 255;
}

bool ControlloTesto::PuoEliminareColonna() const { return TabellaAlCursore() != 0; }

// 1 inserts to the left of the caret's cell and 2 to the right. Outside a table, or with 255
// columns already, nothing is inserted and no error is raised.
void ControlloTesto::InserisciColonna(int dove)
{
    if (dove != 1 && dove != 2)
        Errore(ErroreArgomento, "Inserimento di colonne non valido");
    TogliRiserva();
    ApplicaAttributiSospesi();
    FissaOmbra();
    QTextCursor &c = Cursore();
    QTextTable *t = TabellaA(c.document(), c.position());
    if (!t || t->columns() >= 255)
        return;
    const QTextTableCell cella = t->cellAt(c.position());
    if (!cella.isValid())
        return;
    // Row and column numbers now: a cell's own numbers follow the columns inserted before it.
    const int riga = cella.row(), propriaPrima = cella.column();
    // On the right the new column goes past the whole joined cell: a cell at column 1 that spans 2
    // puts it at 3.
    const int colonna = dove == 1 ? propriaPrima : propriaPrima + cella.columnSpan();
    QTextTableFormat f = t->format();
    QVariantList larghezze = f.property(PropLarghezzeTwips).toList();
    // Pads the list to one width per column, so that the reads and the insertion below stay within
    // it.
    while (larghezze.size() < t->columns())
        larghezze.append(0);
    // The new column takes half of the caret's column, so the table keeps its width.
    const int meta = larghezze.at(propriaPrima).toInt() / 2;
    // Done before the insertion, while propriaPrima still indexes the caret's column. An odd twip
    // stays with the old column: 2001 splits into 1001 and 1000.
    larghezze[propriaPrima] = larghezze.at(propriaPrima).toInt() - meta;
    larghezze.insert(colonna, meta);
    if (colonna >= t->columns())
        t->appendColumns(1);
    else
        t->insertColumns(colonna, 1);
    // The format is read again because it carries the table's column count, which the insertion
    // has just changed; the copy taken earlier still holds the old one.
    f = t->format();
    f.setProperty(PropLarghezzeTwips, larghezze);
    t->setFormat(f);
    AggiornaLarghezze(t);
    // A column inserted on the left pushes the caret's own column one place to the right.
    const int propria = propriaPrima + (dove == 1 ? 1 : 0);
    for (int r = 0; r < t->rows(); ++r)
        CopiaCarattere(t->cellAt(r, colonna), t->cellAt(r, propria).format());
    // The caret stays in its cell.
    c.setPosition(t->cellAt(riga, propria).firstPosition());
}

void ControlloTesto::EliminaColonna()
{
    TogliRiserva();
    ApplicaAttributiSospesi();
    FissaOmbra();
    QTextCursor &c = Cursore();
    QTextTable *t = TabellaA(c.document(), c.position());
    if (!t)
        return;
    const QTextTableCell cella = t->cellAt(c.position());
    if (!cella.isValid())
        return;
    if (t->columns() <= 1) {
        // The last column: the table goes, as when its last rows go.
        c.setPosition(t->firstPosition());
        // lastPosition() is still inside the last cell. One position more takes the selection past
        // the table's end, so that it covers the whole table when EliminaRighe runs.
        c.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
        EliminaRighe();
        return;
    }
    QTextTableFormat f = t->format();
    QVariantList larghezze = f.property(PropLarghezzeTwips).toList();
    // The cell goes with its column: only its row and column number are kept.
    const int colonna = cella.column(), riga = cella.row();
    c.clearSelection();
    t->removeColumns(colonna, 1);
    // The width list may be shorter than the table, hence the test. The other columns keep their
    // widths, so the table becomes narrower by the removed one.
    if (colonna < larghezze.size())
        larghezze.removeAt(colonna);
    f = t->format();
    f.setProperty(PropLarghezzeTwips, larghezze);
    t->setFormat(f);
    AggiornaLarghezze(t);
    // If the last of four columns went, column 3 no longer exists and the caret goes to column 2
    // of the same row.
    c.setPosition(t->cellAt(std::min(riga, t->rows() - 1), std::min(colonna, t->columns() - 1)).firstPosition());
}

// ---- Paragraph frames ----

int ControlloTesto::FrameStyle() const { return ValoreUnico(Cursore(), PropCornice); }

// The low byte holds the bits to set, the high byte the bits to clear. Only the five lowest bits
// can be cleared; 32 and 64, the line kinds, are dropped only when one of them is being set.
void ControlloTesto::SetFrameStyle(int parola)
{
    if (parola < 0 || parola > 0xFFFF)
        Errore(ErroreArgomento, "Stile della cornice non valido");
    const int imposta = parola & 0xFF, togli = (parola >> 8) & 0x1F;
    QTextCursor k(Cursore().document());
    k.beginEditBlock();
    PerOgniParagrafo(Cursore(), [&](const QTextBlock &b) {
        int v = b.blockFormat().intProperty(PropCornice);
        // Single and double lines exclude each other.
        if (imposta & (32 | 64))
            v &= ~(32 | 64);
        // Each paragraph starts from its own value. With 0x0201, a paragraph at 6 becomes (6 | 1)
        // & ~2 = 5. Clearing comes last, so it wins over setting the same bit.
        v = (v | imposta) & ~togli;
        k.setPosition(b.position());
        QTextBlockFormat f;
        f.setProperty(PropCornice, v);
        k.mergeBlockFormat(f);
    });
    k.endEditBlock();
}

int ControlloTesto::FrameLineWidth() const { return ValoreUnico(Cursore(), PropCorniceLarghezza); }

void ControlloTesto::SetFrameLineWidth(int twips)
{
    // 1440 twips are one inch. Zero is accepted and stored.
    if (twips < 0 || twips > 1440)
        Errore(ErroreArgomento, "Larghezza della linea non valida");
    ImpostaSuParagrafi(Cursore(), PropCorniceLarghezza, twips);
}

int ControlloTesto::FrameDistance() const { return ValoreUnico(Cursore(), PropCorniceDistanza); }

void ControlloTesto::SetFrameDistance(int twips)
{
    if (twips < 0 || twips > 1440)
        Errore(ErroreArgomento, "Distanza del testo non valida");
    ImpostaSuParagrafi(Cursore(), PropCorniceDistanza, twips);
}

// ---- Lists ----

int ControlloTesto::TipoElenco() const
{
    const QTextList *l = Cursore().currentList();
    if (!l)
        return NessunElenco;
    return Puntato(l->format().style()) ? ElencoPuntato : ElencoNumerato;
}

void ControlloTesto::SetTipoElenco(int tipo)
{
    if (tipo != NessunElenco && tipo != ElencoPuntato && tipo != ElencoNumerato)
        Errore(ErroreArgomento, "Tipo di elenco non valido");
    QTextCursor &c = Cursore();
    c.beginEditBlock();
    if (tipo == NessunElenco) {
        PerOgniParagrafo(c, [&](const QTextBlock &b) {
            // Every selected paragraph leaves its own list, so a selection may span several lists.
            if (QTextList *l = b.textList())
                l->remove(b);
            QTextCursor k(b);
            QTextBlockFormat f;
            // Qt adds the list's indent to a paragraph it takes out of a list; back at 0 the text
            // returns to the margin.
            f.setIndent(0);
            k.mergeBlockFormat(f);
        });
    } else {
        // Changing between bullets and numbers keeps the level; a paragraph in no list starts at
        // level 1.
        const int livello = std::max(LivelloElenco(), 1);
        QTextListFormat f;
        f.setIndent(livello);
        f.setStyle(tipo == ElencoPuntato ? Punto(livello) : StileQt(stileNumerazione_));
        // A new format on an existing list changes all its paragraphs, also those outside the
        // selection.
        if (QTextList *l = c.currentList())
            l->setFormat(f);
        else
            c.createList(f);
    }
    c.endEditBlock();
}

void ControlloTesto::SetStileNumerazione(int stile)
{
    if (stile < 3 || stile > 7)
        Errore(ErroreArgomento, "Stile di numerazione non valido");
    // Kept even when the caret is in no numbered list: SetTipoElenco uses it for the next one.
    stileNumerazione_ = stile;
    if (QTextList *l = Cursore().currentList(); l && !Puntato(l->format().style())) {
        QTextListFormat f = l->format();
        f.setStyle(StileQt(stile));
        l->setFormat(f);
    }
}

int ControlloTesto::LivelloElenco() const
{
    const QTextList *l = Cursore().currentList();
    return l ? l->format().indent() : 0;
}

// Moves only the caret's paragraph by d levels. Returns false, with the document unchanged,
// outside a list or when the result leaves 1 to 9.
bool ControlloTesto::CambiaLivelloElenco(int d)
{
    QTextCursor &c = Cursore();
    QTextList *l = c.currentList();
    if (!l)
        return false;
    QTextListFormat f = l->format();
    const int livello = f.indent() + d;
    if (livello < 1 || livello > LivelloMassimo)
        return false;
    const bool puntato = Puntato(f.style());
    f.setIndent(livello);
    // Bullets change shape with the level, while numbered lists keep their numbering style.
    if (puntato)
        f.setStyle(Punto(livello));
    // The paragraph leaves its list for one of the new level.
    c.beginEditBlock();
    const QTextBlock b = c.block();
    // Qt deletes a list that loses its last paragraph, so l must not be used from here on; f is
    // already a copy of its format.
    l->remove(b);
    QTextCursor k(b);
    k.createList(f);
    c.endEditBlock();
    return true;
}
