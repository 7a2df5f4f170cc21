// The locality page inside the program: its labels, code boxes, emblems and monthly grid from the
// project, and the menus its right clicks open.
#include "editor/pagina_localita.h"

#include "editor/localita.h"
#include "editor/menu_progetto.h"
#include "editor/progetto.h"
#include "model/dati_climatici.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"
#include "platform/ui/flex_grid.h"

#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/server_http_prova.h"
#include "impostazioni/impostazioni_programma.h"
#include "editor/progetto_prova.h"
#include "shell/prova_finestra.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

namespace {

// Starts the real program window, opens a new project and checks what the locality page shows
// against climate values written straight into the global DatiProgetto. SetUp fills the record and
// then calls VisualizzaProgetto, because the widgets change only when the page is filled again;
// tests that alter the record later do the same or call MostraPaginaLocalita. Widgets are found by
// object name, and mouse and key events are sent to them directly. The menus asked for are noted
// by name in mostrati through a callback that TearDown takes out again. The map test answers its
// requests from a test HTTP server.
class PaginaLocalita : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        RegistraFinestraProgetto();
        ASSERT_TRUE(Avvia());
        f->resize(1400, 900);
        Esegui("menu_nuovo");
        // The cast and the check below make sure that menu_nuovo really opened a project window; a
        // fatal failure in SetUp keeps the test body from running with a null w.
        w = dynamic_cast<progetto *>(&finestraProgetto());
        ASSERT_NE(w, nullptr);
        // Menu names are kept in the order of the clicks. When scatta is set the first menu is
        // also saved as a picture, and the flag drops at once so that later menus are not.
        ImpostaMostraMenuProgetto([this](QMenu &m) {
            mostrati << m.objectName();
            if (scatta) {
                m.adjustSize();
                Salva(m.grab(), "menu_dati_climatici.png");
                scatta = false;
            }
        });
        TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
        d.comune = QStringLiteral("ROMA");
        d.provincia = QStringLiteral("RM");
        d.regione = QStringLiteral("Lazio");
        // Zero is a real height at sea level, and Label2(11) has to show it as 0 and not as a
        // blank.
        d.altezza_slm = 0;
        // The fraction is there for the rounding: 2404.6 must come out as 2405.
        d.gradi_giorno = 2404.6f;
        d.periodo_riscaldamento = 166;
        // The decimals of the two coordinates stand for minutes, not for parts of a degree: 45.27
        // is shown as 45° 27' and 8.5 as 08° 50'.
        d.latitudine = 45.27f;
        d.longitudine = 8.5f;
        d.velocita_del_vento = 1.5f;
        d.temprif = -5;
        d.zona_climatica = QStringLiteral("E");
        d.zona_ventosa = QStringLiteral("1");
        d.CodiceCatasto = QStringLiteral("H501");
        // Months and irradiation rows count from 1. Within a month the seven rows lie one unit
        // apart, so a shifted column shows up: December gives temperature 17, pressure 712 and, in
        // row 7, 7 + 1.2 = 8.2.
        for (int m = 1; m <= 12; ++m) {
            d.temperature_esterne[m] = 5.0f + float(m);
            d.pressioni[m] = 700.0f + float(m);
            for (int k = 1; k <= 7; ++k)
                d.irraggiamenti[m][k] = float(k) + float(m) / 10.0f;
        }
        // January replaces the 1.1 and 2.1 of the loop, so that the grid test can tell the first
        // two irradiation rows apart; the round 2.0 also proves that the decimal is kept.
        d.irraggiamenti[1][1] = 3.1f;
        d.irraggiamenti[1][2] = 2.0f;
        QImage stemma(40, 60, QImage::Format_RGB32);
        stemma.fill(QColor(200, 30, 30));
        d.immagine = Png(stemma);
        stemma.fill(QColor(30, 120, 200));
        d.immagineRegione = Png(stemma);
        // These differ from the coordinates of the municipality, so a test can see that the label
        // shows one pair and the tooltip the other.
        DatiProgetto.latitudine_effettiva = 41.9028f;
        DatiProgetto.longitudine_effettiva = 12.4964f;
        w->VisualizzaProgetto();
    }
    void TearDown() override
    {
        // The callback captured this fixture, which is destroyed after the test, so it must not
        // stay installed.
        ImpostaMostraMenuProgetto({});
        ProgettoModificato = false;
        // The window may be missing if the start failed. subWindowList returns its own list, so
        // deleting the windows inside the loop does not disturb it; w is no longer valid
        // afterwards.
        if (QMdiArea *m = f ? f->mdiArea() : nullptr)
            for (QMdiSubWindow *s : m->subWindowList())
                delete s;
        ProvaFinestra::TearDown();
    }
    QString Testo(int i) const { return w->findChild<QLabel *>(QStringLiteral("Label2(%1)").arg(i))->text(); }
    static void Salva(const QPixmap &p, const char *nome)
    {
        // Pictures go beside the test executable, and one that cannot be written fails the test.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(nome);
        EXPECT_TRUE(p.save(file)) << file.toStdString();
    }
    static void Mouse(QWidget *c, QEvent::Type tipo, Qt::MouseButton b)
    {
        const QPointF p(2, 2);
        QMouseEvent e(tipo, p, c->mapToGlobal(p), b, b, Qt::NoModifier);
        // sendEvent returns only after the widget has handled the event, so the result can be
        // checked on the next line.
        QApplication::sendEvent(c, &e);
    }
    progetto *w = nullptr;
    QStringList mostrati;
    bool scatta = false;
};

