// The project window inside the main window, as the program wires it: opened by New, switching the
// main window's page-dependent commands, closing with its save question, saving what a box shows.
#include "drawing/planix_drawing.h"
#include "drawing/ui/disegni_progetto.h"
#include "drawing/ui/planix.h"
#include "editor/progetto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/variabili_avvio.h"

#include "editor/progetto_prova.h"
#include "shell/prova_finestra.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <functional>

namespace {

class NelProgramma : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        RegistraFinestraProgetto();
        ASSERT_TRUE(Avvia());
        f->resize(1400, 900);
    }
    void TearDown() override
    {
        ProgettoModificato = false;
        if (QMdiArea *m = f ? f->mdiArea() : nullptr)
            for (QMdiSubWindow *s : m->subWindowList())
                delete s;
        ProvaFinestra::TearDown();
    }
    progetto *Finestra() const { return dynamic_cast<progetto *>(&finestraProgetto()); }
    bool Visibile(const char *voce) const
    {
        const QAction *a = f->Voce(QString::fromLatin1(voce));
        return a && a->isVisible();
    }
    void Attiva()
    {
        QMdiSubWindow *s = f->mdiArea()->subWindowList().value(0);
        ASSERT_NE(s, nullptr);
        f->mdiArea()->setActiveSubWindow(nullptr);
        f->mdiArea()->setActiveSubWindow(s);
        QApplication::processEvents();
    }
    void Scatta(const char *nome)
    {
        QApplication::processEvents();
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(nome);
        EXPECT_TRUE(f->grab().save(file)) << file.toStdString();
    }
};

