// The rules of the options dialog without its window: the conversion factor, the boundary
// conditions, the page number, the defaults, the heating periods, the archive source and the ODBC list.
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"

#include "model/input.h"
#include "tools/opzioni.h"
#include "tools/sorgenti_odbc.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class Locali : public testing::TestWithParam<const char *> {
protected:
    void SetUp() override { RilevaSeparatori(); }
    LocaleProva locale{GetParam()};
    RegistroMessaggi registro;
    QString Decimale(const char *testo) const
    {
        QString t = QString::fromLatin1(testo);
        return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
};

// The factor is held as its inverse within 0.1 .. 1, 1 excluded: an electric primary factor is above
// 1 in every rule (2.17 the program's reference, 2.42 the decree of 2015's fP,tot). OK with the box as
// shown gives the stored value only when it is within the range.
TEST_P(Locali, ConversionFactorShownAsItsReciprocalAndTakenBackWithinItsBounds)
{
    struct Caso {
        float etasen;
        const char *campo;   // with a point; the locale's separator in the field
        float dopoOK;
    };
    const Caso casi[] = {{0.36f, "2.7778", 0.36f},   {0.05f, "20.0000", 0.1f}, {1.f, "", float(1 / 2.17)},
                         {0.f, "", float(1 / 2.17)}, {-0.4f, "", float(1 / 2.17)}, {0.1f, "10.0000", 0.1f}};
    for (const Caso &c : casi) {
        const QString campo = TestoFattoreConversione(c.etasen);
        EXPECT_EQ(campo, Decimale(c.campo)) << c.etasen;
        EXPECT_FLOAT_EQ(FattoreConversioneAllOK(campo, c.etasen), c.dopoOK) << c.etasen;
    }
    // Typed: a factor above 1 as itself, one below as its inverse; what is no factor, the reference.
    const std::pair<const char *, float> scritti[] = {
        {"2.42", float(1 / 2.42)}, {"0.5", 0.5f},           {"20", 0.1f},           {"1", float(1 / 2.17)},
        {"0", float(1 / 2.17)},    {"-0.4", float(1 / 2.17)}, {"", float(1 / 2.17)}, {"abc", float(1 / 2.17)}};
    for (const auto &[testo, atteso] : scritti)
        EXPECT_FLOAT_EQ(FattoreConversioneAllOK(Decimale(testo), 0.36f), atteso) << testo;
}

TEST_P(Locali, BoundaryConditionsAreClampedAndANonNumberKeepsTheValue)
{
    EXPECT_EQ(TemperaturaContorno(QStringLiteral("45"), 20), 30.f);
    EXPECT_EQ(TemperaturaContorno(QStringLiteral("-40"), 20), -30.f);
    EXPECT_FLOAT_EQ(TemperaturaContorno(Decimale("-5.5"), 20), -5.5f);
    EXPECT_EQ(UmiditaContorno(QStringLiteral("150"), 50), 100.f);
    EXPECT_EQ(UmiditaContorno(QStringLiteral("-3"), 50), 0.f);
    EXPECT_EQ(UmiditaContorno(QStringLiteral("65"), 50), 65.f);
    for (const char *vuoto : {"", "  ", "-", "abc"}) {
        EXPECT_EQ(TemperaturaContorno(QString::fromLatin1(vuoto), 18), 18.f) << vuoto;
        EXPECT_EQ(UmiditaContorno(QString::fromLatin1(vuoto), 55), 55.f) << vuoto;
    }
}

TEST_P(Locali, FirstPageNumber)
{
    EXPECT_EQ(TestoPaginaIniziale(0), QString());
    EXPECT_EQ(TestoPaginaIniziale(3), QStringLiteral("3"));
    EXPECT_EQ(PaginaInizialeDaTesto(QString()), 0);
    EXPECT_EQ(PaginaInizialeDaTesto(QStringLiteral("7")), 7);
    EXPECT_EQ(PaginaInizialeDaTesto(QStringLiteral("3.6 pagine")), 4);
    EXPECT_EQ(PaginaInizialeDaTesto(QStringLiteral("pagina 3")), 0);
}

