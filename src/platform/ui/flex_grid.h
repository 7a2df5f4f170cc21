// The grid control of the windows: a table of cells addressed (row, column) from 0, with fixed
// (heading) rows and columns, widths and heights in twips, per-cell text, colours, bold and picture,
// merged cells, combo lists, keyed and hidden columns with number formats, in-place editing, sorting,
// and binding to a record set. It is virtual: the cells live in the grid's own store (or in the bound
// record set) and only the cells on screen are painted, so thousands of rows or columns fill at once.
//
// Fixed row 0 is shown in the heading bar and fixed column 0 in the side bar, so they stay in view
// while the cells scroll; further fixed rows and columns are shaded cells of the body.
//
// Events come as signals, in this order for a click of the left button on a cell: BeforeRowColChange
// and RowColChange (when the current cell moves there), MouseDown, MouseUp, Click. The right button never moves the current
// cell; MouseRow/MouseCol tell the cell under the pointer.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTableView>

#include <memory>

class SorgenteGriglia;
class ModelloFlexGrid;
class QLabel;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    // Cell alignments, as the grid has always coded them.
    enum Allineamento {
        flexAlignLeftTop = 0,
        flexAlignLeftCenter = 1,
        flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3,
        flexAlignCenterCenter = 4,
        flexAlignCenterBottom = 5,
        flexAlignRightTop = 6,
        flexAlignRightCenter = 7,
        flexAlignRightBottom = 8,
        flexAlignGeneral = 9, // numbers to the right, texts to the left
    };
    // Sort orders: generic (numbers as numbers, the rest as text ignoring case), numeric, text
    // ignoring case, text.
    enum Ordine {
        flexSortNone = 0,
        flexSortGenericAscending = 1,
        flexSortGenericDescending = 2,
        flexSortNumericAscending = 3,
        flexSortNumericDescending = 4,
        flexSortStringNoCaseAscending = 5,
        flexSortStringNoCaseDescending = 6,
        flexSortStringAscending = 7,
        flexSortStringDescending = 8,
    };
    enum Modifica { flexEDNone = 0, flexEDKbd = 1, flexEDKbdMouse = 2 };
    enum Selezione { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // ---- Size and current cell -------------------------------------------------------------------
    // Clears the text, colours, bold, pictures and merges of every cell; the layout stays.
    void Clear();
    int Rows() const;
    void SetRows(int righe);
    int Cols() const;
    void SetCols(int colonne);
    int FixedRows() const;
    void SetFixedRows(int righe);
    int FixedCols() const;
    void SetFixedCols(int colonne);
    // Current cell. Setting it (from code too) raises RowColChange when it moves, and collapses the
    // selection onto it. Values are clamped to the grid.
    int Row() const;
    void SetRow(int riga);
    int Col() const;
    void SetCol(int colonna);
    // Other corner of the selection.
    int RowSel() const;
    void SetRowSel(int riga);
    int ColSel() const;
    void SetColSel(int colonna);
    // The cell under the pointer at the last mouse event; -1 when outside the cells.
    int MouseRow() const;
    int MouseCol() const;
    int SelectionMode() const;
    void SetSelectionMode(int modo);
    // First scrollable row and column shown.
    int TopRow() const;
    void SetTopRow(int riga);
    int LeftCol() const;
    void SetLeftCol(int colonna);
    void ShowCell(int riga, int colonna);
    // While false, changes are not painted (a long fill); true paints everything once.
    bool Redraw() const;
    void SetRedraw(bool attivo);

    // ---- Text ------------------------------------------------------------------------------------
    QString TextMatrix(int riga, int colonna) const;
    void SetTextMatrix(int riga, int colonna, const QString &testo);
    // Text of the current cell.
    QString Text() const;
    void SetText(const QString &testo);

    // ---- Columns and rows ------------------------------------------------------------------------
    // Widths and heights in twips; -1 restores the default. Column -1 sets every column.
    int ColWidth(int colonna) const;
    void SetColWidth(int colonna, int twips);
    int RowHeight(int riga) const;
    void SetRowHeight(int riga, int twips);
    // The last column stretches to the grid's right edge, following its size (its stored width stays).
    bool ExtendLastCol() const;
    void SetExtendLastCol(bool attivo);
    // Texts wrap at word boundaries inside their cells, and rows of the default height grow to show
    // them whole; false: one line, cut with an ellipsis.
    bool WordWrap() const;
    void SetWordWrap(bool attivo);
    int ColAlignment(int colonna) const;
    void SetColAlignment(int colonna, int allineamento);
    // Alignment of the fixed cells of a column; -1 (the default) follows ColAlignment.
    int FixedAlignment(int colonna) const;
    void SetFixedAlignment(int colonna, int allineamento);
    bool ColHidden(int colonna) const;
    void SetColHidden(int colonna, bool nascosta);
    bool RowHidden(int riga) const;
    void SetRowHidden(int riga, bool nascosta);
    QString ColKey(int colonna) const;
    void SetColKey(int colonna, const QString &chiave);
    // Column of a key, letter case ignored; -1 when no column has it.
    int ColIndex(const QString &chiave) const;
    // Number format of a column's values (the display patterns of the program, "##0.000").
    QString ColFormat(int colonna) const;
    void SetColFormat(int colonna, const QString &formato);
    // Choices offered when a cell of the column is edited, separated by "|"; empty: a text box.
    QString ColComboList(int colonna) const;
    void SetColComboList(int colonna, const QString &voci);

    // ---- Cell attributes (an invalid colour restores the default) --------------------------------
    QColor CellBackColor(int riga, int colonna) const;
    void SetCellBackColor(int riga, int colonna, const QColor &colore);
    QColor CellForeColor(int riga, int colonna) const;
    void SetCellForeColor(int riga, int colonna, const QColor &colore);
    bool CellFontBold(int riga, int colonna) const;
    void SetCellFontBold(int riga, int colonna, bool grassetto);
    // Alignment of one cell; -1 follows the column.
    int CellAlignment(int riga, int colonna) const;
    void SetCellAlignment(int riga, int colonna, int allineamento);
    QImage CellPicture(int riga, int colonna) const;
    void SetCellPicture(int riga, int colonna, const QImage &immagine);
    // Background of the fixed cells.
    QColor BackColorFixed() const;
    void SetBackColorFixed(const QColor &colore);

    // ---- Merged cells ----------------------------------------------------------------------------
    // Shows `righe` x `colonne` cells from (riga, colonna) as one cell with the first cell's text and
    // attributes. Merges of the heading row and column are not possible (they scroll apart); such a
    // merge is refused with false.
    bool MergeCells(int riga, int colonna, int righe, int colonne);
    void ClearMerges();

    // ---- Editing ---------------------------------------------------------------------------------
    int Editable() const;
    void SetEditable(int modo);
    // Starts editing a scrollable cell of an unbound grid (BeforeEdit may cancel it).
    bool EditCell(int riga, int colonna);
    bool Editing() const;
    // Text of the editor while editing (for ValidateEdit).
    QString EditText() const;
    void SetEditText(const QString &testo);
    // Ends editing, storing (true) or dropping the text.
    void EndEdit(bool conferma = true);

    // ---- Sorting ---------------------------------------------------------------------------------
    // Sorts the scrollable rows of an unbound grid by a column; cells keep their attributes.
    void Sort(int ordine, int colonna);
    // A click on a heading of fixed row 0 asks for a sort (BeforeSort), ascending first, then
    // alternating on the same column.
    bool SortOnHeader() const;
    void SetSortOnHeader(bool attivo);

    // ---- Binding ---------------------------------------------------------------------------------
    // Binds the grid to a record set (nullptr unbinds): one column per field (column = field position,
    // no fixed columns, key and heading the field's name), one row per record below the fixed rows;
    // the cells are read from the record set as they are shown and cannot be edited. Rows and Cols
    // follow the record set (setting them is ignored). A move of the grid's current row moves the
    // record set; the record set has no move event, so after moving it the window calls
    // AllineaAlDataSource, and after changing its rows DataRefresh.
    void SetDataSource(SorgenteGriglia *rs);
    SorgenteGriglia *DataSource() const;
    // Reads the record set again (after a requery, an update, an addition or a deletion) and follows
    // its current row. Column settings stay when the fields are the same.
    void DataRefresh();
    // Brings the current row in line with the record set's after the record set moved; raises
    // RowColChange when the row changes.
    void AllineaAlDataSource();

    // ---- Measures --------------------------------------------------------------------------------
    // Twips per pixel of the grid's screen.
    double TwipsPerPixel() const;

signals:
    void Click();
    void DblClick();
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 control, 4 alt; X, Y in twips from the
    // grid's top-left corner.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    // Before the current cell moves (by the user or from code); *Cancel = true keeps it. On a bound
    // grid it comes before the record set moves, so a window can save the edits of the row it leaves.
    void BeforeRowColChange(int OldRow, int OldCol, int NewRow, int NewCol, bool *Cancel);
    void RowColChange();
    void SelChange();
    // Before an editor opens; *Cancel = true keeps the cell closed.
    void BeforeEdit(int Row, int Col, bool *Cancel);
    void StartEdit(int Row, int Col);
    // Before the edited text is stored (EditText holds it); *Cancel = true keeps the editor open.
    void ValidateEdit(int Row, int Col, bool *Cancel);
    void AfterEdit(int Row, int Col);
    // A typed character; *KeyAscii = 0 drops it.
    void KeyPress(int *KeyAscii);
    // A key pressed (Qt key code); *KeyCode = 0 drops it.
    void KeyDown(int *KeyCode, int Shift);
    // A sort asked by a heading click; *Order = 0 cancels it. A bound grid does not sort itself:
    // the window orders the record set again.
    void BeforeSort(int Col, int *Order);
    void AfterSort(int Col, int Order);

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *e) override;
    void updateGeometries() override;

