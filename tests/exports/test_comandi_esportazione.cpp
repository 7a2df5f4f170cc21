// The main window's export commands without windows: the chooser's preselection, the checks before a
// regional file as a table of projects and answers, the dispatch of every option to its command,
// title and writer, the common save step, and the end-to-end CENED command with its zip.
#include "exports/supporto_esportazioni.h"

#include "ambiente_prova.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/fornitore_dialoghi.h"
#include "exports/cened/dialogo_cened.h"
#include "exports/comandi/comandi_esportazione.h"
#include "exports/ui/frm_xml_regioni.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/impostazioni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>
#include <zip.h>

#include <gtest/gtest.h>

namespace {

// The owner dialogs answer as scripted and are counted.
class DialoghiProva final : public FornitoreDialoghi {
public:
    // Registers itself as the program's dialog provider on construction and clears the
    // registration on destruction, so no pointer to a destroyed test object stays installed.
    DialoghiProva() { InstallaFornitoreDialoghi(this); }
    ~DialoghiProva() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &) override
    {
        // The name is recorded before the answer is built, so a dialog that gets cancelled is
        // counted as well.
        mostrati << nome;
        RispostaDialogo r;
        r.confermata = conferma;
        // Stands in for the choice made in the CENED box: the lower-case member is what the test
        // scripts, the capitalised global is what the export command reads. A cancelled box leaves
        // the global as it was.
        if (nome == QLatin1String("frmMsgBoxCened") && conferma)
            VersioneCened = versioneCened;
        return r;
    }
    QStringList mostrati;
    // False makes each dialog return unconfirmed, which the owner commands treat as a cancel.
    bool conferma = true;
    // 1 selects the CENED+2 file with its zip, 0 the older CENED+1 file without one.
    int versioneCened = 1;
};

// One recorded writer call. The options object is reduced to its extended flag, the part these
// tests compare.
struct Scrittura {
    ScrittoreEsportazione scrittore;
    QString percorso, argomento;
    bool estesa;
};

// Every hook scripted: the chooser's answer, the file dialog's path, the recording writers.
class Comandi : public testing::Test {
protected:
    // Installs the scripted hooks and a project that passes the checks of the regions tested, so a
    // test case has to break just the field it is about.
    void SetUp() override
    {
        // The regional dialogs through the provider, as the program installs them.
        InstallaDialoghiEsportazione();
        // Settings and title are globals shared with other tests in the process; the copies taken
        // here are put back in TearDown.
        impostazioniPrima_ = Impostazioni;
        titoloPrima_ = TitoloProgetto;
        // Starts from an empty project so that nothing left by an earlier test can satisfy or fail
        // a check.
        DatiProgetto = TipoDatiProgetto{};
        TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
        c.Istat = QStringLiteral("037006");
        c.CodiceCatasto = QStringLiteral("A944");
        c.CAP = QStringLiteral("40121");
        c.provincia = QStringLiteral("BO");
        DatiProgetto.area_pavi = 120;
        // Any kind other than "A" serves here: the Aosta check reports "A" as a missing generator
        // unless district heating is on.
        DatiProgetto.tipog = QStringLiteral("C");
        DatiProgetto.immobile_piano = QStringLiteral("1");
        DatiProgetto.immobile_interno = QStringLiteral("3");
        DatiProgetto.datiApe.codice_certificato = QStringLiteral("123456");
        DatiProgetto.datiApe.codice_certificatore = QStringLiteral("8842");
        TitoloProgetto = QStringLiteral("Casa.osv");
        Impostazioni.SaveXMLDir = cartella_.path();
        VersioneEstesa5 = false;
        // The hooks are reached by reference, so the assignments below change the program's own
        // set. Their lambdas capture the fixture and read its members when called, which lets a
        // test change scelta, fileScelto or esito between two exports.
        AgganciEsportazione &a = agganciEsportazione();
        a.scegliRegione = [this] { return scelta; };
        a.scegliFile = [this](const RichiestaFile &r) {
            richieste.push_back(r);
            return fileScelto;
        };
        // A province missing from the table gives an empty region. The default site is in BO,
        // which is missing, so exports in tests that set no region raise no question about it.
        a.regioneProvincia = [this](const QString &sigla) { return regioni.value(sigla); };
        // Records the call and returns the scripted outcome without touching the disk, so the
        // file's content plays no part unless a test restores the real hooks.
        a.scrivi = [this](ScrittoreEsportazione s, const QString &p, const QString &arg, const OpzioniEsportazione &o) {
            scritture.push_back({s, p, arg, o.versioneEstesa});
            return esito;
        };
        fileScelto = cartella_.filePath(QStringLiteral("Casa.xml"));
    }
    void TearDown() override
    {
        // Must run before the fixture is destroyed, because the installed lambdas hold its
        // address.
        RipristinaAgganciEsportazione();
        Impostazioni = impostazioniPrima_;
        TitoloProgetto = titoloPrima_;
        DatiProgetto = TipoDatiProgetto{};
        // A confirmed CENED box may have left 0 in this global, so it is set back by hand; no copy
        // of it was taken in SetUp.
        VersioneCened = 1;
    }
    // The boxes shown, as their texts.
    QStringList Box() const { return registro.testiBox(); }

