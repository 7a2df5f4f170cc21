// Every text of the program whole: each window the menus open, each page of the project tree, each tab
// and each dialog, at the size it opens with, offscreen under the tests' own fonts. A label, button,
// tab, tree item or grid heading whose text needs more room than it has is listed, with where it is.
#include "app/composizione.h"
#include "programma_prova.h"
#include "costruttore_progetto.h"
#include "dialogs/fornitore_dialoghi.h"
#include "editor/localita.h"
#include "editor/progetto.h"
#include "model/finestra_progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "project_file/scrittura.h"
#include "shell/frm_main.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// "&Nuovo" as shown: "Nuovo"; "&&" is one "&".
QString Mostrato(const QString &t)
{
    QString r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // The bound check leaves an ampersand at the very end as text and keeps at(i) in range
        // after the skip: "A&&B" gives "A&B", while "A&" stays "A&".
        if (t.at(i) == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        r += t.at(i);
    }
    return r;
}

// With no flags, line breaks count and ampersands are not taken as mnemonics: the result is the
// width of the widest line, and callers pass text already through Mostrato.
int Larghezza(const QFont &f, const QString &t) { return QFontMetrics(f).size(0, t).width(); }

// Walks windows and gathers the texts that do not fit. One object serves the whole test, so what
// it has visited and reported carries over from one Esplora call to the next.
class Misuratore {
public:
    // One line per text found cut. Nothing fails while walking; the test looks at this list once,
    // at the end.
    QStringList tagli;
    // Where the walk is now, the start of each line in tagli. Callers set it before Esplora, which
    // adds the tab names on its way down and puts it back.
    QString contesto;

    // Everything shown in `radice`, then each page of each of its tab sets in turn, page by page.
    void Esplora(QWidget *radice)
    {
        // Painted now (the platform paints on its own timer), and again after what the paint asked
        // (a grid widens a column to its heading).
        for (int i = 0; i < 2; ++i) {
            QApplication::processEvents();
            radice->repaint();
            QApplication::processEvents();
        }
        // Measures what shows before any tab is turned. The page then in front is measured again
        // in the loop below, and Annota drops the repeats.
        Controlla(radice);
        // findChildren also returns tab sets nested in pages. Only the outermost are turned here;
        // the inner ones are reached by the recursive call, with their page as the root and so
        // shown at that moment.
        for (QTabWidget *t : radice->findChildren<QTabWidget *>()) {
            if (!t->isVisible() || !Esterna(t, radice))
                continue;
            // The page in front at the start is put back after the loop, so that the walk leaves
            // the window as it found it. An empty tab set gives -1 and nothing is put back.
            const int prima = t->currentIndex();
            for (int i = 0; i < t->count(); ++i) {
                // Each page once, however often the walk comes back through its tab set.
                QWidget *pagina = t->widget(i);
                if (!t->isTabVisible(i) || !t->isTabEnabled(i) || viste_.contains(pagina))
                    continue;
                viste_.insert(pagina);
                // A destroyed page leaves the set, or a later page allocated at the same address
                // would pass for one already walked.
                QObject::connect(pagina, &QObject::destroyed, &guardia_, [this, pagina] { viste_.remove(pagina); });
                t->setCurrentIndex(i);
                const QString c = contesto;
                contesto += QStringLiteral(" > ") + Mostrato(t->tabText(i));
                Esplora(t->widget(i));
                contesto = c;
            }
            if (prima >= 0 && t->isTabVisible(prima))
                t->setCurrentIndex(prima);
        }
    }

