// The recommendations window of one intervention: its controller on the engine tests' boiler house
// (range checks of every box, the unit-cost defaults, the caption, the type switch, the substitution
// grid and its pick list, Ok, Annulla, the notice, "Calcola"), and the window offscreen.
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "tasti_prova.h"
#include "dialogs/fornitore_dialoghi.h"
#include "documents/controllore_raccomandazioni.h"
#include "documents/ui/frm_classe_a.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/input.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fixture for the tests below. They act on the program's global project and settings, so SetUp
// first puts a known state in place. The controller receives ep and anni when it is built and
// writes its results there, which is how a test sees what "Calcola" and "Annulla" did.
class ProvaRaccomandazioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The house must be built before the two types are added, because NuovoTipo looks for a
        // free slot in the table of the project now open.
        CostruisciProgettoProva(ambiente, CasaCaldaia);
        // At 1 the opening notice is not due. The tests about the notice set it back to 0
        // themselves.
        Impostazioni.noMsgRaccomandazioni = 1;
        ProgettoModificato = false;
        // A glazed type beside the house's own, and a second opaque one to substitute with.
        vetro = NuovoTipo("V", 1.4f, "Finestra nuova");
        // The spaces around the description matter: the grid is expected to show "Muro isolato",
        // so the tests fail if the text is shown untrimmed.
        muro = NuovoTipo("O", 0.18f, "  Muro isolato ");
    }
    void TearDown() override
    {
        // A LocaleProva declared in a test body is already destroyed here, so the separators are
        // detected again for the locale now in force.
        RilevaSeparatori();
        // The search hooks are global and outlive a test, while some of the lambdas put in them
        // capture locals of the test by reference. Left in place they would be called on dead
        // variables.
        ricercaGeneratoreRaccomandazioni() = {};
    }
    // Takes the first free slot, counting from 1, and returns its index. That index is what
    // Matrice_sostituzioni stores and what the grid prints after the "S". With a full table it
    // returns 0, the value that in the matrix means no substitution.
    static int NuovoTipo(const char *tipos, float U, const char *descrizione)
    {
        for (int j = 1; j <= MaxStruttureEdilizieTipo; ++j) {
            StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(j)];
            if (SlotUsato(t.usato))
                continue;
            // The slot is reset to defaults before it is filled, so no field of an earlier
            // occupant survives beside the four set here.
            t = StrutturaEdiliziaTipo{};
            t.usato = "S";
            t.tipos = tipos;
            t.trasmittanza = U;
            t.descrizione = descrizione;
            return j;
        }
        return 0;
    }
    // Builds a controller on the fixture's ep and anni and loads it. Opening already writes to the
    // project, since a unit cost of zero gets its default, so some tests call this for that effect
    // alone and drop the result at once.
    std::unique_ptr<ControlloreRaccomandazioni> Apri(int k, ServiziRaccomandazioni s = {})
    {
        auto c = std::make_unique<ControlloreRaccomandazioni>(k, ep, anni, std::move(s));
        c->Carica();
        return c;
    }

    AmbienteProva ambiente;
    RegistroMessaggi registro;
    // Marker values: after an Ok without "Calcola", or after an Annulla, the tests expect to find
    // exactly 55 and 7 again.
    float ep = 55, anni = 7;
    int vetro = 0, muro = 0;
};

// Each row types one text into one box, leaves the box, and then checks three things: the value
// stored in the project, the text shown again in the box, and the message written.
TEST_F(ProvaRaccomandazioni, IntervalliDelleCaselle)
{
    // The table writes its decimals with a point. The separators are detected after the locale is
    // set, otherwise "12.345" would be read with those of the previous locale.
    LocaleProva locale("C");
    RilevaSeparatori();
    struct Caso {
        int casella;
        const char *testo;
        double memorizzato;
        const char *mostrato;
        const char *messaggio;
    };
    // An out-of-range number is stored as the bound: "25" in box 77 becomes 30. Some bounds carry
    // a tiny excess, but as a float 90.000001f is simply 90. The panel count rounds halves to the
    // even number, "2.5" to 2 and "3.5" to 4, and stops at 32767. Decimals with no exact binary
    // form carry the f suffix, because the comparison is exact and 12.345 as a double differs from
    // the stored float.
    const Caso casi[] = {
        {69, "90", 90, "90.0", ""},
        {69, "95", 90.000001f, "90.0", "Inclinazione troppo elevata"},
        {71, "0", 0, "0.0", ""},
        {72, "10", 10, "10.000", ""},
        {72, "11", 10.000001f, "10.000", "Fattore di potenza di picco troppo elevato"},
        {78, "0", 0, "0.0", "Temperatura troppo bassa"},
        {77, "25", 30, "30.0", "Temperatura troppo bassa"},
        {77, "100", 100, "100.0", ""},
        {68, "99999.5", 99999.000001f, "99999.00", "Superficie troppo elevata"},
        {73, "12.345", 12.345f, "12.35", ""},
        {74, "-90", -90, "-90.0", ""},
        {74, "-91", -90.000001f, "-90.0", "Azimut troppo basso"},
        {70, "-45", -45, "-45.0", ""},
        {75, "0.25", 0.25f, "0.3", ""},
        {79, "-12", -10, "-10.000", "Coefficiente di dispersione troppo basso"},
        {81, "20000", 10000, "10000.0", "Potenza elettrica troppo elevata"},
        {66, "2.5", 2, "2", ""},
        {66, "3.5", 4, "4", ""},
        {66, "40000", 32767, "32767", ""},
        {66, "abc", 3, "3", ""},   // no number: the field keeps its value
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(std::string("Text1(") + std::to_string(k.casella) + ") " + k.testo);
        // The record is cleared for each row so that no value carries over from the previous one.
        // The 3 panels are what the "abc" row expects to find untouched.
        DatiProgetto.datiApe.rinnovabili[2] = {};
        DatiProgetto.datiApe.rinnovabili[2].numero_pannelli = 3;
        auto c = Apri(2);
        // Cleared after the opening, so that what is read below was written by the box and not by
        // the loading.
        registro.scritture[0].clear();
        const QString nome = QStringLiteral("Text1(%1)").arg(k.casella);
        // Cambia is the typing and Esci the leaving of the box. The stored value, the formatted
        // text and the message are examined after both.
        c->Cambia(nome, QString::fromLatin1(k.testo));
        c->Esci(nome);
        const DatiRinnovabili &r = DatiProgetto.datiApe.rinnovabili[2];
        // Ties a box number to the field it edits. The lookup uses at(), which throws for an
        // unknown key, so a box added to the table above needs an entry here too.
        const std::map<int, double> campi = {
            {69, r.st_inclinazione}, {71, r.fv_inclinazione}, {72, r.fv_Kpv}, {78, r.st_temp_accumulo_locali},
            {77, r.st_temp_accumulo}, {68, r.st_sup_tot}, {73, r.fv_sup_tot}, {74, r.st_azimut}, {70, r.fv_azimut},
            {75, r.st_f_aux}, {79, r.st_coeff_accumulo}, {81, r.st_potenza_elettrica_circolo}, {66, r.numero_pannelli}};
        EXPECT_DOUBLE_EQ(campi.at(k.casella), k.memorizzato);
        EXPECT_EQ(c->Testo(nome), QString::fromLatin1(k.mostrato));
        const QStringList &stato = registro.scritture[0];
        // A row without a message still tolerates other status texts; it fails just on one
        // containing "troppo". This is how the silent limit on "40000" panels is told apart from a
        // reported one.
        if (*k.messaggio)
            EXPECT_TRUE(stato.contains(QString::fromLatin1(k.messaggio))) << stato.join('|').toStdString();
        else
            EXPECT_TRUE(stato.filter("troppo").isEmpty()) << stato.join('|').toStdString();
        EXPECT_EQ(c->Controllo(nome).filtro, (k.casella == 69 || k.casella == 74 || k.casella == 77 || k.casella == 78) ? 2 : 1);
    }
}

