// The plant pages' dialogs without windows: their tables against copies typed here, their pure
// calculations, and their controllers over a small house (two heated zones, a hot-water plant with its
// tank, a hot-water heat pump, a cogeneration unit) driven box by box as the windows drive them.
#include "dialogs/dialoghi_acs.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/supporto_dialoghi.h"
#include "engine/stato_servizi.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/zone.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the name of one box of an indexed group, counted from 0: Uno("Text1", 3) gives
// "Text1(3)", the form in which the controllers take and report their boxes.
QString Uno(const char *nome, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i); }

// The dialogs work on global project data (DatiProgetto, ZoneTermiche, ProgettoModificato,
// EsitoDialogo), so the fixture rebuilds the same small house before each test. The plain TEST
// cases in this file touch only tables and pure functions and do without it.
class DialoghiAcs : public ::testing::Test {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        // The separators are state of their own beside the C locale held by locale_. Expected
        // texts such as "1.234,50" need both to be Italian, so a test that changes one has to
        // change the other.
        SeparatoreDecimale = QStringLiteral(",");
        SeparatoreMigliaia = QStringLiteral(".");
        // A house of two heated zones, 30 and 120 m².
        for (int z : {1, 2}) {
            // Zones are counted from 1, and "S" marks one as in use. Clearing that mark, as the
            // daily volume test does, takes the zone and its floor area out of the calculation.
            ZoneTermiche[std::size_t(z)].usato = QStringLiteral("S");
            ZoneTermiche[std::size_t(z)].superfice_utile = z == 1 ? 30.0f : 120.0f;
        }
        // This equals the sum of the two zones, 30 + 120. Tests that must tell the building's area
        // from the zones' total set another value.
        DatiProgetto.area_pavi = 150;
        DatiProgetto.acqua_calda = 1;
        DatiProgetto.acqua_calda_accumulo_S = 2.5f;
        DatiProgetto.acqua_calda_accumulo_d = 0.05f;
        DatiProgetto.acqua_calda_accumulo_lambda = 0.04f;
        DatiProgetto.acqua_calda_accumulo_theta_s = 55;
        DatiProgetto.acqua_calda_accumulo_theta_a = 18;
        DatiProgetto.acqua_calda_accumulo_Kboll = 0;
        // The three appliance texts are filled so that a test can see whether a dialog clears
        // them. Only a real change to the hot-water tank should.
        DatiProgetto.acqua_calda_marca = QStringLiteral("Termoidea");
        DatiProgetto.acqua_calda_modello = QStringLiteral("Bollitore 200");
        DatiProgetto.acqua_calda_descrizione = QStringLiteral("Bollitore a pavimento");
        // These two are reset last, after the calls and assignments above, so that whatever a test
        // later reads in them comes from the dialog it drove.
        ProgettoModificato = false;
        EsitoDialogo.clear();
    }
    // Puts an empty project back, since the globals outlive the fixture and the next test in the
    // same process would otherwise inherit this house.
    void TearDown() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        ProgettoModificato = false;
        EsitoDialogo.clear();
    }
    // Constructs a controller with the given arguments and loads it from the project, so
    // everything a test wants to see at opening must be set before this call. The caller owns the
    // result. Used as a temporary, as in Apri<ControlloreLitriGiorno>()->Testo(...), the dialog is
    // destroyed at the end of the statement with neither Ok nor Annulla pressed.
    template <class C, class... A> std::unique_ptr<C> Apri(A &&...a)
    {
        auto d = std::make_unique<C>(std::forward<A>(a)...);
        d->Carica();
        return d;
    }
    // Text of status panel 1, where the range checks put their messages. An accepted entry empties
    // it, so a test must read it right after the entry it is about.
    QString Stato() const { return registro_.TestoPannello(1); }

    // Records the status texts and counts the beeps. Both members are built before SetUp runs, so
    // the locale is already Italian when the project is created.
    RegistroMessaggi registro_;
    LocaleProva locale_{"it_IT.UTF-8"};
};

} // namespace

// ---- Tables -------------------------------------------------------------------------------------------------

TEST(TabelleAcs, OtherUsesOfTheDailyVolume)
{
    // Each row holds the name, the litres per user and day, and whether the use goes by floor area
    // instead. The position counts too: the project stores it as the chosen use, so 1 is the hotel
    // up to three stars, 9 the offices and 14 the laundry in the dialog tests further down.
    const std::tuple<const char *, double, bool> attesi[] = {
        {"Dormitori, Residence e B&B", 40, false},
        {"Hotel fino a tre stelle", 60, false},
        {"Hotel quattro stelle e oltre", 80, false},
        {"Attività ospedaliera con pernotto", 80, false},
        {"Attività ospedaliera day hospital (senza pernotto)", 15, false},
        {"Scuole e istruzione", 0, true},
        {"Scuole materne e asili nido", 8, false},
        {"Attività sportive/palestre", 50, false},
        {"Spogliatoi di stabilimenti", 10, false},
        {"Uffici", 0, true},
        {"Esercizio Commerciale senza obbligo di servizi igienici", 0, false},
        {"Esercizio Commerciale con obbligo di servizi igienici", 0, true},
        {"Ristoranti, Caffetterie", 65, false},
        {"Catering, Self service, Bar", 25, false},
        {"Servizio lavanderia", 50, false},
        {"Centri benessere", 200, false},
        {"Altro", 0, false},
    };
    // An assertion that stops the test, because the loop indexes both lists with the same i and a
    // shorter table would be read past its end.
    ASSERT_EQ(UsiAcquaCalda.size(), std::size(attesi));
    for (std::size_t i = 0; i < std::size(attesi); ++i) {
        EXPECT_STREQ(UsiAcquaCalda[i].voce, std::get<0>(attesi[i])) << i;
        EXPECT_EQ(UsiAcquaCalda[i].perArea, std::get<2>(attesi[i])) << i;
        // For a use that goes by area the litres per user mean nothing, so the 0 typed in those
        // rows is not compared.
        if (!std::get<2>(attesi[i])) {
            EXPECT_DOUBLE_EQ(UsiAcquaCalda[i].litri, std::get<1>(attesi[i])) << i;
        }
    }
}

TEST(TabelleAcs, BuildingTypesStandardsOfLivingModulesAndHeatPumpLists)
{
    // The number is the divisor g of the peak hourly consumption. For example 2.5 at position 2 is
    // what the twelve-dwelling case below divides by to reach 653 l/h.
    const std::pair<const char *, float> tipi[] = {
        {"Case di abitazione con alloggi sino a 4 vani", 2},
        {"Case di abitazione con alloggi oltre 4 vani", 3},
        {"Alberghi e pensioni con camere con servizi dotati di vasca o doccia", 2.5f},
        {"Alberghi e pensioni con camere con lavabo e bidet", 3},
        {"Uffici", 1},
        {"Ospedali e cliniche", 3},
        {"Centri sportivi", 1},
        {"Spogliatoi", 1},
    };
    ASSERT_EQ(TipologiePrevalenti.size(), std::size(tipi));
    for (std::size_t i = 0; i < std::size(tipi); ++i) {
        EXPECT_STREQ(TipologiePrevalenti[i].voce, tipi[i].first);
        EXPECT_FLOAT_EQ(TipologiePrevalenti[i].g, tipi[i].second);
    }
    // The standard of living is a plain multiplier in the same formula, with "Normale" at position
    // 2 as the neutral 1.0.
    const std::pair<const char *, float> tenori[] = {{"Basso", 0.8f}, {"Modesto", 0.9f}, {"Normale", 1.0f},
                                                     {"Buono", 1.1f}, {"Elevato", 1.2f}};
    ASSERT_EQ(TenoriVita.size(), std::size(tenori));
    for (std::size_t i = 0; i < std::size(tenori); ++i) {
        EXPECT_STREQ(TenoriVita[i].voce, tenori[i].first);
        EXPECT_FLOAT_EQ(TenoriVita[i].a, tenori[i].second);
    }
    // Peak-power factor of each module type. The dialog shows it with three decimals, so position
    // 1 appears as "0,130" and position 4 as "0,105".
    const std::pair<const char *, double> moduli[] = {
        {"Silicio mono cristallino", 0.150},
        {"Silicio multi cristallino", 0.130},
        {"Film sottile di silicio amorfo", 0.060},
        {"Altri strati di film sottile", 0.035},
        {"Film sottile di diseleniuro di indio-rame-gallio (CIGS)", 0.105},
        {"Film sottile di telluro di cadmio (CdTe)", 0.095},
    };
    ASSERT_EQ(ModuliFotovoltaici.size(), std::size(moduli));
    for (std::size_t i = 0; i < std::size(moduli); ++i) {
        EXPECT_STREQ(ModuliFotovoltaici[i].voce, moduli[i].first);
        EXPECT_DOUBLE_EQ(ModuliFotovoltaici[i].Kpv, moduli[i].second);
    }
    // The order of these entries is part of the data: the project keeps the chosen position, not
    // the text, so moving an entry would change what a stored choice means.
    EXPECT_STREQ(VociTipologiaSistemaPDC[0], "Ad espansione diretta \"aria-aria\" (raffreddate ad aria)");
    EXPECT_STREQ(VociTipologiaSistemaPDC[1], "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)");
    EXPECT_STREQ(VociTipologiaSistemaPDC[2], "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)");
    EXPECT_STREQ(VociTipologiaSistemaPDC[3], "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)");
    EXPECT_STREQ(VociTipologiaMacchinaPDC[0], "A compressione di vapore");
    EXPECT_STREQ(VociTipologiaMacchinaPDC[1], "A motore endotermico");
    EXPECT_STREQ(VociTipologiaAzionamentoPDC[0], "Elettrico");
    EXPECT_STREQ(VociTipologiaAzionamentoPDC[1], "A gas");
}