TEST_P(Locali, HoursOfAZone)
{
    CopiaOpzioni c;
    c.impostazioni.Periodi[2].ore = 8;
    EXPECT_FALSE(ModificaOre(c, 2, QStringLiteral("24")));
    EXPECT_EQ(c.impostazioni.Periodi[2].ore, 24);
    for (const char *rifiutata : {"25", "-5", "24.6"}) {
        EXPECT_EQ(ModificaOre(c, 2, Decimale(rifiutata)).value_or(QString()), QStringLiteral("Numero di ore non valido"))
            << rifiutata;
        EXPECT_EQ(c.impostazioni.Periodi[2].ore, 24) << rifiutata;
    }
    EXPECT_FALSE(ModificaOre(c, 2, Decimale("24.4")));
    EXPECT_DOUBLE_EQ(c.impostazioni.Periodi[2].ore, 24.4);
    // An empty answer is a cancelled box.
    EXPECT_FALSE(ModificaOre(c, 2, QString()));
    EXPECT_DOUBLE_EQ(c.impostazioni.Periodi[2].ore, 24.4);
    EXPECT_EQ(DomandaOre(2), QStringLiteral("Ore di accensione giornaliere per la zona  B"));
}

TEST_P(Locali, SeasonDatesOfAZone)
{
    CopiaOpzioni c;
    for (int z = 1; z <= 6; ++z) {
        c.impostazioni.Periodi[std::size_t(z)] = PeriodoPredefinito(z, 2025);
        c.impostazioni.GiorniRiscaldamento[std::size_t(z)] = 100 + z;
    }
    const QString inizioE = c.impostazioni.Periodi[5].inizio.toString(QStringLiteral("dd/MM/yyyy"));
    const QString fineE = c.impostazioni.Periodi[5].fine.toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(ModificaInizio(c, 5, fineE).value_or(QString()), QStringLiteral("Data inizio periodo non valida"));
    EXPECT_EQ(ModificaFine(c, 5, inizioE).value_or(QString()), QStringLiteral("Data fine periodo non valida"));
    EXPECT_EQ(ModificaInizio(c, 5, QStringLiteral("1/2/2024")).value_or(QString()),
              QStringLiteral("Data inizio periodo non valida"));
    EXPECT_EQ(ModificaInizio(c, 5, QStringLiteral("31/02/2025")).value_or(QString()),
              QStringLiteral("Data inizio periodo non valida"));
    EXPECT_EQ(c.impostazioni.GiorniRiscaldamento[5], 105);

    // Day first under every locale: 01/11/2025 is the first of November.
    EXPECT_FALSE(ModificaInizio(c, 5, QStringLiteral(" 01/11/2025 ")));
    EXPECT_EQ(c.impostazioni.Periodi[5].inizio, QDate(2025, 11, 1));
    EXPECT_EQ(c.impostazioni.GiorniRiscaldamento[5], int(QDate(2025, 11, 1).daysTo(QDate(2026, 4, 15))) + 1);
    for (int z : {1, 2, 3, 4, 6})
        EXPECT_EQ(c.impostazioni.GiorniRiscaldamento[std::size_t(z)], 100 + z) << z;
    EXPECT_FALSE(ModificaFine(c, 5, QStringLiteral("30/04/2026")));
    EXPECT_EQ(c.impostazioni.GiorniRiscaldamento[5], int(QDate(2025, 11, 1).daysTo(QDate(2026, 4, 30))) + 1);
    EXPECT_EQ(DomandaInizio(5, QDate(2026, 3, 7)),
              QStringLiteral("Data inizio periodo per la zona E\r\n(Inserire la data nella forma 'GG/MM/AAAA' ad esempio '07/03/2026')"));
}

INSTANTIATE_TEST_SUITE_P(Locali, Locali, testing::Values("C", "it_IT.UTF-8", "en_US.UTF-8"));

