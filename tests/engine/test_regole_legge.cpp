// The law's rules by the date they are read at: the permit request or the calculation's date, the
// renewable obligations of D.Lgs. 28/2011 All. 3, D.Lgs. 199/2021 All. III and D.Lgs. 5/2026 by kind
// and date on a house, the checks due where a plant is missing, the notice for titles under
// DM 28/10/2025, and the nearly-zero-energy building of DM 26/06/2015 All. 1 § 3.4.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "engine/verifiche_componenti.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using C = ControlloLegge;

TEST(DataRegole, PermitRequestElseTheCalculationDate)
{
    AmbienteProva ambiente;
    ambiente.data = QDate(2026, 12, 19);
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    struct Caso {
        const char *richiesta;
        QDate attesa;
        bool daRichiesta;
    };
    const Caso casi[] = {
        {"15/03/2016", QDate(2016, 3, 15), true},
        {"1/1/2014", QDate(2014, 1, 1), true},   // as typed, day first
        {"", QDate(2026, 12, 19), false},
        {"31/02/2015", QDate(2026, 12, 19), false},   // not a date
        {"30/09/2015", QDate(2015, 9, 30), true},     // the day before DM 26/06/2015 applies
        {"01/10/2015", QDate(2015, 10, 1), true},
        {"30/05/2012", QDate(2012, 5, 30), true},     // the day before D.Lgs. 28/2011 art. 11 applies
        {"31/05/2012", QDate(2012, 5, 31), true},
    };
    for (const Caso &c : casi) {
        casa.dati().DataRichiestaTitolo = QString::fromLatin1(c.richiesta);
        const DataRegole d = DataRegoleLegge();
        EXPECT_EQ(d.data, c.attesa) << c.richiesta;
        EXPECT_EQ(d.richiestaTitolo, c.daRichiesta) << c.richiesta;
        EXPECT_TRUE(TestoDataVerifiche().contains(c.attesa.toString(QStringLiteral("dd/MM/yyyy")))) << c.richiesta;
        EXPECT_EQ(TestoDataVerifiche().contains(QStringLiteral("titolo edilizio non indicata")), !c.daRichiesta);
        // A title before DM 26/06/2015 came into force is told so.
        EXPECT_EQ(TestoDataVerifiche().contains(QStringLiteral("ai titoli richiesti dal 01/10/2015")), c.attesa < QDate(2015, 10, 1));
        EXPECT_EQ(TestoDataVerifiche().contains(QStringLiteral("nessun obbligo di fonti rinnovabili per la data")),
                  c.attesa < QDate(2012, 5, 31));
    }

    // The rules that already went by the year follow the same date: Yie of the walls and the U limits
    // of the structures of a 2014 permit are those of the older rules (DPR 59/2009: Yie 0.12 for walls).
    casa.dati().DataRichiestaTitolo = QStringLiteral("10/06/2014");
    EXPECT_FLOAT_EQ(LimiteYie(false, DataRegoleLegge().data), 0.12f);
    int pareti = 0;
    for (const RigaParametriDinamici &r : VerificheParametriDinamici()) {
        if (r.tipo.startsWith(QLatin1String("verticale")) && r.limite > 0) {
            EXPECT_FLOAT_EQ(r.limite, 0.12f) << r.slot;
            ++pareti;
        }
    }
    EXPECT_EQ(pareti, 3);   // the walls facing E, S and W; the north one is not checked
    ambiente.impostazioni.TrasmTermStruVertOpache[5] = 0.34f;   // the settings' zone E for older permits
    VerificaTrasmittanzeStrutture();
    EXPECT_FLOAT_EQ(trasmittanza_limite[1], 0.34f);
    casa.dati().DataRichiestaTitolo = QStringLiteral("10/06/2016");
    VerificaTrasmittanzeStrutture();
    EXPECT_NE(trasmittanza_limite[1], 0.34f);
}

TEST(DataRegole, TitlesUnderDM28102025CarryTheNotice)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().DataRichiestaTitolo = QStringLiteral("02/06/2026");
    EXPECT_TRUE(AvvisoDM28102025().isEmpty());
    casa.dati().DataRichiestaTitolo = QStringLiteral("03/06/2026");
    const QString avviso = AvvisoDM28102025();
    EXPECT_TRUE(avviso.contains(QStringLiteral("DM 28/10/2025")));
    EXPECT_TRUE(avviso.contains(QStringLiteral("GU SG n. 283 del 05/12/2025")));
    EXPECT_TRUE(avviso.contains(QStringLiteral("regole del DM 26/06/2015")));
    // Without a permit date the calculation's date decides.
    casa.dati().DataRichiestaTitolo.clear();
    ambiente.data = QDate(2026, 5, 1);
    EXPECT_TRUE(AvvisoDM28102025().isEmpty());
    ambiente.data = QDate(2026, 7, 1);
    EXPECT_FALSE(AvvisoDM28102025().isEmpty());
}

