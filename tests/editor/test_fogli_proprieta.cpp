// The zone and element sheets driven by clicks (column, row, button) and scripted dialogs: what each
// row asks, checks and stores, the key rows that create and delete, and the pop-up rules.
#include "editor/dialoghi_fogli.h"
#include "editor/fogli_proprieta.h"
#include "editor/pagine/griglie.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

namespace {

// Drives the sheets without a window. Dialog answers are queued in `dialoghi`, message box answers
// in `registro`, and the service hooks only record what they are asked, so a test can check both
// what was stored and what was requested.
class FogliProprieta : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The model is global, so each test starts from a new project. With zones 1 to 3 in use,
        // column 4 is the first free one and column 5 lies beyond it.
        NuovoProgetto();
        for (int n = 1; n <= 3; ++n) {
            ZoneTermiche[n].usato = QStringLiteral("S");
            ZoneTermiche[n].temperatura_interna = 20;
            ZoneTermiche[n].volume = 300;
        }
        serviziFogli() = {};
        // Typed numbers are read with the separators of the locale each test names.
        decimale_ = SeparatoreDecimale;
        // Both separators are globals; TearDown writes the saved pair back.
        migliaia_ = SeparatoreMigliaia;
        SeparatoreDecimale = QStringLiteral(".");
        SeparatoreMigliaia = QStringLiteral(",");
        // The three hooks capture this fixture, so TearDown has to empty the services before the
        // fixture is destroyed.
        serviziFogli().SincronizzaAlbero = [this](const QString &k) { chiavi << k; };
        serviziFogli().MostraMenu = [this](const MenuFoglio &m) { menu.push_back(m); };
        serviziFogli().RimuoviEntita = [this](int k) { entitaRimosse.push_back(k); };
        // Cleared last, after the setup has written to the model, so that a later true comes from
        // the test's own actions.
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        serviziFogli() = {};
        SeparatoreDecimale = decimale_;
        SeparatoreMigliaia = migliaia_;
    }

    QString Pannello() const { return registro.TestoPannello(1); }
    // Takes the slot (column) first and the row second, the same order as ClicFoglio. A row that
    // the slot does not list gives a null string, which compares equal to an empty cell.
    static QString Cella(const TabellaGriglia &t, int slot, int riga)
    {
        for (const CellaSlot &c : CelleSlot(t, slot))
            if (c.posizione == riga)
                return c.testo;
        return {};
    }
    // The enabled items of the last pop-up.
    QStringList Abilitate() const
    {
        // The list is empty both when every item is disabled and when no pop-up was shown, so a
        // test that expects an empty list must check separately that a menu arrived.
        QStringList v;
        if (!menu.empty())
            for (const auto &[voce, si] : menu.back().voci)
                if (si)
                    v << voce;
        return v;
    }
    // Puts two structure types in use and three structures of type 1 in zone 1, each with a
    // surface of 10 and facing outside. Column 4 becomes the first free one on the structure
    // sheet.
    static void Tipi()
    {
        StruttureEdilizieTipo[1].usato = StruttureEdilizieTipo[2].usato = QStringLiteral("S");
        StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
        StruttureEdilizieTipo[2].tipos = QStringLiteral("V");
        StruttureEdilizieTipo[1].trasmittanza = 0.3f;
        for (int i = 1; i <= 3; ++i) {
            StruttureEdilizie[i].usato = QStringLiteral("S");
            StruttureEdilizie[i].struttura_tipo = 1;
            StruttureEdilizie[i].zona_termica = 1;
            StruttureEdilizie[i].adiacenza = AdiacenzaEsterno;
            StruttureEdilizie[i].superficie = 10;
        }
    }

    LocaleProva locale{"C"};   // the tests that need another locale set it themselves
    RegistroMessaggi registro;
    // Answers are consumed in the order they were queued, and each call is kept with its input, so
    // Ingresso(0) is the first dialog opened in the test.
    DialoghiFogli dialoghi;
    QStringList chiavi;
    std::vector<MenuFoglio> menu;
    std::vector<int> entitaRimosse;
    QString decimale_, migliaia_;
};

// ---- Thermal zones ----

TEST_F(FogliProprieta, ClicksOutsideTheUsedAndFirstFreeColumnsOnlyMoveTheTree)
{
    // In order: the label column, the heading row, a row past the notes in row 10, and two clicks
    // in the column after the first free one.
    const struct {
        int colonna, riga;
    } ignorati[] = {{0, 2}, {2, 0}, {2, 11}, {5, 1}, {5, 3}};
    for (const auto &c : ignorati)
        ClicFoglio(Foglio::ZoneTermiche, c.colonna, c.riga);
    EXPECT_TRUE(dialoghi.chiamate.empty());
    EXPECT_TRUE(registro.box.empty());
    // Each ignored click still sends one key to the tree, and the key follows the clicked column
    // even where no zone exists, as with 5.
    EXPECT_EQ(chiavi.size(), 5);
    EXPECT_EQ(chiavi.back(), "EdificioDatiGeometriciLocale000005");
    // The first free column: any row but the key row asks for the temperature first.
    ClicFoglio(Foglio::ZoneTermiche, 4, 3);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, "Occorre definire prima la temperatura interna della zona termica n. 4");
    // The refused click has still moved the current zone to the free slot.
    EXPECT_EQ(ZonaTermicaCorrente, 4);
    EXPECT_TRUE(dialoghi.chiamate.empty());
}

