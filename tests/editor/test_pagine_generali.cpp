// The bound boxes of the general, building and certificate pages, driven through the window's boxes.
#include "editor/pagine/caselle.h"
#include "editor/pagine/pagine.h"
#include "editor/progetto.h"
#include "engine/regole_legge.h"
#include "engine/riferimento.h"
#include "model/progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/finestra_progetto.h"
#include "model/immagini.h"
#include "model/nuovo_progetto.h"
#include "dialogs/fornitore_dialoghi.h"
#include "impostazioni/impostazioni_programma.h"
#include "platform/percorsi.h"
#include "platform/ui/legatore.h"
#include "platform/ui/selettore_data.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/variabili_avvio.h"

#include "common/locale_prova.h"
#include "common/orologio_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "editor/progetto_prova.h"
#include "editor/pagine_prova.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <set>

namespace {

// Fixture for the bound boxes. A box is addressed by family and index, filled and committed
// through the binder, and the result is read from three places: the field in DatiProgetto, the
// text left in the box, and the messages and beeps kept by registro.
class PagineGenerali : public ProvaPagine {
protected:
    // Serves single-line boxes. The multi-line ones are fetched with CasellaTesto and cast to
    // their own type.
    QLineEdit *Box(FamigliaCasella f, int indice) const { return w->Casella(static_cast<int>(f), indice); }
    // Types into the box as a user would and moves the focus away.
    QString Scrivi(QLineEdit *c, const QString &testo)
    {
        // The box must exist, as the pointer is used unchecked. The box's length limit applies
        // here too: "2011,5" in a box of four characters becomes "2011" before it is committed.
        c->setText(testo);
        w->legatore().Conferma(c);
        // Read after the commit because the commit may rewrite the box: typing "2,9" for the
        // floors returns "2".
        return c->text();
    }
};

// Reads a field by its table name and widens it to double, so that one table can cover whole and
// fractional fields. A new element in the table of cases needs a branch here.
double Valore(const char *elemento)
{
    if (std::string(elemento) == "anno_costruzione")
        return DatiProgetto.anno_costruzione;
    if (std::string(elemento) == "numero_piani")
        return DatiProgetto.numero_piani;
    if (std::string(elemento) == "volume")
        return DatiProgetto.volume;
    if (std::string(elemento) == "fp_ren_ele")
        return DatiProgetto.fp_ren_ele;
    if (std::string(elemento) == "prestazione_energetica_raggiungibile")
        return DatiProgetto.prestazione_energetica_raggiungibile;
    if (std::string(elemento) == "prestazione_energetica_raggiungibile_anni")
        return DatiProgetto.prestazione_energetica_raggiungibile_anni;
    if (std::string(elemento) == "datiApe_anno_riscaldamento")
        return DatiProgetto.datiApe.anno_riscaldamento;
    if (std::string(elemento) == "datiApe_anno_illuminazione")
        return DatiProgetto.datiApe.anno_illuminazione;
    if (std::string(elemento) == "datiApe_anno_installazione_solare_termico")
        return DatiProgetto.datiApe.anno_installazione_solare_termico;
    if (std::string(elemento) == "datiApe_anni_validita")
        return DatiProgetto.datiApe.anni_validita;
    if (std::string(elemento) == "datiApe_InterventoEpi3")
        return DatiProgetto.datiApe.InterventoEpi[3];
    if (std::string(elemento) == "datiApe_InterventoAnni3")
        return DatiProgetto.datiApe.InterventoAnni[3];
    ADD_FAILURE() << "no reader for " << elemento;
    // No case expects -1, so an unknown name also fails the value comparison in the caller.
    return -1;
}

} // namespace

// Looks at the binding tables alone, so it is a plain test that needs no fixture and runs once
// rather than for each locale.
TEST(TabelleCaselle, EveryBoxNamesAFieldOnceInItsFamily)
{
    // Keyed by family and index together: the same number may appear in two families, but not
    // twice in one.
    std::set<std::pair<int, int>> visti;
    int caselle = 0;
    for (const DescrizionePagina &p : PagineProgetto())
        for (const Legame &l : p.caselle) {
            SCOPED_TRACE(l.elemento);
            EXPECT_TRUE(ElementoRisolto(l.dove, l.elemento));
            // The second member of insert's result is false when the pair was already there, which
            // is how a duplicate shows up.
            EXPECT_TRUE(visti.insert({static_cast<int>(l.famiglia), l.indice}).second) << l.indice;
            ++caselle;
        }
    // The certificate family: 0..10, 17..31, 35..46, 50, 58..62, 64..74 less box 0 (no field).
    std::set<int> ape;
    for (const auto &[f, i] : visti)
        if (f == static_cast<int>(FamigliaCasella::TextAPE))
            ape.insert(i);
    std::set<int> attesi;
    // Both ends of each range count. The sizes are 10, 15, 12, 1, 5 and 11, which make 54
    // certificate boxes.
    for (auto [a, b] : {std::pair{1, 10}, {17, 31}, {35, 46}, {50, 50}, {58, 62}, {64, 74}})
        for (int i = a; i <= b; ++i)
            attesi.insert(i);
    // The sets must be equal, so a box added to the tables without being listed above fails just
    // as a missing one does.
    EXPECT_EQ(ape, attesi);
    // 54 is the size of the certificate set just checked; the other families must bring at least
    // 34 more. It is a lower bound, so adding general boxes does not break it.
    EXPECT_GE(caselle, 34 + 54);
}

TEST_P(PagineGenerali, CommitCasesOfTheBoxes)
{
    using F = FamigliaCasella;
    // One row is one commit: the box, the text typed, then the state expected in the field, the
    // box and the message panel.
    struct Caso {
        F famiglia;
        int box;
        // The name under which Valore reads the field back; it must match one of that function's
        // branches.
        const char *elemento;
        const char *testo;
        // The field after the commit, with limits applied: "2100" for the building year is stored
        // as 2099, and "2,9" floors are cut to 2, not rounded to 3.
        double atteso;
        const char *mostra;     // the box afterwards, Italian form
        // Empty means the panel must stay blank; a null pointer would leave the panel unchecked.
        const char *messaggio;  // panel 1
        // Beeps expected from this commit. Not every refusal beeps: a year out of range gives 2,
        // while too many floors give a message and 0.
        int beep;
    };
    // Limits and zeros differ from box to box. An empty building year becomes 1000 but an empty
    // solar plant year 1900, and 2100 is cut to 2099 for heating yet accepted for the solar plant.
    // Zero shows as "0,0" for the volume, as one blank for the indices and as nothing for the
    // heating year.
    const Caso casi[] = {
        {F::Text1, 134, "anno_costruzione", "", 1000, "1000", "Anno troppo basso", 2},
        {F::Text1, 134, "anno_costruzione", "2099", 2099, "2099", "", 0},
        {F::Text1, 134, "anno_costruzione", "2100", 2099, "2099", "Anno troppo elevato", 2},
        {F::Text1, 7, "numero_piani", "2,9", 2, "2", "", 0},
        {F::Text1, 7, "numero_piani", "150", 100, "100", "Numero dei piani dell'edificio troppo elevato", 0},
        {F::Text1, 5, "volume", "0", 0, "0,0", "", 0},
        {F::Text1, 5, "volume", "12,5", 12.5, "12,5", "", 0},
        {F::Text1, 5, "volume", "12,25", 12.25, "12,25", "", 0},
        {F::Text1, 52, "prestazione_energetica_raggiungibile", "0", 0, " ", "", 0},
        {F::Text1, 132, "prestazione_energetica_raggiungibile_anni", "0", 0, " ", "", 0},
        // The years as computed, never held at 20 or 30.
        {F::Text1, 132, "prestazione_energetica_raggiungibile_anni", "141,5", 141.5, "141,5", "", 0},
        {F::Text1, 132, "prestazione_energetica_raggiungibile_anni", "10000", 9999, "9999,0", "Anno troppo elevato", 2},
        {F::TextAPE, 25, "datiApe_InterventoAnni3", "141,5", 141.5, "141,5", "", 0},
        {F::Text1, 126, "fp_ren_ele", "3", 3, "3,00", "", 0},
        {F::Text1, 126, "fp_ren_ele", "3,01", 3, "3,00", "Valore troppo elevato", 0},
        {F::TextAPE, 44, "datiApe_anno_riscaldamento", "2100", 2099, "2099", "Anno troppo elevato", 2},
        {F::TextAPE, 44, "datiApe_anno_riscaldamento", "0", 0, "", "", 0},
        {F::TextAPE, 1, "datiApe_anno_installazione_solare_termico", "", 1900, "1900", "Anno troppo basso", 2},
        {F::TextAPE, 1, "datiApe_anno_installazione_solare_termico", "2100", 2100, "2100", "", 0},
        {F::TextAPE, 24, "datiApe_InterventoEpi3", "1000,04", 1000, "1000,0", "Epi troppo elevato", 2},
        {F::TextAPE, 24, "datiApe_InterventoEpi3", "0", 0, " ", "", 0},
    };
    for (const Caso &c : casi) {
        // Added to every failure in this pass, so the report names the field and the text typed.
        SCOPED_TRACE(std::string(c.elemento) + " <- '" + c.testo + "'");
        QLineEdit *b = Box(c.famiglia, c.box);
        ASSERT_NE(b, nullptr);
        // Beeps add up and the panel keeps its last text, so both are cleared before each case;
        // otherwise one case would be judged by the message of another.
        registro.beep = 0;
        registro.ScriviPannello(1, QString());
        // The table is written in Italian form, and L is applied to both the typed and the
        // expected text before they are used.
        EXPECT_EQ(Scrivi(b, L(c.testo)), L(c.mostra));
        // Exact comparison works because the fractions in the table, such as 12.25 and 141.5, have
        // exact binary forms. A value like 0.1 in a float field would fail here.
        EXPECT_DOUBLE_EQ(Valore(c.elemento), c.atteso);
        if (c.messaggio) {
            EXPECT_EQ(registro.TestoPannello(1), QString::fromUtf8(c.messaggio));
        }
        // A negative count would leave the beeps unchecked; 0 demands silence.
        if (c.beep >= 0) {
            EXPECT_EQ(registro.beep, c.beep);
        }
    }
}