// Beside the verdicts: a title before 1/10/2015 is told its regime (D.Lgs. 192/2005 and DPR 59/2009)
// and that the checks are not that regime's; a site in the province of Bolzano that the province's rules
// (DPP 20/4/2020 n. 16) apply and the verdicts are the national ones, for reference.
TEST(DataRegole, NoticesOfTheRegimeAndOfTheProvinceOfBolzano)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().DatiClimatici.provincia = QStringLiteral("MI");
    const auto avvisi = [] { return AvvisiVerifiche().join(QLatin1Char('|')); };
    casa.dati().DataRichiestaTitolo = QStringLiteral("30/09/2015");
    EXPECT_TRUE(avvisi().contains(QStringLiteral("si applicano il D.Lgs. 192/2005 e il DPR 59/2009")));
    EXPECT_TRUE(TestoDataVerifiche().contains(QStringLiteral("regime D.Lgs. 192/2005 e DPR 59/2009, verifiche non eseguite")));
    EXPECT_FALSE(TestoDataVerifiche().contains(QStringLiteral(": requisiti DM 26/06/2015")));
    casa.dati().DataRichiestaTitolo = QStringLiteral("01/10/2015");
    EXPECT_TRUE(avvisi().isEmpty());
    EXPECT_TRUE(TestoDataVerifiche().contains(QStringLiteral(": requisiti DM 26/06/2015")));
    casa.dati().DatiClimatici.provincia = QStringLiteral(" bz");
    EXPECT_EQ(avvisi(), AvvisoProvinciaBolzano());
    EXPECT_TRUE(AvvisoProvinciaBolzano().contains(QStringLiteral("DPP 20 aprile 2020, n. 16")));
    EXPECT_TRUE(AvvisoProvinciaBolzano().contains(QStringLiteral("a solo titolo di riferimento")));
    // Trento's own rules are applied, not told of.
    casa.dati().DatiClimatici.provincia = QStringLiteral("TN");
    EXPECT_TRUE(avvisi().isEmpty());
}

