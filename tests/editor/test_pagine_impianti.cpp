// The plant, renewable and library-card pages of the project window, driven through their boxes,
// ticks and options.
#include "editor/pagine/caselle_impianti.h"
#include "engine/stato_servizi.h"
#include "editor/pagine/pagine.h"
#include "editor/progetto.h"
#include "model/finestra_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/legatore.h"
#include "platform/valori.h"
#include "servizi_finestre/variabili_avvio.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "editor/pagine_prova.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Fixture for the plant, renewable and card pages. A test sets the project globals, calls
// VisualizzaProgetto so the controls show them, acts through Scrivi or a click, then reads back
// both the global and the control. The message panel and beep counter in registro record what a
// commit reported. Tests that replace a service callback put it back to null before they end,
// since the globals outlive the test body.
class PagineImpianti : public ProvaPagine {
protected:
    // Text1 is one family among several, so a bare index is not enough to name a box; this helper
    // fixes the family for the tests.
    QLineEdit *Box(int indice) const { return w->Casella(static_cast<int>(FamigliaCasella::Text1), indice); }
    // Types into the box as a user would (also the text it already shows) and moves the focus away.
    QString Scrivi(QLineEdit *c, const QString &testo)
    {
        // Clearing first makes the following setText a real change even when the box already holds
        // that text. Without it QLineEdit would see equal text and emit no textChanged.
        c->clear();
        c->setText(testo);
        // Conferma stands for the loss of focus: it runs the binding's commit, which may hold the
        // value to a limit and rewrite the box. The text returned afterwards is therefore the
        // accepted form, not necessarily the typed one.
        w->legatore().Conferma(c);
        return c->text();
    }
    bool Attivo(const char *nome) const
    {
        // The lookup failure is recorded here, so EXPECT_FALSE(Attivo(...)) cannot pass quietly on
        // a misspelt name, although a missing control also returns false.
        QWidget *c = w->Controllo(QString::fromLatin1(nome));
        EXPECT_NE(c, nullptr) << nome;
        return c && c->isEnabled();
    }
    template <class T> T *Di(const char *nome) const
    {
        // A control that exists under this name but has another type gives null too, and is
        // reported the same way. The expectation does not stop the test, which is why several
        // callers follow with ASSERT_NE before using the pointer.
        T *c = qobject_cast<T *>(w->Controllo(QString::fromLatin1(nome)));
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
};

} // namespace

// Needs no window and no locale: it walks the static tables and checks that they agree with one
// another and with the project structure.
TEST(TabelleImpianti, EveryText1BoxHasOneBindingOrIsAFixedReferenceBox)
{
    // Counts the bindings of the Text1 family by index, over the pages together, so two pages
    // claiming the same box show up as a count of 2.
    std::map<int, int> righe;
    for (const DescrizionePagina &p : PagineProgetto())
        for (const Legame &l : p.caselle) {
            // Resolved for whatever family the binding belongs to; just the count below is limited
            // to Text1.
            EXPECT_TRUE(ElementoRisolto(l.dove, l.elemento)) << l.indice << " " << l.elemento;
            if (l.famiglia == FamigliaCasella::Text1)
                ++righe[l.indice];
        }
    std::set<int> fisse;
    for (const CasellaFissa &f : CaselleFisseEER())
        fisse.insert(f.indice);
    // Pins the exact set. Adding or removing a fixed reference box means changing this list as
    // well as the table.
    EXPECT_EQ(fisse, (std::set<int>{94, 95, 97, 98, 100, 101, 103, 104}));
    std::vector<int> indici;
    for (int i = 0; i <= 160; ++i)
        indici.push_back(i);
    // The indices have gaps, so the expected ones are listed by range: 0 to 160, 303 to 310 and
    // 161 to 176, which makes 161 + 8 + 16 = 185 boxes.
    for (int i = 303; i <= 310; ++i)
        indici.push_back(i);
    // The heat pump's cold source and bivalent mode.
    for (int i = 161; i <= 176; ++i)
        indici.push_back(i);
    for (int i : indici) {
        SCOPED_TRACE(i);
        // A bound box counts 1 + 0 and a fixed one such as 94 counts 0 + 1. A sum of 0 is a box
        // nobody feeds, and 2 is either a double binding or a fixed box that is also bound.
        EXPECT_EQ(righe[i] + static_cast<int>(fisse.count(i)), 1);
    }
    // No binding of this family outside those indices.
    const std::set<int> ammessi(indici.begin(), indici.end());
    // Reading righe[i] above inserted zero entries for the fixed boxes, so the map holds more than
    // real bindings; the n == 0 case lets those through.
    for (const auto &[i, n] : righe)
        EXPECT_TRUE(n == 0 || ammessi.count(i)) << i;
    // The ticks, option arrays and lists the display sets resolve too.
    for (const SpuntaImpianto &s : SpunteImpianti())
        EXPECT_TRUE(ElementoRisolto(s.legame.dove, s.legame.elemento)) << s.legame.controllo;
    for (const OpzioniImpianto &o : OpzioniImpianti())
        EXPECT_TRUE(ElementoRisolto(o.legame.dove, o.legame.elemento)) << o.legame.controllo;
    for (const ListaVisualizzata &l : ListeVisualizzateImpianti())
        if (l.elemento) {
            // A list may have no project element of its own; such rows carry a null name and are
            // skipped rather than resolved.
            EXPECT_TRUE(ElementoRisolto(DoveCampo::DatiProgetto, l.elemento)) << l.lista;
        }
    for (const CasellaMostrata &m : CaselleText3Ventilazione())
        EXPECT_TRUE(ElementoRisolto(DoveCampo::DatiProgetto, m.elemento)) << m.indice;
    for (const ImpiantoInstallato &i : ImpiantiInstallati())
        EXPECT_TRUE(ElementoRisolto(DoveCampo::DatiProgetto, i.elemento)) << i.spunta;
}

TEST_P(PagineImpianti, EveryBoxStandsOnceInTheWindowAndTheListsExist)
{
    std::vector<int> indici;
    for (int i = 0; i <= 160; ++i)
        indici.push_back(i);
    for (int i = 303; i <= 310; ++i)
        indici.push_back(i);
    // Searched by object name through the whole widget tree: 0 means the box was not built, 2
    // means two pages built it and a lookup by name would be ambiguous.
    for (int i : indici)
        EXPECT_EQ(w->findChildren<QWidget *>(QStringLiteral("Text1(%1)").arg(i)).size(), 1) << i;
    for (const ListaVisualizzata &l : ListeVisualizzateImpianti())
        EXPECT_NE(w->Lista(QString::fromLatin1(l.lista)), nullptr) << l.lista;
    // The reference boxes show their fixed texts and take nothing typed.
    for (const CasellaFissa &f : CaselleFisseEER()) {
        // The byte array behind constData lives until the end of this full expression, and Di has
        // turned the name into a QString by then. Storing the pointer in a variable first would
        // leave it dangling.
        auto *b = Di<QLineEdit>(QStringLiteral("Text1(%1)").arg(f.indice).toLatin1().constData());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), QString::fromLatin1(f.testo));
        EXPECT_TRUE(b->isReadOnly());
    }
}

