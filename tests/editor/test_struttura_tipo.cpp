// The structure-type editor without its page: layer commands, the layer card's commit, totals and
// section, the window grid with a scripted dialog provider, the library lists' menu rules and the
// archive search on an SQLite archive.
#include "editor/struttura_tipo.h"

#include "archive_db/base_dati.h"
#include "archive_db/retini.h"
#include "archive_db/schema_archivio.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/ui/finestre_serramenti.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/sezione_struttura.h"
#include "model/stato_progetto.h"
#include "platform/connessione_sql.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "editor/struttura_tipo_prova.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

namespace {

// The slots below it can be marked in use by a test without touching the type being edited, and
// Slot + 1 serves as a type the editor is not showing.
constexpr int Slot = 7;

// Answers which array slot a field binding means. The layer is asked for at each call through
// SlotStratoCorrente(), so a move to another layer needs no new installation. Other places get 0.
int SlotProva(DoveCampo dove)
{
    switch (dove) {
    case DoveCampo::StrutturaSelezionata: return Slot;
    case DoveCampo::Strato: return SlotStratoCorrente();
    default: return 0;
    }
}

// The page as the layer commands see it: the refresh sorts by posizione as the list does.
class PaginaProva : public PaginaStrutturaTipo {
public:
    int StrutturaSelezionata() const override { return Slot; }
    QString Didascalia() const override { return QStringLiteral("casa.e10"); }
    void RiempiGrigliaStrati() override
    {
        ++aggiornamenti;
        // The range starts at 1 and ends at the shown layer count: slot 0 is not a layer, and the
        // slots after the last layer must not be drawn into the sort. A command that exchanges two
        // layers' posizione values therefore shows up as a changed slot order after this call.
        auto &s = StruttureEdilizieTipo[Slot].Strati;
        const int n = StatoEditorStrati().numstrati_struttura_corrente;
        std::stable_sort(s.begin() + 1, s.begin() + 1 + n,
                         [](const Strato &a, const Strato &b) { return a.posizione < b.posizione; });
    }
    void AggiornaSchedaMateriale() override { ++schede; }
    std::optional<QVariantMap> Materiale(int id) override
    {
        // 42 is the one material this archive holds. Any other id answers nullopt, which is how
        // the "muro" test gets a selected material that no longer exists.
        if (id != 42)
            return std::nullopt;
        return materiale;
    }
    int aggiornamenti = 0, schede = 0;
    QVariantMap materiale;
};

// Gives each test an empty project with one opaque type in Slot and no layer current. Layer tests
// then call TreStrati, and move with Vai so that the card follows the layer.
class StrutturaTipoProva : public ::testing::Test {
protected:
    // Two tests call this again in the middle of their body to start afresh, so it resets the
    // shared editor state field by field. The message recorder is not touched, and those who need
    // it empty clear it themselves.
    void SetUp() override
    {
        NuovoProgetto();
        ImpostaSlotCorrentiLegami({&SlotProva});
        StrutturaEdiliziaTipo &t = Tipo();
        t.usato = QStringLiteral("S");
        t.tipos = QStringLiteral("O");
        // The two surface resistances add up to 0.13 + 0.04 = 0.17, the constant that returns in
        // the expected resistances below.
        t.resistenza_termica_sup_interna = 0.13f;
        t.resistenza_termica_sup_esterna = 0.04f;
        EditorStrati &e = StatoEditorStrati();
        e.struttura = 0;
        e.numstrati_struttura_corrente = 0;
        // -1 means that no layer is current. Together with struttura 0 it makes the editor start
        // with no type shown, so a test has to set both before it uses the layer commands.
        e.strato_corrente = -1;
        e.StratoSalvato = Strato{};
        e.scheda = SchedaStrato{};
        // Cleared last, after the project and the type have been filled, so that a true found
        // later comes from the code under test.
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        ImpostaSlotCorrentiLegami({});
        // The scripted provider belongs to a test or to the derived fixture and ends with it, so
        // the global pointer to it is dropped before another test shows a dialog.
        InstallaFornitoreDialoghi(nullptr);
        IdMaterialeSelezionato = 0;
    }
    static StrutturaEdiliziaTipo &Tipo() { return StruttureEdilizieTipo[Slot]; }
    // Three layers A, B, C shown with layer 1 current.
    void TreStrati()
    {
        // Thickness and posizione both follow k, so A is 0.1 m, B 0.2 m and C 0.3 m, and a layer
        // can be recognised by its description after it has moved.
        for (int k = 1; k <= 3; ++k)
            Tipo().Strati[std::size_t(k)] = StratoProva(0.1f * float(k), 0.5f, k == 1 ? "A" : k == 2 ? "B" : "C", k);
        // Type, count and current layer are set before MostraStratoCorrente, which fills the card
        // from them.
        StatoEditorStrati().struttura = Slot;
        StatoEditorStrati().numstrati_struttura_corrente = 3;
        StatoEditorStrati().strato_corrente = 1;
        MostraStratoCorrente(pagina);
    }
    void Vai(int c)
    {
        // Goes through the handler of a row change instead of assigning strato_corrente, so the
        // card is refilled for the new layer as it is when the user picks a row.
        CambioRigaStrati(c, pagina);
    }
    // Descriptions are stored padded with blanks to 100 characters, hence the trim before
    // comparing.
    QString Descr(int k) const { return Tipo().Strati[std::size_t(k)].materiale.descrizione.trimmed(); }
    // Records the message boxes in box and the status texts in scritture[0], and answers questions
    // from the queue in risposte.
    RegistroMessaggi reg;
    PaginaProva pagina;
};

TEST_F(StrutturaTipoProva, TheResistanceAndTransmittanceOfTwoLayersUnderBothLocales)
{
    for (const char *loc : {"C", "it_IT.UTF-8"}) {
        LocaleProva l(loc);
        // The separators are read from the locale in force, so they have to be detected again
        // after each change and before any number is turned into text.
        RilevaSeparatori();
        Tipo().Strati[1] = StratoProva(0.20f, 0.50f, "Laterizio", 1);
        Tipo().Strati[2] = StratoProva(0.10f, 0.04f, "Isolante", 2);
        AggiornaTotaliOpaca(Tipo(), 2);
        // 0.20 / 0.50 = 0.4 and 0.10 / 0.04 = 2.5, plus 0.17 for the surfaces: R is 3.07 and U is
        // 1 / 3.07 = 0.3257, shown as 0.326.
        EXPECT_NEAR(Tipo().resistenza_termica, 0.4 + 2.5 + 0.17, 1e-5);
        EXPECT_NEAR(Tipo().trasmittanza, 1 / 3.07, 1e-5);
        EXPECT_NEAR(Tipo().spessore_totale, 0.30, 1e-6);
        const TestiTotali t = TestiTotaliStruttura(Tipo());
        const QString sep = QString::fromLatin1(std::string(loc) == "C" ? "." : ",");
        EXPECT_EQ(t.resistenza, "3" + sep + "070");
        EXPECT_EQ(t.trasmittanza, "0" + sep + "326");
    }
    // The last LocaleProva has gone out of scope and the former locale is back, so the separators
    // are detected once more for the code that runs later.
    RilevaSeparatori();
}

TEST_F(StrutturaTipoProva, ConductanceLayersZeroResistanceAndATypeWithoutLayers)
{
    // A layer with zero conductivity is counted by its conductance: 1 / 10 = 0.1, whatever its 0.5
    // m of thickness. The second layer has neither value and adds nothing.
    Strato g = StratoProva(0.5f, 0, "Intercapedine", 1);
    g.materiale.conduttanza = 10;
    Tipo().Strati[1] = g;
    Tipo().Strati[2] = StratoProva(0.3f, 0, "Nulla", 2);
    EXPECT_NEAR(CalcolaResistenzaStrati(Tipo(), 2), 0.1 + 0.17, 1e-6);

    // Nothing at all: the message, and U is kept.
    Tipo().resistenza_termica_sup_interna = Tipo().resistenza_termica_sup_esterna = 0;
    // With the surface resistances and the last conductance at zero the sum is 0, and U = 1 / R
    // cannot be formed.
    Tipo().Strati[1].materiale.conduttanza = 0;
    Tipo().trasmittanza = 0.8f;
    AggiornaTotaliOpaca(Tipo(), 2);
    EXPECT_EQ(Tipo().trasmittanza, 0.8f);
    EXPECT_TRUE(reg.scritture[0].contains(QString::fromUtf8("La resistenza termica della struttura non può essere nulla")));

    // No layers and a stored U of 0.5: R 2, silently.
    reg.scritture[0].clear();
    // With a count of 0 the calculation runs the other way: the stored U is taken as the input and
    // R becomes 1 / 0.5 = 2.
    Tipo().trasmittanza = 0.5f;
    AggiornaTotaliOpaca(Tipo(), 0);
    EXPECT_FLOAT_EQ(Tipo().resistenza_termica, 2.0f);
    EXPECT_TRUE(reg.scritture[0].filter(QStringLiteral("nulla")).isEmpty());
}

TEST_F(StrutturaTipoProva, LayerCommands)
{
    struct Caso {
        const char *nome;
        int corrente;
        const char *comando;
        std::deque<Risposta> risposte;
        QStringList ordine;        // descriptions of slots 1..n afterwards
        int dopo;                  // current layer afterwards
        const char *stato;         // a status text expected, or ""
    };
    // Deleting layer 2 keeps number 2 current, which is then C, while deleting the last steps back
    // to the new last. A moved layer stays current: "up" on C ends with C in slot 2 and 2 as the
    // current number. The words are case sensitive, so "Delete" does nothing.
    const std::vector<Caso> casi = {
        {"delete 2 of 3", 2, "delete", {Risposta::Si}, {"A", "C"}, 2, ""},
        {"delete answered No", 2, "delete", {Risposta::No}, {"A", "B", "C"}, 2, ""},
        {"delete the last", 3, "delete", {Risposta::Si}, {"A", "B"}, 2, ""},
        {"up on layer 1", 1, "up", {}, {"A", "B", "C"}, 1, ""},
        {"down on the last", 3, "down", {}, {"A", "B", "C"}, 3, ""},
        {"up on layer 3", 3, "up", {}, {"A", "C", "B"}, 2, ""},
        {"down on layer 1", 1, "down", {}, {"B", "A", "C"}, 2, ""},
        {"prev on layer 1", 1, "prev", {}, {"A", "B", "C"}, 1, "Primo strato della struttura"},
        {"next on the last", 3, "next", {}, {"A", "B", "C"}, 3, "Ultimo strato della struttura"},
        {"last", 1, "last", {}, {"A", "B", "C"}, 3, ""},
        {"deleteall", 2, "deleteall", {Risposta::Si}, {}, -1, ""},
        {"an unknown word", 2, "Delete", {}, {"A", "B", "C"}, 2, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case changes the layers, so each starts from a new project and a new A, B, C.
        SetUp();
        TreStrati();
        Vai(c.corrente);
        reg.risposte = c.risposte;
        // Cleared after the move to the starting layer, so that a text found below was written by
        // the command itself.
        reg.scritture[0].clear();
        Funzioni2(QString::fromLatin1(c.comando), pagina);
        const EditorStrati &e = StatoEditorStrati();
        // Fatal on a mismatch, because the loops below take their bounds from this count.
        ASSERT_EQ(e.numstrati_struttura_corrente, c.ordine.size());
        QStringList ordine;
        for (int k = 1; k <= e.numstrati_struttura_corrente; ++k) {
            ordine << Descr(k);
            // After a command posizione has to equal the slot number again. A gap or a duplicate
            // left here would upset the next sort of the list.
            EXPECT_EQ(Tipo().Strati[std::size_t(k)].posizione, k);
        }
        EXPECT_EQ(ordine, c.ordine);
        EXPECT_EQ(e.strato_corrente, c.dopo);
        // Slots freed by a delete must be marked "N", otherwise code that looks at usato would
        // still count them as layers.
        for (int k = e.numstrati_struttura_corrente + 1; k <= 3; ++k)
            EXPECT_EQ(Tipo().Strati[std::size_t(k)].materiale.usato, "N") << k;
        if (*c.stato) {
            EXPECT_TRUE(reg.scritture[0].contains(QString::fromLatin1(c.stato)));
        }
        // After "deleteall" the current layer is -1 and there is no card title to compare.
        if (e.strato_corrente >= 1) {
            EXPECT_EQ(e.scheda.Label4m, QStringLiteral("Strato %1").arg(e.strato_corrente));
        }
    }
}

TEST_F(StrutturaTipoProva, DeleteTitlesAndTheThirteenthNewLayer)
{
    TreStrati();
    Vai(2);
    reg.risposte = {Risposta::No};
    Funzioni2(QStringLiteral("delete"), pagina);
    ASSERT_EQ(reg.box.size(), 1u);
    // The two questions have different titles: deleting one layer puts "Progetto: " before the
    // file name, deleting all of them does not.
    EXPECT_EQ(reg.box[0].titolo, "Progetto: casa.e10 - Lista dei materiali");
    EXPECT_EQ(reg.box[0].testo, QString::fromUtf8("Attenzione! Lo strato numero 2 verrà cancellato.\r\n\r\nSi vuole procedere?"));
    reg.risposte = {Risposta::No};
    Funzioni2(QStringLiteral("deleteall"), pagina);
    EXPECT_EQ(reg.box[1].titolo, "casa.e10 - Lista dei materiali");
    // Both questions were answered No, and a refused delete must not mark the project as modified.
    EXPECT_FALSE(ProgettoModificato);

    // "new" clears what the slot held before, the front-mass flag included.
    Tipo().Strati[4].calcola_massa_superficiale = -1;
    // Slot 4 is the one that "new" takes after three layers. Leftovers are planted in it to show
    // that the command starts from a clean layer instead of just raising the count.
    Tipo().Strati[4].pattern = 5;
    Funzioni2(QStringLiteral("new"), pagina);
    EXPECT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 4);
    EXPECT_EQ(StatoEditorStrati().strato_corrente, 4);
    EXPECT_EQ(Tipo().Strati[4].calcola_massa_superficiale, 0);
    EXPECT_EQ(Tipo().Strati[4].pattern, 0);
    EXPECT_EQ(Tipo().Strati[4].materiale.usato, "S");
    EXPECT_TRUE(ProgettoModificato);
    // The count stands at 4 here, so eight more calls fill the type up to 12 layers, the largest
    // number allowed.
    for (int k = 5; k <= 12; ++k)
        Funzioni2(QStringLiteral("new"), pagina);
    EXPECT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 12);
    Funzioni2(QStringLiteral("new"), pagina);
    EXPECT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 12);
    // The refused call must stop before it writes: slot 13 keeps its empty usato instead of
    // becoming "S" beyond the count.
    EXPECT_EQ(Tipo().Strati[13].materiale.usato, QString());
    EXPECT_TRUE(reg.scritture[0].contains(QString::fromUtf8("Una struttura può avere al massimo 12 strati")));
}