// The obligations on the house (100 m² useful, 100 m² floor on the ground: S = 100 m²) by kind and
// date, as the decrees write them: D.Lgs. 28/2011 All. 3 § 1 and § 3 (P = S / K), § 6 (public
// buildings: the obligations "incrementati del 10%"), DL 244/2016 (the 50 % step moved to 1/1/2018),
// D.Lgs. 199/2021 All. III § 1-3 (60 %, P = k S, k 0.05 new, 0.025 existing; public buildings 65 % and
// 65 % and P + 10 %), D.Lgs. 5/2026 art. 29 (new 60/60, first level 40/40, second level and plant
// renovation 15 % of heating and cooling; public buildings 5 points more and P + 10 %). Before D.Lgs.
// 5/2026 a renovation is bound only as a "ristrutturazione rilevante" (D.Lgs. 28/2011 art. 2 c. 1 m,
// art. 11): more than 1000 m² with the whole envelope renovated, and then by the new buildings' shares.
TEST(ObblighiRinnovabili, KindTimesDateOnAHouse)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    struct Caso {
        int ambito;
        const char *data;
        int pubblico;
        float acs, totale, clima, potenza;
        float area = 100;     // useful floor area
        int involucro = 0;    // the whole envelope renovated
    };
    const Caso casi[] = {
        {0, "30/05/2012", 0, 0, 0, 0, 0},                   // before D.Lgs. 28/2011 art. 11 applies
        {0, "31/05/2012", 0, 0.50f, 0.20f, 0, 100.0f / 80},
        {0, "31/12/2013", 0, 0.50f, 0.20f, 0, 100.0f / 80},
        {0, "31/12/2013", 1, 0.55f, 0.22f, 0, 100.0f / 80 * 1.1f},   // All. 3 § 6: "incrementati del 10%"
        {0, "01/01/2014", 0, 0.50f, 0.35f, 0, 100.0f / 65},
        {0, "01/01/2014", 1, 0.55f, 0.385f, 0, 100.0f / 65 * 1.1f},
        {0, "15/06/2017", 0, 0.50f, 0.35f, 0, 100.0f / 50}, // DL 244/2016: 35 % through 2017
        {0, "01/01/2018", 0, 0.50f, 0.50f, 0, 100.0f / 50},
        {0, "01/01/2018", 1, 0.55f, 0.55f, 0, 100.0f / 50 * 1.1f},
        // A first-level renovation of the 100 m² house is no relevant renovation, ticked or not.
        {5, "15/03/2016", 0, 0, 0, 0, 0},
        {5, "15/03/2016", 0, 0, 0, 0, 0, 100, 1},
        {5, "15/03/2016", 0, 0, 0, 0, 0, 1200, 0},
        // D.Lgs. 28/2011 art. 2 c. 1 m: "superficie utile superiore a 1000 metri quadrati".
        {5, "15/03/2016", 0, 0, 0, 0, 0, 1000, 1},
        {5, "15/03/2016", 0, 0.50f, 0.35f, 0, 100.0f / 65, 1200, 1},
        {5, "15/03/2016", 0, 0, 0, 0, 0, 1000, 1},        // exactly 1000 m² is not "superiore a 1000"
        {5, "01/03/2021", 0, 0, 0, 0, 0},
        {5, "12/06/2022", 0, 0.50f, 0.50f, 0, 100.0f / 50, 1200, 1},
        {6, "12/06/2022", 0, 0, 0, 0, 0},                   // second level: no obligation before 2026
        {6, "12/06/2022", 0, 0.50f, 0.50f, 0, 100.0f / 50, 1200, 1},   // unless a relevant renovation
        {0, "13/06/2022", 0, 0.60f, 0.60f, 0, 0.05f * 100},
        {0, "13/06/2022", 1, 0.65f, 0.65f, 0, 0.05f * 100 * 1.1f},
        {3, "10/10/2024", 0, 0.60f, 0.60f, 0, 0.05f * 100},
        {5, "10/10/2024", 0, 0, 0, 0, 0},
        {5, "10/10/2024", 0, 0.60f, 0.60f, 0, 0.025f * 100, 1200, 1},   // an existing building: k 0.025
        {5, "10/10/2024", 1, 0.65f, 0.65f, 0, 0.025f * 100 * 1.1f, 1200, 1},
        {5, "15/01/2026", 0, 0, 0, 0, 0},
        {11, "10/10/2024", 0, 0, 0, 0, 0},
        {0, "02/08/2026", 0, 0.60f, 0.60f, 0, 0.05f * 100},
        {0, "03/08/2026", 0, 0.60f, 0.60f, 0, 0.05f * 100},
        {5, "03/08/2026", 0, 0.40f, 0.40f, 0, 0.025f * 100},   // D.Lgs. 5/2026 binds every first level
        {6, "03/08/2026", 0, 0, 0, 0.15f, 0.025f * 100},
        {11, "03/08/2026", 0, 0, 0, 0.15f, 0.025f * 100},
        {0, "03/08/2026", 1, 0.65f, 0.65f, 0, 0.05f * 100 * 1.1f},
        {6, "03/08/2026", 1, 0, 0, 0.20f, 0.025f * 100 * 1.1f},
        {7, "03/08/2026", 0, 0, 0, 0, 0},                   // an energy upgrade alone
        {9, "03/08/2026", 0, 0, 0, 0, 0},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.ambito) + " " + c.data + (c.pubblico ? " public" : "") + " " +
                     std::to_string(int(c.area)) + " m²" + (c.involucro ? " whole envelope" : ""));
        casa.dati().ambito2015 = c.ambito;
        casa.dati().DataRichiestaTitolo = QString::fromLatin1(c.data);
        casa.dati().EdificioPubblico = c.pubblico;
        casa.dati().area_pavi = c.area;
        casa.dati().involucro_ristrutturato = c.involucro;
        CalcolaObblighiRinnovabili();
        EXPECT_FLOAT_EQ(rinno_perc_acs_lim, c.acs);
        EXPECT_FLOAT_EQ(rinno_perc_tot_lim, c.totale);
        EXPECT_FLOAT_EQ(rinno_perc_clima_lim, c.clima);
        EXPECT_NEAR(rinno_P_installata_lim, c.potenza, 1e-5f);
        EXPECT_EQ(ControlloDovuto(c.ambito, C::QuotaRinnovabileAcs), c.acs > 0);
        EXPECT_EQ(ControlloDovuto(c.ambito, C::QuotaRinnovabileTotale), c.totale > 0);
        EXPECT_EQ(ControlloDovuto(c.ambito, C::QuotaRinnovabileClimatizzazione), c.clima > 0);
        EXPECT_EQ(ControlloDovuto(c.ambito, C::PotenzaRinnovabile), c.potenza > 0);
    }
}

TEST(ObblighiRinnovabili, FootprintFromTheProjectAndTheSharesReached)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().ambito2015 = 0;
    casa.dati().DataRichiestaTitolo = QStringLiteral("10/10/2024");
    // Two storeys of 100 m² over a footprint of 60 m²: the power follows the footprint, not the floor area.
    casa.dati().area_pavi = 200;
    casa.struttura(8).superficie = 60;
    QString origine;
    EXPECT_FLOAT_EQ(SuperficieInPianta(&origine), 60);
    EXPECT_EQ(origine, QStringLiteral("strutture verso il terreno"));
    // A basement wall against the ground, facing south, is not in the outline on the ground.
    casa.Struttura(1, AdiacenzaTerreno, casa.struttura(1).struttura_tipo, 25, QStringLiteral("S"));
    EXPECT_FLOAT_EQ(SuperficieInPianta(), 60);
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_P_installata_lim, 0.05f * 60);
    // Without a floor on the ground: the useful floor area over the storeys.
    casa.struttura(8).adiacenza = AdiacenzaEsterno;
    casa.dati().numero_piani = 2;
    EXPECT_FLOAT_EQ(SuperficieInPianta(&origine), 100);
    EXPECT_EQ(origine, QStringLiteral("superficie utile divisa per il numero di piani"));
    // The notes say so, since the power then rests on an estimate.
    ElencoNote.Azzera();
    VerificaDatiCalcolo();
    EXPECT_TRUE(QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(QLatin1Char('\n')).contains(
        QStringLiteral("la superficie in pianta S per la potenza elettrica da fonti rinnovabili è posta pari alla "
                       "superficie utile divisa per il numero di piani")));
    // In Milan the same house of a 2024 title: D.Lgs. 199/2021 All. III's 0.05 S = 5 kW, not the
    // regional S / 50 = 2 kW (a region may raise the national obligation, not lower it).
    casa.dati().DatiClimatici.provincia = QStringLiteral("MI");
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_P_installata_lim, 5);

    ripartizioni_energia_primaria_ren[0] = ValoriServizi{.H = 100, .C = 20, .W = 30};
    ripartizioni_energia_primaria_tot[0] = ValoriServizi{.H = 400, .C = 50, .W = 50};
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_acs, 30.0f / 50);
    EXPECT_FLOAT_EQ(rinno_perc_tot, 150.0f / 500);
    EXPECT_FLOAT_EQ(rinno_perc_clima, 120.0f / 450);
}

