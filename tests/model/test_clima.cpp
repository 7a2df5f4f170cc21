/*
 * Runs the climate-data functions against an in-memory archive and checks the records, messages
 * and coordinates they produce. The fixture tests follow two paths: the defaults are looked up by
 * the ISTAT code kept in QSettings, while a given record is loaded by municipality name. Both
 * reach the archive through the installed interface, so a test shapes the outcome by editing the
 * fake's rows or making it fail. The globals and the settings outlive a test, which is why the
 * fixture resets them before each one. The remaining tests use no archive and work on plain values
 * or local records.
 */
#include "model/clima.h"

#include "model/dati_climatici.h"
#include "model/dati_progetto.h"
#include "model/immagini.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// PNG is lossless, so a test can tell which picture landed in a field by decoding it and reading
// the colour of pixel (0, 0).
QByteArray Immagine(Qt::GlobalColor colore)
{
    QImage i(3, 2, QImage::Format_RGB32);
    i.fill(colore);
    return CodificaImmagine(i, "PNG");
}

// Suffixes of the monthly column names. The array is zero-based while the records count months
// from 1, so month m reads Mesi[m - 1].
const char *const Mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

// A full archive row of a municipality; monthly values m + offset so each series is recognisable.
RigaArchivio Riga(const QString &comune, const QString &istat)
{
    // The numbers differ from one another, even latitudine 45.07 and lat 45.0703, so a value read
    // from the wrong column shows up.
    RigaArchivio r{
        {"ID", 7}, {"Comune", comune}, {"Provincia", "TO"}, {"regione", "Piemonte"}, {"CodiceCatasto", "L219"},
        {"Altitudine", 239.0}, {"ZonaClimatica", "E"}, {"PeriodoRiscaldamento", 183.0}, {"GradiGiorno", 2617.0},
        {"TemperaturaEsterna", -8.0}, {"UmRelEst", 65.0}, {"VelocitaVento", 1.5}, {"Latitudine", 45.07},
        {"Longitudine", 7.68}, {"ZonaVento", 1.0}, {"Istat", istat}, {"CAP", "10100"}, {"lat", 45.0703},
        {"lng", 7.6869}, {"immagine", Immagine(Qt::blue)},
    };
    // Irr_S_mar is 503 and Escursione_mar is 13: the value alone tells both the series and the
    // month.
    for (int m = 1; m <= 12; ++m) {
        const QString s = QLatin1String(Mesi[m - 1]);
        r["Te_" + s] = 100.0 + m;
        r["Pres_" + s] = 200.0 + m;
        r["Irr_dif_" + s] = 300.0 + m;
        r["Irr_dir_" + s] = 400.0 + m;
        r["Irr_S_" + s] = 500.0 + m;
        r["Irr_SO-SE_" + s] = 600.0 + m;
        r["Irr_E-O_" + s] = 700.0 + m;
        r["Irr_NO-NE_" + s] = 800.0 + m;
        r["Irr_N_" + s] = 900.0 + m;
        r["Escursione_" + s] = 10.0 + m;
    }
    return r;
}

// Fake archive that answers from righe. It is the installed archive for its own lifetime, so two
// of them must not overlap: destroying either one uninstalls whichever is in place.
class ArchivioProva final : public ArchivioDatiClimatici {
public:
    ArchivioProva() { InstallaArchivioDatiClimatici(this); }
    ~ArchivioProva() override { InstallaArchivioDatiClimatici(nullptr); }

    std::optional<std::vector<RigaArchivio>> RigheComune(const QString &comune) override
    {
        // Logged before the failure check, so a query that fails is recorded too.
        richieste << comune;
        // A failed query is nullopt, which is distinct from an empty vector, meaning that no row
        // matched.
        if (guasto)
            return std::nullopt;
        std::vector<RigaArchivio> out;
        for (const RigaArchivio &r : righe)
            if (r.value("Comune").toString().compare(comune, Qt::CaseInsensitive) == 0)
                out.push_back(r);
        return out;
    }
    // The code is compared as exact text, leading zeros included. Every matching row is returned,
    // so duplicates reach the caller, which has to decide what to do with them.
    std::optional<std::vector<RigaArchivio>> RigheIstat(const QString &istat) override
    {
        richieste << istat;
        if (guasto)
            return std::nullopt;
        std::vector<RigaArchivio> out;
        for (const RigaArchivio &r : righe)
            if (r.value("Istat").toString() == istat)
                out.push_back(r);
        return out;
    }
    // Unlike the row queries, this one and the province query ignore guasto; an unknown key gives
    // a null QVariant.
    QVariant ImmagineRegione(const QString &regione) override
    {
        richieste << regione;
        return regione == QLatin1String("Piemonte") ? QVariant(Immagine(Qt::green)) : QVariant();
    }
    QVariant ImmagineProvincia(const QString &sigla) override
    {
        richieste << sigla;
        return sigla == QLatin1String("TO") ? QVariant(Immagine(Qt::red)) : QVariant();
    }