    // The folder and the files written in it are deleted when the fixture is destroyed.
    QTemporaryDir cartella_;
    RegistroMessaggi registro;
    DialoghiProva dialoghi;
    // In order: chooser confirmed, option code, extended-version tick.
    AgganciEsportazione::Scelta scelta{true, QStringLiteral("veneto"), false};
    QString fileScelto;
    QHash<QString, QString> regioni{{"RM", "Lazio"}, {"MI", "Lombardia"}};
    // Left as constructed it counts as a success; tests of a failure assign a refusal or an error
    // before exporting.
    EsitoEsportazione esito;
    std::vector<RichiestaFile> richieste;
    std::vector<Scrittura> scritture;

private:
    ImpostazioniProgramma impostazioniPrima_;
    QString titoloPrima_;
};

// The box text that marks a completed regional export; tests look for its presence or absence.
const QString Riuscito = QStringLiteral("File correttamente esportato");

} // namespace

TEST(SceltaRegione, PreselectionFromTheProvincesRegion)
{
    // The number is the expected option, -1 for no preselection. Case and outer spaces are
    // ignored, both spellings of Abruzzo lead to 6, and "cti" gives -1 although it is an option
    // code, since it is no region.
    const std::pair<const char *, int> casi[] = {
        {"Lombardia", 0},     {" EMILIA ROMAGNA ", 2}, {"abbruzzo", 6}, {"Abruzzo", 6}, {"Aosta", 12},
        {"Molise", -1},       {"", -1},                {"cti", -1},     {"Friuli Venezia Giulia", 8},
    };
    for (const auto &[regione, opzione] : casi)
        EXPECT_EQ(OpzionePreselezionata(QString::fromUtf8(regione)), opzione) << regione;
    // Twenty options, each code once, three columns of at most seven rows.
    QSet<QString> codici;
    // Sets drop duplicates, so a size equal to the number of options proves that no code and no
    // grid cell is used twice. Three columns of seven give 21 cells for 20 options, leaving one
    // free.
    QSet<std::pair<int, int>> posti;
    for (const OpzioneRegione &o : OpzioniRegioni()) {
        codici << QString::fromLatin1(o.codice);
        posti << std::pair(o.colonna, o.riga);
        EXPECT_TRUE(o.colonna >= 1 && o.colonna <= 3 && o.riga >= 1 && o.riga <= 7) << o.codice;
    }
    EXPECT_EQ(OpzioniRegioni().size(), 20u);
    EXPECT_EQ(codici.size(), 20);
    EXPECT_EQ(posti.size(), 20);
}