TEST_F(StrutturaTipoProva, CancelAfterAnEditAndPrevCommitsTheCardFirst)
{
    LocaleProva l("C");
    RilevaSeparatori();
    TreStrati();
    Tipo().Strati[1].materiale.densita = 1800;
    // The layer is shown again after its density has been set, so that 1800 is the value "cancel"
    // goes back to.
    MostraStratoCorrente(pagina);
    SchedaStrato &k = StatoEditorStrati().scheda;
    // Text3_LostFocus stores the value in the layer and returns the text the box should show. The
    // page puts that text back into the box, and so does the test.
    k.Text3[4] = Text3_LostFocus(4, QStringLiteral("900"));
    EXPECT_FLOAT_EQ(Tipo().Strati[1].materiale.densita, 900);
    Funzioni2(QStringLiteral("cancel"), pagina);
    EXPECT_FLOAT_EQ(Tipo().Strati[1].materiale.densita, 1800);
    EXPECT_EQ(k.Text3[4], "1800.0");

    // A box typed in and not yet left reaches the layer when "prev" refuses the move.
    k.Text3[0] = QStringLiteral("0.25");
    // The flag marks a box whose text has changed but has not been committed. No focus loss
    // happens here, so the command has to notice the flag and commit the box itself.
    k.modificato[0] = true;
    Funzioni2(QStringLiteral("prev"), pagina);
    EXPECT_FLOAT_EQ(Tipo().Strati[1].spessore, 0.25f);
    // Layer 1 has no predecessor, so the current number stays, yet the thickness has been stored
    // by then.
    EXPECT_EQ(StatoEditorStrati().strato_corrente, 1);
}