// Two rows of one page with the same caption leave the user guessing which holds what (the fuel's list
// and its name box were both "Combustibile").
TEST_P(PagineImpianti, TheFuelRowsOfTheGeneratorPageHaveTheirOwnCaptions)
{
    // Holds the form of each of the two controls. If both rows stand in one form it is entered
    // twice and merely checked twice.
    std::vector<const QFormLayout *> forme;
    for (const char *nome : {"ComboGeneratore(4)", "Text1(29)"}) {
        QWidget *c = w->Controllo(QString::fromLatin1(nome));
        ASSERT_NE(c, nullptr) << nome;
        // Relies on the control being a direct field of the form on its parent widget. Wrapping it
        // in a nested container makes this cast or labelForField give null, and the test stops
        // there.
        auto *form = qobject_cast<QFormLayout *>(c->parentWidget()->layout());
        ASSERT_NE(form, nullptr) << nome;
        ASSERT_NE(form->labelForField(c), nullptr) << nome;
        forme.push_back(form);
    }
    for (const QFormLayout *form : forme) {
        QStringList didascalie;
        for (int r = 0; r < form->rowCount(); ++r) {
            // Rows without a label, such as those spanning both columns, give a null item here.
            const QLayoutItem *e = form->itemAt(r, QFormLayout::LabelRole);
            const auto *l = e ? qobject_cast<QLabel *>(e->widget()) : nullptr;
            // Blank captions are skipped, otherwise two uncaptioned rows would count as a
            // duplicate.
            if (!l || l->text().trimmed().isEmpty())
                continue;
            EXPECT_FALSE(didascalie.contains(l->text())) << l->text().toStdString();
            didascalie << l->text();
        }
    }
}

// Table-driven: a row prepares the project, types a text into one box and states the stored value,
// the text shown afterwards, the message and the beeps. The rows run in order on the same project,
// so a value left by one row is still there for the next.
TEST_P(PagineImpianti, CommitCasesOfThePlantAndRenewableBoxes)
{
    struct Caso {
        // A plain function pointer, so the lambdas in the table must capture nothing and reach the
        // project through its globals.
        void (*prepara)();
        int box;
        const char *testo;
        // Widened to double so that int and float fields fit the same column.
        double (*campo)();
        // Float limits are written as double(24.00001f) and the like, because the stored float,
        // once widened, differs from the decimal literal by more than the 1e-9 allowed below.
        double atteso;
        const char *mostra;    // the box afterwards, Italian form
        // An empty string means that the commit must stay silent, not that the message is left
        // unchecked.
        const char *messaggio; // panel 1
        int beep;
    };
    // For the rows that need no preparation; prepara is called without a null check.
    const auto nulla = [] {};
    // The auxiliaries may reach 5% of the useful power: with 20 the limit is 1, so 1 passes and
    // 1,2 is held to 1. Integer fields round halves to the even number: 2,5 gives 2 and 3,5 gives
    // 4, 150,5 gives 150 and 151,5 gives 152. A message need not mean a changed value: box 102
    // reports 0 as too low and still stores 0, while box 63 raises it to 0,01. Box 82 stores 1,5
    // and shows 2, so the text is not a copy of the field.
    const Caso casi[] = {
        {[] { DatiProgetto.potenza_utile = 0; }, 9, "1", [] { return double(DatiProgetto.potenza_ausiliari); }, 0,
         "0,0", "Potenza degli ausiliari elettrici troppo elevata", 0},
        {[] { DatiProgetto.potenza_utile = 20; }, 9, "1", [] { return double(DatiProgetto.potenza_ausiliari); }, 1,
         "1,0", "", 0},
        {[] { DatiProgetto.potenza_utile = 20; }, 9, "1,2", [] { return double(DatiProgetto.potenza_ausiliari); }, 1,
         "1,0", "Potenza degli ausiliari elettrici troppo elevata", 0},
        {nulla, 12, "", [] { return double(DatiProgetto.COP); }, 1, "1,00",
         "COP riferito alla temperatura esterna nominale troppo basso", 2},
        {nulla, 12, "10", [] { return double(DatiProgetto.COP); }, 10, "10,00", "", 0},
        {nulla, 12, "10,5", [] { return double(DatiProgetto.COP); }, 10, "10,00",
         "COP riferito alla temperatura esterna nominale troppo elevato", 2},
        {nulla, 20, "1,6", [] { return double(DatiProgetto.RendUtile100); }, 1.5, "1,500",
         "Rendimento termico utile al 100% Pn troppo elevato", 2},
        {nulla, 19, "25", [] { return double(DatiProgetto.tempo_attivazione); }, double(24.00001f), "24,0",
         "Tempo di attivazione del generatore troppo elevato", 0},
        {nulla, 17, "24", [] { return double(DatiProgetto.tempo_attesa_bruciatore); }, 24, "24,0", "", 0},
        {nulla, 102, "0", [] { return double(DatiProgetto.dati11300.EER[1]); }, 0, "0,00", "Valore troppo basso", 0},
        {nulla, 89, "0", [] { return double(DatiProgetto.dati11300.percentuale_portata_glicole); }, 0, "0",
         "Valore troppo basso", 0},
        {nulla, 63, "0", [] { return double(DatiProgetto.dati11300.pompa_calore.CaricoMinimoDiModulazione); },
         double(0.01f), "0,01", "Valore troppo basso", 0},
        {nulla, 58, "12,5", [] { return double(theta_Pint); }, 12.5, "12,5", "", 0},
        {nulla, 25, "", [] { return double(DatiProgetto.Progetto_TempRete); }, 4, "4,0",
         "Temperatura dell'acqua di rete troppo bassa", 0},
        {nulla, 25, "20", [] { return double(DatiProgetto.Progetto_TempRete); }, 20, "20,0", "", 0},
        {nulla, 61, "0", [] { return double(DatiProgetto.trasporto.potenza_nominale); }, 0, "0,0",
         "Valore troppo basso", 0},
        {nulla, 33, "", [] { return double(DatiProgetto.trasporto.portata); }, 100, "100", "Valore troppo basso", 0},
        {nulla, 33, "150,5", [] { return double(DatiProgetto.trasporto.portata); }, 150, "150", "", 0},
        {nulla, 33, "151,5", [] { return double(DatiProgetto.trasporto.portata); }, 152, "152", "", 0},
        {nulla, 53, "2101", [] { return double(DatiProgetto.trasporto.anno_installazione); }, 2100, "2100",
         "Valore troppo elevato", 0},
        {nulla, 82, "1,5", [] { return double(DatiProgetto.acqua_calda_pompa_collegamento_watt); }, 1.5, "2", "", 0},
        {nulla, 74, "-95", [] { return double(DatiProgetto.rinnovabili_st_azimut); }, double(-90.000001f), "-90,0",
         "Azimut troppo basso", 0},
        {nulla, 74, "90", [] { return double(DatiProgetto.rinnovabili_st_azimut); }, 90, "90,0", "", 0},
        {nulla, 77, "", [] { return double(DatiProgetto.rinnovabili_st_temp_accumulo); }, 30, "30,0",
         "Temperatura troppo bassa", 0},
        {nulla, 75, "0,25", [] { return double(DatiProgetto.rinnovabili_st_f_aux); }, double(0.25f), "0,3", "", 0},
        {nulla, 66, "2,4", [] { return double(DatiProgetto.rinnovabili_numero_pannelli); }, 2, "2", "", 0},
        {nulla, 66, "2,5", [] { return double(DatiProgetto.rinnovabili_numero_pannelli); }, 2, "2", "", 0},
        {nulla, 66, "3,5", [] { return double(DatiProgetto.rinnovabili_numero_pannelli); }, 4, "4", "", 0},
        {nulla, 137, "0", [] { return double(DatiProgetto.cogenerazione.rendimento_temico); }, 0, "0,000",
         "Valore troppo basso", 0},
        {nulla, 137, "1", [] { return double(DatiProgetto.cogenerazione.rendimento_temico); }, 1, "1,000", "", 0},
        {nulla, 136, "0", [] { return double(DatiProgetto.biomasse.rendimento_dichiarato); }, double(0.1f), "0,100",
         "Valore troppo basso", 0},
        {nulla, 150, "2,5", [] { return double(DatiProgetto.fp_tot_sole); }, 2.5, "2,50", "", 0},
    };
    for (const Caso &c : casi) {
        // Names the box and the typed text in a failure, since the same box number occurs in
        // several rows.
        SCOPED_TRACE(std::to_string(c.box) + " <- '" + c.testo + "'");
        c.prepara();
        QLineEdit *b = Box(c.box);
        ASSERT_NE(b, nullptr);
        // Counter and panel are cleared before each commit, or a message left by the previous row
        // could satisfy this one.
        registro.beep = 0;
        registro.ScriviPannello(1, QString());
        // The table is written with decimal commas; passing both the typed and the expected text
        // through L lets the same rows serve both locales.
        EXPECT_EQ(Scrivi(b, L(c.testo)), L(c.mostra));
        // Tight enough to tell a limit of 24.00001f from 24, although box 19 shows 24,0 for
        // either.
        EXPECT_NEAR(c.campo(), c.atteso, 1e-9);
        EXPECT_EQ(registro.TestoPannello(1), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(registro.beep, c.beep);
    }
    // The three factors of a source are separate fields.
    DatiProgetto.fp_ren_sole = 1;
    DatiProgetto.fp_n_ren_sole = 0.5f;
    // The typed 2 differs from both neighbours, 1 and 0.5, so a binding pointed at the wrong
    // factor would show in one of the two checks.
    Scrivi(Box(150), L("2"));
    EXPECT_FLOAT_EQ(DatiProgetto.fp_ren_sole, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.fp_n_ren_sole, 0.5f);
}

TEST_P(PagineImpianti, KeyFiltersFollowTheTables)
{
    // Boxes that take any key, against some of the same pages that do not.
    const struct {
        int box;
        // True when the binding must have no key filter at all, false when it must have some
        // filter; which filter is not checked.
        bool qualsiasi;
    } casi[] = {{41, true}, {89, true}, {90, true}, {91, true}, {92, true}, {93, true}, {148, true}, {151, true},
                {115, true}, {116, true}, {57, true}, {141, false}, {142, false}, {145, false}, {87, false}, {12, false}};
    // An index with no binding would run no check in this loop.
    // EveryText1BoxHasOneBindingOrIsAFixedReferenceBox is what guarantees that the indices used
    // here are bound.
    for (const auto &c : casi) {
        SCOPED_TRACE(c.box);
        for (const DescrizionePagina &p : PagineProgetto())
            for (const Legame &l : p.caselle)
                if (l.famiglia == FamigliaCasella::Text1 && l.indice == c.box) {
                    EXPECT_EQ(l.filtro == FiltroLegame::Nessuno, c.qualsiasi);
                }
    }
    // A letter reaches a box without a filter; the model refuses it and the field stays.
    DatiProgetto.etad_11300_2 = 0.95f;
    // Scrivi sets the text without key events, so this step exercises the commit rather than a
    // filter. The box returns to the stored 0.95 in its three-decimal form instead of keeping the
    // letter.
    EXPECT_EQ(Scrivi(Box(41), QStringLiteral("x")), L("0,950"));
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.95f);
}

