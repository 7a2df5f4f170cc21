// The materials and thermal-bridge windows offscreen on an archive made by the program's own creation
// routine: the list, the card's boxes with their checks, the store question, closing; the bridges'
// rules; and the old archive files, written byte by byte from their documented layouts.
#include "archives/casella_prova.h"
#include "archives/archivio_generatori.h"
#include "archives/archivio_ponti_termici.h"
#include "archives/scheda_archivio.h"
#include "archives/ui/dialogo_filtro.h"
#include "archives/ui/finestra_archivio.h"

#include "archives/archivio_vuoto.h"
#include "archive_db/base_dati.h"
#include "archive_db/scambio_archivio.h"
#include "archive_db/schema_archivio.h"
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/record_archivio.h"
#include "platform/connessione_sql.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <unistd.h>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

class Finestre : public ::testing::Test {
protected:
    void SetUp() override
    {
        ApriArchivioProva(cartella, c);
        ASSERT_TRUE(c.Esegui("DELETE FROM \"PontiTermici\""));
    }
    QVariant Materiale(const char *descrizione, double densita, QVariant conducibilita, QVariant conduttanza = {})
    {
        const auto id = c.Inserisci("Materiali",
                                    {"tipologia", "Descrizione", "densità", "conducibilità", "conduttanza",
                                     "capacità_termica", "maggiorazione", "pattern", "nascondi"},
                                    {"Isolanti", QString::fromUtf8(descrizione), densita, conducibilita, conduttanza,
                                     1.03, 10.0, 0, 0},
                                    "ID_materiale");
        return id ? QVariant(*id) : QVariant();
    }
    QVariant Colonna(const char *tabella, const char *chiave, const QVariant &id, const char *colonna)
    {
        return c.Valore(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\"=?").arg(QString::fromUtf8(colonna),
                                                                                      tabella, chiave),
                        {id});
    }
    std::unique_ptr<FinestraArchivio> Apri(const char *tag)
    {
        std::unique_ptr<FinestraArchivio> f(CreaFinestraArchivio(QString::fromLatin1(tag), c));
        f->show();
        QApplication::processEvents();
        return f;
    }
    static QString Testo(QWidget *w)
    {
        if (auto *l = qobject_cast<QLineEdit *>(w))
            return l->text();
        return static_cast<QPlainTextEdit *>(w)->toPlainText();
    }
    // What a user does: select the box's text, type over it, leave the box.
    static void Digita(QWidget *w, const QString &testo) { DigitaCasella(w, testo); }
    static void Salva(const FinestraArchivio &f, const char *nome)
    {
        SalvaSchermata(const_cast<FinestraArchivio &>(f), nome);
    }

    QTemporaryDir cartella;
    ConnessioneSQL c;
    RegistroMessaggi reg;
};

TEST_F(Finestre, TheMaterialsListShowsItsColumnsAndTheCardFollowsTheRowChosen)
{
    Materiale("Polistirene espanso Forlì", 30, 0.04);
    Materiale("Lana di roccia", 100, 0.035);
    Materiale("Pannello in fibra", 250, QVariant(), 1.25);
    auto f = Apri("Materiali");
    FlexGrid &g = *f->VSFlexGrid1;
    EXPECT_EQ(g.Rows(), 4);
    QStringList intestazioni;
    for (int col = 0; col < g.Cols(); ++col)
        if (!g.ColHidden(col))
            intestazioni << g.TextMatrix(0, col);
    EXPECT_EQ(intestazioni, QStringList({"Tipologia", "Descrizione", "Dens. [kg/m³]", "C [W/m K]", "C [W/m² K]"}));
    EXPECT_EQ(f->C1Tab1->Caption(), "Elenco|Scheda");
    EXPECT_EQ(f->Text2->text(), "Record 1 di 3");
    EXPECT_EQ(Testo(f->Casella(1)), "Polistirene espanso Forlì");

    // A row chosen in the list is the record on the card; a conductance shows its option.
    g.SetRow(3);
    EXPECT_EQ(f->Text2->text(), "Record 3 di 3");
    EXPECT_EQ(Testo(f->Casella(1)), "Pannello in fibra");
    EXPECT_TRUE(f->findChild<QRadioButton *>("Option1(1)")->isChecked());
    EXPECT_EQ(IdMaterialeSelezionato, f->Controllore().Valore("ID_materiale").toInt());

    // A heading sort by description reorders the list without a new read of its rows.
    f->OrdinaColonna(g.ColIndex("Descrizione"), 1);
    EXPECT_EQ(g.TextMatrix(1, g.ColIndex("Descrizione")), "Lana di roccia");
    EXPECT_EQ(g.TextMatrix(3, g.ColIndex("Descrizione")), "Polistirene espanso Forlì");
    f->OrdinaColonna(g.ColIndex("Descrizione"), 2);
    EXPECT_EQ(g.TextMatrix(1, g.ColIndex("Descrizione")), "Polistirene espanso Forlì");

    Salva(*f, "archivio_materiali_elenco.png");
    f->C1Tab1->SetCurrTab(1);
    QApplication::processEvents();
    Salva(*f, "archivio_materiali_scheda.png");
}

