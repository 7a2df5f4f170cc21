// Lighting energy: the worked month, the factors' tables seen through the energies, exterior lighting,
// the latitude in decimal degrees, and the developer files.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/calcolo.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_servizi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

const double Giorni[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A lit zone in thermal-zone slot `slot`: power P, area, class, control, Em, Foc, Fa.
ZonaTermica &ZonaLuce(CostruttoreProgetto &p, int slot, float P, float area, int classe = 0, int controllo = 0,
                      float Em = 500, float Foc = 1, float Fa = 0, int sistema = 0)
{
    p.Zona(area, area * 2.7f, 20, 0.5f, slot);
    ZonaTermica &z = p.zona(slot);
    z.impianto_installato_illuminazione = 1;
    z.potenza_elettrica_illuminazione = P;
    z.penetrazione_luce_illuminazione = classe;
    z.controllo_luce_illuminazione = controllo;
    z.lx_illuminazione = Em;
    z.Foc = Foc;
    z.Fa = Fa;
    z.sistema_controllo_illuminazione = sistema;
    return z;
}

TEST(Illuminazione, WorkedMonthOfAnOfficeZone)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    p.dati().DatiClimatici.latitudine = 45.28f;
    p.dati().fp_tot_ele = 2.42f;
    ZonaLuce(p, 1, 1000, 100);
    CalcolaIlluminazioneZoneTermiche();

    const double gamma = 45 + 28.0 / 60;
    const double tD = 31.0 / 365 * 2250, tN = 31.0 / 365 * 250;
    const double Fds = 0.9432 - 0.0094 * gamma;
    const double Fd = 1 - 0.20 * Fds * 0.50;
    EXPECT_NEAR(tD, 191.10, 0.005);
    EXPECT_NEAR(Fds, 0.5158, 0.00005);
    EXPECT_NEAR(Fd, 0.9484, 0.00005);
    const double WL = (tD * Fd + tN) * 1000 / 1000 * 3.6;
    EXPECT_NEAR(WL, 728.9, 0.05);
    EXPECT_NEAR(EnergiaIlluminazioneZone[1][1], WL, 0.01);
    EXPECT_NEAR(EnergiaParassitaZone[1][1], 30.58, 0.005);
    EXPECT_FLOAT_EQ(EnergiaIlluminazioneInterna[1], EnergiaIlluminazioneZone[1][1]);
    EXPECT_FLOAT_EQ(FabbisognoIlluminazione[1], EnergiaIlluminazioneInterna[1] + EnergiaParassitaInterna[1]);
    EXPECT_FLOAT_EQ(eta_2105_L, 1 / 2.42f);

    // An occupancy control of 0.9 with F_A = 0 keeps F_O = 1: the same 728.9 MJ.
    p.zona(1).Foc = 0.9f;
    CalcolaIlluminazioneZoneTermiche();
    EXPECT_NEAR(EnergiaIlluminazioneZone[1][1], WL, 0.01);
}

// Daylight saves at most the day's lighting. A site without its latitude (0) takes the supply factor's
// line far from the country's: an office zone of class 0 under a daylight sensor in May, up to 300 lx,
// has F_DC x F_DS x C_DS = 0.75 x 1.2425 x 1.25 = 1.165, and F_D stays 0, leaving the night's hours.
TEST(Illuminazione, DaylightSavesAtMostTheDaysLighting)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    p.dati().DatiClimatici.latitudine = 0;
    ZonaLuce(p, 1, 1000, 100, 0, 1, 300);
    CalcolaIlluminazioneZoneTermiche();
    EXPECT_NEAR(0.75 * 1.2425 * 1.25, 1.165, 1e-3);
    const double tN = 31.0 / 365 * 250;
    EXPECT_NEAR(EnergiaIlluminazioneZone[5][1], tN * 1000 / 1000 * 3.6, 0.01);
    EXPECT_GT(EnergiaIlluminazioneZone[1][1], tN * 3.6);
}

