#include "archives/archivio_dati_climatici.h"
#include "archives/scheda_archivio.h"

#include "archive_db/record_fissi.h"
#include "model/limiti_campi.h"
#include "archive_db/ricerca_localita.h"
#include "archive_db/schema_archivio.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/clima.h"
#include "model/dati_climatici.h"
#include "model/input.h"
#include "model/record_archivio.h"
#include "platform/connessione_sql.h"
#include "tools/georeferenziazione.h"
#include "platform/valori.h"
#include "servizi_finestre/variabili_avvio.h"
#include "model/campi.h"

#include <QLocale>
#include <QUrl>


#include <cmath>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const char *const Mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
// Kinds 1..7 of irradiation by the prefix of their columns (kind 1 direct, 2 diffuse).
const char *const PrefissiIrradiazione[8] = {nullptr,  "Irr_dir_",   "Irr_dif_",   "Irr_S_",
                                             "Irr_SO-SE_", "Irr_E-O_", "Irr_NO-NE_", "Irr_N_"};

// By name as the heading sort compares it (letter case and accents aside: FORLÌ before FORLIMPOPOLI).
const char *const Apertura[] = {"Comune_ricerca", "ID"};
const char *const Elenco[] = {"Comune", "Provincia", "regione", "Altitudine", "ZonaClimatica", "GradiGiorno",
                              "Capoluogo"};
const char *const SpareggioId[] = {"ID"};
const char *const SpareggioIdComune[] = {"ID", "Comune"};
const VoceOrdinamento Ordinamenti[] = {
    {"Comune", SpareggioId},           {"Provincia", SpareggioIdComune},     {"regione", SpareggioIdComune},
    {"Altitudine", SpareggioIdComune}, {"ZonaClimatica", SpareggioIdComune}, {"GradiGiorno", SpareggioIdComune},
};
// The save writes what the card edits: neither the excursions nor the columns the card does not show.
const char *const NonScritte[] = {"Capoluogo", "ProvinciaRiferimento1", "ProvinciaRiferimento2", "ZonaGeografica",
                                  "Popolazione"};

const QStringList Regioni = {
    "Abruzzo",  "Aosta",  "Basilicata", "Calabria", "Campania",   "Emilia Romagna", "Friuli Venezia Giulia",
    "Lazio",    "Liguria", "Lombardia", "Marche",   "Molise",     "Piemonte",       "Puglia",
    "Sardegna", "Sicilia", "Toscana",   "Trentino Alto Adige",    "Umbria",         "Veneto"};

void Azzera(RigaArchivio &riga)
{
    for (const char *c : {"UmRelEst", "Latitudine", "Longitudine", "Altitudine", "PeriodoRiscaldamento", "GradiGiorno",
                          "VelocitaVento", "TemperaturaEsterna", "lat", "lng"})
        riga.insert(S(c), 0.0);
    riga.insert(QStringLiteral("Comune"), QStringLiteral("-"));
    riga.insert(QStringLiteral("Provincia"), QStringLiteral("AG"));
    riga.insert(QStringLiteral("ZonaClimatica"), QStringLiteral("A"));
    riga.insert(QStringLiteral("ZonaVento"), 1);
    riga.insert(QStringLiteral("regione"), QStringLiteral("Sicilia"));
    for (int m = 1; m <= 12; ++m) {
        riga.insert(ColonnaMensile("Te_", m), 0.0);
        for (int k = 1; k <= 7; ++k)
            riga.insert(ColonnaIrradiazione(k, m), 0.0);
    }
}

void PrimaDelSalvataggio(RigaArchivio &riga)
{
    TrattinoSeVuoto(riga, {"Comune"});
    for (const char *c : {"CAP", "CodiceCatasto", "Istat", "Provincia"})
        if (riga.contains(S(c)) && !riga.value(S(c)).isNull())
            riga.insert(S(c), riga.value(S(c)).toString().trimmed());
    const QVariant regione = riga.value(QStringLiteral("regione"));
    if (!regione.isNull())
        riga.insert(QStringLiteral("regione"), RegioneMostrata(regione.toString()));
}