private:
    friend class ModelloFlexGrid;
    friend class DelegatoFlexGrid;
    friend class IntestazioneFlexGrid;
    struct Dati;

    // Painting support for the delegate and the headings.
    QString TestoCella(int riga, int colonna) const;
    Qt::Alignment AllineamentoCella(int riga, int colonna) const;
    bool Selezionata(int riga, int colonna) const;
    bool Fissa(int riga, int colonna) const;

    void CellaCorrente(int riga, int colonna, bool daMouse);
    void Estendi(int riga, int colonna);
    void Ridisegna();
    void RidisegnaCella(int riga, int colonna);
    void Ricostruisci();
    // twipsPerPixel: the screen's, when the caller has it already (0: asked here if needed).
    void ApplicaLarghezza(int colonna, double twipsPerPixel = 0);
    // Widens the column on screen to at least `px` (its stored width stays), after the paint.
    void AllargaPerTesto(int colonna, int px);
    // Rows of the default height as tall as their wrapped texts, once the current changes are done.
    void AdattaAltezze();
    void ApplicaAltezza(int riga);
    void ApplicaUnioni();
    void AggiornaAngolo();
    void Ridimensiona(int righe, int colonne);
    bool CellaDaPosizione(QObject *origine, const QPoint &pos, int &riga, int &colonna) const;
    QPointF InTwips(QObject *origine, const QPoint &pos) const;
    void RichiestaOrdinamento(int colonna);
    void Muovi(int dRighe, int dColonne, bool estendi);
    void ChiudiEditor(bool conferma);

    std::unique_ptr<Dati> d_;
    ModelloFlexGrid *modello_ = nullptr;
    QLabel *angolo_ = nullptr;
};