TEST_F(StrutturaTipoProva, MuroTakesTheArchiveMaterial)
{
    LocaleProva l("C");
    RilevaSeparatori();
    TreStrati();
    // No material selected: the two-line notice and nothing else.
    Funzioni2(QStringLiteral("muro"), pagina);
    ASSERT_EQ(reg.box.size(), 1u);
    EXPECT_TRUE(reg.box[0].testo.startsWith(QString::fromUtf8("La finestra 'Archivio materiali' è chiusa")));

    IdMaterialeSelezionato = 42;
    // A material given by conductance, with conductivity 0. The null "maggiorazione" stands for an
    // empty database column, which the take has to cope with.
    pagina.materiale = {{"Descrizione", "Camera d'aria"}, {"tipologia", "Intercapedini"}, {QString::fromUtf8("conducibilità"), 0.0},
                        {"conduttanza", 5.0}, {QString::fromUtf8("densità"), 1.2}, {"pattern", 9},
                        {"maggiorazione", QVariant()}};
    reg.risposte = {Risposta::Si};
    Funzioni2(QStringLiteral("muro"), pagina);
    const Strato &s = Tipo().Strati[1];
    EXPECT_FLOAT_EQ(s.materiale.conduttanza, 5);
    EXPECT_FLOAT_EQ(s.materiale.conducibilita, 0);
    EXPECT_FLOAT_EQ(s.materiale.densita, 1.2f);
    // The archive material has no thickness, so the layer keeps the 0.1 m it had.
    EXPECT_FLOAT_EQ(s.spessore, 0.1f);
    // The hatch comes with the material's record but is stored on the layer itself, not in its
    // materiale part.
    EXPECT_EQ(s.pattern, 9);
    EXPECT_EQ(s.materiale.descrizione.trimmed(), "Camera d'aria");
    EXPECT_EQ(s.materiale.descrizione.size(), 100);
    // Option 1 is the conductance choice of the card. It has to follow the material, or box 3
    // would show and commit the wrong quantity.
    EXPECT_EQ(StatoEditorStrati().scheda.Option1m, 1);
    EXPECT_TRUE(ProgettoModificato);

    // A material gone from the archive is told, not taken.
    IdMaterialeSelezionato = 43;
    reg.risposte = {Risposta::Si};
    Funzioni2(QStringLiteral("muro"), pagina);
    EXPECT_TRUE(reg.box.back().testo.contains(QStringLiteral("non si trova")));
}