TEST_F(Finestre, MaterialBoxesCheckTheirBoundsAndASaveKeepsWhatWasNotTyped)
{
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        SCOPED_TRACE(nome);
        LocaleProva locale(nome);
        RilevaSeparatori();
        const QString virgola = QLocale().decimalPoint();
        ASSERT_TRUE(c.Esegui("DELETE FROM \"Materiali\""));
        const QVariant id = Materiale("Lana di vetro", 100, 0.0345);
        auto f = Apri("Materiali");
        reg.scritture[0].clear();

        // A key typed into a box marks the window's record, Enter does not.
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(f->Casella(2), &invio);
        EXPECT_FALSE(f->Controllore().RecordModificato());

        Digita(f->Casella(2), "0");
        EXPECT_EQ(Testo(f->Casella(2)), "0" + virgola + "0");
        EXPECT_TRUE(reg.scritture[0].contains("Densità del materiale troppo bassa"));
        EXPECT_TRUE(f->Controllore().RecordModificato());
        Digita(f->Casella(2), "25000");
        EXPECT_EQ(f->Controllore().Valore("densità").toDouble(), 20000);
        EXPECT_TRUE(reg.scritture[0].contains("Densità del materiale troppo elevata"));
        Digita(f->Casella(4), "12%");
        EXPECT_EQ(f->Controllore().Valore("maggiorazione").toDouble(), 12);
        EXPECT_EQ(Testo(f->Casella(4)), "12" + virgola + "00%");
        Digita(f->Casella(1), "Lana di vetro 20 kg");
        // The conductivity shows "0,035" but was never typed: the save keeps 0.0345.
        EXPECT_EQ(Testo(f->Casella(8)), "0" + virgola + "035");
        f->Funzioni("save");
        EXPECT_FALSE(f->Controllore().RecordModificato());
        EXPECT_DOUBLE_EQ(Colonna("Materiali", "ID_materiale", id, "conducibilità").toDouble(), 0.0345);
        EXPECT_EQ(Colonna("Materiali", "ID_materiale", id, "densità").toDouble(), 20000);
        EXPECT_EQ(Colonna("Materiali", "ID_materiale", id, "Descrizione").toString(), "Lana di vetro 20 kg");

        // A conductivity typed 0 is saved as none.
        Digita(f->Casella(8), "0");
        f->Funzioni("save");
        EXPECT_TRUE(Colonna("Materiali", "ID_materiale", id, "conducibilità").isNull());

        // The option switched over an empty box stores the least value in the chosen quantity.
        Digita(f->Casella(8), "");
        f->findChild<QRadioButton *>("Option1(1)")->click();
        EXPECT_EQ(f->Controllore().Valore("conduttanza").toDouble(), 0.0001);
        EXPECT_EQ(f->Controllore().Valore("conducibilità").toDouble(), 0);
        EXPECT_TRUE(reg.scritture[0].contains("Conduttanza del recordcorrente troppo bassa"));
        f->Funzioni("cancel");
        EXPECT_EQ(Testo(f->Casella(1)), "Lana di vetro 20 kg");
        EXPECT_FALSE(f->Controllore().RecordModificato());
    }
    RilevaSeparatori();
}

TEST_F(Finestre, EnteringTheConductBoxShowsItsValueWithDigitGrouping)
{
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        SCOPED_TRACE(nome);
        LocaleProva locale(nome);
        RilevaSeparatori();
        const QString virgola = QLocale().decimalPoint();
        const QString gruppo = QLocale().groupSeparator();
        ASSERT_TRUE(c.Esegui("DELETE FROM \"Materiali\""));
        // An old file's conductance above the card's bound, given by its conductance.
        const QVariant id = Materiale("Lamiera", 7800, QVariant(), 1234.5678);
        auto f = Apri("Materiali");
        QWidget *box = f->Casella(8);
        EXPECT_EQ(Testo(box), "1234" + virgola + "568");
        QFocusEvent dentro(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &dentro);
        EXPECT_EQ(Testo(box), "1" + gruppo + "234" + virgola + "568");
        // Showing it is no edit: leaving commits nothing and the record stays unchanged.
        QFocusEvent fuori(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &fuori);
        EXPECT_FALSE(f->Controllore().RecordModificato());
        EXPECT_DOUBLE_EQ(f->Controllore().Valore("conduttanza").toDouble(), 1234.5678);
        // Typed over, the value commits as before, bounded.
        Digita(box, "0" + virgola + "8");
        EXPECT_DOUBLE_EQ(f->Controllore().Valore("conduttanza").toDouble(), 0.8);
        EXPECT_EQ(Testo(box), "0" + virgola + "800");
    }
    RilevaSeparatori();
}

