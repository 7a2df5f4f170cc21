// Geocoding of the building's address against the tests' own server, and the bounds of a position.
#include "common/server_http_prova.h"

#include "common/locale_prova.h"
#include "tools/georeferenziazione.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

TEST(Geocodifica, TheQueryHoldsExactlyThreeParametersWhateverTheAddress)
{
    const QString indirizzo = QStringLiteral("Via dell'Orto 5 & C. #2 ? Torino");
    const QUrl url = RichiestaGeocodifica(QStringLiteral("https://geo.example/xml"), indirizzo, QStringLiteral("k&y=1"));
    const QUrlQuery q(url);
    const auto voci = q.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(voci.size(), 3) << url.toString().toStdString();
    EXPECT_EQ(voci[0].first, QStringLiteral("address"));
    EXPECT_EQ(voci[0].second, indirizzo + QStringLiteral(" italy"));
    EXPECT_EQ(voci[1], qMakePair(QStringLiteral("sensor"), QStringLiteral("false")));
    EXPECT_EQ(voci[2], qMakePair(QStringLiteral("key"), QStringLiteral("k&y=1")));
    EXPECT_TRUE(url.fragment().isEmpty());
    EXPECT_EQ(url.path(), QStringLiteral("/xml"));
    // Without a key the parameter is left out.
    EXPECT_EQ(QUrlQuery(RichiestaGeocodifica(QStringLiteral("https://geo.example/xml"), indirizzo, QString())).queryItems().size(), 2);
}

TEST(Geocodifica, TheFirstLocationOfTheReply)
{
    const auto p = LeggiRispostaGeocodifica(QStringLiteral(
        "<GeocodeResponse><result><geometry><location><lat>45.0703</lat><lng>7.6869</lng></location></geometry>"
        "</result><result><lat>41.9</lat><lng>12.5</lng></result></GeocodeResponse>"));
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->first, 45.0703);
    EXPECT_DOUBLE_EQ(p->second, 7.6869);
    EXPECT_FALSE(LeggiRispostaGeocodifica(QStringLiteral("<GeocodeResponse><status>ZERO_RESULTS</status></GeocodeResponse>")));
    EXPECT_FALSE(LeggiRispostaGeocodifica(QStringLiteral("<lat>45.1</lat>")));
    EXPECT_FALSE(LeggiRispostaGeocodifica(QStringLiteral("<lat>45,1</lat><lng>7,6</lng>")));
}

TEST(Geocodifica, ThroughTheServerAndItsFailures)
{
    ServerHttpProva server;
    server.Imposta("/geo", 200, "<r><lat>40.1440</lat><lng>18.4910</lng></r>");
    server.Imposta("/vuoto", 200, "<r><status>ZERO_RESULTS</status></r>");
    const EsitoGeocodifica ok = GeocodificaIndirizzo(server.Base() + "/geo", QStringLiteral("Via Roma 1 Otranto"),
                                                     QStringLiteral("chiave-segreta"));
    ASSERT_TRUE(ok.riuscita);
    EXPECT_DOUBLE_EQ(ok.latitudine, 40.144);
    EXPECT_DOUBLE_EQ(ok.longitudine, 18.491);
    ASSERT_EQ(server.richieste.size(), 1u);
    const QUrlQuery q(QUrl(QString::fromLatin1(server.richieste[0].percorso)));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded), QStringLiteral("chiave-segreta"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded), QStringLiteral("Via Roma 1 Otranto italy"));

    const EsitoGeocodifica nessuno = GeocodificaIndirizzo(server.Base() + "/vuoto", QStringLiteral("x"), QStringLiteral("chiave-segreta"));
    EXPECT_FALSE(nessuno.riuscita);
    EXPECT_EQ(nessuno.messaggio, QStringLiteral("Indirizzo non trovato."));
    const EsitoGeocodifica manca = GeocodificaIndirizzo(server.Base() + "/manca", QStringLiteral("x"), QStringLiteral("chiave-segreta"));
    EXPECT_EQ(manca.messaggio, QStringLiteral("Connessione Internet non disponibile."));
    for (const EsitoGeocodifica &e : {ok, nessuno, manca})
        EXPECT_FALSE(e.messaggio.contains(QStringLiteral("chiave-segreta")));

    const std::size_t prima = server.richieste.size();
    const EsitoGeocodifica spento = GeocodificaIndirizzo(QString(), QStringLiteral("x"), QStringLiteral("chiave-segreta"));
    EXPECT_EQ(spento.messaggio, QStringLiteral("Il servizio di georeferenziazione non è configurato."));
    EXPECT_EQ(server.richieste.size(), prima);
}