void Pubblica(const RigaArchivio *riga)
{
    // Closing withdraws the record; its other fields stay as they were.
    if (!riga)
        DatiClimaticiSelezionati.ID = 0;
    else
        DatiClimaticiSelezionati = DatiClimaticiDaRiga(*riga);
}

void Appunti(const RigaArchivio *riga)
{
    if (!riga)
        DatiClimaticiAppunti.ID = 0;
    else
        DatiClimaticiAppunti = DatiClimaticiDaRiga(*riga);
}

const ColonnaElenco Colonne[] = {
    {"Comune", 0, 5100, "", "Comune"},     {"Provincia", 700, 0, "", "Prov."},   {"regione", 1800, 0, "", "Regione"},
    {"Altitudine", 700, 0, "", "Alt. [m]"}, {"ZonaClimatica", 700, 0, "", "Zona"}, {"GradiGiorno", 700, 0, "", "GG"},
};

// ---- The card's boxes ---------------------------------------------------------------------------------

// The degree-minute boxes: shown as "45° 28'", committed from either form, bounded.
QString TestoCoordinata(const CasellaArchivio &c, const RigaArchivio &riga)
{
    const QVariant v = riga.value(S(c.colonna));
    return v.isNull() ? QString() : TestoGradiPrimi(v.toDouble());
}

QString ConfermaCoordinata(const CasellaArchivio &c, RigaArchivio &riga, const QString &testo)
{
    if (testo.trimmed().isEmpty())
        return QString();   // an empty box stores nothing
    const std::optional<double> letto = LeggiGradiPrimi(testo);
    if (!letto)
        return TestoCoordinata(c, riga);   // refused: the box keeps its previous value
    riga.insert(S(c.colonna), ControllaIntervallo(*letto, c.minimo, c.massimo, S(c.etichetta), c.genere));
    return TestoCoordinata(c, riga);
}

// The numeric boxes: an empty box counts as 0, a refused text keeps the previous value; boxes 0 to 7
// store no sign.
QString TestoNumerico(const CasellaArchivio &c, const RigaArchivio &riga)
{
    const QVariant v = riga.value(S(c.colonna));
    return Formato(v.isNull() ? 0.0 : v.toDouble(), S(c.modello));
}

QString ConfermaNumerica(const CasellaArchivio &c, RigaArchivio &riga, const QString &testo)
{
    const std::optional<double> letto = LeggiNumero(testo);
    if (!letto)
        return TestoNumerico(c, riga);
    const double v = ControllaValoreClimatico(*letto, c.indice);
    riga.insert(S(c.colonna), ControllaIntervallo(v, c.minimo, c.massimo, S(c.etichetta), c.genere));
    if (c.indice == 3)
        ApplicaZonaRiscaldamento(riga);
    return TestoNumerico(c, riga);
}

QString ConfermaTesto(const CasellaArchivio &c, RigaArchivio &riga, const QString &testo)
{
    riga.insert(S(c.colonna), testo.trimmed());
    return testo.trimmed();
}

using T = TipoLegame;
using K = ControlloLegame;
using Fl = FiltroLegame;

CasellaArchivio NumeroClima(int i, const char *colonna, const char *didascalia, double minimo, double massimo,
                       const char *etichetta, int genere, const char *modello, Fl filtro = Fl::SenzaSegno)
{
    CasellaArchivio c{i, colonna, didascalia, T::Numero, K::Semplice, minimo, massimo, etichetta, genere, modello, filtro};
    c.conferma = ConfermaNumerica;
    c.testo = TestoNumerico;
    return c;
}

CasellaArchivio CoordinataClima(int i, const char *colonna, const char *didascalia, double minimo, double massimo)
{
    CasellaArchivio c{i, colonna, didascalia, T::Numero, K::Semplice, minimo, massimo, didascalia, 1, "", Fl::SenzaSegno};
    c.conferma = ConfermaCoordinata;
    c.testo = TestoCoordinata;
    return c;
}

CasellaArchivio TestoClima(int i, const char *colonna, const char *didascalia)
{
    CasellaArchivio c{i, colonna, didascalia};
    c.conferma = ConfermaTesto;
    return c;
}

