// The climate archive: the calculations against worked numbers, the card's degrees and minutes, the
// window over a copy of the stock archive (find, filter, sort, the store question, the calculations,
// the grid, NULL columns kept), the save's rules (capital pressures, coordinates, geocoding against a
// local server), the charts and the old ".qod" file written byte by byte.
#include "archives/archivio_dati_climatici.h"
#include "archives/scheda_archivio.h"
#include "archives/ui/finestra_dati_climatici.h"

#include "archives/dialoghi_copione.h"
#include "archive_db/schema_archivio.h"
#include "archive_db/scambio_archivio.h"
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "dialogs/fornitore_dialoghi.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_climatici.h"
#include "model/grafici_dati_climatici.h"
#include "model/input.h"
#include "model/record_archivio.h"
#include "platform/connessione_sql.h"
#include "platform/richieste_web.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/controllo_grafico.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/vs_viewport.h"
#include "servizi_finestre/variabili_avvio.h"
#include "tools/georeferenziazione.h"
#include "tools/ui/modulo_mappa.h"
#include "tools/ui/vista_mappa.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <memory>

namespace {

const QString FileStock = QStringLiteral(DERUVOD_STOCK_FILE);

// A number as the user types it under the present separators.
QString N(const char *testo)
{
    return QString::fromUtf8(testo).replace(QLatin1Char('.'), SeparatoreDecimale);
}

// ---- The calculations -----------------------------------------------------------------------------

TEST(CalcoliClimatici, DegreeDaysZonesAndTemperaturesFromAReference)
{
    // 100 m above a reference of 2000 GG and 166 days: 2000 + 1.66 x 100.
    EXPECT_EQ(GradiGiornoDaRiferimento(2000, 166, 350, 250), 2166);
    EXPECT_EQ(ZonaDaGradiGiorno(2166), "E");
    // The locality itself: the integer part of its own value.
    EXPECT_EQ(GradiGiornoDaRiferimento(2404.6, 183, 87, 87), 2404);
    EXPECT_EQ(GradiGiornoDaRiferimento(100, 105, 0, 500), 0);
    EXPECT_EQ(GradiGiornoDaRiferimento(5000, 200, 2000, 1000), 6000);
    const std::pair<double, const char *> zone[] = {{-3, "A"},  {600, "A"},  {600.5, "B"}, {900, "B"}, {1400, "C"},
                                                    {2100, "D"}, {2101, "E"}, {3000, "E"},  {3001, "F"}};
    for (const auto &[gg, zona] : zone)
        EXPECT_EQ(ZonaDaGradiGiorno(gg), zona) << gg;

    // 200 m above at 1/200 is 1 degree lower; the limits; two decimals, a half to the even digit.
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(4.5, 1.0 / 200, 300, 100), 3.5);
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(-50, 1.0 / 200, 360, 100), -50);   // -51.3
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(49, 1.0 / 200, 0, 800), 50);        // 53
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(0.125, 0, 10, 0), 0.12);
    EXPECT_DOUBLE_EQ(TemperaturaDaRiferimento(0.375, 0, 10, 0), 0.38);
}

TEST(CalcoliClimatici, IrradiationsByLatitudeAndWindBySpeedClass)
{
    // At the first reference's latitude, or two references at one latitude: the first's value.
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(10, 12, 40.3, 40.3, 42.1), 10);
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(10, 12, 44, 41.5, 41.5), 10);
    // Between and beyond, linear in the stored latitudes; clipped to 0 .. 50.
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(10, 12, 41, 40, 42), 11);
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(10, 12, 44, 40, 42), 14);
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(10, 40, 44, 40, 42), 50);
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(10, 2, 44, 40, 42), 0);
    EXPECT_DOUBLE_EQ(IrradiazioneInterpolata(7.3, 8.4, 41.2, 40, 42), 7.96);

    struct Caso {
        int regione, ubicazione;
        double altitudine;
        int classe;
    };
    const Caso casi[] = {
        {4, 3, 1000, 1},  {4, 3, 1300, 1}, {4, 3, 1800, 1}, // region D: class 1 in rows 6 to 8
        {4, 3, 300.7, 3}, {1, 3, 300.7, 1}, {2, 3, 301, 2},  // the band to 300 m by the integer part
        {4, 3, -4, 3},    {4, 3, 2000.4, 4}, {1, 3, 2000, 3}, // a negative altitude, above 2000 m
        {5, 1, 2500, 4},  {1, 2, 50, 2},                      // coast and subcoast whatever the height
    };
    for (const Caso &c : casi)
        EXPECT_EQ(ClasseVentoLocalita(c.regione, c.ubicazione, c.altitudine), c.classe)
            << c.regione << " " << c.ubicazione << " " << c.altitudine;
    EXPECT_DOUBLE_EQ(*VelocitaVentoDaRiferimento(2.0, 4, "2"), 4.5);
    EXPECT_DOUBLE_EQ(*VelocitaVentoDaRiferimento(3.1, 1, "3"), 1.12);   // 1.116
    EXPECT_FALSE(VelocitaVentoDaRiferimento(2.0, 4, "5"));
    EXPECT_FALSE(VelocitaVentoDaRiferimento(2.0, 4, " "));
}

TEST(CoordinateClimatiche, DegreesAndMinutesShownReadAndHeldTo59)
{
    EXPECT_EQ(TestoGradiPrimi(45.28), "45° 28'");
    EXPECT_EQ(TestoGradiPrimi(9.05), "09° 05'");
    EXPECT_EQ(TestoGradiPrimi(6.32f), "06° 32'");
    EXPECT_DOUBLE_EQ(ControllaValoreClimatico(45.75, 4), 45.59);
    EXPECT_DOUBLE_EQ(ControllaValoreClimatico(-5, 2), 5);
    EXPECT_DOUBLE_EQ(ControllaValoreClimatico(-5, 8), -5);
    const std::pair<const char *, double> letti[] = {
        {"45° 27'", 45.27}, {"45° 75'", 45.59}, {"45.75", 45.59}, {"45.27'", 45.27}, {"9° 5", 9.05}};
    for (const auto &[testo, valore] : letti)
        EXPECT_NEAR(*LeggiGradiPrimi(N(testo)), valore, 1e-9) << testo;
    EXPECT_FALSE(LeggiGradiPrimi("  "));
    EXPECT_NEAR(GradiDecimali(45.28), 45.4667, 1e-4);
}

