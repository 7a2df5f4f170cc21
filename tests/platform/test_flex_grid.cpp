// The grid control: its members on a wide sheet and on a long list, its events in order, editing,
// sorting, merges and colours, and binding to a record set of an SQLite archive.
#include "common/stampa_qstring.h"
#include "platform/connessione_sql.h"
#include "platform/recordset.h"
#include "platform/ui/flex_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every signal of a grid, written down in the order it came.
struct Registro {
    std::vector<std::string> eventi;
    bool annullaModifica = false;
    bool annullaConvalida = false;
    int ordineImposto = -1;
    int tastoImposto = -1;
    QString testoInConvalida;

    explicit Registro(FlexGrid &g)
    {
        auto scrivi = [this](std::string s) { eventi.push_back(std::move(s)); };
        QObject::connect(&g, &FlexGrid::Click, [this, scrivi] { scrivi("Click"); });
        QObject::connect(&g, &FlexGrid::DblClick, [this, scrivi] { scrivi("DblClick"); });
        QObject::connect(&g, &FlexGrid::MouseDown, [this, scrivi](int b, int, float, float) { scrivi("MouseDown " + std::to_string(b)); });
        QObject::connect(&g, &FlexGrid::MouseUp, [this, scrivi](int b, int, float, float) { scrivi("MouseUp " + std::to_string(b)); });
        QObject::connect(&g, &FlexGrid::RowColChange, [this, scrivi, &g] {
            scrivi("RowColChange " + std::to_string(g.Row()) + "," + std::to_string(g.Col()));
        });
        QObject::connect(&g, &FlexGrid::BeforeEdit, [this, scrivi](int r, int c, bool *annulla) {
            scrivi("BeforeEdit " + std::to_string(r) + "," + std::to_string(c));
            *annulla = annullaModifica;
        });
        QObject::connect(&g, &FlexGrid::StartEdit, [this, scrivi](int, int) { scrivi("StartEdit"); });
        QObject::connect(&g, &FlexGrid::ValidateEdit, [this, scrivi, &g](int, int, bool *annulla) {
            scrivi("ValidateEdit");
            testoInConvalida = g.EditText();
            *annulla = annullaConvalida;
        });
        QObject::connect(&g, &FlexGrid::AfterEdit, [this, scrivi](int r, int c) {
            scrivi("AfterEdit " + std::to_string(r) + "," + std::to_string(c));
        });
        QObject::connect(&g, &FlexGrid::KeyPress, [this, scrivi](int *k) {
            scrivi("KeyPress " + std::to_string(*k));
            if (tastoImposto >= 0)
                *k = tastoImposto;
        });
        QObject::connect(&g, &FlexGrid::BeforeSort, [this, scrivi](int c, int *o) {
            scrivi("BeforeSort " + std::to_string(c) + "," + std::to_string(*o));
            if (ordineImposto >= 0)
                *o = ordineImposto;
        });
        QObject::connect(&g, &FlexGrid::AfterSort, [this, scrivi](int c, int o) {
            scrivi("AfterSort " + std::to_string(c) + "," + std::to_string(o));
        });
    }
    std::vector<std::string> Prendi()
    {
        auto e = std::move(eventi);
        eventi.clear();
        return e;
    }
};

void Mouse(QWidget *w, QEvent::Type tipo, QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QMouseEvent e(tipo, QPointF(pos), w->mapToGlobal(QPointF(pos)), b,
                  tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b), m);
    QApplication::sendEvent(w, &e);
}

void Clic(QWidget *w, QPoint pos, Qt::MouseButton b = Qt::LeftButton)
{
    Mouse(w, QEvent::MouseButtonPress, pos, b);
    Mouse(w, QEvent::MouseButtonRelease, pos, b);
}

void Tasto(QWidget *w, int tasto, const QString &testo = {})
{
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier, testo);
    QApplication::sendEvent(w, &e);
}

// Centre of a body cell in the viewport.
QPoint Centro(FlexGrid &g, int riga, int colonna)
{
    const int hr = g.FixedRows() >= 1 ? 1 : 0;
    const int hc = g.FixedCols() >= 1 ? 1 : 0;
    return g.visualRect(g.model()->index(riga - hr, colonna - hc)).center();
}

using Eventi = std::vector<std::string>;

