// The print preview: its layout in twips as a table of windows and pages, the fitted zoom, the
// buttons and the label, the mouse, the page boxes drawn by the paginator, printing a page range
// with copies through the report window's routine (read back with pdftotext), and pictures.
#include "common/registro_messaggi.h"

#include "documents/ui/frm_relazione_calcolo.h"
#include "platform/controllo_testo.h"
#include "servizi_finestre/finestra_figlia.h"
#include "platform/impaginazione.h"
#include "tools/anteprima.h"
#include "tools/ui/frm_print_preview.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An A4 page in twips, as the documents have it.
constexpr int A4L = 11906, A4H = 16838;

void Fogli(ControlloTesto &c, int n)
{
    const char *nomi[] = {"Foglio UNO", "Foglio DUE", "Foglio TRE"};
    QString t;
    for (int i = 0; i < n; ++i)
        t += (i ? QStringLiteral("\f") : QString()) + QString::fromLatin1(nomi[i]);
    c.InserisciTesto(t);
}

TEST(LayoutAnteprima, FittedBoxesForOneAndTwoPagesInAWideAndATallWindow)
{
    struct Caso {
        int W, H, pulsanti;
        bool due;
        RettangoloTwips p1, p2;
    };
    // Expected from the rules written out: one page tries the height (H - 300) first, two pages
    // the half width ((W - 400) / 2) first; proportions 16838 / 11906.
    const Caso casi[] = {
        {14000, 8000, 0, false, {4278, 100, 5445, 7700}, {}},
        {6000, 12000, 0, false, {100, 1970, 5700, 8061}, {}},
        {14000, 8000, 0, true, {1037, 100, 5445, 7700}, {7519, 100, 5445, 7700}},
        {6000, 12000, 0, true, {100, 4020, 2800, 3960}, {3000, 4020, 2800, 3960}},
        {14000, 8500, 500, false, {4278, 100, 5445, 7700}, {}},
    };
    for (const Caso &c : casi) {
        MisureAnteprima m;
        m.larghezzaInterna = c.W;
        m.altezzaInterna = c.H;
        m.altezzaPulsanti = c.pulsanti;
        m.larghezzaBarraV = m.altezzaBarraH = 255;
        m.larghezzaPagina = A4L;
        m.altezzaPagina = A4H;
        const DisposizioneAnteprima d = DisponiAnteprima(m, 0, c.due, 0, 0);
        EXPECT_EQ(d.pagina1, c.p1) << c.W << "x" << c.H << " " << c.due << ": " << d.pagina1.x << "," << d.pagina1.y
                                   << " " << d.pagina1.w << "x" << d.pagina1.h;
        if (c.due) {
            EXPECT_EQ(d.pagina2, c.p2) << c.W << "x" << c.H << ": " << d.pagina2.x << "," << d.pagina2.y;
        }
        EXPECT_FALSE(d.orizzontale.visibile || d.verticale.visibile);
        EXPECT_EQ(d.area.y, c.pulsanti);
    }
}

TEST(LayoutAnteprima, ScrollBarsAtSeventyFiveAndOneHundredPerCent)
{
    MisureAnteprima m{14000, 8000, 0, 255, 255, A4L, A4H};
    // 100 %: wider window than the page, so it is centred across with the bar disabled.
    const DisposizioneAnteprima d2 = DisponiAnteprima(m, 2, false, 0, 3000);
    EXPECT_EQ(d2.pagina1.w, A4L);
    EXPECT_EQ(d2.pagina1.h, A4H);
    EXPECT_EQ(d2.orizzontale.massimo, 0);
    EXPECT_FALSE(d2.orizzontale.abilitata);
    EXPECT_EQ(d2.pagina1.x, 920);   // (14000 - 255 - 11906) / 2
    EXPECT_EQ(d2.verticale.massimo, A4H + 200 - 8000);
    EXPECT_EQ(d2.verticale.passoGrande, 4244);   // 9038 * 8000 / 17038
    EXPECT_EQ(d2.verticale.passoPiccolo, 1808);
    EXPECT_TRUE(d2.verticale.abilitata);
    EXPECT_EQ(d2.pagina1.y, 100 - 3000);
    EXPECT_EQ(d2.area.w, 14000 - 255);
    EXPECT_EQ(d2.area.h, 8000 - 255);
    const DisposizioneAnteprima d1 = DisponiAnteprima(m, 1, false, 0, 0);
    EXPECT_EQ(d1.pagina1.w, 8930);
    EXPECT_EQ(d1.pagina1.h, 12629);
    EXPECT_EQ(d1.verticale.massimo, 12629 + 200 - 8000);
    EXPECT_EQ(d1.pagina1.y, 100);
}