TEST_F(Comandi, ChecksBeforeTheFileAsATableOfProjectsAndAnswers)
{
    const QString cr = QStringLiteral("\r\n\r\n");
    // A row changes a good project through its function, scripts the answers, and states the first
    // box expected and whether a file is written.
    struct Caso {
        const char *nome;
        const char *regione;
        std::function<void(TipoDatiProgetto &)> progetto;
        std::deque<Risposta> risposte;
        QString box;          // the first box shown ("" none)
        bool scritto;
    };
    const QString sito = QStringLiteral("Non è possibile esportare il file per i seguenti motivi:") + cr;
    // The texts are compared exactly: this heading has a space after the colon, which the site
    // heading above lacks.
    const QString certificato = QStringLiteral("Il file non può essere esportato per i seguenti motivi: ") + cr;
    // SIPEE's reasons come with a question: no refusal before it.
    const QString sipee = QStringLiteral("Il file per SIPEE presenta i seguenti problemi:") + cr;
    const QString area = QStringLiteral("la superficie totale utile dell'edificio è nulla") + cr;
    const QString piano = QStringLiteral("Il valore del piano dell'immobile deve essere di tipo numerico. Ad esempio: primo piano=1, "
                                         "piano terra=0, primo seminterrato=-1, etc") + cr;
    // Starts with its own blank line, on top of the one that closes the last reason, so two
    // separators stand before the question.
    const QString domanda = cr + QStringLiteral("Si vuole esportare egualmente il file?");
    // Rows with several faults expect all their reasons in one box, in a fixed order: the checks
    // do not stop at the first. A code made of spaces counts as missing. For SIPEE the faults can
    // be overridden with Yes; for the other regions they block the export.
    const Caso casi[] = {
        {"all site codes", "veneto", [](TipoDatiProgetto &) {}, {}, Riuscito, true},
        {"istat and cap", "veneto",
         [](TipoDatiProgetto &d) {
             d.DatiClimatici.Istat = QStringLiteral("  ");
             d.DatiClimatici.CAP.clear();
         },
         {}, sito + QStringLiteral("manca il codice ISTAT della località") + cr + QStringLiteral("manca il CAP della località") + cr, false},
        {"cadastral code", "cti", [](TipoDatiProgetto &d) { d.DatiClimatici.CodiceCatasto.clear(); }, {},
         sito + QStringLiteral("manca il codice catastale della località") + cr, false},
        {"sipee no", "piemonte",
         [](TipoDatiProgetto &d) {
             d.area_pavi = 0;
             d.immobile_piano.clear();
         },
         {Risposta::No}, sipee + area + piano + domanda, false},
        {"sipee yes", "piemonte",
         [](TipoDatiProgetto &d) {
             d.area_pavi = 0;
             d.immobile_piano.clear();
         },
         {Risposta::Si}, sipee + area + piano + domanda, true},
        {"sipee interior", "piemonte", [](TipoDatiProgetto &d) { d.immobile_interno = QStringLiteral("3A"); }, {Risposta::No},
         sipee + QStringLiteral("Il valore dell'interno dell'immobile deve essere di tipo numerico.") + cr + domanda, false},
        {"er codes", "emilia romagna",
         [](TipoDatiProgetto &d) {
             d.datiApe.codice_certificato = QStringLiteral("12A");
             d.datiApe.codice_certificatore = QStringLiteral("  ");
         },
         {}, certificato + QStringLiteral("Il codice certificato deve essere di tipo numerico") + cr +
                 QStringLiteral("Inserire il codice certificatore") + cr, false},
        {"liguria empty code", "liguria", [](TipoDatiProgetto &d) { d.datiApe.codice_certificato.clear(); }, {},
         certificato + QStringLiteral("Inserire il codice certificato") + cr, false},
        {"aosta no generator", "aosta",
         [](TipoDatiProgetto &d) {
             d.tipog = QStringLiteral("A");
             d.area_pavi = 0;
         },
         {}, sito + QStringLiteral("il generatore è assente") + cr + area, false},
        {"aosta district heating", "aosta",
         [](TipoDatiProgetto &d) {
             d.tipog = QStringLiteral("A");
             d.rinnovabili_teleriscaldamento = 1;
         },
         {}, Riuscito, true},
    };
    // Taken before the loop, because each row alters the global project in place; without it the
    // faults would add up from row to row.
    const TipoDatiProgetto base = DatiProgetto;
    for (const Caso &c : casi) {
        DatiProgetto = base;
        c.progetto(DatiProgetto);
        registro.box.clear();
        registro.risposte = c.risposte;
        scritture.clear();
        scelta = {true, QString::fromUtf8(c.regione), false};
        EsportaFileRegioni();
        // Stops here if no box was shown, since first() on an empty list is invalid.
        ASSERT_FALSE(Box().isEmpty()) << c.nome;
        // Only the first box is compared: after a Yes to the SIPEE question the success box
        // follows it, and that one is looked for separately below.
        EXPECT_EQ(Box().first(), c.box) << c.nome;
        EXPECT_EQ(scritture.size(), c.scritto ? 1u : 0u) << c.nome;
        EXPECT_EQ(Box().contains(Riuscito), c.scritto) << c.nome;
        // The global flag has to follow each export, so a refused row after a successful one also
        // shows that it is reset.
        EXPECT_EQ(EsportazioneRiuscita, c.scritto) << c.nome;
    }
    // The SIPEE question defaults to No.
    DatiProgetto = base;
    // No answer is scripted for this run: the last row of the table left the queue empty, so the
    // answer recorded is the box's own default.
    DatiProgetto.area_pavi = 0;
    registro.box.clear();
    scelta = {true, QStringLiteral("piemonte"), false};
    EsportaFileRegioni();
    // Exactly one box: after the default No, no success message may follow the question.
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(registro.box[0].risposta, Risposta::No);
}