TEST_P(PagineImpianti, TheAuxiliariesMaximumIsTheUsefulPowerStoredWhenBox9Commits)
{
    DatiProgetto.potenza_utile = 100;
    // The display runs while the useful power is 100, which would allow 5. A limit remembered from
    // this moment would accept the 1 typed below.
    w->VisualizzaProgetto();
    // The useful power typed after the display lowers the maximum of the next commit of box 9.
    Scrivi(Box(10), L("10"));
    // With 10 stored, the limit is 5% of 10 = 0.5, so the 1 is held to 0,5.
    EXPECT_EQ(Scrivi(Box(9), L("1")), L("0,5"));
    EXPECT_FLOAT_EQ(DatiProgetto.potenza_ausiliari, 0.5f);
    // Raising the useful power does not re-check what box 9 holds until it commits again.
    Scrivi(Box(10), L("40"));
    // 5% of 40 is 2, but the field keeps 0.5: committing box 10 leaves the other box alone.
    EXPECT_FLOAT_EQ(DatiProgetto.potenza_ausiliari, 0.5f);
    // 2 equals the new limit exactly and is accepted, so the limit is inclusive.
    EXPECT_EQ(Scrivi(Box(9), L("2")), L("2,0"));
}

// The card boxes have no fixed target: the commit looks up StrutturaSelezionata or
// PonteSelezionato at that moment. Changing the index is therefore enough to redirect the same
// box, with no redisplay between.
TEST_P(PagineImpianti, TheCardsWriteIntoTheTypeSelectedAtCommitTime)
{
    w->StrutturaSelezionata = 1;   // opaque
    registro.ScriviPannello(1, QString());
    // The glazing boxes of an opaque type change nothing and keep what was typed.
    const float interspazio = StruttureEdilizieTipo[1].resistenza_interspazio;
    // The text staying 0,2 shows that nothing was committed: an accepted value comes back in the
    // three-decimal pattern, as 0,200 does for the glazed type below.
    EXPECT_EQ(Scrivi(Box(50), L("0,2")), L("0,2"));
    EXPECT_EQ(Scrivi(Box(51), L("0,3")), L("0,3"));
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[1].resistenza_interspazio, interspazio);
    // The refusal is silent; the panel was emptied above, so text here would come from these two
    // commits.
    EXPECT_EQ(registro.TestoPannello(1), QString());
    w->StrutturaSelezionata = 2;   // glazed
    EXPECT_EQ(Scrivi(Box(50), L("0,2")), L("0,200"));
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[2].resistenza_interspazio, 0.2f);

    // Texts: the structure card stores them as typed, the bridge card trimmed.
    Scrivi(Box(43), QStringLiteral(" Parete nord"));
    EXPECT_EQ(StruttureEdilizieTipo[2].descrizione, QStringLiteral(" Parete nord"));
    w->PonteSelezionato = 1;
    // Blanks on both sides, so that trimming at one end only would fail.
    Scrivi(Box(38), QStringLiteral(" Pilastro "));
    EXPECT_EQ(PontiTermiciTipo[1].descrizione, QStringLiteral("Pilastro"));

    // The surface resistances run the type's recalculation; 2000000 is held to 1000000.
    int ricalcoli = 0;
    // The callback holds a reference to the local counter, so it has to be removed before the test
    // returns; a later commit would otherwise write through a dead reference.
    serviziPagineProgetto().RicalcolaStrutturaSelezionata = [&] { ++ricalcoli; };
    w->StrutturaSelezionata = 3;
    EXPECT_EQ(Scrivi(Box(44), QStringLiteral("0")), L("0,000"));
    // Held to the limit, and the box shows the held value with its three decimals rather than the
    // typed one.
    EXPECT_EQ(Scrivi(Box(45), QStringLiteral("2000000")), L("1000000,000"));
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[3].resistenza_termica_sup_esterna, 1000000);
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Resistenza termica superficiale esterna troppo elevata"));
    // One recalculation per commit, including the one whose value was held to the limit.
    EXPECT_EQ(ricalcoli, 2);
    serviziPagineProgetto().RicalcolaStrutturaSelezionata = nullptr;

    // The bridge's linear transmittance, with the placed elements' sheet refilled.
    const struct {
        // The two limits behave differently: -10 is stored and still reported as too low, while 10
        // is stored without a message. The rows share one bridge and the last leaves 10 in it,
        // which the check after the loop relies on.
        const char *testo;
        float atteso;
        const char *messaggio;
    } ponti[] = {{"-10", -10, "Trasmittanza lineica del ponte termico troppo bassa"},
                 {"-12", -10, "Trasmittanza lineica del ponte termico troppo bassa"},
                 {"10", 10, ""},
                 {"10,5", 10, "Trasmittanza lineica del ponte termico troppo elevata"}};
    for (const auto &p : ponti) {
        SCOPED_TRACE(p.testo);
        // Needed for the row that expects silence: the previous one leaves a message on the panel.
        registro.ScriviPannello(1, QString());
        Scrivi(Box(39), L(p.testo));
        EXPECT_FLOAT_EQ(PontiTermiciTipo[1].trasm_lin, p.atteso);
        EXPECT_EQ(registro.TestoPannello(1), QString::fromUtf8(p.messaggio));
    }
    // No type shown: nothing is stored.
    w->PonteSelezionato = 0;
    Scrivi(Box(39), L("0,5"));
    // Still the 10 of the last row, so the 0,5 typed with no bridge selected did not reach the
    // bridge selected before.
    EXPECT_FLOAT_EQ(PontiTermiciTipo[1].trasm_lin, 10);
}