TEST_F(StrutturaTipoProva, TheCardCommitsThroughItsBindings)
{
    TreStrati();
    struct Caso {
        int indice;
        int opzione;
        const char *testo;
        // Exactly one of the two member pointers is set in each row, and the check below uses the
        // one that is not null to reach the value.
        float Strato::*campo;        // on the layer, or nullptr for the material
        float MaterialeStrato::*materiale;
        float atteso;
        const char *stato;           // the status text, or ""
        const char *mostra;          // what the box shows then (C locale)
    };
    // Values out of range are pulled to the nearest limit: 3 m becomes 2, 25000 becomes 20000,
    // 150% becomes 100 and -5 becomes -1. Some limits also write a status text and others are
    // silent. The percentage is accepted with or without its sign.
    const std::vector<Caso> casi = {
        {0, 0, "3", &Strato::spessore, nullptr, 2, "Spessore dello strato troppo elevato", "2.000"},
        {0, 0, "0", &Strato::spessore, nullptr, 0, "Spessore dello strato troppo basso", "0.000"},
        {4, 0, "25000", nullptr, &MaterialeStrato::densita, 20000, "Densità del materiale troppo elevata", "20000.0"},
        {6, 0, "150", nullptr, &MaterialeStrato::maggiorazione, 100, "", "100.00%"},
        {6, 0, "10.00%", nullptr, &MaterialeStrato::maggiorazione, 10, "", "10.00%"},
        {3, 0, "0", nullptr, &MaterialeStrato::conducibilita, 0, "", "0.000"},
        {3, 1, "4", nullptr, &MaterialeStrato::conduttanza, 4, "", "4.000"},
        {7, 0, "-5", nullptr, &MaterialeStrato::resistenza_vapore, -1, "", "-1"},
    };
    for (const char *loc : {"C", "it_IT.UTF-8"}) {
        LocaleProva l(loc);
        RilevaSeparatori();
        const bool it = std::string(loc) != "C";
        for (const Caso &c : casi) {
            SCOPED_TRACE(std::string(loc) + " Text3(" + std::to_string(c.indice) + ") " + c.testo);
            reg.scritture[0].clear();
            // Both quantities are made non-zero before every case. Committing box 3 must set one
            // and clear the other, and the check for zero would prove nothing if the previous case
            // had already cleared it.
            Tipo().Strati[1].materiale.conducibilita = 0.7f;
            Tipo().Strati[1].materiale.conduttanza = 3;
            // The option decides what box 3 means: 0 is conductivity, 1 is conductance.
            StatoEditorStrati().scheda.Option1m = c.opzione;
            QString testo = QString::fromLatin1(c.testo);
            // The table is written with decimal points. Under the Italian locale both the typed
            // text and the expected one need a comma.
            if (it)
                testo.replace(QLatin1Char('.'), QLatin1Char(','));
            const QString mostra = Text3_LostFocus(c.indice, testo);
            const Strato &s = Tipo().Strati[1];
            EXPECT_FLOAT_EQ(c.campo ? s.*c.campo : s.materiale.*c.materiale, c.atteso);
            QString atteso = QString::fromLatin1(c.mostra);
            if (it)
                atteso.replace(QLatin1Char('.'), QLatin1Char(','));
            EXPECT_EQ(mostra, atteso);
            if (*c.stato) {
                // The texts hold accented letters, so they are read as UTF-8 and not as Latin-1.
                EXPECT_TRUE(reg.scritture[0].contains(QString::fromUtf8(c.stato))) << reg.scritture[0].join('|').toStdString();
            }
            // Conductivity and conductance exclude each other in a layer, and a commit of either
            // clears the other, even when the value typed is 0.
            if (c.indice == 3) {
                EXPECT_FLOAT_EQ(c.opzione == 0 ? s.materiale.conduttanza : s.materiale.conducibilita, 0);
            }
        }
    }
    RilevaSeparatori();
    // Texts cut to their length and padded; the ventilation unit's efficiency into DatiProgetto.
    Text3_LostFocus(1, QString(30, QLatin1Char('x')));
    // Thirty characters go in and 25 remain, the full length of this field. The shorter
    // description below is padded to 100 instead.
    EXPECT_EQ(Tipo().Strati[1].materiale.tipologia, QString(25, QLatin1Char('x')));
    Text3_LostFocus(2, QStringLiteral("Mattone"));
    EXPECT_EQ(Tipo().Strati[1].materiale.descrizione, QStringLiteral("Mattone").leftJustified(100));
    reg.scritture[0].clear();
    // Box 17 is bound to the project data and not to the layer. 1.5 is above the limit of 1, so it
    // is stored as 1 and reported.
    EXPECT_EQ(Text3_LostFocus(17, QStringLiteral("1.5")), "1.0");
    EXPECT_FLOAT_EQ(DatiProgetto.UTA_efficenza_nominale_recuperatore, 1);
    EXPECT_TRUE(reg.scritture[0].contains(QStringLiteral("Valore troppo elevato")));

    // Without a current layer, or with the layers of another type, nothing is written anywhere.
    const StrutturaEdiliziaTipo prima = Tipo();
    // The first pair shows the right type but no layer. The second has a valid layer number that
    // belongs to another type, where a careless commit would write to layer 1 of Slot.
    for (const auto &[struttura, corrente] : {std::pair{Slot, -1}, std::pair{Slot + 1, 1}}) {
        StatoEditorStrati().struttura = struttura;
        StatoEditorStrati().strato_corrente = corrente;
        Text3_LostFocus(0, QStringLiteral("1"));
        Text3_LostFocus(2, QStringLiteral("Altro"));
        ScegliRetino(4, true);
        EXPECT_EQ(Tipo(), prima);
    }
    // struttura is still Slot + 1 after the loop. With a current layer but a different type shown,
    // "new" must leave the count at 3.
    StatoEditorStrati().strato_corrente = 1;
    Funzioni2(QStringLiteral("new"), pagina);
    EXPECT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 3);
}

TEST_F(StrutturaTipoProva, HatchChoicesMarkModifiedOnlyWhenTheUserMakesThem)
{
    TreStrati();
    // The second argument tells whether the choice came from the user. With false the layer takes
    // the hatch but the project stays unmodified.
    ScegliRetino(5, false);
    EXPECT_EQ(Tipo().Strati[1].pattern, 5);
    EXPECT_FALSE(ProgettoModificato);
    ScegliRetino(6, true);
    EXPECT_EQ(Tipo().Strati[1].pattern, 6);
    EXPECT_TRUE(ProgettoModificato);
    const ElencoRetini r = RetiniPredefiniti();
    // Hatch numbers start at 1 and the list of pictures at 0, so pattern 6 is picture 5. Pattern 0
    // means no hatch and gives an empty preview.
    EXPECT_EQ(AnteprimaRetino(6, Tipo().Strati[1], r), QImage::fromData(r.Immagine(5).immagine));
    EXPECT_TRUE(AnteprimaRetino(0, Tipo().Strati[1], r).isNull());
}

TEST_F(StrutturaTipoProva, UsedLayersMoveToTheFirstSlotsWithTheirResistance)
{
    Tipo().Strati[1] = StratoProva(0.20f, 0.50f, "A", 1);
    Tipo().Strati[2] = StratoProva(0.10f, 0.04f, "B", 2);
    Tipo().Strati[5] = StratoProva(0.05f, 0.025f, "E", 5);
    // Slots 1, 2 and 5 are in use, so E moves from 5 to 3 and its posizione is renumbered to
    // match. The returned count is the number of layers to pass to the resistance calculation.
    EXPECT_EQ(CompattaStrati(Tipo()), 3);
    EXPECT_EQ(Descr(3), "E");
    EXPECT_EQ(Tipo().Strati[3].posizione, 3);
    EXPECT_NE(Tipo().Strati[5].materiale.usato, "S");
    // 0.05 / 0.025 = 2.0 is E's share, which is found only if its thickness and conductivity moved
    // along with the description.
    EXPECT_NEAR(CalcolaResistenzaStrati(Tipo(), 3), 0.4 + 2.5 + 2.0 + 0.17, 1e-5);
}