TEST_F(Finestre, TheStoreQuestionComesBeforeAListClickAndClosingCanBeCancelled)
{
    const QVariant primo = Materiale("Sughero", 120, 0.045);
    Materiale("Vermiculite", 90, 0.07);
    auto f = Apri("Materiali");
    Digita(f->Casella(1), "Sughero biondo");
    reg.risposte = {Risposta::Si};
    f->VSFlexGrid1->SetRow(2);
    ASSERT_EQ(reg.box.size(), 1u);
    EXPECT_EQ(reg.box[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(Colonna("Materiali", "ID_materiale", primo, "Descrizione").toString(), "Sughero biondo");
    EXPECT_EQ(Testo(f->Casella(1)), "Vermiculite");

    Digita(f->Casella(1), "Vermiculite espansa");
    reg.risposte = {Risposta::Annulla};
    QCloseEvent chiusura;
    QApplication::sendEvent(f.get(), &chiusura);
    EXPECT_FALSE(chiusura.isAccepted());
    EXPECT_EQ(reg.box.back().pulsanti, Pulsanti::SiNoAnnulla);
    EXPECT_TRUE(f->Controllore().RecordModificato());
    EXPECT_EQ(Testo(f->Casella(1)), "Vermiculite espansa");
    EXPECT_TRUE(ArchivioMaterialiAperto);

    reg.risposte = {Risposta::No};
    QCloseEvent seconda;
    QApplication::sendEvent(f.get(), &seconda);
    EXPECT_TRUE(seconda.isAccepted());
    EXPECT_FALSE(ArchivioMaterialiAperto);
    EXPECT_EQ(IdMaterialeSelezionato, 0);
}

// Delete from the window while the row was changed in the archive after the card read it (another
// user, another window): the box says so, the row stays as changed, the list keeps it, and the card
// still shows what was typed in it.
TEST_F(Finestre, ADeleteOfARowChangedSinceItWasReadKeepsItAndTheCardShowsWhatWasTyped)
{
    const QVariant primo = Materiale("Sughero", 120, 0.045);
    Materiale("Vermiculite", 90, 0.07);
    auto f = Apri("Materiali");
    Digita(f->Casella(1), "Sughero biondo");
    ASSERT_TRUE(c.Esegui("UPDATE \"Materiali\" SET \"densità\"=? WHERE \"ID_materiale\"=?", {130.0, primo}));
    reg.box.clear();
    reg.risposte = {Risposta::Si, Risposta::No};
    f->Funzioni("delete");
    ASSERT_EQ(reg.box.size(), 2u) << reg.testiBox().join('|').toStdString();
    EXPECT_TRUE(reg.box[1].testo.contains("non è stato cancellato")) << reg.box[1].testo.toStdString();
    EXPECT_EQ(c.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt(), 2);
    EXPECT_DOUBLE_EQ(Colonna("Materiali", "ID_materiale", primo, "densità").toDouble(), 130);
    EXPECT_EQ(Colonna("Materiali", "ID_materiale", primo, "Descrizione").toString(), "Sughero");
    EXPECT_EQ(f->Controllore().NumeroRecord(), 2);
    EXPECT_EQ(f->VSFlexGrid1->Rows(), 3);
    EXPECT_EQ(f->Text2->text(), "Record 1 di 2");
    EXPECT_EQ(Testo(f->Casella(1)), "Sughero biondo");
    EXPECT_TRUE(f->Controllore().RecordModificato());

    // Read again on Yes: the card shows the archive's row, and the delete then removes it.
    reg.risposte = {Risposta::Si, Risposta::Si};
    f->Funzioni("delete");
    EXPECT_EQ(Testo(f->Casella(1)), "Sughero");
    EXPECT_FALSE(f->Controllore().RecordModificato());
    reg.risposte = {Risposta::Si};
    f->Funzioni("delete");
    EXPECT_EQ(c.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt(), 1);
    EXPECT_EQ(f->Controllore().NumeroRecord(), 1);
    EXPECT_EQ(f->Text2->text(), "Record 1 di 1");
    EXPECT_EQ(Testo(f->Casella(1)), "Vermiculite");
}

// The archive made unwritable while its window is open, its folder (no journal can be made beside it)
// or its file itself: every command that writes says so at once with the database's reason, and the
// window, opened again, shows the records the file holds.
TEST_F(Finestre, AnArchiveMadeUnwritableRefusesEachWriteWithItsReasonAndShowsWhatItHolds)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "an open file cannot be made unwritable here (only root can set the immutable flag)";
    const QString file = cartella.filePath("archivio.mdb.sqlite");
    const struct {
        const char *come;
        QString bersaglio;
        const char *motivo;
        bool senzaLettura;   // the file, once refused, cannot be read either until it is writable again
    } casi[] = {{"folder", cartella.path(), "il file dell'archivio o la sua cartella non si possono scrivere", false},
                {"file", file, "errore di lettura o scrittura sul disco dell'archivio", true}};
    Materiale("Sughero", 120, 0.045);
    Materiale("Vermiculite", 90, 0.07);
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.come);
        const int nelFile = c.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt();
        auto f = Apri("Materiali");
        ASSERT_EQ(f->Controllore().NumeroRecord(), nelFile);
        const auto chattr = [&](const char *segno) {
            return std::system(("chattr " + std::string(segno) + "i '" + caso.bersaglio.toStdString() + "' 2>/dev/null").c_str()) == 0;
        };
        if (!chattr("+"))
            GTEST_SKIP() << "the immutable flag cannot be set here";
        struct Sblocca {
            std::function<bool(const char *)> f;
            ~Sblocca() { f("-"); }
        } sblocca{chattr};
        const auto rifiutato = [&](const char *comando, const char *testo) {
            SCOPED_TRACE(comando);
            ASSERT_FALSE(reg.box.empty());
            const RegistroMessaggi::Box &b = reg.box.back();
            EXPECT_TRUE(b.testo.contains(QString::fromUtf8(testo))) << b.testo.toStdString();
            EXPECT_TRUE(b.testo.contains(QString::fromUtf8(caso.motivo))) << b.testo.toStdString();
            EXPECT_FALSE(b.testo.contains("eliminato da un altro utente"));
            EXPECT_EQ(b.icona, Icona::Critico);
            EXPECT_EQ(f->Controllore().NumeroRecord(), nelFile);
        };
        reg.box.clear();
        f->Funzioni("new");
        rifiutato("new", "Il nuovo record non è stato aggiunto");
        EXPECT_EQ(f->Text2->text(), QStringLiteral("Record 1 di %1").arg(nelFile));
        f->Funzioni("copy");
        reg.box.clear();
        reg.risposte = {Risposta::Si};
        f->Funzioni("paste");
        rifiutato("paste", "Il nuovo record non è stato aggiunto");
        Digita(f->Casella(1), "Sughero biondo");
        reg.box.clear();
        f->Funzioni("save");
        rifiutato("save", "non sono state memorizzate");
        EXPECT_EQ(Testo(f->Casella(1)), "Sughero biondo");   // the edits stay on the card
        reg.box.clear();
        reg.risposte = {Risposta::Si};
        f->Funzioni("delete");
        rifiutato("delete", "non è stato cancellato");
        // A move: a row that cannot be read is said so, and the card keeps the row it last read.
        f->Controllore().Funzioni("cancel");
        reg.box.clear();
        f->Funzioni("next");
        if (caso.senzaLettura) {
            ASSERT_EQ(reg.box.size(), 1u);
            EXPECT_TRUE(reg.box[0].testo.contains("Il record non è stato letto dall'archivio")) << reg.box[0].testo.toStdString();
            EXPECT_TRUE(reg.box[0].testo.contains(QString::fromUtf8(caso.motivo)));
            EXPECT_EQ(f->Text2->text(), QStringLiteral("Record 1 di %1").arg(nelFile));
            EXPECT_EQ(Testo(f->Casella(1)), "Sughero");
        } else {
            EXPECT_TRUE(reg.box.empty());
            EXPECT_EQ(f->Text2->text(), QStringLiteral("Record 2 di %1").arg(nelFile));
            EXPECT_EQ(Testo(f->Casella(1)), "Vermiculite");
        }

        // Opened again once the file can be written: the records the file holds, no more.
        f.reset();
        ASSERT_TRUE(chattr("-"));
        ConnessioneSQL altra;
        ASSERT_TRUE(altra.ApriSQLite(file));
        EXPECT_EQ(altra.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt(), nelFile);
        altra.Chiudi();
        auto g = Apri("Materiali");
        EXPECT_EQ(g->Controllore().NumeroRecord(), nelFile);
        EXPECT_EQ(g->Text2->text(), QStringLiteral("Record 1 di %1").arg(nelFile));
        EXPECT_EQ(Testo(g->Casella(1)), "Sughero");
    }
}