// The element sheet of the project window: 2,001 columns, one per slot, laid out column by column.
TEST(FlexGrid, FoglioDiDuemilaColonne)
{
    FlexGrid g;
    g.resize(800, 300);
    g.show();
    QElapsedTimer t;
    t.start();
    g.SetRedraw(false);
    g.SetCols(2001);
    g.SetRows(9);
    for (int c = 1; c <= 2000; ++c) {
        g.SetFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
        g.SetColAlignment(c, FlexGrid::flexAlignRightCenter);
        g.SetTextMatrix(0, c, QString::number(c));
        g.SetColWidth(c, 1000);
        g.SetTextMatrix(3, c, QStringLiteral("S%1").arg(c));
    }
    g.SetColWidth(0, 2000);
    g.SetTextMatrix(0, 0, QStringLiteral("Strutture"));
    g.SetRedraw(true);
    QCoreApplication::processEvents();
    std::printf("[          ] 2,001-column sheet laid out and shown in %lld ms\n", static_cast<long long>(t.elapsed()));

    EXPECT_EQ(g.Cols(), 2001);
    EXPECT_EQ(g.Rows(), 9);
    EXPECT_EQ(g.TextMatrix(0, 2000), QStringLiteral("2000"));
    EXPECT_EQ(g.TextMatrix(3, 1234), QStringLiteral("S1234"));
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("Strutture"));
    EXPECT_EQ(g.TextMatrix(9, 0), QString());      // outside: empty, no crash
    EXPECT_EQ(g.TextMatrix(0, 2001), QString());
    EXPECT_EQ(g.ColWidth(1999), 1000);
    EXPECT_EQ(g.ColWidth(0), 2000);
    // Twips reach the screen: 1,000 twips at 96 dpi are 67 pixels.
    EXPECT_EQ(g.horizontalHeader()->sectionSize(1998), int(std::lround(1000 / g.TwipsPerPixel())));
    EXPECT_EQ(g.verticalHeader()->width(), int(std::lround(2000 / g.TwipsPerPixel())));
    EXPECT_EQ(g.FixedAlignment(7), int(FlexGrid::flexAlignCenterCenter));
    EXPECT_EQ(g.ColAlignment(7), int(FlexGrid::flexAlignRightCenter));
    // Sized while the grid did not redraw: once it redraws, every column stands after the ones before
    // it, and the corner shows its text over the two headers.
    const int px = int(std::lround(1000 / g.TwipsPerPixel()));
    EXPECT_EQ(g.horizontalHeader()->sectionPosition(1998), 1998 * px);
    EXPECT_EQ(g.horizontalHeader()->length(), 2000 * px);
    const auto *angolo = g.findChild<QLabel *>();
    ASSERT_NE(angolo, nullptr);
    EXPECT_TRUE(angolo->isVisible());
    EXPECT_EQ(angolo->text(), QStringLiteral("Strutture"));
    EXPECT_EQ(angolo->width(), g.verticalHeader()->width());
    EXPECT_EQ(angolo->height(), g.horizontalHeader()->height());

    // Scrolling to the last column keeps the first fixed and shows the last.
    g.ShowCell(3, 2000);
    QCoreApplication::processEvents();
    EXPECT_GE(g.LeftCol(), 1980);
    g.SetLeftCol(1);
    EXPECT_EQ(g.LeftCol(), 1);
    // Any column becomes the first scrollable one shown (the sheets bring an element into view).
    g.SetLeftCol(37);
    EXPECT_EQ(g.LeftCol(), 37);

    // Shrinking keeps the cells that remain; growing gives empty ones.
    g.SetCols(11);
    g.SetCols(2001);
    EXPECT_EQ(g.TextMatrix(3, 10), QStringLiteral("S10"));
    EXPECT_EQ(g.TextMatrix(3, 11), QString());

    // Clear empties every cell and keeps the layout.
    g.SetCellFontBold(3, 5, true);
    g.Clear();
    EXPECT_EQ(g.TextMatrix(0, 5), QString());
    EXPECT_FALSE(g.CellFontBold(3, 5));
    EXPECT_EQ(g.Cols(), 2001);
    EXPECT_EQ(g.ColWidth(5), 1000);

    // Column -1 sizes them all, the label column too.
    g.SetColWidth(-1, 1500);
    const int px15 = int(std::lround(1500 / g.TwipsPerPixel()));
    EXPECT_EQ(g.ColWidth(0), 1500);
    EXPECT_EQ(g.ColWidth(2000), 1500);
    EXPECT_EQ(g.verticalHeader()->width(), px15);
    EXPECT_EQ(g.horizontalHeader()->sectionSize(1999), px15);
    EXPECT_EQ(g.horizontalHeader()->sectionPosition(1999), 1999 * px15);
}