TEST_F(FogliProprieta, KeyRowCreatesAZoneOnlyWithAValidTemperature)
{
    // The accepted range is 10 to 50 with both ends included. The refused answers come first
    // because the accepted one creates zone 4, after which the slot would count as used whatever
    // was typed.
    const struct {
        const char *risposta;
        bool creata;
    } casi[] = {{"9.9", false}, {"50.1", false}, {"10", true}};
    for (const auto &c : casi) {
        dialoghi.Esito(QString::fromLatin1(c.risposta));
        ClicFoglio(Foglio::ZoneTermiche, 4, 1);
        EXPECT_EQ(SlotUsato(ZoneTermiche[4].usato), c.creata) << c.risposta;
        if (!c.creata) {
            EXPECT_EQ(Pannello(), "Temperatura non valida");
        }
    }
    // Call 0 is the first attempt, made while zone 4 did not exist, so its input shows the box as
    // it opens for a new zone.
    EXPECT_EQ(dialoghi.Nome(0), "inboxtcodici");
    const QVariantMap in = dialoghi.Ingresso(0);
    EXPECT_EQ(in.value("etichetta").toString(), "Temperatura interna per il riscaldamento della zona termica n. 4 [°C]");
    const QVariantMap controlli = in.value("controlli").toMap();
    EXPECT_FALSE(controlli.value("Command1(2)").toMap().value("abilitato").toBool());   // a new zone: no Cancella
    EXPECT_FALSE(controlli.value("Command1(4)").toMap().value("visibile").toBool());
    EXPECT_TRUE(in.value("esito").toString().isEmpty());   // empty cell, empty box
    EXPECT_FLOAT_EQ(ZoneTermiche[4].temperatura_interna, 10);
    EXPECT_TRUE(ProgettoModificato);
    // 50 is accepted too, on the zone just made, whose Cancella is now enabled.
    dialoghi.Esito(QStringLiteral("50"));
    ClicFoglio(Foglio::ZoneTermiche, 4, 1);
    EXPECT_FLOAT_EQ(ZoneTermiche[4].temperatura_interna, 50);
    // Index 3 is the fourth call, after the three in the loop. The zone now exists, so the box
    // opens with its stored 10 and offers the deletion.
    EXPECT_TRUE(dialoghi.Ingresso(3).value("controlli").toMap().value("Command1(2)").toMap().value("abilitato").toBool());
    EXPECT_EQ(dialoghi.Ingresso(3).value("esito").toString(), "10");
}

TEST_F(FogliProprieta, NumericRowsStoreTheAbsoluteClampedValue)
{
    // With the comma as decimal separator, "12,5" is read as 12.5 and the cells are written with a
    // comma too.
    LocaleProva it("it_IT.UTF-8");
    SeparatoreDecimale = QStringLiteral(",");
    SeparatoreMigliaia = QStringLiteral(".");
    // Values outside a row's limits are moved to the nearest limit rather than refused: 350
    // becomes 300, and 0,4 becomes 0.5 with two beeps. A zero volume is stored with a warning, a
    // zero surface without one. "Calcolata" is kept as the code -1000, so the sign is dropped only
    // from typed numbers.
    const struct {
        int riga;
        const char *risposta;
        // Points at the zone field that the row writes, so a single loop can check different
        // fields.
        float ZonaTermica::*campo;
        float atteso;
        const char *pannello;
        int beep;
    } casi[] = {
        {2, "-250", &ZonaTermica::volume, 250, "", 0},
        {2, "0", &ZonaTermica::volume, 0, "Volume interno della zona termica troppo basso", 0},
        {5, "0", &ZonaTermica::superficie, 0, "", 0},
        {4, "12,5", &ZonaTermica::superfice_utile, 12.5f, "", 0},
        {7, "350", &ZonaTermica::capacita_termica, 300, "Capacità termica volumica della zona termica troppo elevata", 0},
        {7, "Calcolata", &ZonaTermica::capacita_termica, -1000, "", 0},
        {9, "0,4", &ZonaTermica::etac, 0.5f, "Rendimento di regolazione troppo basso", 2},
    };
    for (const auto &c : casi) {
        // The panel and the beep count keep their last value, so both are cleared; otherwise a
        // case that expects silence would see the previous case's message.
        MostraMessaggioStato(QString());
        registro.beep = 0;
        // The case that types 0 leaves the zone without a volume; restoring 300 gives the later
        // rows the same starting zone.
        ZoneTermiche[2].volume = 300;
        dialoghi.Esito(QString::fromLatin1(c.risposta));
        ClicFoglio(Foglio::ZoneTermiche, 2, c.riga);
        EXPECT_FLOAT_EQ(ZoneTermiche[2].*c.campo, c.atteso) << c.riga << " " << c.risposta;
        EXPECT_EQ(Pannello(), QString::fromUtf8(c.pannello)) << c.riga << " " << c.risposta;
        EXPECT_EQ(registro.beep, c.beep) << c.riga;
    }
    // Shown from 10000 up without decimals, below with the row's pattern and the locale's comma.
    dialoghi.Esito(QStringLiteral("12345,6"));
    ClicFoglio(Foglio::ZoneTermiche, 2, 2);
    // 12345.6 has reached 10000, so it is rounded to a whole number; 1234.56 below stays under the
    // limit and keeps one decimal.
    EXPECT_EQ(Cella(GrigliaZoneTermiche, 2, 2), "12346");
    dialoghi.Esito(QStringLiteral("1234,56"));
    ClicFoglio(Foglio::ZoneTermiche, 2, 2);
    EXPECT_EQ(Cella(GrigliaZoneTermiche, 2, 2), "1234,6");
    // The second box opened with 12345,6, taken from the stored value, although the cell showed
    // 12346. Reopening a rounded cell therefore loses no decimals.
    EXPECT_EQ(dialoghi.Ingresso(dialoghi.chiamate.size() - 1).value("esito").toString(), "12345,6");
}

