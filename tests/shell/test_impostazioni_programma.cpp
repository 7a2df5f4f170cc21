// The settings store: defaults of an empty store, every key written and read back in its two number
// forms and under both locales, the fallbacks of "colore" and of the season dates, the secrets kept
// out of the settings file, and "Name" and "Company" from the system-wide file.
#include "prova_finestra.h"

#include "archive_db/origine_dati.h"
#include "common/locale_prova.h"
#include "model/calcoli.h"
#include "platform/valori.h"
#include "impostazioni/impostazioni_programma.h"

#include <QFileInfo>

namespace {

ContestoImpostazioni Contesto(int anno = 2026)
{
    ContestoImpostazioni c;
    c.cartellaProgramma = QStringLiteral("/opt/programma");
    c.cartellaDocumenti = QStringLiteral("/home/utente/Documenti");
    c.oggi = QDate(anno, 3, 1);
    c.larghezzaSchermo = 28800;
    c.altezzaSchermo = 16200;
    return c;
}

// Every setting given a value of its own, none of them a default.
ImpostazioniProgramma Valori()
{
    ImpostazioniProgramma p = ImpostazioniPredefinite(Contesto());
    p.MainLeft = 1417.5, p.MainTop = 300, p.MainWidth = 20000.25, p.MainHeight = 12000;
    int n = 0;
    for (QString *t : {&p.OpenDXFDir, &p.SaveDXFDir, &p.OpenOsvDir, &p.SaveOsvDir, &p.OpenXMLDir, &p.SaveXMLDir,
                       &p.OpenImageDir, &p.OpenImageExt, &p.SaveImageDir, &p.SaveImageExt, &p.TempDir,
                       &p.OptDrawFont, &p.OptPrintFont, &p.ChiaveGeocodifica, &p.ProduttoreSoftware,
                       &p.nome_progettista, &p.ordine, &p.provincia_iscrizione, &p.numero_iscrizione,
                       &p.u_misura, &p.u_misura_teldo, &p.ProgettistaIntestazione, &p.SocietaIntestazione})
        *t = QStringLiteral("/valore %1/è").arg(++n);
    p.ViewToolBar = 0, p.ViewStatusBar = 0;
    p.OptBackColor = -2147483643, p.OptForeColor = 0x00FF00, p.OptGridColor = 12, p.OptAxesColor = 7;
    p.OptDrawFontSize = 11.5f, p.OptAddNumStru = 1, p.OptAggDisp = 0;
    p.OptPlotScale = 2.5f, p.OptPlotMarginLeft = 1.25f, p.OptPlotMarginRight = 2, p.OptPlotMarginTop = 3.5f;
    p.OptPlotMarginBottom = 4, p.OptPlotMode = 1, p.OptPlotRotation = 90, p.OptPlotRendering = 0;
    p.OptShowPlotMargins = 1, p.TipoTarga = 3;
    p.etasen = 0.36f;
    p.StampaProgettista = 1, p.StampaNumeriPagina = 0, p.StampaPaginaIniziale = 12, p.StampaData = 0;
    p.FattoreBMPRelazioni = 0.75f, p.StampaColore = 0;
    p.ti = 20.5f, p.te = -5.25f, p.um_int = 55, p.um_est = 85.5f, p.ti_sum = 26, p.te_sum = 32.5f;
    p.um_int_sum = 60, p.um_est_sum = 65;
    for (int z = 1; z <= 6; ++z)
        p.Periodi[z] = {double(z + 1), QDate(2026, 10, z), QDate(2027, 4, 10 + z)};
    p.Periodi[2].ore = 24.4;   // typed "24,4" in the periods grid
    p.GiorniRiscaldamento = {0, 193, 193, 193, 193, 193, 193};
    for (int i = 0; i < 8; ++i) {
        p.TabellaPrestazioneEnergetica1[std::size_t(i)] = 10.5f * float(i + 1);
        p.TabellaPrestazioneEnergetica2[std::size_t(i)] = 3.25f * float(i + 1);
    }
    return p;
}

std::array<TabellaTrasmittanzeLimite *, 5> TabelleU()
{
    return {&TrasmTermStruVertOpache, &TrasmTermStruOrizOpache, &TrasmTermStruOrizOpache2, &TrasmTermChiusure,
            &TrasmTermVetri};
}

class ProvaImpostazioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        ImpostaCartellaAccantoProgramma(cartella.path());
        ImpostaCartellaDatiUtente(cartella.path());
        SvuotaImpostazioni();
        for (auto *t : TabelleU())
            t->fill(0);
        // No system-wide file unless a test writes one.
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, cartella.filePath("sistema"));
    }
    void TearDown() override
    {
        ImpostaCartellaAccantoProgramma(QString());
        ImpostaCartellaDatiUtente(QString());
    }

    QByteArray FileImpostazioni() const
    {
        QSettings().sync();
        QFile f(QSettings().fileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir cartella;
};

} // namespace