// The archive file moved away (or deleted) while its window is open: a write goes nowhere and is
// refused, with what happened to the file as its reason; the file put back, writes go in again.
TEST_F(Finestre, AnArchiveFileMovedAwayRefusesWritesSayingSo)
{
    Materiale("Sughero", 120, 0.045);
    const QString file = cartella.filePath("archivio.mdb.sqlite");
    const QString altrove = cartella.filePath("spostato.sqlite");
    auto f = Apri("Materiali");
    ASSERT_TRUE(QFile::rename(file, altrove));
    reg.box.clear();
    f->Funzioni("new");
    ASSERT_FALSE(reg.box.empty());
    EXPECT_TRUE(reg.box.back().testo.contains("Il nuovo record non è stato aggiunto")) << reg.box.back().testo.toStdString();
    EXPECT_TRUE(reg.box.back().testo.contains("il file dell'archivio è stato spostato, rinominato o cancellato"));
    EXPECT_EQ(f->Controllore().NumeroRecord(), 1);
    Digita(f->Casella(1), "Sughero biondo");
    reg.box.clear();
    f->Funzioni("save");
    ASSERT_FALSE(reg.box.empty());
    EXPECT_TRUE(reg.box.back().testo.contains("non sono state memorizzate")) << reg.box.back().testo.toStdString();
    EXPECT_TRUE(reg.box.back().testo.contains("spostato, rinominato o cancellato"));
    f->Controllore().Funzioni("cancel");

    ASSERT_TRUE(QFile::rename(altrove, file));
    reg.box.clear();
    f->Funzioni("new");
    EXPECT_TRUE(reg.box.empty()) << reg.testiBox().join('|').toStdString();
    EXPECT_EQ(f->Controllore().NumeroRecord(), 2);
    EXPECT_EQ(c.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt(), 2);
}

TEST_F(Finestre, TabInTheDescriptionMovesOnAndTypesNothing)
{
    Materiale("Sughero", 120, 0.045);
    auto f = Apri("Materiali");
    f->C1Tab1->SetCurrTab(1);
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    auto *descrizione = qobject_cast<QPlainTextEdit *>(f->Casella(1));
    ASSERT_NE(descrizione, nullptr);
    descrizione->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), descrizione);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(descrizione, &tab);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), descrizione);
    EXPECT_EQ(descrizione->toPlainText(), "Sughero");
}