// The cost boxes edit the controller's own Costi(), not the project. Ok is the step that copies
// them, unlike the plant data of the previous test, which reach the project as soon as the box is
// left.
TEST_F(ProvaRaccomandazioni, CostiControllatiEMemorizzatiDaOk)
{
    // With the Italian locale the decimal separator is a comma, and 5000 is expected as "5000,00",
    // with no thousands separator.
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    DatiApe &a = DatiProgetto.datiApe;
    a.Costo_investimento[4] = 5000;
    a.risparmio_costo_combustibile_annuo[4] = 321.5;
    auto c = Apri(4);
    EXPECT_EQ(c->Testo("Text1(0)"), "5000,00");
    c->Cambia("Text1(0)", "-5");
    c->Esci("Text1(0)");
    EXPECT_TRUE(registro.scritture[0].contains("Valore troppo basso"));
    EXPECT_EQ(c->Testo("Text1(0)"), "0,00");
    c->Cambia("Text1(1)", "12,345678");
    c->Esci("Text1(1)");
    EXPECT_EQ(c->Costi().manutenzione, 12.3457);   // currency: four decimals
    // Nothing reaches the project before Ok; Ok without "Calcola" keeps the saving and the figures.
    EXPECT_EQ(a.Costo_investimento[4], 5000);
    c->Ok();
    EXPECT_EQ(c->Esito(), "OK");
    // The refused -5 had been brought up to 0, and it is this 0 that Ok stores over the original
    // 5000.
    EXPECT_EQ(a.Costo_investimento[4], 0);
    EXPECT_EQ(a.Extra_costo_manutenzione[4], 12.3457);
    EXPECT_EQ(a.risparmio_costo_combustibile_annuo[4], 321.5);
    EXPECT_EQ(ep, 55);
    EXPECT_EQ(anni, 7);
}

// Opening an intervention whose unit costs are zero fills in the default of the fuel, both before
// and after. The row {2, 1.4} means fuel 2 at 1.4, shown in the box as "1,40" under the Italian
// locale.
TEST_F(ProvaRaccomandazioni, CostiUnitariPredefinitiPerCombustibile)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    // The boiler's fuel: EUR per Sm3 of natural gas, per kg of the others; 0.28 per kWh of grid
    // electricity (ARERA's 27.97 c/kWh); none for a fuel without a heating value.
    const std::pair<int, double> casi[] = {{2, 1.4}, {0, 0.9}, {9, 0.22}, {7, 0}, {8, 0}, {10, 0}, {11, 0.28}};
    for (const auto &[combustibile, costo] : casi) {
        SCOPED_TRACE(combustibile);
        DatiProgetto.TipoCombustibile = combustibile;
        // Both costs go back to zero for each row. The previous opening wrote its defaults here,
        // and a cost other than zero is kept, so the next fuel would show the old price.
        DatiProgetto.datiApe.Costo_energia_prima[1] = 0;
        DatiProgetto.datiApe.Costo_energia_dopo[1] = 0;
        auto c = Apri(1);
        // The default is already in the project here, with no Ok given. Annulla therefore has to
        // take it out again, which AnnullaRimetteTuttoLIntervento checks.
        EXPECT_NEAR(DatiProgetto.datiApe.Costo_energia_prima[1], costo, 1e-9);
        EXPECT_NEAR(DatiProgetto.datiApe.Costo_energia_dopo[1], costo, 1e-9);
        EXPECT_EQ(c->Testo("Text1(2)"), QLocale().toString(costo, 'f', 2));
    }
    // A cost already set stays.
    DatiProgetto.TipoCombustibile = 2;
    DatiProgetto.datiApe.Costo_energia_prima[1] = 0.7;
    Apri(1);
    EXPECT_EQ(DatiProgetto.datiApe.Costo_energia_prima[1], 0.7);
}