TEST_F(FogliProprieta, AirChangesNeedAVolumeAndAreHeldWithTwoBeeps)
{
    // Without a volume the row stops before opening its dialog, so the user gets the message
    // alone.
    ZoneTermiche[1].volume = 0;
    ClicFoglio(Foglio::ZoneTermiche, 1, 6);
    EXPECT_EQ(Pannello(), "Inserire il volume della zona termica");
    EXPECT_TRUE(dialoghi.chiamate.empty());
    ZoneTermiche[1].volume = 100;
    ZoneTermiche[1].numero_ricambi_aria = 0.5f;
    dialoghi.Esito(QStringLiteral("12"));
    ClicFoglio(Foglio::ZoneTermiche, 1, 6);
    EXPECT_EQ(dialoghi.Ultimo(), "forzata2");
    // This is call 0, which confirms that the refused click opened nothing. The old rate is
    // offered with three decimals.
    EXPECT_EQ(dialoghi.Ingresso(0).value("esito").toString(), "0.500");
    // The typed 12 is held at the upper limit of 10, not rejected.
    EXPECT_FLOAT_EQ(ZoneTermiche[1].numero_ricambi_aria, 10);
    EXPECT_EQ(registro.beep, 2);
    EXPECT_EQ(Pannello(), "Numero dei ricambi d'aria con l'esterno troppo elevato");
}

TEST_F(FogliProprieta, DialogAnswersOfEmissionRegulationAndNotes)
{
    // "Calcolato" stores the negative code the regulation dialog leaves.
    dialoghi.Esito(QStringLiteral("Calcolato"), {{"rendimentoRegolazione", -2.0}});
    ClicFoglio(Foglio::ZoneTermiche, 1, 9);
    EXPECT_FLOAT_EQ(ZoneTermiche[1].etac, -2);
    EXPECT_EQ(Cella(GrigliaZoneTermiche, 1, 9), "Calcolato");
    // The emission dialog writes the zone itself; the sheet holds a direct estimate within 1.
    dialoghi.risposte.push_back([](const QString &, const QVariantMap &) {
        ZoneTermiche[1].tipo_rendimento_emissione = 1;
        ZoneTermiche[1].rendimento_emissione = 1.5f;
        return RispostaDialogo{true, {{"esito", "ok"}}};
    });
    ClicFoglio(Foglio::ZoneTermiche, 1, 8);
    EXPECT_FLOAT_EQ(ZoneTermiche[1].rendimento_emissione, 1);
    // Notes: Annulla keeps, an empty Ok clears.
    ZoneTermiche[1].Note = QStringLiteral("soggiorno");
    // A cancelled note box answers with this exact text, which leaves the empty string free to
    // mean that the user cleared the note.
    dialoghi.Esito(QStringLiteral("canccccella"));
    ClicFoglio(Foglio::ZoneTermiche, 1, 10);
    EXPECT_EQ(ZoneTermiche[1].Note, "soggiorno");
    EXPECT_EQ(dialoghi.Ingresso(2).value("esito").toString(), "soggiorno");
    dialoghi.Esito(QString());
    ClicFoglio(Foglio::ZoneTermiche, 1, 10);
    EXPECT_TRUE(ZoneTermiche[1].Note.isEmpty());
}