    // Every widget shown under `radice`, `radice` too.
    void Controlla(QWidget *radice)
    {
        // findChildren leaves out the root itself, which may be a measurable widget, so it is put
        // in front.
        QList<QWidget *> tutti = radice->findChildren<QWidget *>();
        tutti.prepend(radice);
        for (QWidget *w : tutti) {
            // Widgets on tab pages not in front are not visible and are passed over here; this is
            // why Esplora has to turn every page.
            if (!w->isVisible() || w->width() <= 0 || w->height() <= 0)
                continue;
            // A tab set matches none of these kinds, but its QTabBar is a child of it and so comes
            // up in the same list. Widgets of other kinds, such as text fields, are not measured.
            if (auto *g = qobject_cast<FlexGrid *>(w))
                Griglia(g);
            else if (auto *l = qobject_cast<QLabel *>(w))
                Etichetta(l);
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                Pulsante(b);
            else if (auto *b = qobject_cast<QTabBar *>(w))
                Linguette(b);
            else if (auto *v = qobject_cast<QTreeView *>(w))
                Albero(v);
        }
    }

    // Pages are walked again (a new project in the same window).
    void Dimentica() { viste_.clear(); }

private:
    // Keys of the texts already listed, path and text. Dimentica does not clear it, so a text cut
    // in the first project is not listed again for the new one.
    QSet<QString> visti_;
    // Tab pages already walked, by address. The pointers are only compared, never followed.
    QSet<QWidget *> viste_;
    // Context object of the destroyed connections: they end with it. Being declared after viste_
    // it is destroyed first, so no page can call back into a set that is gone.
    QObject guardia_;

    static bool Esterna(QWidget *t, QWidget *radice)
    {
        // The climb stops at the root, so a tab set enclosing the root does not count. With a page
        // as root, the tab sets directly in that page are therefore outermost.
        for (QWidget *p = t->parentWidget(); p && p != radice; p = p->parentWidget())
            if (qobject_cast<QTabWidget *>(p))
                return false;
        return true;
    }
    static QString Percorso(QWidget *w)
    {
        // Names are put in front while climbing, which gives outermost first: a label L in a frame
        // F of a window W reads "W/F/L". Unnamed widgets and Qt's own "qt_" ones are left out, and
        // a path with no name at all falls back to the class name.
        QStringList nomi;
        for (QWidget *p = w; p; p = p->parentWidget()) {
            if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                nomi.prepend(p->objectName());
            if (p->isWindow())
                break;
        }
        return nomi.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nomi.join(QLatin1Char('/'));
    }
    void Annota(QWidget *w, const char *cosa, const QString &testo, int serve, int spazio)
    {
        const QString riga = QStringLiteral("%1: %2 %3 \"%4\" needs %5 px, has %6")
                                 .arg(contesto, Percorso(w), QString::fromLatin1(cosa), testo)
                                 .arg(serve)
                                 .arg(spazio);
        // Once per widget and text, wherever the walk met it again.
        const QString chiave = Percorso(w) + QLatin1Char('|') + testo;
        // The context is not part of the key: the line kept is the one from the place where the
        // text was first met.
        if (!visti_.contains(chiave)) {
            visti_.insert(chiave);
            tagli << riga;
        }
    }

    void Etichetta(QLabel *l)
    {
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return;
        // Wrapped text adapts to the width it gets, so what can run short is the height: the lines
        // needed at the present width are compared with the label's height.
        if (l->wordWrap()) {
            const int serve = l->heightForWidth(l->width());
            if (serve > l->height())
                Annota(l, "label (height)", l->text(), serve, l->height());
            return;
        }
        // The size hint includes the label's own margins, so its width compares with the whole
        // label. Height is looked at only if the width suffices, line by line with 2 px of
        // tolerance: two lines in a 16 px font need 2 * 16 - 2 = 30 px of contents.
        const QSize serve = l->sizeHint();
        if (serve.width() > l->width())
            Annota(l, "label", l->text(), serve.width(), l->width());
        else if (l->contentsRect().height() < l->fontMetrics().height() * (l->text().count(QLatin1Char('\n')) + 1) - 2)
            Annota(l, "label (height)", l->text(), serve.height(), l->height());
    }