TEST_F(StrutturaTipoProva, AZeroThicknessLayerInUseSurvivesTheProjectFile)
{
    // Marks the earlier types as in use too, so that the project has no gap before Slot when it is
    // written.
    for (int k = 1; k < Slot; ++k)
        StruttureEdilizieTipo[std::size_t(k)].usato = QStringLiteral("S");
    // An air gap with thickness 0 but a conductance of 5 is a real layer. Judging layers by
    // thickness would lose it and shift "Muro" into slot 1.
    Strato g = StratoProva(0, 0, "Camera", 1);
    g.materiale.conduttanza = 5;
    Tipo().Strati[1] = g;
    Tipo().Strati[2] = StratoProva(0.2f, 0.5f, "Muro", 2);
    QString errore;
    const QByteArray doc = CostruisciFileProgetto(false, &errore);
    ASSERT_FALSE(doc.isEmpty()) << errore.toStdString();
    QTemporaryDir d;
    const QString file = d.filePath("p.osv");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(doc);
    f.close();
    // Empties the project in memory, so that the values checked afterwards can have come from the
    // file alone.
    NuovoProgetto();
    ASSERT_EQ(LeggiFileProgetto(file, false).codice, 0);
    EXPECT_EQ(Tipo().Strati[1].materiale.descrizione.trimmed(), "Camera");
    EXPECT_FLOAT_EQ(Tipo().Strati[1].materiale.conduttanza, 5);
    EXPECT_EQ(Descr(2), "Muro");
}

// ---- Section drawing ----

TEST_F(StrutturaTipoProva, TheSectionOfTheTypesLayers)
{
    using E = ElementoDisegno;
    // Picks the boxes out of the drawing in their drawing order, so index 0 is the first layer
    // drawn, next to the text and line elements that are skipped.
    const auto riquadri = [](const DisegnoStruttura &d) {
        std::vector<E> r;
        for (const E &e : d.elementi)
            if (e.tipo == E::Tipo::Riquadro)
                r.push_back(e);
        return r;
    };
    // 0.1, 0.3 and 0 m, unhatched: two boxes 20 and 60 units wide from x 50 and 70, horizontal then
    // vertical lines; the third layer draws nothing.
    Tipo().Strati[1] = StratoProva(0.1f, 1, "x", 1);
    Tipo().Strati[2] = StratoProva(0.3f, 1, "x", 2);
    Tipo().Strati[3] = StratoProva(0.0f, 1, "x", 3);
    // Brings the type's totals up to date before the drawing. The layers add up to 0.4 m, and the
    // widths share 80 units in proportion: 0.1 / 0.4 gives 20 and 0.3 / 0.4 gives 60.
    AggiornaTotaliOpaca(Tipo(), 3);
    const DisegnoStruttura tre = DisegnoSezioneTipo(Tipo(), 3, RetiniPredefiniti());
    const std::vector<E> r = riquadri(tre);
    ASSERT_EQ(r.size(), 2u);
    // The corners a and b may be given in either order, so the left edge is the smaller x and the
    // width an absolute difference.
    EXPECT_NEAR(std::min(r[0].a.x(), r[0].b.x()), 50, 1e-4);
    EXPECT_NEAR(std::fabs(r[0].b.x() - r[0].a.x()), 20, 1e-4);
    EXPECT_NEAR(std::min(r[1].a.x(), r[1].b.x()), 70, 1e-4);
    EXPECT_NEAR(std::fabs(r[1].b.x() - r[1].a.x()), 60, 1e-4);
    EXPECT_EQ(r[0].riempimento, Qt::HorPattern);
    EXPECT_EQ(r[1].riempimento, Qt::VerPattern);
    QStringList numeri;
    for (const E &e : tre.elementi)
        if (e.tipo == E::Tipo::Testo)
            numeri << e.testo.trimmed();
    // The layer of zero thickness gets no number either, so the count of numbers matches the count
    // of boxes.
    EXPECT_EQ(numeri, (QStringList{"Interno", "Esterno", "1", "2"}));
    const QImage img = DisegnaSezioneStruttura(Tipo(), 3, QSize(600, 300), RetiniPredefiniti());
    // Saved before the comparison, so that the picture is there to look at when it differs from
    // the reference.
    img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/sezione_tipo_tre_strati.png"));
    const QImage rif(QStringLiteral(DERUVOD_FIXTURES "/sezioni/sezione_tipo_tre_strati.png"));
    ASSERT_FALSE(rif.isNull());
    // QImage compares the format as well as the pixels, so both pictures are brought to the same
    // one first.
    EXPECT_EQ(img.convertToFormat(QImage::Format_RGB32), rif.convertToFormat(QImage::Format_RGB32));

    // Seven unhatched layers: styles 2..7, then 2 again. A hatched layer takes its picture.
    SetUp();
    for (int k = 1; k <= 7; ++k)
        Tipo().Strati[std::size_t(k)] = StratoProva(0.05f, 1, "x", k);
    AggiornaTotaliOpaca(Tipo(), 7);
    std::vector<Qt::BrushStyle> stili;
    for (const E &e : riquadri(DisegnoSezioneTipo(Tipo(), 7, RetiniPredefiniti())))
        stili.push_back(e.riempimento);
    // Six brush styles are available for layers without a hatch. The seventh layer starts the
    // series again with the horizontal one.
    EXPECT_EQ(stili, (std::vector<Qt::BrushStyle>{Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern, Qt::HorPattern}));
    const QImage sette = DisegnaSezioneStruttura(Tipo(), 7, QSize(600, 300), RetiniPredefiniti());
    sette.save(QCoreApplication::applicationDirPath() + QStringLiteral("/sezione_tipo_sette_strati.png"));
    const QImage rifSette(QStringLiteral(DERUVOD_FIXTURES "/sezioni/sezione_tipo_sette_strati.png"));
    ASSERT_FALSE(rifSette.isNull());
    EXPECT_EQ(sette.convertToFormat(QImage::Format_RGB32), rifSette.convertToFormat(QImage::Format_RGB32));
    // Layer 2 gets a hatch of its own, and its box is the second of the list, index 1.
    Tipo().Strati[2].pattern = 5;
    const std::vector<E> conRetino = riquadri(DisegnoSezioneTipo(Tipo(), 7, RetiniPredefiniti()));
    EXPECT_FALSE(conRetino[1].immagine.isNull());
    // Kept for the documents; none without layers.
    EXPECT_FALSE(AggiornaSchemaStruttura(Slot, 7, QSize(600, 300)).isNull());
    EXPECT_FALSE(SchemiStruttureTipo[Slot].isEmpty());
    // A count of 0 has to clear the stored drawing, otherwise the documents would go on showing
    // the section of layers that are gone.
    AggiornaSchemaStruttura(Slot, 0, QSize(600, 300));
    EXPECT_TRUE(SchemiStruttureTipo[Slot].isEmpty());
}

// ---- Windows ----