TEST_P(PagineGenerali, PlantYearsRoundHalfToEvenAndRefuseLetters)
{
    // Four characters fit the box, so the halves reach the binding only from its row.
    const Legame *riscaldamento = nullptr;
    for (const Legame &l : CaselleApeImpiantoH())
        if (l.indice == 44)
            riscaldamento = &l;
    ASSERT_NE(riscaldamento, nullptr);
    // Passes the text straight to the binding row, without the box. 2011.5 lies between 2011 and
    // 2012 and goes to the even one, 2012.
    ConfermaCasella(*riscaldamento, L("2011,5"));
    EXPECT_EQ(DatiProgetto.datiApe.anno_riscaldamento, 2012);
    // The case that tells the two roundings apart: 2010.5 goes down to the even 2010, where
    // rounding halves up would give 2011.
    ConfermaCasella(*riscaldamento, L("2010,5"));
    EXPECT_EQ(DatiProgetto.datiApe.anno_riscaldamento, 2010);
    QLineEdit *b = Box(FamigliaCasella::TextAPE, 44);
    EXPECT_EQ(b->maxLength(), 4);
    // Through the box the same text loses its last two characters first, so 2011 is stored and no
    // rounding takes place.
    EXPECT_EQ(Scrivi(b, L("2011,5")), QStringLiteral("2011"));
    // Letters pass into box 74 (no key filter); the model refuses them and the field stays.
    DatiProgetto.datiApe.anno_illuminazione = 2015;
    EXPECT_EQ(Scrivi(Box(FamigliaCasella::TextAPE, 74), QStringLiteral("abc")), QStringLiteral("2015"));
    EXPECT_EQ(DatiProgetto.datiApe.anno_illuminazione, 2015);
}

TEST_P(PagineGenerali, TextsAreStoredTrimmedAndTheBoxKeepsItsBlanks)
{
    QLineEdit *b = Box(FamigliaCasella::Text1, 1);
    // Box and field differ on purpose after the commit: the field has no outer blanks, while the
    // text the user sees is left as typed.
    EXPECT_EQ(Scrivi(b, QStringLiteral("  Mario Rossi  ")), QStringLiteral("  Mario Rossi  "));
    EXPECT_EQ(DatiProgetto.committente, QStringLiteral("Mario Rossi"));
    QLineEdit *certificatore = Box(FamigliaCasella::TextAPE, 36);
    Scrivi(certificatore, QStringLiteral(" Ing. Bianchi "));
    EXPECT_EQ(DatiProgetto.datiApe.Certificazione, QStringLiteral("Ing. Bianchi"));
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 38)->maxLength(), 20);
    // The mask removes the vertical part of the alignment, which would otherwise make the
    // comparison fail.
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 71)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 50)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST_P(PagineGenerali, TheValidityMovesTheExpiryOnlyWhenAUserChangesIt)
{
    // Each case fixes today's date, since the expiry is counted from the day the validity is
    // typed, not from the expiry stored before.
    struct Caso {
        QDate oggi;
        const char *validita;
        int anni;
        const char *scadenza;
        const char *messaggio;
    } const casi[] = {
        {QDate(2024, 3, 5), "12", 10, "05/03/2034", "Valore troppo elevato"},
        {QDate(2028, 2, 29), "3", 3, "28/02/2031", ""},
        {QDate(2028, 2, 29), "4", 4, "29/02/2032", ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.validita);
        // Built inside the loop so that each case runs on its own day.
        OrologioProva orologio(QDateTime(c.oggi, QTime(9, 0)));
        // An old expiry is put in place first, so a commit that failed to move it would be
        // noticed.
        DatiProgetto.datiApe.scadenza_validita = QStringLiteral("01/01/2020");
        registro.ScriviPannello(1, QString());
        Scrivi(Box(FamigliaCasella::TextAPE, 50), QString::fromLatin1(c.validita));
        EXPECT_EQ(DatiProgetto.datiApe.anni_validita, c.anni);
        // Converted to std::string so that the texts are compared, not the address of the literal.
        EXPECT_EQ(DatiProgetto.datiApe.scadenza_validita.toStdString(), c.scadenza);
        EXPECT_EQ(registro.TestoPannello(1), QString::fromUtf8(c.messaggio));
    }
    // Validity 0 leaves the expiry.
    Scrivi(Box(FamigliaCasella::TextAPE, 50), QStringLiteral("0"));
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 50)->text(), QString());
    EXPECT_EQ(DatiProgetto.datiApe.scadenza_validita, QStringLiteral("29/02/2032"));

    // A date picked after the validity was typed survives the commit of every box at Save, and the
    // display of the reopened project.
    DatiProgetto.datiApe.anni_validita = 10;
    // This date does not follow from ten years counted from today. Any recalculation during the
    // display or the commit would therefore replace it and be seen.
    DatiProgetto.datiApe.scadenza_validita = QStringLiteral("30/06/2031");
    w->VisualizzaProgetto();
    w->ConfermaCampiProgetto();
    EXPECT_EQ(DatiProgetto.datiApe.scadenza_validita, QStringLiteral("30/06/2031"));
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 50)->text(), QStringLiteral("10"));
}

