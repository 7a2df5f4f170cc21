// The heat pump's page: its performance cells over a record, the cooling correction groups, the EER at
// low loads, the chart, the page in the window and the chart in the calculation report.
#include "dialogs/fornitore_dialoghi.h"
#include "editor/progetto.h"
#include "editor/regole_impianti.h"
#include "editor/regole_pdc.h"
#include "editor/ui/pagine_impianti_ii.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/controllo_testo.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/legatore.h"
#include "platform/ui/vs_viewport.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "documents/ambiente_documenti_prova.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "editor/pagine_prova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Checks the heat pump from its rules up to its printed chart. The first tests call the cell,
// group and EER functions on records of their own; the chart tests draw into images and look at
// single pixels. The page tests then work through the widgets over the global DatiProgetto, each
// in two locales, and the last test compares the picture in the report with one drawn directly.
// Drawing a chart also fills the low-load EER values of the record it is given, which is why the
// tests pass a record they may change. Separators, page registrations and dialog or chart hooks
// are global and are put back after use.
QString Fixture(const char *nome) { return QStringLiteral(DERUVOD_FIXTURES "/") + QString::fromLatin1(nome); }

// The separators the boxes read and write, put back afterwards.
struct Separatori {
    // The members copy the separators in use before the body replaces them. The destructor also
    // runs when an assertion leaves the test early.
    Separatori(const char *decimale, const char *migliaia) : d(SeparatoreDecimale), m(SeparatoreMigliaia)
    {
        SeparatoreDecimale = QString::fromLatin1(decimale);
        SeparatoreMigliaia = QString::fromLatin1(migliaia);
    }
    ~Separatori()
    {
        SeparatoreDecimale = d;
        SeparatoreMigliaia = m;
    }
    QString d, m;
};

TEST(CellePDC, LeggonoRegolanoEScrivonoOgniArray)
{
    LocaleProva numeri("C");
    Separatori sep(".", ",");
    RegistroMessaggi registro;
    // Each case gives the text typed, the value kept after the limits, the text handed back for
    // the box and the warning in pane 1. A power of 2500 is cut to 2000 and shown with one
    // decimal, while 50 gets two; a zero or empty text is stored as 0, shown as blank and reported
    // as too low.
    const struct {
        ArrayPDC array;
        int k;
        const char *testo;
        double memorizzato;
        const char *mostra;
        const char *pannello;
    } casi[] = {
        {ArrayPDC::TextP, 13, "2500", 2000, "2000.0", "Valore troppo elevato"},
        {ArrayPDC::TextP, 13, "150", 150, "150.0", ""},
        {ArrayPDC::TextP, 13, "50", 50, "50.00", ""},
        {ArrayPDC::TextP, 13, "0", 0, "", "Valore troppo basso"},
        {ArrayPDC::TextCOP, 0, "", 0, "", "Valore troppo basso"},
        {ArrayPDC::TextCOP, 47, "3.456", 3.456, "3.46", ""},
        {ArrayPDC::TextCOP, 47, "250", 200, "200.00", "Valore troppo elevato"},
        {ArrayPDC::TextSF, 2, "-35", -30, "-30", "Valore troppo basso"},
        {ArrayPDC::TextSF, 7, "7", 7, "7", ""},
        {ArrayPDC::TextPC, 5, "120", 100, "100", "Valore troppo elevato"},
    };
    for (const auto &c : casi) {
        // A fresh record for each case starts from zero, so cambiato has to be true exactly when
        // the stored value is not zero.
        DatiPompaCalore p;
        // The pane is emptied first, or a warning from the case before could pass for this one.
        registro.ScriviPannello(1, QString());
        bool cambiato = false;
        EXPECT_EQ(ConfermaCellaPDC(p, c.array, c.k, QString::fromLatin1(c.testo), &cambiato), QString::fromLatin1(c.mostra))
            << c.testo;
        EXPECT_NEAR(ValoreCellaPDC(p, c.array, c.k), c.memorizzato, 1e-5) << c.testo;
        EXPECT_EQ(registro.TestoPannello(1), QString::fromLatin1(c.pannello)) << c.testo;
        EXPECT_EQ(cambiato, c.memorizzato != 0) << c.testo;
    }
    // Box 13 is sink 2, source 3; box k of the temperatures is sink/source k + 1.
    DatiPompaCalore p;
    ConfermaCellaPDC(p, ArrayPDC::TextP, 13, QStringLiteral("12.5"));
    ConfermaCellaPDC(p, ArrayPDC::TextCOP, 13, QStringLiteral("3.2"));
    ConfermaCellaPDC(p, ArrayPDC::TextPC, 1, QStringLiteral("45"));
    ConfermaCellaPDC(p, ArrayPDC::TextSF, 2, QStringLiteral("-7"));
    EXPECT_FLOAT_EQ(p.potenze_termiche_[2][3], 12.5f);
    EXPECT_FLOAT_EQ(p.COP_[2][3], 3.2f);
    EXPECT_FLOAT_EQ(p.temperaturePozzoCaldo[2], 45);
    EXPECT_EQ(p.temperatureSorgenteFredda[3], -7);
    // A text that is no number keeps the value.
    EXPECT_EQ(ConfermaCellaPDC(p, ArrayPDC::TextP, 13, QStringLiteral("abc")), QStringLiteral("12.50"));
    EXPECT_FLOAT_EQ(p.potenze_termiche_[2][3], 12.5f);
    // Only the source temperatures take a sign.
    EXPECT_TRUE(LimitiPDC(ArrayPDC::TextSF).conSegno);
    EXPECT_FALSE(LimitiPDC(ArrayPDC::TextPC).conSegno);
}