TEST_F(ProvaImpostazioni, EmptyStoreGivesTheDefaults)
{
    LeggiImpostazioni(Contesto());
    const ImpostazioniProgramma d = ImpostazioniPredefinite(Contesto());
    EXPECT_TRUE(Impostazioni == d);
    EXPECT_EQ(LeggiImpostazione("Settings", "ExePath"), "/opt/programma");
    EXPECT_EQ(d.MainWidth, 27800);
    // Projects start in the user's documents, the other folders beside the program.
    EXPECT_EQ(d.OpenOsvDir, "/home/utente/Documenti");
    EXPECT_EQ(d.SaveOsvDir, "/home/utente/Documenti");
    EXPECT_EQ(d.OpenDXFDir, "/opt/programma");
    EXPECT_EQ(d.OptBackColor, int(0x80000005u));
    EXPECT_EQ(d.OptAggDisp, 1);
    EXPECT_FLOAT_EQ(d.etasen, 0.36f);
    EXPECT_EQ(d.Periodi[5].inizio, QDate(2026, 10, 15));
    EXPECT_EQ(d.Periodi[5].fine, QDate(2027, 4, 15));
    EXPECT_EQ(d.Periodi[6].ore, 16);
    EXPECT_EQ(OrigineDati.PwdArchivio, "vortupa");
    EXPECT_EQ(OrigineDati.DatabaseName, PercorsoArchivioPredefinito());
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(FileRecenti[n].isEmpty());
    // A season ending in a 28-day February, then one ending in a leap year; zone F's whole year (DPR
    // 412/93 art. 9, "nessuna limitazione") lies in the one year, 2027 of 365 days, then 2028 of 366.
    const std::array<int, 7> giorni = {0, 105, 121, 137, 166, 183, 365};
    EXPECT_EQ(Impostazioni.GiorniRiscaldamento, giorni);
    LeggiImpostazioni(Contesto(2027));
    for (int z = 1; z <= 5; ++z)
        EXPECT_EQ(Impostazioni.GiorniRiscaldamento[z], giorni[z] + 1) << z;
    EXPECT_EQ(Impostazioni.GiorniRiscaldamento[6], 365);
    LeggiImpostazioni(Contesto(2028));
    EXPECT_EQ(Impostazioni.GiorniRiscaldamento[6], 366);
}

TEST_F(ProvaImpostazioni, EveryKeyRoundTripsUnderBothLocalesAndAcrossThem)
{
    struct Caso {
        const char *scrittura;
        const char *lettura;
        const char *mainLeft;
    };
    for (const Caso c : {Caso{"C", "C", "1417.5"}, Caso{"it_IT.UTF-8", "it_IT.UTF-8", "1417,5"},
                         Caso{"it_IT.UTF-8", "C", "1417,5"}, Caso{"C", "it_IT.UTF-8", "1417.5"}}) {
        SCOPED_TRACE(std::string(c.scrittura) + " -> " + c.lettura);
        SvuotaImpostazioni();
        const ImpostazioniProgramma attese = Valori();
        ImpostazioniOrigineDati origine;
        origine.TipoDati = 2, origine.DatabaseName = "/dati/archivio.db", origine.PwdArchivio = "segreto archivio";
        origine.DNSString = "dsn", origine.ServerSQL = "server:5433", origine.DataBaseSQL = "archivi";
        origine.UserSQLServer = "tecnico", origine.PwdSQLServer = "segreto server";
        {
            LocaleProva locale(c.scrittura);
            Impostazioni = attese;
            OrigineDati = origine;
            auto tabelle = TabelleU();
            for (int f = 0; f < 5; ++f)
                for (int z = 1; z <= 6; ++z)
                    (*tabelle[std::size_t(f)])[std::size_t(z)] = 0.25f * float(f + 1) + float(z);
            ASSERT_TRUE(SalvaImpostazioni());
            EXPECT_EQ(LeggiImpostazione("Settings", "MainLeft"), c.mainLeft);
            // A single is written as its own shortest text, not with the digits of its double.
            EXPECT_EQ(LeggiImpostazione("Parametri", "Parametri010"), QString(c.mainLeft).contains(',') ? "0,36" : "0.36");
        }
        // The invariant form has a point whatever the locale, and a blank before a value not negative.
        EXPECT_EQ(LeggiImpostazione("Variabili", "Variabili001"), " 20.5");
        EXPECT_EQ(LeggiImpostazione("Variabili", "Variabili002"), "-5.25");
        EXPECT_EQ(LeggiImpostazione("U", "TrasmTermStruVertOpacheA"), " 1.25");
        EXPECT_EQ(LeggiImpostazione("EpiLim", "TabellaPrestazioneEnergetica207"), " 26");

        Impostazioni = {};
        OrigineDati = {};
        for (auto *t : TabelleU())
            t->fill(0);
        LocaleProva locale(c.lettura);
        LeggiImpostazioni(Contesto());
        EXPECT_TRUE(Impostazioni == attese);
        EXPECT_DOUBLE_EQ(Impostazioni.MainLeft, 1417.5);
        EXPECT_FLOAT_EQ(Impostazioni.te, -5.25f);
        EXPECT_EQ(Impostazioni.Periodi[3].inizio, QDate(2026, 10, 3));
        EXPECT_EQ(Impostazioni.Periodi[3].ore, 4);
        // Hours are date values: whole ones a plain date, a fraction the time of that day.
        EXPECT_EQ(LeggiImpostazione("Periodi", "Periodi13"), "1900-01-03");
        EXPECT_EQ(LeggiImpostazione("Periodi", "Periodi12"), "1900-01-23T09:36:00.000");
        EXPECT_DOUBLE_EQ(Impostazioni.Periodi[2].ore, 24.4);
        EXPECT_TRUE(OrigineDati == origine);
        EXPECT_FLOAT_EQ(TrasmTermVetri[6], 7.25f);
        EXPECT_FLOAT_EQ(TrasmTermStruOrizOpache2[1], 1.75f);
    }
}