TEST(Illuminazione, HoursOfUseOfTheNonResidentialCategories)
{
    // EN 15193 annual hours tD and tN by building type: colleges, convents, prisons and barracks are
    // lived in day and night as hotels and hospitals (3000 and 2000 h); dwellings have none. A zone of
    // 100 m² with 1000 W, no daylight (class 3: F_D = 1), occupied throughout (F_O = 1).
    struct Caso {
        const char *categoria;
        double tD, tN;
    };
    const Caso casi[] = {
        {"E.1(1) collegi, case di pena, conventi e caserme", 3000, 2000},
        {"E.1(3)", 3000, 2000},
        {"E.3", 3000, 2000},
        {"E.2", 2250, 250},
        {" E.2 ", 2250, 250},   // blanks a file carried around the category
        // The other building types of EN 15193's default hours (tests/engine/mano/illuminazione_mano.py):
        // restaurants, shops, sports, schools, industry.
        {"E.4(1)", 1250, 1250},
        {"E.4(3)", 1250, 1250},
        {"E.5", 3000, 2000},
        {"E.6(1)", 2000, 2000},
        {"E.6(3)", 2000, 2000},
        {"E.7", 1800, 200},
        {"E.8", 2500, 1500},
        {"E.1(1) esclusi collegi, case di pena, conventi e caserme", 0, 0},
        {"E.1(2)", 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.categoria);
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        p.dati().categoria = QString::fromUtf8(c.categoria);
        ZonaLuce(p, 1, 1000, 100, 3);
        CalcolaIlluminazioneZoneTermiche();
        double anno = 0;
        for (int n = 1; n <= 12; ++n)
            anno += EnergiaIlluminazioneInterna[n];
        EXPECT_NEAR(anno, (c.tD + c.tN) * 1000 / 1000 * 3.6, 1e-3 * std::max(1.0, anno));
    }
}

TEST(Illuminazione, DaylightDistributionFactorByLatitude)
{
    const struct {
        float lat;
        int mese, classe;
        float atteso;
    } casi[] = {
        {38, 1, 0, 0.65f}, {46, 1, 0, 0.49f}, {30, 7, 2, 1.10f}, {50, 7, 2, 1.17f},
        {42, 1, 0, 0.57f},   // mean of 0.65 and 0.49
        {42, 3, 1, 1.08f},   // mean 1.08
        {37.5f, 10, 1, 0.97f}, {38, 10, 1, 0.97f},
        {40, 10, 1, 0.96f},   // a quarter of the way from 0.97 to 0.94: 0.9625
        {42, 1, 3, 0}, {42, 1, 7, 0},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << c.lat << " month " << c.mese << " class " << c.classe);
        EXPECT_FLOAT_EQ(CalcolaCoefficienteMensileLuceDiurna(c.lat, c.mese, c.classe), c.atteso);
    }
    // Each row distributes the year's daylight over the months: its twelve factors sum to 12 (the
    // tables' rows hold 11.97 to 12.00). The medium class at 38° had 0.50 in October, summing to 11.53.
    for (int classe = 0; classe <= 2; ++classe)
        for (float lat : {38.0f, 46.0f}) {
            double somma = 0;
            for (int n = 1; n <= 12; ++n)
                somma += CalcolaCoefficienteMensileLuceDiurna(lat, n, classe);
            EXPECT_NEAR(somma, 12, 0.035) << "class " << classe << " at " << lat;
        }
}

// October at 37° 30' (stored 37.30) in an office zone of 1 kW, medium penetration under a manual
// control (F_DC 0.30), 500 lx (F_DS = 1.2425 - 0.0117 x 37.5): C_DS 0.97, the factor of 38°.
TEST(Illuminazione, OctoberDaylightAtThirtySevenAndAHalfDegrees)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    p.dati().DatiClimatici.latitudine = 37.30f;
    ZonaLuce(p, 1, 1000, 100, 1, 0, 500);
    CalcolaIlluminazioneZoneTermiche();
    const double Fd = 1 - 0.30 * (1.2425 - 0.0117 * 37.5) * 0.97;
    const double WL = (31.0 / 365 * 2250 * Fd + 31.0 / 365 * 250) * 3.6;
    EXPECT_NEAR(Fd, 0.76611, 1e-5);
    EXPECT_NEAR(EnergiaIlluminazioneZone[10][1], WL, 0.01);
}