TEST_P(PagineGenerali, TheDisplayShowsEveryFieldInItsDisplayPattern)
{
    struct Caso {
        FamigliaCasella famiglia;
        int box;
        // Lambdas without captures convert to plain function pointers; they can still reach
        // DatiProgetto because it is not a local of the test.
        void (*imposta)();
        const char *mostra;
    } const casi[] = {
        {FamigliaCasella::Text1, 6, [] { DatiProgetto.superficie = 250; }, "250,00"},
        {FamigliaCasella::Text1, 6, [] { DatiProgetto.superficie = 250.25f; }, "250,25"},
        {FamigliaCasella::Text1, 15, [] { DatiProgetto.area_pavi = 250; }, "250,00"},
        {FamigliaCasella::Text1, 15, [] { DatiProgetto.area_pavi = 250.5f; }, "250,50"},
        {FamigliaCasella::Text1, 134, [] { DatiProgetto.anno_costruzione = 0; }, ""},
        {FamigliaCasella::Text1, 134, [] { DatiProgetto.anno_costruzione = 1975; }, "1975"},
        {FamigliaCasella::Text1, 5, [] { DatiProgetto.volume = 0; }, "0,0"},
        {FamigliaCasella::Text1, 1, [] { DatiProgetto.committente = QStringLiteral("Rossi"); }, "Rossi"},
        {FamigliaCasella::Text1, 310, [] { DatiProgetto.immobile_sub = QStringLiteral("7"); }, "7"},
        {FamigliaCasella::TextAPE, 50, [] { DatiProgetto.datiApe.anni_validita = 0; }, ""},
        {FamigliaCasella::TextAPE, 45, [] { DatiProgetto.datiApe.anno_acs = 2015; }, "2015"},
        // A renewable plant's year 0 shows an empty box, not a blank.
        {FamigliaCasella::TextAPE, 2, [] { DatiProgetto.datiApe.anno_installazione_fotovoltaico = 0; }, ""},
        {FamigliaCasella::TextAPE, 2, [] { DatiProgetto.datiApe.anno_installazione_fotovoltaico = 2019; }, "2019"},
        {FamigliaCasella::TextAPE, 1, [] { DatiProgetto.datiApe.anno_installazione_solare_termico = 0; }, ""},
        {FamigliaCasella::TextAPE, 3, [] { DatiProgetto.datiApe.anno_installazione_biomasse = 0; }, ""},
        {FamigliaCasella::TextAPE, 4, [] { DatiProgetto.datiApe.anno_installazione_teleriscaldamento = 0; }, ""},
        {FamigliaCasella::TextAPE, 5, [] { DatiProgetto.datiApe.anno_installazione_cogenerazione = 0; }, ""},
        {FamigliaCasella::TextAPE, 61, [] { DatiProgetto.datiApe.InterventoEpi[6] = 42.25f; }, "42,3"},
        {FamigliaCasella::TextAPE, 62, [] { DatiProgetto.datiApe.Intervento[6] = QStringLiteral("Cappotto"); },
         "Cappotto"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.mostra);
        // The field is written behind the page's back, so the project is displayed again before
        // the box is read. Note 42.25 shown as "42,3": the display rounds this half up, unlike the
        // years stored by the plant boxes.
        c.imposta();
        w->VisualizzaProgetto();
        EXPECT_EQ(Box(c.famiglia, c.box)->text(), L(c.mostra));
        // A box filled by the display must not count as typed in. Otherwise the next commit would
        // write the shown text back, turning 42.25 into 42.3.
        EXPECT_FALSE(w->legatore().Modificata(Box(c.famiglia, c.box)));
    }
}

TEST_P(PagineGenerali, AProjectShownAfterAnotherKeepsNothingOfTheFirst)
{
    // One text in each of two families and one number, so that leftovers of either kind would show
    // after the change of project.
    DatiProgetto.committente = QStringLiteral("Rossi");
    DatiProgetto.datiApe.codice_certificato = QStringLiteral("ABC-1");
    DatiProgetto.volume = 480;
    w->VisualizzaProgetto();
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 58)->text(), QStringLiteral("ABC-1"));
    // The new instance is moved into the open project, and DatiProgetto then reads from it. The
    // boxes still show the old project until the next display.
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    w->VisualizzaProgetto();
    EXPECT_EQ(Box(FamigliaCasella::Text1, 1)->text(), QString());
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 58)->text(), QString());
    // An empty project does not mean an empty box here: volume 0 is shown as "0,0".
    EXPECT_EQ(Box(FamigliaCasella::Text1, 5)->text(), L("0,0"));
    // A commit after the display stores nothing back: no box counts as typed in.
    w->ConfermaCampiProgetto();
    EXPECT_EQ(DatiProgetto.committente, QString());
}

TEST_P(PagineGenerali, TicksStoreAndMarkTheProjectModifiedOnlyForTheUser)
{
    DatiProgetto.datiApe.Tecnico_abilitato = 1;
    DatiProgetto.EdificioPubblico = 0;
    w->VisualizzaProgetto();
    // Cleared after the display, so that what the clicks below do to the flag can be seen.
    ProgettoModificato = false;
    QCheckBox *tecnico = w->Spunta(QStringLiteral("CheckAPE(2)"));
    EXPECT_TRUE(tecnico->isChecked());
    EXPECT_FALSE(ProgettoModificato);
    // click() toggles the tick and sends the signals of a user's click, unlike setChecked, which
    // does not emit clicked.
    tecnico->click();
    EXPECT_EQ(DatiProgetto.datiApe.Tecnico_abilitato, 0);
    EXPECT_TRUE(ProgettoModificato);
    w->Spunta(QStringLiteral("CheckEdificioPubblico"))->click();
    EXPECT_EQ(DatiProgetto.EdificioPubblico, 1);
    // The whole envelope renovated, beside it on the page of the kind of intervention.
    QCheckBox *involucro = w->Spunta(QStringLiteral("CheckInvolucroRistrutturato"));
    EXPECT_FALSE(involucro->isChecked());
    involucro->click();
    // Ticks on these pages are stored as 1, whereas the insulation tick of a structure type is
    // stored as -1.
    EXPECT_EQ(DatiProgetto.involucro_ristrutturato, 1);
    involucro->click();
    EXPECT_EQ(DatiProgetto.involucro_ristrutturato, 0);
    // The opposite direction: the field is set directly and the display has to bring the tick up
    // to date.
    DatiProgetto.involucro_ristrutturato = 1;
    w->VisualizzaProgetto();
    EXPECT_TRUE(involucro->isChecked());
    // The historic centre's tick, beside them, likewise.
    QCheckBox *centro = w->Spunta(QStringLiteral("CheckCentroStorico"));
    ASSERT_NE(centro, nullptr);
    EXPECT_FALSE(centro->isChecked());
    centro->click();
    EXPECT_EQ(DatiProgetto.centro_storico, 1);
    // Cleared in the field while the box is still ticked, so the display has to remove a tick as
    // well as set one.
    DatiProgetto.centro_storico = 0;
    w->VisualizzaProgetto();
    EXPECT_FALSE(centro->isChecked());
    // And the listed building's.
    QCheckBox *vincolato = w->Spunta(QStringLiteral("CheckEdificioVincolato"));
    ASSERT_NE(vincolato, nullptr);
    vincolato->click();
    EXPECT_EQ(DatiProgetto.edificio_vincolato, 1);
    DatiProgetto.edificio_vincolato = 0;
    w->VisualizzaProgetto();
    EXPECT_FALSE(vincolato->isChecked());
    // One box of the public building, the one the obligations read: none on the certificate's page
    // editing a field nothing reads.
    EXPECT_EQ(w->Spunta(QStringLiteral("CheckAPE(6)")), nullptr);
    int pubblico = 0;
    // Searches by caption through every tick of the window, so a second box for the same datum
    // would be counted even under another name.
    for (const QCheckBox *c : w->findChildren<QCheckBox *>())
        if (c->text().startsWith(QStringLiteral("Edif")) && c->text().contains(QStringLiteral("pubblic"))) {
            ++pubblico;
            EXPECT_EQ(c->objectName(), QStringLiteral("CheckEdificioPubblico"));
        }
    EXPECT_EQ(pubblico, 1);
}