TEST_F(FogliProprieta, AnUnregisteredDialogSaysSoAndStoresNothing)
{
    // The registry itself, where nobody has registered the ventilation dialog.
    InstallaFornitoreDialoghi(nullptr);
    // The volume is needed to get past the row's own check; with 0 the click would end there and
    // never reach the dialog lookup.
    ZoneTermiche[1].volume = 100;
    ZoneTermiche[1].numero_ricambi_aria = 0.5f;
    ClicFoglio(Foglio::ZoneTermiche, 1, 6);
    EXPECT_FLOAT_EQ(ZoneTermiche[1].numero_ricambi_aria, 0.5f);
    EXPECT_FALSE(ProgettoModificato);
    EXPECT_TRUE(Pannello().contains("forzata2")) << Pannello().toStdString();
    // The provider is a global setting, so the scripted one is put back after the registry has
    // been tried.
    InstallaFornitoreDialoghi(&dialoghi);
}

TEST_F(FogliProprieta, ZonePopUpEnablesByColumn)
{
    // Zones are deleted from the end, so of columns 2 and 3 only 3, the last in use, offers the
    // deletion. The free column 4 offers the paste, and only while a copied zone is remembered.
    const struct {
        int colonna;
        int copiata;
        QStringList abilitate;
    } casi[] = {
        {2, 0, {"mnuPopUpZonaCopia"}},
        {3, 0, {"mnuPopUpZonaCopia", "mnuPopUpZonaCancella"}},
        {4, 2, {"mnuPopUpZonaIncolla"}},
        {4, 0, {}},
    };
    for (const auto &c : casi) {
        ZonaTermicaCopiata = c.copiata;
        // Button 2 asks for the pop-up; ClicFoglio without a button argument behaves as the left
        // click that edits the cell.
        ClicFoglio(Foglio::ZoneTermiche, c.colonna, 1, 2);
        // Fatal on purpose: calling back() on an empty vector is undefined.
        ASSERT_FALSE(menu.empty());
        EXPECT_EQ(menu.back().menu, "mnuPopUpZonaEdificio");
        EXPECT_EQ(Abilitate(), c.abilitate) << c.colonna;
    }
    EXPECT_TRUE(dialoghi.chiamate.empty());
}