TEST(CoordinateClimatiche, FilterAnswersAndGridValues)
{
    const auto p = FiltroDatiClimatici(3, "  Sant'Agata ");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->colonna, "Comune");
    EXPECT_EQ(p->confronto, Confronto::Contiene);
    EXPECT_EQ(p->valore, "Sant'Agata");
    EXPECT_EQ(FiltroDatiClimatici(2, "")->confronto, Confronto::Vero);
    EXPECT_FALSE(FiltroDatiClimatici(3, "   "));
    EXPECT_EQ(FiltroDatiClimatici(0, "Emilia Romagna")->colonna, "regione");

    EXPECT_TRUE(ValoreCella(1, "-50").valore);
    EXPECT_TRUE(ValoreCella(1, "50").valore);
    EXPECT_EQ(ValoreCella(1, N("-50.1")).messaggio, "Temperatura non valida");
    EXPECT_EQ(*ValoreCella(4, N("-12.5")).valore, 12.5);
    EXPECT_EQ(ValoreCella(3, N("50.5")).messaggio, "Valore dell'irraggiamento non valido");
    EXPECT_EQ(ValoreCella(9, "10001").messaggio, "Valore non valido");
    EXPECT_EQ(*ValoreCella(9, "10000").valore, 10000);
    // The direct irradiation (kind 1) is the grid's column 2, the diffuse (kind 2) its column 3.
    EXPECT_EQ(ColonnaCellaMensile(2, 1), "Irr_dir_gen");
    EXPECT_EQ(ColonnaCellaMensile(3, 12), "Irr_dif_dic");
    EXPECT_EQ(RichiestaCella(6, "marzo").richiesta,
              "Valore dell'irradiazione solare globale sul piano verticale su superficie esposta a E-O per il mese di "
              "marzo [MJ/m²]");
}

TEST(GraficiClimatici, TitlesSeriesAndZeroBars)
{
    TipoDatiClimatici d;
    d.comune = "  Bologna ";
    for (int m = 1; m <= 12; ++m) {
        d.temperature_esterne[std::size_t(m)] = float(m) - 2.5f;
        d.irraggiamenti[std::size_t(m)][2] = float(m);
        d.pressioni[std::size_t(m)] = 500.0f + float(m);
    }
    Grafico t, i, p;
    PreparaGraficiDatiClimatici(d, t, i, p);
    EXPECT_EQ(t.Titolo(), "Temperature esterne - Bologna");
    EXPECT_EQ(i.Titolo(), "Irradiazioni solari [MJ/m²] - Bologna");
    EXPECT_EQ(p.Titolo(), "Pressioni parziali - Bologna");
    ASSERT_EQ(i.Serie(), 7);
    EXPECT_EQ(i.NomeSerie(2), "Hdh");
    EXPECT_EQ(i.Valore(2, 5), 5);
    EXPECT_EQ(t.Etichetta(1), "gen");
    EXPECT_EQ(t.Valore(1, 1), -1.5);
    EXPECT_EQ(p.Valore(1, 12), 512);
    Grafico t0, i0, p0;
    PreparaGraficiDatiClimatici(TipoDatiClimatici{}, t0, i0, p0);
    for (int m = 1; m <= 12; ++m)
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(i0.Valore(k, m), 0);
}

// ---- The window on a copy of the stock archive ------------------------------------------------------

class FinestraClima : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        const QString file = cartella.filePath("archivio.db");
        ASSERT_TRUE(QFile::copy(FileStock, file));
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_TRUE(c.ApriSQLite(file)) << c.UltimoErrore().toStdString();
        c.ImpostaSchemaScrittura(SchemaScritturaArchivio({"DatiClimatici.Comune_ricerca"}));
        Impostazioni.IndirizzoGeocodifica.clear();
        Impostazioni.ChiaveGeocodifica.clear();
        Impostazioni.IndirizzoMappa.clear();
        for (int z = 1; z <= 6; ++z)
            Impostazioni.GiorniRiscaldamento[std::size_t(z)] = std::array{0, 105, 121, 137, 166, 183, 200}[std::size_t(z)];
    }
    // A municipality with monthly data, as a user would have typed it.
    QVariant Comune(const char *nome, const char *provincia, double altitudine, double gg, double latitudine,
                    double baseTe, bool capoluogo = false, double pressione = 0)
    {
        QStringList colonne{"Comune", "Provincia", "regione", "Altitudine", "GradiGiorno", "PeriodoRiscaldamento",
                            "Latitudine", "Longitudine", "ZonaClimatica", "TemperaturaEsterna", "VelocitaVento",
                            "ZonaVento", "Capoluogo", "nascondi"};
        QVariantList valori{QString::fromUtf8(nome), provincia, "Emilia Romagna", altitudine, gg, 166.0, latitudine,
                            11.2, ZonaDaGradiGiorno(gg), baseTe - 10, 2.0, 2, capoluogo ? 1 : 0, 0};
        for (int m = 1; m <= 12; ++m) {
            colonne << ColonnaMensile("Te_", m) << ColonnaMensile("Pres_", m);
            valori << baseTe + m << (pressione > 0 ? pressione + m : 0.0);
            for (int k = 1; k <= 7; ++k) {
                colonne << ColonnaIrradiazione(k, m);
                valori << double(k + m) / 2;
            }
        }
        const auto id = c.Inserisci("DatiClimatici", colonne, valori, "ID");
        return id ? QVariant(*id) : QVariant();
    }
    QVariant Colonna(const QVariant &id, const QString &colonna)
    {
        return c.Valore(QStringLiteral("SELECT \"%1\" FROM \"DatiClimatici\" WHERE \"ID\"=?").arg(colonna), {id});
    }
    std::unique_ptr<FinestraDatiClimatici> Apri()
    {
        auto f = std::make_unique<FinestraDatiClimatici>();
        f->Apri(c);
        f->show();
        QApplication::processEvents();
        return f;
    }
    static QString Testo(QWidget *w) { return static_cast<QLineEdit *>(w)->text(); }
    static void Digita(QWidget *w, const QString &testo)
    {
        QFocusEvent dentro(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &dentro);
        static_cast<QLineEdit *>(w)->selectAll();
        QKeyEvent canc(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QApplication::sendEvent(w, &canc);
        // A pasted text passes no key filter.
        static_cast<QLineEdit *>(w)->insert(testo);
        QFocusEvent fuori(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &fuori);
    }
    void Trova(FinestraDatiClimatici &f, const QString &testo, bool esatta)
    {
        dialoghi.Trova(testo, esatta);
        f.Funzioni("find");
    }
    QString Mostrato(FinestraDatiClimatici &f) { return f.Controllore().Valore("Comune").toString(); }
    static void Salva(QWidget &w, const char *nome)
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        w.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(nome));
    }
    int Conta(const QString &condizione)
    {
        return c.Valore("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE COALESCE(\"nascondi\",0)=0 AND " + condizione).toInt();
    }

    QTemporaryDir cartella;
    ConnessioneSQL c;
    RegistroMessaggi reg;
    DialoghiCopione dialoghi;
};