TEST_P(PagineGenerali, TheZoneListOfAUnitCertificate)
{
    // Three kinds of note: empty, with blanks around it, and blanks alone. Only the second adds
    // text to its label, as "Zona termica 2 - Mansarda"; a note of blanks counts as none.
    ZoneTermiche[1].Note = QString();
    ZoneTermiche[2].Note = QStringLiteral("  Mansarda ");
    ZoneTermiche[3].Note = QStringLiteral("   ");
    DatiProgetto.datiApe.oggetto_attestato = 0;
    DatiProgetto.datiApe.zona_termica_attestato = 2;
    w->VisualizzaProgetto();
    QComboBox *oggetto = w->Lista(QStringLiteral("ComboOggettoAttestato"));
    QComboBox *zone = w->ComboZonaTermicaAttestato;
    // isHidden reports the control's own state. isVisible would also be false merely because the
    // window is not on screen.
    EXPECT_TRUE(zone->isHidden());
    oggetto->setCurrentIndex(1);
    emit oggetto->activated(1);
    EXPECT_EQ(DatiProgetto.datiApe.oggetto_attestato, 1);
    EXPECT_FALSE(zone->isHidden());
    ASSERT_EQ(zone->count(), 3);
    EXPECT_EQ(zone->itemText(0), QStringLiteral("Zona termica 1"));
    EXPECT_EQ(zone->itemText(1), QStringLiteral("Zona termica 2 - Mansarda"));
    EXPECT_EQ(zone->itemText(2), QStringLiteral("Zona termica 3"));
    // The stored zone is the position in the list counted from 0, so 2 selects the third entry,
    // "Zona termica 3".
    EXPECT_EQ(zone->currentIndex(), 2);
    // The signal is sent without moving the selection, which is still at 2. Storing 0 shows that
    // the handler uses the signal's argument and not the current index.
    emit zone->activated(0);
    EXPECT_EQ(DatiProgetto.datiApe.zona_termica_attestato, 0);
    // "Intero edificio" hides the list and keeps the zone.
    oggetto->setCurrentIndex(0);
    emit oggetto->activated(0);
    EXPECT_TRUE(zone->isHidden());
    EXPECT_EQ(DatiProgetto.datiApe.zona_termica_attestato, 0);

    // The display: zone 7 of three shows none and stays stored.
    DatiProgetto.datiApe.oggetto_attestato = 1;
    // Out of range for a list of three. The display selects nothing and must not write that -1, or
    // any other position, over the stored 7.
    DatiProgetto.datiApe.zona_termica_attestato = 7;
    w->VisualizzaProgetto();
    EXPECT_EQ(zone->currentIndex(), -1);
    EXPECT_EQ(DatiProgetto.datiApe.zona_termica_attestato, 7);
    // No zone in use: an empty list without selection.
    for (int z = 1; z <= 3; ++z)
        ZoneTermiche[static_cast<std::size_t>(z)].usato = QString();
    w->VisualizzaProgetto();
    EXPECT_EQ(zone->count(), 0);
    EXPECT_EQ(zone->currentIndex(), -1);
}

TEST_P(PagineGenerali, TheScopeRuleTouchesOnlyStructuresInUse)
{
    // Structures 1 and 2 are in use and 40 is not. All three start at 0, so a change can come only
    // from the scope rule.
    StruttureEdilizie[1].contribuisceH_primo_T = 0;
    StruttureEdilizie[2].contribuisceH_primo_T = 0;
    StruttureEdilizie[40].usato = QString();
    StruttureEdilizie[40].contribuisceH_primo_T = 0;
    // Scope 6 leaves the values as they are; the rule under test acts when the scope becomes 7.
    DatiProgetto.ambito2015 = 6;
    w->VisualizzaProgetto();
    EXPECT_EQ(StruttureEdilizie[1].contribuisceH_primo_T, 0);
    QComboBox *ambito = w->Lista(QStringLiteral("ComboAmbito2015"));
    EXPECT_EQ(ambito->currentIndex(), 6);
    ProgettoModificato = false;
    ambito->setCurrentIndex(7);
    // This choice both stores the scope and raises the two structures in use from 0 to 1, while 40
    // stays at 0.
    emit ambito->activated(7);
    EXPECT_EQ(DatiProgetto.ambito2015, 7);
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(StruttureEdilizie[1].contribuisceH_primo_T, 1);
    EXPECT_EQ(StruttureEdilizie[2].contribuisceH_primo_T, 1);
    EXPECT_EQ(StruttureEdilizie[40].contribuisceH_primo_T, 0);
    // The display applies it too.
    StruttureEdilizie[2].contribuisceH_primo_T = 0;
    w->VisualizzaProgetto();
    EXPECT_EQ(StruttureEdilizie[2].contribuisceH_primo_T, 1);
}

TEST_P(PagineGenerali, TheCategoryListAndTheUnitOfTheIndices)
{
    QComboBox *categoria = w->Lista(QStringLiteral("Combo1"));
    // A short code. The display finds the entry that belongs to it and replaces the stored text
    // with the full one, so this field changes without any action by the user.
    DatiProgetto.categoria = QStringLiteral("E.1(1)");
    w->VisualizzaProgetto();
    EXPECT_EQ(DatiProgetto.categoria, QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme"));
    EXPECT_EQ(categoria->currentIndex(), 1);
    EXPECT_EQ(w->LabelAPE20->text(), QStringLiteral("EPgl,nren [kWh/m² anno]"));
    // An unknown code shows no selection and stays as stored, whatever was shown before.
    DatiProgetto.categoria = QStringLiteral("E.2 ");
    w->VisualizzaProgetto();
    EXPECT_EQ(categoria->currentIndex(), -1);
    EXPECT_EQ(DatiProgetto.categoria, QStringLiteral("E.2 "));
    // A user's choice stores the code; every category's indices are per floor area.
    w->LabelAPE20->clear();
    categoria->setCurrentIndex(5);
    emit categoria->activated(5);
    EXPECT_EQ(DatiProgetto.categoria, QStringLiteral("E.3"));
    EXPECT_EQ(w->LabelAPE20->text(), QStringLiteral("EPgl,nren [kWh/m² anno]"));
}

TEST_P(PagineGenerali, CalculatingAnInterventionThroughTheRecommendationsWindow)
{
    auto &ape = DatiProgetto.datiApe;
    ape.InterventoEpi[3] = 90;
    ape.InterventoAnni[3] = 4;
    ape.InterventoEpi[1] = 80.25f;
    DatiProgetto.prestazione_energetica_raggiungibile = 70;
    w->VisualizzaProgetto();
    ProgettoModificato = false;
    struct Chiamata {
        int k;
        float epgl, anni;
    };
    std::vector<Chiamata> chiamate;
    bool conferma = false;
    float anniCalcolati = 7;
    serviziPagineProgetto().RaccomandazioniIntervento = [&](int k, float &epgl, float &anni) {
        chiamate.push_back({k, epgl, anni});
        // Both values are overwritten even when the answer is a cancel. The unchanged row
        // afterwards shows that the page passes copies and stores them only on "OK".
        epgl = 55.5f;
        anni = anniCalcolati;
        return conferma;
    };
    // Cancelled: nothing of the page changes.
    w->CalcolaIntervento(3);
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0].k, 3);
    EXPECT_FLOAT_EQ(chiamate[0].epgl, 90);
    EXPECT_FLOAT_EQ(chiamate[0].anni, 4);
    EXPECT_FLOAT_EQ(ape.InterventoEpi[3], 90);
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile, 70);
    EXPECT_FALSE(ProgettoModificato);
    // "OK": the row takes the window's values and the reachable performance is the engine's.
    conferma = true;
    w->CalcolaIntervento(3);
    EXPECT_FLOAT_EQ(ape.InterventoEpi[3], 55.5f);
    EXPECT_FLOAT_EQ(ape.InterventoAnni[3], 7);
    // Row 1 had its own index and must not be touched by the calculation of row 3.
    EXPECT_FLOAT_EQ(ape.InterventoEpi[1], 80.25f);
    EXPECT_TRUE(ProgettoModificato);
    // For row 3, box 24 shows the index and box 25 the years, both with one decimal.
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 24)->text(), L("55,5"));
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 25)->text(), L("7,0"));
    // The expected values are the engine's own results rather than fixed numbers, so this checks
    // the transfer to the project and not the formula.
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile, prestazione_raggiungibile);
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile_anni, tempo_ritorno_interventi);
    // Years beyond 20 shown and kept as computed when the page is committed again.
    anniCalcolati = 141.58f;
    w->CalcolaIntervento(3);
    QLineEdit *anni = Box(FamigliaCasella::TextAPE, 25);
    EXPECT_EQ(anni->text(), L("141,6"));
    // Commits the rounded text the box shows. The tolerance accepts 141.58 as well as 141.6, but
    // not a value held at a limit of 20 or 30.
    Scrivi(anni, anni->text());
    EXPECT_NEAR(ape.InterventoAnni[3], 141.6, 0.05);   // not held at 30 by its box
    // The lambda refers to locals of this test, so it must not stay installed after it ends.
    serviziPagineProgetto().RaccomandazioniIntervento = nullptr;
}