TEST(LayoutAnteprima, FittedZoomAndTheBlankBoxUnderTenPerCent)
{
    EXPECT_EQ(AdattaZoomPagina(5445, 7700, A4L, A4H), 46);
    EXPECT_EQ(AdattaZoomPagina(11906, 8000, A4L, A4H), 48);   // the smaller ratio
    EXPECT_EQ(AdattaZoomPagina(1000, 1400, A4L, A4H), 0);
    EXPECT_EQ(AdattaZoomPagina(1191, 1684, A4L, A4H), 10);
}

TEST(ComandiAnteprima, ButtonsAndLabel)
{
    const ComandiAnteprima uno = AggiornaComandiAnteprima(1, 1, 0);
    EXPECT_FALSE(uno.duePagine || uno.successiva || uno.precedente);
    EXPECT_TRUE(uno.zoomIn);
    EXPECT_FALSE(uno.zoomOut);
    const ComandiAnteprima tre = AggiornaComandiAnteprima(2, 3, 1);
    EXPECT_TRUE(tre.successiva && tre.precedente && tre.zoomIn && tre.zoomOut);
    EXPECT_FALSE(tre.duePagine);
    EXPECT_EQ(tre.etichetta, QStringLiteral("Pagina 2 di 3"));
    EXPECT_FALSE(AggiornaComandiAnteprima(3, 3, 2).zoomIn);
}

class ProvaAnteprima : public testing::Test {
protected:
    void SetUp() override
    {
        Fogli(ctl, 3);
        f.resize(1000, 760);
        f.Prepara(ctl, [this] { ++stampe; if (stampa) stampa(); });
    }
    ControlloTesto ctl;
    frmPrintPreview f;
    RegistroMessaggi registro;
    int stampe = 0;
    std::function<void()> stampa;
};

TEST_F(ProvaAnteprima, OpensOnTheFirstPageFitted)
{
    ASSERT_EQ(f.Pagine()->Pagine(), 3);
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Anteprima di stampa"));
    EXPECT_EQ(f.lblPage->text(), QStringLiteral("Pagina 1 di 3"));
    EXPECT_EQ(f.Livello(), 0);
    EXPECT_TRUE(f.btnPages->isEnabled());
    EXPECT_TRUE(f.btnNext->isEnabled());
    EXPECT_FALSE(f.btnPrevious->isEnabled());
    EXPECT_TRUE(f.scrollH->isHidden());
    EXPECT_TRUE(f.picPage2->isHidden());
    // The box shows page 1 at the zoom that fits its size.
    f.picPage1->repaint();
    EXPECT_EQ(f.picPage1->paginaDisegnata, 1);
    const double tpp = f.TwipsPerPixel();
    EXPECT_EQ(f.picPage1->zoomDisegnato, AdattaZoomPagina(int(std::lround(f.picPage1->width() * tpp)),
                                                          int(std::lround(f.picPage1->height() * tpp)), A4L, A4H));
    EXPECT_GT(f.picPage1->zoomDisegnato, 10);
}

TEST(AnteprimaUnaPagina, OnePageDisablesTwoPagesAndPaging)
{
    ControlloTesto ctl;
    Fogli(ctl, 1);
    frmPrintPreview f;
    f.Prepara(ctl, {});
    EXPECT_FALSE(f.btnPages->isEnabled());
    EXPECT_FALSE(f.btnNext->isEnabled());
    EXPECT_FALSE(f.btnPrevious->isEnabled());
    EXPECT_EQ(f.lblPage->text(), QStringLiteral("Pagina 1 di 1"));
}