TEST_F(FinestraClima, FindsFiltersAndSortsTheStock)
{
    auto f = Apri();
    const int tutti = Conta("1=1");
    EXPECT_EQ(tutti, 7904);
    f->Funzioni("next");
    f->Funzioni("next");
    EXPECT_EQ(f->Text2->text(), "Record 3 di 7904");
    EXPECT_EQ(f->C1Tab1->Caption(), "Elenco|Scheda");

    Trova(*f, "forli", false);
    EXPECT_EQ(Mostrato(*f), "FORLÌ");
    f->TrovaSuccessivo();
    EXPECT_EQ(Mostrato(*f), "FORLÌ DEL SANNIO");
    f->TrovaSuccessivo();
    EXPECT_EQ(Mostrato(*f), "FORLIMPOPOLI");
    Trova(*f, "forli", true);
    EXPECT_EQ(Mostrato(*f), "FORLÌ");
    const int forli = f->Controllore().Posizione();
    f->TrovaSuccessivo();   // no other match: back to the first row
    EXPECT_NE(Mostrato(*f), "FORLIMPOPOLI");
    EXPECT_NE(f->Controllore().Posizione(), forli);

    const std::pair<Predicato, QString> filtri[] = {
        {{"regione", Confronto::Uguale, "Emilia Romagna"}, "\"regione\"='Emilia Romagna'"},
        {{"Provincia", Confronto::Uguale, "FC"}, "\"Provincia\"='FC'"},
        {{"Capoluogo", Confronto::Vero, ""}, "\"Capoluogo\"<>0"},
        {{"Comune", Confronto::Contiene, "castel"}, "LOWER(\"Comune\") LIKE '%castel%'"},
    };
    for (const auto &[p, sql] : filtri) {
        dialoghi.risposte.push_back({true, ValoriDaPredicato(p)});
        f->Funzioni("filter");
        ASSERT_TRUE(f->Controllore().FiltroAttivo()) << sql.toStdString();
        EXPECT_EQ(f->Controllore().NumeroRecord(), Conta(sql)) << sql.toStdString();
        EXPECT_GT(f->Controllore().NumeroRecord(), 0);
        f->Funzioni("filter");   // removed
    }
    dialoghi.risposte.push_back({true, ValoriDaPredicato({"Capoluogo", Confronto::Vero, ""})});
    f->Funzioni("filter");
    EXPECT_EQ(f->Controllore().NumeroRecord(), 110);
    f->Funzioni("filter");

    // "GG" descending, ties by ID.
    FlexGrid &g = *f->VSFlexGrid1;
    f->OrdinaColonna(g.ColIndex("GradiGiorno"), 2);
    EXPECT_FALSE(f->Controllore().FiltroAttivo());
    double prima = 1e9;
    qlonglong id = 0;
    for (int r = 1; r <= 300; ++r) {
        const double gg = g.TextMatrix(r, g.ColIndex("GradiGiorno")).toDouble();
        const qlonglong k = g.TextMatrix(r, g.ColIndex("ID")).toLongLong();
        ASSERT_LE(gg, prima) << r;
        if (gg == prima) {
            ASSERT_GT(k, id) << r;
        }
        prima = gg;
        id = k;
    }
    Salva(*f, "archivio_dati_climatici_elenco.png");
}