    void Pulsante(QAbstractButton *b)
    {
        const QString t = Mostrato(b->text());
        if (t.isEmpty())
            return;
        if (auto *p = qobject_cast<QPushButton *>(b)) {
            // initFrom copies the state, rectangle and font metrics of the widget but not its text
            // or icon, which are filled in by hand before the style is asked for the room inside
            // the frame.
            QStyleOptionButton o;
            o.initFrom(p);
            o.text = p->text();
            o.icon = p->icon();
            o.iconSize = p->iconSize();
            const QRect r = p->style()->subElementRect(QStyle::SE_PushButtonContents, &o, p);
            // Text plus icon plus a 4 px gap: a 60 px text with a 16 px icon needs 80 px, without
            // an icon 60 px.
            const int serve = Larghezza(p->font(), t) + (p->icon().isNull() ? 0 : p->iconSize().width() + 4);
            if (serve > r.width())
                Annota(p, "button", t, serve, r.width());
            return;
        }
        // A tool button set to show only its icon does not draw its text. One with no icon goes on
        // to be measured.
        if (auto *tb = qobject_cast<QToolButton *>(b); tb && tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->icon().isNull())
            return;
        // For ticks, options and tool buttons the size hint already counts the indicator or icon
        // beside the text, so it is compared with the full width of the widget.
        if (b->sizeHint().width() > b->width())
            Annota(b, qobject_cast<QCheckBox *>(b) ? "tick" : qobject_cast<QRadioButton *>(b) ? "option" : "button", t,
                   b->sizeHint().width(), b->width());
    }