TEST(TabelleAcs, TheSixTankBoxes)
{
    // One row per tank box, in the order of the boxes Text1(0) to Text1(5). The suffix matches the
    // ending of the project field, as "theta_s" does in acqua_calda_accumulo_theta_s.
    struct R {
        const char *etichetta, *suffisso;
        double minimo, massimo;
        const char *nome;
        const char *modello;
    };
    // The third label is empty because its wording depends on the kind of tank and comes from
    // Serbatoio(...).etichettaConducibilita. The minimums can be finer than the format: 0.0001
    // under "##0.000" is shown as 0,000 although the stored value is not zero.
    const R attese[] = {
        {"Superficie esterna [m²]", "S", 0.001, 100, "Superficie esterna", "###,###,##0.00"},
        {"Spessore dello strato isolante [m]", "d", 0.0001, 20, "Spessore dello strato isolante", "##0.000"},
        {"", "lambda", 0.0001, 20, "Conduttività termica dello strato isolante", "##0.000"},
        {"Temperatura media nel serbatoio [°C]", "theta_s", 0.0001, 100, "Temperatura media nel serbatoio", "##0.0"},
        {"Temperatura dell'ambiente [°C]", "theta_a", 0.0001, 50, "Temperatura dell'ambiente", "##0.0"},
        // K boll 0 means "not given": its minimum lets 0 through.
        {"Coefficiente di dispersione del serbatoio di accumulo (K boll) [W/K]", "Kboll", -0.001, 20,
         "Coefficiente di dispersione del serbatoio di accumulo (K boll)", "##0.000"},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_STREQ(CampiAccumulo[i].etichetta, attese[i].etichetta) << i;
        EXPECT_STREQ(CampiAccumulo[i].suffisso, attese[i].suffisso) << i;
        EXPECT_DOUBLE_EQ(CampiAccumulo[i].minimo, attese[i].minimo) << i;
        EXPECT_DOUBLE_EQ(CampiAccumulo[i].massimo, attese[i].massimo) << i;
        EXPECT_STREQ(CampiAccumulo[i].nomeMessaggio, attese[i].nome) << i;
        EXPECT_STREQ(CampiAccumulo[i].modello, attese[i].modello) << i;
    }
    EXPECT_STREQ(Serbatoio(TipoAccumulo::Biomassa).titolo, "Serbatoio di accumulo inerziale");
    EXPECT_STREQ(Serbatoio(TipoAccumulo::Biomassa).etichettaConducibilita, "Conduttività delo strato isolante [W/m K]");
    EXPECT_STREQ(Serbatoio(TipoAccumulo::ACS).titolo, "Serbatoio di accumulo");
    EXPECT_STREQ(Serbatoio(TipoAccumulo::Cogenerazione).etichettaConducibilita, "Conduttività dello strato isolante [W/m K]");
}

// ---- Pure calculations ----------------------------------------------------------------------------------------

TEST(CalcoliAcs, DwellingTiersAndTheOtherUses)
{
    // Su, volume shown with "0.0" (a x Su + b of the tier that holds Su).
    const std::pair<float, const char *> abitazioni[] = {{80, "122.0"}, {30, "50.0"},   {120, "164.7"}, {35, "50.0"},
                                                         {50, "90.0"},  {200, "250.1"}, {201, "250.0"}, {0, "50.0"},
                                                         {-1, "250.0"}, {36, "52.7"}};
    // The areas sit on the edges of the tiers: 35 m² still has the flat 50 l and 36 m² already
    // 52.7 l; 200 m² gives 1.067 x 200 + 36.67 = 250.07, shown 250.1, while 201 m² drops to the
    // flat 250.0. A negative area fits no lower tier and ends at 250 as well. Fixed separators
    // keep the result independent of the locale.
    for (const auto &[su, atteso] : abitazioni)
        EXPECT_EQ(Formato(VolumeAbitazione(su), u"0.0", SeparatoriInvarianti()), atteso) << su;
    // Two dwellings, a zone each: each by its own tier.
    const VolumiAcquaCalda casa = CalcolaVolumiAcquaCalda(0, 1, 50, 150, {30, 120}, 2);
    // 30 m² gives 50 l and 120 m² gives 1.067 x 120 + 36.67 = 164.71 l, together 214.71. The first
    // argument 0 selects dwellings, for which the use and the 50 users passed here have no effect.
    EXPECT_EQ(Formato(casa.edificio, u"0.0", SeparatoriInvarianti()), "214.7");

    // A hotel of 50 users: the building 3000 l/day, shared among its zones by floor area.
    const VolumiAcquaCalda hotel = CalcolaVolumiAcquaCalda(1, 1, 50, 400, {100, 300}, 1);
    // 60 l for each of 50 users. The first zone has 100 of the 400 m², hence 750 l, and the second
    // 300, hence 2250 l.
    EXPECT_FLOAT_EQ(hotel.edificio, 3000);
    ASSERT_EQ(hotel.zone.size(), 2u);
    EXPECT_FLOAT_EQ(hotel.zone[0], 750);
    EXPECT_FLOAT_EQ(hotel.zone[1], 2250);
    // Offices go by area, the building's and each zone's own, whatever the users.
    const VolumiAcquaCalda uffici = CalcolaVolumiAcquaCalda(1, 9, 7, 500, {200, 300}, 1);
    // 0.2 l per m²: 500 m² give 100 l for the building, 200 and 300 m² give 40 and 60 l for the
    // zones. The 7 users passed do not enter.
    EXPECT_FLOAT_EQ(uffici.edificio, 100);
    EXPECT_FLOAT_EQ(uffici.zone[0], 40);
    EXPECT_FLOAT_EQ(uffici.zone[1], 60);
    // Positions 10 and 16 have 0 litres in the table, and -1 stands for no choice made. All three
    // must give 0 for the building and its zone, and -1 must not be used to index the table.
    for (int uso : {10, 16, -1}) {
        const VolumiAcquaCalda v = CalcolaVolumiAcquaCalda(1, uso, 50, 500, {200}, 1);
        EXPECT_FLOAT_EQ(v.edificio, 0) << uso;
        EXPECT_FLOAT_EQ(v.zone[0], 0) << uso;
    }
    // Zones without an area share the users equally.
    const VolumiAcquaCalda vuote = CalcolaVolumiAcquaCalda(1, 0, 10, 0, {0, 0}, 1);
    // 40 l x 10 users = 400 l. With a total floor area of 0 a share by area would be 0 / 0, and
    // the resulting NaN would fail this comparison.
    EXPECT_FLOAT_EQ(vuote.zone[0] + vuote.zone[1], 400);
}