TEST(Ripristina, DefaultsOnTheCopyTwiceAndWhatStays)
{
    CopiaOpzioni c;
    ImpostazioniProgramma &p = c.impostazioni;
    p.nome_progettista = QStringLiteral("Rossi");
    p.u_misura = QStringLiteral("MJ");
    p.etasen = 0.4f;
    p.TempDir = QStringLiteral("/tmp/x");
    p.TipoTarga = 2;
    p.ProgettistaIntestazione = QStringLiteral("Studio");
    p.GiorniRiscaldamento[3] = 7;
    p.ti = 25;
    p.OptAxesColor = 0x00FF00;
    p.StampaPaginaIniziale = 5;
    c.origine.DatabaseName = QStringLiteral("/archivi/a.db");
    c.EPi[3][1] = 55;
    c.U[0][2] = 0.9f;
    c.U[4][6] = 2.5f;
    c.RetiniModificati = true;
    RipristinaOpzioni(c, QDate(2026, 5, 3));
    const CopiaOpzioni una = c;
    RipristinaOpzioni(c, QDate(2026, 5, 3));
    EXPECT_EQ(c, una);

    EXPECT_TRUE(p.nome_progettista.isEmpty());
    EXPECT_EQ(p.ti, 20.f);
    EXPECT_EQ(p.te, -5.f);
    EXPECT_EQ(p.um_int, 50.f);
    EXPECT_EQ(p.um_est, 90.f);
    EXPECT_EQ(p.um_int_sum, 80.f);
    EXPECT_EQ(p.um_est_sum, 70.f);
    EXPECT_EQ(p.StampaPaginaIniziale, 1);
    EXPECT_EQ(p.OptBackColor, int(0x80000005u));
    EXPECT_EQ(p.OptForeColor, int(0x80000012u));
    EXPECT_EQ(p.OptGridColor, int(0x80000004u));
    EXPECT_EQ(p.OptAxesColor, 255);
    EXPECT_EQ(p.OptDrawFont, QStringLiteral("Arial"));
    EXPECT_EQ(p.OptDrawFontSize, 10.f);
    const float coefficienti[] = {1.2f, 1.2f, 1.15f, 1.1f, 1.0f, 1.05f, 1.1f, 1.15f, 1.0f};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(p.CoefficientiParametri[std::size_t(n)], coefficienti[n - 1]) << n;
    for (int z = 1; z <= 5; ++z) {
        EXPECT_EQ(p.Periodi[std::size_t(z)].ore, 2 * z + 4) << z;
        EXPECT_EQ(p.Periodi[std::size_t(z)].inizio.year(), 2026) << z;
        EXPECT_EQ(p.Periodi[std::size_t(z)].fine.year(), 2027) << z;
    }
    // Zone F, "nessuna limitazione" (DPR 412/93 art. 9): the whole year.
    EXPECT_EQ(p.Periodi[6].inizio, QDate(2026, 1, 1));
    EXPECT_EQ(p.Periodi[6].fine, QDate(2026, 12, 31));
    // The legal U defaults, the glazing table too.
    EXPECT_FLOAT_EQ(c.U[0][2], 0.48f);
    EXPECT_FLOAT_EQ(c.U[3][1], 4.6f);
    EXPECT_FLOAT_EQ(c.U[4][6], 1.3f);
    EXPECT_FALSE(c.RetiniModificati);
    EXPECT_EQ(c.retini, RetiniPredefiniti());

    EXPECT_EQ(p.u_misura, QStringLiteral("MJ"));
    EXPECT_EQ(p.etasen, 0.4f);
    EXPECT_EQ(p.TempDir, QStringLiteral("/tmp/x"));
    EXPECT_EQ(p.TipoTarga, 2);
    EXPECT_EQ(p.ProgettistaIntestazione, QStringLiteral("Studio"));
    EXPECT_EQ(p.GiorniRiscaldamento[3], 7);
    EXPECT_EQ(c.origine.DatabaseName, QStringLiteral("/archivi/a.db"));
    EXPECT_EQ(c.EPi[3][1], 55.f);
}