TEST_F(Finestre, BridgePsiIsHeldWithinTenEitherWay)
{
    const CasellaArchivio &psi = SchedaPontiTermici().caselle[2];
    struct Caso {
        const char *testo;
        double atteso;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"10", 10, nullptr},
        {"-10", -10, "Trasmittanza lineica del ponte termico troppo bassa"},
        {"12.5", 10, "Trasmittanza lineica del ponte termico troppo elevata"},
        {"-3.5", -3.5, nullptr},
        {"-9.999", -9.999, nullptr},
    };
    LocaleProva locale("C");
    RilevaSeparatori();
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.testo);
        reg.scritture[0].clear();
        RigaArchivio r;
        ConfermaCasellaArchivio(psi, r, QString::fromLatin1(caso.testo));
        EXPECT_DOUBLE_EQ(r.value("trasm_lin").toDouble(), caso.atteso);
        const bool detto = reg.scritture[0].contains(QString::fromUtf8(caso.messaggio ? caso.messaggio : "-"));
        EXPECT_EQ(detto, caso.messaggio != nullptr);
    }
    RilevaSeparatori();
}

TEST_F(Finestre, BridgeCutAndPasteKeepTheHiddenColumnsAndNewStartsBare)
{
    LocaleProva locale("C");
    RilevaSeparatori();
    QImage schema(40, 30, QImage::Format_RGB32);
    schema.fill(Qt::yellow);
    QByteArray bmp;
    {
        QBuffer b(&bmp);
        b.open(QIODevice::WriteOnly);
        schema.save(&b, "BMP");
    }
    ASSERT_TRUE(c.Inserisci("PontiTermici",
                            {"tipologia", "Descrizione", "R_parete1", "s1", "l1", "trasm_lin", "A", "cond_met",
                             "nascondi", "immagine"},
                            {"Angoli", "Angolo tra pareti esterne", 2.1, 0.3, 1.5, -0.12, 0.8, 50.0, 0, bmp},
                            "ID_ponte_termico"));
    PonteTermicoAppunti.ID = 7;
    auto f = Apri("PontiTermici");
    EXPECT_EQ(PonteTermicoAppunti.ID, 0);
    EXPECT_TRUE(ArchivioPontiTermiciAperto);
    EXPECT_EQ(PonteTermicoSelezionato.descrizione, "Angolo tra pareti esterne");
    EXPECT_FALSE(f->ImmagineScheda().isEmpty());

    reg.risposte = {Risposta::Si};
    f->Funzioni("cut");
    EXPECT_EQ(f->Controllore().NumeroRecord(), 0);
    EXPECT_EQ(PonteTermicoAppunti.descrizione, "Angolo tra pareti esterne");
    EXPECT_EQ(f->C1Tab1->Caption(), "Elenco");
    reg.risposte = {Risposta::Si};
    f->Funzioni("paste");
    ASSERT_EQ(f->Controllore().NumeroRecord(), 1);
    const QVariant id = f->Controllore().Valore("ID_ponte_termico");
    for (const auto &[colonna, atteso] :
         std::vector<std::pair<const char *, double>>{{"R_parete1", 2.1}, {"s1", 0.3}, {"l1", 1.5}, {"A", 0.8},
                                                      {"cond_met", 50.0}, {"trasm_lin", -0.12}})
        EXPECT_DOUBLE_EQ(Colonna("PontiTermici", "ID_ponte_termico", id, colonna).toDouble(), atteso) << colonna;
    EXPECT_FALSE(Colonna("PontiTermici", "ID_ponte_termico", id, "immagine").isNull());

    f->Funzioni("new");
    ASSERT_EQ(f->Controllore().NumeroRecord(), 2);
    EXPECT_EQ(Testo(f->Casella(0)), "-");
    EXPECT_EQ(Testo(f->Casella(2)), "0.000");
    EXPECT_TRUE(f->ImmagineScheda().isEmpty());
    EXPECT_EQ(PonteTermicoSelezionato.ID, f->Controllore().Valore("ID_ponte_termico").toInt());
    Salva(*f, "archivio_ponti_termici_elenco.png");
    f->C1Tab1->SetCurrTab(1);
    QApplication::processEvents();
    Salva(*f, "archivio_ponti_termici_scheda.png");
    RilevaSeparatori();
}