// The cases separate the dwelling from the zone: the tier and the ceiling belong to a dwelling,
// and the zones only receive a share. For six flats in zones of 300 and 150 m², each flat has 450
// / 6 = 75 m² and 116.695 l, the six together 700.17 l, and the zones get two thirds and one
// third, 466.78 and 233.39 l.
TEST(CalcoliAcs, TheVolumeAndItsCeilingAreADwellings)
{
    // UNI/TS 11300-2: Vw = a x Su + b per dwelling, a = 1.067 and b = 36.67 for 50 < Su <= 200 m²,
    // 250 l/day above; a zone of several dwellings has the sum over them, Su / n each where the
    // project says no more, and a dwelling over several zones is shared by their area.
    const auto Vw = [](double Su) { return Su > 200 ? 250.0 : 1.067 * Su + 36.67; };
    // A count of 0 dwellings, used by one case below, must behave as a single dwelling: 300 m²
    // meet the 250 l ceiling once, and the zones of 120 and 180 m² get 100 and 150 l.
    struct Caso {
        const char *nome;
        int appartamenti;
        std::vector<float> zone;
        std::vector<double> attesi;   // l/day of each zone
    };
    // The rows are chosen so that a mix-up shows. Ten flats taken as one of 800 m² would stop at
    // 250 l instead of 1220.3. Two zones of 100 m² get 143.37 l each as two flats but only 125.04
    // l each as one flat of 200 m², because the constant 36.67 is then counted once.
    const Caso casi[] = {
        {"ten flats of 80 m² in one zone", 10, {800}, {10 * Vw(80)}},
        {"two flats of 100 m² in one zone", 2, {200}, {2 * Vw(100)}},
        {"the same two flats, a zone each", 2, {100, 100}, {Vw(100), Vw(100)}},
        {"one flat of 200 m² in a day and a night zone", 1, {100, 100}, {Vw(200) / 2, Vw(200) / 2}},
        {"one dwelling of 300 m² in two zones: one ceiling", 0, {120, 180}, {250 * 0.4, 250 * 0.6}},
        {"six flats in two zones", 6, {300, 150}, {6 * Vw(75) * 2 / 3, 6 * Vw(75) / 3}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // For dwellings the use, the users and the building's area are not needed, so -1, 0 and 0
        // are passed and the floor area can come only from the zones.
        const VolumiAcquaCalda v = CalcolaVolumiAcquaCalda(0, -1, 0, 0, c.zone, c.appartamenti);
        ASSERT_EQ(v.zone.size(), c.zone.size());
        double totale = 0;
        for (std::size_t i = 0; i < c.zone.size(); ++i) {
            // The tolerance is relative, one part in a thousand, since the volumes run from about
            // a hundred to over a thousand litres. It works only because no expected value is 0.
            EXPECT_NEAR(v.zone[i], c.attesi[i], 1e-3 * c.attesi[i]) << i;
            totale += c.attesi[i];
        }
        EXPECT_NEAR(v.edificio, totale, 1e-3 * totale);
    }
    // Two figures worked out by hand check the lambda itself; otherwise the expected values would
    // rest on nothing but this test's own copy of the formula.
    EXPECT_NEAR(10 * Vw(80), 1220.3, 0.05);
    EXPECT_NEAR(2 * Vw(100), 286.74, 0.005);
}

TEST(CalcoliAcs, RoomsAndContemporaneityFactors)
{
    // The last values mark the contract: 0 rooms give 0, 10.5 falls in the band up to 12, but 0.5,
    // 2.5, 4.5 and -1 match no step and end at 1.5, the factor of more than 12 rooms. A caller
    // must therefore round to whole rooms first, as ConsumoMassimoOrario does.
    const std::pair<float, float> vani[] = {{0, 0},      {1, 0.8f},   {2, 0.9f},    {3, 1.0f},  {4, 1.0f},  {5, 1.1f},
                                            {6, 1.1f},   {7, 1.2f},   {8, 1.2f},    {9, 1.3f},  {10, 1.3f}, {10.5f, 1.4f},
                                            {12, 1.4f},  {13, 1.5f},  {0.5f, 1.5f}, {2.5f, 1.5f}, {4.5f, 1.5f}, {-1, 1.5f}};
    for (const auto &[n, c] : vani)
        EXPECT_FLOAT_EQ(FattoreVani(n), c) << n;
    // The bands have whole-number limits. 27.5 lies inside 26-30 and gives 0.36, but 30.5 falls
    // between 30 and 31 and 13.5 between two single steps, and both give 0, as do 0, negative
    // counts and more than 400 dwellings. A 0 here makes the whole peak consumption 0, so
    // fractions have to be rounded before the call.
    const std::pair<float, float> alloggi[] = {
        {1, 1.15f},   {2, 0.86f},   {3, 0.73f},   {4, 0.65f},   {5, 0.60f},   {6, 0.56f},   {7, 0.53f},   {8, 0.50f},
        {9, 0.48f},   {10, 0.47f},  {11, 0.46f},  {12, 0.45f},  {13, 0.44f},  {14, 0.44f},  {15, 0.43f},  {16, 0.43f},
        {17, 0.42f},  {18, 0.42f},  {19, 0.41f},  {20, 0.41f},  {21, 0.40f},  {22, 0.40f},  {23, 0.39f},  {24, 0.39f},
        {25, 0.38f},  {26, 0.36f},  {27.5f, 0.36f}, {30, 0.36f}, {31, 0.35f}, {35, 0.35f},  {36, 0.34f},  {40, 0.34f},
        {41, 0.33f},  {45, 0.33f},  {46, 0.32f},  {50, 0.32f},  {51, 0.31f},  {60, 0.31f},  {61, 0.30f},  {70, 0.30f},
        {71, 0.29f},  {90, 0.29f},  {91, 0.28f},  {100, 0.28f}, {101, 0.27f}, {125, 0.27f}, {126, 0.26f}, {150, 0.26f},
        {151, 0.25f}, {200, 0.25f}, {201, 0.24f}, {300, 0.24f}, {301, 0.23f}, {400, 0.23f}, {0, 0},        {401, 0},
        {13.5f, 0},   {30.5f, 0},   {-2, 0}};
    for (const auto &[N, e] : alloggi)
        EXPECT_FLOAT_EQ(FattoreContemporaneita(N), e) << N;
}

// The arguments are the building type and standard of living as list positions, then dwellings,
// rooms and litres. The result is litres x dwellings x simultaneity x room factor x standard of
// living / g.
TEST(CalcoliAcs, PeakHourlyConsumption)
{
    // One dwelling of 3 rooms, "Normale", dwellings over 4 rooms, 250 l: 250 x 1.15 / 3.
    EXPECT_EQ(Formato(ConsumoMassimoOrario(1, 2, 1, 3, 250), u"#############0"), "96");
    // Simultaneity 1.15 for one dwelling, 1.0 for 3 rooms, 1.0 for "Normale" and g = 3 give 95.83
    // l/h, shown as 96.
    EXPECT_FLOAT_EQ(ConsumoMassimoOrario(1, 2, 1, 3, 250), 250.0f * 1.15f / 3);
    // 2.5 rooms are shown as 3 and used as 3 (96 l/h), not as more than 12 rooms (144 l/h); 1.4
    // dwellings as the 1 shown.
    EXPECT_FLOAT_EQ(ConsumoMassimoOrario(1, 2, 1, 2.5f, 250), 250.0f * 1.15f / 3);
    // The rooms case above also fixes how halves are rounded: taking 2.5 to the even 2 would pick
    // the factor 0.9 and give 86.25 l/h.
    EXPECT_FLOAT_EQ(ConsumoMassimoOrario(1, 2, 1.4f, 3, 250), 250.0f * 1.15f / 3);
    // Twelve dwellings of 5 rooms, "Buono", hotels with bath or shower: 250 x 12 x 0.45 x 1.1 x 1.1 / 2.5.
    EXPECT_EQ(Formato(ConsumoMassimoOrario(2, 3, 12, 5, 250), u"#############0"), "653");
    // A position of -1 means nothing is chosen in that list. The result is then 0 and the list is
    // not read.
    EXPECT_FLOAT_EQ(ConsumoMassimoOrario(-1, 3, 12, 5, 250), 0);
    EXPECT_FLOAT_EQ(ConsumoMassimoOrario(2, -1, 12, 5, 250), 0);
}

TEST(CalcoliAcs, TheHeatPumpTableIndexRule)
{
    // 48 boxes numbered from 0, six to a row, map to rows 1 to 8 and columns 1 to 6. Box 7 is row
    // 7 / 6 + 1 = 2, column 7 - 6 + 1 = 2.
    for (int i = 0; i < 48; ++i) {
        const CellaPDC c = CellaTabellaPDC(i);
        EXPECT_EQ(c.riga, i / 6 + 1);
        EXPECT_EQ(c.colonna, i - 6 * (c.riga - 1) + 1);
    }
    EXPECT_EQ(ElementoPotenzaPDC("dati11300_4_ACS_", 0), "dati11300_4_ACS_potenze_termiche_1_1");
    EXPECT_EQ(ElementoPotenzaPDC("dati11300_4_ACS_", 7), "dati11300_4_ACS_potenze_termiche_2_2");
    // The element name carries the column first and the row second. Box 47 shows it, being row 8
    // and column 6 and named "_6_8"; box 7 would read the same either way round.
    EXPECT_EQ(ElementoCOPPDC("dati11300_4_ACS_", 47), "dati11300_4_ACS_COP_6_8");
    // These texts take their decimal comma from the locale, and this test has no fixture to set
    // it.
    LocaleProva it("it_IT.UTF-8");
    // Powers above 100 have one decimal and those up to and including 100 have two. Zero and
    // negative values give an empty box, so an unused cell of the table stays blank.
    EXPECT_EQ(TestoPotenzaPDC(150), "150,0");
    EXPECT_EQ(TestoPotenzaPDC(50), "50,00");
    EXPECT_EQ(TestoPotenzaPDC(100), "100,00");
    EXPECT_EQ(TestoPotenzaPDC(0), "");
    EXPECT_EQ(TestoPotenzaPDC(-1), "");
    EXPECT_EQ(TestoCOPPDC(3.256f), "3,26");
    EXPECT_EQ(TestoCOPPDC(0), "");
}

// ---- Storage tanks ---------------------------------------------------------------------------------------------

TEST_F(DialoghiAcs, TankBoxesClampWithTheirEndingsAndKbollZeroPasses)
{
    // The tank dialog keeps the entries to itself and writes them at Ok or at the close box. Its
    // messages join the field's name to an ending that agrees in gender, here "elevata" for a
    // surface.
    auto d = Apri<ControlloreAccumulo>(TipoAccumulo::ACS);
    EXPECT_EQ(d->Titolo(), "Serbatoio di accumulo");
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "2,50");
    EXPECT_EQ(d->Testo(QStringLiteral("Etichetta_Text1(2)")), "Conduttività dello strato isolante [W/m K]");
    DigitaNelDialogo(*d, QStringLiteral("Text1(0)"), QStringLiteral("150"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "100,00");
    EXPECT_EQ(Stato(), "Superficie esterna troppo elevata");
    DigitaNelDialogo(*d, QStringLiteral("Text1(1)"), QStringLiteral("0"));
    // The box shows 0,000 but holds the minimum 0.0001, which the check after Ok finds in the
    // project. Text and value differ because the format has three decimals only.
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(1)")), "0,000");
    EXPECT_EQ(Stato(), "Spessore dello strato isolante troppo basso");
    // An empty entry counts as 0, which lies below this box's minimum of 0.0001, and so it is
    // raised and reported like any low value.
    DigitaNelDialogo(*d, QStringLiteral("Text1(4)"), QString());
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(4)")), "0,0");
    EXPECT_EQ(Stato(), "Temperatura dell'ambiente troppo bassa");
    DigitaNelDialogo(*d, QStringLiteral("Text1(5)"), QStringLiteral("0"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(5)")), "0,000");
    // The accepted 0 also clears the message left by the box before it.
    EXPECT_EQ(Stato(), "");
    // Nothing reaches the project before Ok.
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_S, 2.5f);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_TRUE(d->Chiuso());
    EXPECT_TRUE(d->Memorizzato());
    // The tank dialog leaves EsitoDialogo empty even when it has stored. Memorizzato() is what
    // tells Ok from Annulla here, unlike the dialogs below that answer "ok".
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_S, 100);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_d, 0.0001f);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_theta_a, 0.0001f);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_Kboll, 0);
    // The tank changed: the make, model and description of the old appliance go.
    EXPECT_EQ(DatiProgetto.acqua_calda_marca, "");
    EXPECT_EQ(DatiProgetto.acqua_calda_modello, "");
    EXPECT_EQ(DatiProgetto.acqua_calda_descrizione, "");
    EXPECT_TRUE(ProgettoModificato);

    // The biomass tank's surface is masculine, its conductivity label its own.
    auto b = Apri<ControlloreAccumulo>(TipoAccumulo::Biomassa);
    EXPECT_EQ(b->Titolo(), "Serbatoio di accumulo inerziale");
    // The same box and the same clamp as in the hot-water tank, so the different ending of the
    // message can come only from the kind of tank.
    DigitaNelDialogo(*b, QStringLiteral("Text1(0)"), QStringLiteral("250"));
    EXPECT_EQ(b->Testo(QStringLiteral("Text1(0)")), "100,00");
    EXPECT_EQ(Stato(), "Superficie esterna troppo elevato");
}

