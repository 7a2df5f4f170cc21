// The structure page in the project window: a type shown from the list, its controls, the commit of
// the sheet on the way back to the list, and screenshots of an opaque and a glazed type.
#include "editor/struttura_tipo.h"
#include "editor/ui/pagina_struttura.h"

#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/legatore.h"
#include "platform/valori.h"

#include "editor/pagine_prova.h"
#include "editor/struttura_tipo_prova.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QToolBar>
#include <QHeaderView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QFontMetrics>

namespace {

// Fixture for the structure page. Each test fills records of StruttureEdilizieTipo directly,
// displays the project, picks a row of the list, then compares the page's controls with those same
// records. The suite at the end runs every test once for each locale.
class PaginaStrutturaProva : public ProvaPagine {
protected:
    void SetUp() override
    {
        ProvaPagine::SetUp();
        p = PaginaStrutturaDi(*w);
        // A fatal failure inside SetUp makes GoogleTest leave out the test body, so the tests use
        // p without checking it again.
        ASSERT_NE(p, nullptr);
    }
    QLineEdit *Box(int i) const { return w->Casella(static_cast<int>(FamigliaCasella::Text1), i); }
    // A row chosen on the structure list, as the user moves to it.
    void Scegli(int riga)
    {
        w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
        // The row number is also the type number: row 1 brings up the type headed "S1" and row 2
        // the record at index 2.
        w->Griglia(QStringLiteral("VSFlexGrid1"))->SetRow(riga);
    }
    void Scatto(const char *nome)
    {
        w->resize(1400, 900);
        w->show();
        // Pending layout and paint events have to run before the grab, or the picture could show
        // the sizes from before the resize.
        QApplication::processEvents();
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(nome);
        // The picture is written beside the test executable and compared with nothing; the test
        // fails here only if saving fails.
        EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
    }
    PaginaStruttura *p = nullptr;
};

// Works on its own copy and returns it, so it can wrap a StratoProva call in place. The 1200 set
// here is what the typed 900 later replaces.
Strato Denso(Strato s)
{
    s.materiale.densita = 1200;
    return s;
}

TEST_P(PaginaStrutturaProva, AnOpaqueTypeWithAGapInItsLayersIsShownWithAllOfThem)
{
    // A reference into the global table: the checks below read the record the page itself writes
    // to.
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[1];
    t.resistenza_termica_sup_interna = 0.13f;
    t.resistenza_termica_sup_esterna = 0.04f;
    t.Strati[1] = Denso(StratoProva(0.20f, 0.50f, "Laterizio", 1, 11));
    t.Strati[2] = Denso(StratoProva(0.10f, 0.04f, "Isolante", 2));
    // Indexes 3 and 4 stay unfilled. Once shown, the layers are closed up: "Intonaco" moves from 5
    // to 3 and the count becomes 3.
    t.Strati[5] = Denso(StratoProva(0.015f, 0.70f, "Intonaco", 5, 10));
    int riempimenti = 0;
    // Installed before the display so that fills made during it are counted. The lambda holds
    // references to a local counter, which is why it is taken out again before the test ends.
    serviziPagineProgetto().RiempiGrigliaStrati = [&] {
        ++riempimenti;
        p->AggiornaTotaliStruttura();
    };
    w->VisualizzaProgetto();
    Scegli(1);
    serviziPagineProgetto().RiempiGrigliaStrati = nullptr;
    EXPECT_EQ(p->Label9->text(), "Struttura edilizia di progetto codice S1");
    EXPECT_TRUE(p->Option11[0]->isChecked());
    EXPECT_EQ(w->Schede(QStringLiteral("C1Tab1(0)"))->Caption(), "Elenco|Scheda");
    EXPECT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 3);
    EXPECT_EQ(StatoEditorStrati().strato_corrente, 1);
    EXPECT_EQ(t.Strati[3].materiale.descrizione, "Intonaco");
    EXPECT_GE(riempimenti, 1);
    // Thickness over conductivity for each layer, plus the two surface resistances: 0.20/0.50 =
    // 0.4, 0.10/0.04 = 2.5, 0.015/0.70 = 0.0214 and 0.13 + 0.04 = 0.17, about 3.091 in all.
    const double r = 0.4 + 2.5 + 0.015 / 0.7 + 0.17;
    EXPECT_NEAR(t.resistenza_termica, r, 1e-5);
    EXPECT_EQ(Box(49)->text(), Formato(float(r), u"##0.000"));
    EXPECT_EQ(p->Label4m->text(), "Strato 1");
    EXPECT_EQ(p->Text3[2]->text(), "Laterizio");
    EXPECT_FALSE(SchemiStruttureTipo[1].isEmpty());
    // Closing the gap and computing the resistance changed the record, yet showing a type must not
    // count as an edit by the user.
    EXPECT_FALSE(ProgettoModificato);
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    w->Schede(QStringLiteral("C1Tab2"))->SetCurrTab(2);
    // The file name depends on the locale, so the second run does not overwrite the pictures of
    // the first.
    Scatto(GetParam() == std::string("C") ? "pagina_struttura_opaca.png" : "pagina_struttura_opaca_it.png");
    w->Schede(QStringLiteral("C1Tab2"))->SetCurrTab(0);
    w->Schede(QStringLiteral("C1Tab2m"))->SetCurrTab(1);
    Scatto(GetParam() == std::string("C") ? "pagina_struttura_strato.png" : "pagina_struttura_strato_it.png");