TEST_F(Finestre, GeneratorBoxesHoldTheirBoundsAtBothEnds)
{
    struct Caso {
        int casella;
        const char *testo;
        double atteso;
        const char *messaggio;   // nullptr: silent
        int beep;
    };
    // Signalling checks let the minimum itself through and beep twice; the plain ones do not beep.
    const Caso casi[] = {
        {2, "-5", -0.0001, "Potenza utile del generatore troppo bassa", 0},
        {2, "100001", 100000, "Potenza utile del generatore troppo elevata", 0},
        {3, "0.05", 0.1, "Rendimento termico utile al 100% Pn troppo basso", 2},
        {3, "95", 1.5, "Rendimento termico utile al 100% Pn troppo elevato", 2},
        {4, "0.1", 0.1, nullptr, 0},
        {4, "1.6", 1.5, "Rendimento termico utile al 30% Pn troppo elevato", 2},
        {5, "2", 1.2, "Potenza degli ausiliari elettrici troppo elevata", 2},
        {5, "1.2", 1.2, nullptr, 0},
        {6, "100", 99, "Perdita verso l'ambiente attraverso l'involucro troppo elevata", 2},
        {7, "99", 99, nullptr, 0},
        {8, "-1", -0.001, "Perdita al camino con bruciatore spento troppo bassa", 2},
        {10, "0.5", 1, "Potenza assorbita dalla pompa di calore troppo bassa", 2},
        {10, "12", 10, "Potenza assorbita dalla pompa di calore troppo elevata", 2},
        {11, "-5", -0.001, "Differenza di temperatura tra fluido nel gen. e ambiente troppo bassa", 0},
        {11, "150", 100, "Differenza di temperatura tra fluido nel gen. e ambiente troppo elevata", 0},
    };
    LocaleProva locale("C");
    RilevaSeparatori();
    for (const Caso &caso : casi) {
        SCOPED_TRACE(std::to_string(caso.casella) + " " + caso.testo);
        const CasellaArchivio *casella = nullptr;
        for (const CasellaArchivio &c : SchedaGeneratori().caselle)
            if (c.indice == caso.casella && c.voci.empty())
                casella = &c;
        ASSERT_NE(casella, nullptr);
        reg.scritture[0].clear();
        reg.beep = 0;
        RigaArchivio r{{"PotenzaNom", 24.0}};
        ConfermaCasellaArchivio(*casella, r, QString::fromLatin1(caso.testo));
        EXPECT_NEAR(r.value(QString::fromUtf8(casella->colonna)).toDouble(), caso.atteso, 1e-6);
        if (caso.messaggio)
            EXPECT_TRUE(reg.scritture[0].contains(QString::fromUtf8(caso.messaggio))) << reg.scritture[0].join("|").toStdString();
        else
            EXPECT_TRUE(reg.scritture[0].filter("troppo").isEmpty());
        EXPECT_EQ(reg.beep, caso.beep);
    }
    RilevaSeparatori();
}

// An intervention's new generator is the project's copy of a row: a file's copy is held to the card's
// boxes and lists, but for the auxiliaries (a maximum read from the row's power) and the fuel (rows bring
// codes beyond the card's list).
TEST(SchedaGeneratori, AProjectsCopyOfARowIsHeldToTheCardsBoxesAndLists)
{
    int contate = 0;
    for (const CasellaArchivio &c : SchedaGeneratori().caselle) {
        if (c.tipo == TipoLegame::Testo)
            continue;
        std::string colonna = c.colonna;
        if (colonna == "Tipo" || colonna == "Pd" || colonna == "Pf" || colonna == "Pfbs")
            colonna[0] = char(std::tolower(colonna[0]));
        SCOPED_TRACE(colonna);
        const std::optional<Intervallo> i = IntervalloCampo(DoveCampo::DatiProgetto, "datiApe_GeneratoreNew_" + colonna + "4");
        if (c.massimoDaRiga || colonna == "TipoCombustibile") {
            EXPECT_FALSE(i);
            continue;
        }
        ASSERT_TRUE(i);
        if (c.voci.empty()) {
            EXPECT_EQ(i->minimo, c.minimo);
            EXPECT_EQ(i->massimo, c.massimo);
        } else {
            EXPECT_EQ(i->minimo, 0);
            EXPECT_EQ(i->massimo, double(c.voci.size() - 1));
        }
        ++contate;
    }
    EXPECT_EQ(contate, 14);
}

TEST_F(Finestre, TheGeneratorCardFollowsItsKindAndASaveChecksWhatTheKindShows)
{
    LocaleProva locale("C");
    RilevaSeparatori();
    const auto id = c.Inserisci("Generatori", {"Marca", "Modello", "Tipo", "PotenzaNom", "Rend100", "COP", "nascondi"},
                                {"Termica", "Caldaia 24", 0, 24.0, 0.93, 0.0, 0}, "ID_generatore");
    ASSERT_TRUE(id);
    auto f = Apri("Generatori");
    EXPECT_TRUE(ArchivioGeneratoriAperto);
    EXPECT_EQ(GeneratoreAppunti.id, 0);
    EXPECT_EQ(GeneratoreSelezionato.id, int(*id));
    // A NULL generation typology is the last entry, "Tipologia non schematizzata".
    EXPECT_EQ(f->Lista("TipologiaGenerazione")->currentIndex(), 11);
    EXPECT_EQ(f->Lista("TipoCombustione")->itemText(2), "A condensazione ");
    EXPECT_EQ(f->Lista("FluidoTermovettore")->currentText(), "Acqua");
    auto *combustione = f->findChild<QGroupBox *>("FrameCombustione");
    auto *pompa = f->findChild<QGroupBox *>("FramePompa");
    f->C1Tab1->SetCurrTab(1);
    QApplication::processEvents();
    EXPECT_TRUE(combustione->isVisible());
    EXPECT_FALSE(pompa->isVisible());
    Salva(*f, "archivio_generatori_scheda.png");

    // 95 typed into the efficiency and saved from the toolbar is held to 1.5, without a message.
    QWidget *rendimento = f->Casella(3);
    QFocusEvent dentro(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(rendimento, &dentro);
    static_cast<QLineEdit *>(rendimento)->selectAll();
    for (QChar ch : QStringLiteral("95")) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(rendimento, &k);
    }
    reg.beep = 0;
    f->Funzioni("save");
    EXPECT_EQ(Colonna("Generatori", "ID_generatore", *id, "Rend100").toDouble(), 1.5);
    EXPECT_EQ(reg.beep, 0);

    // A heat pump shows its own frame and caption; its save leaves the combustion fields alone.
    QComboBox *tipo = f->Lista("Tipo");
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    EXPECT_TRUE(f->Controllore().RecordModificato());
    EXPECT_FALSE(combustione->isVisible());
    EXPECT_TRUE(pompa->isVisible());
    EXPECT_EQ(f->findChild<QLabel *>("Label1(2)")->text(), "Potenza nominale [kW]");
    QLineEdit *rend = static_cast<QLineEdit *>(f->Casella(3));
    rend->setText("0.5");   // a combustion box left changed while hidden
    Digita(f->Casella(10), "3.5");
    f->Funzioni("save");
    EXPECT_EQ(Colonna("Generatori", "ID_generatore", *id, "Tipo").toInt(), 1);
    EXPECT_EQ(Colonna("Generatori", "ID_generatore", *id, "COP").toDouble(), 3.5);
    EXPECT_EQ(Colonna("Generatori", "ID_generatore", *id, "Rend100").toDouble(), 1.5);
    Salva(*f, "archivio_generatori_pompa.png");
    RilevaSeparatori();
}