TEST_F(FogliProprieta, DeletingTheLastZoneAsksTwiceFromTheKeyRow)
{
    // A structure is placed in the zone to be deleted, so the test can see that it survives a
    // refusal and goes together with its zone.
    StruttureEdilizie[1].usato = QStringLiteral("S");
    StruttureEdilizie[1].zona_termica = 3;
    // No at the second question: nothing changes.
    dialoghi.Esito(QStringLiteral("cancella"));
    // Both questions are asked and both must be accepted. Yes followed by No leaves the zone and
    // its structure as they were.
    registro.risposte = {Risposta::Si, Risposta::No};
    ClicFoglio(Foglio::ZoneTermiche, 3, 1);
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_EQ(registro.box[0].testo, "Cancellare la zona termica n. 3");
    EXPECT_TRUE(SlotUsato(ZoneTermiche[3].usato));
    EXPECT_TRUE(SlotUsato(StruttureEdilizie[1].usato));
    dialoghi.Esito(QStringLiteral("cancella"));
    registro.risposte = {Risposta::Si, Risposta::Si};
    ClicFoglio(Foglio::ZoneTermiche, 3, 1);
    EXPECT_FALSE(SlotUsato(ZoneTermiche[3].usato));
    EXPECT_FALSE(SlotUsato(StruttureEdilizie[1].usato));
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(FogliProprieta, PastingAZoneThatNoLongerExistsIsRefused)
{
    ZonaTermicaCopiata = 3;
    // The deletion works on the current zone, so it is set to the same zone 3 that was copied.
    ZonaTermicaCorrente = 3;
    registro.risposte = {Risposta::Si, Risposta::Si};
    CancellaZonaTermica();
    // With zone 3 gone, column 3 is the first free one, where a valid copy would enable the paste.
    ClicFoglio(Foglio::ZoneTermiche, 3, 1, 2);
    EXPECT_TRUE(Abilitate() == QStringList{});
    // The paste is also called directly, past the disabled menu item. A Yes is ready, so a
    // declined question cannot be what stops it.
    registro.risposte = {Risposta::Si};
    IncollaZonaTermica();
    EXPECT_FALSE(SlotUsato(ZoneTermiche[3].usato));
}

// ---- Bordering zones ----

TEST_F(FogliProprieta, ConstantTemperatureZoneRows)
{
    // The limits are -10 and 50, both included. The refused values come first while the slot is
    // free; -10 then creates the zone and 50 edits it.
    const struct {
        const char *risposta;
        bool accettata;
    } temperature[] = {{"-10.5", false}, {"50.5", false}, {"-10", true}, {"50", true}};
    for (const auto &c : temperature) {
        dialoghi.Esito(QString::fromLatin1(c.risposta));
        ClicFoglio(Foglio::ZoneTemperaturaCostante, 1, 1);
        EXPECT_EQ(SlotUsato(ZoneATemperaturaCostante[1].usato), c.accettata) << c.risposta;
    }
    // This box is told to let negative numbers through, since a bordering zone may be below zero.
    EXPECT_TRUE(dialoghi.Ingresso(0).value("ammettiNegativi").toBool());
    EXPECT_FLOAT_EQ(ZoneATemperaturaCostante[1].temperatura_interna, 50);
    EXPECT_EQ(chiavi.back(), "EdificioDatiGeometriciZonaTCOST000001");
    // The adjacent thermal zone from the list of thermal zones.
    dialoghi.Riga(3);
    ClicFoglio(Foglio::ZoneTemperaturaCostante, 1, 2);
    EXPECT_EQ(ZoneATemperaturaCostante[1].zona_termica, 3);
    EXPECT_EQ(Cella(GrigliaZoneTempCostante, 1, 2), "3");
    // Another row of a free zone.
    ClicFoglio(Foglio::ZoneTemperaturaCostante, 2, 3);
    EXPECT_EQ(registro.box.back().testo, "Occorre definire prima la temperatura interna della zona a temperatura costante n. 2");
}

TEST_F(FogliProprieta, UnheatedZoneRows)
{
    // 2.6 is zone 3; 0.4 and 4 (not in use) are refused.
    const struct {
        const char *risposta;
        // The zone expected in the slot, with 0 for a refused answer. Typed numbers are rounded
        // before the lookup: 2.6 gives 3, the tie 2.5 gives 2, and 0.4 gives 0, which is no zone.
        int zona;
    } casi[] = {{"0.4", 0}, {"4", 0}, {"2.6", 3}, {"2.5", 2}};
    for (const auto &c : casi) {
        dialoghi.Esito(QString::fromLatin1(c.risposta));
        ClicFoglio(Foglio::ZoneNonRiscaldate, 1, 1);
        EXPECT_EQ(ZoneNonRiscaldate[1].zona_termica, c.zona) << c.risposta;
        if (c.zona == 0) {
            EXPECT_EQ(Pannello(), "Numero della zona termica non valido");
        }
    }
    // A typed correction factor: rows 3 to 5 need nothing.
    dialoghi.Esito(QStringLiteral("1.7"), {{"sceltaFattoreBtrx", 1}});
    // The typed 1.7 is held at 1, and the choice returned with it is stored as the calculation
    // type.
    ClicFoglio(Foglio::ZoneNonRiscaldate, 1, 2);
    EXPECT_FLOAT_EQ(ZoneNonRiscaldate[1].Btrx, 1);
    EXPECT_EQ(ZoneNonRiscaldate[1].tipo_calcolo, 1);
    // The number of calls is noted so the three clicks can be shown to open no dialog at all, not
    // merely to leave a message.
    const std::size_t prima = dialoghi.chiamate.size();
    for (int riga = 3; riga <= 5; ++riga) {
        ClicFoglio(Foglio::ZoneNonRiscaldate, 1, riga);
        EXPECT_EQ(Pannello(), "Non occorre definire i parametri termofisici per la zona non riscaldata");
    }
    EXPECT_EQ(dialoghi.chiamate.size(), prima);
    // "Calcolato" keeps the factor and computes it.
    dialoghi.Esito(QStringLiteral("Calcolato"), {{"sceltaFattoreBtrx", 0}});
    ClicFoglio(Foglio::ZoneNonRiscaldate, 1, 2);
    EXPECT_EQ(ZoneNonRiscaldate[1].tipo_calcolo, 0);
    // The 1 typed earlier is still there: changing to the calculated mode switches the type
    // without erasing the factor.
    EXPECT_FLOAT_EQ(ZoneNonRiscaldate[1].Btrx, 1);
    // Two unheated zones: Cancella only on the last.
    ZoneNonRiscaldate[2].usato = QStringLiteral("S");
    ZoneNonRiscaldate[2].zona_termica = 1;
    for (int n = 1; n <= 2; ++n) {
        // A cancelled answer changes nothing, so both passes see the same two zones and only the
        // input given to the box matters.
        dialoghi.Annulla();
        ClicFoglio(Foglio::ZoneNonRiscaldate, n, 1);
        EXPECT_EQ(dialoghi.Ingresso(dialoghi.chiamate.size() - 1)
                      .value("controlli").toMap().value("Command1(2)").toMap().value("abilitato").toBool(),
                  n == 2);
    }
}

TEST_F(FogliProprieta, NoThermalZoneNoUnheatedZone)
{
    // A second new project drops the three zones that SetUp had put in use.
    NuovoProgetto();
    ClicFoglio(Foglio::ZoneNonRiscaldate, 1, 1);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, "Definire almeno una zona termica");
    EXPECT_TRUE(dialoghi.chiamate.empty());
}

// ---- Dispersing structures ----