// Lombardia's P = S / 50 against the national rule of each date, for a footprint of 100 m²: the
// stricter of the two (D.Lgs. 28/2011 All. 3 § 3: S/80 to 2013, S/65 to 2016, S/50 from 2017;
// D.Lgs. 199/2021 All. III: 0.05 S new, 0.025 S existing).
TEST(ObblighiRinnovabili, LombardiaAsksTheStricterOfItsRuleAndTheNationalOne)
{
    struct Caso {
        const char *data;
        GruppoRinnovabili gruppo;
        bool pubblico;
        float potenza;
    };
    const Caso casi[] = {
        {"01/06/2013", GruppoRinnovabili::Nuovo, false, 2.0f},        // S/50 above S/80
        {"01/06/2015", GruppoRinnovabili::Nuovo, false, 2.0f},        // S/50 above S/65
        {"01/06/2015", GruppoRinnovabili::Nuovo, true, 2.0f * 1.1f},
        {"01/06/2019", GruppoRinnovabili::Nuovo, false, 2.0f},        // the same rule
        {"10/10/2024", GruppoRinnovabili::Nuovo, false, 5.0f},        // 0.05 S above S/50
        {"10/10/2024", GruppoRinnovabili::Nuovo, true, 5.5f},
        {"03/08/2026", GruppoRinnovabili::SecondoLivello, false, 2.5f},   // 0.025 S above S/50
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.data);
        const QDate data = QDate::fromString(QString::fromLatin1(c.data), QStringLiteral("dd/MM/yyyy"));
        const ObblighiRinnovabili l = ObblighiRinnovabiliPerData(data, c.gruppo, c.pubblico, 100, RegioneRegole::Lombardia);
        const ObblighiRinnovabili n = ObblighiRinnovabiliPerData(data, c.gruppo, c.pubblico, 100, RegioneRegole::Nazionale);
        EXPECT_NEAR(l.potenza, c.potenza, 1e-5f);
        EXPECT_GE(l.potenza, n.potenza);
        // The formula the report prints is the one that gave the power.
        EXPECT_NEAR(l.K > 0 ? 100 / l.K * l.fattore : l.k * 100 * l.fattore, l.potenza, 1e-5f);
    }
}

