// The dialogs' windows offscreen: driven through their controls under C and it_IT, photographed into
// the build folder, and opened through the dialog provider as the sheets open them.
#include "dialogs/ui/dialoghi_input.h"

#include "common/locale_prova.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"
#include "dialogs/supporto_finestre.h"
#include "dialogs/caselle_scelta.h"
#include "dialogs/dialoghi_zona.h"
#include "dialogs/dialogo_input.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "editor/localita.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"
#include "model/zone.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Works inside the global project tables instead of replacing the project: one structure, its type
// and one zone are saved, filled with known values and put back afterwards. Windows are opened
// through Apri when a test drives them itself, or through the provider with a callback when the
// caller's whole path is wanted.
class FinestreDialoghi : public ::testing::Test {
protected:
    // Fixed positions in the global tables. The structure at Slot refers to the type at Tipo, and
    // the titles and prompts passed in by the tests quote the same 6 and 3.
    static constexpr int Slot = 6;
    static constexpr int Tipo = 2;
    static constexpr int Zona = 3;
    void SetUp() override
    {
        // The saved copies must be taken before anything below overwrites the records; TearDown
        // writes them back.
        struttura_ = StruttureEdilizie[Slot];
        tipo_ = StruttureEdilizieTipo[Tipo];
        zona_ = ZoneTermiche[Zona];
        selezioni_ = SelezioniZoneTermiche[Zona];
        znr_ = ZoneNonRiscaldate[Zona];
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[Tipo];
        // Reset to the defaults first, so that the fields not set here do not depend on what the
        // table held.
        t = StrutturaEdiliziaTipo{};
        t.usato = QStringLiteral("S");
        t.descrizione = QStringLiteral("Pavimento su terreno");
        t.trasmittanza = 0.6f;
        t.resistenza_termica = 1.5f;
        t.resistenza_termica_sup_interna = 0.17f;
        t.resistenza_termica_sup_esterna = 0.04f;
        StrutturaEdilizia &s = StruttureEdilizie[Slot];
        s = StrutturaEdilizia{};
        s.usato = QStringLiteral("S");
        s.zona_termica = 1;
        s.struttura_tipo = Tipo;
        s.superficie = 100;
        s.Rsi = s.Rse = s.Rf = -1;
        // These figures, with the surface of 100 and the type's resistance of 1.5, enter the
        // transmittance worked out by hand in the ground test. Changing one means redoing that
        // sum.
        s.lambda_ter = 1.5f;
        s.p = 50;
        s.w = 0.3f;
        ZoneTermiche[Zona].usato = QStringLiteral("S");
        ZoneTermiche[Zona].fattore_correzione_pannelli_radianti = 1;
        SelezioniZonaTermica &sel = SelezioniZoneTermiche[Zona];
        // No list has an entry -1, so an index found here later was put there by the dialog.
        sel.RegolazioneTipo11300 = sel.RegolazioneCaratteristiche11300 = sel.RegolazioneTipoTerminale11300 = -1;
        ZoneNonRiscaldate[Zona].usato = QStringLiteral("S");
        // The dialogs find their structure and zone through these globals; the ground window is
        // opened without any index, so they must be set before it.
        StrutturaDisperdenteCorrente = Slot;
        ZonaTermicaCorrente = Zona;
        ProgettoModificato = false;
        RegistraDialoghiInput();
    }
    // Restores just the five saved records. A test that changes other globals, such as the
    // separators, has to put them back itself.
    void TearDown() override
    {
        StruttureEdilizie[Slot] = struttura_;
        StruttureEdilizieTipo[Tipo] = tipo_;
        ZoneTermiche[Zona] = zona_;
        SelezioniZoneTermiche[Zona] = selezioni_;
        ZoneNonRiscaldate[Zona] = znr_;
    }
    // The controller is declared first so that it is destroyed last, after the window that refers
    // to it.
    struct Aperta {
        std::unique_ptr<ControlloreDialogo> c;
        std::unique_ptr<FinestraDialogo> f;
    };
    // The inputs are applied to the controller before the window is created, so the window is
    // built on the final values. EsitoDialogo is not cleared here: a test that needs a starting
    // answer sets it before calling.
    Aperta Apri(const QString &nome, const QVariantMap &in = {})
    {
        Aperta a;
        a.c = CreaControlloreDialogo(nome);
        EXPECT_NE(a.c, nullptr) << nome.toStdString();
        ApplicaIngresso(*a.c, in);
        a.f = CreaFinestraDialogo(nome, *a.c);
        a.f->Prepara();
        return a;
    }

