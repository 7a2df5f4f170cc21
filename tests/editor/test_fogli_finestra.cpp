// The sheets in the project window: a click goes through the controller to the real dialog and back
// into the table and the grid; screenshots of the thermal-zone and structure sheets.
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/inboxs.h"
#include "dialogs/ui/dialoghi_input.h"
#include "editor/fogli_proprieta.h"
#include "editor/progetto.h"
#include "editor/progetto_prova.h"
#include "editor/ui/fogli_progetto.h"
#include "model/input.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/flex_grid.h"

#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Types `testo` in the number box and presses Ok; `ht` unticks or ticks the H'T box when it is shown.
void RispondiInboxs(const QString &testo, std::optional<bool> ht = {}, bool *htVisibile = nullptr, bool *htSpuntata = nullptr)
{
    // The lambda copies the pointers, not the flags behind them, and runs only once the dialog is
    // up. The caller therefore has to call this before the click that opens the box, and keep the
    // bools alive until that click returns.
    QuandoAperto([=](QWidget *w) {
        auto *box = dynamic_cast<inboxs *>(w);
        ASSERT_TRUE(box);
        // Both states are read before the tick is touched, so the caller learns how the box
        // opened, not how it was left. isHidden looks at the widget's own flag and does not depend
        // on whether its parents are on screen.
        if (htVisibile)
            *htVisibile = !box->CheckHT->isHidden();
        if (htSpuntata)
            *htSpuntata = box->CheckHT->isChecked();
        // A click toggles, so it is sent only when the state differs from the wanted one. An empty
        // `ht` leaves the box as it opened.
        if (ht && box->CheckHT->isChecked() != *ht)
            box->CheckHT->click();
        box->Text1->setText(testo);
        box->Command1[0]->click();
    });
}

// Runs the sample project in a real window with the real input dialogs registered. Tests queue an
// answer first, then call Clic, then compare the global tables with the grid text.
class FogliFinestra : public ::testing::Test {
protected:
    void SetUp() override
    {
        RiempiCasaProva();
        RegistraDialoghiInput();
        RegistraFogliProgetto(nullptr);
        w = std::make_unique<progetto>();
        w->resize(1400, 900);
        w->show();
        w->VisualizzaProgetto();
    }
    void TearDown() override
    {
        // The window goes first, then the click handler, which lives in a shared service and would
        // otherwise stay set for the next test.
        w.reset();
        serviziPagineProgetto().ClicFoglio = {};
    }
    // Takes column then row, while Cella below takes row then column: the cell clicked with (3, 2)
    // is read back with (2, 3).
    void Clic(const char *griglia, int colonna, int riga, int pulsante = 1)
    {
        serviziPagineProgetto().ClicFoglio(*w, QString::fromLatin1(griglia), colonna, riga, pulsante);
    }
    QString Cella(const char *griglia, int r, int c) const { return w->Griglia(QString::fromLatin1(griglia))->TextMatrix(r, c); }
    void Scatta(const char *chiave, const char *file)
    {
        w->AttivaNodo(QString::fromLatin1(chiave));
        // Lets pending layout and paint events run, so the picture shows the sheet just activated.
        QApplication::processEvents();
        // The picture lands beside the test executable. Only the saving is checked; its content is
        // not compared with anything.
        const QString percorso = QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(file);
        EXPECT_TRUE(w->grab().save(percorso)) << percorso.toStdString();
    }
    RegistroMessaggi registro;
    std::unique_ptr<progetto> w;
};

TEST_F(FogliFinestra, AZoneVolumeThroughTheRealBoxReachesTableAndGrid)
{
    // The minus sign is dropped on the way in: "-480" in column 3, row 2 becomes a volume of 480
    // for zone 3, shown with one decimal.
    RispondiInboxs(QStringLiteral("-480"));
    Clic("VSGrid1(0)", 3, 2);
    EXPECT_FLOAT_EQ(ZoneTermiche[3].volume, 480);
    EXPECT_EQ(Cella("VSGrid1(0)", 2, 3), QStringLiteral("480") + QLocale().decimalPoint() + QStringLiteral("0"));
    EXPECT_TRUE(ProgettoModificato);
    const QTreeWidgetItem *n = w->TreeView1->currentItem();
    ASSERT_TRUE(n);
    EXPECT_EQ(n->data(0, Qt::UserRole).toString(), "EdificioDatiGeometriciLocale000003");
    // The current cell is back on the cell clicked.
    EXPECT_EQ(w->Griglia(QStringLiteral("VSGrid1(0)"))->Row(), 2);
    EXPECT_EQ(w->Griglia(QStringLiteral("VSGrid1(0)"))->Col(), 3);
    Scatta("EdificioDatiGeometriciLocale000001", "foglio_zone_termiche.png");
}