// The heading bars keep the sizes of the texts they measured: what they hint must stay what Qt's own
// bar measures over the same headings, as texts, fonts and bold headings change, and in a second grid
// that shows the same texts in another font.
TEST(FlexGrid, IntestazioniMisurateComeQt)
{
    FlexGrid g, altra;
    for (FlexGrid *x : {&g, &altra}) {
        x->SetRows(4);
        x->SetCols(4);
        const char *righe[] = {"", "a", "una didascalia piuttosto lunga", "Trasmittanza [W/m²K]"};
        for (int r = 1; r < 4; ++r)
            x->SetTextMatrix(r, 0, QString::fromUtf8(righe[r]));
        for (int c = 1; c < 4; ++c)
            x->SetTextMatrix(0, c, QStringLiteral("Colonna %1").arg(c));
    }
    altra.setFont(QFont(g.font().family(), g.font().pointSize() + 9));
    auto controlla = [](FlexGrid &x, const char *quando) {
        for (QHeaderView *h : {x.verticalHeader(), x.horizontalHeader()}) {
            QHeaderView qt(h->orientation());
            qt.setModel(x.model());
            qt.setFont(h->font());
            EXPECT_EQ(h->sizeHint(), qt.sizeHint()) << quando << (h->orientation() == Qt::Vertical ? ", righe" : ", colonne");
        }
    };
    controlla(g, "testi");
    controlla(altra, "lo stesso testo in un carattere più grande");
    g.SetTextMatrix(1, 0, QStringLiteral("ora la didascalia più lunga di tutte le righe"));
    g.SetTextMatrix(0, 2, QStringLiteral("Colonna con un titolo lungo"));
    controlla(g, "testi cambiati");
    g.SetCellFontBold(2, 0, true);
    controlla(g, "una riga in grassetto");
    g.setFont(QFont(g.font().family(), g.font().pointSize() + 5));
    controlla(g, "carattere della griglia cambiato");
}

TEST(FlexGrid, ListaDiOttomilaRigheEOrdinamento)
{
    FlexGrid g;
    g.resize(400, 300);
    g.show();
    g.SetCols(3);
    g.SetRows(8001);
    for (int r = 1; r <= 8000; ++r) {
        g.SetTextMatrix(r, 1, QString::number((r * 7919) % 8000));
        g.SetTextMatrix(r, 2, r % 2 ? QStringLiteral("b%1").arg(r) : QStringLiteral("A%1").arg(r));
    }
    g.SetCellBackColor(8000, 1, Qt::yellow);
    const QString contenutoUltima = g.TextMatrix(8000, 1);
    g.SetRowHeight(8000, 600);
    EXPECT_EQ(g.RowHeight(8000), 600);

    g.SetRow(8000);
    QCoreApplication::processEvents();
    EXPECT_GE(8000, g.TopRow());
    EXPECT_GT(g.TopRow(), 7900);   // the current row was brought into view

    g.Sort(FlexGrid::flexSortGenericAscending, 1);
    // Numbers sort as numbers: "10" after "9".
    for (int r = 2; r <= 8000; ++r)
        ASSERT_LE(g.TextMatrix(r - 1, 1).toInt(), g.TextMatrix(r, 1).toInt()) << r;
    // The colour travels with its row's contents; the fixed row stays on top.
    const int dove = contenutoUltima.toInt() + 1;
    EXPECT_EQ(g.TextMatrix(dove, 1), contenutoUltima);
    EXPECT_EQ(g.CellBackColor(dove, 1), QColor(Qt::yellow));

    g.Sort(FlexGrid::flexSortGenericDescending, 1);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("7999"));

    // Text ignoring case against text with case.
    g.SetRows(5);
    const QStringList testi{QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("a"), QStringLiteral("B")};
    for (int r = 1; r <= 4; ++r)
        g.SetTextMatrix(r, 2, testi[r - 1]);
    g.Sort(FlexGrid::flexSortStringNoCaseAscending, 2);
    EXPECT_EQ(QStringList({g.TextMatrix(1, 2), g.TextMatrix(2, 2), g.TextMatrix(3, 2), g.TextMatrix(4, 2)}),
              QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("C")}));
    g.Sort(FlexGrid::flexSortStringAscending, 2);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("B"));
}