// Each price by default that of its own carrier, in its own unit, whatever fuel the boiler page holds.
TEST_F(ProvaRaccomandazioni, CostiUnitariPredefinitiPerVettore)
{
    // One house and one intervention with the two prices expected. Kind 2 replaces the generator,
    // so there alone the price after may follow a different carrier from the price before.
    struct Caso {
        const char *nome;
        const char *tipog;
        int tipoIntervento;
        int tipoNuovo, combustibileNuovo;   // the new generator's record, for a generator replaced
        double prima, dopo;
    };
    const Caso casi[] = {
        {"heat-pump flat, walls: the kWh", "P", 0, 0, 0, 0.28, 0.28},
        {"heat-pump flat, PV", "P", 4, 0, 0, 0.28, 0.28},
        {"gas house, PV: the kWh, not the Sm3", "C", 4, 0, 0, 0.28, 0.28},
        {"gas house, walls: the Sm3", "C", 0, 0, 0, 0.9, 0.9},
        {"gas house to a heat pump: Sm3 before, kWh after", "C", 2, 1, 0, 0.9, 0.28},
        {"gas house to a gas-oil boiler: Sm3 before, kg after", "C", 2, 0, 2, 0.9, 1.4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        // Fuel 0 by itself would give 0.9. With tipog "P" and drive 0 the expected price is 0.28,
        // so the carrier has to be settled from the kind of generator before this field is looked
        // at.
        DatiProgetto.TipoCombustibile = 0;   // what a heat pump's project keeps from its boiler page
        DatiProgetto.dati11300.ComboTipologiaAzionamento = 0;
        DatiApe &a = DatiProgetto.datiApe;
        a.Tipo_intervento[1] = c.tipoIntervento;
        // A key other than zero says that a generator has been picked. What it burns comes from
        // the record filled in on the next lines.
        a.NuovoID_generatore[1] = c.tipoIntervento == 2 ? 7 : 0;
        a.GeneratoreNew_[1].tipo = c.tipoNuovo;
        a.GeneratoreNew_[1].TipoCombustibile = c.combustibileNuovo;
        // Zero again for each row, since a price left by the previous opening would count as set
        // and would not be replaced.
        a.Costo_energia_prima[1] = 0;
        a.Costo_energia_dopo[1] = 0;
        Apri(1);
        EXPECT_NEAR(a.Costo_energia_prima[1], c.prima, 1e-9);
        EXPECT_NEAR(a.Costo_energia_dopo[1], c.dopo, 1e-9);
    }
}

// The controller keeps the heating value it works with in Prima() and must leave those of the
// project alone. 1.25 and 2.5 are exact in binary, so a plain equality shows that nothing was
// rewritten.
TEST_F(ProvaRaccomandazioni, PCIEPCSNonToccatiDallApertura)
{
    for (const char *tipog : {"C", "A", "P"}) {
        SCOPED_TRACE(tipog);
        DatiProgetto.tipog = tipog;
        DatiProgetto.PCI = 1.25f;
        DatiProgetto.PCS = 2.5f;
        auto c = Apri(1);
        EXPECT_EQ(DatiProgetto.PCI, 1.25f);
        EXPECT_EQ(DatiProgetto.PCS, 2.5f);
    }
    DatiProgetto.tipog = "P";
    DatiProgetto.dati11300.ComboTipologiaAzionamento = 0;
    auto c = Apri(1);
    EXPECT_EQ(c->Testo("Label3(0)"), "Pompa di calore");
    // Code 11 is grid electricity. The value follows the heat pump's carrier, not the 1.25 still
    // held by the project.
    EXPECT_EQ(c->Prima().PCI, PCICombustibile(11));
    DatiProgetto.tipog = "A";
    EXPECT_EQ(Apri(1)->Prima().PCI, PCICombustibile(0));
}

// The caption and the index before both depend on what the certificate covers: 1 for one unit, 0
// for the whole building, 2 for a group of units.
TEST_F(ProvaRaccomandazioni, CorniceEIndicePrimaPerLaZonaDelCertificato)
{
    LocaleProva locale("C");
    RilevaSeparatori();
    DatiProgetto.datiApe.oggetto_attestato = 1;
    // The zone is counted from 0, while the caption counts from 1 and EPI_nren keeps its entry 0
    // for the whole building. Zone 2 is therefore shown as "Zona termica 3" and its index is read
    // from EPI_nren[3].
    DatiProgetto.datiApe.zona_termica_attestato = 2;
    auto c = Apri(3);
    EXPECT_EQ(c->Testo("Frame2"), "Intervento n. 3 - Unità immobiliare: Zona termica 3");
    EXPECT_EQ(c->Testo("LabelPrima"), Formato(EPI_nren[3].Totale, u"#############0.0"));
    DatiProgetto.datiApe.oggetto_attestato = 0;
    EXPECT_EQ(Apri(6)->Testo("Frame2"), "Intervento n. 6 - Intero edificio");
    DatiProgetto.datiApe.oggetto_attestato = 2;
    EXPECT_EQ(Apri(6)->Testo("Frame2"), "Intervento n. 6 - Gruppo di unità immobiliari");
    DatiProgetto.datiApe.oggetto_attestato = 0;
    auto d = Apri(1);
    EXPECT_EQ(d->Testo("LabelPrima"), Formato(EPI_nren[0].Totale, u"#############0.0"));
    // Until "Calcola" has run there is no figure after the intervention, so a dash stands in its
    // place.
    EXPECT_EQ(d->Testo("LabelCO2dopo"), "-");
    EXPECT_EQ(d->Testo("Label1(9)"), "[kWh/m² anno]");
}

// Scegli writes the new kind into the project at once and then refreshes the grid, the panels and
// the captions. The test goes through the kinds on one controller to see that nothing of the
// previous kind stays on view.
TEST_F(ProvaRaccomandazioni, CambioDiTipologia)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[2] = 0;
    // The first index is the intervention and the second the type to be replaced, so this entry
    // reads: in intervention 2, type 1 becomes muro. The grid shows it as "S1", "-->" and the code
    // of muro.
    a.Matrice_sostituzioni[2][1] = muro;
    // These two fields feed the labels of the present generator, which are checked further down,
    // once kind 2 is chosen.
    DatiProgetto.rend_generazione_tipo_generatore = 10;
    DatiProgetto.TipoCaldaia = 2;
    auto c = Apri(2);
    EXPECT_EQ(c->Testo("Label1(2)"), "Strutture opache");
    EXPECT_TRUE(c->Controllo("VSFlexGrid1").visibile);
    ASSERT_FALSE(c->Griglia().empty());
    EXPECT_EQ(c->Griglia()[0][0], "S1");
    EXPECT_EQ(c->Griglia()[0][2], "-->");
    EXPECT_EQ(c->Griglia()[0][3], QStringLiteral("S%1").arg(muro));
    EXPECT_EQ(c->Griglia()[0][4], "Muro isolato");
    // Dropping the "S" gives back the index in the table, "S1" giving 1, so the kind of the type
    // behind a row can be checked at its source.
    for (const auto &r : c->Griglia())
        EXPECT_EQ(StruttureEdilizieTipo[std::size_t(r[0].mid(1).toInt())].tipos, "O");

    // Glazed types: their own rows, nothing left of the opaque substitute.
    c->Scegli("ComboTipologiaIntervento", 1);
    EXPECT_EQ(a.Tipo_intervento[2], 1);
    bool trovato = false;
    for (const auto &r : c->Griglia()) {
        EXPECT_EQ(StruttureEdilizieTipo[std::size_t(r[0].mid(1).toInt())].tipos, "V");
        EXPECT_TRUE(r[3].isEmpty());
        trovato = trovato || r[0] == QStringLiteral("S%1").arg(vetro);
    }
    EXPECT_TRUE(trovato);

    c->Scegli("ComboTipologiaIntervento", 2);
    EXPECT_FALSE(c->Controllo("VSFlexGrid1").visibile);
    EXPECT_TRUE(c->Controllo("Command2").visibile);
    EXPECT_TRUE(c->Controllo("Label3(0)").visibile);
    EXPECT_EQ(c->Testo("Label3(0)"), "Generatore a combustione");
    EXPECT_EQ(c->Testo("Label3(4)"), "Atmosferici tipo B antecedenti al 1996");
    EXPECT_EQ(c->Testo("Label3(3)"), "A condensazione ");

    // The stored kind stays 3 whatever this flag says. The flag decides just which of the two
    // panels and captions goes with it.
    DatiProgetto.rinnovabili_solare_termico = 0;
    c->Scegli("ComboTipologiaIntervento", 3);
    EXPECT_TRUE(c->Controllo("VSViewPortRinnoST").visibile);
    EXPECT_FALSE(c->Controllo("VSViewPortRinnoFV").visibile);
    EXPECT_EQ(c->Testo("Label1(2)"), "Impianto solare termico");
    // A project with its own solar thermal plant gets the photovoltaic panel.
    DatiProgetto.rinnovabili_solare_termico = 1;
    c->Scegli("ComboTipologiaIntervento", 3);
    EXPECT_FALSE(c->Controllo("VSViewPortRinnoST").visibile);
    EXPECT_TRUE(c->Controllo("VSViewPortRinnoFV").visibile);
    EXPECT_EQ(c->Testo("Label1(2)"), "Impianto fotovoltaico");
    EXPECT_EQ(a.Tipo_intervento[2], 3);

    // A stored type outside the list selects nothing and stays.
    a.Tipo_intervento[5] = 7;
    auto d = Apri(5);
    EXPECT_EQ(d->Controllo("ComboTipologiaIntervento").indice, -1);
    EXPECT_EQ(a.Tipo_intervento[5], 7);
    // The collector list follows the same rule: 9 matches no entry, so nothing is selected, and
    // opening must not replace the stored value with the first choice.
    a.rinnovabili[5].st_tipo_collettore = 9;
    EXPECT_EQ(Apri(5)->Controllo("Combo36").indice, -1);
    EXPECT_EQ(a.rinnovabili[5].st_tipo_collettore, 9);
}