TEST_F(DialoghiAcs, TankOkWithoutEditKeepsTheApplianceAndStoredValuesStay)
{
    // Far above the box's maximum of 100 on purpose: a value already in the project must survive a
    // visit in which the user edits nothing.
    DatiProgetto.acqua_calda_accumulo_S = 1234.5f;
    auto d = Apri<ControlloreAccumulo>(TipoAccumulo::ACS);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "1.234,50");
    // Tabbing through every box stores nothing.
    for (int i = 0; i < 6; ++i) {
        // Entering and leaving without typing must not run the clamp. If it did, 1234.5 would
        // become 100, count as a change and wipe the appliance's name.
        d->Entra(Uno("Text1", i));
        d->Esci(Uno("Text1", i));
    }
    d->Premi(QStringLiteral("Ok"));
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_S, 1234.5f);
    EXPECT_EQ(DatiProgetto.acqua_calda_marca, "Termoidea");
    EXPECT_EQ(DatiProgetto.acqua_calda_descrizione, "Bollitore a pavimento");
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(DialoghiAcs, TankAnnullaAndTheCloseBox)
{
    // A full copy to compare with, since the dialog works on the global project.
    const TipoDatiProgetto prima = DatiProgetto;
    auto a = Apri<ControlloreAccumulo>(TipoAccumulo::ACS);
    // 7 is within the range of all six boxes, so each holds a valid pending change that Annulla
    // has to drop.
    for (int i = 0; i < 6; ++i)
        DigitaNelDialogo(*a, Uno("Text1", i), QStringLiteral("7"));
    a->Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(a->Chiuso());
    EXPECT_FALSE(a->Memorizzato());
    EXPECT_EQ(DatiProgetto.acqua_calda_accumulo_S, prima.acqua_calda_accumulo_S);
    EXPECT_EQ(DatiProgetto.acqua_calda_accumulo_Kboll, prima.acqua_calda_accumulo_Kboll);
    EXPECT_EQ(DatiProgetto.acqua_calda_marca, "Termoidea");
    EXPECT_FALSE(ProgettoModificato);

    // The close box stores, as Ok does; the cogeneration tank writes its own six fields only.
    auto c = Apri<ControlloreAccumulo>(TipoAccumulo::Cogenerazione);
    DigitaNelDialogo(*c, QStringLiteral("Text1(3)"), QStringLiteral("62,5"));
    DigitaNelDialogo(*c, QStringLiteral("Text1(5)"), QStringLiteral("1,8"));
    c->ChiudiDaTitolo();
    EXPECT_TRUE(c->Memorizzato());
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.acqua_calda_accumulo_theta_s, 62.5f);
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.acqua_calda_accumulo_Kboll, 1.8f);
    // The hot-water tank has a field of the same name outside the cogenerazione group. It keeps
    // the 55 of SetUp, and the appliance's make stays too, as it belongs to that tank alone.
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_theta_s, 55);
    EXPECT_EQ(DatiProgetto.acqua_calda_marca, "Termoidea");
    EXPECT_TRUE(ProgettoModificato);

    auto b = Apri<ControlloreAccumulo>(TipoAccumulo::Biomassa);
    // Biomass has a third set of fields, in its own group. The comma is read as the decimal sign
    // of the current separators.
    DigitaNelDialogo(*b, QStringLiteral("Text1(2)"), QStringLiteral("0,035"));
    b->ChiudiDaTitolo();
    EXPECT_FLOAT_EQ(DatiProgetto.biomasse.acqua_calda_accumulo_lambda, 0.035f);
}

// ---- Distribution pump of the hot-water heat pump -----------------------------------------------------------