TEST_F(PaginaLocalita, LabelsCodesAndEmblemsShowTheSite)
{
    EXPECT_EQ(Testo(0), QStringLiteral("ROMA"));
    EXPECT_EQ(Testo(15), QStringLiteral("RM"));
    EXPECT_EQ(Testo(13), QStringLiteral("Lazio"));
    EXPECT_EQ(Testo(11), QStringLiteral("0"));
    EXPECT_EQ(Testo(3), QStringLiteral("2405"));
    EXPECT_EQ(Testo(10), QStringLiteral("166"));
    EXPECT_EQ(Testo(4), QStringLiteral("45° 27'"));
    EXPECT_EQ(Testo(5), QStringLiteral("08° 50'"));
    EXPECT_EQ(Testo(6), QStringLiteral("E"));
    EXPECT_EQ(Testo(8), QStringLiteral("-5.0"));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label2(4)"))->toolTip(),
              QStringLiteral("Latitudine del comune come al D.M. 7.10.91 - Valore GIS 41.9028"));
    // The velocity in the locale's separator.
    struct {
        const char *locale;
        float v;
        const char *atteso;
    } velocita[] = {{"C", 1.5f, "1.5"}, {"C", 2.0f, "2.0"}, {"it_IT.UTF-8", 1.5f, "1,5"}, {"it_IT.UTF-8", 2.0f, "2,0"}};
    // The locale object lives for one pass, and the page is filled again inside that pass, because
    // the text is made when the page is filled.
    for (const auto &c : velocita) {
        LocaleProva l(c.locale);
        DatiProgetto.DatiClimatici.velocita_del_vento = c.v;
        MostraPaginaLocalita(*w, 27);
        EXPECT_EQ(Testo(9), QString::fromLatin1(c.atteso)) << c.locale;
    }

    auto *codice = w->findChild<QLineEdit *>(QStringLiteral("TextDatiClimatici(2)"));
    ASSERT_NE(codice, nullptr);
    EXPECT_EQ(codice->text(), QStringLiteral("H501"));
    EXPECT_EQ(codice->maxLength(), 10);
    EXPECT_EQ(codice->toolTip(), QStringLiteral("Codice catastale del Comune - Campo editabile"));

    // The record holds two pictures, so two of the three frames are filled and Image6(1) has to
    // stay empty.
    EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("Image6(2)"))->pixmap().isNull());
    EXPECT_FALSE(w->findChild<QLabel *>(QStringLiteral("Image6(0)"))->pixmap().isNull());
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("Image6(1)"))->pixmap().isNull());

    w->AttivaNodo(QStringLiteral("EdificioLocalitàGeografici"));
    QApplication::processEvents();
    Salva(f->grab(), "pagina_localita.png");
}