TEST_F(Comandi, AFileForAnotherRegionThanTheProjectsIsAskedAboutFirst)
{
    struct Caso {
        const char *regioneProgetto;   // the site's region as the archive spells it
        const char *provincia;
        const char *scelta;
        const char *domanda;           // "" none
    };
    // The question needs two regions that differ. "Abbruzzo" matches the option "abruzzo", "cti"
    // belongs to no region, and BO is not in the fixture's province table, so these rows expect
    // none. The wording also checks the article of each region: "nel Lazio", "per le Marche".
    const Caso casi[] = {
        {"Lombardia", "MI", "abruzzo", "Il progetto è in Lombardia: esportare il file per l'Abruzzo?"},
        {"Lazio", "RM", "marche", "Il progetto è nel Lazio: esportare il file per le Marche?"},
        {"Molise", "CB", "abruzzo", "Il progetto è in Molise: esportare il file per l'Abruzzo?"},
        {"Abbruzzo", "AQ", "abruzzo", ""},
        {"Aosta", "AO", "aosta", ""},
        {"Emilia Romagna", "BO", "emilia romagna", ""},
        {"Lombardia", "MI", "cti", ""},
        // No region on the site: the province's.
        {"", "MI", "veneto", "Il progetto è in Lombardia: esportare il file per il Veneto?"},
        {"", "BO", "veneto", ""},
    };
    const TipoDatiProgetto base = DatiProgetto;
    for (const Caso &c : casi) {
        // Each row runs with both answers. Where no question is expected the scripted answer must
        // make no difference, and the file is written both times.
        for (const Risposta r : {Risposta::No, Risposta::Si}) {
            DatiProgetto = base;
            DatiProgetto.DatiClimatici.regione = QString::fromUtf8(c.regioneProgetto);
            DatiProgetto.DatiClimatici.provincia = QString::fromUtf8(c.provincia);
            registro.box.clear();
            registro.risposte = {r};
            scritture.clear();
            dialoghi.mostrati.clear();
            scelta = {true, QString::fromUtf8(c.scelta), false};
            EsportaFileRegioni();
            // An empty string begins with its terminator, so its first character is 0 when no
            // question is expected.
            const bool chiesto = *c.domanda != 0;
            ASSERT_FALSE(registro.box.empty()) << c.scelta;
            if (chiesto) {
                EXPECT_EQ(registro.box[0].testo, QString::fromUtf8(c.domanda));
                EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNo);
            } else {
                EXPECT_EQ(Box(), QStringList{Riuscito}) << c.regioneProgetto << " " << c.scelta;
            }
            // No writes nothing and says nothing more; Yes writes the chosen region's file.
            const bool scritto = !chiesto || r == Risposta::Si;
            ASSERT_EQ(scritture.size(), scritto ? 1u : 0u) << c.regioneProgetto << " " << c.scelta;
            EXPECT_EQ(EsportazioneRiuscita, scritto);
            // Limited to the national writer, which receives the option code. The SACE writer used
            // for Emilia Romagna gets an empty argument, so the comparison would fail there.
            if (scritto && scritture[0].scrittore == ScrittoreEsportazione::APE2015) {
                EXPECT_EQ(scritture[0].argomento, QString::fromUtf8(c.scelta));
            }
            if (!scritto) {
                EXPECT_EQ(registro.box.size(), 1u);
            }
        }
    }
    // The question defaults to No.
    DatiProgetto = base;
    // The province is still BO, which has no region in the table, so the question can come from
    // the site's region alone.
    DatiProgetto.DatiClimatici.regione = QStringLiteral("Lombardia");
    registro.box.clear();
    // With the queue emptied, the answer is the default of the box.
    registro.risposte.clear();
    scritture.clear();
    scelta = {true, QStringLiteral("abruzzo"), false};
    EsportaFileRegioni();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].risposta, Risposta::No);
    EXPECT_TRUE(scritture.empty());
}

TEST_F(Comandi, NothingAfterACancelledChooserEvenWithoutSiteCodes)
{
    // Without the postal code a confirmed Veneto export would be refused with a box. Silence here
    // therefore shows that the cancel is handled before the checks.
    DatiProgetto.DatiClimatici.CAP.clear();
    // Cancelled with the extended version ticked, to tell whether the tick is stored even so.
    scelta = {false, QString(), true};
    EsportaFileRegioni();
    EXPECT_TRUE(Box().isEmpty());
    EXPECT_TRUE(richieste.empty());
    EXPECT_TRUE(scritture.empty());
    // The tick counts for either button.
    EXPECT_TRUE(VersioneEstesa5);
}