TEST(FlexGrid, EventiDelMouseInOrdine)
{
    FlexGrid g;
    g.resize(500, 300);
    g.SetRows(10);
    g.SetCols(5);
    g.show();
    QCoreApplication::processEvents();
    Registro reg(g);
    ASSERT_EQ(g.Row(), 1);
    ASSERT_EQ(g.Col(), 1);

    Clic(g.viewport(), Centro(g, 3, 2));
    EXPECT_EQ(reg.Prendi(), (Eventi{"RowColChange 3,2", "MouseDown 1", "MouseUp 1", "Click"}));
    EXPECT_EQ(g.MouseRow(), 3);
    EXPECT_EQ(g.MouseCol(), 2);

    // The right button leaves the current cell; the window reads the row under the mouse.
    Clic(g.viewport(), Centro(g, 5, 4), Qt::RightButton);
    EXPECT_EQ(reg.Prendi(), (Eventi{"MouseDown 2", "MouseUp 2", "Click"}));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.MouseRow(), 5);
    EXPECT_EQ(g.MouseCol(), 4);

    // Clicking the current cell again moves nothing.
    Clic(g.viewport(), Centro(g, 3, 2));
    EXPECT_EQ(reg.Prendi(), (Eventi{"MouseDown 1", "MouseUp 1", "Click"}));
    Mouse(g.viewport(), QEvent::MouseButtonDblClick, Centro(g, 3, 2), Qt::LeftButton);
    EXPECT_EQ(reg.Prendi(), (Eventi{"DblClick"}));

    // A change made from code is reported as well, once per change.
    g.SetCol(4);
    g.SetCol(4);
    g.SetRow(0);   // a heading row may be made current from code
    EXPECT_EQ(reg.Prendi(), (Eventi{"RowColChange 3,4", "RowColChange 0,4"}));

    // Shift-click extends the selection without moving the current cell.
    g.SetRow(2);
    g.SetCol(1);
    reg.Prendi();
    Mouse(g.viewport(), QEvent::MouseButtonPress, Centro(g, 4, 3), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.RowSel(), 4);
    EXPECT_EQ(g.ColSel(), 3);

    // Mouse coordinates come in twips from the grid's corner: the heading column and row included.
    float x = -1, y = -1;
    QObject::connect(&g, &FlexGrid::MouseDown, [&](int, int, float X, float Y) { x = X; y = Y; });
    const QPoint p = Centro(g, 1, 1);
    Mouse(g.viewport(), QEvent::MouseButtonPress, p, Qt::LeftButton);
    const QPoint nelControllo = g.viewport()->mapTo(&g, p) - QPoint(g.frameWidth(), g.frameWidth());
    EXPECT_NEAR(x, nelControllo.x() * g.TwipsPerPixel(), 0.5);
    EXPECT_NEAR(y, nelControllo.y() * g.TwipsPerPixel(), 0.5);
    EXPECT_GT(x, g.ColWidth(0));

    // A second fixed row (the climate grid's unit row) is a heading: a click there moves nothing.
    g.SetFixedRows(2);
    g.SetRow(3);
    reg.Prendi();
    Clic(g.viewport(), Centro(g, 1, 2));
    EXPECT_EQ(reg.Prendi(), (Eventi{"MouseDown 1", "MouseUp 1", "Click"}));
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.MouseRow(), 1);
}