TEST_F(FogliFinestra, TheSurfaceBoxCarriesTheHTTickInTheMajorRenovation)
{
    // With scope 6 the tick is shown and starts from the structure's flag, here 1. The answer
    // unticks it, so the flag must come back as 0.
    DatiProgetto.ambito2015 = 6;
    StruttureEdilizie[2].contribuisceH_primo_T = 1;
    bool visibile = false, spuntata = false;
    RispondiInboxs(QStringLiteral("25"), false, &visibile, &spuntata);
    Clic("VSFlexGrid3(1)", 2, 3);
    EXPECT_TRUE(visibile);
    EXPECT_TRUE(spuntata);
    EXPECT_FLOAT_EQ(StruttureEdilizie[2].superficie, 25);
    EXPECT_EQ(StruttureEdilizie[2].contribuisceH_primo_T, 0);
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 3, 2), QStringLiteral("25") + QLocale().decimalPoint() + QStringLiteral("00"));
    // Any other scope: no tick shown, the structure's flag left alone.
    DatiProgetto.ambito2015 = 1;
    RispondiInboxs(QStringLiteral("26"), {}, &visibile);
    Clic("VSFlexGrid3(1)", 2, 3);
    // The flag was left true by the first half, so false here also proves that the second box was
    // really opened and read.
    EXPECT_FALSE(visibile);
    EXPECT_EQ(StruttureEdilizie[2].contribuisceH_primo_T, 0);
    Scatta("EdificioDatiGeometriciLocaleStruttura000001", "foglio_strutture.png");
}

TEST_F(FogliFinestra, TheRegulationRowThroughTheRealDialog)
{
    LocaleProva c("C");
    const QString decimale = SeparatoreDecimale;
    // The separator is a global, so it is saved here and put back at the end of the test.
    SeparatoreDecimale = QStringLiteral(".");
    QString cornice;
    QuandoAperto([&cornice](QWidget *d) {
        cornice = d->findChild<QGroupBox *>(QStringLiteral("Frame2"))->title();
        // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal is
        // emitted by hand to run the dialog's handlers.
        emit d->findChild<QComboBox *>(QStringLiteral("Combo1"))->activated(2);
        emit d->findChild<QComboBox *>(QStringLiteral("Combo2"))->activated(4);
        emit d->findChild<QComboBox *>(QStringLiteral("Combo3"))->activated(0);
        d->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    });
    Clic("VSGrid1(0)", 2, 9);
    EXPECT_EQ(cornice, "Zona termica n. 2");
    EXPECT_FLOAT_EQ(ZoneTermiche[2].etac, 0.995f);
    EXPECT_EQ(SelezioniZoneTermiche[2].RegolazioneTipo11300, 2);
    EXPECT_EQ(Cella("VSGrid1(0)", 9, 2), "0.995");
    SeparatoreDecimale = decimale;
}

// An unheated zone chosen behind a wall takes its exposure away: rows 5 and 7 of its column empty.
TEST_F(FogliFinestra, AdjacencyToAnUnheatedZoneRedrawsTheExposureRows)
{
    // Both rows must hold something beforehand, or finding them empty at the end would prove
    // nothing.
    ASSERT_EQ(Cella("VSFlexGrid3(1)", 5, 2), "SO");
    ASSERT_FALSE(Cella("VSFlexGrid3(1)", 7, 2).isEmpty());
    // Only the inner picker is scripted; the box that opens it is the real one. Index 2 comes back
    // as adjacency 2000 + 2 = 2002.
    RegistraDialogo(QStringLiteral("SelezionaZonaNonRiscaldata"), [](const QVariantMap &) {
        return RispostaDialogo{true, {{QStringLiteral("esito"), QStringLiteral("ZNR02")}, {QStringLiteral("indice"), 2}}};
    });
    QuandoAperto([](QWidget *box) {
        ASSERT_EQ(box->objectName(), "inboxt2");
        auto *znr = box->findChild<QPushButton *>(QStringLiteral("Command1(4)"));
        ASSERT_TRUE(znr);
        EXPECT_EQ(znr->text(), "Zona non riscaldata...");
        // No Ok follows: the picker's accepted answer is enough for the outer box to deliver its
        // result.
        znr->click();
    });
    Clic("VSFlexGrid3(1)", 2, 6);
    // The registry outlives the test, so the scripted picker is replaced with an empty one.
    RegistraDialogo(QStringLiteral("SelezionaZonaNonRiscaldata"), {});
    EXPECT_EQ(StruttureEdilizie[2].adiacenza, 2002);
    EXPECT_TRUE(StruttureEdilizie[2].esposizione.trimmed().isEmpty());
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 6, 2), "ZNR02");
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 5, 2), QString());
    EXPECT_EQ(Cella("VSFlexGrid3(1)", 7, 2), QString());
}

} // namespace