TEST_F(NelProgramma, NewOpensTheWindowOnDatiGenerali)
{
    Esegui("menu_nuovo");
    progetto *w = Finestra();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(f->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->Tag(), QStringLiteral("Progetto"));
    EXPECT_EQ(w->NodoCorrente, QStringLiteral("Dati generali"));
    EXPECT_EQ(w->PaginaSchede(QStringLiteral("vsIndexTab1")), 0);
    EXPECT_TRUE(FinestraProgettoAperta);
    Attiva();
    EXPECT_GT(w->TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(w->TreeView1->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("Dati generali"));
    // A new project's generator offers the combustion pages.
    EXPECT_EQ(w->Schede(QStringLiteral("vsIndexTab10"))->NumTabs(), 2);
    // A second New reuses the window.
    Esegui("menu_nuovo");
    EXPECT_EQ(f->mdiArea()->subWindowList().size(), 1);
}

TEST_F(NelProgramma, CommandsFollowThePages)
{
    Esegui("menu_nuovo");
    progetto *w = Finestra();
    Attiva();
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciPlanimetria"));
    EXPECT_TRUE(Visibile("mnuDisegno"));
    EXPECT_TRUE(f->Pulsante(QStringLiteral("Zin"))->isEnabled());
    EXPECT_TRUE(w->PaginaPianoVisibile());
    // From the plan to the structures of the project: no drawing commands, the structure submenu.
    w->Schede(QStringLiteral("vsIndexTab2"))->SetCurrTab(2);
    w->Schede(QStringLiteral("vsIndexTab7"))->SetCurrTab(0);
    EXPECT_FALSE(Visibile("mnuDisegno"));
    // The Edit submenus themselves come with the project menus; their separator is here already.
    EXPECT_TRUE(Visibile("mnuEditSepFile"));
    w->Schede(QStringLiteral("vsIndexTab1"))->SetCurrTab(3);
    EXPECT_FALSE(Visibile("mnuEditSepFile"));
    w->AttivaNodo(QStringLiteral("ImpiantiL"));
    w->Schede(QStringLiteral("vsIndexTab3"))->SetCurrTab(1);
    w->Schede(QStringLiteral("vsIndexTab3"))->SetCurrTab(0);
    w->Schede(QStringLiteral("vsIndexTab33"))->SetCurrTab(0);
    EXPECT_TRUE(Visibile("mnuEditSepFile"));
    // The geometric tabs back on the plan turn the drawing commands on again.
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciZone"));
    EXPECT_FALSE(Visibile("mnuDisegno"));
    w->Schede(QStringLiteral("vsIndexTab8"))->SetCurrTab(0);
    EXPECT_TRUE(Visibile("mnuDisegno"));
}

TEST_F(NelProgramma, ClosingAsksAndKeepsTheWindowWhenNothingWasSaved)
{
    struct Caso {
        const char *nome;
        bool conFile;
        Risposta risposta;
        QString salvaCome;    // the Save As dialog's answer, "" cancelled
        bool senzaCartella;   // the file's folder is gone: the save fails
        bool chiusa;
    };
    const Caso casi[] = {
        {"No", false, Risposta::No, {}, false, true},
        {"Cancel", false, Risposta::Annulla, {}, false, false},
        {"Yes, Save As cancelled", false, Risposta::Si, {}, false, false},
        {"Yes, Save As", false, Risposta::Si, QStringLiteral("nuovo.osv"), false, true},
        {"Yes, saved in place", true, Risposta::Si, {}, false, true},
        {"Yes, the save fails", true, Risposta::Si, {}, true, false},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        Esegui("menu_nuovo");
        progetto *w = Finestra();
        ASSERT_NE(w, nullptr);
        DatiProgetto.progetto = QStringLiteral("Villetta");
        ProgettoModificato = true;
        if (c.conFile) {
            ProgettoSenzaNome = false;
            PercorsoProgetto = c.senzaCartella ? Percorso(QStringLiteral("manca/villetta.osv"))
                                               : Percorso(QStringLiteral("villetta.osv"));
            TitoloProgetto = QStringLiteral("villetta.osv");
        }
        if (!c.salvaCome.isEmpty())
            salva.push_back({Percorso(c.salvaCome), 1});
        registro->box.clear();
        registro->risposte = {c.risposta, Risposta::Ok, Risposta::Ok};
        QMdiSubWindow *s = f->mdiArea()->subWindowList().value(0);
        s->close();
        QApplication::processEvents();
        ASSERT_FALSE(registro->box.empty());
        EXPECT_TRUE(registro->box[0].testo.endsWith(QStringLiteral("\" è cambiato.\r\n\r\nSalvare i cambiamenti?")));
        EXPECT_EQ(registro->box[0].pulsanti, Pulsanti::SiNoAnnulla);
        const bool aperta = !f->mdiArea()->subWindowList().isEmpty();
        EXPECT_EQ(aperta, !c.chiusa);
        EXPECT_EQ(FinestraProgettoAperta, !c.chiusa);
        if (c.conFile && !c.senzaCartella) {
            EXPECT_TRUE(QFile::exists(PercorsoProgetto));
        }
        if (c.risposta == Risposta::No) {
            EXPECT_FALSE(ProgettoModificato);
        }
        if (!c.chiusa) {
            EXPECT_FALSE(Visibile("mnuDisegno"));
        }
        ProgettoModificato = false;
        for (QMdiSubWindow *x : f->mdiArea()->subWindowList())
            delete x;
        QFile::remove(Percorso(QStringLiteral("villetta.osv")));
    }
    // Nothing changed: no question.
    Esegui("menu_nuovo");
    registro->box.clear();
    f->mdiArea()->subWindowList().value(0)->close();
    QApplication::processEvents();
    EXPECT_TRUE(registro->box.empty());
    EXPECT_TRUE(f->mdiArea()->subWindowList().isEmpty());
}

// Every way the open project goes asks the one question when only its plan changed; Annulla keeps
// project and plan, No lets them go without a second question.
TEST_F(NelProgramma, EveryWayTheProjectGoesAsksWhenOnlyThePlanChanged)
{
    // A project file for Open and the recent list.
    Esegui("menu_nuovo");
    DatiProgetto.progetto = QStringLiteral("Altro progetto");
    SegnalaProgettoModificato();
    salva.push_back({Percorso(QStringLiteral("altro.osv")), 1});
    Esegui("menu_salvan");
    ASSERT_EQ(FileRecenti[1], Percorso(QStringLiteral("altro.osv")));

    PlanixDrawing &d = f->Disegni()->Piano1().drawing();
    auto vie = std::vector<std::pair<const char *, std::function<void()>>>{
        {"New", [&] { Esegui("menu_nuovo"); }},
        {"Open", [&] {
             apri.push_back({Percorso(QStringLiteral("altro.osv")), 1});
             Esegui("mnuFileOpen");
         }},
        {"recent project", [&] { Esegui("mnuFileMRU1"); }},
        {"project window closed", [&] {
             f->mdiArea()->subWindowList().value(0)->close();
             QApplication::processEvents();
         }},
        {"main window closed", [&] { Chiudi(); }},
    };
    for (const Risposta risposta : {Risposta::Annulla, Risposta::No}) {
        for (const auto &[nome, via] : vie) {
            SCOPED_TRACE(std::string(nome) + (risposta == Risposta::No ? ", No" : ", Annulla"));
            if (chiusa)
                break;
            // What the last case kept goes unasked.
            ProgettoModificato = false;
            sottosistemi().AzzeraStatoDisegnoProgetto();
            Esegui("menu_nuovo");
            ASSERT_FALSE(ProgettoModificato);
            d.AddEntity(QStringLiteral("0"));
            d.Entity->setEntityType(QStringLiteral("LINE"));
            d.Entity->setX1(5), d.Entity->setY1(5);
            registro->box.clear();
            registro->risposte = {risposta};
            apri.clear();
            via();
            std::vector<RegistroMessaggi::Box> domande;
            for (const auto &b : registro->box)
                if (b.testo.endsWith(QStringLiteral("\" è cambiato.\r\n\r\nSalvare i cambiamenti?")))
                    domande.push_back(b);
            ASSERT_EQ(domande.size(), 1u) << registro->testiBox().join("\n").toStdString();
            EXPECT_EQ(domande[0].testo, QStringLiteral("Il progetto \"(senza nome)\" è cambiato.\r\n\r\nSalvare i cambiamenti?"));
            EXPECT_EQ(domande[0].pulsanti, Pulsanti::SiNoAnnulla);
            if (risposta == Risposta::Annulla) {
                EXPECT_EQ(d.Entities.Count(), 1);
                EXPECT_EQ(TitoloProgetto, QStringLiteral("(senza nome)"));
                EXPECT_EQ(f->mdiArea()->subWindowList().size(), 1);
                EXPECT_TRUE(f->isVisible());
            }
        }
    }
    EXPECT_TRUE(chiusa);
}

TEST_F(NelProgramma, TheFocusedBoxReachesTheSavedFile)
{
    Esegui("menu_nuovo");
    progetto *w = Finestra();
    QLineEdit *box = w->Casella(static_cast<int>(FamigliaCasella::Text1), 0);
    ASSERT_NE(box, nullptr);
    w->AttivaNodo(QStringLiteral("Dati generali"));
    QApplication::processEvents();
    box->setFocus();
    // Typed, as a user would: every key marks the project modified and Save As comes on.
    for (QChar ch : QStringLiteral("Casa Bianchi, via Roma 3")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &k);
    }
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(DatiProgetto.progetto, QString());
    const QString percorso = Percorso(QStringLiteral("bianchi.osv"));
    salva.push_back({percorso, 1});
    Esegui("menu_salvan");
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("<progetto>Casa Bianchi, via Roma 3</progetto>")));
    EXPECT_EQ(DatiProgetto.progetto, QStringLiteral("Casa Bianchi, via Roma 3"));
}