    RegistroMessaggi registro_;
    StrutturaEdilizia struttura_;
    StrutturaEdiliziaTipo tipo_;
    ZonaTermica zona_;
    SelezioniZonaTermica selezioni_;
    ZonaNonRiscaldata znr_;
};

} // namespace

TEST_F(FinestreDialoghi, GroundWindowDrivenThroughItsBoxes)
{
    // Both rounds use the same input and build the expected texts with Formato, so the checks hold
    // whether the decimal separator is a point or a comma.
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva lp(nome);
        // Read after LocaleProva has changed the locale; in the opposite order the separators
        // would belong to the previous one.
        SeparatoreDecimale = QString(QLocale().decimalPoint());
        SeparatoreMigliaia = QString(QLocale().groupSeparator());
        // The first round leaves 40.5 here, and the expected result is worked out for 50.
        StruttureEdilizie[Slot].p = 50;
        Aperta a = Apri(QStringLiteral("terreno"));
        FinestraDialogo &f = *a.f;
        EXPECT_EQ(f.windowTitle(), "Calcolo del coefficiente di trasmissione attraverso il terreno");
        EXPECT_EQ(Trova<QRadioButton>(f, QStringLiteral("Metodo(0)"))->text(), "UNI/EN 13370 (analitica)");
        EXPECT_TRUE(Trova<QRadioButton>(f, QStringLiteral("Metodo(0)"))->isChecked());
        QPushButton *ok = Trova<QPushButton>(f, QStringLiteral("Ok"));
        EXPECT_TRUE(ok->isDefault());
        // B' = 100 / 25 = 4, dt = 0.3 + 1.5 x 1.5 = 2.55.
        QLineEdit *risultato = Trova<QLineEdit>(f, QStringLiteral("trasm_pavi"));
        // 3 / (12.566 + 2.55) = 0.1985, times ln(12.566 / 2.55 + 1) = 1.780, gives 0.353. It goes
        // through float before formatting, so that it is rounded like a single-precision result.
        const double atteso = 2 * 1.5 / (3.14159265358979 * 4 + 2.55) * std::log(3.14159265358979 * 4 / 2.55 + 1);
        EXPECT_EQ(risultato->text(), Formato(float(atteso), u"##0.000")) << nome;
        // A letter and a sign are dropped; "." and "," both give the locale's separator.
        Digita(Trova<QLineEdit>(f, QStringLiteral("P")), QStringLiteral("4a0-.5"));
        // The typed value reaches the structure at once, without waiting for Ok.
        EXPECT_FLOAT_EQ(StruttureEdilizie[Slot].p, 40.5f) << nome;
        EXPECT_EQ(Trova<QLineEdit>(f, QStringLiteral("P"))->text(), Formato(40.5, u"###0.00"));
        // With a perimeter of 40.5, B' becomes 100 / 20.25 = 4.94, so the displayed result must
        // have been worked out again.
        EXPECT_NE(risultato->text(), Formato(float(atteso), u"##0.000"));
        // The placement list reaches the structure and the enabling.
        QComboBox *pavimento = Trova<QComboBox>(f, QStringLiteral("TipoPavimento"));
        EXPECT_EQ(pavimento->count(), 4);
        // Stands for the user's choice: setting the index in code would not emit activated.
        emit pavimento->activated(2);
        EXPECT_EQ(StruttureEdilizie[Slot].collocazione, 2);
        EXPECT_FALSE(Trova<QLineEdit>(f, QStringLiteral("Uf"))->isEnabled());
        ok->click();
        EXPECT_EQ(EsitoDialogo, "terreno");
        EXPECT_TRUE(ProgettoModificato);
        // Put back for the next locale, whose expected value is worked out with the first
        // placement.
        StruttureEdilizie[Slot].collocazione = 0;
    }
    // The separators are plain globals that LocaleProva does not own, so the Italian ones are set
    // again after the round under C.
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
}

