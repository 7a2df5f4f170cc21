// The take-off as the user meets it: a DXF import in centimetres through the real number boxes, the
// project window's sheets filled from the plan, and a picture of the structure sheet.
#include "dialogs/inboxs.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/fornitore_dialoghi.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/commands/ui/dialoghi_disegno.h"
#include "drawing/planix_class.h"
#include "editor/ui/piano_progetto.h"
#include "drawing/prova_comandi.h"
#include "editor/progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "platform/ui/flex_grid.h"

#include "common/quando_aperto.h"
#include "common/stampa_qstring.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

struct Casella {
    QString etichetta, casella;
    bool immagine = false, casellaVisibile = false;
};

// Types `testo` in the number box (ticking its check box when asked), notes what it showed, presses Ok.
void Rispondi(const QString &testo, Casella &vista, std::function<void()> poi = {}, bool spunta = false)
{
    QuandoAperto([testo, &vista, poi, spunta](QWidget *w) {
        auto *box = dynamic_cast<inboxs *>(w);
        ASSERT_TRUE(box);
        vista = {box->Label1->text(), box->Check1->text(), !box->Image1[1]->isHidden(), !box->Check1->isHidden()};
        if (spunta)
            box->Check1->setChecked(true);
        box->Text1->setText(testo);
        if (poi)
            poi();
        box->Command1[0]->click();
    });
}

class PresaPianoFinestra : public ProvaComandi {
protected:
    void SetUp() override
    {
        ProvaComandi::SetUp();
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        StrutturaEdiliziaTipo &s = StruttureEdilizieTipo[1];
        s.usato = QStringLiteral("S");
        s.tipos = QStringLiteral("O");
        s.descrizione = QStringLiteral("Muratura in laterizio");
        s.trasmittanza = 0.8f;
        PontiTermiciTipo[1].usato = QStringLiteral("S");
        RegistraDialoghiInput();
        w = std::make_unique<progetto>();
        w->resize(1400, 900);
        w->show();
        w->VisualizzaProgetto();
        InstallaPianoProgetto(*c);
    }
    void TearDown() override
    {
        w.reset();
        SeparatoreDecimale = QStringLiteral(".");
        SeparatoreMigliaia = QStringLiteral(",");
        ProvaComandi::TearDown();
    }
    std::unique_ptr<progetto> w;
};

TEST_F(PresaPianoFinestra, ImportInCentimetresFillsTheSheets)
{
    scelte.push_back({QStringLiteral(DERUVOD_FIXTURES "/drawing/presa_piano_cm.dxf"), 1});
    Casella scala, altezza;
    Rispondi(QStringLiteral("0,01"), scala, [&] { Rispondi(QStringLiteral("2,7"), altezza); });
    c->ImportaDXF();
    EXPECT_TRUE(scala.etichetta.startsWith(QStringLiteral("Scala del disegno:")));
    EXPECT_TRUE(scala.immagine);
    EXPECT_FALSE(scala.casellaVisibile);
    EXPECT_TRUE(altezza.etichetta.startsWith(QStringLiteral("Altezza delle strutture edilizie")));
    EXPECT_TRUE(altezza.casellaVisibile);
    EXPECT_EQ(altezza.casella, "Imponi sempre altezza indicata");

    EXPECT_FLOAT_EQ(ZoneTermiche[1].volume, 300);
    EXPECT_FLOAT_EQ(StruttureEdilizie[5].superficie, 17.73f);
    EXPECT_FLOAT_EQ(PontiTermici[2].lunghezza, 7);
    EXPECT_FLOAT_EQ(DatiProgetto.volume, 900);
    // The window was refilled: the structure sheet shows the walls with their styled code cells.
    FlexGrid *g = w->Griglia(QStringLiteral("VSFlexGrid3(1)"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->TextMatrix(1, 1).trimmed(), "S1");
    EXPECT_EQ(g->TextMatrix(2, 6), "ZNR01");
    EXPECT_EQ(g->TextMatrix(5, 1).trimmed(), "S");
    EXPECT_EQ(g->TextMatrix(6, 7), "terreno");
    EXPECT_TRUE(g->CellFontBold(1, 1));
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciLocaleStruttura000001"));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/presa_piano_strutture.png")));
}