TEST(Illuminazione, LatitudeInDegreesAndMinutesIsConvertedBeforeInterpolating)
{
    EXPECT_NEAR(LatitudineDecimale(45.28f), 45.46667f, 1e-4);
    EXPECT_NEAR(LatitudineDecimale(38.0f), 38.0f, 1e-5);
    EXPECT_NEAR(LatitudineDecimale(41.54f), 41.9f, 1e-4);

    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    p.dati().DatiClimatici.latitudine = 45.28f;
    ZonaLuce(p, 1, 1000, 100, 0, 0, 500);
    CalcolaIlluminazioneZoneTermiche();
    // December, class 0: at 45° 28' the factor is 0.43 (on the raw 45.28 it would be 0.44).
    const double gamma = 45 + 28.0 / 60;
    const double Fd = 1 - 0.20 * (0.9432 - 0.0094 * gamma) * 0.43;
    const double WL = (31.0 / 365 * 2250 * Fd + 31.0 / 365 * 250) * 3.6;
    EXPECT_NEAR(EnergiaIlluminazioneZone[12][1], WL, 0.01);
}

// EN 15193's occupancy dependency factor by the band of F_A: 1 - (1 - F_OC) F_A / 0.2 below 0.2,
// F_OC + 0.2 - F_A from 0.2 to below 0.9, (7 - 10 F_OC)(F_A - 1) from 0.9 to 1, not below 0. The
// controls below 0.8 ("Altro" lets the user type them) had taken the first band's line past 0.2: F_OC
// 0.5, F_A 0.5 gave 0 where 0.2; 0.7 and 0.3 gave 0.55 where 0.6.
TEST(Illuminazione, OccupancyFactorSeenThroughTheEnergy)
{
    const struct {
        float Foc, Fa, Fo;
    } casi[] = {
        {1, 0, 1}, {0.9f, 0.1f, 0.95f}, {0.5f, 0.1f, 0.75f}, {0.7f, 0.2f, 0.70f},    // first band, its edge
        {0.9f, 0.5f, 0.60f}, {0.5f, 0.5f, 0.20f}, {0.7f, 0.3f, 0.60f}, {0.8f, 0.9f, 0.10f},   // second, its edge
        {0.9f, 0.95f, 0.10f}, {0.8f, 0.95f, 0.05f}, {0.5f, 0.95f, 0}, {0.5f, 1.0f, 0},     // third
        // Just below each band's upper edge, where the next line gives another F_O (0.51; 0.30):
        // tests/engine/mano/illuminazione_mano.py.
        {0.5f, 0.19f, 0.525f}, {0.9f, 0.85f, 0.25f},
        // A file's F_A beyond the table's 0..1 (the dialog stops at 1): absent more than always is absent
        // (the third line at 1.5 with F_OC 0.5 would light the room fully); below 0, always there.
        // tests/engine/mano/seconda_lettura_illuminazione.py.
        {0.5f, 1.5f, 0}, {0.9f, 1.2f, 0}, {0.5f, -0.2f, 1},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << "Foc " << c.Foc << " Fa " << c.Fa);
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        p.dati().categoria = QStringLiteral("E.2");
        ZonaLuce(p, 1, 1000, 100, 3, 0, 500, c.Foc, c.Fa);   // no daylight: F_D = 1
        CalcolaIlluminazioneZoneTermiche();
        const double ore = 31.0 / 365 * (2250 + 250);
        // The occupancy control acts through F_O alone: the power enters once.
        EXPECT_NEAR(EnergiaIlluminazioneZone[1][1], ore * c.Fo * 1000 / 1000 * 3.6, 0.02);
    }

    // A lighting zone of 2 kW under "Altro" with F_OC 0.5 and F_A 0.5, no daylight, in an office: 2500
    // hours x 0.2 x 2 kW = 1000 kWh, 3600 MJ a year.
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    ZonaIlluminazione &a = ZoneIlluminazione[1];
    a.usato = QStringLiteral("S");
    a.impianto_installato_illuminazione = 1;
    a.potenza_elettrica_illuminazione = 2000;
    a.superfice = 100;
    a.sistema_controllo_illuminazione = 6;
    a.penetrazione_luce_illuminazione = 3;
    a.Foc = 0.5f;
    a.Fa = 0.5f;
    CalcolaIlluminazioneZoneAutonome();
    double anno = 0;
    for (int n = 1; n <= 12; ++n)
        anno += EnergiaIlluminazioneZone[n][1];
    EXPECT_NEAR(anno, 3600, 0.1);
}