TEST_F(FinestreDialoghi, ScreenshotsOfEveryWindow)
{
    LocaleProva lp("it_IT.UTF-8");
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
    {
        // Handled apart from the table below because it needs one photograph for each of its four
        // tabs. The file names and the expected titles are listed in tab order.
        Aperta a = Apri(QStringLiteral("terreno"));
        QTabWidget *schede = Trova<QTabWidget>(*a.f, QStringLiteral("Schede"));
        ASSERT_EQ(schede->count(), 4);
        const char *pagine[] = {"dati_generali", "struttura_edilizia", "pavimento", "isolamento_perimetrale"};
        for (int i = 0; i < 4; ++i) {
            schede->setCurrentIndex(i);
            EXPECT_EQ(schede->tabText(i),
                      (QStringList{"Dati generali", "Struttura edilizia", "Pavimento", "Isolamento perimetrale"}).at(i));
            Scatta(*a.f, QStringLiteral("terreno_") + QString::fromLatin1(pagine[i]));
        }
        // Closes through the controller, the counterpart of the window's own close() used for the
        // others.
        a.f->Controllore().ChiudiDaTitolo();
    }
    // Each entry pairs a dialog's name with the inputs Apri hands to its controller. Under
    // "controlli" each control name maps to the properties to change: text, visibility or
    // enabling.
    const std::pair<const char *, QVariantMap> finestre[] = {
        {"frmFattoreBtrx", {{"sceltaFattoreBtrx", 1}, {"esito", "0.6"},
                            {"titolo", "Fattore di correzione Btr,U - Zona non riscaldata n. 3"}}},
        {"inbox2", {{"esito", "N "}}},
        {"inboxt2", {{"controlli", QVariantMap{{"Label1", QVariantMap{{"testo", "Struttura disperdente n. 6 adiacente con"}}}}}}},
        {"inboxzt", {{"controlli", QVariantMap{{"Label1", QVariantMap{{"testo", "Zona di appartenenza della struttura disperdente n. 6"}}}}}}},
        {"inboxtcodici",
         {{"esito", "2"},
          {"controlli", QVariantMap{{"Label1", QVariantMap{{"testo", "Codice della struttura edilizia di progetto della struttura disperdente n. 6"}}},
                                    {"Image1(3)", QVariantMap{{"visibile", true}}},
                                    {"Command1(3)", QVariantMap{{"abilitato", false}}}}}}},
        {"frmCapacitaTermica", {{"esito", "75,0"}, {"titolo", "Capacità termica zona termica n. 3"}}},
        {"regolazione", {{"controlli", QVariantMap{{"Frame2", QVariantMap{{"testo", "Zona termica n. 3"}}}}}}},
        {"emissione", {{"controlli", QVariantMap{{"Frame1", QVariantMap{{"testo", "Zona termica n. 3"}}}}}}},
        {"inboxtext", {{"esito", "Soggiorno e cucina"},
                       {"controlli", QVariantMap{{"Label1", QVariantMap{{"testo", "Note descrittive relative alla zona termica n. 3"}}}}}}},
    };
    for (const auto &[nome, in] : finestre) {
        Aperta a = Apri(QString::fromLatin1(nome), in);
        EXPECT_FALSE(a.c->Chiuso()) << nome;
        Scatta(*a.f, QString::fromLatin1(nome));
        // Closing the widget must reach the controller; otherwise the dialog would count as still
        // open.
        a.f->close();
        EXPECT_TRUE(a.c->Chiuso()) << nome;
    }
}