TEST_F(FinestraClima, TheCardShowsTheRecordAndItsGridAndKeepsNullsOnSave)
{
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        SCOPED_TRACE(nome);
        LocaleProva locale(nome);
        RilevaSeparatori();
        const QString v = QLocale().decimalPoint();
        const QVariant id = Comune("AAA Prova Clima", "BO", 54, 2259, 44.3, 1.5);
        ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"lat\"=45.4654, \"lng\"=9.05, \"Longitudine\"=9.05, "
                             "\"Latitudine\"=45.28, \"regione\"='Abbruzzi', \"Escursione_mar\"=8.25 WHERE \"ID\"=?",
                             {id}));
        auto f = Apri();
        ASSERT_EQ(Mostrato(*f), "AAA Prova Clima");
        EXPECT_EQ(DatiClimaticiSelezionati.ID, id.toInt());
        EXPECT_EQ(Testo(f->Casella(4)), "45° 28'");
        EXPECT_EQ(Testo(f->Casella(5)), "09° 05'");
        EXPECT_EQ(f->Casella(4)->toolTip(), "Latitudine GIS: 45" + v + "4654");
        EXPECT_EQ(f->Combo4->currentText(), "Abruzzo");
        EXPECT_EQ(f->Combo1->currentText(), "BO");
        EXPECT_EQ(f->Combo3->currentText(), "2");
        // Kind 1 (direct) under "Hbh", kind 2 (diffuse) under "Hdh": (k + m) / 2 for January.
        EXPECT_EQ(f->Grid1->TextMatrix(0, 2), "Hbh");
        EXPECT_EQ(f->Grid1->TextMatrix(2, 2), "1" + v + "0");
        EXPECT_EQ(f->Grid1->TextMatrix(2, 3), "1" + v + "5");
        EXPECT_EQ(f->Grid1->TextMatrix(13, 1), "13" + v + "5");
        EXPECT_FALSE(f->Controllore().RecordModificato());

        // The card's edge cases.
        reg.scritture[0].clear();
        Digita(f->Casella(2), "-5");
        EXPECT_EQ(f->Controllore().Valore("Altitudine").toDouble(), 5);
        Digita(f->Casella(4), "45" + v + "75");
        EXPECT_NEAR(f->Controllore().Valore("Latitudine").toDouble(), 45.59, 1e-9);
        Digita(f->Casella(4), QString::fromUtf8("45° 75'"));
        EXPECT_NEAR(f->Controllore().Valore("Latitudine").toDouble(), 45.59, 1e-9);
        Digita(f->Casella(4), QString::fromUtf8("45° 27'"));
        EXPECT_NEAR(f->Controllore().Valore("Latitudine").toDouble(), 45.27, 1e-9);
        Digita(f->Casella(4), "47" + v + "10");
        EXPECT_NEAR(f->Controllore().Valore("Latitudine").toDouble(), 47.05, 1e-9);
        EXPECT_EQ(Testo(f->Casella(4)), "47° 05'");
        EXPECT_TRUE(reg.scritture[0].contains("Latitudine troppo elevata"));
        Digita(f->Casella(0), "0");
        EXPECT_TRUE(reg.scritture[0].contains("Umidità relativa esterna troppo bassa"));
        Digita(f->Casella(3), "2101");
        EXPECT_EQ(f->Combo2->currentText(), "E");
        EXPECT_EQ(Testo(f->Casella(6)), "183");

        // The grid: a value refused with its message, one accepted.
        dialoghi.risposte.push_back({true, {{"testo", "-50" + v + "1"}}});
        f->ModificaCella(3, 1);
        EXPECT_TRUE(reg.scritture[0].contains("Temperatura non valida"));
        EXPECT_EQ(f->Controllore().Valore("Te_feb").toDouble(), 3.5);
        dialoghi.risposte.push_back({true, {{"testo", "-50"}}});
        f->ModificaCella(3, 1);
        EXPECT_EQ(f->Controllore().Valore("Te_feb").toDouble(), -50);
        EXPECT_EQ(f->Grid1->TextMatrix(3, 1), "-50" + v + "0");
        EXPECT_EQ(dialoghi.chiamate.back().second.value("etichetta").toString(),
                  "Temperatura esterna per il mese di febbraio [°C]");
        dialoghi.risposte.push_back({true, {{"testo", "10001"}}});
        f->ModificaCella(2, 9);
        EXPECT_TRUE(reg.scritture[0].contains("Valore non valido"));
        EXPECT_TRUE(f->Controllore().RecordModificato());

        f->Funzioni("save");
        EXPECT_EQ(Colonna(id, "Altitudine").toDouble(), 5);
        EXPECT_EQ(Colonna(id, "ZonaClimatica").toString(), "E");
        EXPECT_EQ(Colonna(id, "regione").toString(), "Abruzzo");
        EXPECT_EQ(Colonna(id, "Te_feb").toDouble(), -50);
        // Boxes not typed are not read back from their patterns.
        EXPECT_NEAR(Colonna(id, "lat").toDouble(), 45.4654, 1e-4);
        EXPECT_NEAR(Colonna(id, "Escursione_mar").toDouble(), 8.25, 1e-6);
        ASSERT_TRUE(c.Esegui("DELETE FROM \"DatiClimatici\" WHERE \"ID\"=?", {id}));
    }
    RilevaSeparatori();
}

// A pasted text the reader refuses ("2404.5" holds no valid grouping under it_IT) keeps the box's
// value, its zone and its message; the grid's answer likewise.
TEST_F(FinestraClima, ARefusedNumberKeepsThePreviousValue)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    const QVariant id = Comune("AAA Prova Rifiuto", "MI", 120, 2404, 45.28, 1.5);
    auto f = Apri();
    Trova(*f, "AAA Prova Rifiuto", true);
    ASSERT_EQ(Mostrato(*f), "AAA Prova Rifiuto");
    struct Caso {
        int casella;
        const char *incollato;
        const char *colonna;
        double previsto;
        const char *mostrato;
    };
    const Caso casi[] = {
        {3, "2404.5", "GradiGiorno", 2404, "2404"},
        {4, "45.28", "Latitudine", 45.28, "45° 28'"},
        {4, "45° 2x'", "Latitudine", 45.28, "45° 28'"},
        {7, "1.5", "VelocitaVento", 2.0, "2,0"},
        {2, "1.20", "Altitudine", 120, "120"},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.incollato);
        reg.scritture[0].clear();
        Digita(f->Casella(k.casella), QString::fromUtf8(k.incollato));
        EXPECT_NEAR(f->Controllore().Valore(k.colonna).toDouble(), k.previsto, 1e-9);
        EXPECT_EQ(Testo(f->Casella(k.casella)), QString::fromUtf8(k.mostrato));
        ASSERT_FALSE(reg.scritture[0].isEmpty());
        EXPECT_TRUE(reg.scritture[0].back().contains("mantiene il valore precedente")) << reg.scritture[0].back().toStdString();
    }
    EXPECT_EQ(f->Combo2->currentText(), "E");
    // The card as a 1366 x 768 screen's frame shows it, after the refusals.
    f->resize(1000, 660);
    f->C1Tab1->SetCurrTab(1);
    QApplication::processEvents();
    Salva(*f, "archivio_dati_climatici_rifiuto_1366.png");

    reg.scritture[0].clear();
    dialoghi.risposte.push_back({true, {{"testo", "5.5"}}});
    f->ModificaCella(3, 1);
    EXPECT_EQ(f->Controllore().Valore("Te_feb").toDouble(), 3.5);
    ASSERT_FALSE(reg.scritture[0].isEmpty());
    EXPECT_TRUE(reg.scritture[0].back().contains("mantiene il valore precedente"));
    f->Funzioni("save");
    EXPECT_EQ(Colonna(id, "GradiGiorno").toDouble(), 2404);
    EXPECT_EQ(Colonna(id, "ZonaClimatica").toString(), "E");
    EXPECT_NEAR(Colonna(id, "Latitudine").toDouble(), 45.28, 1e-6);
    ASSERT_TRUE(c.Esegui("DELETE FROM \"DatiClimatici\" WHERE \"ID\"=?", {id}));
    RilevaSeparatori();
}