    // "Utente" chosen with the card showing enables the picture buttons; the choice marks the project.
    QComboBox *retino = w->Lista(QStringLiteral("Combo1m"));
    // An action that is not found counts as disabled. The check for enabled buttons comes first
    // and so proves that both names exist.
    const auto attivo = [&](const char *chiave) {
        for (QAction *a : p->Toolbar2->actions())
            if (a->objectName() == QLatin1String(chiave))
                return a->isEnabled();
        return false;
    };
    retino->setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends the signal itself.
    emit retino->activated(1);
    EXPECT_EQ(t.Strati[1].pattern, 1);
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_TRUE(attivo("image") && attivo("imagedel"));
    retino->setCurrentIndex(3);
    emit retino->activated(3);
    EXPECT_FALSE(attivo("image") || attivo("imagedel"));

    // A box of the card typed in reaches the layer when it is left.
    p->Text3[4]->setFocus();
    p->Text3[4]->setText(L("900"));
    // Committed by a direct call, so the result does not hang on focus events reaching a window
    // that may not be active.
    w->legatore().Conferma(p->Text3[4]);
    EXPECT_FLOAT_EQ(t.Strati[1].materiale.densita, 900);

    // The tick of insulation from the inside or in a cavity is the type's, kept as -1.
    ProgettoModificato = false;
    EXPECT_TRUE(p->CheckIsolamentoInterno->isEnabled());
    EXPECT_FALSE(p->CheckIsolamentoInterno->isChecked());
    p->CheckIsolamentoInterno->click();
    EXPECT_EQ(t.isolamento_interno, -1);
    EXPECT_TRUE(ProgettoModificato);
    p->CheckIsolamentoInterno->click();
    EXPECT_EQ(t.isolamento_interno, 0);
}