TEST_P(PagineGenerali, ClearingAnIntervention)
{
    auto &ape = DatiProgetto.datiApe;
    // Every kind of datum a row holds is given a value, so that the checks after the deletion can
    // tell which ones are cleared and which remain.
    ape.Intervento[3] = QStringLiteral("Cappotto");
    ape.InterventoEpi[3] = 60;
    ape.InterventoAnni[3] = 9;
    ape.codiciREN[3] = 2;
    ape.Matrice_sostituzioni[3][5] = 7;
    ape.Costo_investimento[3] = 12000;
    ape.RistrutturazioneImportante[3] = 1;
    DatiProgetto.prestazione_energetica_raggiungibile = 60;
    DatiProgetto.prestazione_energetica_raggiungibile_anni = 9;
    w->VisualizzaProgetto();
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 23)->text(), QStringLiteral("Cappotto"));
    ProgettoModificato = false;
    // Answered No: nothing changes.
    registro.risposte.push_back(Risposta::No);
    w->CancellaIntervento(3);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, QStringLiteral("Si vuole cancellare l'intervento 3"));
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
    EXPECT_FLOAT_EQ(ape.InterventoEpi[3], 60);
    EXPECT_FALSE(ProgettoModificato);
    // Yes on the only row with years: both reachable values 0, their boxes one blank.
    registro.risposte.push_back(Risposta::Si);
    w->CancellaIntervento(3);
    EXPECT_FLOAT_EQ(ape.InterventoEpi[3], 0);
    EXPECT_FLOAT_EQ(ape.InterventoAnni[3], 0);
    EXPECT_EQ(ape.Matrice_sostituzioni[3][5], 0);
    EXPECT_DOUBLE_EQ(ape.Costo_investimento[3], 0);
    EXPECT_EQ(ape.RistrutturazioneImportante[3], 0);
    // The code of the recommendation is not cleared with the rest of the row.
    EXPECT_EQ(ape.codiciREN[3], 2);
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile, 0);
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile_anni, 0);
    EXPECT_EQ(Box(FamigliaCasella::Text1, 52)->text(), QStringLiteral(" "));
    EXPECT_EQ(Box(FamigliaCasella::Text1, 132)->text(), QStringLiteral(" "));
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 24)->text(), QStringLiteral(" "));
    EXPECT_TRUE(ProgettoModificato);
    // The hourglass was raised at least once during the work and every raise was matched by a
    // release, so the count is back at 0.
    EXPECT_GE(registro.clessidraMassima, 1);
    EXPECT_EQ(registro.clessidra, 0);
    // The description goes with the next commit of the boxes.
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 23)->text(), QString());
    EXPECT_EQ(ape.Intervento[3], QStringLiteral("Cappotto"));
    // Until this commit the deletion is only half done: the box is empty while the field still
    // reads "Cappotto".
    w->ConfermaCampiProgetto();
    EXPECT_EQ(ape.Intervento[3], QString());
    // The question of row 6.
    registro.risposte.push_back(Risposta::No);
    w->CancellaIntervento(6);
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("Si vuole cancellare l'intervento 6"));

    // A row that remains without costs (no payback) keeps the reachable index of the rows left,
    // computed again, not 0 (which the certificate would print as the best class).
    ape.Intervento[2] = QStringLiteral("Caldaia");
    ape.InterventoEpi[2] = 70;
    ape.InterventoAnni[2] = 0;
    ape.InterventoEpi[4] = 65;
    ape.InterventoAnni[4] = 0;
    registro.risposte.push_back(Risposta::Si);
    // Row 2, with index 70 and no years, remains. The reachable index must therefore come from it
    // and stay above 0.
    w->CancellaIntervento(4);
    EXPECT_GT(prestazione_raggiungibile, 0);
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile, prestazione_raggiungibile);
    EXPECT_FLOAT_EQ(DatiProgetto.prestazione_energetica_raggiungibile_anni, tempo_ritorno_interventi);
}

TEST_P(PagineGenerali, TheOtherUnitsCommandFollowsTheConventionalTick)
{
    DatiProgetto.datiApe.ApeConvenzionale = 0;
    w->VisualizzaProgetto();
    // Looked up by object name because the test needs the button itself, to see it enabled and
    // disabled.
    auto *command6 = w->findChild<QPushButton *>(QStringLiteral("Command6"));
    ASSERT_NE(command6, nullptr);
    EXPECT_FALSE(command6->isEnabled());
    w->Spunta(QStringLiteral("CheckAPE(0)"))->click();
    EXPECT_EQ(DatiProgetto.datiApe.ApeConvenzionale, 1);
    EXPECT_TRUE(command6->isEnabled());
    // Without its window the command says so and runs nothing.
    ProgettoModificato = false;
    // No service is installed at this point, so the command has to answer with one message box and
    // leave the project alone.
    w->DatiAltreUnita();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_FALSE(ProgettoModificato);
    // With a recording window: modified only on "OK".
    bool ok = false;
    int aperture = 0;
    // Counts the openings and answers with ok, which is read at the time of the call: first a
    // cancel, then an "OK" with the same lambda.
    serviziPagineProgetto().ApeConvenzionale = [&] {
        ++aperture;
        return ok;
    };
    w->DatiAltreUnita();
    EXPECT_EQ(aperture, 1);
    EXPECT_FALSE(ProgettoModificato);
    ok = true;
    w->DatiAltreUnita();
    EXPECT_TRUE(ProgettoModificato);
    // Removed because it refers to ok and aperture, which end with this test.
    serviziPagineProgetto().ApeConvenzionale = nullptr;
    // A second click clears the tick and must disable the command again.
    w->Spunta(QStringLiteral("CheckAPE(0)"))->click();
    EXPECT_FALSE(command6->isEnabled());
}