TEST(CellePDC, InItalianoUnDecimaleConLaVirgola)
{
    LocaleProva numeri("it_IT.UTF-8");
    Separatori sep(",", ".");
    RegistroMessaggi registro;
    DatiPompaCalore p;
    // The value cut to 2000 is written without the thousands separator, even though one is set.
    EXPECT_EQ(ConfermaCellaPDC(p, ArrayPDC::TextP, 0, QStringLiteral("2500")), QStringLiteral("2000,0"));
    // The comma is read as the decimal sign: 50,5 is stored as 50.5 and written with two decimals.
    EXPECT_EQ(ConfermaCellaPDC(p, ArrayPDC::TextP, 0, QStringLiteral("50,5")), QStringLiteral("50,50"));
}

TEST(GruppiPDC, AbilitatiPerTipologia)
{
    // Groups A..H.
    const struct {
        // With cooling off no group is enabled, whatever the typology. With cooling on, a typology
        // outside 0 to 3, such as -1 or 7, enables all eight.
        int raffresca, tipologia;
        const char *attivi;
    } casi[] = {
        {0, 0, ""}, {0, 3, ""}, {0, -1, ""},
        {1, 0, "ABG"}, {1, 1, "ABDEGH"}, {1, 2, "ADEFH"}, {1, 3, "EFH"}, {1, -1, "ABCDEFGH"}, {1, 7, "ABCDEFGH"},
    };
    for (const auto &c : casi) {
        DatiImpianto11300 r;
        r.pompa_calore.CheckPDC_raffrescamento = c.raffresca;
        r.ComboTipologiaSistema = c.tipologia;
        const EffettiControlli e = AccendiSpegniControlliPDC(r);
        // Abilitato returns an optional, so a group the rules say nothing about differs from one
        // they disable; each of the eight must get an explicit answer.
        for (const GruppoCorrezionePDC &g : GruppiCorrezionePDC())
            EXPECT_EQ(e.Abilitato(QString::fromLatin1(g.controllo)),
                      std::optional<bool>(std::strchr(c.attivi, g.lettera) != nullptr))
                << c.raffresca << " " << c.tipologia << " " << g.lettera;
    }
}