// Walks through a substitution: select a row, cancel the pick list, pick from it, then remove the
// substitution. The list is a service passed to the controller, so the test sees what is offered
// and decides the answer.
TEST_F(ProvaRaccomandazioni, SostituzioneDallaListaDiRicerca)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[1] = 0;
    QStringList offerti;
    std::optional<int> risposta;
    ServiziRaccomandazioni s;
    // The answer is the position in the list counted from 1, and an empty optional is a cancel.
    // The lambda captures risposta by reference, so changing the variable later changes the next
    // answer.
    s.ScegliStruttura = [&](const QString &didascalia, const QStringList &codici, const QStringList &, const QString &modo) {
        EXPECT_EQ(didascalia, "Lista strutture edilizie di progetto");
        EXPECT_EQ(modo, "edilizie lt");
        offerti = codici;
        return risposta;
    };
    auto c = Apri(1, s);
    // Nothing is selected yet, so there is no type to replace and the button is off.
    EXPECT_FALSE(c->Controllo("CommandSost").abilitato);
    c->SelezionaRiga(0);
    EXPECT_EQ(c->StrutturaDaSostituire(), 1);
    EXPECT_TRUE(c->Controllo("CommandSost").abilitato);

    // A cancel changes nothing and turns the button off.
    c->Sostituisci();
    // The list leaves out the type being replaced and the types of the other kind: with the opaque
    // S1 selected, muro is offered and vetro is not.
    EXPECT_FALSE(offerti.contains("S1"));
    EXPECT_TRUE(offerti.contains(QStringLiteral("S%1").arg(muro)));
    EXPECT_FALSE(offerti.contains(QStringLiteral("S%1").arg(vetro)));
    EXPECT_FALSE(c->Controllo("CommandSost").abilitato);
    EXPECT_EQ(a.Matrice_sostituzioni[1][1], 0);

    // indexOf counts from 0 and the service from 1, so a code found at position 0 is answered as
    // 1.
    risposta = int(offerti.indexOf(QStringLiteral("S%1").arg(muro))) + 1;
    // No row is selected again after the cancel. The controller still remembers type 1 as the one
    // to replace, although the button was turned off.
    c->Sostituisci();
    EXPECT_EQ(a.Matrice_sostituzioni[1][1], muro);
    EXPECT_EQ(c->Griglia()[0][3], QStringLiteral("S%1").arg(muro));
    EXPECT_EQ(c->Griglia()[0][4], "Muro isolato");

    c->AnnullaSostituzioni();
    EXPECT_EQ(a.Matrice_sostituzioni[1][1], 0);
    EXPECT_TRUE(c->Griglia()[0][3].isEmpty());
}

// Boxes, lists and substitutions write straight into the project while the window is open, so
// Annulla has to restore the record as it was before the opening. The test alters several separate
// parts of it, runs "Calcola" too, and then compares the whole record.
TEST_F(ProvaRaccomandazioni, AnnullaRimetteTuttoLIntervento)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[2] = 0;
    a.rinnovabili[2].st_temp_accumulo = 55;
    a.rinnovabili[2].fv_Kpv = 0.12f;
    DatiProgetto.TipoCombustibile = 2;
    EseguiCalcolo();   // what the calculation itself keeps in the certificate's record
    // Copied before the opening, so it does not contain the default unit costs that the opening
    // adds. The comparison at the end would fail if Annulla left them behind.
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    ServiziRaccomandazioni s;
    s.ScegliStruttura = [](const QString &, const QStringList &, const QStringList &, const QString &) {
        return std::optional<int>(1);
    };
    s.FattorePiccoFotovoltaico = [] { return std::optional<double>(0.2); };
    int cercato = 0;
    // Answering 0 means that no generator was chosen. The search still raises the modified flag,
    // which Annulla must put back as well.
    ricercaGeneratoreRaccomandazioni().CercaGeneratore = [&] {
        ++cercato;
        ProgettoModificato = true;   // the search marks the project changed
        return 0;
    };
    auto c = Apri(2, s);
    c->SelezionaRiga(0);
    c->Sostituisci();
    c->Cambia("Text1(77)", "60");
    c->Esci("Text1(77)");
    c->ScegliFattorePicco();
    EXPECT_EQ(c->Testo("Text1(72)"), "0.200");
    c->CalcolaTemperaturaLocale();
    // Kind 4 needs neither a substitution nor a generator, so "Calcola" does compute here and
    // moves ep away from 55. Without that change the later check on ep would prove nothing.
    c->Scegli("ComboTipologiaIntervento", 4);
    c->SostituitoCon();
    EXPECT_EQ(cercato, 1);
    c->Calcola();
    EXPECT_NE(ep, 55);
    c->Annulla();
    ricercaGeneratoreRaccomandazioni() = {};
    EXPECT_EQ(c->Esito(), "");
    EXPECT_EQ(ep, 55);
    EXPECT_EQ(anni, 7);
    EXPECT_FALSE(ProgettoModificato);
    // The whole intervention is back, the defaults of the unit costs and the substitution included.
    EXPECT_TRUE(DatiProgetto.datiApe == prima->DatiProgetto.datiApe);
}