TEST_F(PaginaLocalita, TheMonthlyGridHasItsHeadingsMonthsAndRowsByMeaning)
{
    auto *g = w->findChild<FlexGrid *>(QStringLiteral("Grid1"));
    ASSERT_NE(g, nullptr);
    // Two heading rows and twelve months make 14, so month m stands on row m + 1. The ten columns
    // are the month, the temperature, seven irradiations and the pressure.
    EXPECT_EQ(g->Rows(), 14);
    EXPECT_EQ(g->Cols(), 10);
    const char *const righe0[] = {"", "Te", "Hbh", "Hdh", "Hs", "Hso/se", "He/o", "Hno/ne", "Hn", "Pv,e"};
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(g->TextMatrix(0, c), QString::fromUtf8(righe0[c])) << c;
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Mese"));
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("[°C]"));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("[MJ/m²]"));
    EXPECT_EQ(g->TextMatrix(1, 9), QStringLiteral("[Pa]"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("gennaio"));
    EXPECT_EQ(g->TextMatrix(13, 0), QStringLiteral("dicembre"));
    // Row 1 of the data, the direct irradiation, under Hbh; row 2, the diffuse, under Hdh.
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("3.1"));
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("2.0"));
    // Irradiation row k stands in column k + 1: row 7 of December is in column 8, on row 13.
    EXPECT_EQ(g->TextMatrix(13, 8), QStringLiteral("8.2"));
    EXPECT_EQ(g->TextMatrix(13, 1), QStringLiteral("17.0"));
    EXPECT_EQ(g->TextMatrix(13, 9), QStringLiteral("712"));
    w->AttivaNodo(QStringLiteral("EdificioLocalitàTemperature"));
    QApplication::processEvents();
    Salva(f->grab(), "griglia_mensile_localita.png");
}

TEST_F(PaginaLocalita, MissingMonthlyDataAreShownOnTheMonthlyPageUntilEntered)
{
    auto *avviso = w->findChild<QLabel *>(QStringLiteral("AvvisoDatiClimatici"));
    ASSERT_NE(avviso, nullptr);
    // The page has to be in front first: isVisible is also false for a label on a hidden page, and
    // the check below would then prove nothing.
    w->AttivaNodo(QStringLiteral("EdificioLocalitàTemperature"));
    QApplication::processEvents();
    EXPECT_FALSE(avviso->isVisible());

    // A municipality as the stock archive gives it: no monthly series, no coordinates.
    TipoDatiClimatici stock;
    stock.ID = 12;
    stock.comune = QStringLiteral("MILANO");
    stock.provincia = QStringLiteral("MI");
    stock.regione = QStringLiteral("Lombardia");
    stock.zona_climatica = QStringLiteral("E");
    stock.gradi_giorno = 2404;
    stock.temprif = -5;
    // The chosen municipality reaches PrelevaDatiClimaticiArchivio through this global, which is
    // emptied again after the call so that no later test finds it.
    DatiClimaticiSelezionati = stock;
    DatiProgetto.DatiClimatici.comune.clear();   // nothing to replace: no question first
    // The program's own message box, looked at.
    registro.reset();
    QString testoBox;
    // The callback has to be in place before the call that opens the box, since a modal box holds
    // that call until a button is pressed.
    QuandoAperto([&](QWidget *box) {
        auto *m = qobject_cast<QMessageBox *>(box);
        ASSERT_NE(m, nullptr);
        testoBox = m->text();
        m->adjustSize();
        Salva(m->grab(), "avviso_dati_climatici.png");
        // Pressing the first button closes the box and lets PrelevaDatiClimaticiArchivio go on.
        m->buttons().value(0)->click();
    });
    PrelevaDatiClimaticiArchivio();
    DatiClimaticiSelezionati = {};
    EXPECT_TRUE(testoBox.startsWith(QStringLiteral("Nei dati climatici di MILANO mancano le temperature medie mensili")))
        << testoBox.toStdString();
    EXPECT_EQ(DatiProgetto.DatiClimatici.comune, QStringLiteral("MILANO"));

    QApplication::processEvents();
    ASSERT_TRUE(avviso->isVisible());
    // Only the first line of the box, up to its carriage return, has to open the note on the page;
    // what follows may differ.
    EXPECT_TRUE(avviso->text().startsWith(testoBox.section(QLatin1Char('\r'), 0, 0))) << avviso->text().toStdString();
    EXPECT_TRUE(avviso->text().contains(QStringLiteral("Archivi > Dati climatici")));
    Salva(f->grab(), "avviso_dati_climatici_pagina.png");

    // Once the months and the coordinates are in, the note goes.
    TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
    d.latitudine = 45.28f;
    d.longitudine = 9.11f;
    for (int m = 1; m <= 12; ++m) {
        d.temperature_esterne[m] = float(m);
        d.pressioni[m] = 700;
        // Only row 1 of the irradiation is entered, and that is enough for the note to go.
        d.irraggiamenti[m][1] = 2;
    }
    w->VisualizzaProgetto();
    QApplication::processEvents();
    EXPECT_FALSE(avviso->isVisible());
}