TEST_F(ProvaImpostazioni, KeysWrittenByTheirOwnCommandsAreReadAtStart)
{
    for (const auto &[testo, attesa] : {std::pair{"1", 1}, std::pair{"0", 0}, std::pair{"", 0}}) {
        SCOPED_TRACE(testo);
        SvuotaImpostazioni();
        ScriviImpostazione("Settings", "SaveFolder", "/documenti/relazioni è");
        ScriviImpostazione("Settings", "noMsgReportGen", testo);
        ScriviImpostazione("Settings", "MarginLeft", "1417,5");
        ScriviImpostazione("Settings", "MarginTop", "850.5");
        ScriviImpostazione("Settings", "MarginBottom", "nessuno");
        ScriviImpostazione("Settings", "IndirizzoSitoWeb", "https://esempio.invalid/sito");
        Impostazioni = {};
        LeggiImpostazioni(Contesto());
        EXPECT_EQ(Impostazioni.SaveFolder, "/documenti/relazioni è");
        EXPECT_EQ(Impostazioni.noMsgReportGen, attesa);
        // Margins in twips in either locale's form; one missing or no number is the default 1 cm.
        EXPECT_DOUBLE_EQ(Impostazioni.MarginLeft, 1417.5);
        EXPECT_DOUBLE_EQ(Impostazioni.MarginTop, 850.5);
        EXPECT_DOUBLE_EQ(Impostazioni.MarginRight, 567);
        EXPECT_DOUBLE_EQ(Impostazioni.MarginBottom, 567);
        EXPECT_EQ(Impostazioni.IndirizzoSitoWeb, "https://esempio.invalid/sito");
        EXPECT_EQ(Impostazioni.IndirizzoAggiornamenti, QString());
    }
}

TEST_F(ProvaImpostazioni, FallbacksOfColourAndSeasonDates)
{
    ScriviImpostazione("Stampa", "colore", "-1");
    ScriviImpostazione("Periodi", "Periodi13", FormatoData(QDateTime(QDate(1900, 1, 9), QTime()), u"short date"));
    ScriviImpostazione("Periodi", "Periodi21", FormatoData(QDateTime(QDate(2026, 11, 20), QTime()), u"short date"));
    ScriviImpostazione("Periodi", "Periodi23", "non è una data");
    LeggiImpostazioni(Contesto());
    EXPECT_EQ(Impostazioni.StampaColore, 1);
    EXPECT_EQ(Impostazioni.Periodi[3].ore, 10);   // the hours stay
    for (int z = 1; z <= 6; ++z) {
        EXPECT_EQ(Impostazioni.Periodi[z].inizio, PeriodoPredefinito(z, 2026).inizio) << z;
        EXPECT_EQ(Impostazioni.Periodi[z].fine, PeriodoPredefinito(z, 2026).fine) << z;
    }

    ScriviImpostazione("Stampa", "colore", "rosso");
    ScriviImpostazione("Periodi", "Periodi23", FormatoData(QDateTime(QDate(2026, 11, 2), QTime()), u"short date"));
    LeggiImpostazioni(Contesto());
    EXPECT_EQ(Impostazioni.StampaColore, 1);
    EXPECT_EQ(Impostazioni.Periodi[1].inizio, QDate(2026, 11, 20));
    EXPECT_EQ(Impostazioni.Periodi[3].inizio, QDate(2026, 11, 2));
}

