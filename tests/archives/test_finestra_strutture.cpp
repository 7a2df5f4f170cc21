// The structure window offscreen on an archive made by the program's own creation routine: the list,
// the opaque card's layer table and diagrams, the glazed card's window grid and the kind's switch.
#include "archives/ui/finestra_strutture.h"

#include "archives/archivio_strutture_prova.h"
#include "archives/casella_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/record_archivio.h"
#include "platform/connessione_sql.h"
#include "platform/valori.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/legatore.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FinestraStruttureProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApriArchivioStrutture(cartella, c);
        if (HasFatalFailure())
            return;
        // A wall of two layers, its values as a recompute left them, and a single window.
        muro = Struttura({"Pareti", "Muro in laterizio", "O", 3.17, 0.3155, 0.35});
        for (const auto &[p, s, l, d] : {std::tuple{1, 0.25, 0.5, 1800.0}, std::tuple{2, 0.10, 0.04, 30.0}})
            ASSERT_TRUE(c.Inserisci("Strati",
                                    {"ID_struttura_edilizia", "Posizione", "Spessore", "conducibilità", "densità",
                                     "Descrizione", "tipologia", "permeabilità1", "pattern"},
                                    {muro, p, s, l, d, p == 1 ? "Mattone pieno" : "Polistirene", "Murature",
                                     p == 1 ? 20.0 : 150.0, 0},
                                    "ID_strato"));
        finestra = Struttura({"Serramenti", "Finestra", "V", 0, 0, 0});
        ASSERT_TRUE(c.Esegui("UPDATE \"StruttureEdilizie\" SET \"nserr\"=0, \"area_vetro1\"=1.2, "
                             "\"trasmittanza_vetrata1\"=1.1, \"area_telaio1\"=0.3, \"trasm_telaio1\"=1.4, "
                             "\"perimetro_vetro1\"=4.6, \"trasm_lineica1\"=0.06, \"trasmittanza\"=1.344 "
                             "WHERE \"ID_struttura_edilizia\"=?",
                             {finestra}));
    }
    struct Riga {
        const char *tipologia, *descrizione, *tipos;
        double R, U, S;
    };
    int Struttura(const Riga &r)
    {
        const auto k = c.Inserisci("StruttureEdilizie",
                                   {"tipologia", "Descrizione", "tipos", "resistenza_termica", "trasmittanza",
                                    "spessore_totale", "resistenza_termica_sup_interna",
                                    "resistenza_termica_sup_esterna", "nascondi"},
                                   {r.tipologia, r.descrizione, r.tipos, r.R, r.U, r.S, 0.13, 0.04, 0},
                                   "ID_struttura_edilizia");
        EXPECT_TRUE(k.has_value());
        return k ? int(*k) : 0;
    }
    static void Salva(FinestraStrutture &f, const char *nome) { SalvaSchermata(f, nome); }

    QTemporaryDir cartella;
    ConnessioneSQL c;
    RegistroMessaggi reg;
    int muro = 0, finestra = 0;
};

} // namespace