TEST_F(FinestreDialoghi, CancelButtonsAndKeys)
{
    // The code box: Annulla holds the focus first, Esc presses it; the unsigned filter drops "-".
    EsitoDialogo = QStringLiteral("5");
    // Opened with "5" as the current answer, so the empty string found after the rejection shows
    // that cancelling wiped it.
    Aperta a = Apri(QStringLiteral("inboxtcodici"));
    QLineEdit *testo = Trova<QLineEdit>(*a.f, QStringLiteral("Text1"));
    Digita(testo, QStringLiteral("-7"));
    EXPECT_EQ(testo->text(), "7");
    // reject() is what QDialog calls for Esc, so no key event is needed.
    a.f->reject();
    EXPECT_TRUE(a.c->Chiuso());
    EXPECT_EQ(EsitoDialogo, QString());
    // The owner-zone box: Esc is its Annulla, index 3.
    SceltaTipoZona = 2;
    // Starts from 2, so the 0 found afterwards comes from the cancel and not from the initial
    // state.
    Aperta z = Apri(QStringLiteral("inboxzt"));
    z.f->reject();
    EXPECT_EQ(SceltaTipoZona, 0);
}

TEST_F(FinestreDialoghi, RegulationThroughTheProviderAsTheZoneSheetOpensIt)
{
    LocaleProva lp("it_IT.UTF-8");
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
    QuandoAperto([](QWidget *w) {
        EXPECT_EQ(w->objectName(), "regolazione");
        EXPECT_EQ(w->findChild<QGroupBox *>(QStringLiteral("Frame2"))->title(), "Zona termica n. 3");
        // The three lists are chosen as a user would, and the efficiency box is filled from that
        // combination: entries 2, 4 and 0 give 0,995.
        emit w->findChild<QComboBox *>(QStringLiteral("Combo1"))->activated(2);
        emit w->findChild<QComboBox *>(QStringLiteral("Combo2"))->activated(4);
        emit w->findChild<QComboBox *>(QStringLiteral("Combo3"))->activated(0);
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), "0,995");
        w->findChild<QPushButton *>(QStringLiteral("Ok"))->click();
    });
    EsitoDialogo.clear();
    // The call has the shape the zone sheet uses: the zone number, plus the frame title written
    // over the control's own text.
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("regolazione"),
        {{QStringLiteral("zona"), Zona},
         {QStringLiteral("controlli"), QVariantMap{{"Frame2", QVariantMap{{"testo", "Zona termica n. 3"}}}}}});
    ASSERT_TRUE(r.confermata);
    // The sheet's handling of the answer.
    ZoneTermiche[Zona].etac = ControllaIntervalloConSegnale(
        std::fabs(LeggiNumero(r.valori.value(QStringLiteral("esito")).toString()).value_or(0)), 0.5, 1,
        QStringLiteral("Rendimento di regolazione"), 0);
    // The text "0,995" is read as 0.995, which lies between 0.5 and 1 and so reaches the zone
    // unchanged. Text that cannot be read would enter the range check as 0.
    EXPECT_FLOAT_EQ(ZoneTermiche[Zona].etac, 0.995f);
    // The chosen index is written by the dialog itself; the caller's code above handles only the
    // efficiency.
    EXPECT_EQ(SelezioniZoneTermiche[Zona].RegolazioneTipo11300, 2);
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(FinestreDialoghi, AdjacencyOpensTheGroundDialogAndPassesItsAnswerOn)
{
    // Taken before either round, as the reference for the cancelled one.
    const StrutturaEdilizia prima = StruttureEdilizie[Slot];
    // The cancelled round goes first, while the structure is still untouched. After a confirmed
    // round it would no longer equal the saved copy.
    for (const bool conferma : {false, true}) {
        QuandoAperto([conferma](QWidget *box) {
            EXPECT_EQ(box->objectName(), "inboxt2");
            // The ground dialog's callback is armed before the box's button is clicked, because
            // that click opens it. The flag is captured by value at both levels.
            QuandoAperto([conferma](QWidget *terreno) {
                EXPECT_EQ(terreno->objectName(), "terreno");
                terreno->findChild<QPushButton *>(conferma ? QStringLiteral("Ok") : QStringLiteral("Annulla"))->click();
            });
            box->findChild<QPushButton *>(NomePulsante(0))->click();
        });
        // Starts from a non-empty answer, so the empty one expected after Annulla cannot be a
        // leftover.
        EsitoDialogo = QStringLiteral("esterno");
        const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("inboxt2"), {{QStringLiteral("struttura"), Slot}});
        EXPECT_EQ(r.confermata, conferma);
        EXPECT_EQ(r.valori.value(QStringLiteral("esito")).toString(), conferma ? "terreno" : "");
        if (!conferma) {
            EXPECT_TRUE(StruttureEdilizie[Slot] == prima);
        }
    }
    // Only the last round confirmed, so the value checked here comes from the ground dialog's Ok
    // passed on through the box.
    EXPECT_GT(StruttureEdilizie[Slot].trasm_pavi, 0);
}