const CasellaArchivio Caselle[] = {
    TestoClima(1, "Comune", "Comune"),
    NumeroClima(2, "Altitudine", "Altitudine [m]", limiti::Altitudine.minimo, limiti::Altitudine.massimo,
                "Altezza sul livello del mare", 1, "########0"),
    NumeroClima(3, "GradiGiorno", "Gradi giorno [GG]", limiti::GradiGiorno.minimo, limiti::GradiGiorno.massimo,
                "Valore dei gradi giorno", 0, "####0"),
    NumeroClima(6, "PeriodoRiscaldamento", "Periodo di risc. [G]", limiti::PeriodoRiscaldamento.minimo,
                limiti::PeriodoRiscaldamento.massimo, "Durata del periodo di riscaldamento", 1, "###0"),
    CoordinataClima(4, "Latitudine", "Latitudine", 35.29, 47.05),
    CoordinataClima(5, "Longitudine", "Longitudine", 6.32, 18.31),
    NumeroClima(8, "TemperaturaEsterna", "Temp. est. di prog. [°C]", limiti::TemperaturaEsterna.minimo,
                limiti::TemperaturaEsterna.massimo, "Temperatura", 1, "#0.0", Fl::ConSegno),
    NumeroClima(0, "UmRelEst", "Umidità rel. esterna [%]", 0, 100, "Umidità relativa esterna", 1, "##0.0"),
    NumeroClima(7, "VelocitaVento", "Velocità del vento [m/s]", limiti::VelocitaVento.minimo, limiti::VelocitaVento.massimo,
                "Velocità del vento", 1, "##0.0#"),
    TestoClima(9, "CAP", "CAP"),
    TestoClima(10, "CodiceCatasto", "Codice catastale"),
    TestoClima(11, "Istat", "Codice ISTAT"),
};

// ---- The old climate file: 1315-byte records ---------------------------------------------------------

using F = TipoCampoFisso;
const char *const CampoFlag = "#usato";

const TracciatoFisso &Qod()
{
    static const std::vector<QByteArray> nomi = [] {
        std::vector<QByteArray> n;
        for (int m = 1; m <= 12; ++m)
            n.push_back(ColonnaMensile("Te_", m).toUtf8());
        // File column 1 is the diffuse irradiation, 2 the direct one, 3..7 S to N.
        const int tipi[8] = {0, 2, 1, 3, 4, 5, 6, 7};
        for (int c = 1; c <= 7; ++c)
            for (int m = 1; m <= 12; ++m)
                n.push_back(ColonnaIrradiazione(tipi[c], m).toUtf8());
        return n;
    }();
    static const std::vector<CampoFisso> campi = [] {
        std::vector<CampoFisso> c = {
            {0, 1, F::Testo, CampoFlag},          {1, 50, F::Testo, "Comune"},
            {51, 4, F::Reale, "Altitudine"},      {55, 4, F::Reale, "GradiGiorno"},
            {59, 4, F::Reale, "PeriodoRiscaldamento"}, {63, 4, F::Reale, "Latitudine"},
            {67, 4, F::Reale, "Longitudine"},     {71, 1, F::Testo, "ZonaClimatica"},
            {72, 4, F::Reale, "VelocitaVento"},   {547, 4, F::Reale, "TemperaturaEsterna"},
        };
        std::size_t i = 0;
        for (int m = 1; m <= 12; ++m)
            c.push_back({79 + 4 * m, 4, F::Reale, nomi[i++].constData()});
        for (int col = 1; col <= 7; ++col)
            for (int m = 1; m <= 12; ++m)
                c.push_back({131 + 4 * (13 * col + m), 4, F::Reale, nomi[i++].constData()});
        return c;
    }();
    static const TracciatoFisso t{1315, campi};
    return t;
}

bool RigaQod(const RecordFissoArchivio &r, QStringList &colonne, QVariantList &valori)
{
    if (CampoRecord(r, CampoFlag).toString().trimmed() != QLatin1String("S"))
        return false;
    for (const auto &[campo, valore] : r) {
        if (campo == QLatin1String(CampoFlag))
            continue;
        colonne << campo;
        valori << valore;
    }
    colonne << QStringLiteral("nascondi");
    valori << 0;
    return true;
}