TEST_F(PaginaLocalita, RightClicksOpenTheirMenusAndALeftPressSaysTheValueIsNotEditable)
{
    // The caption groups.
    const struct {
        // An empty name means that the caption has no menu. The indices were picked at the edges
        // of the groups, such as 3, 4 and 5, where a wrong limit would show.
        int indice;
        const char *menu;
    } etichette[] = {{3, ""}, {4, "mnuPopUpGeneratore"}, {5, "mnuPopUpDatiCli"}, {45, ""}, {46, ""},
                     {56, "mnuPopUpDatiCli"}, {66, "mnuPopUpGeneratore"}, {67, ""}};
    for (const auto &e : etichette)
        EXPECT_EQ(MenuEtichettaProgetto(e.indice), QString::fromLatin1(e.menu)) << e.indice;

    QLabel *comune = w->findChild<QLabel *>(QStringLiteral("Label2(0)"));
    // A menu belongs to the release of the right button, so the same release with the left one
    // must leave mostrati empty.
    Mouse(comune, QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_TRUE(mostrati.isEmpty());
    Mouse(comune, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(registro->scritture[0].last(), QStringLiteral("Campo non editabile"));
    scatta = true;
    Mouse(comune, QEvent::MouseButtonRelease, Qt::RightButton);
    // A scroll area gets its mouse events on the viewport, so the click is sent there and not to
    // the grid itself.
    Mouse(w->findChild<FlexGrid *>(QStringLiteral("Grid1"))->viewport(), QEvent::MouseButtonRelease, Qt::RightButton);
    Mouse(w->findChild<QWidget *>(QStringLiteral("Label1(5)")), QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(mostrati, QStringList(3, QStringLiteral("mnuPopUpDatiCli")));

    mostrati.clear();
    // No picture has the index -1, so the 2 found below can only come from the click.
    w->ImmagineAttiva = -1;
    Mouse(w->findChild<QWidget *>(QStringLiteral("Image6(2)")), QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(mostrati, QStringList{QStringLiteral("mnuPopUpImage")});
    EXPECT_EQ(w->ImmagineAttiva, 2);
}

TEST_F(PaginaLocalita, ACodeBoxTakesTenCharactersMarksTheChangeAndStoresTheTrimmedText)
{
    w->AttivaNodo(QStringLiteral("EdificioLocalitàGeografici"));
    QApplication::processEvents();
    auto *box = w->findChild<QLineEdit *>(QStringLiteral("TextDatiClimatici(0)"));
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->clear();
    // Emptying the box may itself count as a change, so the flag is lowered after it and only the
    // typing below can raise it.
    ProgettoModificato = false;
    bool primo = true;
    // Fourteen characters are typed and the box takes ten: a blank, five digits, a blank and abc.
    // The key code is 0, so each character travels only as the text of the event.
    for (QChar ch : QStringLiteral(" 00185 abcdefg")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &k);
        if (primo) {
            // The very first character, a blank, must already mark the project, although trimming
            // drops it later.
            EXPECT_TRUE(ProgettoModificato);
        }
        primo = false;
    }
    EXPECT_EQ(box->text(), QStringLiteral(" 00185 abc"));
    w->ConfermaCampiProgetto();
    EXPECT_EQ(DatiProgetto.DatiClimatici.CAP, QStringLiteral("00185 abc"));
    // Confirming trims what is stored but does not rewrite the box.
    EXPECT_EQ(box->text(), QStringLiteral(" 00185 abc"));
}

TEST(MappaLocalita, TheAddressNeedsTheSettingAndACadastralCode)
{
    const QString base = QStringLiteral("https://mappe.example/");
    // Blanks around the code are dropped and its case is kept, and a base with or without a final
    // slash gives the same address. With value_or a refused address fails the comparison as an
    // empty text.
    EXPECT_EQ(IndirizzoMappaCatastale(base, QStringLiteral(" F205 ")).value_or(QString()),
              QStringLiteral("https://mappe.example/maps/F205_mapqo10.jpg"));
    EXPECT_EQ(IndirizzoMappaCatastale(QStringLiteral("https://mappe.example"), QStringLiteral("f205")).value_or(QString()),
              QStringLiteral("https://mappe.example/maps/f205_mapqo10.jpg"));
    // A code is one letter and three digits. F2O5 has a letter O in place of a zero, two others
    // have the wrong length, and the rest hold characters that would change the path or the query.
    for (const char *codice : {"", "F2O5", "F20", "F2055", "../x", "F 205", "F205?x=1"})
        EXPECT_FALSE(IndirizzoMappaCatastale(base, QString::fromLatin1(codice))) << codice;
    EXPECT_FALSE(IndirizzoMappaCatastale(QString(), QStringLiteral("F205")));
}

TEST_F(PaginaLocalita, TheMapIsAskedOnlyWithTheSettingAndShownWhenItArrives)
{
    ServerHttpProva server;
    QImage mappa(30, 20, QImage::Format_RGB32);
    mappa.fill(Qt::green);
    server.Imposta("/maps/F205_mapqo10.jpg", 200, Png(mappa));
    auto *immagine = w->findChild<QLabel *>(QStringLiteral("ImageMap"));
    // A running event loop lets network replies and timers be delivered during the wait; a plain
    // sleep would hold them back.
    auto pausa = [](int ms) {
        QEventLoop ciclo;
        QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    };
    // Where nothing is expected there is no event to wait for, so a fixed 300 ms gives a wrong
    // request time to reach the server.
    auto attendi = [&] { pausa(300); };
    TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
    // A map already stored would be shown without a request, and the counts below would mean
    // nothing.
    ASSERT_TRUE(d.mappa.isEmpty()) << d.mappa.size();
    d.CodiceCatasto = QStringLiteral(" F205 ");
    // No service set: nothing is asked.
    Impostazioni.IndirizzoMappeLocalita.clear();
    MostraPaginaLocalita(*w, 12);
    attendi();
    EXPECT_TRUE(server.richieste.empty());
    Impostazioni.IndirizzoMappeLocalita = server.Base();
    // A code that is no cadastral code asks nothing either.
    d.CodiceCatasto = QStringLiteral("F2O5");
    MostraPaginaLocalita(*w, 12);
    attendi();
    EXPECT_TRUE(server.richieste.empty());

    d.CodiceCatasto = QStringLiteral(" F205 ");
    MostraPaginaLocalita(*w, 12);
    // Waits up to 100 times 50 ms, five seconds in all, and leaves as soon as the map is in the
    // record.
    for (int i = 0; i < 100 && d.mappa.isEmpty(); ++i)
        pausa(50);
    ASSERT_EQ(server.richieste.size(), 1u);
    EXPECT_EQ(server.richieste[0].percorso, QByteArray("/maps/F205_mapqo10.jpg"));
    EXPECT_FALSE(d.mappa.isEmpty());
    EXPECT_FALSE(immagine->pixmap().isNull());
    // A stored map is shown without asking again.
    MostraPaginaLocalita(*w, 12);
    attendi();
    EXPECT_EQ(server.richieste.size(), 1u);
    EXPECT_FALSE(immagine->pixmap().isNull());

    // A failed download leaves the map empty and is not asked again while the window stays.
    d.mappa.clear();
    // The server was given a picture for F205 only, so this request fails.
    d.CodiceCatasto = QStringLiteral("A001");
    MostraPaginaLocalita(*w, 12);
    attendi();
    MostraPaginaLocalita(*w, 12);
    attendi();
    // One request for F205 and one for A001, although the page was filled twice with the second
    // code.
    EXPECT_EQ(server.richieste.size(), 2u);
    EXPECT_TRUE(d.mappa.isEmpty());
    EXPECT_TRUE(immagine->pixmap().isNull());
    // The setting is global and would otherwise send later tests to a server that is gone.
    Impostazioni.IndirizzoMappeLocalita.clear();
}

} // namespace