// A wall created by the plan on an open window writes its own column at once, code cell styled.
TEST_F(PresaPianoFinestra, AWallWritesItsColumn)
{
    DirezioneNord = {0, 0, 0, 10};
    AltezzaCorrente = 3;
    const int s = InserisciStrutturaDaSegmento(disegno(), 0, 0, 4, 0, 1);
    FlexGrid *g = w->Griglia(QStringLiteral("VSFlexGrid3(1)"));
    EXPECT_EQ(g->TextMatrix(1, s).trimmed(), "S1");
    EXPECT_EQ(g->TextMatrix(3, s), QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("00"));
    EXPECT_EQ(g->TextMatrix(6, s), "esterno");
    EXPECT_TRUE(g->CellFontBold(1, s));
    EXPECT_EQ(g->CellBackColor(1, s), QColor(255, 0, 0));
}

// A new drawing brings the standard layers back and checks the view items of those that have one.
TEST_F(PresaPianoFinestra, ANewDrawingChecksTheViewItemsOfItsLayers)
{
    for (const char *v : {"mnuEditStrutture", "mnuEditZoneTermiche", "mnuEditLocali", "mnuEvidenzia"})
        voce(v)->setChecked(false);
    registro->risposte = {Risposta::Si};
    c->mnuEditEliminaDrawing_Click();
    EXPECT_TRUE(disegno().LayerExists(QStringLiteral("PONTI")));
    EXPECT_TRUE(voce("mnuEditStrutture")->isChecked());
    EXPECT_TRUE(voce("mnuEditZoneTermiche")->isChecked());
    EXPECT_FALSE(voce("mnuEditLocali")->isChecked());
    EXPECT_FALSE(voce("mnuEvidenzia")->isChecked());
}