TEST_F(Comandi, EveryOptionReachesItsCommandTitleAndWriter)
{
    using S = ScrittoreEsportazione;
    // One row per option. An empty dialogo means that no owner dialog may open; an empty argomento
    // means that the writer is given no region code.
    struct Caso {
        const char *regione, *titolo;
        S scrittore;
        const char *argomento;
        const char *dialogo;
    } const casi[] = {
        {"lombardia", "Esporta file per Cened+", S::Cened, "", "frmMsgBoxCened"},
        {"piemonte", "Esporta file per SIPEE", S::APE2015Documento, "piemonte", ""},
        {"emilia romagna", "Esporta file per SACE", S::SACE, "", "frmMsgBoxSACE2016"},
        {"sicilia", "Esporta file per ENEA UTEE", S::APE2015, "sicilia", ""},
        {"veneto", "Esporta file per VE.NET", S::APE2015, "veneto", ""},
        {"liguria", "Esporta file per Ambiente Liguria", S::APE2015Documento, "liguria", ""},
        {"abruzzo", "Esporta file per ENEA UTEE", S::APE2015, "abruzzo", ""},
        {"umbria", "Esporta file per APE Umbria", S::APE2015, "umbria", ""},
        {"friuli venezia giulia", "Esporta file per APE Friuli Venezia Giulia", S::APE2015Documento, "friuli venezia giulia", ""},
        {"marche", "Esporta file per APE Marche", S::APE2015, "marche", ""},
        {"lazio", "Esporta file per APE Regione Lazio", S::APE2015, "lazio", ""},
        {"basilicata", "Esporta file per APE Regione Basilicata", S::APE2015, "basilicata", ""},
        {"aosta", "Esporta file per Regione Valle d'Aosta", S::APE2015Documento, "aosta", ""},
        {"trentino alto adige", "Esporta file per APE Trentino Alto Adige", S::APE2015, "trentino alto adige", ""},
        {"toscana", "Esporta file per APE Regione Toscana", S::APE2015, "toscana", ""},
        {"cti", "Esporta file per le Regioni in formato standard CTI", S::APE2015, "cti", ""},
        {"calabria", "Esporta file per APE Regione Calabria", S::APE2015, "calabria", ""},
        {"puglia", "Esporta file per APE Regione Puglia", S::APE2015, "puglia", ""},
        {"campania", "Esporta file per APE Regione Campania", S::APE2015, "campania", ""},
        {"sardegna", "Esporta file per APE Regione Sardegna", S::APE2015, "sardegna", ""},
    };
    // Keeps the table complete: an option added to the chooser without a row here fails at once.
    ASSERT_EQ(std::size(casi), OpzioniRegioni().size());
    // Both the global and the scripted box must say 0, as a confirmed box overwrites the global.
    // With 1 the Lombardia row would go on to the zip step, but the recording writer leaves no XML
    // file to pack.
    VersioneCened = 0;
    dialoghi.versioneCened = 0;
    for (const Caso &c : casi) {
        // Twenty options with and without the tick give forty exports; the lists are cleared each
        // time so that index 0 belongs to the current one.
        for (bool estesa : {false, true}) {
            richieste.clear();
            scritture.clear();
            dialoghi.mostrati.clear();
            registro.box.clear();
            scelta = {true, QString::fromUtf8(c.regione), estesa};
            EsportaFileRegioni();
            ASSERT_EQ(richieste.size(), 1u) << c.regione;
            EXPECT_EQ(richieste[0].titolo, QString::fromUtf8(c.titolo)) << c.regione;
            EXPECT_EQ(richieste[0].filtri, QStringList({"File XML (*.xml)", "Tutti (*.*)"}));
            ASSERT_EQ(scritture.size(), 1u) << c.regione;
            EXPECT_EQ(scritture[0].scrittore, c.scrittore) << c.regione;
            EXPECT_EQ(scritture[0].percorso, fileScelto) << c.regione;
            EXPECT_EQ(scritture[0].argomento, QString::fromUtf8(c.argomento)) << c.regione;
            // The extended file reaches the national writer only.
            EXPECT_EQ(scritture[0].estesa, estesa && c.scrittore == S::APE2015) << c.regione;
            EXPECT_EQ(dialoghi.mostrati, *c.dialogo ? QStringList{QString::fromUtf8(c.dialogo)} : QStringList{}) << c.regione;
            EXPECT_EQ(Box(), QStringList{Riuscito}) << c.regione;
        }
    }
    // An owner dialog cancelled: nothing asked, written or said.
    dialoghi.conferma = false;
    // These are the two options whose command opens a dialog of its own before asking for the
    // file.
    for (const char *r : {"lombardia", "emilia romagna"}) {
        richieste.clear();
        scritture.clear();
        registro.box.clear();
        scelta = {true, QString::fromLatin1(r), false};
        EsportaFileRegioni();
        EXPECT_TRUE(richieste.empty()) << r;
        EXPECT_TRUE(scritture.empty()) << r;
        EXPECT_TRUE(Box().isEmpty()) << r;
    }
}