// With no search installed the command tells the user so and leaves the stored key at 0, instead
// of calling an empty function.
TEST_F(ProvaRaccomandazioni, SenzaRicercaDelGeneratoreLoDice)
{
    ricercaGeneratoreRaccomandazioni() = {};
    auto c = Apri(1);
    c->SostituitoCon();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains("non è disponibile"));
    EXPECT_EQ(DatiProgetto.datiApe.NuovoID_generatore[1], 0);
}

TEST_F(ProvaRaccomandazioni, GeneratoreScelto)
{
    // The search hands back just the key 12; the labels are filled from the row under it.
    // TipologiaGenerazione gives Label3(5), TipoCombustione Label3(6), Tipo Label3(9), and the
    // model and make the remaining two.
    ambiente.generatori[12] = QVariantMap{{"ID_generatore", 12}, {"TipologiaGenerazione", 7}, {"TipoCombustione", 2},
                                          {"Tipo", 0}, {"Modello", "K 24"}, {"Marca", "Caldaie"}, {"PotenzaNom", 24.0}};
    ricercaGeneratoreRaccomandazioni().CercaGeneratore = [] { return 12; };
    DatiProgetto.datiApe.Tipo_intervento[1] = 2;
    auto c = Apri(1);
    c->SostituitoCon();
    // Removed before Ok and before the window is opened again, so the labels seen then come from
    // what was stored and not from a second search.
    ricercaGeneratoreRaccomandazioni() = {};
    EXPECT_EQ(DatiProgetto.datiApe.NuovoID_generatore[1], 12);
    EXPECT_EQ(c->Testo("Label3(5)"), "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn > 24 °C");
    EXPECT_EQ(c->Testo("Label3(6)"), "A condensazione ");
    EXPECT_EQ(c->Testo("Label3(9)"), "Generatore a combustione");
    EXPECT_EQ(c->Testo("Label3(7)"), "K 24");
    EXPECT_EQ(c->Testo("Label3(8)"), "Caldaie");
    c->Ok();
    // The next opening shows it again.
    EXPECT_EQ(Apri(1)->Testo("Label3(7)"), "K 24");
}

// The notice is due once for each opening. The first question to a controller answers yes and
// later ones no, while a new controller answers yes again until the setting is saved.
TEST_F(ProvaRaccomandazioni, AvvisoUnaVoltaEImpostazione)
{
    Impostazioni.noMsgRaccomandazioni = 0;
    auto c = Apri(1);
    EXPECT_TRUE(c->AvvisoDaMostrare());
    EXPECT_FALSE(c->AvvisoDaMostrare());   // the window repaints: not again
    EXPECT_TRUE(Apri(1)->AvvisoDaMostrare());
    // True stands for the ticked box: it stops the notice for later openings and is also written
    // to the settings, where it is read back as "1".
    ControlloreRaccomandazioni::ConfermaAvviso(true);
    EXPECT_EQ(QSettings().value("Settings/noMsgRaccomandazioni").toString(), "1");
    EXPECT_FALSE(Apri(1)->AvvisoDaMostrare());
}

TEST_F(ProvaRaccomandazioni, CalcolaSulFotovoltaico)
{
    LocaleProva locale("C");
    RilevaSeparatori();
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[1] = 4;
    a.rinnovabili[1].fv_sup_tot = 25;
    a.rinnovabili[1].fv_Kpv = 0.18f;
    a.rinnovabili[1].fv_inclinazione = 30;
    a.Costo_investimento[1] = 8000;
    auto c = Apri(1);
    // Copied after the opening, so the default unit costs are already in it and the differences
    // found later are those of "Calcola" alone.
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    c->Calcola();
    EXPECT_LT(ep, c->Prima().EPglNren);
    EXPECT_EQ(c->Controllo("LabelDopo").colore, ColoreEsito::Blu);
    EXPECT_EQ(c->Testo("LabelDopo"), Formato(ep, u"#############0.0"));
    EXPECT_EQ(c->Testo("LabelCO2prima"), Formato(c->Prima().CO2, u"#############0.0"));
    EXPECT_FALSE(c->Controllo("CommandAnnullaSost").abilitato);
    const QString anniTesto = c->Testo("LabelAnni");
    // The second run must start from the same state as the first. If the improved plant stayed in
    // the project, the saving would be measured against it and the years would change.
    c->Calcola();
    EXPECT_EQ(c->Testo("LabelAnni"), anniTesto);
    // Only the kept figures changed in the project.
    auto atteso = std::make_unique<Progetto>(*prima);
    // The two figures that "Calcola" may keep are carried over to the copy. Comparing the whole
    // project then shows that the calculation left everything else as it was.
    atteso->DatiProgetto.datiApe.InterventoCO2_[1] = a.InterventoCO2_[1];
    atteso->DatiProgetto.datiApe.Interventoetag_[1] = a.Interventoetag_[1];
    EXPECT_TRUE(ProgettoAperto() == *atteso);
    c->Ok();
    EXPECT_EQ(a.risparmio_costo_combustibile_annuo[1], c->Costi().risparmio);
}

// A recommendation is an improvement: one that raises EPgl,nren is said to the user on "Calcola", its
// payback is "nessun ritorno", and "Ok" stores nothing of it while the window stays open.
TEST_F(ProvaRaccomandazioni, InterventoCheNonMiglioraNonSiMemorizza)
{
    DatiApe &a = DatiProgetto.datiApe;
    // A transmittance of 3.0 lets far more heat through than the 0.18 of muro, so this
    // substitution raises the index.
    const int peggio = NuovoTipo("O", 3.0f, "Muro non isolato");
    a.Tipo_intervento[1] = 0;
    a.Matrice_sostituzioni[1][1] = peggio;
    auto c = Apri(1);
    c->Cambia("Text1(0)", "5000");
    c->Esci("Text1(0)");
    // Emptied so that the messages can be counted: "Calcola" adds the first and the refused Ok the
    // second.
    registro.box.clear();
    c->Calcola();
    EXPECT_GT(ep, c->Prima().EPglNren);
    EXPECT_EQ(c->Testo("LabelAnni"), "nessun ritorno");
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains("non riduce l'indice EPgl,nren")) << registro.box[0].testo.toStdString();
    c->Ok();
    EXPECT_FALSE(c->Chiuso());
    EXPECT_EQ(registro.box.size(), 2u);
    EXPECT_EQ(a.Costo_investimento[1], 0) << "nothing stored";
    // Besides closing the attempt, this puts 55 and 7 back in ep and anni, so the second half
    // starts from the same values as the first.
    c->Annulla();
    EXPECT_EQ(ep, 55);
    EXPECT_EQ(anni, 7);

    // The better wall: lower, a payback in years, stored by Ok.
    a.Matrice_sostituzioni[1][1] = muro;
    auto d = Apri(1);
    // The cost has to be typed again, because the refused Ok stored none of it.
    d->Cambia("Text1(0)", "5000");
    d->Esci("Text1(0)");
    registro.box.clear();
    d->Calcola();
    EXPECT_LT(ep, d->Prima().EPglNren);
    EXPECT_TRUE(registro.box.empty());
    EXPECT_GT(anni, 0);
    EXPECT_NE(d->Testo("LabelAnni"), "nessun ritorno");
    d->Ok();
    EXPECT_TRUE(d->Chiuso());
    EXPECT_EQ(a.Costo_investimento[1], 5000);
}