TEST_P(PaginaStrutturaProva, AGlazedTypeKeepsWhatItsEmptiedBoxesHide)
{
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[2];
    t.nserr = 0;
    // Values given to fields whose boxes will be blank. If a later commit read the blanks, these
    // numbers would be lost.
    t.spessore_totale = 0.07f;
    t.massa_frontale = 25;
    t.Ci = 185.24f;
    t.Yie = 0.0421f;
    t.resistenza_interspazio = 0.2f;
    FinestraSingolaProva(t);
    w->VisualizzaProgetto();
    Scegli(2);
    EXPECT_TRUE(p->Option11[1]->isChecked());
    EXPECT_TRUE(p->Option2[0]->isChecked());
    EXPECT_FALSE(p->CheckIsolamentoInterno->isEnabled()) << "windows are no opaque envelope";
    for (int i : {47, 48, 54, 55}) {
        EXPECT_TRUE(Box(i)->text().isEmpty()) << i;
        EXPECT_FALSE(Box(i)->isEnabled()) << i;
    }
    EXPECT_TRUE(Box(50)->text().isEmpty());
    EXPECT_FALSE(Box(50)->isEnabled());
    // The single window fills column 1, while column 2 stays empty.
    EXPECT_EQ(p->VSFlexGrid33->TextMatrix(1, 1), L("1,20"));
    EXPECT_EQ(p->VSFlexGrid33->TextMatrix(5, 1), L("4,4"));
    EXPECT_TRUE(p->VSFlexGrid33->TextMatrix(1, 2).isEmpty());
    EXPECT_EQ(p->VSFlexGrid33->TextMatrix(2, 0), QString::fromUtf8("Trasm.vetro [W/m² K]"));
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    Scatto(GetParam() == std::string("C") ? "pagina_struttura_vetrata.png" : "pagina_struttura_vetrata_it.png");

    // Back to the list and saved: nothing the display emptied is read back.
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(0);
    // Commits every box, the blank and disabled ones included; the five checks that follow compare
    // against the values set at the start.
    w->ConfermaCampiProgetto();
    EXPECT_FLOAT_EQ(t.spessore_totale, 0.07f);
    EXPECT_FLOAT_EQ(t.massa_frontale, 25);
    EXPECT_FLOAT_EQ(t.Ci, 185.24f);
    EXPECT_FLOAT_EQ(t.Yie, 0.0421f);
    EXPECT_FLOAT_EQ(t.resistenza_interspazio, 0.2f);
    EXPECT_EQ(w->Griglia(QStringLiteral("VSFlexGrid1"))->TextMatrix(2, 0), QStringLiteral("S") + Formato(2, u"###"));
    EXPECT_FALSE(ProgettoModificato);

    // "Doppio" shows the resistance between frames; the window data stay.
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    // The click sets nserr to 1 and box 50 comes back with 0,200. That value was hidden, not lost,
    // while "Singolo" was shown.
    p->Option2[1]->click();
    EXPECT_EQ(t.nserr, 1);
    EXPECT_EQ(Box(50)->text(), L("0,200"));
    EXPECT_TRUE(Box(50)->isEnabled());
    EXPECT_TRUE(ProgettoModificato);
}

// Data rows a grid shows whole in its viewport.
int RigheVisibili(FlexGrid &g)
{
    // Integer division drops a row that is cut off: 250 pixels at 20 a row give 12. The lower
    // bound of 1 guards against dividing by zero.
    return g.viewport()->height() / std::max(1, g.verticalHeader()->defaultSectionSize());
}

TEST_P(PaginaStrutturaProva, TheLayerAndWindowGridsShowAllTheirRowsAtTheWindowsSizeInTheProgram)
{
    if (GetParam() != std::string("C"))
        GTEST_SKIP() << "the layout does not depend on the locale";
    StrutturaEdiliziaTipo &opaca = StruttureEdilizieTipo[1];
    for (int i = 1; i <= 12; ++i)
        opaca.Strati[i] = Denso(StratoProva(0.02f, 0.50f, "Strato", i, 11));
    FinestraSingolaProva(StruttureEdilizieTipo[2]);
    w->VisualizzaProgetto();
    // The project window as it opens in a 1280 x 900 main window.
    w->resize(1173, 720);
    w->show();
    Scegli(1);
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    w->Schede(QStringLiteral("C1Tab2"))->SetCurrTab(0);
    w->Schede(QStringLiteral("C1Tab2m"))->SetCurrTab(0);
    // The viewport has its final height only after the pending layout has run, so this must
    // precede the row count.
    QApplication::processEvents();
    // Twelve layers: every one in view.
    EXPECT_GE(RigheVisibili(*p->GridMat1), 12) << "viewport " << p->GridMat1->viewport()->height();
    const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/");
    EXPECT_TRUE(w->grab().save(cartella + QStringLiteral("griglia_strati_1280x900.png")));
    // The layer toolbar: every button has a picture of its own, none a missing glyph.
    for (QAction *a : p->Toolbar2->actions()) {
        EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
    }
    EXPECT_TRUE(p->Toolbar2->grab().save(cartella + QStringLiteral("barra_strati.png")));

    Scegli(2);
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    w->Schede(QStringLiteral("C1Tab3"))->SetCurrTab(0);
    QApplication::processEvents();
    // Fixed heading rows are taken off, leaving the data rows that have to fit.
    EXPECT_GE(RigheVisibili(*p->VSFlexGrid33), p->VSFlexGrid33->Rows() - p->VSFlexGrid33->FixedRows())
        << "viewport " << p->VSFlexGrid33->viewport()->height();
    EXPECT_TRUE(w->grab().save(cartella + QStringLiteral("griglia_serramenti_1280x900.png")));
}