TEST(FlexGrid, TastiEModificaDellaCella)
{
    FlexGrid g;
    g.resize(500, 300);
    g.SetRows(6);
    g.SetCols(4);
    g.SetColComboList(3, QStringLiteral("Singolo|Doppio|Non indicato"));
    g.show();
    QCoreApplication::processEvents();
    Registro reg(g);

    // Arrows move the current cell and never into the headings.
    Tasto(&g, Qt::Key_Down);
    Tasto(&g, Qt::Key_Up);
    Tasto(&g, Qt::Key_Up);
    EXPECT_EQ(reg.Prendi(), (Eventi{"RowColChange 2,1", "RowColChange 1,1"}));

    // Not editable: a typed key is only reported.
    Tasto(&g, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(reg.Prendi(), (Eventi{"KeyPress 97"}));
    EXPECT_FALSE(g.Editing());

    g.SetEditable(FlexGrid::flexEDKbdMouse);
    // A key the window drops starts nothing.
    reg.tastoImposto = 0;
    Tasto(&g, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(reg.Prendi(), (Eventi{"KeyPress 97"}));
    EXPECT_FALSE(g.Editing());
    reg.tastoImposto = -1;

    // A typed key opens the editor with it; Enter stores the text.
    Tasto(&g, Qt::Key_7, QStringLiteral("7"));
    ASSERT_TRUE(g.Editing());
    g.SetEditText(QStringLiteral("7,5"));
    Tasto(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("7,5"));
    EXPECT_EQ(reg.testoInConvalida, QStringLiteral("7,5"));
    EXPECT_EQ(reg.Prendi(), (Eventi{"KeyPress 55", "BeforeEdit 1,1", "StartEdit", "ValidateEdit", "AfterEdit 1,1"}));

    // The window refuses the text: the editor stays open and the cell keeps its text; Esc drops it.
    reg.annullaConvalida = true;
    ASSERT_TRUE(g.EditCell(1, 1));
    g.SetEditText(QStringLiteral("x"));
    g.EndEdit(true);
    EXPECT_TRUE(g.Editing());
    Tasto(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(g.Editing());
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("7,5"));
    reg.annullaConvalida = false;
    reg.Prendi();

    // Enter opens the current cell with its text; Backspace is reported and opens nothing.
    Tasto(&g, Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_FALSE(g.Editing());
    Tasto(&g, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(g.Editing());
    EXPECT_EQ(g.EditText(), QStringLiteral("7,5"));
    g.EndEdit(false);
    EXPECT_EQ(reg.Prendi(), (Eventi{"KeyPress 8", "KeyPress 13", "BeforeEdit 1,1", "StartEdit"}));

    // BeforeEdit can keep the cell closed; headings never open.
    reg.annullaModifica = true;
    EXPECT_FALSE(g.EditCell(2, 2));
    reg.annullaModifica = false;
    EXPECT_FALSE(g.EditCell(0, 2));
    EXPECT_FALSE(g.EditCell(2, 0));

    // A column with a list offers its entries.
    ASSERT_TRUE(g.EditCell(2, 3));
    auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 3);
    g.SetEditText(QStringLiteral("Doppio"));
    g.EndEdit(true);
    EXPECT_EQ(g.TextMatrix(2, 3), QStringLiteral("Doppio"));

    // Double click opens the editor with the mouse mode.
    Mouse(g.viewport(), QEvent::MouseButtonPress, Centro(g, 4, 2), Qt::LeftButton);
    Mouse(g.viewport(), QEvent::MouseButtonDblClick, Centro(g, 4, 2), Qt::LeftButton);
    EXPECT_TRUE(g.Editing());
    g.EndEdit(false);
}

TEST(FlexGrid, OrdinamentoDallIntestazione)
{
    FlexGrid g;
    g.resize(500, 300);
    g.SetRows(4);
    g.SetCols(3);
    g.SetFixedCols(0);
    for (int r = 1; r <= 3; ++r)
        g.SetTextMatrix(r, 1, QString::number(4 - r));
    g.SetSortOnHeader(true);
    g.show();
    QCoreApplication::processEvents();
    Registro reg(g);
    QWidget *intestazione = g.horizontalHeader()->viewport();
    const QPoint sezione1(g.horizontalHeader()->sectionViewportPosition(1) + 5, 5);

    Clic(intestazione, sezione1);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("1"));
    Clic(intestazione, sezione1);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("3"));
    EXPECT_EQ(reg.Prendi(), (Eventi{"BeforeSort 1,1", "AfterSort 1,1", "MouseDown 1", "MouseUp 1", "Click",
                                    "BeforeSort 1,2", "AfterSort 1,2", "MouseDown 1", "MouseUp 1", "Click"}));
    // The window may cancel.
    reg.ordineImposto = 0;
    Clic(intestazione, sezione1);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("3"));
    EXPECT_EQ(g.MouseRow(), 0);
    EXPECT_EQ(g.MouseCol(), 1);
}

TEST(FlexGrid, UnioniColoriChiaviEFormati)
{
    FlexGrid g;
    g.SetRows(6);
    g.SetCols(6);
    EXPECT_TRUE(g.MergeCells(1, 1, 1, 3));
    EXPECT_EQ(g.columnSpan(0, 0), 3);
    EXPECT_FALSE(g.MergeCells(0, 1, 1, 2));   // heading row
    EXPECT_FALSE(g.MergeCells(5, 5, 2, 1));   // beyond the grid
    EXPECT_FALSE(g.MergeCells(2, 2, 1, 1));
    g.SetRows(2);                             // a merge beyond the rows goes with them
    g.SetRows(6);
    EXPECT_TRUE(g.MergeCells(2, 1, 3, 1));
    EXPECT_EQ(g.rowSpan(1, 0), 3);
    g.Clear();
    EXPECT_EQ(g.rowSpan(1, 0), 1);

    g.SetCellBackColor(2, 2, QColor(1, 2, 3));
    g.SetCellForeColor(2, 2, Qt::red);
    g.SetCellFontBold(2, 2, true);
    g.SetCellAlignment(2, 2, FlexGrid::flexAlignCenterCenter);
    EXPECT_EQ(g.CellBackColor(2, 2), QColor(1, 2, 3));
    EXPECT_EQ(g.CellForeColor(2, 2), QColor(Qt::red));
    EXPECT_TRUE(g.CellFontBold(2, 2));
    EXPECT_EQ(g.CellAlignment(2, 2), int(FlexGrid::flexAlignCenterCenter));
    EXPECT_FALSE(g.CellBackColor(3, 3).isValid());
    g.SetCellBackColor(99, 99, Qt::red);      // outside: ignored

    g.SetColKey(4, QStringLiteral("regione"));
    EXPECT_EQ(g.ColIndex(QStringLiteral("Regione")), 4);   // keys are found ignoring case
    EXPECT_EQ(g.ColIndex(QStringLiteral("nessuna")), -1);
    g.SetColHidden(4, true);
    EXPECT_TRUE(g.ColHidden(4));
    EXPECT_TRUE(g.horizontalHeader()->isSectionHidden(3));
    // Arrow keys step over a hidden column.
    g.SetRow(1);
    g.SetCol(3);
    Tasto(&g, Qt::Key_Right);
    EXPECT_EQ(g.Col(), 5);
}