class DialoghiScriptati : public FornitoreDialoghi {
public:
    // Notes the request first, then runs the hook, then answers with the front of the queue. The
    // order matters because the hook sees the shared values as the caller left them and can change
    // them before the caller reads the answer.
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        chiesti << nome;
        ultimi = ingresso;
        if (primaDiRispondere)
            primaDiRispondere(nome);
        // With no scripted answer left, the call goes on to the provider that was in place before.
        // A test uses this to reach the behaviour for a dialog that is not registered.
        if (risposte.empty())
            return fornitoreRegistro.Mostra(nome, ingresso);
        RispostaDialogo r = risposte.front();
        risposte.pop_front();
        return r;
    }
    // What a real dialog leaves besides its answer (the shared window values), run before answering.
    std::function<void(const QString &)> primaDiRispondere;
    QStringList chiesti;
    QVariantMap ultimi;
    std::deque<RispostaDialogo> risposte;
    // Bound when the object is built, so it has to be constructed before it is installed. Built
    // afterwards it would refer to itself, and an unscripted call would never end.
    FornitoreDialoghi &fornitoreRegistro = fornitoreDialoghi();
};

RispostaDialogo Ok(const QString &testo, QVariantMap altri = {})
{
    // The entry box answers "testo", the window dialogs "esito".
    altri.insert(QStringLiteral("testo"), testo);
    // Both keys carry the same text, so one helper can answer either kind of dialog. The extra
    // values pass through unless they use one of these two names.
    altri.insert(QStringLiteral("esito"), testo);
    return {true, altri};
}

TEST_F(StrutturaTipoProva, TheSingleAndTheDoubleWindow)
{
    StrutturaEdiliziaTipo &t = Tipo();
    t.tipos = QStringLiteral("V");
    t.nserr = 0;
    FinestraSingolaProva(t);
    AggiornaTrasmittanzaSerramento(Slot);
    EXPECT_NEAR(t.trasmittanza, 1.44, 1e-6);
    // The shown resistance is the inverse of the transmittance: 1 / 1.44 = 0.694.
    EXPECT_EQ(TestiTotaliStruttura(t).resistenza, "0.694");

    // Both windows become plain glass of 1 m² with a transmittance of 2 and no frame or panel, so
    // each has a resistance of 1 / 2 = 0.5.
    for (int j : {1, 2}) {
        t.Serramenti[std::size_t(j)] = Serramento{};
        t.Pannelli[std::size_t(j)] = PannelloSerramento{};
        t.Serramenti[std::size_t(j)].area_vetro = 1;
        t.Serramenti[std::size_t(j)].trasmittanza_vetrata = 2;
    }
    t.nserr = 1;
    t.resistenza_interspazio = 0.2f;
    AggiornaTrasmittanzaSerramento(Slot);
    // The two windows are joined by the gap, so the surface resistances facing it, 0.13 and 0.04,
    // are taken off and 0.2 is added: 0.5 - 0.13 + 0.2 - 0.04 + 0.5 = 1.03, a U of about 0.971.
    EXPECT_NEAR(t.trasmittanza, 1 / (0.5 - 0.13 + 0.2 - 0.04 + 0.5), 1e-6);
    // No glass in window 1: the U stays.
    t.Serramenti[1].area_vetro = 0;
    // With the glass area at 0 the calculation cannot be done, and a recognisable U shows that the
    // old value is left alone.
    t.trasmittanza = 0.9f;
    AggiornaTrasmittanzaSerramento(Slot);
    EXPECT_FLOAT_EQ(t.trasmittanza, 0.9f);
}

// The glazing row of the window grid through the real glazing dialog: the window's own codes are the
// dialog's remembered choices, and what the user picks comes back into the window.
TEST_F(StrutturaTipoProva, TheGlazingRowThroughTheRealDialog)
{
    LocaleProva l("it_IT.UTF-8");
    RilevaSeparatori();
    RegistraDialoghiSerramenti();
    // The other tests of the grid count on these dialogs not being registered.
    struct Togli {
        // A destructor is used so that the dialogs are unregistered even when a fatal assertion
        // leaves the test early. An empty function under a name takes its dialog away.
        ~Togli()
        {
            for (const char *n : {"angolo", "frmAngoloOrizz", "frmAngoloVert", "trasmsol", "tapparelle", "infisso",
                                  "frmInputVetrata", "gas", "telai", "vetro_trasm_lin", "vetrate", "apporti",
                                  "tapparelle2"})
                RegistraDialogo(QString::fromLatin1(n), {});
            // The dialog keeps its last choices in these globals, and -1 puts them back to nothing
            // chosen.
            SceltaTipoVetrata = SceltaTipoEmissivita = SceltaTipoDimensioni = SceltaTipoGas = SceltaTipoTelaio = -1;
        }
    } togli;
    StrutturaEdiliziaTipo &t = Tipo();
    t.tipos = QStringLiteral("V");
    t.nserr = 0;
    Serramento &w = t.Serramenti[1];
    w.trasmittanza_vetrata = 0;
    w.tipo_vetrata = 0, w.tipo_emiss = 1, w.tipo_dimensioni = 2, w.tipo_gas = 1;
    // Set up before the cell is pressed, because the real dialog runs its own event loop and the
    // press does not return until it has been closed.
    QuandoAperto([](QWidget *d) {
        // Ug 0 takes the table value of the window's choices: double glazing, 4-20-4, air.
        auto *testo = d->findChild<QLineEdit *>(QStringLiteral("Text1"));
        ASSERT_TRUE(testo);
        EXPECT_EQ(testo->text(), QStringLiteral("1,800"));
        // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the
        // signal is emitted by hand to imitate picking entry 3.
        emit d->findChild<QComboBox *>(QStringLiteral("Combo4"))->activated(3);
        d->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    });
    EXPECT_TRUE(PremiGrigliaSerramenti(Slot, 2, 1).memorizzato);
    // The new gas changes the table value from 1.8 to 2.4, and the gas code is stored with it. The
    // dimensions were not touched and come back as they were.
    EXPECT_FLOAT_EQ(w.trasmittanza_vetrata, 2.4f);
    EXPECT_EQ(w.tipo_gas, 3);
    EXPECT_EQ(w.tipo_dimensioni, 2);
}