TEST_F(FinestreDialoghi, TheArchiveSearchBoxThroughTheProvider)
{
    QuandoAperto([](QWidget *w) {
        auto *t = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
        // The blanks around the name are there to be trimmed: the answer must be "Torino".
        t->setText(QStringLiteral("  Torino "));
        // Looked up by type alone, so it takes the first check box found; a second one in this
        // window would need a name here.
        w->findChild<QCheckBox *>()->setChecked(true);
        w->findChild<QPushButton *>(QStringLiteral("Command1_0"))->click();
    });
    // A maximum length of 0 does not cut the text, since the six letters come back whole.
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("inboxs"), {{QStringLiteral("etichetta"), QStringLiteral("Comune")},
                                   {QStringLiteral("testo"), QString()},
                                   {QStringLiteral("mostraCorrispondenza"), true},
                                   {QStringLiteral("lunghezzaMassima"), 0}});
    EXPECT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("testo")).toString(), "Torino");
    EXPECT_TRUE(r.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool());
}

// The climate search's prompt, written after the box was loaded, shows whole, in a box centred in
// the size it took.
TEST_F(FinestreDialoghi, TheSearchBoxTakesTheSizeOfItsPromptCentred)
{
    int serve = 0, altezza = 0;
    QRect finestra, schermo;
    // The measures are taken while the window is open and compared after it has closed. Capturing
    // the locals by reference works because the call below returns only after the callback has
    // run.
    QuandoAperto([&](QWidget *w) {
        const auto *l = w->findChild<QLabel *>(QStringLiteral("Label1"));
        // The height the wrapped prompt needs at the width the label really has, to be set against
        // the height it was given.
        serve = l->heightForWidth(l->width());
        altezza = l->height();
        finestra = w->geometry();
        schermo = w->screen()->geometry();
        static_cast<QDialog *>(w)->reject();
    });
    ChiediComuneDaCercare(QStringLiteral("Ricerca dati climatici"), TestoRicercaDatiClimatici());
    // Makes sure that the prompt takes more than three lines; a short one would fit in any box and
    // prove nothing.
    EXPECT_GT(serve, 3 * QFontMetrics(QApplication::font()).lineSpacing());
    EXPECT_GE(altezza, serve);
    // One pixel is allowed because the centre of a QRect is rounded to whole pixels.
    EXPECT_LE(std::abs(finestra.center().x() - schermo.center().x()), 1);
    EXPECT_LE(std::abs(finestra.center().y() - schermo.center().y()), 1);
}