TEST(EERPDC, EstesoAiCarichiBassi)
{
    // Six factors turn EER[4] into EER[5] to EER[10]. Typologies -1, 0 and 1 share one set, 2 and
    // 3 the other.
    const struct {
        int tipologia;
        std::array<float, 6> fattori;
    } casi[] = {
        {-1, {0.94f, 0.85f, 0.73f, 0.50f, 0.26f, 0.14f}}, {0, {0.94f, 0.85f, 0.73f, 0.50f, 0.26f, 0.14f}},
        {1, {0.94f, 0.85f, 0.73f, 0.50f, 0.26f, 0.14f}},  {2, {0.95f, 0.94f, 0.87f, 0.71f, 0.46f, 0.29f}},
        {3, {0.95f, 0.94f, 0.87f, 0.71f, 0.46f, 0.29f}},
    };
    for (const auto &c : casi) {
        DatiImpianto11300 r;
        r.ComboTipologiaSistema = c.tipologia;
        // EER[4] is the only input. For typology 0 it gives EER[5] = 3.0 * 0.94 = 2.82.
        r.EER[4] = 3.0f;
        EstendiEER(r);
        for (int n = 0; n < 6; ++n)
            EXPECT_NEAR(r.EER[std::size_t(5 + n)], 3.0 * c.fattori[std::size_t(n)], 1e-5) << c.tipologia << " " << n;
    }
    DatiImpianto11300 r;
    r.EER[4] = 3;
    r.ComboTipologiaSistema = 0;
    EstendiEER(r);
    // The last factor for typology 0 is 0.14, so 3 * 0.14 = 0.42; after the change to typology 2
    // it is 0.29 and gives 0.87.
    EXPECT_NEAR(r.EER[10], 0.42, 1e-6);
    r.ComboTipologiaSistema = 2;
    EstendiEER(r);
    EXPECT_NEAR(r.EER[10], 0.87, 1e-6);
    // Another typology leaves the stored values.
    r.ComboTipologiaSistema = 9;
    // The new EER[4] would give 0.70 or 1.45 with the known factors; the 0.87 that stays shows
    // that nothing was computed for typology 9.
    r.EER[4] = 5;
    EstendiEER(r);
    EXPECT_NEAR(r.EER[10], 0.87, 1e-6);
}

// A record whose chart has known points.
DatiImpianto11300 RecordGrafico()
{
    DatiImpianto11300 r;
    r.ComboTipologiaSistema = 2;
    // The chart starts at index 1. Only EER[1] to EER[4] are entered here; the six that follow are
    // worked out from EER[4] during the drawing.
    r.EER = {0, 3.2f, 4.1f, 4.6f, 4.0f};
    return r;
}

TEST(GraficoEER, PuntiEGrigliaNellaScalaDellUtente)
{
    DatiImpianto11300 r = RecordGrafico();
    // The chart is 120 user units wide and high, so 1200 pixels give ten to a unit and keep the
    // positions below whole.
    QImage i(1200, 1200, QImage::Format_RGB32);
    TracciaGraficoEER(r, i);
    // Drawing extends the record it was given: EER[10] becomes 4.0 * 0.29 = 1.16.
    EXPECT_NEAR(r.EER[10], 4.0 * 0.29, 1e-5);
    // User unit u lies at pixel (u + 10) * 10.
    const auto px = [](double u) { return int(std::lround((u + 10) * 10)); };
    // The colour found at the point or a pixel beside it.
    const auto vicino = [&](double x, double y, const std::function<bool(QColor)> &prova) {
        // Rounding may shift a thin line by a pixel, so the nine pixels around the point are
        // tried.
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (prova(i.pixelColor(px(x) + dx, px(y) + dy)))
                    return true;
        return false;
    };
    const auto rosso = [&](double x, double y) {
        // Red is tested by limits and not by equality, since smoothed edges mix the line with what
        // lies under it.
        return vicino(x, y, [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; });
    };
    const auto colore = [&](double x, double y, QColor atteso) {
        return vicino(x, y, [atteso](QColor c) { return c == atteso; });
    };
    // The middle of each red segment, from the formula y = 100 - 12.5 EER.
    for (int n = 1; n <= 9; ++n) {
        const double x = (CarichiGraficoEER[n] + CarichiGraficoEER[n + 1]) / 2.0;
        // For n = 1 the mean of 3.2 and 4.1 is 3.65, which gives y = 100 - 45.625 = 54.375.
        const double y = 100 - 12.5 * (r.EER[std::size_t(n)] + r.EER[std::size_t(n + 1)]) / 2.0;
        EXPECT_TRUE(rosso(x, y)) << n;
    }
    // A grey vertical at 50 and a grey horizontal at EER 2 where no curve passes; the frame is black.
    EXPECT_TRUE(colore(50, 90, QColor(200, 200, 200)));
    // EER 2 lies at y = 100 - 25 = 75. The y = 80 tried next would be EER 1.6, where no grid line
    // runs.
    EXPECT_TRUE(colore(90, 75, QColor(200, 200, 200)));
    EXPECT_FALSE(colore(90, 80, QColor(200, 200, 200)));
    EXPECT_TRUE(colore(100, 20, Qt::black));
    EXPECT_TRUE(colore(60, 0, Qt::black));
    // Outside the frame, right of the labels: white.
    EXPECT_EQ(i.pixelColor(px(105), px(50)), QColor(Qt::white));
}