TEST(CopiaOpzioni, AppliedOnlyWhenAskedAndTheHatchesOnlyWhenChosen)
{
    const ImpostazioniProgramma prima = Impostazioni;
    const ElencoRetini retiniPrima = ImageListRetini;
    const TabellaTrasmittanzeLimite uPrima = TrasmTermStruVertOpache;
    CopiaOpzioni c = CopiaOpzioniCorrenti();
    RipristinaOpzioni(c, QDate(2026, 1, 1));
    c.impostazioni.nome_progettista = QStringLiteral("Bianchi");
    EXPECT_EQ(Impostazioni, prima);

    ApplicaCopiaOpzioni(c);
    EXPECT_EQ(Impostazioni.nome_progettista, QStringLiteral("Bianchi"));
    EXPECT_EQ(ImageListRetini, retiniPrima);
    EXPECT_FLOAT_EQ(TrasmTermStruVertOpache[1], 0.62f);

    c.RetiniModificati = true;
    ApplicaCopiaOpzioni(c);
    ASSERT_EQ(ImageListRetini.Conta(), 19);
    for (int i = 1; i <= 19; ++i) {
        EXPECT_EQ(ImageListRetini.Immagine(i).chiave, TipologieRetini()[i - 1]);
        EXPECT_EQ(ImageListRetini.Immagine(i).immagine, c.retini.Immagine(i).immagine);
    }
    EXPECT_EQ(ImageListRetini.Immagine(1).chiave, QStringLiteral("Acqua"));
    EXPECT_EQ(ImageListRetini.Immagine(19).chiave, QStringLiteral("Vetro"));

    Impostazioni = prima;
    ImageListRetini = retiniPrima;
    TrasmTermStruVertOpache = uPrima;
}

TEST(OrigineDati, AnEmptyPasswordKeepsTheStoredOneAndEveryOtherArchiveReopens)
{
    ImpostazioniOrigineDati origine;
    origine.PwdSQLServer = QStringLiteral("segreta");
    origine.DatabaseName = QStringLiteral("/a/archivio.db");
    ImpostazioniOrigineDati pagina = origine;
    pagina.PwdSQLServer.clear();
    pagina.DatabaseName = QStringLiteral("  /a/archivio.db ");
    // Nothing the file connects with changed: blanks around the path, a server typed but not chosen.
    pagina.ServerSQL = QStringLiteral("db.example");
    pagina.DNSString = QStringLiteral("Archivi");
    EXPECT_FALSE(OrigineDaPagina(origine, pagina, QString(), QStringLiteral("/a/archivio.db")));
    EXPECT_EQ(origine.PwdSQLServer, QStringLiteral("segreta"));
    EXPECT_EQ(origine.ServerSQL, QStringLiteral("db.example"));

    // A server chosen with the path unchanged is another archive; so is another server, database,
    // user or password of the server in use; blanks around them are not.
    pagina.TipoDati = TipoDatiServer;
    EXPECT_TRUE(OrigineDaPagina(origine, pagina, QString(), QStringLiteral("/a/archivio.db")));
    EXPECT_EQ(origine.TipoDati, TipoDatiServer);
    const ImpostazioniOrigineDati suServer = origine;
    const struct {
        QString ImpostazioniOrigineDati::*campo;
        const char *valore;
        bool cambia;
    } casi[] = {{&ImpostazioniOrigineDati::ServerSQL, " db.example ", false},
                {&ImpostazioniOrigineDati::ServerSQL, "db2.example", true},
                {&ImpostazioniOrigineDati::DataBaseSQL, "archivi", true},
                {&ImpostazioniOrigineDati::UserSQLServer, "mario", true},
                {&ImpostazioniOrigineDati::DNSString, "Altra", false}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.valore);
        origine = suServer;
        ImpostazioniOrigineDati p = suServer;
        p.*c.campo = QString::fromLatin1(c.valore);
        EXPECT_EQ(OrigineDaPagina(origine, p, QString(), QStringLiteral("/a/archivio.db")), c.cambia);
    }
    origine = suServer;
    EXPECT_FALSE(OrigineDaPagina(origine, suServer, QStringLiteral("segreta"), QStringLiteral("/a/archivio.db")));
    EXPECT_TRUE(OrigineDaPagina(origine, suServer, QStringLiteral("altra"), QStringLiteral("/a/archivio.db")));

    // Another ODBC source of the ODBC mode in use, and back to the file with the path unchanged.
    origine = suServer;
    pagina = suServer;
    pagina.TipoDati = TipoDatiODBC;
    EXPECT_TRUE(OrigineDaPagina(origine, pagina, QString(), QStringLiteral("/a/archivio.db")));
    pagina = origine;
    EXPECT_FALSE(OrigineDaPagina(origine, pagina, QString(), QStringLiteral("/a/archivio.db")));
    pagina.DNSString = QStringLiteral("Altra");
    EXPECT_TRUE(OrigineDaPagina(origine, pagina, QString(), QStringLiteral("/a/archivio.db")));
    pagina = origine;
    pagina.TipoDati = TipoDatiFile;
    EXPECT_TRUE(OrigineDaPagina(origine, pagina, QString(), QStringLiteral("/a/archivio.db")));

    pagina = origine;
    pagina.DatabaseName = QStringLiteral("/a/Archivio.db");
    EXPECT_TRUE(OrigineDaPagina(origine, pagina, QStringLiteral("nuova"), QStringLiteral("/a/archivio.db")));
    EXPECT_EQ(origine.PwdSQLServer, QStringLiteral("nuova"));

    const CampiOrigine file = CampiAbilitati(TipoDatiFile), odbc = CampiAbilitati(TipoDatiODBC),
                       server = CampiAbilitati(TipoDatiServer);
    EXPECT_TRUE(file.file && !file.odbc && !file.server);
    EXPECT_TRUE(!odbc.file && odbc.odbc && !odbc.server);
    EXPECT_TRUE(!server.file && !server.odbc && server.server);
}