TEST_F(NelProgramma, Screenshots)
{
    RiempiCasaProva();
    Esegui("menu_nuovo");
    RiempiCasaProva();
    DatiProgetto.committente = QStringLiteral("Mario Bianchi");
    DatiProgetto.edificio = QStringLiteral("Villetta a schiera");
    DatiProgetto.immobile_indirizzo = QStringLiteral("Via Roma");
    DatiProgetto.immobile_civico = QStringLiteral("3");
    DatiProgetto.anno_costruzione = 1975;
    DatiProgetto.datiApe.codice_certificato = QStringLiteral("2024-0001");
    DatiProgetto.datiApe.Certificazione = QStringLiteral("Ing. Anna Verdi");
    DatiProgetto.datiApe.anni_validita = 10;
    DatiProgetto.datiApe.Tecnico_abilitato = 1;
    DatiProgetto.datiApe.Intervento[1] = QStringLiteral("Isolamento a cappotto");
    DatiProgetto.datiApe.InterventoEpi[1] = 72.4f;
    DatiProgetto.datiApe.InterventoAnni[1] = 8;
    DatiProgetto.datiApe.codiciREN[1] = 0;
    DatiProgetto.datiApe.Intervento[2] = QStringLiteral("Sostituzione serramenti");
    DatiProgetto.datiApe.codiciREN[2] = 3;
    DatiProgetto.datiApe.RistrutturazioneImportante[2] = 1;
    DatiProgetto.datiApe.InterventoEpi[2] = 85.1f;
    DatiProgetto.datiApe.InterventoAnni[2] = 12;
    DatiProgetto.datiApe.scadenza_validita = QStringLiteral("05/03/2034");
    DatiProgetto.datiApe.DataSopralluogo[1] = QDateTime(QDate(2024, 2, 20), QTime(0, 0));
    DatiProgetto.datiApe.Note = QStringLiteral("Isolare le pareti esterne.\nSostituire i serramenti al piano terra.");
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("12/04/1974");
    {
        QImage casa(320, 200, QImage::Format_RGB32);
        casa.fill(QColor(200, 220, 240));
        QPainter p(&casa);
        p.fillRect(60, 90, 200, 110, QColor(180, 90, 60));
        p.setBrush(QColor(120, 40, 30));
        p.drawPolygon(QPolygon({QPoint(40, 90), QPoint(160, 20), QPoint(280, 90)}));
        p.end();
        DatiProgetto.immagine = Png(casa);
    }
    progetto *w = Finestra();
    w->VisualizzaProgetto();
    f->mdiArea()->subWindowList().value(0)->showMaximized();
    Attiva();
    w->AttivaNodo(QStringLiteral("Dati generali"));
    Scatta("progetto_dati_generali.png");
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciZoneTermiche"));
    Scatta("progetto_zone_termiche.png");
    w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(0);
    Scatta("progetto_strutture_tipo.png");
    w->AttivaNodo(QStringLiteral("EdificioDatiGeometriciStruttureDisperdentiStrutture"));
    Scatta("progetto_strutture_disperdenti.png");
    w->AttivaNodo(QStringLiteral("EdificioDati Generali"));
    Scatta("progetto_edificio.png");
    w->AttivaNodo(QStringLiteral("APECertificazione"));
    Scatta("progetto_certificazione.png");
    w->AttivaNodo(QStringLiteral("APERaccomandazioni"));
    Scatta("progetto_raccomandazioni.png");
    ProgettoModificato = false;
}

} // namespace

