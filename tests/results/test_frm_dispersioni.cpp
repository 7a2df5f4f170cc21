// The results window in the program, offscreen: one calculation per activation, the captions that
// follow the project, the Copy state on the class page only, the class picture's menu, the cooling
// grid's press, the unit, and screenshots of two pages saved in the build folder.
#include "common/registro_messaggi.h"
#include "progetti_prova.h"

#include "app/composizione.h"
#include "impostazioni/impostazioni_programma.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "results/ui/frm_dispersioni.h"
#include "results/griglie_analitiche.h"
#include "results/ui/pagina_verifiche.h"
#include "servizi_finestre/variabili_avvio.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStatusBar>

#include "model/stato_progetto.h"

#include <gtest/gtest.h>

namespace {

class FinestraRisultati : public testing::Test {
protected:
    void SetUp() override
    {
        CostruisciProgettoProva(ambiente, CasaPompaCalore);
        Impostazioni.u_misura = QStringLiteral("kWh");
        principale = ComponiProgramma();
        InstallaMessaggi(&registro);
        principale->resize(1600, 1000);
        principale->show();
        Apri();
    }
    void TearDown() override
    {
        principale.reset();
        InstallaMessaggi(nullptr);
    }
    void Apri()
    {
        principale->MostraFinestraFiglia(QStringLiteral("dispersioni"),
                                         QStringLiteral("&Fabbisogno energetico e verifiche di Legge"));
        QApplication::processEvents();
        w = nullptr;
        for (QMdiSubWindow *s : principale->mdiArea()->subWindowList())
            if (auto *d = qobject_cast<frmDispersioni *>(s->widget()))
                w = d;
        ASSERT_NE(w, nullptr);
    }
    int Calcoli() const { return int(ambiente.traccia.count(QStringLiteral("EseguiCalcolo"))); }
    C1Tab *Schede(const char *n) const { return w->Schede(QString::fromLatin1(n)); }
    FlexGrid *Griglia(const char *n) const { return w->Griglia(QString::fromLatin1(n)); }
    // The page of a tab set that holds `figlio`.
    static bool SullaPagina(C1Tab *t, int pagina, QWidget *figlio)
    {
        return t->Pagina(pagina) && t->Pagina(pagina)->isAncestorOf(figlio);
    }
    void Salva(const char *nome)
    {
        QApplication::processEvents();
        const QString percorso = QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(nome));
        EXPECT_TRUE(w->grab().save(percorso)) << percorso.toStdString();
    }

    AmbienteProva ambiente;
    RegistroMessaggi registro;
    std::unique_ptr<frmMain> principale;
    frmDispersioni *w = nullptr;
};

TEST_F(FinestraRisultati, OpensCalculatedOnceAndEachActivationRecalculates)
{
    EXPECT_TRUE(FinestraRisultatiAperta);
    EXPECT_EQ(Calcoli(), 1);
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" - Fabbisogno energetico e verifiche di Legge")));
    EXPECT_NE(Griglia("GridFabbisogno")->TextMatrix(1, 13), QString());
    // Another project opened meanwhile: the window comes forward with its results and its name.
    const QString tenuto = TitoloProgetto;
    TitoloProgetto = QStringLiteral("altro.osv");
    w->Attiva();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("altro.osv - Fabbisogno energetico e verifiche di Legge"));
    TitoloProgetto = tenuto;
    EXPECT_EQ(Calcoli(), 2);
    // An activation asked while one runs (a message box during it) starts no second one.
    ambiente.alPasso = [this](const QString &passo) {
        if (passo == QLatin1String("EseguiCalcolo"))
            w->Attiva();
    };
    w->Attiva();
    ambiente.alPasso = nullptr;
    EXPECT_EQ(Calcoli(), 3);
    // A failure of the calculation is reported once, and the grids are still filled.
    ambiente.alPasso = [](const QString &passo) {
        if (passo == QLatin1String("CalcolaEdificio"))
            throw std::runtime_error("archivio non disponibile");
    };
    const std::size_t prima = registro.box.size();
    w->Attiva();
    ambiente.alPasso = nullptr;
    ASSERT_EQ(registro.box.size(), prima + 1);
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("archivio non disponibile")));
    EXPECT_EQ(Griglia("GridFabbisogno")->Rows(), 15);
    // Closing it clears its flag.
    principale->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_FALSE(FinestraRisultatiAperta);
}