TEST_P(PagineImpianti, TheNominalPowerLoadsTheDefaultGridOnce)
{
    // The counters stand in for the grid display and the chart, so the test can tell whether
    // loading refreshed them and how often.
    int mostrate = 0;
    int grafici = 0;
    serviziPagineProgetto().MostraPrestazioniPDC = [&] { ++mostrate; };
    serviziPagineProgetto().TracciaGraficoEER = [&] { ++grafici; };
    // Emptied so that the power typed next meets a heat pump without data, the condition under
    // which the default grid is loaded.
    DatiProgetto.dati11300.pompa_calore = DatiPompaCalore{};
    Scrivi(Box(11), L("12"));
    // A copy, not a reference: it has to stay as loaded while the project's own grid goes through
    // the second commit.
    const DatiPompaCalore caricata = DatiProgetto.dati11300.pompa_calore;
    // The grid is indexed from 1. The sum asks that at least one of the first two figures be
    // filled, without fixing the default values here.
    EXPECT_GT(caricata.potenze_termiche_[1][1] + caricata.COP_[1][1], 0);
    EXPECT_EQ(mostrate, 1);
    EXPECT_EQ(grafici, 1);
    // A second power leaves the grid as it stands.
    Scrivi(Box(11), L("15"));
    // The whole structure is compared, so a partial reload would be noticed too, while the power
    // itself does move to 15.
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore, caricata);
    EXPECT_FLOAT_EQ(DatiProgetto.resa, 15);
    EXPECT_EQ(mostrate, 1);
    EXPECT_EQ(grafici, 1);
    // Both callbacks refer to locals of this test and must not outlive it.
    serviziPagineProgetto().MostraPrestazioniPDC = nullptr;
    serviziPagineProgetto().TracciaGraficoEER = nullptr;
}

TEST_P(PagineImpianti, TheDisplayShowsThePlantFieldsInTheirDisplayPatterns)
{
    // The values carry more decimals than some patterns show, so that a wrong pattern is visible:
    // 12.126 appears whole in the display but as 12,13 after a commit, and 0.25 as 0,25 against
    // 0,3.
    DatiProgetto.resa = 12.126f;
    DatiProgetto.COP = 3.2f;
    DatiProgetto.rinnovabili_st_f_aux = 0.25f;
    DatiProgetto.potenza_utile = 24.5f;
    DatiProgetto.PCI = 34.02f;
    DatiProgetto.etad_11300_2 = 0.9f;
    DatiProgetto.potenza_elettrica_distribuzione = 45.125f;
    DatiProgetto.trasporto.portata = 630;
    DatiProgetto.rinnovabili_fv_Kpv = 0.15f;
    DatiProgetto.fp_ren_foto = 1;
    DatiProgetto.dati11300.EER[3] = 3.456f;
    DatiProgetto.dati11300.pompa_calore.TlimSorgFredda = -7;
    DatiProgetto.acqua_calda_marca = QStringLiteral("Caldaie Nord");
    theta_Pint = 7.25f;
    w->VisualizzaProgetto();
    const struct {
        int box;
        const char *testo;
    } attesi[] = {{11, "12,126"}, {12, "3,20"}, {75, "0,25"},   {10, "24,5"},  {35, "34,02"}, {41, "0,900"},
                  {18, "45,125"}, {33, "630"},  {72, "0,150"},  {153, "1,00"}, {96, "3,46"},  {105, "-7,0"},
                  {59, "Caldaie Nord"}, {58, "7,3"}};
    for (const auto &a : attesi)
        EXPECT_EQ(Box(a.box)->text(), L(a.testo)) << a.box;
    // The COP in one form, typed and shown again.
    DatiProgetto.COP = 4;
    w->VisualizzaProgetto();
    EXPECT_EQ(Box(12)->text(), L("4,00"));
    // Display and commit agree on two decimals for this box, unlike boxes 11 and 75 below.
    EXPECT_EQ(Scrivi(Box(12), L("4,2")), L("4,20"));
    w->VisualizzaProgetto();
    EXPECT_EQ(Box(12)->text(), L("4,20"));
    // Typed, the same values come back in the commit patterns.
    EXPECT_EQ(Scrivi(Box(11), L("12,126")), L("12,13"));
    EXPECT_EQ(Scrivi(Box(75), L("0,25")), L("0,3"));
    // The commit of every box before a save reads no rounded text back.
    w->ConfermaCampiProgetto();
    // The boxes hold 0,3 and 12,13 at this point. Parsing those texts again would store 0.3 and
    // 12.13, so the commit of the whole project must leave a box alone when its text was not
    // edited.
    EXPECT_FLOAT_EQ(DatiProgetto.rinnovabili_st_f_aux, 0.25f);
    EXPECT_FLOAT_EQ(DatiProgetto.resa, 12.126f);
}