// "Calcola" on an intervention not yet described asks for what it lacks and computes nothing.
TEST_F(ProvaRaccomandazioni, CalcolaChiedeCioCheManca)
{
    const struct {
        int tipo;
        const char *parola;
    } casi[] = {{7, "tipologia di intervento"}, {2, "Sostituito con..."}, {0, "Sostituisci struttura con..."},
                {1, "Sostituisci struttura con..."}};
    for (const auto &k : casi) {
        SCOPED_TRACE(k.tipo);
        DatiProgetto.datiApe.Tipo_intervento[1] = k.tipo;
        // With key 0, kind 2 has no new generator to compute with, which is what its row expects
        // to be told.
        DatiProgetto.datiApe.NuovoID_generatore[1] = 0;
        auto c = Apri(1);
        registro.box.clear();
        // Put back for each row, so that finding 55 afterwards shows that this very run computed
        // nothing.
        ep = 55;
        c->Calcola();
        // Stops the test here if there is no message, since the next line reads the first one.
        ASSERT_EQ(registro.box.size(), 1u);
        EXPECT_TRUE(registro.box[0].testo.contains(QString::fromUtf8(k.parola))) << registro.box[0].testo.toStdString();
        EXPECT_EQ(ep, 55);
        EXPECT_TRUE(c->Testo("LabelDopo").isEmpty());
    }
}

// A heat pump picked from the archive: no boiler fields, and the price after in grid electricity's
// unit and default at once.
TEST_F(ProvaRaccomandazioni, PompaDiCaloreDallArchivio)
{
    // Tipo 1 marks a heat pump and 0 a combustion generator. The fuel code 0 in this row must not
    // be taken for gas: the price expected after the pick is that of code 11.
    ambiente.generatori[21] = QVariantMap{{"ID_generatore", 21}, {"TipologiaGenerazione", 0}, {"TipoCombustione", 0},
                                          {"Tipo", 1}, {"TipoCombustibile", 0}, {"Modello", "PDC 12"},
                                          {"Marca", "Pompe"}, {"PotenzaNom", 12.0}};
    ricercaGeneratoreRaccomandazioni().CercaGeneratore = [] { return 21; };
    DatiProgetto.TipoCombustibile = 0;
    DatiProgetto.datiApe.Tipo_intervento[1] = 2;
    auto c = Apri(1);
    // The costs are kept to four decimals, so rounding can move them by half of 0.0001 at most,
    // which is the tolerance used.
    EXPECT_NEAR(c->Costi().costoDopo, PrezzoPredefinito(0), 5e-5) << "the gas price before a generator is picked";
    EXPECT_TRUE(c->Testo("Label2(3)").endsWith("[€/Sm³]"));
    c->SostituitoCon();
    EXPECT_EQ(c->Testo("Label3(9)"), "Pompa di calore");
    EXPECT_EQ(c->Testo("Label3(5)"), "") << "no combustion generation";
    EXPECT_EQ(c->Testo("Label3(6)"), "") << "no boiler kind";
    EXPECT_NEAR(c->Costi().costoDopo, PrezzoPredefinito(11), 5e-5);
    EXPECT_TRUE(c->Testo("Label2(3)").endsWith("[€/kWh]"));
    // The price before belongs to the present boiler, so its unit stays the cubic metre while the
    // price after moves to the kWh.
    EXPECT_TRUE(c->Testo("Label2(2)").endsWith("[€/Sm³]"));
    EXPECT_EQ(c->Testo("Text1(3)"), Formato(c->Costi().costoDopo, u"0.00"));
}

// The intervention's generator is the project's copy: another machine put under its key in the archive
// changes neither the labels nor the carrier the price after is of; without the copy and the row, the
// intervention cannot be computed and Ok stores nothing (an index of 0 would print as the best class).
TEST_F(ProvaRaccomandazioni, IlGeneratoreEQuelloDellaCopiaDelProgetto)
{
    DatiApe &a = DatiProgetto.datiApe;
    DatiProgetto.TipoCombustibile = 0;
    a.Tipo_intervento[1] = 2;
    a.NuovoID_generatore[1] = 21;
    GeneratoreArchivio &copia = a.GeneratoreNew_[1];
    // The copy carries the same key as the intervention, and this match makes it the generator to
    // use.
    copia.id = 21;
    copia.tipo = 0;
    copia.TipologiaGenerazione = 1;
    copia.TipoCombustibile = 2;   // gas oil, priced by the kg
    copia.PotenzaNom = 24;
    copia.Rend100 = 0.95f;
    copia.modello = QStringLiteral("Caldaia 24");
    copia.marca = QStringLiteral("Termo");
    // A different machine under the same key 21. If the labels were read from the archive they
    // would show "PDC 12", and the price after would be per kWh instead of per kg.
    ambiente.generatori[21] = QVariantMap{{"ID_generatore", 21}, {"Tipo", 1}, {"TipoCombustibile", 11},
                                          {"Modello", "PDC 12"}, {"Marca", "Pompe"}, {"PotenzaNom", 12.0}};
    auto c = Apri(1);
    EXPECT_EQ(c->Testo("Label3(7)"), "Caldaia 24");
    EXPECT_EQ(c->Testo("Label3(8)"), "Termo");
    EXPECT_TRUE(c->Testo("Label2(3)").endsWith("[€/kg]")) << c->Testo("Label2(3)").toStdString();
    c->Annulla();

    // Key 99 matches neither the copy, whose id is 21, nor a row of the archive, so there is
    // nothing left to compute with.
    a.NuovoID_generatore[1] = 99;
    auto d = Apri(1);
    d->Cambia("Text1(0)", "5000");
    d->Esci("Text1(0)");
    registro.box.clear();
    d->Calcola();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.contains("non può essere calcolato")) << registro.box[0].testo.toStdString();
    // The label shows words and not a number, because an index of 0 would read as an excellent
    // result.
    EXPECT_EQ(d->Testo("LabelDopo"), "Non calcolabile");
    d->Ok();
    EXPECT_FALSE(d->Chiuso());
    EXPECT_EQ(registro.box.size(), 2u);
    EXPECT_EQ(a.Costo_investimento[1], 0) << "nothing stored";
    d->Annulla();
    EXPECT_EQ(ep, 55);
    EXPECT_EQ(anni, 7);
}