    void Linguette(QTabBar *b)
    {
        const int margine = b->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, b);
        for (int i = 0; i < b->count(); ++i) {
            const QString t = Mostrato(b->tabText(i));
            if (!b->isTabVisible(i) || t.isEmpty())
                continue;
            // tabRect includes the style's horizontal padding, so the padding is added to the need
            // as well: a 50 px text with 24 px of padding needs 74 px, and a tab 70 px wide is
            // listed.
            const int serve = Larghezza(b->font(), t) + margine + (b->tabIcon(i).isNull() ? 0 : b->iconSize().width() + 4);
            if (b->tabRect(i).width() < serve)
                Annota(b, "tab", t, serve, b->tabRect(i).width());
        }
    }

    void Albero(QTreeView *v)
    {
        const QAbstractItemModel *m = v->model();
        if (!m)
            return;
        // A std::function, because the lambda calls itself for the children of each expanded row.
        // Collapsed branches are not entered: their rows are not on show.
        std::function<void(const QModelIndex &)> righe = [&](const QModelIndex &padre) {
            for (int r = 0; r < m->rowCount(padre); ++r) {
                if (v->isRowHidden(r, padre))
                    continue;
                for (int c = 0; c < m->columnCount(padre); ++c) {
                    const QModelIndex i = m->index(r, c, padre);
                    const QString t = i.data().toString();
                    if (v->isColumnHidden(c) || t.isEmpty())
                        continue;
                    // The option repeats the font and icon size that the view draws with, so that
                    // the delegate's size hint is the room this item takes in this view. An unset
                    // icon size means the style's small icon.
                    QStyleOptionViewItem o;
                    o.initFrom(v);
                    o.font = v->font();
                    const int icona = v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
                    o.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(icona, icona);
                    const int serve = v->itemDelegateForIndex(i)->sizeHint(o, i).width();
                    // In the tree's column the rectangle starts after the indentation, so deeper
                    // items have less room for the same text.
                    const int spazio = v->visualRect(i).width();
                    // A column of no width is one the view hides.
                    if (serve > spazio && spazio > 0)
                        Annota(v, "tree item", t, serve, spazio);
                }
                // Children hang from the index in column 0, whichever column was measured last.
                const QModelIndex primo = m->index(r, 0, padre);
                if (v->isExpanded(primo))
                    righe(primo);
            }
        };
        // The invalid index stands for the root, whose rows are the top-level items.
        righe({});
    }

    // The headings on screen: fixed row 0 and column 0 in the grid's bars, further fixed rows and
    // columns as shaded cells of the body.
    void Griglia(FlexGrid *g)
    {
        const QAbstractItemModel *m = g->model();
        // Only headings inside the viewport as it stands are measured; the grid is not scrolled.
        const QRect schermo = g->viewport()->rect();
        for (QHeaderView *h : {g->horizontalHeader(), g->verticalHeader()}) {
            if (!h->isVisible() || h->width() <= 0 || h->height() <= 0)
                continue;
            const int margine = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            const int fine = h->orientation() == Qt::Horizontal ? schermo.width() : schermo.height();
            // logicalIndexAt gives -1 beyond the last section: in a viewport 300 px wide whose
            // columns end at 240, the last column is taken. An empty header gives -1 as the last
            // section and the loop does not run.
            const int ultima = h->logicalIndexAt(fine - 1) < 0 ? h->count() - 1 : h->logicalIndexAt(fine - 1);
            for (int s = std::max(0, h->logicalIndexAt(0)); s <= ultima; ++s) {
                if (h->isSectionHidden(s) || h->sectionSize(s) <= 0)
                    continue;
                const QString t = m->headerData(s, h->orientation(), Qt::DisplayRole).toString();
                if (t.isEmpty())
                    continue;
                // A heading may carry a font of its own in the model, which then counts instead of
                // the header's.
                const QVariant f = m->headerData(s, h->orientation(), Qt::FontRole);
                const int serve = Larghezza(f.isValid() ? f.value<QFont>() : h->font(), t) + margine;
                // Column headings have the width of their section; row headings share the width of
                // the whole vertical bar.
                const int spazio = h->orientation() == Qt::Horizontal ? h->sectionSize(s) : h->width();
                if (serve > spazio)
                    Annota(g, "heading", t, serve, spazio);
            }
        }
        // Grid indices count the fixed row and column held in the bars, model indices do not. With
        // one fixed row, grid row 1 is model row 0; hr and hc are added or taken away at each
        // passage between the two.
        const int hr = g->FixedRows() >= 1 ? 1 : 0;
        const int hc = g->FixedCols() >= 1 ? 1 : 0;
        // As with the headers, -1 means that the rows or columns end before the viewport does, so
        // the last one is taken.
        const auto Fine = [](int indice, int conta) { return indice < 0 ? conta - 1 : indice; };
        const int ultimaRiga = Fine(g->rowAt(schermo.height() - 1), m->rowCount()) + hr;
        const int ultimaColonna = Fine(g->columnAt(schermo.width() - 1), m->columnCount()) + hc;
        for (int r = std::max(0, g->rowAt(0)) + hr; r <= ultimaRiga; ++r)
            for (int c = std::max(0, g->columnAt(0)) + hc; c <= ultimaColonna; ++c) {
                // Past the fixed rows, only the leading fixed columns are headings, so the rest of
                // the row can be left. With 2 fixed rows and 1 fixed column, row 1 is measured
                // across, while row 2 stops at once, its only heading being in the vertical bar.
                if (r >= g->FixedRows() && c >= g->FixedCols())
                    break;
                const QModelIndex i = m->index(r - hr, c - hc);
                const QString t = g->TextMatrix(r, c);
                if (t.isEmpty() || g->isRowHidden(r - hr) || g->isColumnHidden(c - hc) || !g->CellPicture(r, c).isNull())
                    continue;
                const QRect rett = g->visualRect(i);
                // A cell under another's merge shows nothing of its own.
                if (!rett.intersects(schermo) || rett.left() != g->columnViewportPosition(c - hc) ||
                    rett.top() != g->rowViewportPosition(r - hr))
                    continue;
                // Bold is set cell by cell in the grid and makes the text wider, so it is applied
                // before measuring.
                QFont f = g->font();
                f.setBold(g->CellFontBold(r, c));
                // One pixel is added to the need and 4 are taken from the cell: a 57 px text needs
                // 58 and is listed in a 60 px cell, which offers 56.
                const int serve = QFontMetrics(f).horizontalAdvance(t) + 1;
                if (serve > rett.width() - 4)
                    Annota(g, "heading", t, serve, rett.width() - 4);
            }
    }
};