QVariant Colonna(const RigaArchivio &riga, const char *nome)
{
    const QString n = S(nome);
    for (auto it = riga.constBegin(); it != riga.constEnd(); ++it)
        if (it.key().compare(n, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

// Both coordinates from the geocoding service, inside the card's ranges; nullopt otherwise.
std::optional<std::pair<double, double>> Geocodifica(const QString &comune)
{
    const QString chiave = Impostazioni.ChiaveGeocodifica;
    if (Impostazioni.IndirizzoGeocodifica.trimmed().isEmpty() || chiave.isEmpty())
        return std::nullopt;
    const EsitoGeocodifica esito = GeocodificaIndirizzo(Impostazioni.IndirizzoGeocodifica, comune.trimmed(), chiave);
    if (!esito.riuscita)
        return std::nullopt;
    const double a = esito.latitudine, b = esito.longitudine;
    // The card's ranges: 35° 29' to 47° 05' N, 6° 32' to 18° 31' E.
    if (a < GradiDecimali(35.29) || a > GradiDecimali(47.05) || b < GradiDecimali(6.32) ||
        b > GradiDecimali(18.31))
        return std::nullopt;
    return std::pair{a, b};
}

} // namespace

const DescrizioneArchivio &DescrizioneDatiClimatici()
{
    static const DescrizioneArchivio d = [] {
        DescrizioneArchivio x{
            "Archivio dati climatici",
            "DatiClimatici",
            "DatiClimatici",
            "ID",
            Apertura,
            Elenco,
            Ordinamenti,
            "Comune",
            "Per trovare i dati desiderati occorre scrivere una stringa di ricerca corrispondente al comune nella "
            "casella sottostante e premere il tasto \"Ok\".",
            "frmFiltroDatiCli",
            "Comune",
            NonScritte,
            false,
            Azzera,
            PrimaDelSalvataggio,
            Pubblica,
            Appunti,
            &ArchivioDatiClimaticiAperto,
            nullptr,
            "qod",
            &Qod(),
            RigaQod,
        };
        x.regoleSalvataggio = RegoleSalvataggioDatiClimatici;
        return x;
    }();
    return d;
}

const SchedaArchivio &SchedaDatiClimatici()
{
    static const SchedaArchivio s{8360, 9435, Colonne, Caselle};
    return s;
}

const QStringList &RegioniDatiClimatici()
{
    return Regioni;
}

QStringList ProvinceDatiClimatici(ConnessioneSQL &connessione)
{
    QStringList sigle;
    const RisultatoSQL r = connessione.Interroga(QStringLiteral("SELECT \"Sigla\" FROM \"TabellaProvince\" ORDER BY \"Sigla\""));
    for (const QVariantList &riga : r.righe)
        sigle << riga.value(0).toString().trimmed();
    return sigle;
}

QString RegioneMostrata(const QString &regione)
{
    const QString t = regione.trimmed();
    return t == QLatin1String("Abbruzzi") || t == QLatin1String("Abbruzzo") ? QStringLiteral("Abruzzo") : t;
}

QString RegioneCapoluogo(ConnessioneSQL &connessione, const QString &provincia)
{
    const RisultatoSQL r = connessione.Interroga(
        QStringLiteral("SELECT \"regione\" FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0 AND \"Provincia\" = ? ORDER BY \"ID\""),
        {provincia.trimmed()});
    if (!r.riuscito || r.righe.empty() || r.righe[0].value(0).isNull())
        return {};
    return RegioneMostrata(r.righe[0].value(0).toString());
}

std::optional<std::vector<double>> PressioniCapoluogo(ConnessioneSQL &connessione, const QString &provincia)
{
    QStringList colonne;
    for (int m = 1; m <= 12; ++m)
        colonne << IdentificatoreSQL(ColonnaMensile("Pres_", m));
    const RisultatoSQL r = connessione.Interroga(QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0 "
                                                                "AND \"Provincia\" = ? ORDER BY \"ID\"")
                                                     .arg(colonne.join(QLatin1Char(','))),
                                                 {provincia.trimmed()});
    if (!r.riuscito || r.righe.empty())
        return std::nullopt;
    std::vector<double> p;
    for (int m = 0; m < 12; ++m)
        p.push_back(r.righe[0].value(m).isNull() ? 0.0 : r.righe[0].value(m).toDouble());
    return p;
}

QString TestoGradiPrimi(double valore)
{
    const double gradi = std::floor(valore);
    const double primi = std::round((valore - gradi) * 100.0 * 1e6) / 1e6;
    return Formato(gradi, u"00") + QStringLiteral("° ") + Formato(primi, u"00") + QLatin1Char('\'');
}

double ControllaValoreClimatico(double valore, int indice)
{
    if (indice >= 0 && indice <= 7)
        valore = std::abs(valore);
    if (indice == 4 || indice == 5) {
        const double gradi = std::floor(valore);
        const double primi = std::min(59.0, std::floor((valore - gradi) * 100.0 + 0.5));
        valore = gradi + primi / 100.0;
    }
    return valore;
}

std::optional<double> LeggiGradiPrimi(const QString &testo)
{
    QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (!t.back().isDigit())
        t.chop(1);
    const qsizetype grado = t.indexOf(QChar(0x00B0));
    if (grado < 0) {
        const std::optional<double> v = LeggiNumero(t);
        return v ? std::optional<double>(ControllaValoreClimatico(*v, 4)) : std::nullopt;
    }
    const std::optional<double> gradi = LeggiNumero(t.left(grado));
    const std::optional<double> primi = gradi ? LeggiNumero(t.mid(grado + 1)) : std::nullopt;
    if (!primi)
        return std::nullopt;
    return std::floor(std::abs(*gradi)) + std::min(59.0, std::floor(std::abs(*primi))) / 100.0;
}

double GradiDecimali(double gradiPrimi)
{
    return double(LatitudineDecimale(float(gradiPrimi)));
}

QString ZonaDaGradiGiorno(double gg)
{
    if (gg <= 600)
        return QStringLiteral("A");
    if (gg <= 900)
        return QStringLiteral("B");
    if (gg <= 1400)
        return QStringLiteral("C");
    if (gg <= 2100)
        return QStringLiteral("D");
    if (gg <= 3000)
        return QStringLiteral("E");
    return QStringLiteral("F");
}

int GiorniZona(const QString &zona)
{
    const int i = QStringLiteral("ABCDEF").indexOf(zona.trimmed());
    if (zona.trimmed().size() != 1 || i < 0)
        return 0;
    return Impostazioni.GiorniRiscaldamento[std::size_t(i + 1)];
}

void ApplicaZonaRiscaldamento(RigaArchivio &riga)
{
    const QString zona = ZonaDaGradiGiorno(riga.value(QStringLiteral("GradiGiorno")).toDouble());
    riga.insert(QStringLiteral("ZonaClimatica"), zona);
    riga.insert(QStringLiteral("PeriodoRiscaldamento"), double(GiorniZona(zona)));
}

double GradiGiornoDaRiferimento(double ggRif, double periodoRif, double altitudine, double altitudineRif)
{
    const double gg = std::floor(ggRif + periodoRif / 100.0 * (altitudine - altitudineRif));
    return std::clamp(gg, 0.0, 6000.0);
}

double TemperaturaDaRiferimento(double tRif, double gradiente, double altitudine, double altitudineRif)
{
    return std::clamp(ArrotondaPari(tRif - gradiente * (altitudine - altitudineRif), 2), -50.0, 50.0);
}

double IrradiazioneInterpolata(double a, double b, double phi, double phiA, double phiB)
{
    double h = a;
    if ((phi - phiA) * (phiB - phiA) != 0)
        h = ArrotondaPari(a + (b - a) / (phiB - phiA) * (phi - phiA), 2);
    return std::clamp(h, 0.0, 50.0);
}

int ClasseVentoLocalita(int regione, int ubicazione, double altitudine)
{
    // Rows 1 coast, 2 subcoast, 3..9 inland by altitude band; columns the regions A..E.
    static const int Classi[9][5] = {
        {3, 2, 3, 3, 4}, {2, 2, 2, 2, 2}, {1, 1, 2, 3, 3}, {1, 2, 2, 3, 3}, {2, 2, 3, 3, 3},
        {2, 3, 3, 1, 4}, {3, 3, 3, 1, 4}, {3, 4, 4, 1, 4}, {4, 4, 4, 4, 4},
    };
    if (regione < 1 || regione > 5)
        return 0;
    int riga = 0;
    if (ubicazione == 1 || ubicazione == 2) {
        riga = ubicazione;
    } else {
        const double h = std::floor(altitudine);
        riga = h <= 300 ? 3 : h <= 500 ? 4 : h <= 800 ? 5 : h <= 1200 ? 6 : h <= 1500 ? 7 : 8;
        if (altitudine < 0)
            riga = 3;
        if (altitudine > 2000)
            riga = 9;
    }
    return Classi[riga - 1][regione - 1];
}

std::optional<double> VelocitaVentoDaRiferimento(double velocitaRif, int classe, const QString &zonaRif)
{
    static const float Rapporti[4][4] = {
        {1.0f, 0.562f, 0.36f, 0.25f}, {1.78f, 1.0f, 0.64f, 0.445f}, {2.78f, 1.56f, 1.0f, 0.694f}, {4.0f, 2.25f, 1.44f, 1.0f}};
    bool ok = false;
    const double z = zonaRif.trimmed().toDouble(&ok);
    const int zona = int(std::lround(z));
    if (!ok || zona < 1 || zona > 4 || classe < 1 || classe > 4)
        return std::nullopt;
    return ArrotondaPari(velocitaRif * double(Rapporti[classe - 1][zona - 1]), 2);
}

RicercaLocalita CondizioneLocalita(const QString &testo, bool esatta)
{
    CondizioneComuni c = CondizioneNomeComune(testo, esatta);
    return {std::move(c.condizione), std::move(c.valori)};
}

std::vector<RigaArchivio> RigheLocalita(ConnessioneSQL &connessione, const RicercaLocalita &ricerca)
{
    return RigheComuniRiferimento(connessione, {ricerca.condizione, ricerca.valori});
}

std::optional<RigaArchivio> RigaDatiClimatici(ConnessioneSQL &connessione, const QVariant &id)
{
    return RigaDatiClimaticiPerId(connessione, id);
}

QString ColonnaMensile(const char *prefisso, int mese)
{
    return S(prefisso) + S(Mesi[mese - 1]);
}

QString ColonnaIrradiazione(int tipo, int mese)
{
    return ColonnaMensile(PrefissiIrradiazione[tipo], mese);
}

TipoDatiClimatici DatiClimaticiDaRiga(const RigaArchivio &riga)
{
    TipoDatiClimatici r;
    RiempiDatiClimaticiDaRiga(r, riga);
    r.ID = Colonna(riga, "ID").toInt();
    r.Capoluogo = Colonna(riga, "Capoluogo").toBool() ? -1 : 0;
    r.ZonaGeografica = Colonna(riga, "ZonaGeografica").toInt();
    r.Popolazione = float(std::nearbyint(Colonna(riga, "Popolazione").toDouble()));
    r.ProvinciaRiferimento1 = Colonna(riga, "ProvinciaRiferimento1").toString();
    r.ProvinciaRiferimento2 = Colonna(riga, "ProvinciaRiferimento2").toString();
    r.lat = Colonna(riga, "lat").toFloat();
    r.lng = Colonna(riga, "lng").toFloat();
    return r;
}

void RegoleSalvataggioDatiClimatici(ConnessioneSQL &connessione, RigaArchivio &riga)
{
    // Coordinates: the geocoding service's when it answers within the card's ranges, else the card's
    // degrees and minutes in decimal degrees.
    if (riga.value(QStringLiteral("lat")).toDouble() == 0 && riga.value(QStringLiteral("lng")).toDouble() == 0) {
        if (const auto p = Geocodifica(riga.value(QStringLiteral("Comune")).toString())) {
            riga.insert(QStringLiteral("lat"), p->first);
            riga.insert(QStringLiteral("lng"), p->second);
            // The calculation takes the card's latitude; a geocoded one more than a minute away is said.
            const double scheda = GradiDecimali(riga.value(QStringLiteral("Latitudine")).toDouble());
            if (scheda > 0 && std::fabs(p->first - scheda) > 1.0 / 60)
                MostraMessaggioStato(QStringLiteral("La latitudine trovata dal servizio di geocodifica (%1°) differisce "
                                                    "da quella della scheda (%2°): il calcolo usa quella della scheda.")
                                         .arg(QLocale(QLocale::Italian).toString(p->first, 'f', 4),
                                              QLocale(QLocale::Italian).toString(scheda, 'f', 4)));
        } else {
            riga.insert(QStringLiteral("lat"), GradiDecimali(riga.value(QStringLiteral("Latitudine")).toDouble()));
            riga.insert(QStringLiteral("lng"), GradiDecimali(riga.value(QStringLiteral("Longitudine")).toDouble()));
        }
    }
    bool qualcuna = false;
    for (int m = 1; m <= 12; ++m)
        qualcuna = qualcuna || riga.value(ColonnaMensile("Pres_", m)).toDouble() > 0;
    if (!qualcuna) {
        const std::optional<std::vector<double>> p =
            PressioniCapoluogo(connessione, riga.value(QStringLiteral("Provincia")).toString());
        for (int m = 1; m <= 12; ++m)
            riga.insert(ColonnaMensile("Pres_", m), p ? (*p)[std::size_t(m - 1)] : 0.0);
    }
}

std::optional<Predicato> FiltroDatiClimatici(int opzione, const QString &testo)
{
    const QString t = testo.trimmed();
    switch (opzione) {
    // A list never picked compares with the empty name: a filter that selects nothing, which the
    // filter command then reports.
    case 0: return Predicato{QStringLiteral("regione"), Confronto::Uguale, t};
    case 1: return Predicato{QStringLiteral("Provincia"), Confronto::Uguale, t};
    case 2: return Predicato{QStringLiteral("Capoluogo"), Confronto::Vero, {}};
    case 3: return t.isEmpty() ? std::nullopt : std::optional(Predicato{QStringLiteral("Comune"), Confronto::Contiene, t});
    default: return std::nullopt;
    }
}

QString ColonnaCellaMensile(int colonna, int mese)
{
    if (colonna == 1)
        return ColonnaMensile("Te_", mese);
    if (colonna >= 2 && colonna <= 8)
        return ColonnaIrradiazione(colonna - 1, mese);
    if (colonna == 9)
        return ColonnaMensile("Pres_", mese);
    return {};
}

CellaMensile RichiestaCella(int colonna, const QString &mese)
{
    static const char *const Esposizioni[5] = {"S", "SO-SE", "E-O", "NO-NE", "N"};
    if (colonna == 1)
        return {QStringLiteral("Temperatura esterna per il mese di ") + mese + QStringLiteral(" [°C]"), 18, true};
    if (colonna == 2 || colonna == 3)
        return {QStringLiteral("Valore dell'irradiazione solare giornaliera media %1 sul piano orizzontale per il mese di ")
                        .arg(colonna == 2 ? QStringLiteral("diretta") : QStringLiteral("diffusa")) +
                    mese + QStringLiteral(" [MJ/m²]"),
                19, false};
    if (colonna >= 4 && colonna <= 8)
        return {QStringLiteral("Valore dell'irradiazione solare globale sul piano verticale su superficie esposta a %1 "
                               "per il mese di ")
                        .arg(QLatin1String(Esposizioni[colonna - 4])) +
                    mese + QStringLiteral(" [MJ/m²]"),
                19, false};
    return {QStringLiteral("Valore della pressione parziale del vapore d'acqua nell'aria esterna per il mese di ") + mese +
                QStringLiteral(" [Pa]"),
            19, false};
}

EsitoCella ValoreCella(int colonna, const QString &testo)
{
    const std::optional<double> letto = LeggiNumero(testo);
    if (!letto)
        return {std::nullopt, {}};   // the reader has said why in the status bar
    double v = *letto;
    if (colonna == 1) {
        if (v < limiti::TemperaturaEsterna.minimo || v > limiti::TemperaturaEsterna.massimo)
            return {std::nullopt, QStringLiteral("Temperatura non valida")};
        return {v, {}};
    }
    v = std::abs(v);
    if (colonna == 9)
        return v > limiti::PressioneVapore.massimo ? EsitoCella{std::nullopt, QStringLiteral("Valore non valido")}
                                                    : EsitoCella{v, {}};
    return v > limiti::Irradiazione.massimo ? EsitoCella{std::nullopt, QStringLiteral("Valore dell'irraggiamento non valido")}
                                             : EsitoCella{v, {}};
}