TEST_F(FogliProprieta, StructureSheetGuardsAndTheCodeRow)
{
    // No type at all: the message, for either button.
    ClicFoglio(Foglio::StruttureDisperdenti, 1, 1, 2);
    EXPECT_EQ(registro.box.back().testo, "Occorre definire almeno una struttura edilizia di progetto");
    EXPECT_TRUE(menu.empty());
    Tipi();
    // Three structures are in use, so 4 is the first free column and 5 is ignored without a
    // dialog.
    ClicFoglio(Foglio::StruttureDisperdenti, 5, 1);
    EXPECT_TRUE(dialoghi.chiamate.empty());
    ClicFoglio(Foglio::StruttureDisperdenti, 4, 3);
    EXPECT_EQ(registro.box.back().testo,
              "Occorre definire prima il codice  della struttura edilizia di progetto della struttura disperdente n.4");
    // Codes: 250 not valid, 7 nonexistent, "S2" assigns the glazed type.
    const struct {
        const char *risposta;
        const char *pannello;
        bool usata;
    } casi[] = {{"250", "Numero struttura edilizia 250 non valido", false},
                {"7", "Numero struttura edilizia 7 inesistente", false},
                {"S2", "", true}};
    for (const auto &c : casi) {
        // The two errors differ: 250 is not an acceptable type number, while 7 is but has no type
        // in use. A letter before the number is accepted, so "S2" means type 2.
        dialoghi.Esito(QString::fromLatin1(c.risposta));
        ClicFoglio(Foglio::StruttureDisperdenti, 4, 1);
        EXPECT_EQ(SlotUsato(StruttureEdilizie[4].usato), c.usata) << c.risposta;
        // The panel is not cleared between the cases, so it is read only where a message is
        // expected; after "S2" it could still hold the previous text.
        if (*c.pannello) {
            EXPECT_EQ(Pannello(), QString::fromUtf8(c.pannello));
        }
    }
    EXPECT_EQ(StruttureEdilizie[4].struttura_tipo, 2);
    // These two fields are filled from the type when the code is assigned, not typed by the user.
    EXPECT_EQ(StruttureEdilizie[4].tipoAreaequivalente, 1);
    EXPECT_EQ(StruttureEdilizie[4].Fc, 1);   // glazed: no longer read as full shading
    EXPECT_EQ(dialoghi.Etichetta(), "Codice della struttura edilizia di progetto della struttura disperdente n. 4");
}

TEST_F(FogliProprieta, StructureRowsOwnerSurfaceAdjacencyAndArea)
{
    Tipi();
    // Only number 3 is in use, so it is the first row of the list: Riga(1) picks zone 3, stored as
    // 1000 + 3 = 1003. List rows and zone numbers must not be confused.
    ZoneATemperaturaCostante[3].usato = QStringLiteral("S");
    ZoneATemperaturaCostante[3].zona_termica = 1;
    // Owner: constant-temperature zone 3 -> 1003, adjacency outside.
    StruttureEdilizie[1].adiacenza = AdiacenzaTerreno;
    // Two answers are queued for one click: first the kind of zone, then the row in the list of
    // that kind.
    dialoghi.Esito(QString(), {{"sceltaTipoZona", 2}});
    dialoghi.Riga(1);
    ClicFoglio(Foglio::StruttureDisperdenti, 1, 2);
    EXPECT_EQ(StruttureEdilizie[1].zona_termica, 1003);
    // The adjacency was set to the ground beforehand, so this shows that changing the owner resets
    // it.
    EXPECT_EQ(StruttureEdilizie[1].adiacenza, AdiacenzaEsterno);
    EXPECT_EQ(Cella(GrigliaStruttureDisperdenti, 1, 2), "ZTC03");
    EXPECT_EQ(Cella(GrigliaStruttureDisperdenti, 1, 6), "esterno");
    // Surface: 250000 held at 100000.
    dialoghi.Esito(QStringLiteral("250000"));
    ClicFoglio(Foglio::StruttureDisperdenti, 2, 3);
    EXPECT_FLOAT_EQ(StruttureEdilizie[2].superficie, 100000);
    EXPECT_EQ(Pannello(), "Superficie della struttura troppo elevata");
    // The project's scope is not 6 here, so the box is not asked to show the H'T tick.
    EXPECT_FALSE(dialoghi.Ingresso(dialoghi.chiamate.size() - 1).value("mostraCheckHT").toBool());
    // Adjacency: ground sets "NS", then the area row refuses.
    dialoghi.Esito(QStringLiteral("terreno"));
    ClicFoglio(Foglio::StruttureDisperdenti, 2, 6);
    EXPECT_EQ(StruttureEdilizie[2].adiacenza, AdiacenzaTerreno);
    EXPECT_EQ(StruttureEdilizie[2].esposizione, "NS");
    // The refusal follows from the "NS" that the ground adjacency has just written: without
    // incident sun there is no equivalent area to enter.
    ClicFoglio(Foglio::StruttureDisperdenti, 2, 7);
    EXPECT_EQ(Pannello(), "La struttura non ha radiazione solare incidente");
    dialoghi.Esito(QStringLiteral("ZTC100"));
    ClicFoglio(Foglio::StruttureDisperdenti, 2, 6);
    // The number after the prefix is added to 1000, so "ZTC100" gives 1100.
    EXPECT_EQ(StruttureEdilizie[2].adiacenza, 1100);
    // Equivalent area: never above the surface.
    StruttureEdilizie[3].esposizione = QStringLiteral("S ");
    // The exposure set above lets the area row open its box. The typed 25 is then held at the
    // structure's own surface, which Tipi set to 10.
    dialoghi.Esito(QStringLiteral("25"));
    ClicFoglio(Foglio::StruttureDisperdenti, 3, 7);
    EXPECT_FLOAT_EQ(StruttureEdilizie[3].areaeq, 10);
    // "NS" from the exposure box.
    dialoghi.Esito(QStringLiteral("NS"));
    ClicFoglio(Foglio::StruttureDisperdenti, 3, 5);
    EXPECT_EQ(StruttureEdilizie[3].esposizione, "NS");
    // Row 4 is display only: the click leaves a message and stores nothing.
    ClicFoglio(Foglio::StruttureDisperdenti, 3, 4);
    EXPECT_EQ(Pannello(), "Campo non editabile");
}