// The cold source's temperatures open by its mode: the constant's box in mode 1 only, the twelve
// months' in mode 2 only, shown from the project and typed.
TEST_P(PagineImpianti, TheColdSourcesTemperatureBoxesOpenByItsMode)
{
    // WA_Disabled is the attribute behind isEnabled, and Qt sets it on the children of a disabled
    // parent as well, so a closed page closes its boxes.
    const auto Aperta = [this](int n) { return !Box(n)->testAttribute(Qt::WA_Disabled); };
    DatiProgetto.dati11300.pompa_calore.sorgente_fredda_modalita = 1;
    w->VisualizzaProgetto();
    EXPECT_TRUE(Aperta(162));
    // Boxes 164 to 175 are the twelve months.
    for (int n = 164; n <= 175; ++n)
        EXPECT_FALSE(Aperta(n)) << n;
    // Box 161 holds the mode itself. Its commit must switch the other boxes at once, without a new
    // display.
    Scrivi(Box(161), QStringLiteral("2"));
    EXPECT_EQ(DatiProgetto.dati11300.pompa_calore.sorgente_fredda_modalita, 2);
    EXPECT_FALSE(Aperta(162));
    for (int n = 164; n <= 175; ++n)
        EXPECT_TRUE(Aperta(n)) << n;
    // Mode 0 is neither of the two, so the constant's box and the months are closed together.
    Scrivi(Box(161), QStringLiteral("0"));
    EXPECT_FALSE(Aperta(162));
    EXPECT_FALSE(Aperta(164));
}

TEST_P(PagineImpianti, TheServedZoneAndTheVentilationUnitAreShown)
{
    // Zones 1 to 3 are in use in the test house.
    QComboBox *zona = w->Lista(QStringLiteral("Combo9"));
    ASSERT_NE(zona, nullptr);
    const struct {
        // With zones 1 to 3 in use the position is the zone number less one. The stored 0 shows
        // the first zone, as 1 does, while 4 is not in the list and gives no selection rather than
        // a neighbouring zone.
        int servita;
        int posizione;
    } casi[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, -1}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.servita);
        DatiProgetto.zona_termica_servita = c.servita;
        w->VisualizzaProgetto();
        // The list is refilled by each display; still 3 entries after several displays shows that
        // they do not pile up.
        EXPECT_EQ(zona->count(), 3);
        EXPECT_EQ(zona->currentIndex(), c.posizione);
    }
    // The entry starts with the zone number, which is one more than its position.
    EXPECT_TRUE(zona->itemText(1).startsWith(QStringLiteral("2 - ")));
    for (int z = 1; z <= 3; ++z)
        ZoneTermiche[z].usato = QStringLiteral("N");
    w->VisualizzaProgetto();
    // With no zone in use the list empties itself, so entries from the previous display do not
    // linger.
    EXPECT_EQ(zona->count(), 0);
    EXPECT_EQ(zona->currentIndex(), -1);

    DatiProgetto.UTA_efficenza_nominale_recuperatore = 0.75f;
    DatiProgetto.UTA_portata_nominale_ripresa = 1250.4f;
    DatiProgetto.UTA_percentuale_portata_nominale_mandata = 80;
    w->VisualizzaProgetto();
    // Two decimals here, so the text depends on the locale and goes through L; the two figures
    // below are shown whole and need no conversion.
    EXPECT_EQ(Di<QLineEdit>("Text3(17)")->text(), L("0,75"));
    EXPECT_EQ(Di<QLineEdit>("Text3(12)")->text(), QStringLiteral("1250"));
    EXPECT_EQ(Di<QLineEdit>("Text3(18)")->text(), QStringLiteral("80"));
}

TEST_P(PagineImpianti, TheDisplayNormalisesWhatOlderProjectsStored)
{
    // These values no longer all have a control to show them. The display keeps some as they are
    // and rewrites others in the project itself, and the checks below tell the two groups apart.
    DatiProgetto.TipoCombustibile = 9;   // pellets, from the generator archive
    DatiProgetto.combustibile = QStringLiteral("Pellet");
    DatiProgetto.tipo_calcolo_etad = 1;
    DatiProgetto.acqua_calda_tipo_apparecchio = 11;
    DatiProgetto.Potenza_acs = 24;
    DatiProgetto.Efficienza_acs = 0.9f;
    DatiProgetto.acqua_calda_pompa_ricircolo_watt = 40;
    DatiProgetto.acqua_calda_pompa_collegamento_watt = 30;
    DatiProgetto.acqua_calda_pompa_collegamento_termica = 2000;
    w->VisualizzaProgetto();
    // The fuel is never reset by showing it: the list holds no pellets, so it shows no selection.
    EXPECT_EQ(DatiProgetto.TipoCombustibile, 9);
    EXPECT_EQ(DatiProgetto.combustibile, QStringLiteral("Pellet"));
    EXPECT_EQ(w->Lista(QStringLiteral("ComboGeneratore(4)"))->currentIndex(), -1);
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 0);
    EXPECT_TRUE(Di<QRadioButton>("OptionDis(0)")->isChecked());
    // There is no second option button, so a stored 1 could not be shown; this is why the display
    // brings the field to 0 and ticks the first option.
    EXPECT_EQ(w->Controllo(QStringLiteral("OptionDis(1)")), nullptr);
    // The fields themselves are zeroed, not merely the boxes, so a later save writes the zeros.
    // Box 26 is then checked to show the same.
    for (float v : {DatiProgetto.Potenza_acs, DatiProgetto.Efficienza_acs, DatiProgetto.acqua_calda_pompa_ricircolo_watt,
                    DatiProgetto.acqua_calda_pompa_collegamento_watt, DatiProgetto.acqua_calda_pompa_collegamento_termica})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(Box(26)->text(), L("0,0"));
    EXPECT_FALSE(Attivo("CheckACSinRisc"));
}

TEST_P(PagineImpianti, GeneratorKindAndCarrierCodesShowTheirPositionsOrNone)
{
    // The list position is the code's place in C, P, A, T, B, L, and H or N for the carrier. An
    // unknown letter must give -1: falling back to position 0 would show a generator the project
    // does not hold.
    const struct {
        const char *tipog;
        int posizione;
        const char *fluido;
        int posizioneFluido;
    } casi[] = {{"C", 0, "H", 0}, {"P", 1, "N", 1}, {"A", 2, "H", 0}, {"T", 3, "N", 1},
                {"B", 4, "H", 0}, {"L", 5, "H", 0}, {"X", -1, "Z", -1}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipog);
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        DatiProgetto.fluido = QString::fromLatin1(c.fluido);
        w->VisualizzaProgetto();
        EXPECT_EQ(w->Lista(QStringLiteral("ComboGeneratore(5)"))->currentIndex(), c.posizione);
        EXPECT_EQ(w->Lista(QStringLiteral("ComboGeneratore(6)"))->currentIndex(), c.posizioneFluido);
    }
    // No generator: the integrated hot-water tick stays off, whatever it shows.
    DatiProgetto.tipog = QStringLiteral("A");
    DatiProgetto.ACSInRisc = 1;
    DatiProgetto.acqua_calda = 1;
    w->VisualizzaProgetto();
    // State and availability are separate: the tick shows the stored 1 and yet cannot be clicked.
    EXPECT_TRUE(Di<QCheckBox>("CheckACSinRisc")->isChecked());
    EXPECT_FALSE(Attivo("CheckACSinRisc"));
}