// EN 15193's parasitic energy: 1 kWh/m² a year for the emergency lighting, and 5 more for the stand-by
// of any automatic control, of occupancy (a general automatic switch-off included) or of daylight. The
// same plant gives the same energy as a thermal zone and as a lighting zone: an office of 200 m² with
// an automatic daylight control and no occupancy sensor, 6 x 200 = 1200 kWh = 4320 MJ a year (as a
// thermal zone it had been taken for "no control", 720 MJ).
TEST(Illuminazione, ParasiticDensityAndResidentialCategory)
{
    const struct {
        int sistema, luce;
        double C;
    } casi[] = {{0, 0, 1}, {0, 1, 6}, {1, 0, 6}, {1, 1, 6}, {3, 0, 6}, {6, 0, 6}};
    for (const auto &c : casi) {
        SCOPED_TRACE(testing::Message() << "occupancy control " << c.sistema << ", daylight control " << c.luce);
        for (bool autonoma : {false, true}) {
            SCOPED_TRACE(autonoma ? "lighting zone" : "thermal zone");
            AmbienteProva ambiente;
            CostruttoreProgetto p;
            p.dati().categoria = QStringLiteral("E.2");
            if (autonoma) {
                p.Zona(200, 540, 20, 0.5f, 1);
                ZonaIlluminazione &a = ZoneIlluminazione[1];
                a.usato = QStringLiteral("S");
                a.impianto_installato_illuminazione = 1;
                a.potenza_elettrica_illuminazione = 2000;
                a.superfice = 200;
                a.sistema_controllo_illuminazione = c.sistema;
                a.controllo_luce_illuminazione = c.luce;
                a.Foc = 1;
                CalcolaIlluminazioneZoneAutonome();
            } else {
                ZonaLuce(p, 1, 2000, 200, 0, c.luce, 500, 1, 0, c.sistema);
                CalcolaIlluminazioneZoneTermiche();
            }
            double anno = 0;
            for (int n = 1; n <= 12; ++n) {
                EXPECT_NEAR(EnergiaParassitaZone[n][1], Giorni[n] * c.C * 200 / 365 * 3.6, 1e-3);
                anno += EnergiaParassitaZone[n][1];
            }
            EXPECT_NEAR(anno, c.C * 200 * 3.6, 1e-2);
        }
    }

    // A dwelling's zones: no hours of use, the parasitic energy only where there is a lamp power.
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme");
    ZonaLuce(p, 1, 500, 80, 0, 0, 500, 1, 0, 3);
    ZonaLuce(p, 2, 0, 80, 0, 0, 500, 1, 0, 3);
    CalcolaIlluminazioneZoneTermiche();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(EnergiaIlluminazioneInterna[n], 0);
        EXPECT_NEAR(EnergiaParassitaZone[n][1], Giorni[n] * 6 * 80 / 365 * 3.6, 1e-3);
        EXPECT_EQ(EnergiaParassitaZone[n][2], 0);   // no power, no parasitic energy
    }
}

TEST(Illuminazione, ExteriorLightingIsComputedOnceWhateverTheZones)
{
    const auto esterna = [](double K, int n) { return Giorni[n] * 1500 / 365 * 3.6 * K / 1000; };
    for (int zone : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << zone << " lit zones");
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        p.dati().categoria = QStringLiteral("E.2");
        p.dati().ill_est_potenza = 1500;
        p.Zona(50, 135);   // no lighting plant: never computed
        for (int z = 0; z < zone; ++z)
            ZonaLuce(p, 2 + z, 400, 40);
        CalcolaIlluminazioneZoneTermiche();
        for (int n = 1; n <= 12; ++n) {
            EXPECT_NEAR(EnergiaIlluminazioneEsterna[n], esterna(4200, n), 1e-3);
            EXPECT_NEAR(FabbisognoIlluminazione[n],
                        EnergiaIlluminazioneInterna[n] + EnergiaParassitaInterna[n] + EnergiaIlluminazioneEsterna[n], 1e-3);
        }
        p.dati().ill_est_sistema_controllo = 1;
        CalcolaIlluminazioneZoneTermiche();
        EXPECT_NEAR(EnergiaIlluminazioneEsterna[1], esterna(2100, 1), 1e-3);
    }
    // A services pass without interior lighting computes the exterior lighting alone, also beside a
    // lighting zone without a plant.
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.Zona(100, 270);
    p.dati().ill_est_potenza = 1500;
    p.dati().numero_zone_illuminazione = 1;
    ZoneIlluminazione[1].usato = QStringLiteral("S");
    ZoneIlluminazione[1].impianto_installato_illuminazione = 0;
    AzzeraRisultati();
    CalcolaServizi();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_NEAR(EnergiaIlluminazioneEsterna[n], esterna(4200, n), 1e-3);
        EXPECT_EQ(FabbisognoIlluminazione[n], EnergiaIlluminazioneEsterna[n]);
    }
}