// A record set of 8,000 rows of an SQLite archive.
class GrigliaLegata : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(c.ApriSQLite(cartella.filePath(QStringLiteral("a.db")), ConnessioneSQL::ModoFile::Crea));
        ASSERT_TRUE(c.Esegui(QStringLiteral("CREATE TABLE \"DatiClimatici\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                            "\"Comune\" TEXT, \"Provincia\" TEXT, \"Altitudine\" REAL, \"immagine\" BLOB)")));
        ASSERT_TRUE(c.InizioTransazione());
        for (int i = 1; i <= 8000; ++i)
            ASSERT_TRUE(c.Esegui(QStringLiteral("INSERT INTO \"DatiClimatici\" (\"Comune\", \"Provincia\", \"Altitudine\", \"immagine\") "
                                                "VALUES (?, ?, ?, ?)"),
                                 {QStringLiteral("COMUNE %1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("TO"), i + 0.25,
                                  QByteArray("\x89PNG", 4)}));
        ASSERT_TRUE(c.ConfermaTransazione());
        ASSERT_TRUE(rs.Open(c, QStringLiteral("SELECT * FROM \"DatiClimatici\" ORDER BY \"Comune\", \"ID\""), {},
                            QStringLiteral("DatiClimatici"), QStringLiteral("ID")));
    }
    QTemporaryDir cartella;
    ConnessioneSQL c;
    RecordSet rs;
};

TEST_F(GrigliaLegata, MostraIRecordESegueLaPosizione)
{
    FlexGrid g;
    g.resize(600, 400);
    g.show();
    Registro reg(g);
    rs.MoveFirst();
    QElapsedTimer t;
    t.start();
    g.SetDataSource(&rs);
    QCoreApplication::processEvents();
    std::printf("[          ] 8,000-row list bound and shown in %lld ms\n", static_cast<long long>(t.elapsed()));

    EXPECT_EQ(g.Rows(), 8001);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.FixedCols(), 0);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("Comune"));
    EXPECT_EQ(g.ColIndex(QStringLiteral("altitudine")), 3);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("COMUNE 0001"));
    EXPECT_EQ(g.TextMatrix(8000, 1), QStringLiteral("COMUNE 8000"));
    EXPECT_EQ(g.TextMatrix(8000, 4), QString());    // bytes of a picture are not shown
    // Reading rows does not move the record set.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(g.Row(), 1);

    // Number format and heading text, as the list layout sets them.
    g.SetColFormat(3, QStringLiteral("#####0.0"));
    g.SetTextMatrix(0, 3, QStringLiteral("Alt. [m]"));
    EXPECT_EQ(g.TextMatrix(2, 3), QLocale().toString(2.3, 'f', 1));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Alt. [m]"));
    g.SetTextMatrix(5, 1, QStringLiteral("x"));     // bound cells are not written
    EXPECT_EQ(g.TextMatrix(5, 1), QStringLiteral("COMUNE 0005"));

    // A row chosen in the grid moves the record set before the window hears of it; the window hears
    // of the move beforehand too, while the record set is still on the row being left, and may refuse.
    int posizioneVista = 0, posizionePrima = 0;
    bool rifiuta = true;
    QObject::connect(&g, &FlexGrid::RowColChange, [&] { posizioneVista = rs.AbsolutePosition(); });
    QObject::connect(&g, &FlexGrid::BeforeRowColChange, [&](int, int, int, int, bool *annulla) {
        posizionePrima = rs.AbsolutePosition();
        *annulla = rifiuta;
    });
    reg.Prendi();
    Clic(g.viewport(), Centro(g, 3, 1));
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    EXPECT_EQ(g.Row(), 1);
    rifiuta = false;
    Clic(g.viewport(), Centro(g, 3, 1));
    EXPECT_EQ(posizionePrima, 1);
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    EXPECT_EQ(posizioneVista, 3);
    g.SetRow(7000);
    EXPECT_EQ(rs.AbsolutePosition(), 7000);

    // A move of the record set moves the grid's row, with one row-change event.
    rs.MoveLast();
    reg.Prendi();
    g.AllineaAlDataSource();
    g.AllineaAlDataSource();
    EXPECT_EQ(g.Row(), 8000);
    EXPECT_EQ(reg.Prendi(), (Eventi{"RowColChange 8000,1"}));
    QCoreApplication::processEvents();
    EXPECT_GT(g.TopRow(), 7950);   // scrolled to the end
    g.SetColHidden(0, true);
    g.SetSelectionMode(FlexGrid::flexSelectionByRow);
    QCoreApplication::processEvents();
    ASSERT_TRUE(g.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/griglia_legata.png")));

    // Edits pending on the current row survive the grid painting other rows.
    ASSERT_TRUE(rs.SetValue(QStringLiteral("Comune"), QStringLiteral("MODIFICATO")));
    g.SetTopRow(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(g.TopRow(), 100);
    (void)g.TextMatrix(4000, 1);
    EXPECT_TRUE(rs.EditMode());
    EXPECT_EQ(rs.Value(QStringLiteral("Comune")).toString(), QStringLiteral("MODIFICATO"));
    ASSERT_TRUE(rs.Update());

    // After a deletion the list follows the record set.
    rs.SetAbsolutePosition(2);
    ASSERT_TRUE(rs.Delete());
    g.DataRefresh();
    EXPECT_EQ(g.Rows(), 8000);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("COMUNE 0003"));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("Alt. [m]"));   // the layout stays with the same fields
    EXPECT_EQ(g.Row(), rs.AbsolutePosition());

    // Header sorts are left to the window, which orders the record set again.
    g.SetSortOnHeader(true);
    reg.Prendi();
    Clic(g.horizontalHeader()->viewport(), QPoint(g.horizontalHeader()->sectionViewportPosition(1) + 5, 5));
    EXPECT_EQ(reg.Prendi(), (Eventi{"BeforeSort 1,1", "AfterSort 1,1", "MouseDown 1", "MouseUp 1", "Click"}));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("COMUNE 0003"));

    // Unbinding gives back an empty grid of its own.
    g.SetDataSource(nullptr);
    EXPECT_EQ(g.Rows(), 1);
    g.SetRows(3);
    g.SetTextMatrix(2, 1, QStringLiteral("proprio"));
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("proprio"));
}