// ---- Old archive files, written from their layouts -------------------------------------------------

void Testo1252(QByteArray &r, int posizione, int larghezza, const QString &t)
{
    for (int i = 0; i < larghezza; ++i) {
        char b = ' ';
        if (i < t.size())
            b = t[i] == QChar(u'ì') ? char(0xEC) : t[i] == QChar(u'à') ? char(0xE0) : char(t[i].toLatin1());
        r[posizione + i] = b;
    }
}

void Reale(QByteArray &r, int posizione, float v)
{
    quint32 bit;
    std::memcpy(&bit, &v, sizeof bit);
    qToLittleEndian(bit, r.data() + posizione);
}

// One material of the old materials file: 158 bytes, flag, description 100, type 25, then density,
// dry and humid permeability, conductivity, specific heat, vapour resistance, increase, conductance.
QByteArray RecordQom(const QString &descrizione, const QString &tipologia, std::array<float, 8> numeri)
{
    QByteArray r(158, '\0');
    r[0] = ' ';
    Testo1252(r, 1, 100, descrizione);
    Testo1252(r, 101, 25, tipologia);
    for (int i = 0; i < 8; ++i)
        Reale(r, 126 + 4 * i, numeri[std::size_t(i)]);
    return r;
}

// One bridge of the old bridges file: 144 bytes, flag, description 100, 3 unread, ten floats from 104.
QByteArray RecordQob(const QString &descrizione, std::array<float, 10> numeri)
{
    QByteArray r(144, '\0');
    Testo1252(r, 1, 100, descrizione);
    Testo1252(r, 101, 3, "abc");
    for (int i = 0; i < 10; ++i)
        Reale(r, 104 + 4 * i, numeri[std::size_t(i)]);
    return r;
}

QString Scrivi(const QTemporaryDir &d, const char *nome, const QByteArray &dati)
{
    const QString p = d.filePath(QString::fromLatin1(nome));
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(dati);
    return p;
}

TEST_F(Finestre, TheOldMaterialsFileComesInWholeOrNotAtAll)
{
    const QString cento = QString(99, QLatin1Char('x')) + QLatin1Char('y');
    const QByteArray dati = RecordQom("Polistirene espanso Forlì", "Isolanti", {30, 1.5, 2.5, 0.04, 1.45, 60, 10, 0}) +
                            RecordQom("   ", "Vuoti", {1, 1, 1, 1, 1, 1, 1, 1}) +
                            RecordQom(cento, "Laterizi", {1800, 0, 0, 0, 0.84, 7, 0, 0});
    auto f = Apri("Materiali");
    EXPECT_EQ(f->ImportaTabella(Scrivi(cartella, "vecchio.QOM", dati)), "");
    EXPECT_EQ(NumeroRecordImportati, 2);
    EXPECT_TRUE(reg.scritture[0].contains("Importazione dati terminata. Numero record importati: 2. Record vuoti del file tralasciati: 1"));
    const RisultatoSQL r = c.Interroga("SELECT \"Descrizione\", \"tipologia\", \"densità\", \"conducibilità\", "
                                       "\"conduttanza\", \"maggiorazione\" FROM \"Materiali\" ORDER BY \"ID_materiale\"");
    ASSERT_EQ(r.righe.size(), 2u);
    EXPECT_EQ(r.righe[0][0].toString(), "Polistirene espanso Forlì");
    EXPECT_EQ(r.righe[0][1].toString(), "Isolanti");
    EXPECT_FLOAT_EQ(r.righe[0][3].toFloat(), 0.04f);
    EXPECT_TRUE(r.righe[0][4].isNull());
    EXPECT_FLOAT_EQ(r.righe[0][5].toFloat(), 10);
    EXPECT_EQ(r.righe[1][0].toString(), cento);
    EXPECT_TRUE(r.righe[1][3].isNull());
    EXPECT_TRUE(r.righe[1][4].isNull());
    f->RiaggiornaRecADO();
    EXPECT_EQ(f->Controllore().NumeroRecord(), 2);

    // A tail shorter than a record is none: the whole records come in, and the user is told of the
    // 7 bytes left out.
    const std::size_t box = reg.box.size();
    EXPECT_EQ(f->ImportaTabella(Scrivi(cartella, "rotto.qom", dati + QByteArray(7, ' '))), "");
    EXPECT_EQ(NumeroRecordImportati, 2);
    EXPECT_EQ(c.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt(), 4);
    ASSERT_EQ(reg.box.size(), box + 1);
    EXPECT_EQ(reg.box.back().testo, "Il file termina con 7 byte che non formano un record intero (158 byte) e sono stati "
                                    "ignorati; record interi letti: 3.");

    // A row the database refuses rolls the whole file back and is named.
    ASSERT_TRUE(c.Esegui("CREATE TRIGGER rifiuta BEFORE INSERT ON \"Materiali\" WHEN NEW.\"tipologia\" = 'Laterizi' "
                         "BEGIN SELECT RAISE(ABORT, 'vietato'); END"));
    const QString rifiuto = f->ImportaTabella(Scrivi(cartella, "terzo.qom", dati));
    EXPECT_TRUE(rifiuto.contains("record 3")) << rifiuto.toStdString();
    EXPECT_EQ(c.Valore("SELECT COUNT(*) FROM \"Materiali\"").toInt(), 4);
    EXPECT_EQ(NumeroRecordImportati, 0);
}