// The regions' own shares for a building bound as new, where they ask more than the national rule of the
// date (the higher of the two, public building or not): Lombardia 50 % and 50 % from 1/1/2016, its new
// buildings nearly zero by DGR X/3868/2015 (D.Lgs. 28/2011 All. 3 § 1 c), which DL 244/2016 put off
// to 2018 only nationally); Emilia-Romagna 35 % of the total from 31/5/2012, 50 % from 1/1/2017,
// 70 % and 70 % from 1/1/2024 (DGR 1261/2022); the province of Trento 65 % of the total for new
// buildings from 1/10/2022. Expected values from tests/engine/mano/regole_regionali.py.
TEST(ObblighiRinnovabili, RegionsAskTheirOwnSharesWhereHigher)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();   // 100 m², below the 1000 m² of a relevant renovation
    using G = GruppoRinnovabili;
    using R = RegioneRegole;
    struct Caso {
        const char *data;
        G gruppo;
        bool pubblico;
        R regione;
        float acs, totale;
    };
    const Caso casi[] = {
        {"31/12/2015", G::Nuovo, false, R::Lombardia, 0.5f, 0.35f},
        {"01/01/2016", G::Nuovo, false, R::Lombardia, 0.5f, 0.5f},
        {"01/01/2016", G::Nuovo, false, R::Nazionale, 0.5f, 0.35f},
        // D.Lgs. 28/2011 All. 3 § 6 raises the share that binds the building, the region's 50 % of the
        // total: 55 %, as a public first-level renovation of the same dates (matrix rows 16, 18).
        {"01/01/2016", G::Nuovo, true, R::Lombardia, 0.55f, 0.55f},
        {"15/06/2017", G::Nuovo, true, R::Lombardia, 0.55f, 0.55f},
        {"31/12/2017", G::Nuovo, false, R::Lombardia, 0.5f, 0.5f},
        {"01/01/2018", G::Nuovo, true, R::Lombardia, 0.55f, 0.55f},
        {"01/06/2016", G::SecondoLivello, false, R::Lombardia, 0, 0},
        {"10/10/2024", G::Nuovo, false, R::Lombardia, 0.6f, 0.6f},
        {"31/05/2012", G::Nuovo, false, R::EmiliaRomagna, 0.5f, 0.35f},
        {"31/05/2012", G::Nuovo, false, R::Nazionale, 0.5f, 0.2f},
        {"31/12/2016", G::Nuovo, false, R::EmiliaRomagna, 0.5f, 0.35f},
        {"01/01/2017", G::Nuovo, false, R::EmiliaRomagna, 0.5f, 0.5f},
        {"01/01/2017", G::Nuovo, true, R::EmiliaRomagna, 0.55f, 0.55f},
        // D.Lgs. 199/2021 sets the public buildings' own 65 %, which the region's 70 % for every building
        // passes and does not raise.
        {"31/12/2023", G::Nuovo, true, R::EmiliaRomagna, 0.65f, 0.65f},
        {"01/01/2024", G::Nuovo, false, R::EmiliaRomagna, 0.7f, 0.7f},
        {"01/01/2024", G::Nuovo, true, R::EmiliaRomagna, 0.7f, 0.7f},
        {"01/01/2024", G::Nuovo, false, R::Nazionale, 0.6f, 0.6f},
        {"03/08/2026", G::Nuovo, false, R::EmiliaRomagna, 0.7f, 0.7f},
        {"03/08/2026", G::PrimoLivello, false, R::EmiliaRomagna, 0.4f, 0.4f},
        // The province of Trento's 65 % of the total for new buildings from 1/10/2022.
        {"30/09/2022", G::Nuovo, false, R::ProvinciaTrento, 0.6f, 0.6f},
        {"01/10/2022", G::Nuovo, false, R::ProvinciaTrento, 0.6f, 0.65f},
        {"01/10/2022", G::Nuovo, true, R::ProvinciaTrento, 0.65f, 0.65f},
        {"03/08/2026", G::Nuovo, false, R::ProvinciaTrento, 0.6f, 0.65f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.data << " region " << int(c.regione) << (c.pubblico ? " public" : ""));
        const QDate data = QDate::fromString(QString::fromLatin1(c.data), QStringLiteral("dd/MM/yyyy"));
        const ObblighiRinnovabili o = ObblighiRinnovabiliPerData(data, c.gruppo, c.pubblico, 100, c.regione);
        EXPECT_NEAR(o.acs, c.acs, 1e-6f);
        EXPECT_NEAR(o.totale, c.totale, 1e-6f);
    }
    // A relevant renovation (more than 1000 m², the whole envelope) is bound as new: Emilia-Romagna's 70 %
    // binds it, Trento's 65 % is the new buildings' alone.
    DatiProgetto.area_pavi = 1200;
    DatiProgetto.involucro_ristrutturato = 1;
    const QDate d2024(2024, 6, 1);
    EXPECT_NEAR(ObblighiRinnovabiliPerData(d2024, G::PrimoLivello, false, 100, R::EmiliaRomagna).totale, 0.7f, 1e-6f);
    EXPECT_NEAR(ObblighiRinnovabiliPerData(d2024, G::PrimoLivello, false, 100, R::ProvinciaTrento).totale, 0.6f, 1e-6f);
    CostruttoreProgetto::Casa();
    // The archive's names, either spelling; the calculation asks it of a Milan house, not of one in Asti.
    EXPECT_EQ(RegioneRegoleDaNome(QStringLiteral(" Emilia-Romagna ")), R::EmiliaRomagna);
    EXPECT_EQ(RegioneRegoleDaNome(QStringLiteral("EMILIA ROMAGNA")), R::EmiliaRomagna);
    EXPECT_EQ(RegioneRegoleDaNome(QStringLiteral("Piemonte")), R::Nazionale);
    DatiProgetto.ambito2015 = 0;
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2016");
    for (const auto &[provincia, totale] : {std::pair{"MI", 0.5f}, std::pair{"AT", 0.35f}, std::pair{" tn ", 0.35f}}) {
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(provincia);
        CalcolaObblighiRinnovabili();
        EXPECT_FLOAT_EQ(rinno_perc_tot_lim, totale) << provincia;
    }
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2024");
    for (const auto &[provincia, totale] : {std::pair{" tn ", 0.65f}, std::pair{"AT", 0.6f}}) {
        DatiProgetto.DatiClimatici.provincia = QString::fromLatin1(provincia);
        CalcolaObblighiRinnovabili();
        EXPECT_FLOAT_EQ(rinno_perc_tot_lim, totale) << provincia;
    }
}