// A wall picked on the project window's plan: the menu asks its height, the first pick arrives as the
// plan's MouseUp, the move shows the rubber band and the wall's measures, the second pick takes the
// type from the project's list and the wall enters the sheet with its line.
TEST_F(PresaPianoFinestra, AWallPickedOnThePlan)
{
    DirezioneNord = {0, 0, 0, 10};
    Planix &p = piano();
    PlanixClass().AddRectangle(p, 0, 0, 10, 8, 3, QString(), QStringLiteral("0"));
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciPlanimetria"));
    QApplication::processEvents();
    EXPECT_TRUE(w->PaginaPianoVisibile());
    p.ZoomExtents();
    p.ZoomOut();
    p.Regen();
    valori = {QStringLiteral("3")};
    c->mnuEditDisegnoInserisci_Click(0);
    EXPECT_EQ(StatoComandoDisegno.AttesaOpacaInizio, -1);
    int16_t b = 1, m = 0;
    float x = 0, y = 0;
    emit p.MouseUp(b, m, x, y);
    EXPECT_EQ(StatoComandoDisegno.AttesaOpacaFine, -1);
    x = 8;
    y = 6;
    emit p.MouseMove(b, m, x, y);
    EXPECT_EQ(registro->TestoPannello(2),
              QStringLiteral("x: 8.00  y: 6.00  dx: 8.00  dy: 6.00  dist: 10.00  area: 30.00"));
    QApplication::processEvents();
    // What the plan shows: the outline and the rubber band of the wall.
    const QImage vista = p.SurfaceImage();
    EXPECT_FALSE(vista.isNull());
    EXPECT_TRUE(vista.save(QCoreApplication::applicationDirPath() + QStringLiteral("/presa_piano_muro.png")));
    // The plan page of the window as the user sees it: the plan as the widget paints it.
    EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/presa_piano_pagina.png")));

    RegistraDialogo(QStringLiteral("ricerca"), [](const QVariantMap &) {
        return RispostaDialogo{true, {{QStringLiteral("esito"), QStringLiteral("S1")}, {QStringLiteral("indice"), 1}}};
    });
    emit p.MouseUp(b, m, x, y);
    RegistraDialogo(QStringLiteral("ricerca"), {});
    EXPECT_FALSE(StatoComandoDisegno.Armato());
    ASSERT_TRUE(SlotUsato(StruttureEdilizie[1].usato));
    EXPECT_FLOAT_EQ(StruttureEdilizie[1].superficie, 30);
    EXPECT_EQ(EntitaCollegata(disegno(), StruttureEdilizie[1].handleDXF, StruttureEdilizie[1].NumeroEntita),
              disegno().Entities.Count());
    EXPECT_EQ(w->Griglia(QStringLiteral("VSFlexGrid3(1)"))->TextMatrix(1, 1).trimmed(), "S1");

    // Deleting the last entity takes the wall with it.
    FinestraPiano()->CancellaEntita(disegno().Entities.Count());
    EXPECT_FALSE(SlotUsato(StruttureEdilizie[1].usato));

    // A right click without a command: the Disegno menu pops up.
    QMenu *menu = voce("mnuDisegno")->menu();
    ASSERT_TRUE(menu);
    b = 2;
    emit p.MouseUp(b, m, x, y);
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// A thermal zone outlined on the plan fills its column of the zone sheet at once.
TEST_F(PresaPianoFinestra, AZonePickedOnThePlanFillsItsColumn)
{
    valori = {QStringLiteral("3")};
    c->mnuEditDisegnoInserisci_Click(7);
    ASSERT_EQ(StatoComandoDisegno.AttesaPoligono, -1);
    Planix &p = piano();
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}}) {
        int16_t b = 1, m = 0;
        emit p.MouseUp(b, m, x, y);
    }
    int16_t b = 2, m = 0;
    float x = 0, y = 0;
    emit p.MouseUp(b, m, x, y);
    EXPECT_FALSE(StatoComandoDisegno.Armato());
    ASSERT_TRUE(SlotUsato(ZoneTermiche[1].usato));
    FlexGrid *g = w->Griglia(QStringLiteral("VSGrid1(0)"));
    ASSERT_TRUE(g);
    const QString v = QLocale().decimalPoint();
    // The dispersing surface as the sheet itself writes it, with two decimals.
    const QStringList attesi{"20" + v + "0", "300" + v + "0", "400" + v + "0", "100" + v + "0", "320" + v + "00",
                             "0" + v + "300"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(g->TextMatrix(r, 1).trimmed(), attesi[r - 1]) << r;
    EXPECT_TRUE(ProgettoModificato);
}

// Typed coordinates: Annulla at the first point of a zone ends the command, so later clicks on the
// plan draw nothing.
TEST_F(PresaPianoFinestra, AnnullaAtTheFirstTypedPointOfAZoneDisarmsIt)
{
    Manuale(true);
    c->ChiediCoordinate = [this](const QString &etichetta) { MostraInputCoords(disegno(), etichetta, w.get()); };
    QString chiesto;
    QuandoAperto([&chiesto](QWidget *d) {
        auto *coords = dynamic_cast<frmInputCoords *>(d);
        ASSERT_TRUE(coords);
        chiesto = coords->Label1->text();
        coords->Command1[1]->click();
    });
    valori = {QStringLiteral("3")};
    c->mnuEditDisegnoInserisci_Click(7);
    EXPECT_TRUE(chiesto.startsWith("Inserire le coordinate del punto numero 1"));
    EXPECT_FALSE(StatoComandoDisegno.Armato());
    const int entita = disegno().Entities.Count();
    Planix &p = piano();
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {10.0f, 0.0f}, {10.0f, 10.0f}, {0.0f, 10.0f}}) {
        int16_t b = 1, m = 0;
        emit p.MouseUp(b, m, x, y);
    }
    EXPECT_EQ(NumeroPuntiPoligono, 0);
    EXPECT_EQ(disegno().Entities.Count(), entita);
    EXPECT_FALSE(SlotUsato(ZoneTermiche[1].usato));
}

} // namespace