TEST_F(StrutturaTipoProva, TheWindowGridByCell)
{
    LocaleProva l("C");
    RilevaSeparatori();
    DialoghiScriptati d;
    InstallaFornitoreDialoghi(&d);
    StrutturaEdiliziaTipo &t = Tipo();
    t.tipos = QStringLiteral("V");

    // "Non indicato": not editable anywhere.
    t.nserr = 2;
    // The refusal comes before any dialog is asked for, which the empty list of requests confirms.
    EXPECT_FALSE(PremiGrigliaSerramenti(Slot, 1, 1).memorizzato);
    EXPECT_TRUE(d.chiesti.isEmpty());
    EXPECT_EQ(reg.scritture[0].last(), "Griglia non editabile");
    // "Singolo": column 2 is no value cell.
    t.nserr = 0;
    EXPECT_FALSE(PremiGrigliaSerramenti(Slot, 1, 2).memorizzato);
    EXPECT_TRUE(d.chiesti.isEmpty());

    struct Caso {
        int riga;
        const char *dialogo;
        const char *risposta;
        float atteso;
        const char *stato;
        int rigaCorrente;
    };
    // Input is corrected before it is stored: 1500 is cut to 1000, -2.5 loses its sign and a glass
    // transmittance of 0 becomes 0.0001. The row made current afterwards does not follow from the
    // row number alone: 3 leads to 4, 5 leads to 9 and 7 stays on 7.
    const Caso casi[] = {
        {1, "inboxs", "1500", 1000, "Area del vetro troppo elevata", 1},
        {3, "inboxs", "-2.5", 2.5f, "", 4},
        {2, "vetrate", "0", 0.0001f, "Trasmittanza della parte vetrata troppo bassa", 0},
        {4, "telai", "1.8", 1.8f, "", 0},
        {5, "inboxs", "0", 0, "", 9},
        {6, "vetro_trasm_lin", "0.06", 0.06f, "", 0},
        {7, "inboxs", "0.3", 0.3f, "", 7},
        {8, "inboxs", "0.9", 0.9f, "", 0},
        {9, "inboxs", "0.02", 0.02f, "", 0},
        {10, "inboxs", "0", 0, "Perimetro del pannello troppo basso", 10},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.riga);
        reg.scritture[0].clear();
        d.risposte = {Ok(QString::fromLatin1(c.risposta))};
        // Reset for each cell, so that the true expected below belongs to this cell and not to an
        // earlier one.
        ProgettoModificato = false;
        const EsitoSerramento e = PremiGrigliaSerramenti(Slot, c.riga, 1);
        EXPECT_TRUE(e.memorizzato);
        EXPECT_EQ(e.rigaCorrente, c.rigaCorrente);
        EXPECT_EQ(d.chiesti.last(), c.dialogo);
        EXPECT_FLOAT_EQ(ValoreSerramento(t, c.riga, 1), c.atteso);
        EXPECT_TRUE(ProgettoModificato);
        if (*c.stato) {
            EXPECT_TRUE(reg.scritture[0].contains(QString::fromLatin1(c.stato))) << reg.scritture[0].join('|').toStdString();
        } else {
            // Other status texts are allowed here. The check is just that none complains about a
            // limit.
            EXPECT_TRUE(reg.scritture[0].filter(QStringLiteral("troppo")).isEmpty()) << reg.scritture[0].join('|').toStdString();
        }
    }
    // The calculator of the glass area writes back every dimension.
    d.primaDiRispondere = [&](const QString &) {
        // The window's present area must already be in the shared value when the dialog opens,
        // since the calculator starts from it.
        EXPECT_FLOAT_EQ(AreaVetroInfisso, t.Serramenti[1].area_vetro);
        AreaTelaioInfisso = 0.5f;
        PerimetroVetroInfisso = 6;
    };
    d.risposte = {Ok(QStringLiteral("2"))};
    PremiGrigliaSerramenti(Slot, 1, 1);
    // Removed at once, as the hook would otherwise overwrite the shared dimensions on each dialog
    // that follows.
    d.primaDiRispondere = nullptr;
    EXPECT_TRUE(d.ultimi.value("mostraCalcola").toBool());
    EXPECT_EQ(d.ultimi.value("valoreInfissoRichiesto").toInt(), 0);
    EXPECT_FLOAT_EQ(t.Serramenti[1].area_vetro, 2);
    EXPECT_FLOAT_EQ(t.Serramenti[1].area_telaio, 0.5f);
    EXPECT_FLOAT_EQ(t.Serramenti[1].perimetro_vetro, 6);
    // The glazing codes go to and come back from "vetrate".
    t.Serramenti[1].tipo_gas = 2;
    // The window goes in with gas code 2 and the answer brings 3, so the two checks tell the
    // outgoing code from the returned one.
    d.risposte = {Ok(QStringLiteral("1.1"), {{"sceltaTipoGas", 3}})};
    PremiGrigliaSerramenti(Slot, 2, 1);
    EXPECT_EQ(d.ultimi.value("sceltaTipoGas").toInt(), 2);
    EXPECT_EQ(t.Serramenti[1].tipo_gas, 3);

    // A cancelled dialog stores nothing; a dialog not registered says so and stores nothing.
    const StrutturaEdiliziaTipo prima = t;
    ProgettoModificato = false;
    // A default answer counts as not accepted.
    d.risposte = {RispostaDialogo{}};
    EXPECT_FALSE(PremiGrigliaSerramenti(Slot, 8, 1).memorizzato);
    // The press before has used up the single scripted answer, so this one reaches the registry
    // provider, where "telai" is not registered.
    EXPECT_FALSE(PremiGrigliaSerramenti(Slot, 4, 1).memorizzato);
    EXPECT_TRUE(reg.scritture[0].last().contains(QStringLiteral("\"telai\"")));
    // Compares the whole type, so a change to any field by the refused presses would show.
    EXPECT_EQ(t, prima);
    EXPECT_FALSE(ProgettoModificato);
    // "Doppio": column 2 edits window 2.
    t.nserr = 1;
    d.risposte = {Ok(QStringLiteral("1.3"))};
    EXPECT_TRUE(PremiGrigliaSerramenti(Slot, 1, 2).memorizzato);
    EXPECT_FLOAT_EQ(t.Serramenti[2].area_vetro, 1.3f);
}

TEST_F(StrutturaTipoProva, SwitchingToGlazedGivesPlacedStructuresAnFcOfOne)
{
    // Structures 1 and 2 are built from Slot and structure 3 from the next type, which must not be
    // affected.
    for (int k : {1, 2, 3}) {
        StruttureEdilizie[std::size_t(k)].usato = QStringLiteral("S");
        StruttureEdilizie[std::size_t(k)].struttura_tipo = k == 3 ? Slot + 1 : Slot;
    }
    StruttureEdilizie[2].Fc = 0.6f;
    CambiaTipoStruttura(Slot, 1);
    EXPECT_EQ(Tipo().tipos, "V");
    EXPECT_FLOAT_EQ(StruttureEdilizie[1].Fc, 1);
    // An Fc that was already set is kept. Just the zero value of structure 1 is replaced by 1, and
    // structure 3 keeps its 0.
    EXPECT_FLOAT_EQ(StruttureEdilizie[2].Fc, 0.6f);
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].Fc, 0);
    EXPECT_TRUE(ProgettoModificato);

    ProgettoModificato = false;
    // Choosing the number that is already set is no change: it returns false and leaves the
    // project unmodified.
    EXPECT_FALSE(CambiaNumeroSerramenti(Slot, Tipo().nserr));
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_TRUE(CambiaNumeroSerramenti(Slot, 2));
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(StrutturaTipoProva, RightClickRulesOfTheLists)
{
    // Types 1 to 5 are in use and 6 is the first free one. SetUp marks Slot as used, so that has
    // to be taken back for 7 to count as free.
    for (int k = 1; k <= 5; ++k)
        StruttureEdilizieTipo[std::size_t(k)].usato = QStringLiteral("S");
    StruttureEdilizieTipo[Slot].usato.clear();
    struct Caso {
        int slot;
        bool apri, cancella;
    };
    // Delete is offered for the last type in use, 5, so that no gap can open in the list. Slot 6
    // can be opened to create a new type, and 7 cannot because it would skip 6.
    for (const Caso &c : {Caso{5, true, true}, Caso{3, true, false}, Caso{6, true, false}, Caso{7, false, false}}) {
        const MenuElencoTipi m = RegoleMenuElenco(c.slot, false);
        EXPECT_EQ(m.apri, c.apri) << c.slot;
        EXPECT_EQ(m.cancellaAbilitata, c.cancella) << c.slot;
    }
    // No bridge type in use: P1 opens with delete disabled.
    const MenuElencoTipi p = RegoleMenuElenco(1, true);
    // With an empty list the first slot is also the first free one, so it follows the rule of slot
    // 6 above.
    EXPECT_TRUE(p.apri);
    EXPECT_FALSE(p.cancellaAbilitata);
    EXPECT_EQ(TitoloPonteTipo(12), "Ponte termico di progetto codice P12");
    EXPECT_EQ(TitoloStrutturaTipo(7), "Struttura edilizia di progetto codice S7");
}