TEST_P(PagineGenerali, TheGuidelinesLayOutSixRowsOnce)
{
    auto &ape = DatiProgetto.datiApe;
    EXPECT_TRUE(w->FrameAQE2015->isHidden());
    EXPECT_EQ(w->ComboREN.Count(), 1);
    // Index 0 belongs to no row: rows 1 to 6 use elements 1 to 6, while their controls are
    // numbered 0 to 5. 9 and -1 are outside the six entries of the list; 4 is its fifth entry.
    ape.codiciREN = {0, 0, 9, 4, -1, 5, 1};
    ape.RistrutturazioneImportante[5] = 1;
    w->impostaProgettoInBaseAlleLineeGuida();
    // Called twice on purpose. The rows are created once, so the counts below must be 6 and not
    // grow with each call.
    w->impostaProgettoInBaseAlleLineeGuida();
    EXPECT_EQ(w->ComboREN.Count(), 6);
    EXPECT_EQ(w->CheckRistrutturazioneImportante.Count(), 6);
    EXPECT_EQ(w->CommandCalcolaClasse.Count(), 6);
    EXPECT_EQ(w->CommandCancellaClasse.Count(), 6);
    // The step is measured in pixels from the first two rows; the other rows are then held to a
    // multiple of it, with one pixel allowed for rounding.
    const int passo = w->ComboREN(1)->y() - w->ComboREN(0)->y();
    EXPECT_GT(passo, w->ComboREN(0)->height());
    for (int r = 0; r <= 5; ++r) {
        SCOPED_TRACE(r);
        QComboBox *c = w->ComboREN(r);
        ASSERT_EQ(c->count(), 6);
        EXPECT_EQ(c->itemText(0), QStringLiteral("REN1"));
        EXPECT_EQ(c->itemText(5), QStringLiteral("REN6"));
        // Rows 480 twips apart, every control and box of a row at its code list's top.
        EXPECT_NEAR(c->y() - w->ComboREN(0)->y(), r * passo, 1);
        EXPECT_EQ(w->CheckRistrutturazioneImportante(r)->y(), c->y());
        EXPECT_EQ(w->CommandCancellaClasse(r)->y(), c->y());
        for (int col = 0; col < 3; ++col) {
            // Box numbers do not follow a fixed step: row 3 has 23, 24 and 25, row 6 has 61 and
            // 62. CasellaIntervento gives the number from a row counted from 1 and a column
            // counted from 0.
            QWidget *box = w->CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), CasellaIntervento(r + 1, col));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->y(), c->y());
            // Each column must start at the same x as in row 1.
            EXPECT_EQ(box->x(), w->CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), CasellaIntervento(1, col))->x());
            EXPECT_FALSE(box->isHidden());
        }
    }
    // Code 4 in row 3 shows "REN5"; a code outside the list shows none and stays as stored.
    EXPECT_EQ(w->ComboREN(2)->currentText(), QStringLiteral("REN5"));
    EXPECT_EQ(w->ComboREN(1)->currentIndex(), -1);
    // Filling a list without a matching entry must not write the missing selection back into the
    // code.
    EXPECT_EQ(ape.codiciREN[2], 9);
    EXPECT_EQ(w->ComboREN(3)->currentIndex(), -1);
    // Control 4 stands for row 5, whose element was set to 1 before the layout.
    EXPECT_TRUE(w->CheckRistrutturazioneImportante(4)->isChecked());
    EXPECT_FALSE(w->FrameAQE2015->isHidden());
    EXPECT_EQ(w->FrameAQE2015->title(), QStringLiteral("Dati per AQE"));
    EXPECT_TRUE(w->FrameAQE2015->isAncestorOf(Box(FamigliaCasella::TextAPE, 70)));
    EXPECT_EQ(w->LabelAPE20->text(), QStringLiteral("EPgl,nren [kWh/m² anno]"));
    // A row added by the layout needs its own limits: 200 characters for the description and 10
    // for the index.
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 62)->maxLength(), 200);
    EXPECT_EQ(Box(FamigliaCasella::TextAPE, 61)->maxLength(), 10);

    // A user's code and tick store and mark the project modified; the display's do neither.
    ProgettoModificato = false;
    w->VisualizzaProgetto();
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_EQ(ape.codiciREN[2], 9);
    w->ComboREN(1)->setCurrentIndex(3);
    emit w->ComboREN(1)->activated(3);
    // List 1 belongs to row 2, so the choice replaces the 9 that the display had left alone.
    EXPECT_EQ(ape.codiciREN[2], 3);
    EXPECT_TRUE(ProgettoModificato);
    ProgettoModificato = false;
    w->CheckRistrutturazioneImportante(5)->click();
    EXPECT_EQ(ape.RistrutturazioneImportante[6], 1);
    EXPECT_TRUE(ProgettoModificato);
    // The rows' commands reach their own row.
    registro.risposte.push_back(Risposta::No);
    // Button 4 must ask about intervention 5; a button tied to its control number would name 4.
    w->CommandCancellaClasse(4)->click();
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("Si vuole cancellare l'intervento 5"));
    // "Cancella" unticks its row.
    registro.risposte.push_back(Risposta::Si);
    // Answered Yes, this clears the field and also the tick set a few lines above.
    w->CommandCancellaClasse(5)->click();
    EXPECT_FALSE(w->CheckRistrutturazioneImportante(5)->isChecked());
    EXPECT_EQ(ape.RistrutturazioneImportante[6], 0);
}

TEST_P(PagineGenerali, ThePickersShowTheProjectsDates)
{
    // A fixed today, both to show that an empty picker does not fall back on the current day and
    // to make the expiry computed at the end predictable.
    OrologioProva orologio(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    // A title date that is none, or no date, shows none (not a day of this year), and the window
    // gives the writer none to save.
    struct Caso {
        const char *richiesta;
        // No value means that the picker must be empty and the window must report no date.
        std::optional<QDate> mostrata;
    } const richieste[] = {
        {"05/06/2013", QDate(2013, 6, 5)},
        {"31/02/2020", std::nullopt},
        {"", std::nullopt},
        {"1/1/2014", QDate(2014, 1, 1)},
    };
    for (const Caso &c : richieste) {
        SCOPED_TRACE(c.richiesta);
        DatiProgetto.DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
        w->VisualizzaProgetto();
        EXPECT_EQ(w->DTPickerRichiestaTitolo->Vuoto(), !c.mostrata);
        EXPECT_EQ(finestraProgetto().DataRichiestaTitolo(), c.mostrata);
        // Showing a date does not rewrite it: "1/1/2014" is read as a date but stays stored
        // without the leading zeros, and the impossible "31/02/2020" stays as it is.
        EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QString::fromLatin1(c.richiesta));
    }
    auto &ape = DatiProgetto.datiApe;
    ape.scadenza_validita = QStringLiteral("30/06/2031");
    ape.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 3), QTime(0, 0));
    w->VisualizzaProgetto();
    EXPECT_EQ(w->DTPickerDataScadenzaAPE->Value(), QDate(2031, 6, 30));
    EXPECT_EQ(w->DTPickerDataSopralluogo->Value(), QDate(2026, 11, 3));
    // A project without them shows no date, not the previous project's.
    ape.scadenza_validita.clear();
    // Cleared while the pickers still show the dates of the display before, so they have to be
    // emptied and not merely left.
    ape.DataSopralluogo[1] = QDateTime();
    ProgettoModificato = false;
    w->VisualizzaProgetto();
    EXPECT_TRUE(w->DTPickerDataScadenzaAPE->Vuoto());
    EXPECT_TRUE(w->DTPickerDataSopralluogo->Vuoto());
    EXPECT_EQ(ape.scadenza_validita, QString());
    EXPECT_FALSE(ProgettoModificato);
    // An expiry that is no date shows none and stays as stored.
    ape.scadenza_validita = QStringLiteral("mai");
    w->VisualizzaProgetto();
    EXPECT_TRUE(w->DTPickerDataScadenzaAPE->Vuoto());
    EXPECT_EQ(ape.scadenza_validita, QStringLiteral("mai"));

    // A user's date stores and marks the project modified; the validity in years stays.
    ape.anni_validita = 7;
    // Setting the date stores it as day/month/year in full digits. It does not go back to the
    // validity, which stays at 7 although the two no longer agree.
    w->DTPickerDataScadenzaAPE->setDate(QDate(2032, 2, 29));
    EXPECT_EQ(ape.scadenza_validita, QStringLiteral("29/02/2032"));
    EXPECT_EQ(ape.anni_validita, 7);
    EXPECT_TRUE(ProgettoModificato);
    ProgettoModificato = false;
    w->DTPickerDataSopralluogo->setDate(QDate(2026, 12, 1));
    // The survey date is stored as a QDateTime, so only its day is compared.
    EXPECT_EQ(ape.DataSopralluogo[1].date(), QDate(2026, 12, 1));
    EXPECT_TRUE(ProgettoModificato);
    ProgettoModificato = false;
    w->DTPickerRichiestaTitolo->setDate(QDate(2015, 3, 9));
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("09/03/2015"));
    EXPECT_TRUE(ProgettoModificato);
    // The validity typed in its box moves the picker with the expiry.
    Scrivi(Box(FamigliaCasella::TextAPE, 50), QStringLiteral("9"));
    // Nine years from the fixed 17 December 2026. The typed validity replaces the expiry picked
    // above, so of the two the later action wins.
    EXPECT_EQ(ape.scadenza_validita, QStringLiteral("17/12/2035"));
    EXPECT_EQ(w->DTPickerDataScadenzaAPE->Value(), QDate(2035, 12, 17));
}