// The matrix of docs/ledger/matrice_verifiche.md: kind of works x title date x region x public building
// x historic centre. Lombardia binds a first-level renovation of any area to D.Lgs. 28/2011 All. 3 from
// 1/1/2016 (50 % / 50 %, P = S / 50), keeps DL 244/2016's 35 % in 2017 for a relevant renovation that is
// not first-level, and a zone A halves the shares of D.Lgs. 28/2011 (not the power, not those of
// D.Lgs. 199/2021). Expected values from tests/engine/mano/matrice_rinnovabili.py.
TEST(ObblighiRinnovabili, MatrixOfKindDateRegionPublicAndHistoricCentre)
{
    AmbienteProva ambiente;
    CostruttoreProgetto::Casa();
    using G = GruppoRinnovabili;
    using R = RegioneRegole;
    struct Caso {
        const char *data;
        G gruppo;
        bool rilevante;   // more than 1000 m² with the whole envelope renovated
        bool pubblico;
        R regione;
        bool centro_storico;
        float S;
        float acs, totale, potenza;
    };
    const Caso casi[] = {
        {"15/06/2017", G::PrimoLivello, false, false, R::Lombardia, false, 96, 0.50f, 0.50f, 1.92f},
        {"01/01/2021", G::PrimoLivello, false, false, R::Lombardia, false, 96, 0.50f, 0.50f, 1.92f},
        {"01/01/2021", G::PrimoLivello, false, false, R::Nazionale, false, 96, 0, 0, 0},
        {"31/12/2015", G::PrimoLivello, false, false, R::Lombardia, false, 96, 0, 0, 0},
        {"01/01/2021", G::PrimoLivello, false, true, R::Lombardia, false, 96, 0.55f, 0.55f, 2.112f},
        {"01/01/2021", G::PrimoLivello, false, false, R::Lombardia, true, 96, 0.25f, 0.25f, 1.92f},
        {"10/10/2024", G::PrimoLivello, false, false, R::Lombardia, false, 96, 0.50f, 0.50f, 1.92f},
        // From 13/6/2022 D.Lgs. 199/2021 art. 26 replaces art. 11 with no halving: the region's shares
        // whole in a zone A, whatever the region binds the works to.
        {"10/10/2024", G::PrimoLivello, false, false, R::Lombardia, true, 96, 0.50f, 0.50f, 1.92f},
        {"13/06/2022", G::PrimoLivello, false, false, R::Lombardia, true, 96, 0.50f, 0.50f, 1.92f},
        {"12/06/2022", G::PrimoLivello, false, false, R::Lombardia, true, 96, 0.25f, 0.25f, 1.92f},
        {"10/10/2024", G::PrimoLivello, false, true, R::Lombardia, true, 96, 0.55f, 0.55f, 2.112f},
        {"15/06/2017", G::SecondoLivello, true, false, R::Lombardia, false, 677.5f, 0.50f, 0.35f, 13.55f},
        {"15/06/2017", G::PrimoLivello, true, false, R::Lombardia, false, 677.5f, 0.50f, 0.50f, 13.55f},
        {"15/06/2017", G::Nuovo, false, false, R::Lombardia, false, 677.5f, 0.50f, 0.50f, 13.55f},
        {"15/06/2017", G::SecondoLivello, true, false, R::Nazionale, false, 677.5f, 0.50f, 0.35f, 13.55f},
        {"15/06/2017", G::SecondoLivello, true, false, R::Lombardia, true, 677.5f, 0.25f, 0.175f, 13.55f},
        {"01/03/2021", G::Nuovo, false, false, R::Nazionale, true, 100, 0.25f, 0.25f, 2.0f},
        {"01/03/2021", G::Nuovo, false, true, R::Nazionale, true, 100, 0.275f, 0.275f, 2.2f},
        {"12/06/2022", G::Nuovo, false, false, R::Nazionale, true, 100, 0.25f, 0.25f, 2.0f},
        {"13/06/2022", G::Nuovo, false, false, R::Nazionale, true, 100, 0.60f, 0.60f, 5.0f},
        {"01/06/2013", G::Nuovo, false, false, R::Nazionale, true, 100, 0.25f, 0.10f, 1.25f},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.data << " group " << int(c.gruppo) << (c.rilevante ? " relevant" : "")
                                        << (c.pubblico ? " public" : "") << " region " << int(c.regione)
                                        << (c.centro_storico ? " zone A" : ""));
        DatiProgetto.area_pavi = c.rilevante ? 1200 : 100;
        DatiProgetto.involucro_ristrutturato = c.rilevante ? 1 : 0;
        const QDate data = QDate::fromString(QString::fromLatin1(c.data), QStringLiteral("dd/MM/yyyy"));
        const ObblighiRinnovabili o = ObblighiRinnovabiliPerData(data, c.gruppo, c.pubblico, c.S, c.regione, c.centro_storico);
        EXPECT_NEAR(o.acs, c.acs, 1e-6f);
        EXPECT_NEAR(o.totale, c.totale, 1e-6f);
        EXPECT_NEAR(o.potenza, c.potenza, 1e-4f);
        // The formula the report prints is the one that gave the power.
        if (o.potenza > 0)
            EXPECT_NEAR(o.K > 0 ? c.S / o.K * o.fattore : o.k * c.S * o.fattore, o.potenza, 1e-4f);
        EXPECT_EQ(o.decreto.isEmpty(), !(c.acs > 0));
    }

    // The project's own ticks and site, through the calculation's step and the checks due: the Milan
    // house's first-level renovation of 2021 in a historic centre.
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().ambito2015 = 5;
    casa.dati().DataRichiestaTitolo = QStringLiteral("01/01/2021");
    casa.dati().DatiClimatici.provincia = QStringLiteral("MI");
    casa.dati().centro_storico = 1;
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_acs_lim, 0.25f);
    EXPECT_FLOAT_EQ(rinno_perc_tot_lim, 0.25f);
    EXPECT_NEAR(rinno_P_installata_lim, rinno_S_pianta / 50, 1e-5f);
    for (const C c : {C::QuotaRinnovabileAcs, C::QuotaRinnovabileTotale, C::PotenzaRinnovabile})
        EXPECT_TRUE(ControlloDovuto(5, c)) << int(c);
    EXPECT_FALSE(ControlloDovuto(5, C::QuotaRinnovabileClimatizzazione));
    // The verdicts' heading says the shares are halved, and from D.Lgs. 199/2021 that they are not, in
    // the report's own sentence for the shares it asks.
    EXPECT_TRUE(TestoDataVerifiche().endsWith(QStringLiteral("quote percentuali ridotte del 50% (D.Lgs. 28/2011 art. 11 "
                                                             "c. 1); la potenza elettrica non è ridotta")));
    casa.dati().DataRichiestaTitolo = QStringLiteral("13/06/2022");
    EXPECT_TRUE(TestoDataVerifiche().contains(QStringLiteral("quote percentuali non ridotte")));
    EXPECT_FALSE(TestoDataVerifiche().contains(QStringLiteral("ridotte del 50% (")));
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_tot_lim, 0.5f);
    casa.dati().DataRichiestaTitolo = QStringLiteral("01/01/2021");
    // In Asti the same works ask nothing.
    casa.dati().DatiClimatici.provincia = QStringLiteral("AT");
    CalcolaObblighiRinnovabili();
    EXPECT_FLOAT_EQ(rinno_perc_tot_lim, 0);
    EXPECT_FALSE(ControlloDovuto(5, C::PotenzaRinnovabile));
}