TEST_F(Finestre, TheOldBridgesFileFillsTheTenColumnsInFileOrder)
{
    const QByteArray dati = RecordQob("  Pilastro d'angolo", {1.1f, 1.2f, 0.3f, 0.25f, 2, 3, 0.45f, 0.6f, 50, 0.002f}) +
                            RecordQob("", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    auto f = Apri("PontiTermici");
    EXPECT_EQ(f->ImportaTabella(Scrivi(cartella, "ponti.qob", dati)), "");
    EXPECT_EQ(NumeroRecordImportati, 1);
    const RisultatoSQL r = c.Interroga("SELECT \"Descrizione\", \"tipologia\", \"R_parete1\", \"R_parete2\", \"s1\", "
                                       "\"s2\", \"l1\", \"l2\", \"trasm_lin\", \"A\", \"cond_met\", \"spes_met\", "
                                       "\"immagine\" FROM \"PontiTermici\"");
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0][0].toString(), "Pilastro d'angolo");
    EXPECT_EQ(r.righe[0][1].toString(), "-");
    const float attesi[] = {1.1f, 1.2f, 0.3f, 0.25f, 2, 3, 0.45f, 0.6f, 50, 0.002f};
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(r.righe[0][2 + i].toFloat(), attesi[i]) << i;
    EXPECT_TRUE(r.righe[0][12].isNull());
    f->RiaggiornaRecADO();
    ASSERT_EQ(f->Controllore().NumeroRecord(), 1);
    EXPECT_EQ(Testo(f->Casella(2)), QLocale().toString(0.45, 'f', 3));

    // The bridges' exchange file brings back type, description, psi and picture as new rows (the
    // exchange files go through the program's archive connection).
    ASSERT_TRUE(ConnessioneArchivio().ApriSQLite(cartella.filePath("archivio.mdb.sqlite")));
    const QString xml = cartella.filePath("ponti.xml");
    EXPECT_EQ(f->EsportaTabella(xml), "");
    // The archive holds the exported row already: the user takes it again ("No" to leaving it out).
    reg.box.clear();
    reg.risposte = {Risposta::No};
    EXPECT_EQ(f->ImportaTabella(cartella.filePath("ponti_001.xml")), "");
    ASSERT_FALSE(reg.box.empty());
    EXPECT_TRUE(reg.box[0].testo.startsWith("Dei 1 record del file, 1 è già presente")) << reg.box[0].testo.toStdString();
    const RisultatoSQL dopo = c.Interroga("SELECT \"Descrizione\", \"trasm_lin\", \"ID_ponte_termico\" FROM "
                                          "\"PontiTermici\" ORDER BY \"ID_ponte_termico\"");
    ASSERT_EQ(dopo.righe.size(), 2u);
    EXPECT_EQ(dopo.righe[1][0].toString(), "Pilastro d'angolo");
    EXPECT_FLOAT_EQ(dopo.righe[1][1].toFloat(), 0.45f);
    EXPECT_NE(dopo.righe[1][2], dopo.righe[0][2]);
    ConnessioneArchivio().Chiudi();
}

} // namespace

TEST(FiltroGeneratori, EnteringATextBoxSelectsItsWholeText)
{
    DialogoFiltroArchivio d(OpzioniFiltroGeneratori());
    d.show();
    QApplication::setActiveWindow(&d);
    QApplication::processEvents();
    const auto tasto = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString &t = {}) {
        QWidget *f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QKeyEvent e(QEvent::KeyPress, k, m, t);
        QApplication::sendEvent(f, &e);
        QApplication::processEvents();
    };
    d.Option1[0]->click();   // "Marca"
    QApplication::processEvents();
    QLineEdit *marca = d.Text1[1];
    ASSERT_EQ(QApplication::focusWidget(), marca);
    for (QChar c : QStringLiteral("Ferroli"))
        tasto(0, Qt::NoModifier, QString(c));
    EXPECT_EQ(marca->text(), QStringLiteral("Ferroli"));
    EXPECT_FALSE(marca->hasSelectedText());
    // Away with Tab and back with Shift+Tab: the whole make is selected, so typing replaces it.
    tasto(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), marca);
    tasto(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), marca);
    EXPECT_EQ(marca->selectedText(), QStringLiteral("Ferroli"));
    tasto(0, Qt::NoModifier, QStringLiteral("B"));
    EXPECT_EQ(marca->text(), QStringLiteral("B"));
}
