// Every menu item and toolbar button of the program, as wired by its composition root, sends a
// command that a window handles, or one that the command table lists as brought by a later part.
#include "app/composizione.h"
#include "programma_prova.h"
#include "editor/regole_pdc.h"
#include "model/dati_progetto.h"
#include "scenarios/sostituzione_generatore.h"
#include "documents/ui/frm_relazione_calcolo.h"
#include "servizi_finestre/comandi.h"
#include "shell/frm_main.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ComandiMenu, OgniVoceEPulsanteHaChiLaGestisceOUnSottosistemaCheLaPortera)
{
    CartellaProgramma cartella;
    auto f = ComponiProgramma();
    auto relazione = std::make_unique<frmRelazioneCalcolo>();

    QList<QAction *> voci;
    RaccogliVoci(f->menuBar()->actions(), voci);
    const qsizetype principali = voci.size();
    for (QMenuBar *b : relazione->findChildren<QMenuBar *>())
        RaccogliVoci(b->actions(), voci);
    RaccogliVoci(f->tbToolBar()->actions(), voci);

    qsizetype righe = 0;
    for (const VoceComando &v : TabellaComandi())
        righe += v.tipo == TipoVoce::Voce;
    qsizetype pulsanti = 0;
    for (const PulsanteComando &p : PulsantiPrincipali())
        pulsanti += p.suggerimento != nullptr;
    // The menus hold the table's items and nothing else.
    EXPECT_EQ(voci.size(), righe + pulsanti);
    EXPECT_GT(principali, 100);

    for (QAction *a : voci) {
        const QString comando = a->property("comando").toString();
        ASSERT_FALSE(comando.isEmpty()) << a->objectName().toStdString() << " is not from the command table";
        EXPECT_TRUE(instradatore().Gestito(comando))
            << a->objectName().toStdString() << " sends " << comando.toStdString() << ", which nothing handles";
    }

    relazione.reset();
    f.reset();
}

// The report window's project items run the main window's commands, and the main toolbar's Print
// reaches the report window while it is the active child: both by id, through the router.
TEST(ComandiMenu, LeVociDellaRelazioneELaStampaDellaToolbarPassanoPerIlRouter)
{
    CartellaProgramma cartella;
    auto f = ComponiProgramma();
    f->show();
    QStringList eseguiti;
    QObject spia;
    instradatore().Registra(&spia, TipoPrincipale, "menu_nuovo", [&] { eseguiti << "nuovo"; });
    instradatore().Registra(&spia, TipoPrincipale, "mnuFilePrint", [&] { eseguiti << "stampa principale"; });

    auto *relazione = new frmRelazioneCalcolo;
    f->AggiungiFiglio(relazione);
    QApplication::processEvents();
    ASSERT_EQ(f->FiglioAttivo(), relazione);
    instradatore().Registra(&spia, "TX", "mnuFilePrint", [&] { eseguiti << "stampa relazione"; });

    relazione->Voce("mnuFile_New")->trigger();
    f->Pulsante("Print")->trigger();
    relazione->Voce("mnuFile_Print")->trigger();
    EXPECT_EQ(eseguiti, (QStringList{"nuovo", "stampa relazione", "stampa relazione"}));

    // Without the report window the button goes to the main window's own print command.
    eseguiti.clear();
    relazione->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(f->FiglioAttivo(), nullptr);
    f->Pulsante("Print")->trigger();
    EXPECT_EQ(eseguiti, QStringList{"stampa principale"});

    f.reset();
}

// The generator-replacement window reaches the project window's heat-pump rules through its hooks,
// which the composition root fills; they act on the record they are given.
TEST(ComandiMenu, LaSostituzioneGeneratoreUsaLeRegoleDellaPompaDiCaloreDelProgetto)
{
    CartellaProgramma cartella;
    auto f = ComponiProgramma();
    const ServiziSostituzioneGeneratore &s = serviziSostituzioneGeneratore();
    ASSERT_TRUE(s.ControlliPDC);
    ASSERT_TRUE(s.DerivaEER);
    ASSERT_TRUE(s.TracciaGraficoEER);

    DatiImpianto11300 r;
    r.pompa_calore.CheckPDC_raffrescamento = 1;
    r.ComboTipologiaSistema = 2;
    r.EER = {0, 3.6f, 3.4f, 3.2f, 3.0f};
    EXPECT_EQ(s.ControlliPDC(r), AccendiSpegniControlliPDC(r).abilitati);
    DatiImpianto11300 attesa = r;
    EstendiEER(attesa);
    s.DerivaEER(r);
    EXPECT_EQ(r.EER, attesa.EER);
    EXPECT_NE(r.EER[10], 0.0f);

    // The chart is painted into the rectangle and leaves the record as it was.
    QImage immagine(320, 240, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    const DatiImpianto11300 prima = r;
    {
        QPainter p(&immagine);
        s.TracciaGraficoEER(p, QRectF(0, 0, 320, 240), r);
    }
    EXPECT_EQ(r, prima);
    int scuri = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            scuri += qGray(immagine.pixel(x, y)) < 128;
    EXPECT_GT(scuri, 100);

    f.reset();
}

} // namespace