// DM 26/06/2015 Allegato 1 § 3.3 and § 5.3 check the efficiency of a plant the building has: without
// a cooling plant or hot water, their efficiency checks are not asked; the needs still are.
TEST(ControlliDovuti, NoEfficiencyCheckOfAPlantNotInstalled)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    ASSERT_FALSE(VerificaImpiantoRaffrescamento());
    EXPECT_FALSE(ControlloDovuto(0, C::EfficienzaRaffrescamento));
    EXPECT_TRUE(ControlloDovuto(0, C::FabbisognoRaffrescamento));
    EXPECT_TRUE(ControlloDovuto(0, C::EfficienzaAcs));
    casa.dati().acqua_calda = 0;
    EXPECT_FALSE(ControlloDovuto(0, C::EfficienzaAcs));
    casa.zona(1).raffrescamento.impianto_installato = 1;
    ASSERT_TRUE(VerificaImpiantoRaffrescamento());
    EXPECT_TRUE(ControlloDovuto(0, C::EfficienzaRaffrescamento));
    EXPECT_FALSE(ControlloDovuto(7, C::EfficienzaRaffrescamento));   // the kind's own table still holds
}

// The summer solar area's limit (DM 26/06/2015 App. A Tab. 11) binds titles requested from 1/10/2015:
// a title of 2014 is not judged on it, the decree's first day is; H'T beside it keeps its own rule.
TEST(ControlliDovuti, TheSummerSolarAreaFollowsTheTitlesDate)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    const std::pair<const char *, bool> casi[] = {
        {"10/06/2014", false}, {"30/09/2015", false}, {"01/10/2015", true}, {"15/03/2019", true}};
    for (const auto &[richiesta, dovuto] : casi) {
        casa.dati().DataRichiestaTitolo = QString::fromLatin1(richiesta);
        EXPECT_EQ(ControlloDovuto(0, C::AreaSolareEstiva), dovuto) << richiesta;
        EXPECT_TRUE(ControlloDovuto(0, C::TrasmissioneHT)) << richiesta;
    }
    // The kind's own table still holds after the decree's first day.
    EXPECT_FALSE(ControlloDovuto(9, C::AreaSolareEstiva));
}