TEST(SorgentiODBC, APrivateConfigurationWithTwoSources)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    QFile ini(cartella.filePath(QStringLiteral("odbc.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ArchivioUfficio]\nDriver=SQLite3\nDatabase=/tmp/a.db\n\n[Cantiere Nord]\nDriver=SQLite3\nDatabase=/tmp/b.db\n");
    ini.close();
    // The driver manager reads the user's file from this. The system's folder is left alone: the driver
    // manager keeps the one it finds at its first use for the whole process, so a private one here
    // would hide the system's drivers from every later test that opens an ODBC source.
    const QByteArray odbcini = qgetenv("ODBCINI");
    qputenv("ODBCINI", cartella.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
    const QStringList elenco = SorgentiDatiODBC();
    odbcini.isNull() ? qunsetenv("ODBCINI") : qputenv("ODBCINI", odbcini);
    EXPECT_EQ(elenco, (QStringList{QStringLiteral("(None)"), QStringLiteral("ArchivioUfficio"), QStringLiteral("Cantiere Nord")}));
}

TEST(LimitiDiLegge, PromptsOfTheCells)
{
    EXPECT_EQ(DomandaLimiteU(4, 3), QStringLiteral("Valore limite di Legge della trasmittanza termica U delle chiusure "
                                                   "trasparenti comprensive degl infissi espresso in [W/m² K] per la zona "
                                                   "climatica C"));
    EXPECT_EQ(DomandaLimiteEPi(3, 2, 1),
              QStringLiteral("Valore limite di Legge dell'indice di prestazione energetica EPi in base al D.Lgs. 311/06 , "
                             "per edifici di classe E1 esclusi collegi, case di pena, conventi e caserme, per la Zona "
                             "climatica con Gradi Giorno  da 601 a 900 e per il valore del coefficiente di forma S/V "
                             "maggiore o uguale a 0,2"));
    EXPECT_TRUE(DomandaLimiteEPi(4, 8, 2).endsWith(QStringLiteral(" da 2101 a 3000 o superiori e per il valore del "
                                                                  "coefficiente di forma S/V minore o uguale a 0,9")));
}

} // namespace