TEST_F(DialoghiAcs, HotWaterHeatPumpPumpIsEditedLiveAndAnnullaPutsItBack)
{
    // A reference into the project itself, so the checks below see each edit as soon as the dialog
    // writes it. This dialog does not wait for Ok as the tank does.
    DatiPompaCalore &p = DatiProgetto.dati11300_ACS.pompa_calore;
    p.ausiliari_distribuzione_potenza_elettrica = 45;
    auto d = Apri<ControlloreAusiliariPDC>(CircuitoPDC::AcquaCalda);
    EXPECT_EQ(d->Titolo(), "Ausiliari dei sottosistemi di distr. PDC per ACS");
    EXPECT_EQ(d->Testo(QStringLiteral("Text3")), "45");
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo4")).elementi, (QStringList{"Continua", "Intermittente"}));
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo1")).elementi, (QStringList{"Costante", "Non costante"}));
    // Above the maximum of 10000 W-box range, so the entry is cut to 10000 and that value goes
    // straight to the project.
    DigitaNelDialogo(*d, QStringLiteral("Text3"), QStringLiteral("12000"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text3")), "10000");
    EXPECT_EQ(Stato(), "Valore troppo elevato");
    d->Scegli(QStringLiteral("Combo4"), 1);
    d->Scegli(QStringLiteral("Combo1"), 1);
    EXPECT_FLOAT_EQ(p.ausiliari_distribuzione_potenza_elettrica, 10000);
    EXPECT_EQ(p.ausiliari_distribuzione_modalita_funzionamento, 1);
    EXPECT_EQ(p.ausiliari_distribuzione_velocita_funzionamento, 1);
    // Annulla writes back the power, the mode and the speed as they were at opening. The modified
    // flag must stay false as well, so neither the live edits nor the undo may raise it.
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_FLOAT_EQ(p.ausiliari_distribuzione_potenza_elettrica, 45);
    EXPECT_EQ(p.ausiliari_distribuzione_modalita_funzionamento, 0);
    EXPECT_EQ(p.ausiliari_distribuzione_velocita_funzionamento, 0);
    EXPECT_FALSE(ProgettoModificato);

    auto o = Apri<ControlloreAusiliariPDC>(CircuitoPDC::AcquaCalda);
    DigitaNelDialogo(*o, QStringLiteral("Text3"), QStringLiteral("80"));
    o->Premi(QStringLiteral("Ok"));
    EXPECT_FLOAT_EQ(p.ausiliari_distribuzione_potenza_elettrica, 80);
    EXPECT_TRUE(ProgettoModificato);
}

// The heating heat pump's pump: the same dialog over its own three fields, the hot-water ones untouched.
TEST_F(DialoghiAcs, HeatingHeatPumpPumpEditsItsOwnFields)
{
    // The two circuits use the same structure in two groups, dati11300 for heating and
    // dati11300_ACS for hot water. Different starting powers, 120 and 45, show which one the
    // dialog has opened.
    DatiPompaCalore &riscaldamento = DatiProgetto.dati11300.pompa_calore;
    DatiPompaCalore &acs = DatiProgetto.dati11300_ACS.pompa_calore;
    riscaldamento.ausiliari_distribuzione_potenza_elettrica = 120;
    acs.ausiliari_distribuzione_potenza_elettrica = 45;
    auto d = Apri<ControlloreAusiliariPDC>(CircuitoPDC::Riscaldamento);
    EXPECT_EQ(d->Titolo(), "Ausiliari dei sottosistemi di distribuzione PDC");
    EXPECT_EQ(d->Testo(QStringLiteral("Frame1")), "Pompa del circuito di distribuzione secondaria idronica");
    EXPECT_EQ(d->Testo(QStringLiteral("Text3")), "120");
    // A negative power is raised to 0, the lower limit, and written at once.
    DigitaNelDialogo(*d, QStringLiteral("Text3"), QStringLiteral("-4"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text3")), "0");
    d->Scegli(QStringLiteral("Combo1"), 1);
    EXPECT_FLOAT_EQ(riscaldamento.ausiliari_distribuzione_potenza_elettrica, 0);
    EXPECT_EQ(riscaldamento.ausiliari_distribuzione_velocita_funzionamento, 1);
    EXPECT_FLOAT_EQ(acs.ausiliari_distribuzione_potenza_elettrica, 45);
    EXPECT_EQ(acs.ausiliari_distribuzione_velocita_funzionamento, 0);
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_FLOAT_EQ(riscaldamento.ausiliari_distribuzione_potenza_elettrica, 120);
    EXPECT_EQ(riscaldamento.ausiliari_distribuzione_velocita_funzionamento, 0);
}

// ---- Daily hot-water volume -------------------------------------------------------------------------------------

TEST_F(DialoghiAcs, DailyVolumeOfADwelling)
{
    // Opening is already a calculation: the volume of the building and of each zone is written to
    // the project before anything is pressed.
    auto d = Apri<ControlloreLitriGiorno>();
    EXPECT_EQ(d->Titolo(), "Calcolo volume giornaliero fabbisogno ACS");
    // One house of 150 m² over its two zones: 1.067 x 150 + 36.67 l/day, shared 30 : 120.
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "196,7");
    EXPECT_EQ(Formato(ZoneTermiche[1].litri_giorno_acs, u"0.0"), "39,3");
    EXPECT_EQ(Formato(ZoneTermiche[2].litri_giorno_acs, u"0.0"), "157,4");
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    // With the dwelling option selected, the list of other uses, the users and the days per year
    // are switched off.
    for (const char *n : {"Frame1(0)", "Combo2", "Text2", "Text3"})
        EXPECT_FALSE(d->Controllo(QString::fromLatin1(n)).abilitato) << n;
    EXPECT_FLOAT_EQ(DatiProgetto.Volume_acqua_calda_sup_lorda, 150);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    EXPECT_EQ(Formato(DatiProgetto.Volume_acqua_calda, u"0.0"), "196,7");
    // Two flats, a zone each: each zone by its own floor area (50 and 1.067 x 120 + 36.67).
    DatiProgetto.numero_appartamenti = 2;
    // The number of dwellings is read at opening, so a new controller is needed to see the change.
    // It is gone by the end of this statement, yet the zone's 50 l remain, because they were
    // written live.
    EXPECT_EQ(Apri<ControlloreLitriGiorno>()->Testo(QStringLiteral("csLabel1")), "214,7");
    EXPECT_FLOAT_EQ(ZoneTermiche[1].litri_giorno_acs, 50);
    DatiProgetto.numero_appartamenti = 1;

    // One zone of 80 m².
    ZoneTermiche[2].usato.clear();
    // With zone 2 out of use only these 80 m² count: 1.067 x 80 + 36.67 = 122.03 l.
    ZoneTermiche[1].superfice_utile = 80;
    EXPECT_EQ(Apri<ControlloreLitriGiorno>()->Testo(QStringLiteral("csLabel1")), "122,0");
    // No zone in use.
    ZoneTermiche[1].usato.clear();
    auto vuota = Apri<ControlloreLitriGiorno>();
    EXPECT_EQ(vuota->Testo(QStringLiteral("csLabel1")), "0,0");
    // A volume of 0 cannot be confirmed. The use "Altro" in the next test switches Ok off in the
    // same way.
    EXPECT_FALSE(vuota->Controllo(QStringLiteral("Ok")).abilitato);
}

TEST_F(DialoghiAcs, DailyVolumeOfOtherUsesAndItsBoxes)
{
    ZoneTermiche[1].superfice_utile = 100;
    ZoneTermiche[2].superfice_utile = 300;
    // Deliberately not the 400 m² of the two zones, so the results tell which area was used:
    // offices take 500 for the building and 100 for the first zone, while the hotel's litres are
    // shared over 400.
    DatiProgetto.area_pavi = 500;
    DatiProgetto.Volume_acqua_calda_giorni_anno = 300;
    auto d = Apri<ControlloreLitriGiorno>();
    d->Scegli(QStringLiteral("Option1"), 1);
    EXPECT_TRUE(d->Controllo(QStringLiteral("Combo2")).abilitato);
    d->Scegli(QStringLiteral("Combo2"), 1);
    DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("50"));
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "3000,0");
    // The hotel's users are shared among the zones by their floor area.
    EXPECT_FLOAT_EQ(ZoneTermiche[1].litri_giorno_acs, 750);
    EXPECT_FLOAT_EQ(ZoneTermiche[2].litri_giorno_acs, 2250);
    // At least 2 users are required, so 1 becomes 2 and the hotel's volume becomes 60 x 2 = 120 l,
    // checked a few lines below.
    DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("1"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text2")), "2");
    EXPECT_EQ(Stato(), "Numero utilizzatori troppo basso");
    DigitaNelDialogo(*d, QStringLiteral("Text3"), QStringLiteral("400"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text3")), "365");
    EXPECT_EQ(Stato(), "Numero giorni di utilizzo in un anno troppo elevato");
    // Still the volume of two users: the days per year are stored but do not enter the daily
    // figure.
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "120,0");
    // Offices: 0.2 x the building's area, the users' box off.
    d->Scegli(QStringLiteral("Combo2"), 9);
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "100,0");
    EXPECT_FALSE(d->Controllo(QStringLiteral("Text2")).abilitato);
    // A zone's own share by area, 0.2 x 100 m², not a part of the building's 100 l, which would be
    // 25.
    EXPECT_FLOAT_EQ(ZoneTermiche[1].litri_giorno_acs, 20);
    d->Scegli(QStringLiteral("Combo2"), 16);
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "0,0");
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    EXPECT_FLOAT_EQ(ZoneTermiche[2].litri_giorno_acs, 0);
    // The laundry needs 50 l per user, and the 2 users entered earlier are still in force although
    // offices and "Altro" came in between. That gives the 100 l stored below.
    d->Scegli(QStringLiteral("Combo2"), 14);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda_tipo_edificio, 1);
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda_tipo_edificio_diverso, 14);
    EXPECT_FLOAT_EQ(DatiProgetto.Volume_acqua_calda, 100);
    EXPECT_FLOAT_EQ(DatiProgetto.Volume_acqua_calda_giorni_anno, 365);
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(DialoghiAcs, DailyVolumeAnnullaPutsBackTheBuildingAndTheZones)
{
    // These starting values differ from what the dialog computes on opening, 196.7 l for one
    // dwelling of 150 m². Annulla passes only if it brings back the saved numbers and does not
    // merely calculate again.
    DatiProgetto.Volume_acqua_calda = 214.71f;
    DatiProgetto.Volume_acqua_calda_presenze = 4;
    DatiProgetto.Volume_acqua_calda_giorni_anno = 300;
    ZoneTermiche[1].litri_giorno_acs = 50;
    ZoneTermiche[2].litri_giorno_acs = 164.71f;
    const TipoDatiProgetto prima = DatiProgetto;
    auto d = Apri<ControlloreLitriGiorno>();
    d->Scegli(QStringLiteral("Option1"), 1);
    d->Scegli(QStringLiteral("Combo2"), 0);
    DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("20"));
    DigitaNelDialogo(*d, QStringLiteral("Text3"), QStringLiteral("200"));
    // 40 l x 20 users, already in the project before any button is pressed.
    EXPECT_FLOAT_EQ(DatiProgetto.Volume_acqua_calda, 800);
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda, prima.Volume_acqua_calda);
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda_tipo_edificio, 0);
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda_presenze, 4);
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda_giorni_anno, 300);
    // Opening had written 150 here, so this value too has to be saved before the first
    // calculation.
    EXPECT_EQ(DatiProgetto.Volume_acqua_calda_sup_lorda, 0);
    EXPECT_FLOAT_EQ(ZoneTermiche[1].litri_giorno_acs, 50);
    EXPECT_FLOAT_EQ(ZoneTermiche[2].litri_giorno_acs, 164.71f);
    EXPECT_FALSE(ProgettoModificato);
}

// ---- Peak hourly consumption ----------------------------------------------------------------------------------