// Covers the twelve typologies by clicking, then one of them again through the display, since both
// paths must apply the same rule.
TEST_P(PagineImpianti, CheckOptEnablesWhatEachTypologyAdmits)
{
    // The order of this list is the order of the digits in the expected strings, so the two have
    // to be changed together.
    const char *const controlli[] = {"CheckF2", "CheckF3", "CheckF4", "CheckF5", "CheckF6", "Combo10", "Text1(40)"};
    // F2..F6, the return-temperature class, the typed efficiency.
    const char *const attesi[12] = {"1110000", "1010000", "1011100", "1001010", "1001010", "1001010",
                                    "1000000", "1000000", "1000000", "0000001", "0000000", "0000000"};
    for (int t = 0; t < 12; ++t) {
        SCOPED_TRACE(t);
        auto *o = Di<QRadioButton>(QStringLiteral("Option1(%1)").arg(t).toLatin1().constData());
        ASSERT_NE(o, nullptr);
        o->click();
        // The button's index is the stored typology, with no offset.
        EXPECT_EQ(DatiProgetto.rend_generazione_tipo_generatore, t);
        std::string stato;
        // Builds the digits to compare: typology 2 expects 1011100, which is CheckF2, CheckF4,
        // CheckF5 and CheckF6 open, with CheckF3, Combo10 and Text1(40) closed.
        for (const char *c : controlli)
            stato += Attivo(c) ? '1' : '0';
        EXPECT_EQ(stato, attesi[t]);
    }
    // The labels go with their controls.
    auto etichetta = [&](const char *nome) {
        // Finds the caption through the form, so it works just for a control that is a direct
        // field of its parent's form layout and gives null otherwise.
        QWidget *c = w->Controllo(QString::fromLatin1(nome));
        auto *form = qobject_cast<QFormLayout *>(c->parentWidget()->layout());
        return form ? form->labelForField(c) : nullptr;
    };
    ASSERT_NE(etichetta("Combo10"), nullptr);
    ASSERT_NE(etichetta("Text1(40)"), nullptr);
    // The loop ended on typology 11, whose row is all zeros, so both captions must be grey here.
    EXPECT_FALSE(etichetta("Combo10")->isEnabled());
    EXPECT_FALSE(etichetta("Text1(40)")->isEnabled());
    Di<QRadioButton>("Option1(9)")->click();
    EXPECT_TRUE(etichetta("Text1(40)")->isEnabled());
    EXPECT_FALSE(etichetta("Combo10")->isEnabled());
    // The display applies the same rule from the stored typology.
    DatiProgetto.rend_generazione_tipo_generatore = 3;
    // Typology 3 is set in the project with no click; the result must match its row 1001010, with
    // Combo10 open and Text1(40) closed.
    w->VisualizzaProgetto();
    EXPECT_TRUE(Di<QRadioButton>("Option1(3)")->isChecked());
    EXPECT_TRUE(Attivo("Combo10"));
    EXPECT_FALSE(Attivo("Text1(40)"));
}

TEST_P(PagineImpianti, EachInstalledPlantTickStoresAndGovernsItsPage)
{
    const struct {
        const char *spunta;
        int (*campo)();
        const char *controllo; // a control of its page
        // The value expected in ProgettoModificato after the tick is cleared by the user.
        bool segna;
    } casi[] = {
        {"Check2", [] { return DatiProgetto.acqua_calda; }, "Text1(24)", true},
        {"CheckUTA", [] { return DatiProgetto.UTA; }, "Text1(158)", true},
        {"CheckTrasporto", [] { return DatiProgetto.trasporto.impianto_installato; }, "Text1(33)", true},
        {"Check_solare_termico", [] { return DatiProgetto.rinnovabili_solare_termico; }, "Text1(68)", true},
        {"Check_fotovoltaico", [] { return DatiProgetto.rinnovabili_fotovoltaico; }, "CheckUsaFoto", true},
        {"CheckBiomasse", [] { return DatiProgetto.rinnovabili_biomasse; }, "ComboGeneratoreBiomasse", true},
        {"CheckTeleriscaldamento", [] { return DatiProgetto.rinnovabili_teleriscaldamento; }, "Text1(121)", true},
        {"CheckCogenerazione", [] { return DatiProgetto.rinnovabili_cogenerazione; }, "Text1(112)", true},
    };
    w->VisualizzaProgetto();
    for (const auto &c : casi) {
        SCOPED_TRACE(c.spunta);
        auto *s = Di<QCheckBox>(c.spunta);
        ASSERT_NE(s, nullptr);
        // Brings the tick to the set state first, whatever the test project holds, so that the
        // next click is known to clear it.
        if (!s->isChecked())
            s->click();
        // Reset after the preparatory click; otherwise that click could already have set the flag
        // being checked.
        ProgettoModificato = false;
        s->click();
        EXPECT_EQ(c.campo(), 0);
        EXPECT_FALSE(Attivo(c.controllo));
        // The tick stands outside what it disables. If it went grey with its page, the plant could
        // not be installed again.
        EXPECT_TRUE(s->isEnabled());
        EXPECT_EQ(ProgettoModificato, c.segna);
        s->click();
        EXPECT_EQ(c.campo(), 1);
        EXPECT_TRUE(Attivo(c.controllo));
    }
    // The display leaves an uninstalled page disabled, also when the tick already showed it clear.
    DatiProgetto.rinnovabili_fotovoltaico = 0;
    w->VisualizzaProgetto();
    // On the second display the tick already has the right state, so setting it emits no toggled
    // signal. Disabling the page must not depend on that signal.
    w->VisualizzaProgetto();
    EXPECT_FALSE(Attivo("Text1(72)"));
    EXPECT_FALSE(Attivo("CheckUsaFoto"));
    EXPECT_TRUE(Attivo("Check_fotovoltaico"));
    // One display over pages installed and not: each page as its own tick says.
    DatiProgetto.rinnovabili_fotovoltaico = 1;
    // Installed and uninstalled pages are mixed, so a display that carried one page's state over
    // to the next would fail on at least one of the checks below.
    DatiProgetto.rinnovabili_solare_termico = 0;
    DatiProgetto.rinnovabili_biomasse = 1;
    DatiProgetto.rinnovabili_cogenerazione = 0;
    DatiProgetto.rinnovabili_teleriscaldamento = 1;
    DatiProgetto.UTA = 0;
    w->VisualizzaProgetto();
    EXPECT_TRUE(Attivo("CheckUsaFoto"));
    EXPECT_FALSE(Attivo("Text1(68)"));
    EXPECT_TRUE(Attivo("ComboGeneratoreBiomasse"));
    EXPECT_FALSE(Attivo("Text1(112)"));
    EXPECT_TRUE(Attivo("Text1(121)"));
    EXPECT_FALSE(Attivo("Text1(158)"));
}