// At the sizes the page and the report give it, the title stays over the frame and no two value labels
// cover each other (EER at 20 % and 15 % differ by one hundredth of EER4 here).
TEST(GraficoEER, TitoloSopraLaCorniceEdEtichetteSeparate)
{
    for (const QSize dimensione : {QSize(480, 480), QSize(640, 300), QSize(900, 380), QSize(1200, 1200)}) {
        SCOPED_TRACE(dimensione.width());
        DatiImpianto11300 r = RecordGrafico();
        QImage i(dimensione, QImage::Format_RGB32);
        const std::vector<QRectF> scritte = TracciaGraficoEER(r, i);
        // The rectangles come with the title first and then one for each of the ten values. The
        // size is asserted because scritte[0] is read next.
        ASSERT_EQ(scritte.size(), 11u);
        // The frame's top side lies at user y = 0, pixel 10 * height / 120; the row above it is clear.
        const double sopra = 10 * dimensione.height() / 120.0;
        EXPECT_LT(scritte[0].bottom(), sopra);
        // At a height of 300 the frame starts at pixel 25, so row 24 is looked at.
        const int riga = int(std::floor(sopra)) - 1;
        int scuri = 0;
        // Dark pixels are counted over the width of the frame only, from user x = 0 to 100; at a
        // width of 640 that is pixel 54 up to 585.
        for (int x = int(std::ceil(10 * dimensione.width() / 120.0)); x < 110 * dimensione.width() / 120; ++x)
            scuri += qGray(i.pixel(x, riga)) < 128;
        EXPECT_EQ(scuri, 0) << "row " << riga;
        // Starts at 1 because the title has its own check above, and takes each pair of labels
        // once.
        for (std::size_t a = 1; a < scritte.size(); ++a)
            for (std::size_t b = a + 1; b < scritte.size(); ++b)
                EXPECT_FALSE(scritte[a].intersects(scritte[b])) << a << " " << b;
        // Pictures are written only when the environment variable names a folder.
        if (const QString cartella = qEnvironmentVariable("DERUVOD_SCREENSHOTS"); !cartella.isEmpty())
            i.save(cartella + QStringLiteral("/grafico_eer_%1x%2.png").arg(dimensione.width()).arg(dimensione.height()));
    }
}