// § 3.4: every requirement of § 3.3 point 2 b) "determinati con i valori vigenti dal 1° gennaio 2019
// per gli edifici pubblici e dal 1° gennaio 2021 per tutti gli altri edifici" (the column (2) reference
// building, whatever the title's date) and the renewable shares of D.Lgs. 28/2011 All. 3 § 1 c) (50 %
// and 50 %, 55 % for a public building by § 6; from D.Lgs. 199/2021 the new buildings' 60 % and 60 %).
TEST(EdificioQuasiZero, EveryRequirementAndTheShares)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().DataRichiestaTitolo = QStringLiteral("15/03/2016");
    casa.zona(1).raffrescamento.impianto_installato = 1;
    const auto rispetta = [] {
        CalcoloNonValido = 0;
        ssuv = 1.0f;            // Tab. 10 zone E, S/V >= 0.7: 0.50
        H_primo_T = 0.45f;
        prestazione_estiva = 0.02f;
        prestazione_estiva_lim = 0.03f;
        Stato().indici_prestazione.H_primo_T_non_calcolabile = false;
        Stato().indici_prestazione.prestazione_estiva_non_calcolabile = false;
        EP_H_nd = 40;
        EP_C_nd = 5;
        EPI_tot[0].Totale = 90;
        eta_2105_H = 0.8f;
        eta_2105_W = 0.6f;
        eta_2105_C = 2.5f;
        // The column (2) reference building with the house's own plant kinds; the 2016 title's own
        // limits are looser. The class's reference (standard plants) is stricter and is not read.
        EP_H_nd_rif_qz = 45, EP_H_nd_lim = 52;
        EP_C_nd_rif_qz = 6, EP_C_nd_lim = 7;
        EP_gl_tot_rif_qz = 100.65f, EPI_tot_lim.Totale = 110.11f;
        eta_H_rif_qz = 0.7f, eta_2105_H_lim = 0.6f;
        eta_W_rif_qz = 0.5f, eta_2105_W_lim = 0.4f;
        eta_C_rif_qz = 2.0f, eta_2105_C_lim = 1.8f;
        EP_gl_tot_rif_classe = 50, eta_H_rif_classe = 0.9f, eta_W_rif_classe = 0.9f, eta_C_rif_classe = 3;
        rinno_perc_acs = 0.5f;
        rinno_perc_tot = 0.5f;
        // The services whose shares those are take energy.
        ripartizioni_energia_primaria_tot[0].H = 3000;
        ripartizioni_energia_primaria_tot[0].C = 500;
        ripartizioni_energia_primaria_tot[0].W = 1000;
    };
    rispetta();
    EXPECT_TRUE(EdificioQuasiZero());
    struct Caso {
        const char *cosa;
        std::function<void()> manca;
    };
    const Caso casi[] = {
        {"H'T", [] { H_primo_T = 0.51f; }},
        {"Asol,est/Asup", [] { prestazione_estiva = 0.031f; }},
        // A ratio over a denominator of 0 keeps its stored 0, which is no value below the limit.
        {"H'T over no dispersing area", [] {
             H_primo_T = 0;
             Stato().indici_prestazione.H_primo_T_non_calcolabile = true;
         }},
        {"Asol,est/Asup over no floor area", [] {
             prestazione_estiva = 0;
             Stato().indici_prestazione.prestazione_estiva_non_calcolabile = true;
         }},
        {"EPH,nd", [] { EP_H_nd = 46; }},
        {"EPC,nd", [] { EP_C_nd = 6.5f; }},
        // Within the 2016 column's 110.11, over the column (2) building's 100.65.
        {"EPgl,tot", [] { EPI_tot[0].Totale = 105.4f; }},
        {"etaH", [] { eta_2105_H = 0.69f; }},
        {"etaW", [] { eta_2105_W = 0.49f; }},
        {"etaC", [] { eta_2105_C = 1.9f; }},
        // 35 % was enough for the title of 2016, not for a nearly-zero-energy building.
        {"total share", [] { rinno_perc_tot = 0.35f; }},
        {"hot-water share", [] { rinno_perc_acs = 0.49f; }},
        {"stopped calculation", [] { CalcoloNonValido = -1; }},
    };
    for (const Caso &c : casi) {
        rispetta();
        c.manca();
        EXPECT_FALSE(EdificioQuasiZero()) << c.cosa;
    }
    // A public building: the same 50 % and 50 % of D.Lgs. 28/2011 All. 3 § 1 c), which § 3.4 b) names
    // (§ 6's 10 % more raises its own obligation, not the definition).
    rispetta();
    casa.dati().EdificioPubblico = 1;
    EXPECT_TRUE(EdificioQuasiZero());
    rinno_perc_acs = 0.49f;
    EXPECT_FALSE(EdificioQuasiZero());
    // From D.Lgs. 199/2021 the shares of the date: 60 %, public or not.
    for (int pubblico : {0, 1}) {
        SCOPED_TRACE(pubblico);
        rispetta();
        casa.dati().EdificioPubblico = pubblico;
        casa.dati().DataRichiestaTitolo = QStringLiteral("10/10/2024");
        EXPECT_FALSE(EdificioQuasiZero());
        rinno_perc_acs = rinno_perc_tot = 0.6f;
        EXPECT_TRUE(EdificioQuasiZero());
    }
    casa.dati().EdificioPubblico = 0;
}

// The house as calculated (gas boiler, no renewables, no cooling) is not nearly zero, declared or not.
TEST(EdificioQuasiZero, TheCalculatedHouseWithoutRenewables)
{
    AmbienteProva ambiente;
    CostruttoreProgetto casa = CostruttoreProgetto::Casa();
    casa.dati().DataRichiestaTitolo = QStringLiteral("10/10/2024");
    casa.dati().datiApe.quasi_zero = 1;
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    EXPECT_LT(rinno_perc_tot, 0.6f);
    EXPECT_FALSE(EdificioQuasiZero());
}

} // namespace