// A new project's title date is the user's alone: saved with an empty picker, the file holds none and
// the checks apply the calculation date; a date chosen in the calendar is saved and applies.
TEST_P(PagineGenerali, ATitleDateNobodyChoseIsNeitherSavedNorApplied)
{
    // Without a title date the checks use the date of the calculation, so today is fixed here.
    OrologioProva orologio(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    // Runs after the empty instance has been put in place, so that its starting values go into
    // that project and not the previous one.
    NuovoProgetto();
    w->VisualizzaProgetto();
    EXPECT_TRUE(w->DTPickerRichiestaTitolo->Vuoto());
    // A save and a reopening in memory: the project is built as file bytes, read into a second
    // instance and put in place of the open one. The page is not refreshed, so a caller that looks
    // at the controls must display the project again.
    auto salvaERileggi = [] {
        QString errore;
        const QByteArray file = CostruisciFileProgetto(false, &errore);
        EXPECT_FALSE(file.isEmpty()) << errore.toStdString();
        std::unique_ptr<Progetto> letto = NuovaIstanzaProgetto();
        EXPECT_TRUE(LeggiDocumentoProgetto(file, *letto, false).Letto());
        SostituisciProgettoAperto(std::move(*letto));
    };
    // Boxes reach the project at the commit, so it has to come before the file is built.
    w->ConfermaCampiProgetto();
    salvaERileggi();
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QString());
    EXPECT_FALSE(DataRegoleLegge().richiestaTitolo);
    // The wording shown to the user must agree with the rule applied: no title date, hence the
    // date of the calculation.
    EXPECT_TRUE(TestoDataVerifiche().startsWith(QStringLiteral("Verifiche di legge alla data del calcolo")));
    w->VisualizzaProgetto();
    EXPECT_TRUE(w->DTPickerRichiestaTitolo->Vuoto());

    ProgettoModificato = false;
    // Emits the calendar's own signal, which is the path of a day clicked by the user, rather than
    // setting the picker's date.
    emit w->DTPickerRichiestaTitolo->calendarWidget()->clicked(QDate(2021, 3, 1));
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("01/03/2021"));
    EXPECT_TRUE(ProgettoModificato);
    w->ConfermaCampiProgetto();
    salvaERileggi();
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("01/03/2021"));
    // After the reload the date of the rules is the chosen day, not the fixed today, and it is
    // marked as coming from the title.
    EXPECT_EQ(DataRegoleLegge().data, QDate(2021, 3, 1));
    EXPECT_TRUE(DataRegoleLegge().richiestaTitolo);
}

// A title date typed into the empty picker, as a user types it, is stored and applied; a text that is
// no date is said and stores nothing.
TEST_P(PagineGenerali, ATitleDateTypedIsStoredAndApplied)
{
    OrologioProva orologio(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    NuovoProgetto();
    w->VisualizzaProgetto();
    DTPicker &d = *w->DTPickerRichiestaTitolo;
    ASSERT_TRUE(d.Vuoto());
    // Sends one key press for each character and then Return, straight to the picker. sendEvent
    // returns only when the event has been handled, so the events can live on the stack and the
    // result can be checked at once.
    auto digita = [&d](const QString &testo) {
        for (const QChar c : testo) {
            QKeyEvent e(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(&d, &e);
        }
        QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(&d, &invio);
    };
    // There is no month 13, so the text is refused: a message quotes it, the field stays empty and
    // the picker goes back to showing no date.
    digita(QStringLiteral("31/13/2023"));
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QString());
    ASSERT_FALSE(registro.box.empty());
    EXPECT_EQ(registro.box.back().testo, QStringLiteral("«31/13/2023» non è una data valida: scrivere la data come "
                                                        "giorno/mese/anno, per esempio 15/06/2023."));
    EXPECT_TRUE(d.Vuoto());
    ProgettoModificato = false;
    // Eight digits without separators are read as day, month and year, so 15062023 is stored as
    // 15/06/2023.
    digita(QStringLiteral("15062023"));
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("15/06/2023"));
    EXPECT_TRUE(ProgettoModificato);
    EXPECT_EQ(DataRegoleLegge().data, QDate(2023, 6, 15));
    EXPECT_TRUE(DataRegoleLegge().richiestaTitolo);
}

TEST_P(PagineGenerali, APickedExpirySurvivesSaveAndReopen)
{
    OrologioProva orologio(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    // A new project, which the writer takes as it is.
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    NuovoProgetto();
    // Starts from 0 so that the 10 typed below is a change, which is what moves the expiry.
    DatiProgetto.datiApe.anni_validita = 0;
    w->VisualizzaProgetto();
    Scrivi(Box(FamigliaCasella::TextAPE, 50), QStringLiteral("10"));
    ASSERT_EQ(DatiProgetto.datiApe.scadenza_validita, QStringLiteral("17/12/2036"));
    // Replaces the computed 17/12/2036 with a different day. The two must differ, or the checks
    // after reopening could not tell a kept date from a recalculated one.
    w->DTPickerDataScadenzaAPE->setDate(QDate(2031, 6, 30));
    w->DTPickerRichiestaTitolo->setDate(QDate(2013, 6, 5));
    w->ConfermaCampiProgetto();
    QString errore;
    const QByteArray file = CostruisciFileProgetto(false, &errore);
    ASSERT_FALSE(file.isEmpty()) << errore.toStdString();
    std::unique_ptr<Progetto> letto = NuovaIstanzaProgetto();
    // Fatal, because the instance just read replaces the open project on the next line and the
    // remaining checks depend on it.
    ASSERT_TRUE(LeggiDocumentoProgetto(file, *letto, false).Letto());
    SostituisciProgettoAperto(std::move(*letto));
    EXPECT_EQ(DatiProgetto.datiApe.anni_validita, 10);
    EXPECT_EQ(DatiProgetto.datiApe.scadenza_validita, QStringLiteral("30/06/2031"));
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, QStringLiteral("05/06/2013"));
    w->VisualizzaProgetto();
    // A second display and commit after the reload: a box of ten years that counted as typed in
    // would put the expiry back to ten years from today.
    w->ConfermaCampiProgetto();
    EXPECT_EQ(DatiProgetto.datiApe.scadenza_validita, QStringLiteral("30/06/2031"));
    EXPECT_EQ(w->DTPickerDataScadenzaAPE->Value(), QDate(2031, 6, 30));
    EXPECT_EQ(w->DTPickerRichiestaTitolo->Value(), QDate(2013, 6, 5));
}

namespace {

// A provider that records the dialogs asked for by name and cancels them.
struct DialoghiRegistrati final : FornitoreDialoghi {
    // Installs itself for its own lifetime. The destructor leaves no provider rather than the
    // previous one, so two of these must not overlap.
    DialoghiRegistrati() { InstallaFornitoreDialoghi(this); }
    ~DialoghiRegistrati() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &) override
    {
        // The order of the names is the order of the requests.
        nomi.push_back(nome);
        return {};
    }
    std::vector<QString> nomi;
};

} // namespace