TEST_P(PagineImpianti, TheHotWaterPageIsEnabledAlikeAfterALoadAndARedisplay)
{
    // The order gives the digits of the state strings; the last two are the integrated tick and
    // the calculation button.
    const char *const controlli[] = {"Combo16", "Text1(26)", "Text1(57)", "CheckACSinRisc", "CommandCalcola(3)"};
    auto stato = [&] {
        std::string s;
        for (const char *c : controlli)
            s += Attivo(c) ? '1' : '0';
        return s;
    };
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.ACSInRisc = 1;
    DatiProgetto.acqua_calda_accumulo = 0;
    // What the loader does: the display, then its own pass over the hot-water page.
    w->VisualizzaProgetto();
    // The second pass must change nothing the display already decided, which is why the state is
    // taken after it and compared with a plain redisplay.
    finestraProgetto().AggiornaPaginaImpianto(PaginaImpianto::ACS);
    const std::string dopoCaricamento = stato();
    // Integrated in the generator and without a tank: just the integrated tick stays open, to let
    // the user undo the choice.
    EXPECT_EQ(dopoCaricamento, "00010");
    // Neither marks the project modified: nothing changed.
    EXPECT_FALSE(ProgettoModificato);
    w->VisualizzaProgetto();
    EXPECT_EQ(stato(), dopoCaricamento);
    // Not integrated, tank outside the generator.
    DatiProgetto.ACSInRisc = 0;
    DatiProgetto.acqua_calda_accumulo = 1;
    w->VisualizzaProgetto();
    EXPECT_EQ(stato(), "11111");
    // The integrated tick's own click applies the rule.
    Di<QCheckBox>("CheckACSinRisc")->click();
    EXPECT_EQ(DatiProgetto.ACSInRisc, 1);
    // Compared with 00010 above, the calculation button is now open because the tank flag is still
    // 1; the first three controls close with the integrated choice.
    EXPECT_EQ(stato(), "00011");
    // Service not installed: only its tick stays enabled.
    Di<QCheckBox>("Check2")->click();
    // Clearing the service overrides both the tank and the integrated choice, and the integrated
    // tick closes too.
    EXPECT_EQ(stato(), "00000");
    EXPECT_TRUE(Attivo("Check2"));
}

TEST_P(PagineImpianti, TheRenewablePagesShowTheBiomassDistrictAndCogenerationData)
{
    DatiBiomasse &b = DatiProgetto.biomasse;
    DatiTeleriscaldamento &t = DatiProgetto.teleriscaldamento;
    DatiCogenerazione &c = DatiProgetto.cogenerazione;
    // Neighbouring fields mostly get different values, so that a control bound to the field next
    // to its own shows a wrong choice or number.
    b.tipologia_generatore = 2;
    b.installazione_esterno = 1;
    b.camino_max_10_m = 0;
    b.temperatura_max_65_C = 1;
    b.generatore_monostadio = 1;
    b.serbatoio_inerziale = 0;
    b.camino_max_10_m_no_chiusura = 1;
    b.temperatura_ritorno = 3;
    b.potenza_ele_ausiliari_carico_pieno = 120.6f;
    b.potenza_ele_ausiliari_carico_parziale = 80.4f;
    b.potenza_ele_ausiliari_carico_nullo = 10;
    b.volume_serbatoio_inerziale = 1.25f;
    b.potenza_utile_nominale = 24.36f;
    b.rendimento_dichiarato = 0.8765f;
    b.serbatoio_accumulo_inerziale = 1;
    t.ubicazione_sottostazione = 2;
    t.tipo_rete = 1;
    t.tipo_combustibile = 4;
    t.temperatura_media_sottostazione = 85.55f;
    t.potenza_nominale_sottostazione = 150;
    t.fattore_perdita_sottostazione = 2.25f;
    t.potenza_ausiliari_ele = 300.5f;
    c.tipo_coge = 1;
    c.tipo_coge_funzionamento = 1;
    c.tipo_curve = 0;
    c.potenza_ele_sezione_coge = 5.125f;
    c.potenza_termica_sezione_coge = 12.5f;
    c.potenza_elettrica_ausiliari = 45.0625f;
    c.tipo_funzionamento_ausiliari_elettrici = 1;
    c.capacita_accumulo_inerziale = 500;
    c.temperatura_mandata = 70;
    c.temperatura_ritorno = 55.5f;
    c.rendimento_elettrico = 0.3f;
    c.rendimento_temico = 0.55f;
    c.sistema_assorbimento = 1;
    w->VisualizzaProgetto();
    // The controls and patterns of the renewable pages' former engine list, in its order.
    const struct {
        // The kind of control decides which column counts: scelta for lists and ticks, valore with
        // modello for boxes. The columns not used are filled with 0 or null.
        const char *controllo;
        int scelta;         // lists and ticks
        float valore;       // boxes
        const char *modello;
    } righe[] = {
        {"ComboGeneratoreBiomasse", 2, 0, nullptr},
        {"CheckBiomasseF(0)", 1, 0, nullptr},
        {"CheckBiomasseF(1)", 0, 0, nullptr},
        {"CheckBiomasseF(2)", 1, 0, nullptr},
        {"CheckBiomasseF(3)", 1, 0, nullptr},
        {"CheckBiomasseF(6)", 0, 0, nullptr},
        {"CheckBiomasseF(4)", 1, 0, nullptr},
        {"ComboGeneratoreBiomasseTemp", 3, 0, nullptr},
        {"Text1(117)", 0, 120.6f, "########0"},
        {"Text1(118)", 0, 80.4f, "########0"},
        {"Text1(119)", 0, 10, "########0"},
        {"Text1(120)", 0, 1.25f, "########0.0"},
        {"Text1(135)", 0, 24.36f, "########0.0"},
        {"Text1(136)", 0, 0.8765f, "########0.000"},
        {"Combo32", 1, 0, nullptr},
        {"ComboTele(1)", 2, 0, nullptr},
        {"ComboTele(2)", 1, 0, nullptr},
        {"ComboTele(0)", 4, 0, nullptr},
        {"Text1(121)", 0, 85.55f, "########0.0"},
        {"Text1(122)", 0, 150, "########0.0"},
        {"Text1(123)", 0, 2.25f, "########0.0"},
        {"Text1(124)", 0, 300.5f, "##########0"},
        {"ComboTipoCoge", 1, 0, nullptr},
        {"ComboTipoCogeFunzionamento", 1, 0, nullptr},
        {"ComboCogeTipoCurve", 0, 0, nullptr},
        {"Text1(112)", 0, 5.125f, "##########0.00"},
        {"Text1(113)", 0, 12.5f, "##########0.00"},
        {"Text1(62)", 0, 45.0625f, "##########0.0##"},
        {"ComboPotenzaAuxEleCogenerazione(0)", 1, 0, nullptr},
        {"Text1(114)", 0, 500, "##########0.0"},
        {"Text1(115)", 0, 70, "##########0.0"},
        {"Text1(116)", 0, 55.5f, "##########0.0"},
        {"Text1(138)", 0, 0.3f, "##########0.000"},
        {"Text1(137)", 0, 0.55f, "##########0.000"},
        {"CheckBiomasseF(5)", 1, 0, nullptr},
    };
    for (const auto &r : righe) {
        SCOPED_TRACE(r.controllo);
        QWidget *c = w->Controllo(QString::fromLatin1(r.controllo));
        ASSERT_NE(c, nullptr);
        if (auto *l = qobject_cast<QComboBox *>(c))
            EXPECT_EQ(l->currentIndex(), r.scelta);
        else if (auto *s = qobject_cast<QCheckBox *>(c))
            EXPECT_EQ(s->isChecked(), r.scelta == 1);
        else
            EXPECT_EQ(qobject_cast<QLineEdit *>(c)->text(), Formato(r.valore, QString::fromLatin1(r.modello)));
    }
    // The cogeneration curves are drawn.
    auto *curve = Di<QLabel>("PictureReseCoge");
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->pixmap().isNull());
}