    std::vector<RigaArchivio> righe;
    // Requests of all four queries in one list, oldest first, so back() is the latest request of
    // any kind.
    QStringList richieste;
    bool guasto = false;
};

// reg is declared before archivio, so it is built first and destroyed last: the message log exists
// for as long as the fake archive is installed.
class Clima : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QSettings is persistent, so a code left by an interrupted run would otherwise give the
        // blank-defaults test a municipality to load.
        QSettings().remove(QStringLiteral("LastProject"));
        DatiClimaticiPredefiniti = TipoDatiClimatici{};
        DatiProgetto = TipoDatiProgetto{};
        archivio.righe = {Riga("TORINO", "001272")};
    }
    void TearDown() override { QSettings().remove(QStringLiteral("LastProject")); }
    RegistroMessaggi reg;
    ArchivioProva archivio;
};

// Goes through the project because SalvaUltimoComune takes no argument: the code has to be in the
// global DatiProgetto first. It ends up under LastProject/ISTAT, where the loading of the defaults
// finds it.
void RicordaComune(const QString &istat)
{
    DatiProgetto.DatiClimatici.Istat = istat;
    SalvaUltimoComune();
}

} // namespace

TEST_F(Clima, WithoutASavedProjectTheDefaultsAreBlank)
{
    // The leftover name proves that the record is reset, not just left alone when there is nothing
    // to load.
    DatiClimaticiPredefiniti.comune = QStringLiteral("VECCHIO");
    ImpostaDatiClimaticiPredefiniti();
    EXPECT_EQ(DatiClimaticiPredefiniti, TipoDatiClimatici{});
    EXPECT_EQ(DatiClimaticiPredefiniti.provincia, "  ");
    EXPECT_EQ(DatiClimaticiPredefiniti.zona_climatica, " ");
    // Without a saved code the archive is not queried at all.
    EXPECT_TRUE(archivio.richieste.isEmpty());
}