TEST_F(FogliProprieta, TheHTBoxOnlyInTheMajorRenovation)
{
    Tipi();
    DatiProgetto.ambito2015 = 6;
    StruttureEdilizie[1].contribuisceH_primo_T = 1;
    // The tick comes back in the same answer as the surface, as an extra field. The box opened
    // ticked because the flag was 1, so the returned false must clear it.
    dialoghi.Esito(QStringLiteral("12"), {{"checkHT", false}});
    ClicFoglio(Foglio::StruttureDisperdenti, 1, 3);
    const QVariantMap in = dialoghi.Ingresso(0);
    EXPECT_TRUE(in.value("mostraCheckHT").toBool());
    EXPECT_TRUE(in.value("checkHT").toBool());
    EXPECT_EQ(StruttureEdilizie[1].contribuisceH_primo_T, 0);
}

TEST_F(FogliProprieta, StructurePopUpAndDeleteWithItsEntity)
{
    Tipi();
    ClicFoglio(Foglio::StruttureDisperdenti, 4, 1, 2);
    EXPECT_EQ(Abilitate(), QStringList{"mnuPopUpStrutturaEdificioInserisci"});
    // With a copy remembered, a column in use enables all four items; the free column before it,
    // without a copy, had only the insert. Unlike zones, a structure in the middle can be deleted.
    StrutturaDisperdenteCopiata = 2;
    ClicFoglio(Foglio::StruttureDisperdenti, 2, 3, 2);
    EXPECT_EQ(Abilitate(), (QStringList{"mnuPopUpStrutturaEdificioInserisci", "mnuPopUpStrutturaEdificioCopia",
                                        "mnuPopUpStrutturaEdificioIncolla", "mnuPopUpStrutturaEdificioCancella"}));
    // A right click in the label column or the heading shows nothing.
    ClicFoglio(Foglio::StruttureDisperdenti, 0, 3, 2);
    ClicFoglio(Foglio::StruttureDisperdenti, 2, 0, 2);
    // The two menus counted are the ones from the valid right clicks above.
    EXPECT_EQ(menu.size(), 2u);

    // The number links the structure to its element on the plan, and the deletion must pass it to
    // the RimuoviEntita hook.
    StruttureEdilizie[2].NumeroEntita = 12;
    registro.risposte = {Risposta::No};
    CancellaStrutturaDisperdente(2);
    EXPECT_TRUE(SlotUsato(StruttureEdilizie[3].usato));
    registro.risposte = {Risposta::Si};
    CancellaStrutturaDisperdente(2);
    EXPECT_EQ(registro.box.back().testo, "Cancellare la struttura disperdente numero 2?");
    // Deleting 2 of 3 closes the gap: structure 3 moves down to slot 2, so it is slot 3 that ends
    // up free. Code that keeps a structure's number across a deletion would point at another one.
    EXPECT_FALSE(SlotUsato(StruttureEdilizie[3].usato));
    EXPECT_EQ(entitaRimosse, std::vector<int>{12});
    // The copied slot moved away with the delete: the paste is forgotten.
    EXPECT_EQ(StrutturaDisperdenteCopiata, 0);
    // Without questions, the plan left to the caller.
    StruttureEdilizie[1].NumeroEntita = 3;
    // With the second argument true, neither a question nor a removal request is sent: both counts
    // stay where they were, and entity 3 is not reported.
    CancellaStrutturaDisperdente(1, true);
    EXPECT_EQ(entitaRimosse.size(), 1u);
    EXPECT_EQ(registro.box.size(), 2u);
}