TEST(GraficoEER, ComeLaFiguraDiRiferimento)
{
    DatiImpianto11300 r = RecordGrafico();
    QImage i(480, 480, QImage::Format_RGB32);
    TracciaGraficoEER(r, i);
    // Saved before the comparison, so that the picture is at hand when the test fails.
    i.save(QCoreApplication::applicationDirPath() + QStringLiteral("/grafico_eer.png"));
    const QImage rif = QImage(Fixture("editor/grafico_eer.png")).convertToFormat(QImage::Format_RGB32);
    // A reference that could not be loaded has an empty size and stops the test here, before the
    // loop reads its pixels by the coordinates of the other image.
    ASSERT_EQ(rif.size(), i.size());
    // Texts may be drawn by another font on another machine: the lines and points must agree.
    int diversi = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            diversi += i.pixel(x, y) != rif.pixel(x, y);
    // One pixel in fifty may differ: 480 * 480 / 50 = 4608.
    EXPECT_LT(diversi, i.width() * i.height() / 50);
}

class PaginaPDC : public ProvaPagine {
protected:
    void SetUp() override
    {
        // The pages are registered before the base SetUp, and taken out only after the window is
        // gone.
        RegistraPagineImpiantiII();
        ProvaPagine::SetUp();
        DatiProgetto.tipog = QStringLiteral("P");
        // Typology 0 with cooling on is the starting point of the page tests: groups A, B and G
        // enabled, and EER[4] = 3.0 as the base of the low-load values.
        DatiProgetto.dati11300.ComboTipologiaSistema = 0;
        DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 1;
        DatiProgetto.dati11300.EER = {0, 3.2f, 4.1f, 4.6f, 3.0f};
        w->resize(1400, 1000);
        w->show();
        // The record was written directly, so the page is filled again; the flag is lowered after
        // that, and whatever raises it later comes from the test.
        w->VisualizzaProgetto();
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        w.reset();
        CancellaPagineImpiantiII();
        ProvaPagine::TearDown();
    }
    template <class T> T *Di(const QString &nome) const
    {
        // A missing widget is reported by name but does not end the test, so a null pointer can be
        // returned and several callers assert it.
        T *c = w->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
};

TEST_P(PaginaPDC, UnaCellaCambiataSegnaIlProgetto)
{
    auto *b = Di<QLineEdit>(QStringLiteral("TextP(13)"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), TestoCellaPDC(DatiProgetto.dati11300.pompa_calore, ArrayPDC::TextP, 13));
    b->setText(L("150"));
    // Setting the text only changes the box; Conferma carries it through the limits into the
    // record and marks the project.
    w->legatore().Conferma(b);
    EXPECT_EQ(b->text(), L("150,0"));
    EXPECT_FLOAT_EQ(DatiProgetto.dati11300.pompa_calore.potenze_termiche_[2][3], 150);
    EXPECT_TRUE(ProgettoModificato);
    // Committed before a save like every other box the user changed.
    ProgettoModificato = false;
    auto *sf = Di<QLineEdit>(QStringLiteral("TextSF(2)"));
    // This box is not confirmed by hand: the text is left pending in the focused box, and
    // ConfermaCampiProgetto has to bring it in, cut from -35 to -30.
    sf->setFocus();
    sf->setText(QStringLiteral("-35"));
    w->ConfermaCampiProgetto();
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore.temperatureSorgenteFredda[3], -30);
    EXPECT_EQ(sf->text(), QStringLiteral("-30"));
}