TEST_F(GrigliaLegata, UnRecordSetVuoto)
{
    ASSERT_TRUE(c.Esegui(QStringLiteral("DELETE FROM \"DatiClimatici\"")));
    ASSERT_TRUE(rs.Requery());
    FlexGrid g;
    Registro reg(g);
    g.SetDataSource(&rs);
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    g.AllineaAlDataSource();
    EXPECT_EQ(reg.Prendi(), Eventi{});
}

// A filled sheet with headings, colours, bold and merges, saved for a look.
TEST(FlexGrid, ImmagineDiUnFoglioCompilato)
{
    FlexGrid g;
    g.resize(640, 260);
    g.SetCols(14);
    g.SetRows(9);
    g.SetColWidth(0, 1500);
    const QStringList mesi{"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"};
    for (int m = 1; m <= 12; ++m) {
        g.SetTextMatrix(0, m, mesi[m - 1]);
        g.SetFixedAlignment(m, FlexGrid::flexAlignCenterCenter);
        g.SetColWidth(m, 600);
        g.SetColAlignment(m, FlexGrid::flexAlignRightCenter);
    }
    g.SetTextMatrix(0, 13, QStringLiteral("Totale"));
    g.SetCellFontBold(0, 13, true);
    g.SetTextMatrix(0, 0, QStringLiteral("Servizio"));
    const QStringList servizi{"H", "C", "W", "V", "L", "T"};
    for (int r = 1; r <= 6; ++r) {
        g.SetTextMatrix(r, 0, servizi[r - 1]);
        double totale = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = (r * 13 + m * 7) % 50 + 0.5;
            totale += v;
            g.SetTextMatrix(r, m, QLocale().toString(v, 'f', 1));
        }
        g.SetTextMatrix(r, 13, QLocale().toString(totale, 'f', 1));
        g.SetCellFontBold(r, 13, true);
        g.SetCellBackColor(r, 13, r % 2 ? QColor(240, 240, 240) : QColor(255, 255, 225));
    }
    g.SetTextMatrix(7, 1, QStringLiteral("Riga unita su sei colonne"));
    g.SetCellBackColor(7, 1, QColor(0xFF, 0xED, 0x00));
    g.SetCellAlignment(7, 1, FlexGrid::flexAlignCenterCenter);
    ASSERT_TRUE(g.MergeCells(7, 1, 1, 6));
    g.SetTextMatrix(7, 7, QStringLiteral("Due righe"));
    g.SetCellBackColor(7, 7, QColor(0x97, 0xC0, 0x0D));
    ASSERT_TRUE(g.MergeCells(7, 7, 2, 3));
    g.SetCellForeColor(3, 5, Qt::red);
    QImage segno(12, 12, QImage::Format_ARGB32);
    segno.fill(QColor(0, 144, 55));
    g.SetCellPicture(8, 1, segno);
    g.SetTextMatrix(8, 2, QStringLiteral("ok"));
    g.SetCellPicture(8, 2, segno);
    EXPECT_EQ(g.CellPicture(8, 1).size(), QSize(12, 12));
    EXPECT_TRUE(g.CellPicture(8, 3).isNull());
    g.SetRow(2);
    g.SetCol(3);
    g.SetRowSel(4);
    g.SetColSel(4);
    g.show();
    QCoreApplication::processEvents();
    const QImage immagine = g.grab().toImage();
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/griglia_compilata.png");
    ASSERT_TRUE(immagine.save(file));
    // The merged yellow cell really spans: its colour reaches the sixth column.
    const QRect unita = g.visualRect(g.model()->index(6, 0));
    EXPECT_NEAR(unita.width(), 6 * g.columnWidth(0), 1);   // less the grid line
}

} // namespace