QString Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Illuminazione, DeveloperFilesOfAutonomousZonesOnly)
{
    AmbienteProva ambiente;
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    ambiente.cartella = cartella.path();
    ambiente.impostazioni.u_misura = QStringLiteral("MJ");
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    // Em at the band limits: 300 band 1, 500 band 2, 750 band 3. The bands meet: 300.0005, above 300 and
    // up to 500, is band 2 (it had fallen in the gap below 300.001 and been taken for band 3).
    const float illuminamenti[] = {300, 500, 300.0005f, 750};
    const char *coefficienteA[] = {"1,2425", "0,9432", "0,9432", "0,6692"};
    for (int i = 1; i <= 4; ++i) {
        ZonaIlluminazione &z = ZoneIlluminazione[std::size_t(i)];
        z.usato = QStringLiteral("S");
        z.descrizione = QStringLiteral("Ufficio %1").arg(i);
        z.impianto_installato_illuminazione = 1;
        z.potenza_elettrica_illuminazione = 800;
        z.superfice = 60;
        z.lx_illuminazione = illuminamenti[i - 1];
        z.Foc = 1;
    }
    const QString primo = QDir(cartella.path()).filePath(QStringLiteral("risultatiIlluminazione.csv"));
    const QString secondo = QDir(cartella.path()).filePath(QStringLiteral("risultatiIlluminazione2.csv"));

    CalcolaIlluminazioneZoneAutonome();   // developer mode off
    EXPECT_FALSE(QFile::exists(primo));
    EXPECT_TRUE(TestoDumpIlluminazione[1].isEmpty());

    ambiente.impostazioni.ModalitaDebug = 1;
    CalcolaIlluminazioneZoneTermiche();   // the thermal-zone variant writes nothing
    EXPECT_FALSE(QFile::exists(primo));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    CalcolaIlluminazioneZoneAutonome();
    QLocale::setDefault(QLocale::c());
    for (int i = 1; i <= 4; ++i) {
        const QStringList righe = TestoDumpIlluminazione[std::size_t(i)].split(QStringLiteral("\r\n"));
        ASSERT_EQ(righe.size(), 15);   // header, 12 months, total, empty after the last break
        EXPECT_EQ(righe[0], QStringLiteral("Mese;Foc;Fa;Fdc;Fds;a;b;CD,S,n;FD,n;Fo;WL,t;tD;tN;F0;Qa;Qp"));
        const QStringList gennaio = righe[1].split(QLatin1Char(';'));
        ASSERT_EQ(gennaio.size(), 16);
        EXPECT_EQ(gennaio[5], QLatin1String(coefficienteA[i - 1])) << i;
        EXPECT_EQ(gennaio[10], gennaio[14]);
        EXPECT_TRUE(righe[13].startsWith(QStringLiteral("Totale;;;;;;;;;;;;;;")));
    }
    const QString testo = Leggi(primo);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Zona di illuminazione 1: Ufficio 1\r\n\r\nMese;")));
    const QString testo2 = Leggi(secondo);
    EXPECT_TRUE(testo2.contains(QStringLiteral("\r\nEsterno;0,0;")));
    // The second file's lines as the developer dump's layout lists them: each heading followed by two
    // empty lines, each total between two, one zone line per zone (the total lines keep only their
    // text before the first semicolon here).
    QStringList righe2;
    for (const QString &r : testo2.split(QStringLiteral("\r\n")))
        righe2 << (r.startsWith(QStringLiteral("Zona di illuminazione ")) ? QStringLiteral("zona") : r.section(QLatin1Char(';'), 0, 0));
    const QStringList zone(4, QStringLiteral("zona"));
    const QStringList attese = QStringList{"Illuminazione ARTIFICIALE", "", ""} + zone +
                               QStringList{"", "Totale Qa", "", "", "Illuminazione PARASSITA", "", ""} + zone +
                               QStringList{"", "Totale Qp", "", "", "TOTALE Qa+Qp", "", "", "Illuminazione ESTERNA", "", "",
                                           "Esterno", "", "Totale Qest", "", "", "TOTALE Qa+Qp+Qest", "", ""};
    EXPECT_EQ(righe2, attese);
}