TEST_F(FinestraClima, AStockRowWithoutDecreeDataStaysBlankWhenSaved)
{
    // A name of its own, so that the exact find stops on it.
    const QVariant id = c.Valore("SELECT MIN(d.\"ID\") FROM \"DatiClimatici\" d WHERE d.\"ZonaClimatica\" IS NULL AND "
                                 "COALESCE(d.\"nascondi\",0)=0 AND (SELECT COUNT(*) FROM \"DatiClimatici\" e WHERE "
                                 "e.\"Comune_ricerca\" = d.\"Comune_ricerca\") = 1");
    ASSERT_FALSE(id.isNull()) << "the stock has municipalities without decree data";
    ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"Provincia\"=NULL, \"regione\"=NULL WHERE \"ID\"=?", {id}));
    auto f = Apri();
    dialoghi.risposte.push_back({true, {{"testo", Colonna(id, "Comune").toString()}, {"corrispondenzaEsatta", true}}});
    f->Funzioni("find");
    ASSERT_EQ(f->Controllore().Valore("ID"), id);
    EXPECT_EQ(f->Combo2->currentIndex(), -1);
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    ASSERT_TRUE(Colonna(id, "ZonaVento").isNull());
    EXPECT_EQ(f->Combo3->currentIndex(), -1);   // no wind zone shown that the row does not hold
    Digita(f->Casella(9), "47100");
    f->Funzioni("save");
    EXPECT_TRUE(Colonna(id, "ZonaClimatica").isNull());
    EXPECT_TRUE(Colonna(id, "ZonaVento").isNull());
    EXPECT_TRUE(Colonna(id, "Provincia").isNull());
    EXPECT_TRUE(Colonna(id, "regione").isNull());
    EXPECT_EQ(Colonna(id, "CAP").toString(), "47100");
}

// "Ok" on "Regione" with no region picked filters on an empty name: the window says it selects
// nothing and shows the whole list again.
TEST_F(FinestraClima, TheRegionFilterWithNoRegionPickedSaysItSelectsNothing)
{
    auto f = Apri();
    const int tutti = f->Controllore().NumeroRecord();
    DialogoFiltroDatiClimatici d(ProvinceDatiClimatici(c));
    d.show();
    d.Option1[0]->click();
    ASSERT_TRUE(d.Ok->isEnabled());
    EXPECT_EQ(d.Combo4->currentIndex(), -1);
    d.Ok->click();
    ASSERT_TRUE(d.Risposta());
    dialoghi.risposte.push_back({true, ValoriDaPredicato(*d.Risposta())});
    f->Funzioni("filter");
    ASSERT_EQ(reg.box.size(), 1u);
    EXPECT_EQ(reg.box[0].testo, "La selezione non restituisce alcun record");
    EXPECT_FALSE(f->Controllore().FiltroAttivo());
    EXPECT_EQ(f->Controllore().NumeroRecord(), tutti);
}

TEST_F(FinestraClima, TheStoreQuestionComesOnceOnAListClick)
{
    auto f = Apri();
    const QString primo = Mostrato(*f);
    Digita(f->Casella(1), "Nome cambiato");
    reg.risposte = {Risposta::No};
    f->VSFlexGrid1->SetRow(2);
    ASSERT_EQ(reg.box.size(), 1u);
    f->VSFlexGrid1->SetRow(1);
    EXPECT_EQ(reg.box.size(), 1u);
    EXPECT_EQ(Mostrato(*f), primo);
    Digita(f->Casella(1), primo + " (nuovo)");
    reg.risposte = {Risposta::Si};
    f->VSFlexGrid1->SetRow(2);
    EXPECT_EQ(reg.box.size(), 2u);
    EXPECT_EQ(c.Valore("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Comune\"=?", {primo + " (nuovo)"}).toInt(), 1);
}

TEST_F(FinestraClima, SaveTakesTheCapitalsPressuresAndConvertsTheCoordinates)
{
    Comune("AAA Capoluogo", "ZZ", 50, 2000, 44.3, 2, true, 600);
    const QVariant id = Comune("AAA Senza pressioni", "ZZ", 150, 2100, 45.28, 1);
    const QVariant uno = Comune("AAA Una pressione", "ZZ", 150, 2100, 45.28, 1);
    ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"Pres_lug\"=1 WHERE \"ID\"=?", {uno}));
    const QVariant copiata = Comune("AAA Zeta copiata", "ZZ", 150, 2100, 45.28, 1);
    ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"lat\"=0, \"lng\"=0 WHERE \"ID\"=?", {copiata}));
    auto f = Apri();
    ASSERT_EQ(Mostrato(*f), "AAA Capoluogo");
    f->Funzioni("next");
    ASSERT_EQ(Mostrato(*f), "AAA Senza pressioni");
    f->Funzioni("save");
    EXPECT_EQ(Colonna(id, "Pres_gen").toDouble(), 601);
    EXPECT_EQ(Colonna(id, "Pres_dic").toDouble(), 612);
    EXPECT_EQ(DatiClimaticiSelezionati.pressioni[12], 612);
    // lat from the degrees and minutes: 45° 28' is 45.4667.
    EXPECT_NEAR(Colonna(id, "lat").toDouble(), 45.4667, 1e-4);
    f->Funzioni("next");
    ASSERT_EQ(Mostrato(*f), "AAA Una pressione");
    f->Funzioni("save");
    EXPECT_EQ(Colonna(uno, "Pres_gen").toDouble(), 0);
    EXPECT_EQ(Colonna(uno, "Pres_lug").toDouble(), 1);

    // A record pasted is written as a save writes it: the capital's pressures and the coordinates.
    f->Funzioni("next");
    ASSERT_EQ(Mostrato(*f), "AAA Zeta copiata");
    f->Funzioni("copy");
    reg.risposte = {Risposta::Si};
    f->Funzioni("paste");
    const QVariant incollata =
        c.Valore("SELECT MAX(\"ID\") FROM \"DatiClimatici\" WHERE \"Comune\"='AAA Zeta copiata'");
    ASSERT_NE(incollata, copiata);
    EXPECT_EQ(Colonna(incollata, "Pres_gen").toDouble(), 601);
    EXPECT_EQ(Colonna(incollata, "Pres_dic").toDouble(), 612);
    EXPECT_NEAR(Colonna(incollata, "lat").toDouble(), 45.4667, 1e-4);
    EXPECT_EQ(Colonna(copiata, "Pres_gen").toDouble(), 0);   // the copied row stays as it was
    f->close();
    EXPECT_EQ(DatiClimaticiSelezionati.ID, 0);
}