// The generator page shown again while another window of the frame is the active one: the served
// zone's terminal data are those of the zone in the list, not empty boxes.
TEST_F(NelProgramma, TheServedZoneDataShowWhileAnotherWindowIsActive)
{
    Esegui("menu_nuovo");
    progetto *w = Finestra();
    ASSERT_NE(w, nullptr);
    RiempiCasaProva();
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.tipo_calcolo_rendimento_generazione = 1;
    ZoneTermiche[1].temp_mandata = 55;
    ZoneTermiche[1].potenza_termica_progetto_terminali = 12;
    Attiva();
    w->VisualizzaProgetto();
    auto *altra = new QWidget;
    altra->resize(300, 200);
    QMdiSubWindow *s = f->mdiArea()->addSubWindow(altra);
    s->show();
    f->mdiArea()->setActiveSubWindow(s);
    QApplication::processEvents();
    ASSERT_NE(f->mdiArea()->activeSubWindow()->widget(), w);
    w->VisualizzaProgetto();
    w->AttivaNodo(QStringLiteral("ImpiantiH"));
    w->Schede(QStringLiteral("vsIndexTab3"))->SetCurrTab(0);
    w->Schede(QStringLiteral("vsIndexTab33"))->SetCurrTab(1);
    w->Schede(QStringLiteral("vsIndexTab10"))->SetCurrTab(1);
    QApplication::processEvents();
    auto *zona = w->findChild<QComboBox *>(QStringLiteral("Combo9"));
    ASSERT_NE(zona, nullptr);
    EXPECT_TRUE(zona->currentText().startsWith(QStringLiteral("1 - "))) << zona->currentText().toStdString();
    for (const auto &[nome, testo] : {std::pair{"TextTubo(12)", "55.0"}, std::pair{"TextTubo(9)", "12.0"}}) {
        auto *b = w->findChild<QLineEdit *>(QString::fromLatin1(nome));
        ASSERT_NE(b, nullptr) << nome;
        EXPECT_TRUE(b->isVisible()) << nome;
        EXPECT_EQ(b->text(), QString::fromLatin1(testo)) << nome;
    }
    Scatta("generatore_con_altra_finestra_attiva.png");
}