TEST_F(FinestraRisultati, CaptionsFollowTheProjectAtEachActivation)
{
    EXPECT_EQ(Schede("vsIndexTab3")->Caption(), QStringLiteral("COP"));
    EXPECT_TRUE(Schede("vsIndexTab1")->Caption().endsWith(QStringLiteral("|Dettaglio analitico|PDC")));
    EXPECT_EQ(Schede("vsIndexTab2")->Caption(),
              QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note|Energie rinnovabili"));
    EXPECT_EQ(Schede("C1Tab4")->Caption(), QStringLiteral("Solare Termico ACS|Fotovoltaico"));
    EXPECT_TRUE(SullaPagina(Schede("C1Tab4"), 1, Griglia("VSFlexGridFotovoltaico")));
    EXPECT_EQ(Griglia("Grid_rendimenti_emissione")->TextMatrix(1, 0), QStringLiteral("Globale"));

    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.rinnovabili_solare_termico = 0;
    w->Attiva();
    EXPECT_EQ(Schede("vsIndexTab3")->Caption(), QStringLiteral("emissione|regolazione|distribuzione|generazione"));
    EXPECT_EQ(Schede("vsIndexTab1")->Caption().split(QLatin1Char('|')).size(), 7);
    EXPECT_EQ(Schede("C1Tab4")->Caption(), QStringLiteral("Fotovoltaico"));
    EXPECT_TRUE(SullaPagina(Schede("C1Tab4"), 0, Griglia("VSFlexGridFotovoltaico")));
    EXPECT_EQ(Griglia("Grid_rendimenti_emissione")->TextMatrix(1, 0), QStringLiteral("Zona  1"));

    // A user on the renewables page stays there while the plant is there.
    Schede("vsIndexTab2")->SetCurrTab(4);
    w->Attiva();
    EXPECT_EQ(Schede("vsIndexTab2")->CurrTab(), 4);
    DatiProgetto.rinnovabili_fotovoltaico = 0;
    w->Attiva();
    EXPECT_EQ(Schede("vsIndexTab2")->Caption(), QStringLiteral("Fabbisogno energetico|Rendimenti|Verifiche|Note"));
}

TEST_F(FinestraRisultati, UnitOfTheSettingsAndNotesWithTheirWarning)
{
    EXPECT_TRUE(Griglia("GridFabbisogno")->TextMatrix(1, 0).endsWith(QStringLiteral("[kWh]")));
    Impostazioni.u_misura = QStringLiteral("MJ");
    w->Attiva();
    EXPECT_TRUE(Griglia("GridFabbisogno")->TextMatrix(1, 0).endsWith(QStringLiteral("[MJ]")));
    EXPECT_TRUE(Griglia("gridBilancio")->TextMatrix(1, 0).endsWith(QStringLiteral("[MJ]")));
    const QLabel *pannello = w->StatusBar1()->findChild<QLabel *>();
    ASSERT_NE(pannello, nullptr);
    if (ElencoNote.Conteggio() > 0) {
        EXPECT_EQ(pannello->text(), QStringLiteral("Attenzione! Controllare la sezione 'Note'"));
        EXPECT_EQ(Griglia("GridNote")->Rows(), ElencoNote.Conteggio());
    } else {
        EXPECT_EQ(pannello->text(), QString());
        EXPECT_EQ(Griglia("GridNote")->TextMatrix(0, 0), QStringLiteral("Nessuna"));
    }
}

// The notes say why a calculation is not valid: each shows whole, wrapped in the width of its page,
// though the grid was filled while that page was hidden, and again when the window gets narrower.
TEST_F(FinestraRisultati, NotesShowWholeWrappedInTheirPage)
{
    const QString lunga = QStringLiteral(
        "La trasmittanza della struttura \"Parete esterna\" supera il valore limite di legge per la zona "
        "climatica del comune: la verifica delle strutture non è soddisfatta e il calcolo non è valido. "
        "Controllare i valori di trasmittanza delle strutture opache e trasparenti nelle schede del progetto");
    const QString breve = QStringLiteral("Nei dati climatici manca la zona di vento");
    auto &r = frmDispersioni::riempitori();
    const auto verifiche = r.RiempiGriglieVerifiche;
    r.RiempiGriglieVerifiche = [&](frmDispersioni &f) {
        if (verifiche)
            verifiche(f);
        ElencoNote.Aggiungi(lunga);
        ElencoNote.Aggiungi(breve);
    };
    w->Attiva();
    r.RiempiGriglieVerifiche = verifiche;
    FlexGrid *g = Griglia("GridNote");
    ASSERT_FALSE(g->isVisible());
    const int n = g->Rows();
    ASSERT_GE(n, 2);
    ASSERT_EQ(g->TextMatrix(n - 2, 0), lunga);

    for (const QSize finestra : {QSize(1100, 700), QSize(600, 500)}) {
        SCOPED_TRACE(finestra.width());
        w->parentWidget()->resize(finestra);
        Schede("vsIndexTab2")->SetCurrTab(3);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        ASSERT_TRUE(g->isVisible());
        // One column across the page, each row as tall as its text wrapped in it.
        EXPECT_EQ(g->columnWidth(0), g->viewport()->width());
        const QFontMetrics fm(g->font());
        for (int riga = 0; riga < n; ++riga) {
            const QRect testo = fm.boundingRect(QRect(0, 0, g->columnWidth(0) - 4, 10000), Qt::TextWordWrap,
                                                g->TextMatrix(riga, 0));
            EXPECT_GE(g->rowHeight(riga), testo.height() + 2) << riga;
        }
        EXPECT_GT(fm.horizontalAdvance(lunga), g->columnWidth(0));
        EXPECT_GE(g->rowHeight(n - 2), 2 * fm.lineSpacing());
        EXPECT_LT(g->rowHeight(n - 1), 2 * fm.lineSpacing());
    }
    Salva("risultati_note.png");
}

TEST_F(FinestraRisultati, CopyOnlyOnTheClassPictureAndItsMenuCopiesIt)
{
    QAction *copia = principale->Pulsante(QStringLiteral("Copy"));
    QAction *voce = principale->Voce(QStringLiteral("mnuEditCopy"));
    C1Tab *t2 = Schede("vsIndexTab2");
    C1Tab *t4 = Schede("vsIndexTab4");
    EXPECT_FALSE(copia->isEnabled());
    t2->SetCurrTab(2);
    EXPECT_FALSE(copia->isEnabled());
    t4->SetCurrTab(3);
    EXPECT_TRUE(copia->isEnabled());
    EXPECT_TRUE(voce->isEnabled());
    EXPECT_EQ(w->PaginaSchede(QStringLiteral("vsIndexTab4")), 3);
    t2->SetCurrTab(1);
    EXPECT_FALSE(copia->isEnabled());
    EXPECT_FALSE(voce->isEnabled());
    t2->SetCurrTab(2);
    EXPECT_TRUE(copia->isEnabled());
    EXPECT_FALSE(w->LabelIndicazioneAPE()->text().isEmpty());
    EXPECT_FALSE(w->ImmaginePrestazione().isNull());

    QLabel *pic = w->findChild<QLabel *>(QStringLiteral("PicPrestazioneGlobale2015"));
    ASSERT_NE(pic, nullptr);
    int menu = 0;
    w->mostraMenu = [&menu](QMenu &m) {
        ++menu;
        ASSERT_EQ(m.actions().size(), 1);
        EXPECT_EQ(m.actions()[0]->text(), QStringLiteral("Copia immagine negli appunti"));
        m.actions()[0]->trigger();
    };
    QGuiApplication::clipboard()->clear();
    const auto Rilascia = [pic](Qt::MouseButton b) {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(10, 10), pic->mapToGlobal(QPointF(10, 10)), b, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(pic, &e);
    };
    Rilascia(Qt::LeftButton);
    EXPECT_EQ(menu, 0);
    Rilascia(Qt::RightButton);
    EXPECT_EQ(menu, 1);
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Diagramma copiato negli appunti"));
    t4->SetCurrTab(3);
    Salva("risultati_prestazione_energetica_globale.png");
}

TEST_F(FinestraRisultati, PressOnTheCoolingGridBeyondItsLabels)
{
    FlexGrid *g = Griglia("gridFabbisognoRaffrescamento");
    emit g->MouseDown(1, 0, 1700, 100);
    EXPECT_NE(registro.TestoPannello(1), QStringLiteral("Griglia non editabile"));
    emit g->MouseDown(1, 0, 1701, 100);
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Griglia non editabile"));
}

TEST_F(FinestraRisultati, ScreenshotOfTheEnergyNeed)
{
    Schede("vsIndexTab2")->SetCurrTab(0);
    Schede("vsIndexTab1")->SetCurrTab(2);
    Schede("vsIndexTab_fab")->SetCurrTab(0);
    EXPECT_GT(Griglia("GridFabbisogno")->TextMatrix(1, 13).size(), 1);
    Salva("risultati_fabbisogno_energetico.png");
}

TEST_F(FinestraRisultati, ChecksWithTheClassScaleAndASecondActivationAddsNoRows)
{
    Schede("vsIndexTab2")->SetCurrTab(2);
    Schede("vsIndexTab4")->SetCurrTab(2);
    Schede("C1Tab1")->SetCurrTab(0);
    QApplication::processEvents();
    EXPECT_EQ(Griglia("GridValoriCalcolati")->Rows(), 51);
    // The useful winter need is the one EPH,nd is made of: EPH,nd times the floor area, in the grid's unit.
    {
        FlexGrid *g = Griglia("GridValoriCalcolati");
        const QString etichetta = g->TextMatrix(3, 0);
        ASSERT_TRUE(etichetta.startsWith(QStringLiteral("Fabbisogno di energia termica utile per la climatizzazione invernale")));
        QString testo = g->TextMatrix(3, 1);
        testo.remove(QLocale().groupSeparator());
        bool ok = false;
        const double mostrato = QLocale().toDouble(testo, &ok);
        ASSERT_TRUE(ok) << testo.toStdString();
        const double kwh = double(EP_H_nd) * DatiProgetto.area_pavi;
        const double atteso = etichetta.endsWith(QStringLiteral("[MJ]")) ? kwh * 3.6 : kwh;
        ASSERT_GT(atteso, 0);
        EXPECT_NEAR(mostrato, atteso, atteso * 2e-3 + 0.1) << etichetta.toStdString();
    }
    EXPECT_EQ(Griglia("GridLimitiLegge")->Rows(), 33);   // one of the two generator rows
    EXPECT_EQ(Griglia("GridVerificheLegge")->Rows(), 21);   // the house's heat pump: the COP row
    EXPECT_EQ(Griglia("GridVerificheLegge")->TextMatrix(20, 0), QStringLiteral("COP riferito alla temp. est. nominale"));
    // The date of the rules first: no permit date typed, the calculation's (15/6/2026).
    EXPECT_EQ(Griglia("GridVerificheLegge")->TextMatrix(0, 0), QStringLiteral("Verifiche alla data del calcolo"));
    EXPECT_EQ(Griglia("GridVerificheLegge")->TextMatrix(0, 1), QStringLiteral("15/06/2026"));
    FrameVerifiche *f = w->FrameScala();
    ASSERT_NE(f, nullptr);
    // Under the grid the decrees, and for a title from 3/6/2026 the notice that DM 28/10/2025 is not applied.
    QLabel *regole = f->LabelRegole();
    EXPECT_TRUE(regole->isVisible());
    EXPECT_TRUE(regole->text().contains(QStringLiteral("requisiti DM 26/06/2015")));
    EXPECT_TRUE(regole->text().contains(QStringLiteral("DM 28/10/2025")));
    EXPECT_GE(regole->y(), f->GridVerificheLegge()->height());
    EXPECT_GE(f->LabelScala()->y(), regole->y() + regole->height());
    const auto Barre = [f] { return int(f->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^ShapeClasse_"))).size()); };
    EXPECT_EQ(Barre(), 10);
    EXPECT_TRUE(f->LabelClasse(9)->isVisible());
    EXPECT_EQ(f->LabelClasse(3)->text(), QStringLiteral("A1"));
    EXPECT_TRUE(f->LabelLimite(3)->font().bold());
    EXPECT_FALSE(f->LabelLimite(4)->font().bold());
    EXPECT_EQ(f->LabelkW(9)->text(), QStringLiteral("[kWh/m² anno]"));
    EXPECT_GT(f->ShapeClasse(9)->y(), f->ShapeClasse(0)->y());
    EXPECT_GE(f->LabelScala()->y(), f->GridVerificheLegge()->height());
    w->Attiva();
    EXPECT_EQ(Barre(), 10);
    EXPECT_EQ(f->LabelLimite.Count(), 10);
    Salva("risultati_verifiche.png");
}

TEST_F(FinestraRisultati, ComponentChecksAndHeatPumpBinsKeepTheirGrids)
{
    EXPECT_EQ(Griglia("GridU")->TextMatrix(0, 10), QStringLiteral("Limite Ecobonus [W/m² K]"));
    EXPECT_GT(Griglia("GridU")->Rows(), 1);
    EXPECT_GT(Griglia("GridParametriDinamici")->Rows(), 1);
    EXPECT_EQ(Griglia("GrigGLpiuSH")->Cols(), 9);
    C1Tab *pdc = Schede("C1TabPDC");
    EXPECT_EQ(pdc->NumTabs(), 11);
    EXPECT_EQ(pdc->TabCaption(10), QStringLiteral("Fabb. di energia in ingresso [kWh]"));
    const auto Griglie = [pdc] { return int(pdc->findChildren<FlexGrid *>().size()); };
    EXPECT_EQ(Griglie(), 11);
    auto *ingresso = pdc->findChild<FlexGrid *>(QStringLiteral("GridPDC_13"));
    ASSERT_NE(ingresso, nullptr);
    EXPECT_EQ(ingresso->Rows(), 34);
    EXPECT_EQ(ingresso->TextMatrix(32, 0), QStringLiteral("Cop medio"));
    w->Attiva();
    EXPECT_EQ(Griglie(), 11);
    EXPECT_EQ(pdc->findChild<FlexGrid *>(QStringLiteral("GridPDC_13")), ingresso);
}

TEST_F(FinestraRisultati, ZoneTablesMadeWhenShownAndKept)
{
    Schede("vsIndexTab2")->SetCurrTab(0);
    Schede("vsIndexTab1")->SetCurrTab(4);
    C1Tab *t = Schede("C1TabScambiTermiciZoneTermiche");
    const int zone = ContaZoneTermiche();
    ASSERT_GE(zone, 1);
    EXPECT_EQ(t->NumTabs(), zone);
    EXPECT_EQ(t->TabCaption(0), QStringLiteral("Zona termica 1"));
    EXPECT_EQ(Schede("C1TabScambiTermiciZoneTermicheRaff")->TabCaption(0), QStringLiteral("Zona termica 1"));
    const auto Griglie = [t] { return int(t->findChildren<FlexGrid *>().size()); };
    // Only the page shown has its grid.
    EXPECT_EQ(Griglie(), 1);
    auto *g = t->findChild<FlexGrid *>(QStringLiteral("GridScambiZone_1"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Rows(), 76);
    EXPECT_EQ(g->TextMatrix(51, 0), QStringLiteral("Fabbisogno energetico"));
    EXPECT_EQ(Schede("C1TabScambiTermiciZoneTermicheRaff")->findChild<FlexGrid *>(QStringLiteral("GridScambiZoneRaff_1"))->Rows(),
              51);
    w->Attiva();
    EXPECT_EQ(Griglie(), 1);
    EXPECT_EQ(t->findChild<FlexGrid *>(QStringLiteral("GridScambiZone_1")), g);
    Salva("risultati_dettaglio_riscaldamento.png");
}

TEST_F(FinestraRisultati, AnalyticDetailKeepsOneSetOfControls)
{
    Schede("vsIndexTab2")->SetCurrTab(0);
    Schede("vsIndexTab1")->SetCurrTab(6);
    C1Tab *t = Schede("C1Tab2DettaglioAnalitico");
    EXPECT_EQ(t->TabCaption(0), QStringLiteral("Zona termica 1"));
    const auto Griglie = [t] { return int(t->findChildren<FlexGrid *>().size()); };
    EXPECT_EQ(Griglie(), 11);
    auto *opachi = t->findChild<FlexGrid *>(QStringLiteral("GridDettaglioAnaliticoOpachi_1"));
    ASSERT_NE(opachi, nullptr);
    EXPECT_GT(opachi->Rows(), 2);
    EXPECT_EQ(opachi->TextMatrix(opachi->Rows() - 1, 0), QStringLiteral("Totale"));
    w->Attiva();
    EXPECT_EQ(Griglie(), 11);
    EXPECT_EQ(int(t->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Label"))).size()), 13);
    // Narrowed, the description column keeps its least width.
    Salva("risultati_dettaglio_analitico.png");
    w->parentWidget()->resize(500, 700);
    QApplication::processEvents();
    EXPECT_EQ(opachi->ColWidth(2), LarghezzaMinimaDescrizione);
}

} // namespace