TEST_P(PaginaPDC, SpuntaETipologiaAccendonoIGruppi)
{
    auto *spunta = Di<QCheckBox>(QStringLiteral("CheckPDC_raffrescamento"));
    ASSERT_NE(spunta, nullptr);
    EXPECT_TRUE(spunta->isChecked());
    // Typology 0: A, B, G on.
    EXPECT_TRUE(Di<QWidget>(QStringLiteral("Text1(92)"))->isEnabled());
    EXPECT_TRUE(Di<QWidget>(QStringLiteral("ComboVelocitaVentilatore"))->isEnabled());
    EXPECT_FALSE(Di<QWidget>(QStringLiteral("Text1(89)"))->isEnabled());
    // Switching cooling off must reach the record, mark the project and disable all eight groups
    // at once.
    spunta->click();
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento, 0);
    EXPECT_TRUE(ProgettoModificato);
    for (const GruppoCorrezionePDC &g : GruppiCorrezionePDC())
        EXPECT_FALSE(Di<QWidget>(QString::fromLatin1(g.controllo))->isEnabled()) << g.lettera;
    // Cooling is switched on again, so that from here the typology alone decides which groups are
    // enabled.
    spunta->click();
    // Typology 3: glycol, temperature difference and fouling; the EER table's temperatures rewritten.
    w->SceltaImpiantoCambiata(QStringLiteral("ComboTipologiaSistema"), 3, true);
    EXPECT_EQ(DatiProgetto.dati11300.ComboTipologiaSistema, 3);
    for (const GruppoCorrezionePDC &g : GruppiCorrezionePDC())
        EXPECT_EQ(Di<QWidget>(QString::fromLatin1(g.controllo))->isEnabled(), std::strchr("EFH", g.lettera) != nullptr)
            << g.lettera;
    // Typology 3 writes its own four condition texts into the boxes, and the low-load values
    // follow at once: 3.0 * 0.29 = 0.87.
    const QStringList tre{"30/35", "26", "22", "18"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Di<QLineEdit>(QString::fromLatin1(CaselleTemperatureEER()[std::size_t(i)]))->text(), tre[i]);
    EXPECT_NEAR(DatiProgetto.dati11300.EER[10], 0.87, 1e-6);
    // Typology 1 leaves them until the page is filled again.
    w->SceltaImpiantoCambiata(QStringLiteral("ComboTipologiaSistema"), 1, true);
    // The choice recomputes the EER, now 3.0 * 0.14 = 0.42, but the box still holds the text of
    // typology 3 until VisualizzaProgetto writes 35.
    EXPECT_EQ(Di<QLineEdit>(QStringLiteral("Text1(103)"))->text(), QStringLiteral("30/35"));
    EXPECT_NEAR(DatiProgetto.dati11300.EER[10], 0.42, 1e-6);
    w->VisualizzaProgetto();
    EXPECT_EQ(Di<QLineEdit>(QStringLiteral("Text1(103)"))->text(), QStringLiteral("35"));
}

TEST_P(PaginaPDC, LaPotenzaNominaleCaricaEMostraLaTabellaPredefinita)
{
    auto *p = Di<QLineEdit>(QStringLiteral("TextP(0)"));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->text().isEmpty());   // the house's table is all zero
    auto *resa = w->Casella(static_cast<int>(FamigliaCasella::Text1), 11);
    ASSERT_NE(resa, nullptr);
    resa->setText(L("8"));
    w->legatore().Conferma(resa);
    // The default table for the power is loaded and shown at once.
    const float p11 = DatiProgetto.dati11300.pompa_calore.potenze_termiche_[1][1];
    // The table was all zero before, so a positive first power proves that the default was loaded.
    // Box 0 shows element [1][1].
    ASSERT_GT(p11, 0);
    EXPECT_EQ(p->text(), TestoCellaPDC(DatiProgetto.dati11300.pompa_calore, ArrayPDC::TextP, 0));
    EXPECT_FALSE(p->text().isEmpty());
}

TEST_P(PaginaPDC, ComandoAusiliariApreIlDialogo)
{
    int aperto = 0;
    // The registered function stands in for the dialog: it counts the calls and gives back an
    // empty answer.
    RegistraDialogo(QStringLiteral("frmAuxDistrPDC"), [&](const QVariantMap &) {
        ++aperto;
        return RispostaDialogo{};
    });
    Di<QPushButton>(QStringLiteral("Command10"))->click();
    // The function holds a reference to the local counter, so it is taken out before the test
    // returns.
    RegistraDialogo(QStringLiteral("frmAuxDistrPDC"), {});
    EXPECT_EQ(aperto, 1);
}