// A number wider than its column would show only its last digits (239.065,3 read as 39.065,3): on
// screen its column widens to it, while the width the program set stays; a text is cut as before.
TEST(FlexGrid, UnNumeroPiuLargoDellaColonnaNonVieneTagliato)
{
    FlexGrid g;
    g.resize(600, 200);
    g.SetCols(4);
    g.SetRows(3);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    for (int c = 1; c <= 3; ++c) {
        g.SetColWidth(c, 500);
        g.SetColAlignment(c, FlexGrid::flexAlignRightCenter);
    }
    g.SetTextMatrix(1, 1, QStringLiteral("239.065,3"));
    g.SetTextMatrix(1, 2, QStringLiteral("una descrizione lunga"));
    g.SetTextMatrix(1, 3, QStringLiteral("7,5"));
    g.SetTextMatrix(2, 1, QStringLiteral("-1.250,0"));
    g.show();
    QCoreApplication::processEvents();
    g.viewport()->repaint();
    QCoreApplication::processEvents();

    const int stretta = g.horizontalHeader()->sectionSize(2);
    const int larga = g.horizontalHeader()->sectionSize(0);
    const int serve = QFontMetrics(g.font()).horizontalAdvance(QStringLiteral("239.065,3"));
    EXPECT_GE(larga, serve + 4);
    EXPECT_EQ(g.horizontalHeader()->sectionSize(1), stretta);   // the text column keeps its width
    EXPECT_LT(stretta, serve);
    EXPECT_EQ(g.ColWidth(1), 500);
    // The width set again later does not cut it again.
    g.SetColWidth(1, 500);
    EXPECT_EQ(g.horizontalHeader()->sectionSize(0), larga);
}

// A heading wider than its room says less than it should: the column under a heading of row 0, the
// side bar under the longest heading of column 0 shown, and the column of a further fixed row's heading
// widen to them once painted, while the widths the program set stay; a body text is cut as before.
TEST(FlexGrid, UnaIntestazionePiuLargaDellaColonnaNonVieneTagliata)
{
    FlexGrid g;
    g.resize(900, 300);
    g.SetCols(4);
    g.SetRows(4);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetColWidth(-1, 600);
    const QString colonna = QStringLiteral("Fabb. di en. in uscita [kWh]");
    const QString riga = QStringLiteral("En. term. scamb. per trasmissione QH,D [kWh]");
    const QString seconda = QStringLiteral("Rinnovabile [kWh]");
    const QString corpo = QStringLiteral("una descrizione lunga della cella");
    g.SetTextMatrix(0, 1, colonna);
    g.SetTextMatrix(2, 0, riga);
    g.SetTextMatrix(1, 2, seconda);
    g.SetTextMatrix(2, 3, corpo);
    g.show();
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::processEvents();
        g.repaint();
        QCoreApplication::processEvents();
    }
    const int margine = 2 * g.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g.horizontalHeader());
    const QFontMetrics fm(g.font());
    EXPECT_GE(g.horizontalHeader()->sectionSize(0), fm.horizontalAdvance(colonna) + margine);
    EXPECT_GE(g.verticalHeader()->width(), fm.horizontalAdvance(riga) + margine);
    EXPECT_GE(g.horizontalHeader()->sectionSize(1), fm.horizontalAdvance(seconda) + 5);
    EXPECT_EQ(g.horizontalHeader()->sectionSize(2), std::lround(600 / g.TwipsPerPixel()));
    EXPECT_LT(g.horizontalHeader()->sectionSize(2), fm.horizontalAdvance(corpo));
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.ColWidth(c), 600) << c;
}