// ---- Archive search ----

class RicercaArchivioProva : public StrutturaTipoProva {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the archive and the scripted provider are put on
        // top of the new project.
        StrutturaTipoProva::SetUp();
        ASSERT_TRUE(cartella.isValid());
        const QString file = cartella.filePath("archivio.sqlite");
        QString errore;
        ASSERT_TRUE(CreaArchivioVuoto(file, &errore)) << errore.toStdString();
        ASSERT_TRUE(ConnessioneArchivio().ApriSQLite(file));
        ConnessioneSQL &c = ConnessioneArchivio();
        const struct {
            const char *tipologia, *descrizione;
            int nascondi;
        } righe[] = {{"Pareti", "Muro dell'ingresso", 0}, {"Pareti", "Muro in laterizio", 0},
                     {"Coperture", "muro di copertura", 0}, {"Pareti", "Muro nascosto", -1},
                     {"Pareti", "Pannello 100% lana", 0}, {"Pareti", "Pannello 100 lana", 0}};
        // The records get the ids 1 to 6 in this order, and the tests refer to them by those
        // numbers. A nascondi of -1 hides record 4.
        for (const auto &r : righe)
            ASSERT_TRUE(c.Inserisci("StruttureEdilizie", {"tipologia", "Descrizione", "nascondi"},
                                    {r.tipologia, QString::fromUtf8(r.descrizione), r.nascondi}, "ID_struttura_edilizia"));
        InstallaFornitoreDialoghi(&d);
    }
    void TearDown() override
    {
        // The connection is closed before the temporary folder, a member, is destroyed with the
        // database file in it.
        ConnessioneArchivio().Chiudi();
        StrutturaTipoProva::TearDown();
    }
    std::vector<int> Cerca(const char *testo, bool esatta)
    {
        prese.clear();
        // Two answers are queued: the search box and then the list, which picks record 2. With a
        // single hit, or none, the second is not used, and the next assignment throws it away.
        d.risposte = {Ok(QString::fromUtf8(testo), {{"corrispondenzaEsatta", esatta}}),
                      RispostaDialogo{true, {{"IdRecordScelto", 2}}}};
        RicercaStruttura([this](int id) {
            prese.push_back(id);
            return true;
        });
        return prese;
    }
    QTemporaryDir cartella;
    DialoghiScriptati d;
    std::vector<int> prese;
};

TEST_F(RicercaArchivioProva, TheSearchBindsTheTextAndTakesTheRecord)
{
    // One hit with an apostrophe: taken at once, without the list.
    EXPECT_EQ(Cerca("  dell'ingresso ", false), std::vector<int>{1});
    // A single request shows that the list was skipped, and the hit was found although the text
    // had blanks around it.
    EXPECT_EQ(d.chiesti, QStringList{"inboxs"});
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(d.ultimi.value("titolo").toString(), "Ricerca struttura edilizia");
    // A literal "%" matches itself only.
    d.chiesti.clear();
    // As a wildcard the sign would also match record 6, "Pannello 100 lana", and the list would be
    // shown for two hits.
    EXPECT_EQ(Cerca("100%", false), std::vector<int>{5});
    EXPECT_EQ(d.chiesti, QStringList{"inboxs"});
    // Several hits, case-insensitive, the hidden one left out: the list dialog gets the description.
    d.chiesti.clear();
    EXPECT_EQ(Cerca("MURO", false), std::vector<int>{2});
    EXPECT_EQ(d.chiesti, (QStringList{"inboxs", "frmMultiRecord"}));
    EXPECT_EQ(d.ultimi.value("archivio").toString(), "Strutture edilizie");
    const QString condizione = d.ultimi.value("condizione").toString();
    const QVariantList valori = d.ultimi.value("valori").toList();
    // The condition carries placeholders and the values travel separately. Running both here shows
    // that they fit together and select what the list dialog would show.
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        "SELECT \"ID_struttura_edilizia\" FROM \"StruttureEdilizie\" WHERE " + condizione +
            " ORDER BY \"tipologia\", \"ID_struttura_edilizia\"",
        valori);
    ASSERT_TRUE(r.riuscito);
    QList<int> ids;
    for (const auto &riga : r.righe)
        ids << riga.value(0).toInt();
    // "Coperture" sorts before "Pareti", so 3 comes first, then 1 and 2 by id. Record 4 matches
    // the text but is hidden.
    EXPECT_EQ(ids, (QList<int>{3, 1, 2}));
    // The exact option: a part of a description finds nothing and says so.
    d.chiesti.clear();
    EXPECT_TRUE(Cerca("Muro", true).empty());
    EXPECT_EQ(reg.box.back().testo, "Nessuna struttura edilizia");
    // An exact search compares the whole description but still ignores the case.
    EXPECT_EQ(Cerca("muro IN laterizio", true), std::vector<int>{2});
    // A cancelled search box does nothing.
    ProgettoModificato = false;
    // Replaces the queue, which still holds the unused list answer of the search before.
    d.risposte = {RispostaDialogo{}};
    RicercaStruttura([this](int id) {
        prese.push_back(id);
        return true;
    });
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(RicercaArchivioProva, WithoutTheTakeNothingIsAsked)
{
    // An empty function means that nobody can take the record, so the search ends before the first
    // dialog and reports it in the status text.
    EXPECT_FALSE(RicercaPonte({}));
    EXPECT_TRUE(d.chiesti.isEmpty());
    EXPECT_TRUE(reg.scritture[0].last().contains(QStringLiteral("non ancora disponibile")));
}

} // namespace
