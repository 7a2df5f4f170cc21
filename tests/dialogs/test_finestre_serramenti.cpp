// The windows of the window, glazing, shading and solar-gain dialogs offscreen: driven through their
// controls, photographed into the build folder, and opened through the dialog provider as their callers
// open them.
#include "dialogs/ui/finestre_serramenti.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/dialogo_input.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/inboxs.h"
#include "dialogs/supporto_finestre.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "model/input.h"
#include "model/ombreggiamento.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class FinestreSerramenti : public ::testing::Test {
protected:
    static constexpr int Slot = 14, Tipo = 9;
    void SetUp() override
    {
        struttura_ = StruttureEdilizie[Slot];
        tipo_ = StruttureEdilizieTipo[Tipo];
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[Tipo];
        t = {};
        t.usato = QStringLiteral("S");
        t.tipos = QStringLiteral("V");
        t.trasmittanza = 1.6f;
        t.adduttanza_esterna = 25;
        t.Serramenti[1].area_vetro = 1.2f;
        t.Serramenti[1].area_telaio = 0.3f;
        StrutturaEdilizia &s = StruttureEdilizie[Slot];
        s = {};
        s.usato = QStringLiteral("S");
        s.struttura_tipo = Tipo;
        s.superficie = 1.5f;
        s.esposizione = QStringLiteral("SO");
        s.tipoAreaequivalente = 1;
        StrutturaDisperdenteCorrente = Slot;
        InizializzaTabelleOmbreggiamento1();
        InizializzaTabelleOmbreggiamento2();
        InizializzaTabelleOmbreggiamento3();
        NomiMesi = {QString(), "gennaio", "febbraio", "marzo",     "aprile",  "maggio",  "giugno",
                    "luglio",  "agosto",  "settembre", "ottobre", "novembre", "dicembre"};
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        RegistraDialoghiInput();
        RegistraDialoghiSerramenti();
    }
    void TearDown() override
    {
        StruttureEdilizie[Slot] = struttura_;
        StruttureEdilizieTipo[Tipo] = tipo_;
        SceltaTipoVetrata = SceltaTipoEmissivita = SceltaTipoDimensioni = SceltaTipoGas = SceltaTipoTelaio = -1;
    }
    struct Aperta {
        std::unique_ptr<ControlloreDialogo> c;
        std::unique_ptr<FinestraDialogo> f;
    };
    Aperta Apri(const QString &nome, const QVariantMap &in = {})
    {
        Aperta a;
        a.c = CreaControlloreSerramenti(nome);
        EXPECT_NE(a.c, nullptr) << nome.toStdString();
        ApplicaIngresso(*a.c, in);
        a.f = CreaFinestraSerramenti(nome, *a.c);
        a.f->Prepara();
        return a;
    }

    LocaleProva locale_{"it_IT.UTF-8"};
    RegistroMessaggi registro_;
    StrutturaEdilizia struttura_;
    StrutturaEdiliziaTipo tipo_;
};

} // namespace

TEST_F(FinestreSerramenti, ScreenshotsOfEveryWindow)
{
    const std::pair<const char *, QVariantMap> finestre[] = {
        {"angolo", {}},
        {"frmAngoloOrizz", {}},
        {"frmAngoloVert", {}},
        {"trasmsol", {}},
        {"tapparelle", {}},
        {"infisso", {}},
        {"frmInputVetrata", {{"esito", "1.4"}}},
        {"gas", {{"esito", "0,170"}}},
        {"telai", {{"esito", "1,900"}}},
        {"vetro_trasm_lin", {{"esito", " 0.06"}}},
        {"vetrate", {{"esito", "2,100"}}},
        {"apporti", {}},
        {"tapparelle2", {{"esito", "0,120"}}},
    };
    for (const auto &[nome, in] : finestre) {
        Aperta a = Apri(QString::fromLatin1(nome), in);
        EXPECT_FALSE(a.c->Chiuso()) << nome;
        EXPECT_EQ(a.f->windowTitle(), a.c->Titolo());
        Scatta(*a.f, QString::fromLatin1(nome));
        a.f->close();
        EXPECT_TRUE(a.c->Chiuso()) << nome;
    }
}

TEST_F(FinestreSerramenti, GlazingWindowThroughItsLists)
{
    Aperta a = Apri(QStringLiteral("vetrate"), {{"esito", "0,000"}});
    FinestraDialogo &f = *a.f;
    EXPECT_EQ(f.windowTitle(), "Trasmittanza termica di vetrate");
    QComboBox *tipo = Trova<QComboBox>(f, QStringLiteral("Combo1"));
    QComboBox *dimensioni = Trova<QComboBox>(f, QStringLiteral("Combo3"));
    QLineEdit *ug = Trova<QLineEdit>(f, QStringLiteral("Text1"));
    EXPECT_EQ(tipo->count(), 3);
    EXPECT_EQ(tipo->currentIndex(), -1);
    emit tipo->activated(2);
    EXPECT_EQ(ug->text(), "5,000");
    EXPECT_FALSE(dimensioni->isEnabled());
    EXPECT_FALSE(Trova<QLabel>(f, QStringLiteral("Etichetta_Combo3"))->isEnabled());
    emit tipo->activated(1);
    EXPECT_TRUE(dimensioni->isEnabled());
    EXPECT_EQ(dimensioni->count(), 3);
    EXPECT_EQ(dimensioni->itemText(2), "4-12-4-12-4");
    // Typing keeps the comma of the locale; emptying the box disables Ok.
    Digita(ug, QStringLiteral("1.45"));
    EXPECT_EQ(ug->text(), "1,45");
    Digita(ug, QString());
    ug->clear();
    emit ug->textEdited(QString());
    EXPECT_FALSE(Trova<QPushButton>(f, QStringLiteral("Ok"))->isEnabled());
    a.f->close();
}