TEST_F(DialoghiAcs, PeakHourlyConsumptionDialog)
{
    DatiProgetto.litriOra_tipologia_prevalente = 2;
    DatiProgetto.litriOra_tenore_vita = 3;
    DatiProgetto.litriOra_numero_allogi = 12;
    DatiProgetto.litriOra_numero_vani = 5;
    DatiProgetto.litriOra_numero_persone = 3;
    // 0 stands for a quantity never given and is replaced by the default at opening. A stored 200,
    // as at the end of this test, is kept.
    DatiProgetto.litriOra_quantita = 0;
    auto d = Apri<ControlloreLitriOra>();
    EXPECT_EQ(d->Titolo(), "Calcolo consumo massimo orario acqua calda sanitaria");
    // A quantity never given starts at 250 l.
    EXPECT_EQ(d->Testo(QStringLiteral("Text4")), "250");
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "653");
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    // The number of people is recorded with the project but takes no part in the formula, so the
    // result stays at 653.
    DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("9"));
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "653");
    // Counts are used as the whole numbers their boxes show: 13.5 dwellings are the 14 shown
    // (simultaneity 0.44), 27.5 the 28 shown (band 26-30, 0.36), 2.5 rooms the 3 shown (factor 1.0, the
    // band of 3-4 rooms, not the 1.5 of more than 12).
    DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("13,5"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text2")), "14");
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_numero_allogi, 14);
    // 250 x 14 x 0.44 x 1.1 (5 rooms) x 1.1 ("Buono") / 2.5 = 745.36 l/h. With the raw 13.5 no
    // simultaneity step would match and the result would be 0.
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_consumo_massimo_orario, 250.0f * 14 * 0.44f * 1.1f * 1.1f / 2.5f);
    DigitaNelDialogo(*d, QStringLiteral("Text2"), QStringLiteral("27,5"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text2")), "28");
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_consumo_massimo_orario, 250.0f * 28 * 0.36f * 1.1f * 1.1f / 2.5f);
    DigitaNelDialogo(*d, QStringLiteral("Text3"), QStringLiteral("2,5"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text3")), "3");
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_numero_vani, 3);
    // 3 rooms bring the room factor from 1.1 to 1.0, and 1219.68 l/h falls to 1108.8.
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_consumo_massimo_orario, 250.0f * 28 * 0.36f * 1.0f * 1.1f / 2.5f);
    DigitaNelDialogo(*d, QStringLiteral("Text1"), QStringLiteral("2,4"));
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_numero_persone, 2);
    DigitaNelDialogo(*d, QStringLiteral("Text4"), QStringLiteral("600"));
    EXPECT_EQ(Stato(), "quantità di acqua calda consumata dagli apparecchi ad ogni utilizzo troppo elevata");
    DigitaNelDialogo(*d, QStringLiteral("Text4"), QStringLiteral("200"));
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    // A confirmed quantity is still there at the next opening.
    auto e = Apri<ControlloreLitriOra>();
    EXPECT_EQ(e->Testo(QStringLiteral("Text4")), "200");
}

TEST_F(DialoghiAcs, PeakHourlyConsumptionAnnullaRestoresTheNumbersNotTheLists)
{
    DatiProgetto.litriOra_tipologia_prevalente = 1;
    DatiProgetto.litriOra_tenore_vita = 2;
    DatiProgetto.litriOra_numero_allogi = 1;
    DatiProgetto.litriOra_numero_vani = 3;
    DatiProgetto.litriOra_numero_persone = 2;
    DatiProgetto.litriOra_quantita = 250;
    // Slightly off the calculated 95.83 on purpose. The check after Annulla demands exactly 95.8,
    // which a fresh calculation would not give.
    DatiProgetto.litriOra_consumo_massimo_orario = 95.8f;
    auto d = Apri<ControlloreLitriOra>();
    EXPECT_EQ(d->Testo(QStringLiteral("csLabel1")), "96");
    d->Scegli(QStringLiteral("Combo2"), 4);
    d->Scegli(QStringLiteral("Combo1"), 0);
    for (const char *n : {"Text1", "Text2", "Text3", "Text4"})
        DigitaNelDialogo(*d, QString::fromLatin1(n), QStringLiteral("7"));
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_numero_allogi, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_numero_vani, 3);
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_numero_persone, 2);
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_quantita, 250);
    EXPECT_FLOAT_EQ(DatiProgetto.litriOra_consumo_massimo_orario, 95.8f);
    // The two lists keep the positions last chosen, 4 and 0, while the four numbers and the result
    // go back. After Annulla the stored consumption therefore belongs to the earlier choices.
    EXPECT_EQ(DatiProgetto.litriOra_tipologia_prevalente, 4);
    EXPECT_EQ(DatiProgetto.litriOra_tenore_vita, 0);
}

// ---- Shower drain heat recovery ------------------------------------------------------------------------------

TEST_F(DialoghiAcs, ShowerRecovery)
{
    auto d = Apri<ControlloreRecuperoDocce>();
    EXPECT_EQ(d->Titolo(), "Recupero calore dai reflui di scarico delle docce");
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "0,00");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(d->Testo(Uno("Text1", i)), "0");
    EXPECT_EQ(d->Controllo(QStringLiteral("CheckImpianto")).indice, 0);
    // While the recovery is not ticked its four boxes are off, but Ok stays available so that "no
    // recovery" can be confirmed.
    for (int i = 0; i <= 3; ++i)
        EXPECT_FALSE(d->Controllo(Uno("Text1", i)).abilitato);
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->Scegli(QStringLiteral("CheckImpianto"), 1);
    // The tick goes to the project at once, whereas the numbers wait for Ok, as the check on the
    // first shower count shows.
    EXPECT_EQ(DatiProgetto.acqua_calda_docce_recupero, 1);
    EXPECT_TRUE(d->Controllo(QStringLiteral("Text1(2)")).abilitato);
    // The efficiency is a fraction with a maximum of 1, so 85 typed as a percentage is cut to 1,00
    // and not converted.
    DigitaNelDialogo(*d, QStringLiteral("Text1(0)"), QStringLiteral("85"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "1,00");
    EXPECT_EQ(Stato(), "Valore troppo elevato");
    DigitaNelDialogo(*d, QStringLiteral("Text1(1)"), QStringLiteral("2,6"));
    // The counts of showers and tubs are whole numbers, so 2,6 is rounded to 3 and used as 3.
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(1)")), "3");
    DigitaNelDialogo(*d, QStringLiteral("Text1(3)"), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_docce_recupero_numero_docce_con, 0);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_docce_recupero_efficenza, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_docce_recupero_numero_docce_con, 3);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_docce_recupero_numero_vasche, 1);
    EXPECT_TRUE(ProgettoModificato);

    // Unticked, Ok keeps the numbers; Annulla puts back all five.
    auto u = Apri<ControlloreRecuperoDocce>();
    EXPECT_EQ(u->Testo(QStringLiteral("Text1(1)")), "3");
    DigitaNelDialogo(*u, QStringLiteral("Text1(1)"), QStringLiteral("5"));
    // With the tick removed, Ok stores the 0 of the box but drops the 5 typed just before, so the
    // project keeps 3 showers and EsitoDialogo stays empty.
    u->Scegli(QStringLiteral("CheckImpianto"), 0);
    u->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_EQ(DatiProgetto.acqua_calda_docce_recupero, 0);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_docce_recupero_numero_docce_con, 3);
    auto a = Apri<ControlloreRecuperoDocce>();
    a->Scegli(QStringLiteral("CheckImpianto"), 1);
    DigitaNelDialogo(*a, QStringLiteral("Text1(2)"), QStringLiteral("4"));
    // The tick was written live, so Annulla has to undo it in the project, while the 4 typed in
    // the third box never got there.
    a->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(DatiProgetto.acqua_calda_docce_recupero, 0);
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_docce_recupero_numero_docce_senza, 0);
}

// ---- Hot-water heat pump --------------------------------------------------------------------------------------

namespace {

// The nested pump dialog as a user drives it: a power typed, then Ok.
class AusiliariCopione final : public FornitoreDialoghi {
public:
    // Registers itself as the global provider of dialogs for as long as it lives. It has to exist
    // before the button that opens the nested dialog is pressed. The destructor sets the provider
    // to null and does not restore an earlier one, so two of these cannot be nested.
    AusiliariCopione() { InstallaFornitoreDialoghi(this); }
    ~AusiliariCopione() override { InstallaFornitoreDialoghi(nullptr); }
    // Stands in for the nested window: notes the name asked for, then drives a real pump
    // controller over the same project and confirms. The parameters are ignored and the answer is
    // empty, because the result travels through the project data.
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &) override
    {
        chiamati << nome;
        ControlloreAusiliariPDC d(CircuitoPDC::AcquaCalda);
        d.Carica();
        DigitaNelDialogo(d, QStringLiteral("Text3"), QStringLiteral("350"));
        d.Scegli(QStringLiteral("Combo4"), 1);
        d.Premi(QStringLiteral("Ok"));
        return {};
    }
    QStringList chiamati;
};

} // namespace