// ---- The window offscreen ----------------------------------------------------------------------------

TEST_F(ProvaRaccomandazioni, FinestraPerOgniTipologia)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    // With a solar thermal plant already in the project, kind 3 would show the photovoltaic panel
    // and the check on VSViewPortRinnoST would fail.
    DatiProgetto.rinnovabili_solare_termico = 0;
    DatiApe &a = DatiProgetto.datiApe;
    a.Matrice_sostituzioni[1][1] = muro;
    a.rinnovabili[1].st_sup_tot = 2.2f;
    a.rinnovabili[1].numero_pannelli = 3;
    a.rinnovabili[1].st_temp_accumulo = 50;
    a.rinnovabili[1].fv_sup_tot = 18;
    a.rinnovabili[1].fv_Kpv = 0.15f;
    for (int tipo = 0; tipo <= 4; ++tipo) {
        SCOPED_TRACE(tipo);
        a.Tipo_intervento[1] = tipo;
        // These windows get their own result variables, so the ep and anni of the fixture play no
        // part here.
        float e = 0, y = 0;
        frmClasseA w(1, e, y);
        w.show();
        // Lets the pending show and layout events run before visibility is read and the picture is
        // taken.
        QApplication::processEvents();
        EXPECT_EQ(w.windowTitle(), "Raccomandazioni/Interventi migliorativi");
        EXPECT_EQ(qobject_cast<QComboBox *>(w.Controllo("ComboTipologiaIntervento"))->currentIndex(), tipo);
        EXPECT_EQ(w.Griglia()->isVisible(), tipo <= 1);
        EXPECT_EQ(w.Controllo("VSViewPortRinnoST")->isVisible(), tipo == 3);
        EXPECT_EQ(w.Controllo("VSViewPortRinnoFV")->isVisible(), tipo == 4);
        EXPECT_EQ(w.Controllo("Command2")->isVisible(), tipo == 2);
        w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("frmClasseA_%1.png").arg(tipo)));
        if (tipo == 4) {
            // "Calcola" on the photovoltaic plant: EPgl,nren after below before, in blue.
            DigitaInCasella(w.Casella(0), "9000");
            qobject_cast<QPushButton *>(w.Controllo("Command4"))->click();
            auto *dopo = qobject_cast<QLabel *>(w.Controllo("LabelDopo"));
            EXPECT_FALSE(dopo->text().isEmpty());
            EXPECT_EQ(dopo->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            EXPECT_LT(e, w.Controllore().Prima().EPglNren);
            w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("frmClasseA_4_calcolato.png"));
        }
        // Closing counts as Annulla, so the record is restored and the next kind starts from the
        // values prepared above.
        w.close();
    }
}

// The window fits its screen with every kind and with none chosen: its fields scroll, "Calcola", "Ok" and
// "Annulla" stay on the screen. The picture of each is saved beside the test, by the screen's size.
TEST_F(ProvaRaccomandazioni, FinestraNelloSchermoConIPulsanti)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    DatiProgetto.rinnovabili_solare_termico = 0;
    // The available geometry leaves out the space taken by bars of the desktop, and the frame
    // geometry compared with it includes the window's title bar.
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    // 7 is outside the list and stands for no kind chosen. Kind 1 is not repeated, since it shows
    // the same grid as 0.
    for (int tipo : {7, 0, 2, 3, 4}) {
        SCOPED_TRACE(tipo);
        DatiProgetto.datiApe.Tipo_intervento[1] = tipo;
        float e = 0, y = 0;
        frmClasseA w(1, e, y);
        w.show();
        QApplication::processEvents();
        EXPECT_LE(w.frameGeometry().height(), schermo.height());
        EXPECT_GE(w.frameGeometry().top(), schermo.top());
        EXPECT_LE(w.frameGeometry().bottom(), schermo.bottom());
        for (const char *nome : {"Command4", "Command1(0)", "Command1(1)"}) {
            QWidget *b = w.Controllo(QString::fromLatin1(nome));
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isVisible()) << nome;
            // Visibility alone is not enough, as Qt also calls visible a widget that lies beyond
            // the edge of its window. The button's lower edge is therefore converted to window
            // coordinates and compared with the height.
            EXPECT_LE(b->mapTo(&w, QPoint(0, b->height())).y(), w.height()) << nome;
        }
        w.grab().save(QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("frmClasseA_schermo_%1x%2_tipo%3.png")
                                        .arg(schermo.width())
                                        .arg(QGuiApplication::primaryScreen()->geometry().height())
                                        .arg(tipo)));
        w.close();
    }
}

// Through the window: "Calcola" with no kind asks for it, and "Ok" on an intervention that raises the
// index keeps the window open with nothing stored.
TEST_F(ProvaRaccomandazioni, FinestraCalcolaSenzaTipoEOkSenzaMiglioramento)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[1] = 7;
    float e = 0, y = 0;
    {
        // The inner scope destroys this window before the project is changed and the second one is
        // opened on the same intervention.
        frmClasseA w(1, e, y);
        w.show();
        QApplication::processEvents();
        registro.box.clear();
        qobject_cast<QPushButton *>(w.Controllo("Command4"))->click();
        ASSERT_EQ(registro.box.size(), 1u);
        EXPECT_TRUE(registro.box[0].testo.contains("tipologia di intervento"));
        EXPECT_TRUE(qobject_cast<QLabel *>(w.Controllo("LabelDopo"))->text().isEmpty());
        w.close();
    }
    a.Tipo_intervento[1] = 0;
    a.Matrice_sostituzioni[1][1] = NuovoTipo("O", 3.0f, "Muro non isolato");
    frmClasseA w(1, e, y);
    w.show();
    QApplication::processEvents();
    qobject_cast<QPushButton *>(w.Controllo("Command4"))->click();
    EXPECT_EQ(qobject_cast<QLabel *>(w.Controllo("LabelAnni"))->text(), "nessun ritorno");
    // EsitoDialogo is global, so a marker is put in it first. Finding "x" still there after the
    // click shows that the refused Ok did not set an answer.
    EsitoDialogo = QStringLiteral("x");
    qobject_cast<QPushButton *>(w.Controllo("Command1(0)"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.result(), 0);
    EXPECT_EQ(EsitoDialogo, "x") << "no answer given";
    w.close();
    EXPECT_EQ(w.Controllore().Esito(), "");
}