// Runs on each modal window as it opens, then closes it as Esc does.
class Modali {
public:
    // A modal dialog holds up the call that opened it in an event loop of its own, so the test
    // cannot act on it from outside. The timer goes on ticking in that loop and does the work
    // there.
    explicit Modali(std::function<void(QWidget *)> esplora) : esplora_(std::move(esplora))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || inCorso_.contains(w))
                return;
            // Marked while being explored, as Esplora processes events and a tick arriving then
            // must not start on the same window again. The mark goes before the window is closed,
            // since w is not to be used after that.
            inCorso_.insert(w);
            esplora_(w);
            inCorso_.remove(w);
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        });
        timer_.start();
    }

private:
    std::function<void(QWidget *)> esplora_;
    QSet<QWidget *> inCorso_;
    // Sender of the connection that captures this, so the connection ends with it. Declared last,
    // it is destroyed before the members its handler uses.
    QTimer timer_;
};

// A picture of `w` in the build folder.
void Scatta(QWidget &w, const char *nome)
{
    // Lets pending layout and paint events through, so that the picture shows the present state.
    QApplication::processEvents();
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/testi_interi_") + QString::fromLatin1(nome) +
                         QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}

TEST(TestiInteri, OgniTestoDiOgniFinestraPaginaSchedaEDialogoStaNelSuoSpazio)
{
    CartellaProgramma cartella;
    CostruttoreProgetto::Casa();
    DatiProgetto.progetto = QStringLiteral("Casa Rossi");
    const QString percorso = cartella.Percorso("casa.osv");
    // Avvia below is given a path, so the project built in memory has to be on disk first.
    ASSERT_TRUE(ScriviFileProgetto(percorso, false));
    CostruttoreProgetto vuoto;

    auto f = ComponiProgramma();
    ASSERT_TRUE(f->Avvia({percorso}));
    f->show();
    Misuratore misura;
    // Declared after misura, which it refers to, and before the first trigger, as a modal dialog
    // would otherwise wait without end. The dialog's title is added to the context of whatever
    // opened it, then taken off.
    Modali modali([&misura](QWidget *w) {
        const QString c = misura.contesto;
        misura.contesto += QStringLiteral(" > dialog ") + (w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle());
        misura.Esplora(w);
        misura.contesto = c;
        if (w->windowTitle() == QLatin1String("Ricerca dati climatici"))
            Scatta(*w, "ricerca_dati_climatici");
    });
    misura.contesto = QStringLiteral("main window");
    misura.Esplora(f.get());

    // The project window, page by page of its tree.
    auto *p = dynamic_cast<progetto *>(&finestraProgetto());
    ASSERT_NE(p, nullptr);
    // Captures p by reference: after p is set to the new project's window, the same lambda walks
    // that one.
    const auto Pagine = [&] {
        QList<QTreeWidgetItem *> voci;
        // The items are listed before the first is selected, so no iterator is in use while pages
        // change.
        for (QTreeWidgetItemIterator it(p->TreeView1); *it; ++it)
            voci << *it;
        for (QTreeWidgetItem *v : voci) {
            p->TreeView1->setCurrentItem(v);
            misura.contesto = QStringLiteral("project window > ") + v->text(0);
            misura.Esplora(p);
        }
    };
    Pagine();

    // Each window and dialog a menu item opens.
    QList<QAction *> voci;
    RaccogliVoci(f->menuBar()->actions(), voci);
    QSet<QString> principali;
    for (const QAction *a : voci)
        principali << a->objectName();
    for (QAction *a : voci) {
        const QString nome = a->objectName();
        // Leaving would end the test, and the other two kinds would put another project in place
        // of this one. The new project has its turn at the end.
        if (nome == QLatin1String("mnuFileExit") || nome == QLatin1String("menu_nuovo") ||
            nome.startsWith(QLatin1String("mnuFileMRU")) || !a->isEnabled() || !a->isVisible())
            continue;
        misura.contesto = Mostrato(a->text());
        // Taken before the trigger, so that the windows the item opened are those not in this
        // list.
        const auto prima = f->mdiArea()->subWindowList();
        a->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow *s : f->mdiArea()->subWindowList())
            if (!prima.contains(s)) {
                const QString finestra = Mostrato(a->text()) + QStringLiteral(" > ") + s->windowTitle();
                misura.contesto = finestra;
                misura.Esplora(s);
                // A window with menus of its own (the report window): the dialogs its own items open.
                QList<QAction *> proprie;
                for (QMenuBar *b : s->findChildren<QMenuBar *>())
                    RaccogliVoci(b->actions(), proprie);
                const QPointer<QMdiSubWindow> aperta(s);
                for (QAction *v : proprie) {
                    // Not the items that the main menus have too, nor those that arrange the windows.
                    const QString id = v->objectName();
                    // An item whose command differs from its own name is skipped too, such as one
                    // that runs a main window's command.
                    if (!aperta || v->property("comando").toString() != id || principali.contains(id) || !v->isEnabled() ||
                        !v->isVisible() || id.startsWith(QLatin1String("mnuFileMRU")) || id.startsWith(QLatin1String("mnuWindow")))
                        continue;
                    misura.contesto = finestra + QStringLiteral(" > ") + Mostrato(v->text());
                    v->trigger();
                    QApplication::processEvents();
                }
                // One of its own items may have closed the window, in which case the QPointer is
                // null.
                if (aperta)
                    s->close();
            }
        QApplication::processEvents();
    }

    // Each dialog the pages and sheets open by name.
    for (const QString &nome : NomiDialoghiRegistrati()) {
        misura.contesto = QStringLiteral("dialog ") + nome;
        fornitoreDialoghi().Mostra(nome, {});
        QApplication::processEvents();
    }

    // The climate search of the locality page, and the results with their notes.
    misura.contesto = QStringLiteral("climate search");
    ChiediComuneDaCercare(QStringLiteral("Ricerca dati climatici"), TestoRicercaDatiClimatici());
    f->Voce(QStringLiteral("menu_fabbisogno"))->trigger();
    QApplication::processEvents();
    // The results window is recognised by the tab set it contains, whatever its title.
    if (QMdiSubWindow *s = f->mdiArea()->activeSubWindow(); s && s->findChild<C1Tab *>(QStringLiteral("vsIndexTab2"))) {
        Scatta(*f, "risultati");
        s->findChild<C1Tab *>(QStringLiteral("vsIndexTab2"))->SetCurrTab(3);
        Scatta(*f, "note");
        s->close();
    } else {
        ADD_FAILURE() << "no results window";
    }

    // A new project's window.
    ProgettoModificato = false;
    f->Voce(QStringLiteral("menu_nuovo"))->trigger();
    QApplication::processEvents();
    // Asked for again, as the window held before the new project may no longer be the current one.
    p = dynamic_cast<progetto *>(&finestraProgetto());
    ASSERT_NE(p, nullptr);
    misura.Dimentica();
    Pagine();
    p->TreeView1->setCurrentItem(p->TreeView1->topLevelItem(0));
    Scatta(*f, "nuovo_progetto");

    // A single check after the whole walk, so that one run lists every cut text.
    EXPECT_TRUE(misura.tagli.isEmpty()) << misura.tagli.size() << " texts cut:\n"
                                        << misura.tagli.join(QLatin1Char('\n')).toStdString();
    // The walk may have marked the project as modified; cleared, the close brings up no question
    // about saving.
    ProgettoModificato = false;
    f->close();
    // The main window goes while the timer that answers dialogs, the measurer and the folder still
    // exist.
    f.reset();
}

} // namespace