TEST_F(DialoghiAcs, HotWaterHeatPumpBoxes)
{
    DatiProgetto.resaACS = 2.5f;
    DatiProgetto.COPACS = 3;
    // The power and COP tables are indexed from 1, column first and row second. So [2][1] appears
    // in box TextP(1) and [1][2] in TextP(6), and the two different values 150 and 50 would reveal
    // a swap.
    DatiPompaCalore &p = DatiProgetto.dati11300_ACS.pompa_calore;
    p.potenze_termiche_[1][1] = 0;
    p.potenze_termiche_[2][1] = 150;
    p.potenze_termiche_[1][2] = 50;
    p.COP_[1][1] = 3.1f;
    p.temperaturePozzoCaldo[1] = 35;
    p.temperatureSorgenteFredda[2] = -7;
    auto d = Apri<ControllorePDCACS>();
    EXPECT_EQ(d->Titolo(), "Caratteristiche pompa di calore per ACS");
    EXPECT_EQ(d->Controllo(QStringLiteral("C1Tab6")).elementi,
              (QStringList{"Dati generali", "Prestazioni in condizioni di riferimento (UNI/TS 11300 3-4)"}));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(11)")), "2,5");
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(12)")), "3,00");
    EXPECT_EQ(d->Testo(QStringLiteral("TextP(1)")), "150,0");    // row 1, column 2
    EXPECT_EQ(d->Testo(QStringLiteral("TextP(6)")), "50,00");    // row 2, column 1
    EXPECT_EQ(d->Testo(QStringLiteral("TextP(0)")), "");
    EXPECT_EQ(d->Testo(QStringLiteral("TextCOP(0)")), "3,10");
    EXPECT_EQ(d->Testo(QStringLiteral("TextPC(0)")), "35");
    EXPECT_EQ(d->Testo(QStringLiteral("TextSF(1)")), "-7");
    // The boxes with filter 2 hold temperatures, which may be below zero like the -7 above. The
    // power box, which has no use for a minus sign, has filter 1.
    EXPECT_EQ(d->Controllo(QStringLiteral("TextSF(1)")).filtro, 2);
    EXPECT_EQ(d->Controllo(QStringLiteral("TextP(3)")).filtro, 1);
    EXPECT_EQ(d->Controllo(QStringLiteral("Text1(23)")).filtro, 2);

    // Box, text typed, value stored, text shown, status message, beeps.
    struct C {
        const char *casella, *testo;
        // A function and not a value, because the field must be read after the entry and not when
        // the table is built.
        std::function<float()> campo;
        float valore;
        const char *mostrato, *messaggio;
        int beep;
    };
    // The rows run in order on one open dialog, so each starts from what the previous one left.
    // The power's limit lies just under zero: empty passes as 0 without a message, and -3 becomes
    // -0.0001, shown as 0,0. COP 1 follows a row that left a message, which shows it is cleared.
    // The COP's own check beeps twice, while the other boxes stay silent.
    const C casi[] = {
        {"Text1(11)", "", [] { return DatiProgetto.resaACS; }, 0, "0,0", "", 0},
        {"Text1(11)", "-3", [] { return DatiProgetto.resaACS; }, -0.0001f, "0,0",
         "Potenza nominale della pompa di calore troppo bassa", 0},
        {"Text1(23)", "50", [] { return DatiProgetto.TestNomACS; }, 40, "40,0", "Temperatura esterna nominale troppo elevata", 0},
        // The COP's own check leaves no earlier message behind.
        {"Text1(12)", "1", [] { return DatiProgetto.COPACS; }, 1, "1,00", "", 0},
        {"Text1(12)", "0,5", [] { return DatiProgetto.COPACS; }, 1, "1,00",
         "COP riferito alla temperatura esterna nominale troppo basso", 2},
        {"Text1(12)", "12", [] { return DatiProgetto.COPACS; }, 10, "10,00",
         "COP riferito alla temperatura esterna nominale troppo elevato", 2},
        {"Text1(23)", "45", [] { return DatiProgetto.TestNomACS; }, 40, "40,0", "Temperatura esterna nominale troppo elevata", 0},
        {"Text1(0)", "0,01", [] { return DatiProgetto.dati11300_ACS.pompa_calore.CaricoMinimoDiModulazione; }, 0.01f, "0,01",
         "Valore troppo basso", 0},
        {"Text1(0)", "0,8", [] { return DatiProgetto.dati11300_ACS.pompa_calore.CaricoMinimoDiModulazione; }, 0.6f, "0,60",
         "Valore troppo elevato", 0},
        {"TextP(0)", "", [] { return DatiProgetto.dati11300_ACS.pompa_calore.potenze_termiche_[1][1]; }, 0, "",
         "Valore troppo basso", 0},
        {"TextP(0)", "150", [] { return DatiProgetto.dati11300_ACS.pompa_calore.potenze_termiche_[1][1]; }, 150, "150,0", "", 0},
        {"TextP(0)", "50", [] { return DatiProgetto.dati11300_ACS.pompa_calore.potenze_termiche_[1][1]; }, 50, "50,00", "", 0},
        {"TextCOP(0)", "250", [] { return DatiProgetto.dati11300_ACS.pompa_calore.COP_[1][1]; }, 200, "200,00",
         "Valore troppo elevato", 0},
        {"TextSF(7)", "-40", [] { return float(DatiProgetto.dati11300_ACS.pompa_calore.temperatureSorgenteFredda[8]); }, -30,
         "-30", "Valore troppo basso", 0},
    };
    for (const C &c : casi) {
        // The counter runs on through the whole test, so only the difference belongs to this
        // entry.
        const int beep = registro_.beep;
        DigitaNelDialogo(*d, QString::fromLatin1(c.casella), QString::fromUtf8(c.testo));
        EXPECT_FLOAT_EQ(c.campo(), c.valore) << c.casella << " " << c.testo;
        EXPECT_EQ(d->Testo(QString::fromLatin1(c.casella)), QString::fromUtf8(c.mostrato)) << c.casella << " " << c.testo;
        EXPECT_EQ(Stato(), QString::fromUtf8(c.messaggio)) << c.casella << " " << c.testo;
        EXPECT_EQ(registro_.beep - beep, c.beep) << c.casella << " " << c.testo;
    }
    d->Scegli(QStringLiteral("ComboTipologiaAzionamento"), 1);
    // List choices go to the project immediately, before Ok.
    EXPECT_EQ(DatiProgetto.dati11300_ACS.ComboTipologiaAzionamento, 1);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(DialoghiAcs, EveryCellOfTheHeatPumpTableReachesItsElement)
{
    auto d = Apri<ControllorePDCACS>();
    for (int i = 0; i < 48; ++i) {
        // Each cell gets its own power, 1 to 48, so a value landing in the wrong element is
        // caught. The COPs run from 1,5 to 9,5 and repeat every nine boxes, which never coincides
        // with the next cell in a row or column. Box 7, for example, gets 8 and 8,5.
        DigitaNelDialogo(*d, Uno("TextP", i), QString::number(i + 1));
        DigitaNelDialogo(*d, Uno("TextCOP", i), QStringLiteral("%1,5").arg(i % 9 + 1));
    }
    const DatiPompaCalore &p = DatiProgetto.dati11300_ACS.pompa_calore;
    for (int s = 1; s <= 8; ++s)
        for (int k = 1; k <= 6; ++k) {
            // The inverse of CellaTabellaPDC: with s the row and k the column, k = 2 and s = 2
            // give 6 x 1 + 2 - 1 = 7. The elements are then read as [k][s].
            const int i = 6 * (s - 1) + k - 1;
            EXPECT_FLOAT_EQ(p.potenze_termiche_[std::size_t(k)][std::size_t(s)], float(i + 1)) << k << "_" << s;
            EXPECT_FLOAT_EQ(p.COP_[std::size_t(k)][std::size_t(s)], float(i % 9 + 1) + 0.5f) << k << "_" << s;
        }
    for (int j = 0; j < 6; ++j)
        DigitaNelDialogo(*d, Uno("TextPC", j), QString::number(30 + 5 * j));
    // The source temperatures run from -10 to 25, so negative entries are covered as well and none
    // reaches the lower limit of -30, where a clamp would hide a misplaced value.
    for (int j = 0; j < 8; ++j)
        DigitaNelDialogo(*d, Uno("TextSF", j), QString::number(-10 + 5 * j));
    for (int j = 0; j < 6; ++j)
        EXPECT_FLOAT_EQ(p.temperaturePozzoCaldo[std::size_t(j + 1)], float(30 + 5 * j));
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(p.temperatureSorgenteFredda[std::size_t(j + 1)], -10 + 5 * j);
}

TEST_F(DialoghiAcs, HotWaterHeatPumpAnnullaPutsBackTheWholeGroupWithThePump)
{
    DatiProgetto.resaACS = 2.5f;
    DatiProgetto.dati11300_ACS.pompa_calore.ausiliari_distribuzione_potenza_elettrica = 40;
    const TipoDatiProgetto prima = DatiProgetto;
    // Declared before the controller, so that it is in place when Command10 asks for the nested
    // dialog and is still there when the controller is destroyed.
    AusiliariCopione aux;
    auto d = Apri<ControllorePDCACS>();
    DigitaNelDialogo(*d, QStringLiteral("Text1(11)"), QStringLiteral("6"));
    DigitaNelDialogo(*d, QStringLiteral("TextP(10)"), QStringLiteral("7"));
    d->Scegli(QStringLiteral("ComboTipologiaSistema"), 3);
    d->Premi(QStringLiteral("Command10"));
    EXPECT_EQ(aux.chiamati, QStringList{"frmAuxDistrPDCACS"});
    // The nested dialog has confirmed its own change, and 350 is already in the project. The outer
    // Annulla must undo it all the same, so the outer dialog needs its copy of the group from
    // before the button was pressed.
    EXPECT_FLOAT_EQ(DatiProgetto.dati11300_ACS.pompa_calore.ausiliari_distribuzione_potenza_elettrica, 350);
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_TRUE(DatiProgetto.dati11300_ACS == prima.dati11300_ACS);
    // The nominal power lies outside the dati11300_ACS group and has to be put back separately.
    EXPECT_EQ(DatiProgetto.resaACS, prima.resaACS);
}

// ---- Cogeneration curves -----------------------------------------------------------------------------------------

TEST_F(DialoghiAcs, CogenerationCurvesStartFromTheStandardSetOfTheEngine)
{
    DatiProgetto.cogenerazione.tipo_coge = 0;
    auto d = Apri<ControlloreCurveCogeneratore>();
    EXPECT_EQ(d->Titolo(), "Curve prestazionali fornite dal costruttore");
    EXPECT_EQ(d->Testo(QStringLiteral("Label1(0)")), "100%");
    EXPECT_EQ(d->Testo(QStringLiteral("Label1(9)")), "10%");
    // Box i stands for a load of 100 - 10 x i per cent and for element i + 1 of the curves, so
    // Text1(1) is 90 % and element 2.
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(1)")), "1,011");
    EXPECT_EQ(d->Testo(QStringLiteral("Text2(9)")), "0,317");
    // Tabbing through the 90 % box keeps 1.011.
    d->Entra(QStringLiteral("Text1(1)"));
    d->Esci(QStringLiteral("Text1(1)"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(1)")), "1,011");
    DigitaNelDialogo(*d, QStringLiteral("Text2(3)"), QStringLiteral("1,2"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text2(3)")), "1,000");
    EXPECT_EQ(Stato(), "Valore troppo elevato");
    // The standard values are only shown so far: the project still has 0 in the element behind the
    // box that reads 1,011. Ok then stores all of them, edited or not.
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.curva_prestazionale_gamma_[2], 0);
    d->Premi(QStringLiteral("Ok"));
    EXPECT_EQ(EsitoDialogo, "ok");
    const float gamma[] = {1.000f, 1.011f, 1.000f, 0.992f, 0.991f, 0.991f, 0.988f, 0.986f, 0.983f, 0.981f};
    for (std::size_t k = 1; k <= 10; ++k)
        EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.curva_prestazionale_gamma_[k], gamma[k - 1]) << k;
    // Box Text2(3), the 70 % load, with the 1,2 typed above cut to 1.
    EXPECT_FLOAT_EQ(DatiProgetto.cogenerazione.curva_prestazionale_delta_[4], 1);
    EXPECT_TRUE(ProgettoModificato);
}

// The window shows the standard set from the engine's constants: the calculation's working set, here the
// turbine's nine points (γ 0.931 at 40 %, none at 10 %), is left as it was.
TEST_F(DialoghiAcs, CogenerationCurvesLeaveTheCalculationsWorkingSet)
{
    ImpostaCurveCogeneratoreB();
    // Copies of the global working set, taken after the turbine's curves were loaded and before
    // the dialog opens, so that a write by the dialog would show.
    const PuntiCurva fc = CurvaFattoreCarico, gamma = CurvaGamma, delta = CurvaDelta;
    DatiProgetto.cogenerazione.tipo_coge = 0;
    auto d = Apri<ControlloreCurveCogeneratore>();
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(6)")), "0,988");   // the engine's 40 %, not the turbine's
    EXPECT_EQ(d->Testo(QStringLiteral("Text2(9)")), "0,317");
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_TRUE(CurvaFattoreCarico == fc);
    EXPECT_TRUE(CurvaGamma == gamma);
    EXPECT_TRUE(CurvaDelta == delta);
    // Confirms that the set in place really is the turbine's. Without it the three comparisons
    // would also hold had the engine's set been there from the start.
    EXPECT_FLOAT_EQ(CurvaGamma[7], 0.931f);
}

TEST_F(DialoghiAcs, CogenerationCurvesOfATurbineAStirlingAndGivenValues)
{
    DatiProgetto.cogenerazione.tipo_coge = 1;
    auto t = Apri<ControlloreCurveCogeneratore>();
    EXPECT_EQ(t->Testo(QStringLiteral("Text1(1)")), "0,991");
    // The turbine's set has no 10 % point, and a missing point is shown as a single space, not as
    // an empty text or 0. The Stirling checks below trim the text for this reason.
    EXPECT_EQ(t->Testo(QStringLiteral("Text1(9)")), " ");
    EXPECT_EQ(t->Testo(QStringLiteral("Text2(9)")), " ");
    // A Stirling engine has no standard set: blank, whatever the calculation's working set holds.
    ImpostaCurveCogeneratoreA();
    DatiProgetto.cogenerazione.tipo_coge = 2;
    auto s = Apri<ControlloreCurveCogeneratore>();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s->Testo(Uno("Text1", i)).trimmed(), "") << i;
    // One value above 0 keeps the others blank; Annulla leaves the twenty values.
    DatiProgetto.cogenerazione.tipo_coge = 0;
    // A single value above 0 among the twenty means the user has given the curves. The standard
    // set is then not offered, and the remaining boxes stay blank.
    DatiProgetto.cogenerazione.curva_prestazionale_delta_[5] = 0.7f;
    const DatiCogenerazione prima = DatiProgetto.cogenerazione;
    auto d = Apri<ControlloreCurveCogeneratore>();
    EXPECT_EQ(d->Testo(QStringLiteral("Text2(4)")), "0,700");
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")).trimmed(), "");
    DigitaNelDialogo(*d, QStringLiteral("Text1(0)"), QStringLiteral("0,9"));
    d->Premi(QStringLiteral("Annulla"));
    EXPECT_EQ(EsitoDialogo, "");
    EXPECT_TRUE(DatiProgetto.cogenerazione.curva_prestazionale_gamma_ == prima.curva_prestazionale_gamma_);
    EXPECT_TRUE(DatiProgetto.cogenerazione.curva_prestazionale_delta_ == prima.curva_prestazionale_delta_);
}

// ---- Photovoltaic peak-power factor ------------------------------------------------------------------------------

TEST_F(DialoghiAcs, PeakPowerFactor)
{
    // A choice is stored, yet the dialog opens with nothing selected and Ok off, so the user has
    // to choose again before confirming.
    DatiProgetto.rinnovabili_fv_Kpv_scelta = 4;
    auto d = Apri<ControlloreFotovPicco>();
    EXPECT_EQ(d->Titolo(), "Valori del fattore di potenza di picco Kpv");
    EXPECT_EQ(d->Controllo(QStringLiteral("Combo1")).indice, -1);
    EXPECT_EQ(d->Testo(QStringLiteral("Label2")), "");
    EXPECT_FALSE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->ClicEtichetta(QStringLiteral("Label2"));
    EXPECT_EQ(Stato(), "Campo non editabile");
    d->Scegli(QStringLiteral("Combo1"), 1);
    EXPECT_EQ(d->Testo(QStringLiteral("Label2")), "0,130");
    EXPECT_TRUE(d->Controllo(QStringLiteral("Ok")).abilitato);
    d->Premi(QStringLiteral("Ok"));
    // The factor goes back to the caller twice: as text in EsitoDialogo, written with the current
    // decimal separator, and as a number in ValoreEsitoDialogo.
    EXPECT_EQ(EsitoDialogo, "0,130");
    EXPECT_FLOAT_EQ(ValoreEsitoDialogo, 0.13f);
    EXPECT_EQ(DatiProgetto.rinnovabili_fv_Kpv_scelta, 1);

    // Annulla and the close box put the module type back.
    for (bool chiusura : {false, true}) {
        auto a = Apri<ControlloreFotovPicco>();
        // Two choices in a row, each written live, so that going back one step to 5 would not
        // pass: the value has to be the 1 in force at opening.
        a->Scegli(QStringLiteral("Combo1"), 5);
        a->Scegli(QStringLiteral("Combo1"), 2);
        EXPECT_EQ(DatiProgetto.rinnovabili_fv_Kpv_scelta, 2);
        // Here the close box cancels as Annulla does. In the tank dialog it stores, so the two
        // must not be given a common handler without care.
        if (chiusura)
            a->ChiudiDaTitolo();
        else
            a->Premi(QStringLiteral("Annulla"));
        EXPECT_EQ(EsitoDialogo, "");
        EXPECT_EQ(DatiProgetto.rinnovabili_fv_Kpv_scelta, 1) << chiusura;
    }
}

TEST_F(DialoghiAcs, NumbersUnderTheCLocale)
{
    // Laid over the fixture's Italian locale for this test only; as a local object it is destroyed
    // before the fixture's own. The separators are set along with it, because the dialogs rely on
    // both.
    LocaleProva c("C");
    SeparatoreDecimale = QStringLiteral(".");
    SeparatoreMigliaia = QStringLiteral(",");
    DatiProgetto.acqua_calda_accumulo_S = 1234.5f;
    auto d = Apri<ControlloreAccumulo>(TipoAccumulo::ACS);
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "1,234.50");
    DigitaNelDialogo(*d, QStringLiteral("Text1(0)"), QStringLiteral("3.2"));
    EXPECT_EQ(d->Testo(QStringLiteral("Text1(0)")), "3.20");
    d->Premi(QStringLiteral("Ok"));
    EXPECT_FLOAT_EQ(DatiProgetto.acqua_calda_accumulo_S, 3.2f);
    auto k = Apri<ControlloreFotovPicco>();
    k->Scegli(QStringLiteral("Combo1"), 4);
    k->Premi(QStringLiteral("Ok"));
    // The text result follows the separators too. A caller that parses it must use the ones in
    // force, or take ValoreEsitoDialogo.
    EXPECT_EQ(EsitoDialogo, "0.105");
    auto l = Apri<ControlloreLitriGiorno>();
    EXPECT_EQ(l->Testo(QStringLiteral("csLabel1")), "196.7");
}