TEST_F(ProvaAnteprima, ClicksOnThePages)
{
    f.show();
    QCoreApplication::processEvents();
    // Shift at level 0 and a plain click at level 2 change nothing.
    f.ClicPagina(false, 10, 10, true);
    EXPECT_EQ(f.Livello(), 0);
    f.ClicPagina(false, f.picPage1->width() / 2, f.picPage1->height(), false);
    EXPECT_EQ(f.Livello(), 1);
    EXPECT_FALSE(f.scrollV->isHidden());
    EXPECT_EQ(f.scrollV->value(), f.scrollV->maximum());
    f.ImpostaLivelloZoom(2);
    f.ClicPagina(false, 10, 10, false);
    EXPECT_EQ(f.Livello(), 2);
    f.ClicPagina(false, 10, 10, true);
    EXPECT_EQ(f.Livello(), 1);
    f.ImpostaLivelloZoom(3);
    EXPECT_EQ(f.Livello(), 1);

    // Two pages: the right page of the last pair is blank, and a click on it does nothing.
    f.ImpostaLivelloZoom(0);
    f.btnPages_Click();
    EXPECT_EQ(f.btnPages->text(), QStringLiteral("Una Pagina"));
    EXPECT_FALSE(f.picPage2->isHidden());
    f.btnNext_Click();
    f.btnNext_Click();
    EXPECT_EQ(f.lblPage->text(), QStringLiteral("Pagina 3 di 3"));
    f.picPage2->repaint();
    EXPECT_EQ(f.picPage2->paginaDisegnata, 0);
    f.ClicPagina(true, 5, 5, false);
    EXPECT_EQ(f.Livello(), 0);
    f.btnPrevious_Click();
    f.ClicPagina(true, 5, 5, false);
    EXPECT_EQ(f.Pagina(), 3);
    EXPECT_EQ(f.Livello(), 1);
}

TEST_F(ProvaAnteprima, ComingBackToTheWindowShowsTheFittedView)
{
    f.show();
    QCoreApplication::processEvents();
    f.ImpostaLivelloZoom(2);
    QWidget altra;
    altra.show();
    altra.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.isActiveWindow());
    EXPECT_EQ(f.Livello(), 2);
    f.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.isActiveWindow());
    EXPECT_EQ(f.Livello(), 0);
    EXPECT_TRUE(f.scrollH->isHidden());
}

TEST_F(ProvaAnteprima, PrintsPagesTwoToThreeTwiceThroughTheReportsRoutine)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("stampa.pdf"));
    stampa = [&] {
        StampaImpaginata(ctl, &f, [&](QPrinter &s, int pagine) {
            EXPECT_EQ(pagine, 3);
            s.setOutputFormat(QPrinter::PdfFormat);
            s.setOutputFileName(pdf);
            s.setPrintRange(QPrinter::PageRange);
            s.setFromTo(2, 3);
            s.setCopyCount(2);
            return true;
        });
    };
    f.btnPrint_Click();
    EXPECT_EQ(stampe, 1);
    EXPECT_TRUE(registro.box.empty());
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString testo = QString::fromUtf8(p.readAllStandardOutput());
    // The first sheet name on each sheet (pdftotext also reads the clipped-off start of the next page).
    QStringList ordine;
    for (const QString &foglio : testo.split(QLatin1Char('\f'), Qt::SkipEmptyParts))
        for (const QString &riga : foglio.split(QLatin1Char('\n')))
            if (riga.contains(QStringLiteral("Foglio"))) {
                ordine << riga.trimmed();
                break;
            }
    EXPECT_EQ(ordine, (QStringList{"Foglio DUE", "Foglio TRE", "Foglio DUE", "Foglio TRE"})) << testo.toStdString();
    EXPECT_EQ(testo.count(QLatin1Char('\f')), 4);
}

TEST(AnteprimaRelazione, TheReportWindowsPreviewIsThisWindow)
{
    RegistroMessaggi registro;
    InstallaAnteprimaStampa();
    frmRelazioneCalcolo relazione;
    relazione.TXTextControl1().InserisciTesto(QStringLiteral("Uno\fDue\fTre"));
    QString etichetta;
    relazione.mostraDialogo = [&](QWidget *w) {
        auto *f = qobject_cast<frmPrintPreview *>(w);
        ASSERT_NE(f, nullptr);
        etichetta = f->lblPage->text();
    };
    static_cast<FinestraFiglia &>(relazione).mnuFile_PrintPreview_Click();
    EXPECT_EQ(etichetta, QStringLiteral("Pagina 1 di 3"));
    ImpostaAnteprimaStampa({});
}

TEST_F(ProvaAnteprima, Pictures)
{
    f.show();
    f.btnPages_Click();
    QCoreApplication::processEvents();
    const QString cartella = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(f.grab().save(QDir(cartella).filePath(QStringLiteral("anteprima_due_pagine.png"))));
    f.btnPages_Click();
    f.ImpostaLivelloZoom(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.grab().save(QDir(cartella).filePath(QStringLiteral("anteprima_100.png"))));
}

} // namespace