TEST_F(Comandi, SaveStepProposalCancelFolderAndSuffix)
{
    // Casa.osv proposes Casa.xml in the last export folder.
    scelta = {true, QStringLiteral("veneto"), false};
    // A folder other than the fixture's, so that the request's folder can only come from the
    // setting just changed.
    const QString prima = cartella_.filePath(QStringLiteral("prima"));
    Impostazioni.SaveXMLDir = prima;
    QDir().mkpath(prima);
    // An empty path is how the file hook reports that the user cancelled.
    fileScelto.clear();
    EsportaFileRegioni();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].nome, QStringLiteral("Casa.xml"));
    EXPECT_EQ(richieste[0].cartella, prima);
    EXPECT_EQ(richieste[0].suffisso, QStringLiteral("xml"));
    // Cancel: nothing written, the folder kept, no success.
    EXPECT_TRUE(scritture.empty());
    EXPECT_EQ(Impostazioni.SaveXMLDir, prima);
    EXPECT_TRUE(Box().isEmpty());
    EXPECT_FALSE(EsportazioneRiuscita);

    // A name typed without extension gets ".xml"; .../casa/casa.xml stores .../casa at once.
    const QString casa = cartella_.filePath(QStringLiteral("casa"));
    QDir().mkpath(casa);
    // The path has no extension, so the suffix has to be added before the writer is called.
    fileScelto = casa + QStringLiteral("/casa");
    EsportaFileRegioni();
    ASSERT_EQ(scritture.size(), 1u);
    EXPECT_EQ(scritture[0].percorso, casa + QStringLiteral("/casa.xml"));
    // The folder stored is that of the chosen file. The next check reads it back from the saved
    // settings, so it must not wait for the program to close.
    EXPECT_EQ(Impostazioni.SaveXMLDir, casa);
    EXPECT_EQ(LeggiImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveXMLDir")), casa);

    // A project never saved gets no proposal: the dialog shows the name it last held, the CENED
    // command an empty one.
    TitoloProgetto = QStringLiteral("(senza nome)");
    // The two earlier exports left their requests in the list; without this the size check below
    // would count them too.
    richieste.clear();
    EsportaFileRegioni();
    ASSERT_EQ(richieste.size(), 1u);
    // The name comes from the export to casa.xml above, so this check depends on that step having
    // run first.
    EXPECT_EQ(richieste[0].nome, QStringLiteral("casa.xml"));
    richieste.clear();
    scelta = {true, QStringLiteral("lombardia"), false};
    // Chooses the CENED+1 path, which needs no zip after the recorded write.
    dialoghi.versioneCened = 0;
    EsportaFileRegioni();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].nome, QString());
    EXPECT_EQ(NomeProposto(QStringLiteral("Casa.osv"), QStringLiteral("xml")), QStringLiteral("Casa.xml"));
}

