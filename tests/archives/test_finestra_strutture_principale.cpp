// The structure archive window inside the real main window: the Edit menu's Copy and its "Copia"
// pop-up on the diagrams, the diagrams drawn at the size of their page, the narrow-window rule, and the
// undo texts and clipboard buttons of the layer boxes and the glazed card's boxes.
#include "archives/ui/finestra_strutture.h"

#include "archive_db/base_dati.h"
#include "archives/casella_prova.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/sottosistemi.h"
#include "servizi_finestre/variabili_avvio.h"
#include "shell/prova_finestra.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class StruttureNelProgramma : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        ASSERT_TRUE(Avvia());
        f->resize(1400, 1000);
        CaricaTabellaPressioneSaturazione();
        ConnessioneSQL &c = ConnessioneArchivio();
        ASSERT_TRUE(c.Esegui("DELETE FROM \"Strati\""));
        ASSERT_TRUE(c.Esegui("DELETE FROM \"StruttureEdilizie\""));
        const auto muro = c.Inserisci("StruttureEdilizie",
                                      {"tipologia", "Descrizione", "tipos", "resistenza_termica_sup_interna",
                                       "resistenza_termica_sup_esterna", "spessore_totale", "trasmittanza",
                                       "resistenza_termica", "nascondi"},
                                      {"Pareti", "Muro", "O", 0.13, 0.04, 0.37, 0.3, 3.333, 0}, "ID_struttura_edilizia");
        ASSERT_TRUE(muro);
        const struct {
            const char *nome;
            double spessore, lambda, densita;
        } strati[] = {{"Intonaco", 0.02, 0.7, 1400}, {"Mattone", 0.25, 0.5, 1800}, {"Polistirene", 0.10, 0.04, 30}};
        int posizione = 1;
        for (const auto &s : strati)
            ASSERT_TRUE(c.Inserisci("Strati",
                                    {"ID_struttura_edilizia", "Posizione", "Spessore", "conducibilità", "densità",
                                     "Descrizione", "tipologia", "capacità_termica", "permeabilità1", "pattern"},
                                    {*muro, posizione++, s.spessore, s.lambda, s.densita, s.nome, "Murature", 1.0, 20.0, 0},
                                    "ID_strato"));
        ASSERT_TRUE(c.Inserisci("StruttureEdilizie",
                                {"tipologia", "Descrizione", "tipos", "nserr", "resistenza_interspazio", "nascondi"},
                                {"Serramenti", "Zzz finestra", "V", 1, 0.2, 0}, "ID_struttura_edilizia"));
        RegistraFinestraStrutture();
        Esegui("mnuArchivDati1");
        w = dynamic_cast<FinestraStrutture *>(f->FiglioAttivo());
        ASSERT_NE(w, nullptr);
        w->C1Tab1->SetCurrTab(1);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (w)
            w->mostraMenu = nullptr;
        ProvaFinestra::TearDown();
        sottosistemi().finestreFiglie.remove(QStringLiteral("Edilizie"));
    }
    bool Pulsante(const char *chiave) const { return f->Pulsante(QString::fromLatin1(chiave))->isEnabled(); }
    static void Fuoco(QWidget *w)
    {
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    FinestraStrutture *w = nullptr;
};

TEST_F(StruttureNelProgramma, CopyAndTheCopiaPopUpTakeTheDiagramShown)
{
    w->Grid1->setFocus();
    w->vsIndexTab1->setCurrentIndex(2);
    QApplication::processEvents();
    const QImage glaser = QImage::fromData(w->DiagrammaGlaser());
    ASSERT_FALSE(glaser.isNull());
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));

    // The Edit menu offers Copy on the diagram pages only, and Copy takes the diagram shown.
    f->mnuEdit_Click();
    EXPECT_TRUE(f->Voce(QStringLiteral("mnuEditCopy"))->isEnabled());
    Esegui("mnuEditCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->image(), glaser.convertToFormat(QGuiApplication::clipboard()->image().format()));
    EXPECT_EQ(registro->TestoPannello(1), QStringLiteral("Diagramma copiato negli appunti"));
    EXPECT_EQ(registro->scritture[0].count(QStringLiteral("Diagramma copiato negli appunti")), 1);
    w->vsIndexTab1->setCurrentIndex(0);
    f->mnuEdit_Click();
    EXPECT_FALSE(f->Voce(QStringLiteral("mnuEditCopy"))->isEnabled());
    // Off the diagrams, Copy outside a text box leaves the clipboard as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
    w->Grid1->setFocus();
    f->mnuEditCopy_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));

    // A right click on a diagram pops up the main window's "Copia", whose "Salva immagine" writes it.
    w->vsIndexTab1->setCurrentIndex(1);
    QStringList voci;
    QMenu *menu = nullptr;
    w->mostraMenu = [&](QMenu &m) {
        menu = &m;
        for (QAction *a : m.actions())
            voci << a->text();
    };
    auto *temperature = w->findChild<QLabel *>(QStringLiteral("Picture1(3)"));
    emit temperature->customContextMenuRequested(QPoint(5, 5));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("mnuEditCopia"));
    EXPECT_EQ(voci, QStringList({QStringLiteral("Copia immagine negli appunti"), QStringLiteral("Salva immagine")}));
    const QString file = Percorso(QStringLiteral("temperature.bmp"));
    salva.push_back({file, 1});
    titoliDialoghi.clear();
    menu->actions().at(1)->trigger();
    EXPECT_EQ(titoliDialoghi, QStringList{QStringLiteral("Salva Immagine")});
    EXPECT_EQ(QImageReader(file).format(), "bmp");
    EXPECT_EQ(QImage(file).size(), QImage::fromData(w->DiagrammaTemperature()).size());
    EXPECT_EQ(registro->TestoPannello(1), QStringLiteral("Immagine salvata"));
    EXPECT_EQ(LeggiImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveImageDir")),
              QDir::toNativeSeparators(cartella.path()));
    // A cancelled save says nothing.
    registro->ScriviPannello(1, QString());
    menu->actions().at(1)->trigger();
    EXPECT_EQ(registro->TestoPannello(1), QString());
}