TEST(Geocodifica, ItalysExtremesAndTheClampOfTypedCoordinates)
{
    struct Caso {
        const char *luogo;
        double lat, lng;
        bool senzaDomanda;
    };
    const Caso casi[] = {{"Capo d'Otranto", 40.107, 18.521, true},   {"Otranto", 40.144, 18.491, true},
                         {"Vetta d'Italia", 47.092, 12.179, true},   {"Punta Pesce Spada", 35.491, 12.603, true},
                         {"Punta Bernauda", 45.128, 6.627, true},    {"a sud di Lampedusa", 35.35, 12.6, false},
                         {"a est di Otranto", 40.1, 18.65, false}};
    for (const Caso &c : casi)
        EXPECT_EQ(PosizioneInItalia(c.lat, c.lng), c.senzaDomanda) << c.luogo;

    double lat = 50, lng = 12;
    EXPECT_EQ(LimitaCoordinate(lat, lng), std::make_pair(true, false));
    EXPECT_EQ(lat, 47.5);
    lat = 35.35, lng = 18.65;
    EXPECT_EQ(LimitaCoordinate(lat, lng), std::make_pair(false, false));
    EXPECT_FALSE(PosizioneInItalia(lat, lng));
    lat = 30, lng = 2;
    LimitaCoordinate(lat, lng);
    EXPECT_EQ(lat, 35.0);
    EXPECT_EQ(lng, 6.0);
}

TEST(PaginaMappa, TheQueryCarriesDecimalCommasUnderEitherLocale)
{
    for (const char *locale : {"C", "it_IT.UTF-8"}) {
        LocaleProva l(locale);
        const QUrl u = IndirizzoPaginaMappa(QStringLiteral("/opt/programma/data/mappa/mappa.html"), 45.07031, -7.5, false);
        EXPECT_TRUE(u.isLocalFile()) << locale;
        EXPECT_EQ(u.toLocalFile(), QStringLiteral("/opt/programma/data/mappa/mappa.html"));
        EXPECT_EQ(u.query(), QStringLiteral("lat=45,0703&lng=-7,5000")) << locale;
        EXPECT_EQ(IndirizzoPaginaMappa(QStringLiteral("/p/mappa.html"), 0, 0, true).query(),
                  QStringLiteral("lat=0,0000&lng=0,0000&db=1"));
    }
    LocaleProva it("it_IT.UTF-8");
    EXPECT_EQ(TestoCoordinata(47.1), QStringLiteral("47,1000"));
    EXPECT_EQ(LeggiCoordinata(QStringLiteral(" 40,5 ")), 40.5);
    EXPECT_EQ(LeggiCoordinata(QStringLiteral("x")), 0);
    EXPECT_EQ(LeggiCoordinata(QString()), 0);
}

// The page reaches its own files and, over https, only the tile host of the settings.
TEST(PaginaMappa, OnlyItsOwnFilesAndTheTileHost)
{
    const QString tessere = QStringLiteral("https://{s}.tiles.example.org/{z}/{x}/{y}.png");
    struct Caso {
        const char *indirizzo;
        bool consentita;
    };
    const Caso casi[] = {
        {"file:///opt/programma/data/mappa/leaflet/leaflet.js", true},
        {"qrc:///qtwebchannel/qwebchannel.js", true},
        {"https://a.tiles.example.org/5/17/11.png", true},
        {"https://tiles.example.org/5/17/11.png", false},
        {"http://a.tiles.example.org/5/17/11.png", false},
        {"https://a.tiles.example.org:8443/5/17/11.png", false},
        {"https://a.tiles.example.org.evil.example/5/17/11.png", false},
        {"https://geo.example/xml?address=x", false},
        {"ftp://a.tiles.example.org/x", false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(RichiestaMappaConsentita(QUrl(QString::fromLatin1(c.indirizzo)), tessere), c.consentita) << c.indirizzo;
    // Without a tile service, or with a plain http one, nothing remote.
    EXPECT_FALSE(RichiestaMappaConsentita(QUrl(QStringLiteral("https://a.tiles.example.org/1.png")), QString()));
    EXPECT_FALSE(RichiestaMappaConsentita(QUrl(QStringLiteral("https://a.tiles.example.org/1.png")),
                                          QStringLiteral("http://{s}.tiles.example.org/{z}/{x}/{y}.png")));
    EXPECT_TRUE(RichiestaMappaConsentita(QUrl(QStringLiteral("https://tile.example/3/4/2.png")),
                                         QStringLiteral("https://tile.example/{z}/{x}/{y}.png")));
}

} // namespace