TEST_F(FinestraClima, TheCalculationsWorkFromReferenceRows)
{
    Comune("AAA Riferimento Alto", "ZZ", 250, 2000, 44.0, 4.5);
    Comune("AAA Riferimento Basso", "ZZ", 10, 1500, 42.0, 8.0);
    const QVariant id = Comune("AAA Calcolato", "ZZ", 350, 0, 43.0, 0);
    auto f = Apri();
    Trova(*f, "AAA Calcolato", true);
    ASSERT_EQ(Mostrato(*f), "AAA Calcolato");

    // Degree days: two names contain "riferimento", the list picks the first.
    const QVariant alto = c.Valore("SELECT \"ID\" FROM \"DatiClimatici\" WHERE \"Comune\"='AAA Riferimento Alto'");
    dialoghi.risposte.push_back({true, {{"testo", "riferimento"}, {"corrispondenzaEsatta", false}}});
    dialoghi.risposte.push_back({true, {{"IdRecordScelto", alto}}});
    f->CalcoloGradiGiorno();
    EXPECT_EQ(dialoghi.chiamate.back().first, "frmMultiRecord");
    EXPECT_EQ(dialoghi.chiamate.back().second.value("archivio").toString(), "Dati Climatici");
    EXPECT_EQ(f->Controllore().Valore("GradiGiorno").toDouble(), 2166);
    EXPECT_EQ(f->Combo2->currentText(), "E");
    EXPECT_TRUE(f->Controllore().RecordModificato());

    // An apostrophe and a wildcard are plain text of the search.
    const auto r = RigheLocalita(c, CondizioneLocalita("%", false));
    EXPECT_TRUE(r.empty());
    EXPECT_FALSE(RigheLocalita(c, CondizioneLocalita("sant'agata", false)).empty());
    dialoghi.risposte.push_back({true, {{"testo", "Nessun posto così"}, {"corrispondenzaEsatta", false}}});
    f->CalcoloGradiGiorno();
    EXPECT_EQ(reg.box.back().testo, "Nessuna località trovata");

    // External temperatures at 1/200, 100 m above the reference.
    dialoghi.risposte.push_back({true, {{"esito", "AAA Riferimento Alto"}, {"corrispondenzaEsatta", true},
                                        {"gradiente", 1.0 / 200}}});
    f->CalcoloTemperatureEsterne();
    EXPECT_DOUBLE_EQ(f->Controllore().Valore("Te_gen").toDouble(), 5.0);   // 5.5 - 0.5
    EXPECT_DOUBLE_EQ(f->Controllore().Valore("TemperaturaEsterna").toDouble(), -6.0);

    // Irradiations at 43°, half way between the references at 44 and 42.
    const QVariant basso = c.Valore("SELECT \"ID\" FROM \"DatiClimatici\" WHERE \"Comune\"='AAA Riferimento Basso'");
    ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"Irr_dir_gen\"=9 WHERE \"ID\"=?", {basso}));
    dialoghi.risposte.push_back({true, {{"IdLocalitaRiferimento1", alto}, {"IdLocalitaRiferimento2", basso}}});
    f->CalcoloIrradiazioni();
    EXPECT_DOUBLE_EQ(f->Controllore().Valore("Irr_dir_gen").toDouble(), 5);   // (1 + 9) / 2 at 43

    // Wind: reference of zone 2 at 2 m/s, a coastal locality of region E (class 4).
    dialoghi.risposte.push_back({true, {{"IdLocalitaRiferimento1", alto}, {"RegioneVentoLocalita", 5},
                                        {"UbicazioneLocalita", 1}}});
    f->CalcoloVelocitaVento();
    EXPECT_DOUBLE_EQ(f->Controllore().Valore("VelocitaVento").toDouble(), 4.5);

    // A dialog that does not answer changes nothing.
    f->CalcoloVelocitaVento();
    EXPECT_DOUBLE_EQ(f->Controllore().Valore("VelocitaVento").toDouble(), 4.5);
    f->Funzioni("save");
    EXPECT_EQ(Colonna(id, "GradiGiorno").toDouble(), 2166);
    EXPECT_EQ(Colonna(id, "PeriodoRiscaldamento").toDouble(), 183);

    f->C1Tab1->SetCurrTab(1);
    QApplication::processEvents();
    f->VSViewPort1->ensureWidgetVisible(f->Grid1);
    QApplication::processEvents();
    Salva(*f, "archivio_dati_climatici_scheda.png");
    f->vsIndexTab1->SetCurrTab(1);
    QApplication::processEvents();
    EXPECT_FALSE(f->ImmaginiGrafici()[1].isNull());
    Salva(*f, "archivio_dati_climatici_grafici.png");
}

// References that hold no monthly data, wind speed or wind zone: the calculations refuse, naming the
// datum, and the record keeps its typed values.
TEST_F(FinestraClima, TheCalculationsRefuseReferencesWithoutTheirData)
{
    const QVariant id = Comune("AAA Calcolato Vuoto", "ZZ", 350, 2100, 43.0, 0);
    const auto spoglio = [this](const char *nome, double latitudine) {
        return *c.Inserisci("DatiClimatici", {"Comune", "Provincia", "Latitudine", "nascondi"},
                            {QString::fromLatin1(nome), "ZZ", latitudine, 0}, "ID");
    };
    const QVariant a = spoglio("AAA Spoglio Nord", 44.0);
    const QVariant b = spoglio("AAA Spoglio Sud", 42.0);
    auto f = Apri();
    Trova(*f, "AAA Calcolato Vuoto", true);
    ASSERT_EQ(Mostrato(*f), "AAA Calcolato Vuoto");
    const double prima = f->Controllore().Valore("Irr_dir_gen").toDouble();
    ASSERT_GT(prima, 0);

    reg.scritture[0].clear();
    dialoghi.risposte.push_back({true, {{"IdLocalitaRiferimento1", a}, {"IdLocalitaRiferimento2", b}}});
    f->CalcoloIrradiazioni();
    EXPECT_EQ(f->Controllore().Valore("Irr_dir_gen").toDouble(), prima);
    EXPECT_FALSE(f->Controllore().RecordModificato());
    ASSERT_FALSE(reg.scritture[0].isEmpty());
    EXPECT_TRUE(reg.scritture[0].back().startsWith(
        "Calcolo non eseguito: nella località di riferimento AAA Spoglio Nord manca il dato"))
        << reg.scritture[0].back().toStdString();

    reg.scritture[0].clear();
    dialoghi.risposte.push_back({true, {{"IdLocalitaRiferimento1", a}, {"RegioneVentoLocalita", 5},
                                        {"UbicazioneLocalita", 1}}});
    f->CalcoloVelocitaVento();
    EXPECT_DOUBLE_EQ(f->Controllore().Valore("VelocitaVento").toDouble(), 2.0);
    EXPECT_FALSE(f->Controllore().RecordModificato());
    ASSERT_FALSE(reg.scritture[0].isEmpty());
    EXPECT_EQ(reg.scritture[0].back(),
              "Calcolo non eseguito: nella località di riferimento AAA Spoglio Nord manca il dato \"VelocitaVento\"");
    for (const QVariant &r : {id, a, b})
        ASSERT_TRUE(c.Esegui("DELETE FROM \"DatiClimatici\" WHERE \"ID\"=?", {r}));
}