// Follows one window through its life: the notice on opening, typing in a box, leaving it, and
// closing, after which the record must equal the copy taken before the opening.
TEST_F(ProvaRaccomandazioni, FinestraTastiAvvisoEChiusura)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    Impostazioni.noMsgRaccomandazioni = 0;
    DatiProgetto.rinnovabili_solare_termico = 0;
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[2] = 3;
    EseguiCalcolo();   // what the calculation itself keeps in the certificate's record
    const DatiApe prima = a;
    int avvisi = 0;
    bool spunta = false;
    // The notice: ticked and confirmed.
    QTimer t;
    // While the modal notice is open nothing in the test body can press its buttons. The timer
    // keeps firing in the event loop, finds the notice, ticks it and confirms it.
    t.setInterval(5);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto *m = qobject_cast<frmMsgBoxRaccomandazioni *>(QApplication::activeModalWidget())) {
            ++avvisi;
            EXPECT_EQ(m->windowTitle(), "Rododiz Ovuvidedivez 10 - Elaborazione Report");
            // The assignment inside the call also records that the tick was made, which the last
            // check of the test reads.
            m->Check1->setChecked(spunta = true);
            m->Command1->click();
        }
    });
    t.start();
    float e = 0, y = 0;
    {
        frmClasseA w(2, e, y);
        w.show();
        EXPECT_TRUE(AttendiFinche([&] { return avvisi == 1; }));
        w.repaint();
        // The condition is never met, so this merely lets events run for a while and gives a
        // second notice the time to appear after the repaint.
        AttendiFinche([] { return false; }, 50);
        EXPECT_EQ(avvisi, 1);
        EXPECT_EQ(Impostazioni.noMsgRaccomandazioni, 1);

        // Keys typed into the temperature box and focus moved: the signed filter and the check.
        QLineEdit *temp = w.Casella(77);
        // The letter is dropped as it is typed. The text stays "25", below the minimum, because
        // the range check waits until the box is left.
        DigitaInCasella(temp, "2x5", false);
        EXPECT_EQ(temp->text(), "25");
        // The event is sent directly, so the check does not depend on which widget really has the
        // focus offscreen.
        QFocusEvent esci(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(temp, &esci);
        EXPECT_EQ(temp->text(), "30,0");
        EXPECT_EQ(a.rinnovabili[2].st_temp_accumulo, 30);
        // The close box is Annulla.
        w.close();
        EXPECT_EQ(EsitoDialogo, "");
    }
    t.stop();
    // The 30 stored while the window was open is gone again, so closing undid it.
    EXPECT_TRUE(a == prima);
    EXPECT_TRUE(spunta);
}

// The dialogs the window opens by name, answered from a script.
class FornitoreCopione final : public FornitoreDialoghi {
public:
    // Installs itself on construction and removes itself on destruction. It must therefore outlive
    // the window that uses it, which is why the test declares it first.
    FornitoreCopione() { InstallaFornitoreDialoghi(this); }
    ~FornitoreCopione() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        nomi << nome;
        ingressi << ingresso;
        // A name without a scripted answer gets a default-built one, since QMap::value does not
        // fail on a missing key.
        return risposte.value(nome);
    }
    QStringList nomi;
    QList<QVariantMap> ingressi;
    QMap<QString, RispostaDialogo> risposte;
};

TEST_F(ProvaRaccomandazioni, FinestraConIDialoghiPerNomeEIlMenuDelGeneratore)
{
    LocaleProva locale("C");
    RilevaSeparatori();
    DatiApe &a = DatiProgetto.datiApe;
    a.Tipo_intervento[1] = 0;
    FornitoreCopione f;
    // The index counts from 1, so the answer 1 picks codici[0], the code later looked for in the
    // matrix and in the grid.
    f.risposte["ricerca"] = {true, {{"indice", 1}}};
    f.risposte["frmFotovPicco"] = {true, {{"ValoreEsitoDialogo", 0.21}}};
    float e = 0, y = 0;
    frmClasseA w(1, e, y);
    w.show();
    QApplication::processEvents();
    w.Griglia()->cellClicked(0, 0);
    EXPECT_TRUE(w.Controllo("CommandSost")->isEnabled());
    qobject_cast<QPushButton *>(w.Controllo("CommandSost"))->click();
    ASSERT_EQ(f.nomi, QStringList{"ricerca"});
    EXPECT_EQ(f.ingressi[0].value("didascalia").toString(), "Lista strutture edilizie di progetto");
    const QStringList codici = f.ingressi[0].value("codici").toStringList();
    ASSERT_FALSE(codici.isEmpty());
    EXPECT_FALSE(codici.contains("S1"));
    // The code without its "S" is the index stored in the matrix: "S5" would be stored as 5.
    EXPECT_EQ(a.Matrice_sostituzioni[1][1], codici[0].mid(1).toInt());
    EXPECT_EQ(w.Griglia()->item(0, 3)->text(), codici[0]);

    // Emitting activated imitates a choice made by the user. Setting the index from code would not
    // emit this signal.
    qobject_cast<QComboBox *>(w.Controllo("ComboTipologiaIntervento"))->activated(4);
    EXPECT_TRUE(w.Controllo("VSViewPortRinnoFV")->isVisible());
    qobject_cast<QPushButton *>(w.Controllo("Command3(0)"))->click();
    EXPECT_EQ(f.nomi.value(1), "frmFotovPicco");
    // The dialog answers with a double and the field is a float, so the comparison allows for the
    // rounding between the two.
    EXPECT_FLOAT_EQ(a.rinnovabili[1].fv_Kpv, 0.21f);
    EXPECT_EQ(w.Casella(72)->text(), "0.210");

    // The right button on "Sostituito con...": the project window's generator commands, the search in
    // the intervention's mode while the menu is open.
    qobject_cast<QComboBox *>(w.Controllo("ComboTipologiaIntervento"))->activated(2);
    std::vector<bool> modi;
    ricercaGeneratoreRaccomandazioni().ModoIntervento = [&](bool m) { modi.push_back(m); };
    QStringList voci;
    // Must be started before the event is sent: the open menu runs its own event loop, in which
    // this timer fires, notes the names of the actions and closes the menu so that the test can go
    // on.
    QTimer::singleShot(20, [&] {
        if (auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *x : m->actions())
                voci << x->objectName();
            m->close();
        }
    });
    QWidget *b2 = w.Controllo("Command2");
    QMouseEvent su(QEvent::MouseButtonRelease, QPointF(5, 5), b2->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                   Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b2, &su);
    EXPECT_TRUE(voci.contains("mnuPopUpGeneratoreRicerca")) << voci.join(',').toStdString();
    EXPECT_TRUE(voci.contains("mnuPopUpGeneratorePreleva"));
    // The intervention mode is switched on once before the menu and off once after it, so it
    // cannot stay on for later searches.
    EXPECT_EQ(modi, (std::vector<bool>{true, false}));
    // This is the Annulla button: it also takes back the substitution made at the start of the
    // test, although two other kinds were chosen since.
    qobject_cast<QPushButton *>(w.Controllo("Command1(1)"))->click();
    EXPECT_EQ(a.Matrice_sostituzioni[1][1], 0);
}

} // namespace