// Follows the path of a user changing the curve set, from the key press to the pixels, because the
// working curves are shared globals that another set may have filled earlier.
TEST_P(PagineImpianti, ChoosingTheMakersCurvesDrawsTheirElectricLineDownToTenPercent)
{
    DatiCogenerazione &c = DatiProgetto.cogenerazione;
    c.tipo_curve = 0;
    c.tipo_coge = 2;   // Stirling: no standard set is prepared for it
    c.potenza_ele_sezione_coge = 50;
    c.potenza_termica_sezione_coge = 80;
    c.rendimento_temico = 0.6f;
    for (int k = 1; k <= 10; ++k) {
        c.curva_prestazionale_gamma_[std::size_t(k)] = 1;
        // Falls from 1 at k = 1 to 1 - 0.07 * 9 = 0.37 at k = 10. The curve arrays are used from
        // index 1.
        c.curva_prestazionale_delta_[std::size_t(k)] = 1.0f - 0.07f * float(k - 1);
    }
    c.tipo_coge_funzionamento = 1;   // variable: the page shows the chart
    DatiProgetto.rinnovabili_cogenerazione = 1;
    // The program just started: no standard set has filled the working curves.
    CurvaFattoreCarico = {};
    // The page has to be laid out and shown, or the list could not take the focus and the chart
    // label would have no proper size for the click and the pixel checks.
    w->resize(1400, 1000);
    w->show();
    w->VisualizzaProgetto();
    w->AttivaNodo(QStringLiteral("EnergieRinnovabiliCogenerazione"));
    QApplication::processEvents();
    // The user picks "Fornite dal costruttore", then clicks the chart, which draws it again.
    auto *scelta = Di<QComboBox>("ComboCogeTipoCurve");
    ASSERT_NE(scelta, nullptr);
    ASSERT_TRUE(scelta->isEnabled());
    scelta->setFocus();
    // A key press makes the list emit activated, as a user's choice does; setCurrentIndex from
    // code would not. One step down goes from position 0 to 1.
    QKeyEvent giu(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(scelta, &giu);
    QApplication::processEvents();
    ASSERT_EQ(DatiProgetto.cogenerazione.tipo_curve, 1);
    auto *curve = Di<QLabel>("PictureReseCoge");
    ASSERT_NE(curve, nullptr);
    const QPointF dentro(curve->width() / 2.0, curve->height() / 2.0);
    // A click is a press followed by a release. On release the button that changed is still the
    // left one, but no button is held any more.
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, dentro, curve->mapToGlobal(dentro), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(curve, &e);
    }
    QApplication::processEvents();
    // The electric power goes from 50 at k = 1 to 50 * 1 / 10 = 5 at k = 10, the full ten steps of
    // the load factor.
    for (int k = 1; k <= 10; ++k)
        EXPECT_NEAR(CurvaPotenzaElettrica[k], 50 * (11 - k) / 10.0, 1e-4) << k;
    // The red line reaches its last segment, FC 0.2 to 0.1, low on the chart below the legend.
    const QImage img = curve->pixmap().toImage();
    ASSERT_FALSE(img.isNull());
    int rosso = 0;
    // The chart is treated as 120 by 120 units with a margin of 10, so the region scales with the
    // image. At 600 by 480 pixels it covers x from 105 to 144 and y from 240 to 439.
    for (int y = int((10 + 50) * img.height() / 120.0); y < int((10 + 100) * img.height() / 120.0); ++y)
        for (int x = int((10 + 11) * img.width() / 120.0); x < int((10 + 19) * img.width() / 120.0); ++x)
            rosso += img.pixel(x, y) == qRgb(255, 0, 0);
    // Just pure red is counted; pixels blended with the background at the edge of the line do not
    // match, so the test asks for some red and not for an amount.
    EXPECT_GT(rosso, 0);
    // The picture's name carries no locale, so a single run writes it and the other cannot
    // overwrite it.
    if (QString::fromLatin1(GetParam()) != QLatin1String("C"))
        img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/curve_cogeneratore_costruttore.png"));
}

// Produces pictures to look at; what it checks by itself is that the pages can be reached and the
// files written.
TEST_P(PagineImpianti, ScreenshotsOfAFilledProject)
{
    if (QString::fromLatin1(GetParam()) == QLatin1String("C"))
        GTEST_SKIP() << "taken under it_IT";
    DatiProgetto.tipog = QStringLiteral("C");
    DatiProgetto.potenza_utile = 24.5f;
    DatiProgetto.potenza_focolare = 26.1f;
    DatiProgetto.potenza_ausiliari = 0.12f;
    DatiProgetto.combustibile = QStringLiteral("Metano");
    DatiProgetto.RendUtile100 = 0.935f;
    DatiProgetto.RendUtile30 = 1.02f;
    DatiProgetto.RendComb = 0.96f;
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.Volume_acqua_calda = 250;
    DatiProgetto.Potenza_acs = 24;
    DatiProgetto.Efficienza_acs = 0.85f;
    DatiProgetto.rinnovabili_fotovoltaico = 1;
    DatiProgetto.rinnovabili_fv_Kpv = 0.15f;
    DatiProgetto.rinnovabili_fv_sup_tot = 21.5f;
    DatiProgetto.rinnovabili_fv_azimut = -15;
    DatiProgetto.rinnovabili_fv_inclinazione = 30;
    w->resize(1400, 1000);
    w->show();
    w->VisualizzaProgetto();
    const struct {
        const char *chiave;
        // Tab controls and the page to open in each, applied in the listed order. An empty list
        // means that activating the node is enough to show the page.
        std::vector<std::pair<const char *, int>> pagine;
        const char *file;
    } scatti[] = {
        {"ImpiantiH", {{"vsIndexTab3", 0}, {"vsIndexTab33", 1}, {"vsIndexTab10", 0}}, "progetto_generatore_combustione.png"},
        {"ImpiantiW", {}, "progetto_acqua_calda.png"},
        {"EnergieRinnovabiliFotovoltaico", {}, "progetto_fotovoltaico.png"},
    };
    for (const auto &s : scatti) {
        w->AttivaNodo(QString::fromLatin1(s.chiave));
        for (const auto &[schede, pagina] : s.pagine)
            w->Schede(QString::fromLatin1(schede))->SetCurrTab(pagina);
        // Lets the pending layout and paint work from the page change finish, so the grab shows
        // the new page.
        QApplication::processEvents();
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/") + QString::fromLatin1(s.file);
        EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
    }
}

// Runs each PagineImpianti test once per locale, with the name available through GetParam. The
// table test above is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Locali, PagineImpianti, ::testing::Values("C", "it_IT.UTF-8"));