// The map tab: there only with a tile service; the program's map page at the record's position, the
// same address under both locales; the coordinates where no map view is wired; the page arriving
// offscreen (skipped with a message where the web view cannot start), and the time limit.
TEST_F(FinestraClima, TheMapTabShowsTheProgramsMapPage)
{
    const auto creatore = CreatoreVistaMappa();
    CreatoreVistaMappa() = nullptr;
    auto f = Apri();
    EXPECT_EQ(f->vsIndexTab1->Caption(), "Temperature, Irradiazioni e Press. parz.|Grafici");
    // Every request to the tiles is refused by the map's filter (a port other than 443).
    Impostazioni.IndirizzoMappa = "https://127.0.0.1:1/{z}/{x}/{y}.png";
    Comune("AAA Mappa", "ZZ", 120, 2000, 45.28, 1);
    ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"lat\"=45.4642, \"lng\"=9.19 WHERE \"Comune\"='AAA Mappa'"));
    f->RiaggiornaRecADO();
    Trova(*f, "AAA Mappa", true);
    EXPECT_EQ(f->vsIndexTab1->Caption(), "Temperature, Irradiazioni e Press. parz.|Grafici|Mappa");
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva locale(nome);
        const QUrl pagina(f->IndirizzoMappa());
        EXPECT_TRUE(pagina.isLocalFile()) << nome;
        EXPECT_EQ(pagina.toLocalFile(), PercorsoPaginaMappa()) << nome;
        EXPECT_EQ(pagina.query(), "lat=45,4642&lng=9,1900") << nome;
    }

    // No map view wired: the coordinates.
    f->C1Tab1->SetCurrTab(1);
    f->vsIndexTab1->SetCurrTab(2);
    QApplication::processEvents();
    auto *testo = f->findChild<QLabel *>("TestoMappa");
    ASSERT_TRUE(testo);
    EXPECT_EQ(testo->text(), "Latitudine GIS: 45.4642\nLongitudine GIS: 9.1900");

    // The map wired but its module not installed: the coordinates, and where the map would be.
    const QString modulo = PercorsoModuloMappa();
    ImpostaPercorsoModuloMappa(QDir::temp().filePath("assente/moduli/deruvod_mappa.so"));
    RegistraVistaMappa();
    f->vsIndexTab1->SetCurrTab(0);
    f->vsIndexTab1->SetCurrTab(2);
    QApplication::processEvents();
    EXPECT_EQ(testo->text(), "Latitudine GIS: 45.4642\nLongitudine GIS: 9.1900\n\n" + AvvisoMappaNonDisponibile());
    EXPECT_TRUE(testo->text().contains("assente/moduli/deruvod_mappa.so"));
    EXPECT_EQ(f->findChild<QWidget *>("VistaMappa"), nullptr);
    ImpostaPercorsoModuloMappa(modulo);
    CreatoreVistaMappa() = nullptr;

    // The program's map view.
    ASSERT_TRUE(QFileInfo::exists(PercorsoPaginaMappa())) << PercorsoPaginaMappa().toStdString();
    RegistraVistaMappa();
    f->vsIndexTab1->SetCurrTab(0);
    f->vsIndexTab1->SetCurrTab(2);
    EXPECT_EQ(f->EsitoMappa(), -1);
    EXPECT_EQ(testo->text(), "Caricamento della mappa in corso...");
    QElapsedTimer t;
    t.start();
    while (f->EsitoMappa() < 0 && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const bool arrivata = f->EsitoMappa() == 1;
    if (arrivata) {
        EXPECT_TRUE(testo->isHidden());
        // The page draws its map after it arrived.
        t.restart();
        while (t.elapsed() < 1500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        Salva(*f, "archivio_dati_climatici_mappa.png");
    }

    // A page that does not arrive in time: the tab says so and keeps the coordinates.
    f->AttesaMappaMs = 0;
    ASSERT_TRUE(c.Esegui("UPDATE \"DatiClimatici\" SET \"lat\"=41.9, \"lng\"=12.5 WHERE \"Comune\"='AAA Mappa'"));
    f->RiaggiornaRecADO();
    Trova(*f, "AAA Mappa", true);
    f->vsIndexTab1->SetCurrTab(2);
    t.restart();
    while (f->EsitoMappa() < 0 && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(f->EsitoMappa(), 0);
    EXPECT_EQ(testo->text(), "La mappa non è arrivata.\nLatitudine GIS: 41.9000\nLongitudine GIS: 12.5000");
    f.reset();
    CreatoreVistaMappa() = creatore;
    Impostazioni.IndirizzoMappa.clear();
    if (!arrivata)
        GTEST_SKIP() << "the web view could not load the map page on this machine";
}

// ---- Geocoding against a local server ----------------------------------------------------------------

class ServerGeocodifica {
public:
    explicit ServerGeocodifica(QByteArray risposta) : risposta_(std::move(risposta))
    {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket *s = server_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                const QByteArray r = s->readAll();
                richieste << QString::fromLatin1(r.left(r.indexOf("\r\n")));
                s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
                         QByteArray::number(risposta_.size()) + "\r\nConnection: close\r\n\r\n" + risposta_);
                s->disconnectFromHost();
            });
        });
    }
    QString Indirizzo() const { return QStringLiteral("http://127.0.0.1:%1/geocode/xml").arg(server_.serverPort()); }
    QStringList richieste;