TEST_F(FinestreSerramenti, SolarGainWindowShowsTheGlazingControlsByKind)
{
    Aperta a = Apri(QStringLiteral("apporti"));
    FinestraDialogo &f = *a.f;
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(Trova<QGroupBox>(f, QStringLiteral("Frame1"))->title(),
              "Area equivalente per gli apporti solari struttura n. 14");
    QLineEdit *g = Trova<QLineEdit>(f, QStringLiteral("Text4"));
    QWidget *colore = Trova<QGroupBox>(f, QStringLiteral("FrameColore"));
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(colore->isVisible());
    EXPECT_EQ(g->text(), "0,85");
    QComboBox *tipo = Trova<QComboBox>(f, QStringLiteral("Combo1"));
    emit tipo->activated(0);
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(colore->isVisible());
    emit tipo->activated(1);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(colore->isVisible());
    EXPECT_EQ(Trova<QLabel>(f, QStringLiteral("Mese_3"))->text(), "Marzo");
    Scatta(f, QStringLiteral("apporti_vetrata"));
    Trova<QPushButton>(f, QStringLiteral("Annulla"))->click();
    EXPECT_TRUE(a.c->Chiuso());
}

TEST_F(FinestreSerramenti, GlazedStructureListRowChosenInTheWindow)
{
    Aperta a = Apri(QStringLiteral("frmInputVetrata"), {{"esito", "2"}});
    auto *c = static_cast<ControlloreInputVetrata *>(a.c.get());
    c->larghezza = QStringLiteral("1");
    QListWidget *lista = Trova<QListWidget>(*a.f, QStringLiteral("List1"));
    // The glazed structure of the fixture is no opaque one.
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_FALSE(lista->item(i)->text().startsWith(QStringLiteral("14 -")));
    Trova<QPushButton>(*a.f, QStringLiteral("Ok"))->click();
    EXPECT_EQ(EsitoDialogo, "2");
}

// The window grid of a glazed type: the glazing row through the provider and back into the window.
TEST_F(FinestreSerramenti, GlazingRowRoundTripThroughTheProvider)
{
    Serramento &w = StruttureEdilizieTipo[Tipo].Serramenti[1];
    w.trasmittanza_vetrata = 0;
    w.tipo_vetrata = 0, w.tipo_emiss = 1, w.tipo_dimensioni = 2, w.tipo_gas = 1;
    QuandoAperto([](QWidget *d) {
        EXPECT_EQ(Trova<QLineEdit>(*d, QStringLiteral("Text1"))->text(), "1,800");
        emit Trova<QComboBox>(*d, QStringLiteral("Combo4"))->activated(3);
        Trova<QPushButton>(*d, QStringLiteral("Ok"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("vetrate"), {{"esito", Formato(w.trasmittanza_vetrata, u"#0.000")},
                                    {"sceltaTipoVetrata", w.tipo_vetrata},
                                    {"sceltaTipoEmissivita", w.tipo_emiss},
                                    {"sceltaTipoDimensioni", w.tipo_dimensioni},
                                    {"sceltaTipoGas", w.tipo_gas}});
    ASSERT_TRUE(r.confermata);
    w.trasmittanza_vetrata = float(ControllaIntervallo(std::fabs(LeggiNumero(r.valori.value("esito").toString()).value_or(0)),
                                                       0.0001, 1000, QStringLiteral("Trasmittanza della parte vetrata"), 1));
    w.tipo_gas = r.valori.value("sceltaTipoGas").toInt();
    EXPECT_FLOAT_EQ(w.trasmittanza_vetrata, 2.4f);
    EXPECT_EQ(w.tipo_gas, 3);
    EXPECT_EQ(r.valori.value("sceltaTipoDimensioni").toInt(), 2);
}

// The entry box of a window's glass area: "Calcola..." takes the value from the window-areas dialog.
TEST_F(FinestreSerramenti, EntryBoxComputesTheWindowValue)
{
    QuandoAperto([](QWidget *box) {
        QPushButton *calcola = Trova<QPushButton>(*box, QStringLiteral("Command1_2"));
        EXPECT_TRUE(calcola->isVisible());
        EXPECT_EQ(calcola->text(), "Calcola...");
        QuandoAperto([](QWidget *d) {
            for (const auto &[casella, valore] : {std::pair{"Text3", "1,2"}, {"Text2", "1,5"}, {"Text1", "0,1"},
                                                  {"Text5", "0,1"}, {"Text6", "0,1"}, {"Text7", "0,1"}})
                Digita(Trova<QLineEdit>(*d, QString::fromLatin1(casella)), QString::fromLatin1(valore));
            Trova<QPushButton>(*d, QStringLiteral("Ok"))->click();
        });
        calcola->click();
        EXPECT_EQ(Trova<QLineEdit>(*box, QStringLiteral("Text1"))->text(), "1,3");
        Trova<QPushButton>(*box, QStringLiteral("Command1_0"))->click();
    });
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("inboxs"), {{"testo", "0,5"}, {"etichetta", "Area del vetro [m²]"}, {"immagine", 1},
                                   {"mostraCalcola", true}, {"valoreInfissoRichiesto", 0}});
    EXPECT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value("esito").toString(), "1,3");
}