TEST_P(PaginaPDC, PaginaConIlGrafico)
{
    // The node and the three outer tabs are selected from the outside in; a page behind another
    // tab would be neither laid out nor visible.
    w->AttivaNodo(QStringLiteral("ImpiantiH"));
    w->Schede(QStringLiteral("vsIndexTab3"))->SetCurrTab(0);
    w->Schede(QStringLiteral("vsIndexTab33"))->SetCurrTab(1);
    w->Schede(QStringLiteral("vsIndexTab10"))->SetCurrTab(2);
    const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    for (int t = 0; t < 3; ++t) {
        w->Schede(QStringLiteral("C1Tab6"))->SetCurrTab(t);
        // Lets the layout and painting of the new tab finish before the picture is taken and the
        // widths are measured.
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(cartella + QStringLiteral("progetto_pompa_calore_%1.png").arg(t)));
        // At this size every box and list of the page stands whole inside its viewport, none cut on the right.
        auto *vp = w->Schede(QStringLiteral("C1Tab6"))->Pagina(t)->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(vp, nullptr);
        if (vp->isHidden())
            continue;
        // A horizontal range of 0 means that the content is no wider than the viewport.
        EXPECT_EQ(vp->horizontalScrollBar()->maximum(), 0) << t;
        for (QWidget *c : vp->Contenuto()->findChildren<QWidget *>()) {
            if (!c->isVisible() || (!qobject_cast<QLineEdit *>(c) && !qobject_cast<QComboBox *>(c)))
                continue;
            // The right edge of the control is expressed in viewport coordinates, so it can be
            // compared with the viewport's width however deep the control is nested.
            const QPoint destra = c->mapTo(vp->viewport(), QPoint(c->width(), 0));
            EXPECT_LE(destra.x(), vp->viewport()->width()) << t << " " << c->objectName().toStdString();
        }
    }
    auto *img = Di<QLabel>(QStringLiteral("PictureEER_immagine"));
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->pixmap().isNull());
    EXPECT_GT(img->width(), 100);
}

// Each page test runs twice, once with a decimal point and once with a decimal comma.
INSTANTIATE_TEST_SUITE_P(Locali, PaginaPDC, ::testing::Values("C", "it_IT.UTF-8"));

// The calculation report's heat-pump section prints the page's chart.
TEST(GraficoEER, NellaRelazioneDiCalcolo)
{
    LocaleProva numeri("it_IT.UTF-8");
    AmbienteDocumentiProva ambiente;
    RiempiCasaProva();
    DatiProgetto.tipog = QStringLiteral("P");
    DatiProgetto.dati11300.ComboTipologiaSistema = 0;
    DatiProgetto.dati11300.EER = {0, 3.2f, 4.1f, 4.6f, 3.0f};
    // Kept from before the section is written; the comparison at the end shows whether printing
    // changed the project.
    const DatiImpianto11300 prima = DatiProgetto.dati11300;
    InstallaGraficoEERRelazione();
    ControlloTesto ctl;
    IniziaDocumento(ctl);
    ScriviSezionePompaCalore(ctl);
    // The chart hook is global, so it is emptied as soon as the section is written, before any
    // assertion can leave the test.
    InstallaGraficoEER({});
    QImage grafico;
    const QTextDocument *doc = ctl.Documento(ControlloTesto::Corpo);
    // Pictures sit in the text as fragments with an image format, and the name in that format
    // leads to the image among the document's resources. If there were several, the last would be
    // kept.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                grafico = doc->resource(QTextDocument::ImageResource,
                                        QUrl(it.fragment().charFormat().toImageFormat().name()))
                              .value<QImage>();
    ConcludiDocumento(ctl);
    ASSERT_FALSE(grafico.isNull());
    // The same picture the page draws, drawn from a copy: the project is left as it was.
    DatiImpianto11300 copia = prima;
    // The chart scales with its image, so the expected one must have the size of the printed one
    // to match pixel by pixel.
    QImage atteso(grafico.size(), QImage::Format_RGB32);
    TracciaGraficoEER(copia, atteso);
    EXPECT_EQ(grafico.convertToFormat(QImage::Format_RGB32), atteso);
    EXPECT_EQ(DatiProgetto.dati11300, prima);
}

} // namespace