private:
    QTcpServer server_;
    QByteArray risposta_;
};

TEST_F(FinestraClima, GeocodingAsksOnlyWithAddressAndKeyAndTakesOnlyCoordinatesInItaly)
{
    struct Caso {
        QByteArray risposta;
        bool conIndirizzo, conChiave;
        double lat;   // expected lat
    };
    const double dallaScheda = GradiDecimali(45.28);
    const Caso casi[] = {
        {"<GeocodeResponse><result><geometry><location><lat>45.4642</lat><lng>9.1900</lng></location>"
         "</geometry></result></GeocodeResponse>",
         true, true, 45.4642},
        {"<r><lat>45.4642</lat><lng>9.19</lng></r>", false, true, dallaScheda},
        {"<r><lat>45.4642</lat><lng>9.19</lng></r>", true, false, dallaScheda},
        {"<r><lat>51.5</lat><lng>-0.12</lng></r>", true, true, dallaScheda},   // out of range
        {"<r><lat>45.46</lat><lng>9.1", true, true, dallaScheda},                // malformed
    };
    ImpostaAttesaMassimaTesto(3000);
    for (const Caso &caso : casi) {
        ServerGeocodifica server(caso.risposta);
        Impostazioni.IndirizzoGeocodifica = caso.conIndirizzo ? server.Indirizzo() : QString();
        Impostazioni.ChiaveGeocodifica = caso.conChiave ? QStringLiteral("chiave-utente") : QString();
        RigaArchivio riga{{"Comune", "Sant'Angelo di Piove"}, {"Latitudine", 45.28}, {"Longitudine", 9.05},
                          {"lat", 0.0}, {"lng", 0.0}, {"Provincia", "PD"}, {"Pres_gen", 1.0}};
        RegoleSalvataggioDatiClimatici(c, riga);
        EXPECT_NEAR(riga.value("lat").toDouble(), caso.lat, 1e-4) << caso.risposta.constData();
        const bool chiede = caso.conIndirizzo && caso.conChiave;
        ASSERT_EQ(server.richieste.size(), chiede ? 1 : 0) << caso.risposta.constData();
        if (chiede) {
            EXPECT_TRUE(server.richieste[0].contains("address=Sant%27Angelo%20di%20Piove%20italy&sensor=false&key=chiave-utente"))
                << server.richieste[0].toStdString();
            // The key never reaches the status bar.
            for (const QString &t : reg.scritture[0])
                EXPECT_FALSE(t.contains("chiave-utente"));
        }
    }
    ImpostaAttesaMassimaTesto(10000);
}

// ---- The old climate file ----------------------------------------------------------------------------

QByteArray RecordQod(char flag, const char *comune, float altitudine, float gg, float latitudine)
{
    QByteArray r(1315, ' ');
    auto reale = [&r](int posizione, float v) { qToLittleEndian(v, r.data() + posizione); };
    r[0] = flag;
    std::memcpy(r.data() + 1, comune, std::strlen(comune));
    reale(51, altitudine);
    reale(55, gg);
    reale(59, 166);
    reale(63, latitudine);
    reale(67, 11.34f);
    r[71] = 'E';
    reale(72, 3.1f);
    for (int m = 0; m <= 12; ++m)
        reale(79 + 4 * m, m == 0 ? 99.0f : float(m) - 0.5f);
    for (int col = 0; col <= 7; ++col)
        for (int m = 0; m <= 12; ++m)
            reale(131 + 4 * (13 * col + m), col == 0 || m == 0 ? 77.0f : float(col * 100 + m));
    reale(547, -5);
    return r;
}

TEST_F(FinestraClima, OldClimateFilesImportOnlyTheirUsedRecordsWhole)
{
    auto f = Apri();
    const QString file = cartella.filePath("VECCHIO.QOD");
    QFile q(file);
    ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    q.write(RecordQod('S', "   Qodville Alta                ", 120, 2300, 44.3f));
    q.write(RecordQod('N', "Qodville Vuota", 0, 0, 0));
    q.write(RecordQod(' ', "Qodville Bianca", 0, 0, 0));
    q.close();
    EXPECT_EQ(f->ImportaTabella(file), "");
    EXPECT_EQ(NumeroRecordImportati, 1);
    const QVariant id = c.Valore("SELECT \"ID\" FROM \"DatiClimatici\" WHERE \"Comune\"='Qodville Alta'");
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(Conta("\"Comune\" LIKE 'Qodville%'"), 1);
    EXPECT_EQ(Colonna(id, "GradiGiorno").toDouble(), 2300);
    EXPECT_EQ(Colonna(id, "ZonaClimatica").toString(), "E");
    EXPECT_EQ(Colonna(id, "Te_gen").toDouble(), 0.5);
    EXPECT_EQ(Colonna(id, "Te_dic").toDouble(), 11.5);
    EXPECT_EQ(Colonna(id, "Irr_dif_gen").toDouble(), 101);   // file column 1
    EXPECT_EQ(Colonna(id, "Irr_dir_mar").toDouble(), 203);   // file column 2
    EXPECT_EQ(Colonna(id, "Irr_N_dic").toDouble(), 712);
    EXPECT_EQ(Colonna(id, "TemperaturaEsterna").toDouble(), -5);
    EXPECT_EQ(Colonna(id, "nascondi").toInt(), 0);
    // The folded name is written: the find reaches the new row.
    f->RiaggiornaRecADO();
    Trova(*f, "qodville", false);
    EXPECT_EQ(Mostrato(*f), "Qodville Alta");

    // A file that ends in a tail shorter than a record: its whole record comes in, and the user is
    // told that the last 100 bytes were left out.
    QFile corto(cartella.filePath("corto.qod"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write(RecordQod('S', "Qodville Tronca", 1, 1, 44));
    corto.write(QByteArray(100, ' '));
    corto.close();
    RegistroMessaggi registro;
    EXPECT_EQ(f->ImportaTabella(corto.fileName()), "");
    EXPECT_EQ(NumeroRecordImportati, 1);
    EXPECT_EQ(Conta("\"Comune\"='Qodville Tronca'"), 1);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, "Il file termina con 100 byte che non formano un record intero (1315 byte) e sono "
                                     "stati ignorati; record interi letti: 1.");
    EXPECT_EQ(registro.box[0].icona, Icona::Avviso);
}

} // namespace