TEST_F(FinestraStruttureProva, OpaqueAndGlazedCards)
{
    FinestraStrutture f;
    f.resize(1000, 900);
    ASSERT_TRUE(f.ApriStrutture(c));
    // The list in its opening order: "Pareti" before "Serramenti".
    EXPECT_EQ(f.Text2->text(), "Record 1 di 2");
    EXPECT_EQ(f.StrutturaCorrente().ID_struttura_edilizia, muro);
    EXPECT_EQ(StrutturaEdiliziaSelezionata.ID_struttura_edilizia, muro);
    EXPECT_EQ(StrutturaEdiliziaSelezionata.Strati[2].materiale.descrizione, "Polistirene");

    // The opaque card: the layers in their order with their formats, both diagrams drawn.
    f.C1Tab1->SetCurrTab(1);
    f.show();
    ASSERT_EQ(f.Grid1->rowCount(), 2);
    EXPECT_EQ(f.Grid1->horizontalHeaderItem(2)->text(), "Spessore [m]");
    EXPECT_EQ(f.Grid1->item(0, 1)->text(), "Mattone pieno");
    EXPECT_EQ(f.Grid1->item(1, 0)->text(), "2");
    EXPECT_EQ(f.Grid1->item(1, 2)->text(), Formato(0.1, u"###,###,##0.000"));
    EXPECT_TRUE(f.vsIndexTab1->isVisible());
    EXPECT_FALSE(f.vsIndexTab1V->isVisible());
    EXPECT_EQ(QImage::fromData(f.DiagrammaTemperature()).size(), QSize(600, 300));
    EXPECT_FALSE(QImage::fromData(f.DiagrammaGlaser()).isNull());
    EXPECT_FALSE(f.StrutturaCorrente().schema.isEmpty());
    Salva(f, "strutture_composizione.png");
    f.vsIndexTab1->setCurrentIndex(1);
    EXPECT_EQ(f.PaginaSchede("vsIndexTab1"), 1);
    Salva(f, "strutture_temperature.png");
    f.vsIndexTab1->setCurrentIndex(2);
    Salva(f, "strutture_glaser.png");

    // The glazed card: its window grid, sash 1 only for "Singolo", no diagrams.
    f.Funzioni("next");
    EXPECT_EQ(f.StrutturaCorrente().tipos, "V");
    EXPECT_TRUE(f.vsIndexTab1V->isVisible());
    EXPECT_FALSE(f.vsIndexTab1->isVisible());
    EXPECT_EQ(f.PaginaSchede("vsIndexTab1"), -1);
    EXPECT_EQ(f.VSFlexGrid3->item(0, 0)->text(), Formato(1.2f, u"##0.00"));
    EXPECT_EQ(f.VSFlexGrid3->item(4, 0)->text(), Formato(4.6f, u"##0.0##"));
    EXPECT_EQ(f.VSFlexGrid3->item(0, 1), nullptr);
    EXPECT_TRUE(f.DiagrammaTemperature().isEmpty());
    EXPECT_TRUE(f.StrutturaCorrente().schema.isEmpty());
    // Thickness, areal mass, Ci and Yie: empty and closed to typing; no second picture beside the boxes.
    for (int i : {5, 6, 8, 9}) {
        EXPECT_TRUE(Legatore::Testo(f.Casella(i)).isEmpty()) << i;
        EXPECT_FALSE(f.Casella(i)->isEnabled()) << i;
    }
    EXPECT_FALSE(f.findChild<QWidget *>(QStringLiteral("Picture1"))->isVisible());
    // Captions and headers whole in the font they are shown in.
    for (QLabel *e : f.vsIndexTab1V->findChildren<QLabel *>())
        if (e->objectName().startsWith(QLatin1String("Label1("))) {
            EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text())) << e->text().toStdString();
        }
    QFont grassetto = f.Grid1->horizontalHeader()->font();
    grassetto.setBold(true);
    for (int j = 0; j < f.Grid1->columnCount(); ++j) {
        const QString h = f.Grid1->horizontalHeaderItem(j)->text();
        EXPECT_GT(f.Grid1->columnWidth(j), QFontMetrics(grassetto).horizontalAdvance(h)) << h.toStdString();
    }
    Salva(f, "strutture_vetrata.png");
    f.resize(1000, 660);   // as a 1366 x 768 screen's frame holds it
    QApplication::processEvents();
    Salva(f, "strutture_vetrata_1366.png");
    f.resize(1000, 900);

    // "Vetrata" again changes nothing; "Opaca" recomputes from the stored layers (none here) and
    // marks the structure changed.
    f.Option11->button(1)->click();
    EXPECT_FALSE(f.Controllore().RecordModificato());
    f.Option11->button(0)->click();
    EXPECT_TRUE(f.Controllore().RecordModificato());
    EXPECT_EQ(f.Controllore().Valore("tipos").toString(), "O");
    EXPECT_TRUE(f.vsIndexTab1->isVisible());
    // Opaque again: the boxes open; a thickness and a mass of 0 show as empty boxes.
    for (int i : {5, 6, 8, 9})
        EXPECT_TRUE(f.Casella(i)->isEnabled()) << i;
    EXPECT_FLOAT_EQ(f.Controllore().Valore("spessore_totale").toFloat(), 0);
    EXPECT_TRUE(Legatore::Testo(f.Casella(5)).isEmpty());
    EXPECT_TRUE(Legatore::Testo(f.Casella(6)).isEmpty());
    EXPECT_FLOAT_EQ(f.Controllore().Valore("trasmittanza").toFloat(), 1.344f) << "U kept without layers";
}