TEST_P(PagineGenerali, ThePostInterventionCommandReadsNothingAndSetsNothing)
{
    // The conventional certificate is on, and the command is then found enabled.
    DatiProgetto.datiApe.ApeConvenzionale = 1;
    w->VisualizzaProgetto();
    auto *command7 = w->findChild<QPushButton *>(QStringLiteral("Command7"));
    ASSERT_NE(command7, nullptr);
    EXPECT_TRUE(command7->isEnabled());
    QTemporaryDir cartella;
    // A folder that exists, so the dialog has to start there. The setting is global and is cleared
    // at the end of the test.
    Impostazioni.OpenOsvDir = cartella.path();
    struct Chiamata {
        QString titolo;
        QStringList filtri;
        QString cartella, nome;
    };
    std::vector<Chiamata> chiamate;
    QString scelto;
    // Takes the place of the file dialog, notes its arguments and returns whatever scelto holds at
    // that moment; an empty name stands for a cancel.
    w->ImpostaDialogoApri([&](const QString &t, const QStringList &f, const QString &c, const QString &n) {
        chiamate.push_back({t, f, c, n});
        return SceltaFile{scelto, 1};
    });
    // Cancelled: nothing at all.
    ProgettoModificato = false;
    command7->click();
    ASSERT_EQ(chiamate.size(), 1u);
    EXPECT_EQ(chiamate[0].titolo, QStringLiteral("Apri progetto"));
    ASSERT_EQ(chiamate[0].filtri.size(), 2);
    EXPECT_TRUE(chiamate[0].filtri[0].contains(QLatin1String("*.osv")));
    EXPECT_EQ(chiamate[0].filtri[1], QStringLiteral("Tutti (*.*)"));
    EXPECT_EQ(chiamate[0].cartella, cartella.path());
    EXPECT_EQ(chiamate[0].nome, QString());
    EXPECT_TRUE(registro.box.empty());
    // A chosen file: the user is told it is not read; the project and the next load keep everything.
    scelto = cartella.filePath(QStringLiteral("dopo.osv"));
    // Set to a known value so that the check after the click can show the command leaves it alone.
    SenzaDisegno = false;
    command7->click();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains(QLatin1String("non legge i progetti post intervento")));
    EXPECT_FALSE(SenzaDisegno);
    EXPECT_FALSE(ProgettoModificato);
    // A folder that cannot be entered: the program's.
    Impostazioni.OpenOsvDir = cartella.filePath(QStringLiteral("assente"));
    scelto.clear();
    command7->click();
    EXPECT_EQ(chiamate.back().cartella, CartellaAccantoProgramma());
    Impostazioni.OpenOsvDir.clear();
}

TEST_P(PagineGenerali, TheImprovementsButtonOpensItsWindowAndWaitsForALoad)
{
    // Must exist before the click, since the request goes to the provider installed at that
    // moment.
    DialoghiRegistrati dialoghi;
    auto *interventi = w->findChild<QPushButton *>(QStringLiteral("CommandInterventiMigliorativi"));
    ASSERT_NE(interventi, nullptr);
    EXPECT_EQ(interventi->text(), QStringLiteral("Interventi migliorativi..."));
    interventi->click();
    // Comparing the whole list also proves that just one dialog was requested.
    EXPECT_EQ(dialoghi.nomi, std::vector<QString>{QStringLiteral("frmSostituzioneGeneratore")});
    // The loader asks the installed window.
    finestraProgetto().AbilitaInterventiMigliorativi(false);
    EXPECT_FALSE(interventi->isEnabled());
    finestraProgetto().AbilitaInterventiMigliorativi(true);
    EXPECT_TRUE(interventi->isEnabled());
}

// The second button runs the interventions window's command by its id, and waits for a load as the first.
TEST_P(PagineGenerali, TheSuperbonusButtonRunsItsCommandAndWaitsForALoad)
{
    auto *superbonus = w->findChild<QPushButton *>(QStringLiteral("CommandInterventiSuperbonus"));
    ASSERT_NE(superbonus, nullptr);
    EXPECT_EQ(superbonus->text(), QStringLiteral("Interventi superbonus 110%..."));
    QObject gestore;
    int eseguito = 0;
    // The button knows only the command id, so the test registers its own handler under that id.
    // gestore serves as the owner by which the handler is removed later.
    instradatore().Registra(&gestore, QString::fromLatin1(TipoPrincipale), QStringLiteral("InterventiSuperbonus"),
                            [&eseguito] { ++eseguito; });
    superbonus->click();
    EXPECT_EQ(eseguito, 1);
    finestraProgetto().AbilitaInterventiMigliorativi(false);
    EXPECT_FALSE(superbonus->isEnabled());
    finestraProgetto().AbilitaInterventiMigliorativi(true);
    EXPECT_TRUE(superbonus->isEnabled());
    // The handler refers to a local counter and its owner is a local too, so it is taken out
    // before both end.
    instradatore().Rimuovi(&gestore);
}

TEST_P(PagineGenerali, MultiLineBoxesAndTheVentilationYear)
{
    for (int i : {35, 42, 43}) {
        SCOPED_TRACE(i);
        // The cast gives null if the box is not a multi-line editor, which the assertion reports.
        auto *m = qobject_cast<QPlainTextEdit *>(w->CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), i));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    auto *note = qobject_cast<QPlainTextEdit *>(w->CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), 35));
    note->setPlainText(QStringLiteral("Prima riga\nSeconda riga"));
    // The line break has to survive the commit. Text set by the program is picked up as well,
    // without any key press.
    w->ConfermaCampiProgetto();
    EXPECT_EQ(DatiProgetto.datiApe.Note, QStringLiteral("Prima riga\nSeconda riga"));
    note->setPlainText(QString(300, QLatin1Char('x')));
    // QPlainTextEdit has no length limit of its own, so the cut from 300 to 255 characters comes
    // from the way the box is bound.
    EXPECT_EQ(note->toPlainText().size(), 255);
    DatiProgetto.datiApe.Informazioni_aggiuntive = QStringLiteral("Una\nDue");
    w->VisualizzaProgetto();
    EXPECT_EQ(Legatore::Testo(w->CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), 43)),
              QStringLiteral("Una\nDue"));
    // Box 0 of the ventilation page takes nothing typed and is no bound box.
    auto *anno = w->findChild<QLineEdit *>(QStringLiteral("TextAPE(0)"));
    ASSERT_NE(anno, nullptr);
    EXPECT_FALSE(anno->isEnabled());
    // The control exists in the window but the lookup of bound boxes does not return it, so
    // commits and displays of the bound boxes pass it by.
    EXPECT_EQ(w->CasellaTesto(static_cast<int>(FamigliaCasella::TextAPE), 0), nullptr);
    EXPECT_TRUE(w->Pagina("C1TabImpianti", 3)->isAncestorOf(anno));
}

TEST_P(PagineGenerali, TheBuildingPictureIsFittedAndGoesWithItsProject)
{
    QImage figura(200, 100, QImage::Format_RGB32);
    figura.fill(Qt::darkGreen);
    // The project holds the picture as encoded bytes, not as an image.
    DatiProgetto.immagine = Png(figura);
    w->resize(1200, 900);
    w->show();
    w->AttivaNodo(QStringLiteral("EdificioDati Generali"));
    // Forces the pending layout now. The display fits the picture into its frame, and the expected
    // rectangle is computed from that frame, so its size has to be final before both.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    w->VisualizzaProgetto();
    QLabel *img = w->Image4;
    const QRect interno = img->parentWidget()->contentsRect();
    const std::optional<QRectF> atteso = RettangoloAdattato(200, 100, interno.width(), interno.height());
    ASSERT_TRUE(atteso);
    EXPECT_FALSE(img->pixmap().isNull());
    // The fitted rectangle is computed from an origin of 0,0, so it is moved to the corner of the
    // frame's inner area before the comparison.
    EXPECT_EQ(img->geometry(), atteso->toRect().translated(interno.topLeft()));
    // The next project has no picture: none is shown.
    DatiProgetto.immagine.clear();
    w->VisualizzaProgetto();
    EXPECT_TRUE(img->pixmap().isNull());
}

// Runs the tests of the fixture once for each locale; the check of the tables is a plain test and
// stays outside.
INSTANTIATE_TEST_SUITE_P(Locali, PagineGenerali, ::testing::Values("C", "it_IT.UTF-8"));