TEST(Illuminazione, ResetClearsResultsButNotLabelsOrEfficiency)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    p.dati().categoria = QStringLiteral("E.2");
    p.dati().fp_tot_ele = 2;
    ZonaLuce(p, 1, 1000, 100);
    ImpostaEtichetteIlluminazione();
    CalcolaIlluminazioneZoneTermiche();
    p.dati().fp_tot_ele = 0;
    AzzeraRisultatiIlluminazione();
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(FabbisognoIlluminazione[n], 0);
        EXPECT_EQ(EnergiaIlluminazioneZone[n][1], 0);
    }
    CalcolaIlluminazioneZoneTermiche();
    EXPECT_EQ(eta_2105_L, 0.5f);   // no factor: the last efficiency stays
    EXPECT_EQ(DescrizioniIlluminazione[4], QStringLiteral("Fabbisogno energ. per l'illuminazione"));
}

// The passes of a run take the lighting's energies again only while every input they read is the
// same: a pass after an input changed gives what the changed project gives with nothing kept. Each
// case changes one input of one zone, or of the building, between two passes.
TEST(Illuminazione, ThePassesKeepNoEnergyOfAnInputSinceChanged)
{
    struct Caso {
        const char *nome;
        std::function<void(CostruttoreProgetto &)> cambia;
    };
    const std::vector<Caso> casi = {
        {"power", [](CostruttoreProgetto &p) { p.zona(2).potenza_elettrica_illuminazione = 1500; }},
        {"area (parasitic)", [](CostruttoreProgetto &p) { p.zona(2).superfice_utile = 140; }},
        {"penetration class", [](CostruttoreProgetto &p) { p.zona(2).penetrazione_luce_illuminazione = 2; }},
        {"daylight control", [](CostruttoreProgetto &p) { p.zona(2).controllo_luce_illuminazione = 0; }},
        {"control system (parasitic)", [](CostruttoreProgetto &p) { p.zona(1).sistema_controllo_illuminazione = 1; }},
        {"illuminance band", [](CostruttoreProgetto &p) { p.zona(2).lx_illuminazione = 250; }},
        {"occupancy control", [](CostruttoreProgetto &p) { p.zona(2).Foc = 0.5f; }},
        {"absence factor", [](CostruttoreProgetto &p) { p.zona(2).Fa = 0.5f; }},
        {"plant removed", [](CostruttoreProgetto &p) { p.zona(2).impianto_installato_illuminazione = 0; }},
        {"category's hours", [](CostruttoreProgetto &p) { p.dati().categoria = QStringLiteral("E.3"); }},
        {"latitude", [](CostruttoreProgetto &p) { p.dati().DatiClimatici.latitudine = 38.3f; }},
    };
    const auto energie = [] {
        return std::make_tuple(EnergiaIlluminazioneZone, EnergiaParassitaZone, FabbisognoIlluminazione);
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        p.dati().categoria = QStringLiteral("E.2");
        p.dati().DatiClimatici.latitudine = 45.28f;
        ZonaLuce(p, 1, 1000, 100);
        ZonaLuce(p, 2, 800, 60, 1, 1, 400, 0.9f, 0.3f);
        decltype(energie()) nei_passi, prima;
        {
            const InvolucroDeiPassi passi;
            InvolucroDeiPassi::Fatto();
            CalcolaIlluminazioneZoneTermiche();
            prima = energie();
            caso.cambia(p);
            CalcolaIlluminazioneZoneTermiche();
            nei_passi = energie();
        }
        CalcolaIlluminazioneZoneTermiche();
        EXPECT_NE(energie(), prima) << "the change shows nothing: the case tests nothing";
        EXPECT_EQ(nei_passi, energie()) << "an energy of the input before was kept";
    }
}

} // namespace