TEST_F(Comandi, AWritersRefusalOrAWriteFailureIsShownAndNoSuccess)
{
    // The CTI format belongs to no region, so no question comes before the writer and its refusal
    // is the first box.
    scelta = {true, QStringLiteral("cti"), false};
    esito = EsitoEsportazione::Rifiutato(QStringLiteral("Il file non è stato esportato: manca il CAP"));
    EsportaFileRegioni();
    EXPECT_EQ(Box(), QStringList{QStringLiteral("Il file non è stato esportato: manca il CAP")});
    EXPECT_EQ(registro.box[0].icona, Icona::Critico);
    EXPECT_FALSE(EsportazioneRiuscita);

    // The real CENED+1 writer into a folder without write permission.
    RipristinaAgganciEsportazione();
    scelta = {true, QStringLiteral("lombardia"), false};
    dialoghi.versioneCened = 0;
    // Restoring the hooks brought back the real chooser and file dialog together with the real
    // writer; the two that would open a window are scripted again.
    AgganciEsportazione &a = agganciEsportazione();
    a.scegliRegione = [this] { return scelta; };
    a.scegliFile = [this](const RichiestaFile &) { return fileScelto; };
    // A file where the folder should be: nothing can be created under it (even for root).
    const QString finto = cartella_.filePath(QStringLiteral("non_cartella"));
    {
        QFile f(finto);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The parent of this path is a plain file, so opening the target fails whatever rights the
    // test runs with.
    fileScelto = finto + QStringLiteral("/Casa.xml");
    AmbienteProva ambiente;
    // Fills the whole project for the real writer. The region is set afterwards, because the
    // builder would otherwise overwrite it.
    Costruisci(ambiente, Progetti[0].costruisci);
    DatiProgetto.DatiClimatici.regione = QStringLiteral("Lombardia");   // no question about the region
    // Drops the refusal box of the first half, whose critical icon could otherwise pass for the
    // one expected here.
    registro.box.clear();
    EsportaFileRegioni();
    EXPECT_FALSE(QFile::exists(fileScelto));
    ASSERT_FALSE(Box().isEmpty());
    EXPECT_FALSE(Box().contains(Riuscito)) << Box().join(QStringLiteral(" | ")).toStdString();
    // The last box is examined because other messages may come before the one about the failed
    // write.
    EXPECT_EQ(registro.box.back().icona, Icona::Critico);
    EXPECT_FALSE(EsportazioneRiuscita);
}

TEST_F(Comandi, ItacaKindFromTheRegionAndCategoryWithItsMessage)
{
    // The kind depends on region and category together: MI gives 1, RM gives 2 for "E.1(2)" and 3
    // for "E.2". XX has no region in the table and falls back to 1, even with the category that
    // gives 3 in RM.
    struct Caso {
        const char *provincia, *categoria;
        int tipo;
    } const casi[] = {{"MI", "E.1(2)", 1}, {"RM", "E.1(2)", 2}, {"RM", "E.2", 3}, {"XX", "E.2", 1}};
    for (const Caso &c : casi) {
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(c.provincia);
        DatiProgetto.categoria = QString::fromLatin1(c.categoria);
        scritture.clear();
        richieste.clear();
        registro.box.clear();
        EsportaFileItaca();
        ASSERT_EQ(scritture.size(), 1u) << c.provincia << c.categoria;
        EXPECT_EQ(scritture[0].scrittore, ScrittoreEsportazione::Itaca);
        // The kind travels as text through the argument that carries the region code for the other
        // writers.
        EXPECT_EQ(scritture[0].argomento, QString::number(c.tipo)) << c.provincia << c.categoria;
        EXPECT_EQ(richieste[0].titolo, QStringLiteral("Esporta file per ITACA"));
        ASSERT_EQ(registro.box.size(), 1u);
        // Unlike the regional exports, this success message names the file and has a title of its
        // own.
        EXPECT_EQ(registro.box[0].testo, QStringLiteral("File '") + fileScelto + QStringLiteral("' correttamente esportato"));
        EXPECT_EQ(registro.box[0].titolo, QStringLiteral("Rododiz Ovuvidedivez 10 - Esportazione file per protocollo ITACA"));
    }
    // The scripted error text must be shown as it is, with no success message beside it.
    esito = EsitoEsportazione::NonRiuscito(QStringLiteral("Impossibile scrivere il file"));
    registro.box.clear();
    EsportaFileItaca();
    EXPECT_EQ(Box(), QStringList{QStringLiteral("Impossibile scrivere il file")});
}

TEST_F(Comandi, PreviousVersionExportStoresItsOwnFolder)
{
    const QString progetti = cartella_.filePath(QStringLiteral("progetti"));
    QDir().mkpath(progetti);
    Impostazioni.SaveOsvDir = progetti;
    // Typed without an extension and with a space in the name: the command must append ".osv" and
    // leave the rest alone.
    fileScelto = progetti + QStringLiteral("/Casa vecchia");
    EsportaVersionePrecedente();
    ASSERT_EQ(richieste.size(), 1u);
    EXPECT_EQ(richieste[0].titolo, QStringLiteral("Esportazione archivio Deruvod"));
    EXPECT_EQ(richieste[0].nome, QStringLiteral("Casa.osv"));
    EXPECT_EQ(richieste[0].filtri.first(), QStringLiteral("Progetto Deruvod Daruvorezuzi 7 (*.osv)"));
    ASSERT_EQ(scritture.size(), 1u);
    EXPECT_EQ(scritture[0].scrittore, ScrittoreEsportazione::VersionePrecedente);
    EXPECT_EQ(scritture[0].percorso, progetti + QStringLiteral("/Casa vecchia.osv"));
    EXPECT_EQ(Impostazioni.SaveOsvDir, progetti);
    // The folders for projects and for XML files are separate settings, and this export may change
    // only the first.
    EXPECT_EQ(Impostazioni.SaveXMLDir, cartella_.path());
}

namespace {

// Lists the entry names of a zip in archive order. An archive that cannot be opened gives an empty
// list, so comparing with the expected names fails without a separate check.
QStringList VociZip(const QString &percorso)
{
    QStringList v;
    int errore = 0;
    zip_t *z = zip_open(QFile::encodeName(percorso).constData(), ZIP_RDONLY, &errore);
    if (!z)
        return v;
    // Each name is copied into a QString while the archive is open; the pointers from libzip do
    // not outlive zip_close.
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        v << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    zip_close(z);
    return v;
}

} // namespace

TEST_F(Comandi, CenedCommandEndToEndWithItsZip)
{
    // Back to the real hooks, so the writer and the zip step work on actual files; the two window
    // hooks are then scripted again.
    RipristinaAgganciEsportazione();
    AgganciEsportazione &a = agganciEsportazione();
    a.scegliRegione = [this] { return scelta; };
    a.scegliFile = [this](const RichiestaFile &) { return fileScelto; };
    AmbienteProva ambiente;
    Costruisci(ambiente, Progetti[0].costruisci);
    DatiProgetto.DatiClimatici.regione = QStringLiteral("Lombardia");   // no question about the region
    const QString zip = cartella_.filePath(QStringLiteral("Casa.zip"));
    {
        // An older file that is not a zip already has the target name. The command must replace
        // it: opening it as an archive to add an entry would fail.
        QFile vecchio(zip);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    scelta = {true, QStringLiteral("lombardia"), false};
    dialoghi.versioneCened = 1;
    EsportaFileRegioni();
    EXPECT_TRUE(QFile::exists(fileScelto));
    EXPECT_EQ(VociZip(zip), QStringList{QStringLiteral("Casa.xml")});
    // The order matters: the message about the zip comes first and the general success message
    // closes the export.
    EXPECT_EQ(Box(), QStringList({QStringLiteral("E' stato creato il file '") + zip +
                                      QStringLiteral("' per poterlo importare nella procedura CENED+2"),
                                  Riuscito}));
    EXPECT_TRUE(LeggiFile(fileScelto).contains("calcolo"));

    // CENED+1 when chosen: the older file, no zip made again.
    QFile::remove(zip);
    // Both results of the first run are deleted, so what exists after the second export was made
    // by it.
    QFile::remove(fileScelto);
    registro.box.clear();
    dialoghi.versioneCened = 0;
    EsportaFileRegioni();
    EXPECT_TRUE(QFile::exists(fileScelto));
    EXPECT_FALSE(QFile::exists(zip));
    pugi::xml_document doc;
    const QByteArray testo = LeggiFile(fileScelto);
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    // The root element tells the older format from the one written above, which contains
    // "calcolo".
    EXPECT_STREQ(doc.document_element().name(), "dati");
    EXPECT_EQ(Box(), QStringList{Riuscito});
}

TEST(ControlliEsportazione, NumericTextInTheUsersLocale)
{
    // The decimal separator follows the locale: "1.5" is numeric under C, "1,5" under Italian.
    // Outer spaces are allowed, while empty or blank text and digits followed by a letter are not
    // numbers.
    struct Caso {
        const char *locale, *testo;
        bool numerico;
    } const casi[] = {
        {"C", "1.5", true},          {"C", " -1 ", true},         {"C", "", false}, {"C", "  ", false},
        {"C", "12A", false},         {"it_IT.UTF-8", "1,5", true}, {"it_IT.UTF-8", "0", true},
        {"it_IT.UTF-8", "3A", false},
    };
    for (const Caso &c : casi) {
        // Created inside the loop so that each row runs under its own locale and the object is
        // gone before the next row sets another.
        LocaleProva locale(c.locale);
        EXPECT_EQ(TestoNumerico(QString::fromUtf8(c.testo)), c.numerico) << c.locale << " '" << c.testo << "'";
    }
}