TEST_F(StruttureNelProgramma, TheDiagramsFollowTheirPageAndANarrowWindowKeepsItsWidths)
{
    auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->resize(1100, 950);
    w->vsIndexTab1->setCurrentIndex(1);
    QApplication::processEvents();
    auto *temperature = w->findChild<QLabel *>(QStringLiteral("Picture1(3)"));
    EXPECT_EQ(QImage::fromData(w->DiagrammaTemperature()).size(), temperature->size());
    const int larghezzaScheda = w->vsIndexTab1->width();
    const int colonna = w->VSFlexGrid1->ColWidth(w->VSFlexGrid1->ColIndex(QStringLiteral("Descrizione")));
    // Wider: the card and the diagrams follow.
    sub->resize(1300, 950);
    QApplication::processEvents();
    EXPECT_GT(w->vsIndexTab1->width(), larghezzaScheda);
    EXPECT_EQ(QImage::fromData(w->DiagrammaTemperature()).size(), temperature->size());
    EXPECT_EQ(QImage::fromData(w->DiagrammaGlaser()).size(), temperature->size());
    w->vsIndexTab1->setCurrentIndex(2);
    QApplication::processEvents();
    SalvaSchermata(*f, "strutture_glaser_finestra_larga.png");
    // Narrower than the counter needs: the card and the list column keep the widths they had.
    const int larga = w->vsIndexTab1->width();
    const int colonnaLarga = w->VSFlexGrid1->ColWidth(w->VSFlexGrid1->ColIndex(QStringLiteral("Descrizione")));
    EXPECT_GT(colonnaLarga, colonna);
    const int contatore = w->Text2->mapTo(w, QPoint(0, 0)).x();
    sub->resize(contatore + 40, 950);
    QApplication::processEvents();
    EXPECT_EQ(w->vsIndexTab1->width(), larga);
    EXPECT_EQ(w->VSFlexGrid1->ColWidth(w->VSFlexGrid1->ColIndex(QStringLiteral("Descrizione"))), colonnaLarga);
}

TEST_F(StruttureNelProgramma, TheLayerAndWindowBoxesKeepTheUndoTextAndSetTheClipboardButtons)
{
    w->C1Tab2->setCurrentIndex(1);
    QApplication::processEvents();
    auto *descrizione = qobject_cast<QLineEdit *>(w->Text3[2]);
    ASSERT_NE(descrizione, nullptr);
    ASSERT_EQ(descrizione->text(), QStringLiteral("Intonaco"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Calce"));
    Fuoco(descrizione);
    EXPECT_EQ(TestoAnnulla, QStringLiteral("Intonaco"));
    EXPECT_EQ(descrizione->selectedText(), QStringLiteral("Intonaco"));
    EXPECT_TRUE(Pulsante("Cut"));
    EXPECT_TRUE(Pulsante("Copy"));
    EXPECT_TRUE(Pulsante("Paste"));
    // Edit > Annulla puts back the text the box had when it got the focus.
    descrizione->setText(QStringLiteral("Malta"));
    Esegui("mnuEditUndo");
    EXPECT_EQ(descrizione->text(), QStringLiteral("Intonaco"));
    // Leaving the box empties both texts and turns the buttons off.
    Fuoco(w->Check1);
    EXPECT_TRUE(TestoAnnulla.isEmpty());
    EXPECT_TRUE(TestoRipeti.isEmpty());
    EXPECT_FALSE(Pulsante("Cut"));
    EXPECT_FALSE(Pulsante("Copy"));
    EXPECT_FALSE(Pulsante("Paste"));

    // The glazed card's resistance between the frames, the same way.
    Esegui("mnuEditFileNext");
    QApplication::processEvents();
    ASSERT_EQ(w->StrutturaCorrente().tipos, QStringLiteral("V"));
    auto *interspazio = qobject_cast<QLineEdit *>(w->TextF[0]);
    ASSERT_NE(interspazio, nullptr);
    ASSERT_TRUE(interspazio->isEnabled());
    const QString mostrato = interspazio->text();
    Fuoco(interspazio);
    EXPECT_EQ(TestoAnnulla, mostrato);
    EXPECT_TRUE(Pulsante("Copy"));
    Fuoco(w->Command1[1]);
    EXPECT_TRUE(TestoAnnulla.isEmpty());
    EXPECT_FALSE(Pulsante("Copy"));
    EXPECT_FALSE(Pulsante("Paste"));
}

} // namespace