TEST_F(Clima, TheMunicipalitySavedLastComesBackWithItsPictures)
{
    RicordaComune(QStringLiteral("001272"));
    EXPECT_EQ(QSettings().value("LastProject/ISTAT").toString(), "001272");
    // These differ from the row's 45.0703 and 7.6869, so the checks on the effective coordinates
    // show that those come from the project and not from the archive row.
    DatiProgetto.DatiClimatici.lat = 44.5f;
    DatiProgetto.DatiClimatici.lng = 8.25f;
    ImpostaDatiClimaticiPredefiniti();
    const TipoDatiClimatici &d = DatiClimaticiPredefiniti;
    EXPECT_EQ(d.comune, "TORINO");
    EXPECT_EQ(d.provincia, "TO");
    EXPECT_EQ(d.regione, "Piemonte");
    EXPECT_EQ(d.zona_climatica, "E");
    EXPECT_EQ(d.zona_ventosa, "1");
    EXPECT_EQ(d.Istat, "001272");
    EXPECT_EQ(d.CAP, "10100");
    EXPECT_EQ(d.CodiceCatasto, "L219");
    EXPECT_FLOAT_EQ(d.gradi_giorno, 2617);
    EXPECT_FLOAT_EQ(d.temprif, -8);
    EXPECT_FLOAT_EQ(d.latitudine, 45.07f);
    EXPECT_FLOAT_EQ(d.lat, 45.0703f);
    EXPECT_FLOAT_EQ(d.UmRelEst, 65);
    // The row's ID of 7 is not carried over, and the row has no column for the wind direction, so
    // both keep their blank values.
    EXPECT_EQ(d.ID, 0);
    EXPECT_EQ(d.direzione_del_vento, "  ");
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(d.temperature_esterne[m], 100.0f + m);
        EXPECT_EQ(d.pressioni[m], 200.0f + m);
        // Irr_dif goes to index 2 and Irr_dir to index 1, so the indices do not follow the order
        // of the columns in Riga.
        EXPECT_EQ(d.irraggiamenti[m][2], 300.0f + m);
        EXPECT_EQ(d.irraggiamenti[m][1], 400.0f + m);
        // Indices 3 to 7 run from Irr_S to Irr_N, with bases 500 to 900. For k = 4 and m = 3 the
        // expected value is 100 * 6 + 3 = 603, the row's Irr_SO-SE_mar.
        for (int k = 3; k <= 7; ++k)
            EXPECT_EQ(d.irraggiamenti[m][k], 100.0f * (k + 2) + m);
        EXPECT_EQ(d.escursioni[m], 10.0f + m);
    }
    EXPECT_EQ(DecodificaImmagine(d.immagine).pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(DecodificaImmagine(d.immagineRegione).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(DecodificaImmagine(d.immagineProvincia).pixelColor(0, 0), QColor(Qt::red));
    // The project's coordinates at that moment become its effective ones.
    EXPECT_FLOAT_EQ(DatiProgetto.latitudine_effettiva, 44.5f);
    EXPECT_FLOAT_EQ(DatiProgetto.longitudine_effettiva, 8.25f);
    EXPECT_EQ(reg.TestoPannello(1), QString());

    // The new-project defaults reload it before they copy it.
    archivio.righe.front()["Comune"] = QStringLiteral("TORINO NUOVA");
    // The saved code has not changed, so the lookup finds the same row under its new name.
    // Defaults copied without a reload would still say TORINO.
    ImpostaValoriPredefiniti();
    EXPECT_EQ(DatiProgettoPredefiniti.DatiClimatici.comune, "TORINO NUOVA");
}

TEST_F(Clima, UnknownEmptyOrAmbiguousCodesGiveTheBlankRecord)
{
    for (const char *codice : {"", "999999"}) {
        RicordaComune(QString::fromLatin1(codice));
        ImpostaDatiClimaticiPredefiniti();
        EXPECT_EQ(DatiClimaticiPredefiniti, TipoDatiClimatici{}) << codice;
    }
    // Two rows under one code make the lookup ambiguous, and neither is picked.
    archivio.righe.push_back(Riga("TORINO BIS", "001272"));
    RicordaComune(QStringLiteral("001272"));
    ImpostaDatiClimaticiPredefiniti();
    EXPECT_EQ(DatiClimaticiPredefiniti, TipoDatiClimatici{});
    archivio.righe.pop_back();
    // A single matching row is left again, so the blank result now comes from the failed query
    // alone.
    archivio.guasto = true;
    ImpostaDatiClimaticiPredefiniti();
    EXPECT_EQ(DatiClimaticiPredefiniti, TipoDatiClimatici{});
}

TEST_F(Clima, MissingColumnsStayBlankAndAreReported)
{
    RigaArchivio &r = archivio.righe.front();
    r["ZonaClimatica"] = QVariant();
    r["regione"] = QVariant();
    // An absent column must behave like a null one.
    r.remove("Provincia");
    // An integer here, a double in Riga: either way the zone becomes a bare digit without
    // decimals.
    r["ZonaVento"] = 3;
    r["Te_mar"] = QVariant();
    r["Irr_N_dic"] = QVariant();
    r["immagine"] = QVariant();
    RicordaComune(QStringLiteral("001272"));
    ImpostaDatiClimaticiPredefiniti();
    const TipoDatiClimatici &d = DatiClimaticiPredefiniti;
    EXPECT_EQ(d.zona_climatica, " ");
    EXPECT_EQ(d.regione, "");
    EXPECT_EQ(d.provincia, "  ");
    EXPECT_EQ(d.zona_ventosa, "3");
    EXPECT_EQ(d.temperature_esterne[3], 0.0f);
    EXPECT_EQ(d.irraggiamenti[12][7], 0.0f);
    EXPECT_TRUE(d.immagine.isEmpty());
    // The fake has pictures for Piemonte and TO alone, and this row supplies neither key.
    EXPECT_TRUE(d.immagineRegione.isEmpty());
    EXPECT_TRUE(d.immagineProvincia.isEmpty());
    // The null temperature, irradiance and picture go blank without being mentioned. The names
    // come in the message's own order, not in the order in which the test cleared them.
    EXPECT_EQ(reg.TestoPannello(1),
              "Attenzione! Nei dati climatici di TORINO mancano: provincia, zona climatica, regione");
}

TEST_F(Clima, LoadingAMunicipalityReplacesWhatTheRowFillsAndKeepsTheRest)
{
    // What the archive row does not fill survives the load (the calculation's run on another
    // municipality keeps the project's summer data); what it fills starts blank, so nothing of the
    // previous municipality survives a NULL.
    TipoDatiClimatici record;
    record.comune = QStringLiteral("MILANO");
    record.ID = 99;
    record.direzione_del_vento = QStringLiteral("NE");
    record.ProvinciaRiferimento1 = QStringLiteral("MI");
    record.ProvinciaRiferimento2 = QStringLiteral("VA");
    record.ZonaGeografica = 2;
    record.Popolazione = 1e6f;
    record.Capoluogo = -1;
    record.temperatura_max_estiva = 33;
    record.ampiezza_max_estiva = 11;
    record.irradianza_estiva[3][4] = 250;
    record.immagineRegione = Immagine(Qt::yellow);
    record.immagineProvincia = Immagine(Qt::cyan);
    record.mappa = Immagine(Qt::gray);
    record.lat = 45.46f;
    record.lng = 9.19f;
    record.escursioni[5] = 9;
    record.pressioni[2] = 5;
    record.Istat = QStringLiteral("015146");
    record.immagine = Immagine(Qt::black);
    RigaArchivio &riga = archivio.righe.front();
    // These four fields are null in the row but hold old values in the record, the case where a
    // stale value could slip through.
    riga["Escursione_mag"] = QVariant();
    riga["Pres_feb"] = QVariant();
    riga["Istat"] = QVariant();
    riga["immagine"] = QVariant();
    const TipoDatiClimatici prima = record;

    EXPECT_TRUE(LeggiDatiClimaticiComune(record, QStringLiteral("  torino ")));
    // Blanks around the name are trimmed, but its case is passed on as typed. As this is the last
    // request, no region or province picture was fetched after it, in line with the old ones being
    // kept below.
    EXPECT_EQ(archivio.richieste.back(), "torino");
    EXPECT_EQ(record.comune, "TORINO");
    EXPECT_EQ(record.temperature_esterne[7], 107.0f);
    EXPECT_EQ(record.irraggiamenti[12][7], 912.0f);
    EXPECT_EQ(record.CAP, "10100");
    // Filled by the row, NULL there: blank.
    EXPECT_EQ(record.escursioni[5], 0.0f);
    EXPECT_EQ(record.pressioni[2], 0.0f);
    EXPECT_EQ(record.Istat, "");
    EXPECT_TRUE(record.immagine.isEmpty());
    // Not filled by the row: kept.
    EXPECT_EQ(record.ID, prima.ID);
    EXPECT_EQ(record.direzione_del_vento, prima.direzione_del_vento);
    EXPECT_EQ(record.ProvinciaRiferimento1, prima.ProvinciaRiferimento1);
    EXPECT_EQ(record.ProvinciaRiferimento2, prima.ProvinciaRiferimento2);
    EXPECT_EQ(record.ZonaGeografica, prima.ZonaGeografica);
    EXPECT_EQ(record.Popolazione, prima.Popolazione);
    EXPECT_EQ(record.Capoluogo, prima.Capoluogo);
    EXPECT_EQ(record.temperatura_max_estiva, prima.temperatura_max_estiva);
    EXPECT_EQ(record.ampiezza_max_estiva, prima.ampiezza_max_estiva);
    EXPECT_EQ(record.irradianza_estiva, prima.irradianza_estiva);
    EXPECT_EQ(record.immagineRegione, prima.immagineRegione);
    EXPECT_EQ(record.immagineProvincia, prima.immagineProvincia);
    EXPECT_EQ(record.mappa, prima.mappa);
    // The row does carry lat and lng, 45.0703 and 7.6869, yet a load by name leaves the record's
    // own pair in place.
    EXPECT_EQ(record.lat, prima.lat);
    EXPECT_EQ(record.lng, prima.lng);
}

TEST_F(Clima, ANullWindZoneIsZoneOne)
{
    archivio.righe.front()["ZonaVento"] = QVariant();
    TipoDatiClimatici record;
    // Starting from another zone shows that the 1 below is not a leftover.
    record.zona_ventosa = QStringLiteral("3");
    EXPECT_TRUE(LeggiDatiClimaticiComune(record, QStringLiteral("TORINO")));
    EXPECT_EQ(record.zona_ventosa, "1");
    RicordaComune(QStringLiteral("001272"));
    ImpostaDatiClimaticiPredefiniti();
    EXPECT_EQ(DatiClimaticiPredefiniti.zona_ventosa, "1");
    EXPECT_FLOAT_EQ(DatiClimaticiPredefiniti.lat, 45.0703f);   // the defaults do take lat and lng
}

TEST_F(Clima, AMunicipalityNotInTheArchiveLeavesTheRecordAndSaysSo)
{
    TipoDatiClimatici record;
    record.comune = QStringLiteral("MILANO");
    const TipoDatiClimatici prima = record;
    // A failed load must leave the record whole, so no field may be blanked before a row has been
    // found.
    EXPECT_FALSE(LeggiDatiClimaticiComune(record, QStringLiteral("L'AQUILA")));
    EXPECT_EQ(archivio.richieste.back(), "L'AQUILA"); // a parameter, not SQL text
    EXPECT_EQ(record, prima);
    EXPECT_EQ(reg.TestoPannello(1), "Attenzione! Comune non trovato nell'archivio dei dati climatici: L'AQUILA");
    archivio.guasto = true;
    EXPECT_FALSE(LeggiDatiClimaticiComune(record, QStringLiteral("TORINO")));
    EXPECT_EQ(record, prima);
    // Having no archive installed is an ordinary failure that returns false, like a query that
    // fails.
    InstallaArchivioDatiClimatici(nullptr);
    EXPECT_FALSE(LeggiDatiClimaticiComune(record, QStringLiteral("TORINO")));
    InstallaArchivioDatiClimatici(&archivio);
}

TEST(Distanza, GreatCircle)
{
    EXPECT_LT(CalcolaDistanzaGeografica(45.07f, 7.68f, 45.07f, 7.68f), 0.001);
    // A degree of longitude shrinks with the cosine of the latitude: 6372.795 * pi / 180 *
    // cos(45°) is about 78.65 km.
    EXPECT_NEAR(CalcolaDistanzaGeografica(45, 7, 45, 8), 78.65, 0.01);
    EXPECT_NEAR(CalcolaDistanzaGeografica(0, 0, 0, 180), 6372.795477598 * M_PI, 0.01);
    EXPECT_EQ(ArcoCoseno(1.0), 0.0);
    // std::acos gives NaN outside -1 to 1, and rounding can push a computed cosine just past
    // either end. Such input is treated as the end itself, here 0 and below pi.
    EXPECT_EQ(ArcoCoseno(1.0000001), 0.0);
    EXPECT_NEAR(ArcoCoseno(-1.0), M_PI, 1e-12);
    EXPECT_NEAR(ArcoCoseno(-1.0000001), M_PI, 1e-12);
    EXPECT_NEAR(ArcoCoseno(0.0), M_PI / 2, 1e-12);
    EXPECT_NEAR(ArcoCoseno(0.5), std::acos(0.5), 1e-12);
}

TEST(DatiClimaticiAssenti, EachMissingSeriesAndTheCoordinatesAreNamed)
{
    // Builds a fresh record for each use, so a gap made by one case cannot leak into the next.
    auto completo = [] {
        TipoDatiClimatici r;
        r.comune = QStringLiteral("MILANO");
        r.latitudine = 45.28f;
        r.longitudine = 9.11f;
        for (int m = 1; m <= 12; ++m) {
            // A winter month at 0 °C is a value, not a gap.
            r.temperature_esterne[m] = m == 1 ? 0.0f : float(m);
            r.pressioni[m] = 600.0f + float(m);
            // One filled irradiance column is enough for the series to count as present.
            r.irraggiamenti[m][2] = 1.5f;
        }
        return r;
    };
    EXPECT_TRUE(DatiClimaticiAssenti(completo()).isEmpty());
    EXPECT_TRUE(AvvisoDatiClimaticiAssenti(completo()).isEmpty());

    struct Caso {
        std::function<void(TipoDatiClimatici &)> togli;
        QStringList assenti;
    };
    // Each case must yield exactly one entry. The last two show that a zero longitude alone makes
    // the coordinates missing, and that two zero coordinates are still named once, as a pair.
    const Caso casi[] = {
        {[](TipoDatiClimatici &r) { r.temperature_esterne = {}; }, {QStringLiteral("le temperature medie mensili")}},
        {[](TipoDatiClimatici &r) { r.irraggiamenti = {}; }, {QStringLiteral("gli irraggiamenti mensili")}},
        {[](TipoDatiClimatici &r) { r.pressioni = {}; }, {QStringLiteral("le pressioni parziali del vapore mensili")}},
        {[](TipoDatiClimatici &r) { r.latitudine = r.longitudine = 0; }, {QStringLiteral("le coordinate (latitudine e longitudine)")}},
        {[](TipoDatiClimatici &r) { r.longitudine = 0; }, {QStringLiteral("le coordinate (latitudine e longitudine)")}},
    };
    for (const Caso &c : casi) {
        TipoDatiClimatici r = completo();
        c.togli(r);
        EXPECT_EQ(DatiClimaticiAssenti(r), c.assenti);
    }

    // A stock row: nothing but zone and degree days. The message names the municipality, every gap
    // and both ways in.
    TipoDatiClimatici stock;
    stock.comune = QStringLiteral("MILANO");
    stock.zona_climatica = QStringLiteral("E");
    stock.gradi_giorno = 2404;
    // The gaps are joined with commas and an "e" before the last one. The zone and the degree days
    // set above do not make up for any of them.
    EXPECT_EQ(AvvisoDatiClimaticiAssenti(stock),
              QStringLiteral("Nei dati climatici di MILANO mancano le temperature medie mensili, gli irraggiamenti "
                             "mensili, le pressioni parziali del vapore mensili e le coordinate (latitudine e longitudine): "
                             "senza di essi il fabbisogno energetico non può essere calcolato.\r\n\r\nInserirli "
                             "nell'archivio dei dati climatici (menu Archivi > Dati climatici, scheda del comune) "
                             "oppure importarli da un file di scambio con Modifica > Archivio > \"Importa dati da "
                             "file...\" di quella finestra; poi riprendere il comune nel progetto con \"Ricerca dati "
                             "climatici nell'archivio...\"."));
}

// The building's GIS coordinates from its card: the decimal ones where the card has them, else its
// latitude and longitude in degrees and minutes (Bari, 41° 07' N 16° 52' E: 41.1167, 16.8667).
TEST(CoordinateEffettive, DalleCoordinateDecimaliOppureDaGradiEPrimi)
{
    // A local project: the function works on its argument, so the global one plays no part.
    TipoDatiProgetto d;
    d.DatiClimatici.latitudine = 41.07f;
    d.DatiClimatici.longitudine = 16.52f;
    // lat and lng are still unset, so the fallback applies: the digits after the point are
    // minutes, to be divided by 60 and not read as a decimal fraction.
    CoordinateEffettiveDaClima(d);
    EXPECT_NEAR(d.latitudine_effettiva, 41 + 7 / 60.0, 1e-4);
    EXPECT_NEAR(d.longitudine_effettiva, 16 + 52 / 60.0, 1e-4);
    d.DatiClimatici.lat = 41.1177f;
    d.DatiClimatici.lng = 16.8719f;
    // The degrees and minutes are still set, but would give 41.1167. The expected 41.1177 can come
    // from lat alone, which is used unconverted.
    CoordinateEffettiveDaClima(d);
    EXPECT_FLOAT_EQ(d.latitudine_effettiva, 41.1177f);
    EXPECT_FLOAT_EQ(d.longitudine_effettiva, 16.8719f);
}