TEST_F(FogliProprieta, PastingAStructureAsksAndAppendsACopyWithoutThePlanLink)
{
    Tipi();
    StruttureEdilizie[2].Note = QStringLiteral("parete nord");
    StruttureEdilizie[2].NumeroEntita = 8;
    // Copy and paste both work on the current structure, so it is moved from the source 2 to the
    // free slot 4 between the two calls.
    StrutturaDisperdenteCorrente = 2;
    CopiaStrutturaDisperdente();
    StrutturaDisperdenteCorrente = 4;
    registro.risposte = {Risposta::No};
    IncollaEdificioStrutturaEdilizia();
    EXPECT_EQ(registro.box.back().testo, "I dati dell struttura edilizia selezionata verranno sostituiti/inseriti con i dati "
                                         "della struttura edilizia  n. 2\n\nSi vuole procedere?");
    EXPECT_EQ(registro.box.back().icona, Icona::Informazione);
    // Declining must leave the free slot unused. The copy stays remembered, so the second attempt
    // needs no new copy.
    EXPECT_FALSE(SlotUsato(StruttureEdilizie[4].usato));
    registro.risposte = {Risposta::Si};
    IncollaEdificioStrutturaEdilizia();
    EXPECT_EQ(StruttureEdilizie[4].Note, "parete nord");
    // The link is cleared because an entity belongs to one structure. If the copy kept 8, deleting
    // it would ask the plan to remove the element of structure 2.
    EXPECT_EQ(StruttureEdilizie[4].NumeroEntita, 0);
    EXPECT_TRUE(ProgettoModificato);
}

// ---- Bridges ----

TEST_F(FogliProprieta, BridgeSheet)
{
    ClicFoglio(Foglio::PontiDisperdenti, 1, 1);
    EXPECT_EQ(registro.box.back().testo, "Occorre definire almeno un ponte termico di progetto");
    PontiTermiciTipo[1].usato = QStringLiteral("S");
    // No structure to carry it.
    PontiTermici[1].usato = QStringLiteral("S");
    // The bridge is put in use by writing the model directly, so the structure row can be tried
    // before any structure exists.
    PontiTermici[1].ponte_tipo = 1;
    ClicFoglio(Foglio::PontiDisperdenti, 1, 2);
    EXPECT_EQ(Pannello(), "Occorre inserire almeno una struttura edilizia disperdente progetto");
    // A structure without a zone is not valid.
    Tipi();
    StruttureEdilizie[2].zona_termica = 0;
    dialoghi.Riga(2);
    ClicFoglio(Foglio::PontiDisperdenti, 1, 2);
    EXPECT_EQ(Pannello(), "Numero struttura edilizia 2 non valido");
    // The refused choice leaves the bridge without a structure, rather than linked to one that
    // belongs to no zone.
    EXPECT_EQ(PontiTermici[1].struttura_edilizia, 0);
    dialoghi.Riga(3);
    ClicFoglio(Foglio::PontiDisperdenti, 1, 2);
    EXPECT_EQ(PontiTermici[1].struttura_edilizia, 3);
    // Length held at 100000.
    dialoghi.Esito(QStringLiteral("150000"));
    ClicFoglio(Foglio::PontiDisperdenti, 1, 3);
    EXPECT_FLOAT_EQ(PontiTermici[1].lunghezza, 100000);
    // The limit itself is stored and shown, without decimals at this size.
    EXPECT_EQ(Cella(GrigliaPontiDisperdenti, 1, 3), "100000");
    // A new type on a bridge in use asks first.
    PontiTermiciTipo[2].usato = QStringLiteral("S");
    dialoghi.Esito(QStringLiteral("P2"));
    // The question comes after the dialog has answered, so No throws away the chosen type 2 and
    // keeps type 1.
    registro.risposte = {Risposta::No};
    ClicFoglio(Foglio::PontiDisperdenti, 1, 1);
    EXPECT_EQ(registro.box.back().testo, "Sostituire il ponte termico disperdente con quello selezionato?");
    EXPECT_EQ(PontiTermici[1].ponte_tipo, 1);
    // The first free column offers only the insert (and the paste after a copy).
    ClicFoglio(Foglio::PontiDisperdenti, 2, 1, 2);
    EXPECT_EQ(Abilitate(), QStringList{"mnuPopUpPonteEdificioInserisci"});
    // The copy takes the current bridge, so it is pointed at bridge 1, the only one in use, before
    // copying.
    PonteDisperdenteCorrente = 1;
    CopiaPonteDisperdente();
    ClicFoglio(Foglio::PontiDisperdenti, 2, 1, 2);
    EXPECT_EQ(Abilitate(), (QStringList{"mnuPopUpPonteEdificioInserisci", "mnuPopUpPonteEdificioIncolla"}));
    // The key carries the clicked column 2, although that bridge is still free: a right click also
    // moves the tree.
    EXPECT_EQ(chiavi.back(), "EdificioDatiGeometriciLocaleStrutturaPonte000002");
}

} // namespace