// The conversion factor read at start is held to the range the options dialog gives it: a stored 0
// would leave every electric term of a project without its own factor out of its primary energy.
TEST_F(ProvaImpostazioni, TheConversionFactorIsHeldToTheDialogsRange)
{
    const std::pair<const char *, float> casi[] = {{"0.41", 0.41f},           {"0.05", 0.1f},
                                                   {"0", float(1 / 2.17)},    {"1", float(1 / 2.17)},
                                                   {"-0.4", float(1 / 2.17)}, {"2.17", float(1 / 2.17)}};
    for (const auto &[scritto, atteso] : casi) {
        ScriviImpostazione("Parametri", "Parametri010", scritto);
        LeggiImpostazioni(Contesto());
        EXPECT_FLOAT_EQ(Impostazioni.etasen, atteso) << scritto;
    }
}

TEST_F(ProvaImpostazioni, SecretsStayOutOfTheSettingsFile)
{
    // Written in the clear by hand: read as the value, moved to the secrets file at the next save.
    ScriviImpostazione("OrigineDati", "PwdSQLServer", "in chiaro 1");
    ScriviImpostazione("Settings", "ChiaveGeocodifica", "in chiaro 2");
    LeggiImpostazioni(Contesto());
    EXPECT_EQ(OrigineDati.PwdSQLServer, "in chiaro 1");
    EXPECT_EQ(Impostazioni.ChiaveGeocodifica, "in chiaro 2");
    OrigineDati.PwdArchivio = "parola segreta";
    ASSERT_TRUE(SalvaImpostazioni());

    const QByteArray testo = FileImpostazioni();
    ASSERT_FALSE(testo.isEmpty());
    for (const char *s : {"in chiaro", "parola segreta", "vortupa", "PwdSQLServer", "ChiaveGeocodifica", "PwdArchivio"})
        EXPECT_FALSE(testo.contains(s)) << s;
    const auto altri = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFileInfo(PercorsoFileSegreti()).permissions() & altri, QFileDevice::Permissions());

    OrigineDati = {};
    Impostazioni = {};
    LeggiImpostazioni(Contesto());
    EXPECT_EQ(OrigineDati.PwdSQLServer, "in chiaro 1");
    EXPECT_EQ(OrigineDati.PwdArchivio, "parola segreta");
    EXPECT_EQ(Impostazioni.ChiaveGeocodifica, "in chiaro 2");
}

// The machine-wide file gives the designer's name and company where the user has stored none; what
// the user saves is what reads back, at the next start too.
TEST_F(ProvaImpostazioni, NameAndCompanyTheUsersOwnOverTheSystemWideDefault)
{
    const QString lungo = QString(300, QLatin1Char('x')) + QStringLiteral("è");
    {
        QSettings sistema(QSettings::IniFormat, QSettings::SystemScope, "Morvek", "Rododiz Ovuvidedivez 10");
        sistema.setValue("10/Name", lungo);
        sistema.setValue("10/Company", "Studio Sistema");
    }
    LeggiImpostazioni(Contesto());
    EXPECT_EQ(Impostazioni.ProgettistaIntestazione, lungo);
    EXPECT_EQ(Impostazioni.SocietaIntestazione, "Studio Sistema");

    ScriviValoreIntestazione("Name", "Ing. Nuovo");
    ScriviValoreIntestazione("Company", "");
    EXPECT_EQ(LeggiValoreIntestazione("Name"), "Ing. Nuovo");
    LeggiImpostazioni(Contesto());
    EXPECT_EQ(Impostazioni.ProgettistaIntestazione, "Ing. Nuovo");
    EXPECT_EQ(Impostazioni.SocietaIntestazione, "");   // cleared by the user: cleared
    EXPECT_EQ(LeggiValoreIntestazione("Missing"), "");
}

TEST(FormeNumeriche, LocaleFormReadsEitherSeparator)
{
    struct Caso {
        const char *testo;
        double valore;
    };
    const Caso casi[] = {{"1417,5", 1417.5}, {"1417.5", 1417.5}, {"-0,25", -0.25}, {"1.417,5", 1417.5},
                         {"500", 500},       {"", -1},           {"abc", -1},      {" 12 ", 12}};
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva locale(nome);
        for (const Caso &c : casi)
            EXPECT_DOUBLE_EQ(LeggiFormaLocale(QString::fromUtf8(c.testo), -1), c.valore) << nome << " " << c.testo;
        EXPECT_DOUBLE_EQ(LeggiFormaLocale(TestoFormaLocale(0.125), -1), 0.125) << nome;
        EXPECT_EQ(LeggiFormaInvariante(TestoFormaInvariante(-5.25f)), -5.25f);
    }
    EXPECT_EQ(LeggiFormaInvariante("  7.5 gradi"), 7.5f);
    EXPECT_EQ(LeggiFormaInvariante("niente"), 0.f);
}