// The window as a 1366 x 768 screen's frame holds it: the sheets' label column shows its labels whole
// and the "Biomasse" tab fits its view.
TEST_P(PaginaStrutturaProva, ASmallScreenShowsLabelsAndTabsWhole)
{
    w->resize(1362, 660);
    w->VisualizzaProgetto();
    w->show();
    const bool c = GetParam() == std::string("C");
    const auto scatto = [&](const char *nome) {
        // Runs for both locales, though the picture is saved for one: the measurements that follow
        // need the settled layout too.
        QApplication::processEvents();
        if (c) {
            EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(nome)));
        }
    };
    const struct {
        const char *nodo, *griglia, *file;
    } fogli[] = {{"EdificioDatiGeometriciLocale000001", "VSGrid1(0)", "foglio_zone_1366.png"},
                 {"EdificioDatiGeometriciLocaleStruttura000001", "VSFlexGrid3(1)", "foglio_strutture_1366.png"},
                 {"EdificioDatiGeometriciLocaleStrutturaPonte000001", "VSFlexGrid3(2)", "foglio_ponti_1366.png"}};
    for (const auto &f : fogli) {
        SCOPED_TRACE(f.nodo);
        w->AttivaNodo(QString::fromLatin1(f.nodo));
        scatto(f.file);
        FlexGrid *g = w->Griglia(QString::fromLatin1(f.griglia));
        ASSERT_NE(g, nullptr);
        const QFontMetrics m(g->font());
        // Column widths are in twips and text widths in pixels, hence the division: 1500 twips at
        // 15 a pixel are 100 pixels.
        const double etichette = g->ColWidth(0) / g->TwipsPerPixel();
        for (int r = 1; r < g->Rows(); ++r) {
            const QString t = g->TextMatrix(r, 0);
            // Asks for four pixels beyond the text, so a label 96 pixels wide needs a column of at
            // least 100.
            EXPECT_GE(etichette, m.horizontalAdvance(t) + 4) << t.toStdString();
        }
    }
    // The new project's width, which the frame of that screen holds whole.
    w->resize(1169, 660);
    w->AttivaNodo(QStringLiteral("EnergieRinnovabiliBiomasse"));
    scatto("biomasse_1366.png");
    auto *b = w->findChild<QWidget *>(QStringLiteral("CheckBiomasseF(4)"));
    ASSERT_NE(b, nullptr);
    QWidget *su = b->parentWidget();
    // Climbs from the tick to the scroll area around it. Reaching the top without one leaves null,
    // which the assertion below catches.
    while (su && !qobject_cast<QScrollArea *>(su))
        su = su->parentWidget();
    ASSERT_NE(su, nullptr);
    const auto *vista = static_cast<QScrollArea *>(su);
    // Content no wider than the viewport means nothing has to be scrolled sideways.
    EXPECT_LE(vista->widget()->width(), vista->viewport()->width()) << "the tab is wider than its view";
    // The tick's right edge is converted to the content's coordinates, since its own x counts from
    // its direct parent.
    EXPECT_LE(b->mapTo(vista->widget(), QPoint(b->width(), 0)).x(), vista->viewport()->width());
}

// These strings are what the tests compare with GetParam(); renaming "C" would skip the grid test
// in both runs and stop the pictures of the small screen.
INSTANTIATE_TEST_SUITE_P(Locali, PaginaStrutturaProva, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
