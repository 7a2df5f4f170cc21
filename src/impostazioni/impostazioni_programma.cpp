#include "impostazioni/impostazioni_programma.h"

#include "archive_db/origine_dati.h"
#include "model/calcoli.h"
#include "model/dati_climatici.h"
#include "model/orologio.h"
#include "platform/valori.h"
#include "platform/impostazioni.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <cmath>

// The defaults until start-up reads the store, so that a calculation or a document made before it (a
// test, a tool) still sees the program's defaults.
ImpostazioniProgramma Impostazioni = ImpostazioniPredefinite(ContestoImpostazioni{QString(), DataOdierna(), 0, 0});
std::array<QString, 7> FileRecenti;
ElencoRetini ImageListRetini = ElencoRetini::Predefinito();

namespace {

const QString Settings = QStringLiteral("Settings");
const QString Variabili = QStringLiteral("Variabili");
const QString Periodi = QStringLiteral("Periodi");
const QString SezioneU = QStringLiteral("U");
const QString EpiLim = QStringLiteral("EpiLim");
const QString Stampa = QStringLiteral("Stampa");
const QString Parametri = QStringLiteral("Parametri");
const QString Progettista = QStringLiteral("Progettista");
const QString SezioneTipoTarga = QStringLiteral("TipoTarga");
const QString SezioneOrigine = QStringLiteral("OrigineDati");
// Where "Name" and "Company" are kept for the user when no system-wide file gives them.
const QString SezioneIntestazione = QStringLiteral("Intestazione");

// System colours as the drawing control stores them: high bit set, colour index in the low byte.
constexpr int ColoreSistema(int indice) { return int(0x80000000u | unsigned(indice)); }

// Day 0 of the stored date values; the daily hours are kept as the date whose day count they are.
const QDate GiornoZero(1899, 12, 30);

QString Leggi(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    return LeggiImpostazione(sezione, chiave, predefinito);
}

int LeggiIntero(const QString &sezione, const QString &chiave, int predefinito)
{
    const QString t = Leggi(sezione, chiave, QString());
    if (t.trimmed().isEmpty())
        return predefinito;
    const double v = LeggiFormaLocale(t, std::nan(""));
    if (std::isnan(v) || std::fabs(v) > 2147483647.0)
        return predefinito;
    return int(ArrotondaInteroPari(v));
}

double LeggiLocale(const QString &sezione, const QString &chiave, double predefinito)
{
    return LeggiFormaLocale(Leggi(sezione, chiave, QString()), predefinito);
}

float LeggiInvariante(const QString &sezione, const QString &chiave, float predefinito)
{
    const QString t = Leggi(sezione, chiave, QString());
    return t.isNull() ? predefinito : LeggiFormaInvariante(t);
}

// While SalvaImpostazioni runs, its keys go through the batch of the settings store (one sync at the
// end) instead of one synced write per key.
void Scrivi(const QString &sezione, const QString &chiave, const QString &valore)
{
    ScriviImpostazione(sezione, chiave, valore);
}
void ScriviIntero(const QString &sezione, const QString &chiave, int valore)
{
    Scrivi(sezione, chiave, QString::number(valore));
}
void ScriviLocale(const QString &sezione, const QString &chiave, double valore)
{
    Scrivi(sezione, chiave, TestoFormaLocale(valore));
}
// A single is written as its own shortest text (0.36, never the double's 0.360000014305115).
void ScriviLocale(const QString &sezione, const QString &chiave, float valore)
{
    Scrivi(sezione, chiave, TestoGenerale(valore, QLocale().decimalPoint()));
}
void ScriviInvariante(const QString &sezione, const QString &chiave, float valore)
{
    Scrivi(sezione, chiave, TestoFormaInvariante(valore));
}

// One fixed form that every locale reads back; the locale's short date of older runs (20.10.2025,
// 10/20/2025, 20 Oct 2025) cannot be told apart once the locale has changed.
QString TestoData(const QDate &d) { return d.toString(Qt::ISODate); }

// In the fixed form, or as older runs wrote it: in the locale's form, or in the form of the C or the
// Italian locale when the user changed the locale between runs.
std::optional<QDate> LeggiData(const QString &sezione, const QString &chiave)
{
    const QString t = Leggi(sezione, chiave, QString());
    if (t.isNull())
        return std::nullopt;
    if (const QDate d = QDate::fromString(t.trimmed(), Qt::ISODate); d.isValid())
        return d;
    for (const QLocale &l : {QLocale(), QLocale::c(), QLocale(QLocale::Italian, QLocale::Italy)})
        if (const auto d = DataDaTesto(t, l))
            return d;
    return std::nullopt;
}

// The daily hours as the date value whose day count they are. Whole hours are a plain date, as they
// always were; a fraction of an hour (24,4 typed in the periods grid) is the time of that day, so it is
// read back whole at the next start instead of being cut to the hour.
QString TestoOre(double ore)
{
    const double giorni = std::floor(ore);
    const qint64 ms = qint64(std::llround((ore - giorni) * 86400000.0));
    const QDate data = GiornoZero.addDays(qint64(giorni));
    if (ms == 0)
        return TestoData(data);
    if (ms >= 86400000)
        return TestoData(data.addDays(1));
    return QDateTime(data, QTime::fromMSecsSinceStartOfDay(int(ms))).toString(Qt::ISODateWithMs);
}

std::optional<double> LeggiOre(const QString &chiave)
{
    const QString t = Leggi(Periodi, chiave, QString()).trimmed();
    if (t.contains(QLatin1Char('T'))) {
        const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (dt.isValid())
            return double(GiornoZero.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    if (const auto d = LeggiData(Periodi, chiave))
        return double(GiornoZero.daysTo(*d));
    return std::nullopt;
}

// A secret of the secrets file; a value still written in the clear in the settings file (by hand, or
// by an older copy of the program) is taken as it is and moves to the secrets file at the next save.
QString LeggiProtetto(const QString &sezione, const QString &chiave, const QString &predefinito)
{
    const QString assente = QStringLiteral("\x01");
    const QString segreto = LeggiSegreto(sezione, chiave, assente);
    if (segreto != assente)
        return segreto;
    QSettings s;
    const QString percorso = sezione + QLatin1Char('/') + chiave;
    return s.contains(percorso) ? s.value(percorso).toString() : predefinito;
}


const std::array<const char *, 5> FamiglieU = {"TrasmTermStruVertOpache", "TrasmTermStruOrizOpache",
                                                "TrasmTermStruOrizOpache2", "TrasmTermChiusure", "TrasmTermVetri"};
std::array<TabellaTrasmittanzeLimite *, 5> TabelleU()
{
    return {&TrasmTermStruVertOpache, &TrasmTermStruOrizOpache, &TrasmTermStruOrizOpache2, &TrasmTermChiusure,
            &TrasmTermVetri};
}

QString ChiaveU(int famiglia, int z)
{
    return QString::fromLatin1(FamiglieU[std::size_t(famiglia)]) + QLatin1Char(char('A' + z - 1));
}
QString ChiaveEpi(int tabella, int i)
{
    return QStringLiteral("TabellaPrestazioneEnergetica%1%2").arg(tabella).arg(i, 2, 10, QLatin1Char('0'));
}

void CalcolaGiorniRiscaldamento(ImpostazioniProgramma &p)
{
    for (int z = 1; z <= 6; ++z)
        p.GiorniRiscaldamento[z] = int(p.Periodi[z].inizio.daysTo(p.Periodi[z].fine) + 1);
}

QString SenzaSeparatoreFinale(QString c)
{
    while (c.size() > 1 && (c.endsWith(QLatin1Char('/')) || c.endsWith(QLatin1Char('\\'))))
        c.chop(1);
    return c;
}

} // namespace

QString TestoFormaLocale(double valore)
{
    return TestoGenerale(valore, QLocale().decimalPoint());
}

double LeggiFormaLocale(const QString &testo, double predefinito)
{
    QString t = testo.trimmed();
    if (t.isEmpty())
        return predefinito;
    // The last point or comma is the decimal separator; any earlier one can only be grouping.
    const qsizetype ultimo = std::max(t.lastIndexOf(QLatin1Char('.')), t.lastIndexOf(QLatin1Char(',')));
    if (ultimo >= 0) {
        QString intera = t.left(ultimo);
        intera.remove(QLatin1Char('.'));
        intera.remove(QLatin1Char(','));
        t = intera + QLatin1Char('.') + t.mid(ultimo + 1);
    }
    const std::optional<double> v = NumeroConSeparatori(t, u".", u"\x01");
    return v ? *v : predefinito;
}

bool RisultatiSoftwareCertificati()
{
    return !Impostazioni.NumeroCertificatoSoftware.trimmed().isEmpty();
}

QString TestoFormaInvariante(float valore)
{
    const QString t = TestoGenerale(valore, u".");
    return valore < 0 ? t : QLatin1Char(' ') + t;
}

float LeggiFormaInvariante(const QString &testo) { return NumeroInizialeSingle(testo); }

QString LeggiValoreIntestazione(const QString &nome)
{
    // The user's own value, where the user has stored one (the options write it there); the
    // machine-wide file gives the default.
    const QString utente = Leggi(SezioneIntestazione, nome, QString());
    if (!utente.isNull())
        return utente;
    const QSettings sistema(QSettings::IniFormat, QSettings::SystemScope, QCoreApplication::organizationName(),
                            QCoreApplication::applicationName());
    const QString chiave = QStringLiteral("10/") + nome;
    return sistema.contains(chiave) ? sistema.value(chiave).toString() : QString();
}

void ScriviValoreIntestazione(const QString &nome, const QString &valore)
{
    Scrivi(SezioneIntestazione, nome, valore);
}

PeriodoRiscaldamento PeriodoPredefinito(int z, int anno)
{
    const StagioneConvenzionale s = StagioneConvenzionaleZona(z);
    PeriodoRiscaldamento p;
    p.ore = 2.0 * z + 4;
    p.inizio = QDate(anno, s.mese_inizio, s.giorno_inizio);
    p.fine = QDate(s.FineAnnoDopo() ? anno + 1 : anno, s.mese_fine, s.giorno_fine);
    return p;
}

float FattoreConversioneValido(double etasen)
{
    if (!(etasen > 0 && etasen < 1))
        return float(1 / FattoreConversioneRiferimento);
    return float(std::max(etasen, 0.1));
}

ImpostazioniProgramma ImpostazioniPredefinite(const ContestoImpostazioni &c)
{
    ImpostazioniProgramma p;
    p.MainWidth = c.larghezzaSchermo - 1000;
    p.MainHeight = c.altezzaSchermo - 1000;
    for (QString *cartella : {&p.OpenDXFDir, &p.SaveDXFDir, &p.OpenOsvDir, &p.SaveOsvDir, &p.OpenXMLDir,
                              &p.SaveXMLDir, &p.OpenImageDir, &p.SaveImageDir})
        *cartella = c.cartellaProgramma;
    // Projects are the user's own: never proposed inside the program's folder.
    if (!c.cartellaDocumenti.isEmpty())
        p.OpenOsvDir = p.SaveOsvDir = c.cartellaDocumenti;
    p.OpenImageExt = p.SaveImageExt = QStringLiteral("bmp");
    p.TempDir = SenzaSeparatoreFinale(QDir::tempPath());
    p.OptBackColor = ColoreSistema(5);    // window
    p.OptForeColor = ColoreSistema(18);   // button text
    p.OptGridColor = ColoreSistema(4);    // menu
    p.OptDrawFont = p.OptPrintFont = QStringLiteral("Arial");
    p.u_misura = QStringLiteral("kWh");
    p.u_misura_teldo = QStringLiteral("W");
    for (int z = 1; z <= 6; ++z)
        p.Periodi[z] = PeriodoPredefinito(z, c.oggi.year());
    CalcolaGiorniRiscaldamento(p);
    return p;
}

void LeggiImpostazioni(const ContestoImpostazioni &c)
{
    // One store object for every key read.
    LottoImpostazioni lotto;
    const ImpostazioniProgramma d = ImpostazioniPredefinite(c);
    ImpostazioniProgramma p = d;

    p.MainLeft = LeggiLocale(Settings, QStringLiteral("MainLeft"), d.MainLeft);
    p.MainTop = LeggiLocale(Settings, QStringLiteral("MainTop"), d.MainTop);
    p.MainWidth = LeggiLocale(Settings, QStringLiteral("MainWidth"), d.MainWidth);
    p.MainHeight = LeggiLocale(Settings, QStringLiteral("MainHeight"), d.MainHeight);
    Scrivi(Settings, QStringLiteral("ExePath"), Leggi(Settings, QStringLiteral("ExePath"), c.cartellaProgramma));

    const std::pair<const char *, QString ImpostazioniProgramma::*> testi[] = {
        {"OpenDXFDir", &ImpostazioniProgramma::OpenDXFDir},     {"SaveDXFDir", &ImpostazioniProgramma::SaveDXFDir},
        {"OpenOsvDir", &ImpostazioniProgramma::OpenOsvDir},     {"SaveOsvDir", &ImpostazioniProgramma::SaveOsvDir},
        {"OpenXMLDir", &ImpostazioniProgramma::OpenXMLDir},     {"SaveXMLDir", &ImpostazioniProgramma::SaveXMLDir},
        {"OpenImageDir", &ImpostazioniProgramma::OpenImageDir}, {"OpenImageExt", &ImpostazioniProgramma::OpenImageExt},
        {"SaveImageDir", &ImpostazioniProgramma::SaveImageDir}, {"SaveImageExt", &ImpostazioniProgramma::SaveImageExt},
        {"TempDir", &ImpostazioniProgramma::TempDir}};
    for (const auto &[chiave, membro] : testi)
        p.*membro = Leggi(Settings, QString::fromLatin1(chiave), d.*membro);
    p.SaveFolder = Leggi(Settings, QStringLiteral("SaveFolder"), d.SaveFolder);
    p.CartellaSchedeArchivio = Leggi(Settings, QStringLiteral("CartellaSchedeArchivio"), d.CartellaSchedeArchivio);
    p.noMsgReportGen = NumeroIniziale(Leggi(Settings, QStringLiteral("noMsgReportGen"), QString())) != 0 ? 1 : 0;
    // The recommendations window's notice (written by the notice itself, never at exit).
    p.noMsgRaccomandazioni =
        NumeroIniziale(Leggi(Settings, QStringLiteral("noMsgRaccomandazioni"), QString())) != 0 ? 1 : 0;
    p.MarginLeft = LeggiLocale(Settings, QStringLiteral("MarginLeft"), d.MarginLeft);
    p.MarginTop = LeggiLocale(Settings, QStringLiteral("MarginTop"), d.MarginTop);
    p.MarginRight = LeggiLocale(Settings, QStringLiteral("MarginRight"), d.MarginRight);
    p.MarginBottom = LeggiLocale(Settings, QStringLiteral("MarginBottom"), d.MarginBottom);
    p.IndirizzoSitoWeb = Leggi(Settings, QStringLiteral("IndirizzoSitoWeb"), d.IndirizzoSitoWeb);
    p.IndirizzoMappa = Leggi(Settings, QStringLiteral("IndirizzoMappa"), d.IndirizzoMappa);
    p.IndirizzoAggiornamenti = Leggi(Settings, QStringLiteral("IndirizzoAggiornamenti"), d.IndirizzoAggiornamenti);
    p.ViewToolBar = LeggiIntero(Settings, QStringLiteral("ViewToolBar"), d.ViewToolBar);
    p.ViewStatusBar = LeggiIntero(Settings, QStringLiteral("ViewStatusBar"), d.ViewStatusBar);

    p.ProgettistaIntestazione = LeggiValoreIntestazione(QStringLiteral("Name"));
    p.SocietaIntestazione = LeggiValoreIntestazione(QStringLiteral("Company"));

    for (int n = 1; n <= 6; ++n)
        FileRecenti[n] = Leggi(Settings, QStringLiteral("Recent%1").arg(n), QString()).trimmed();

    OrigineDati = LeggiImpostazioniOrigineDati();
    OrigineDati.PwdSQLServer = LeggiProtetto(SezioneOrigine, QStringLiteral("PwdSQLServer"), OrigineDati.PwdSQLServer);
    OrigineDati.PwdArchivio = LeggiProtetto(SezioneOrigine, QStringLiteral("PwdArchivio"), OrigineDati.PwdArchivio);
    p.TipoTarga = LeggiIntero(SezioneTipoTarga, QStringLiteral("TipoTarga"), d.TipoTarga);

    p.nome_progettista = Leggi(Progettista, QStringLiteral("Nome"), QString());
    p.ordine = Leggi(Progettista, QStringLiteral("Ordine"), QString());
    p.provincia_iscrizione = Leggi(Progettista, QStringLiteral("Provincia"), QString());
    p.numero_iscrizione = Leggi(Progettista, QStringLiteral("Numero"), QString());
    p.u_misura = Leggi(Parametri, QStringLiteral("u_misura"), d.u_misura);
    p.u_misura_teldo = Leggi(Parametri, QStringLiteral("u_misura_teldo"), d.u_misura_teldo);

    // "colore": the absolute value, rounded; a text that is not a number keeps 1.
    p.StampaColore = 1;
    const double colore = LeggiLocale(Stampa, QStringLiteral("colore"), std::nan(""));
    if (!std::isnan(colore) && std::fabs(colore) <= 32767)
        p.StampaColore = int(ArrotondaInteroPari(std::fabs(colore)));
    p.StampaPaginaIniziale = LeggiIntero(Stampa, QStringLiteral("StampaPaginaIniziale"), d.StampaPaginaIniziale);
    p.StampaProgettista = LeggiIntero(Stampa, QStringLiteral("StampaProgettista"), d.StampaProgettista);
    p.FattoreBMPRelazioni = float(LeggiLocale(Stampa, QStringLiteral("FattoreBMPRelazioni"), d.FattoreBMPRelazioni));
    p.StampaNumeriPagina = LeggiIntero(Stampa, QStringLiteral("StampaNumeriPagina"), d.StampaNumeriPagina);
    p.StampaData = LeggiIntero(Stampa, QStringLiteral("StampaData"), d.StampaData);

    // Held to the range the options dialog gives: a stored 0 would drop every electric primary term.
    p.etasen = FattoreConversioneValido(LeggiLocale(Parametri, QStringLiteral("Parametri010"), d.etasen));
    for (int n = 1; n <= 9; ++n)
        p.CoefficientiParametri[std::size_t(n)] = float(LeggiLocale(
            Parametri, QStringLiteral("Parametri%1").arg(n, 3, 10, QLatin1Char('0')), d.CoefficientiParametri[std::size_t(n)]));

    float *variabili[] = {&p.ti, &p.te, &p.um_int, &p.um_est, &p.ti_sum, &p.te_sum, &p.um_int_sum, &p.um_est_sum};
    const float *variabiliPredefinite[] = {&d.ti,     &d.te,     &d.um_int,     &d.um_est,
                                           &d.ti_sum, &d.te_sum, &d.um_int_sum, &d.um_est_sum};
    for (int i = 0; i < 8; ++i)
        *variabili[i] = LeggiInvariante(Variabili, QStringLiteral("Variabili%1").arg(i + 1, 3, 10, QLatin1Char('0')),
                                        *variabiliPredefinite[i]);
    p.GlaserCondizioniProgetto =
        LeggiIntero(Variabili, QStringLiteral("GlaserCondizioniProgetto"), d.GlaserCondizioniProgetto) != 0 ? 1 : 0;

    for (int z = 1; z <= 6; ++z) {
        if (const auto ore = LeggiOre(QStringLiteral("Periodi1%1").arg(z)))
            p.Periodi[z].ore = *ore;
    }
    bool dateValide = true;
    for (int z = 1; z <= 6; ++z) {
        const auto inizio = LeggiData(Periodi, QStringLiteral("Periodi2%1").arg(z));
        const auto fine = LeggiData(Periodi, QStringLiteral("Periodi3%1").arg(z));
        const bool inizioPresente = !Leggi(Periodi, QStringLiteral("Periodi2%1").arg(z), QString()).isNull();
        const bool finePresente = !Leggi(Periodi, QStringLiteral("Periodi3%1").arg(z), QString()).isNull();
        if ((inizioPresente && !inizio) || (finePresente && !fine))
            dateValide = false;
        if (inizio)
            p.Periodi[z].inizio = *inizio;
        if (fine)
            p.Periodi[z].fine = *fine;
    }
    if (!dateValide || p.Periodi[1].inizio == GiornoZero) {
        for (int z = 1; z <= 6; ++z) {
            p.Periodi[z].inizio = d.Periodi[z].inizio;
            p.Periodi[z].fine = d.Periodi[z].fine;
        }
    }

    p.OptBackColor = LeggiIntero(Settings, QStringLiteral("OptBackColor"), d.OptBackColor);
    p.OptForeColor = LeggiIntero(Settings, QStringLiteral("OptForeColor"), d.OptForeColor);
    p.OptGridColor = LeggiIntero(Settings, QStringLiteral("OptGridColor"), d.OptGridColor);
    p.OptAxesColor = LeggiIntero(Settings, QStringLiteral("OptAxesColor"), d.OptAxesColor);
    p.OptDrawFont = Leggi(Settings, QStringLiteral("OptDrawFont"), d.OptDrawFont);
    p.OptDrawFontSize = float(LeggiLocale(Settings, QStringLiteral("OptDrawFontSize"), d.OptDrawFontSize));
    p.OptAddNumStru = LeggiIntero(Settings, QStringLiteral("OptAddNumStru"), d.OptAddNumStru);
    p.OptPrintFont = Leggi(Settings, QStringLiteral("OptPrintFont"), d.OptPrintFont);
    p.OptAggDisp = LeggiIntero(Settings, QStringLiteral("OptAggDisp"), d.OptAggDisp);

    CalcolaGiorniRiscaldamento(p);

    const auto tabelle = TabelleU();
    for (int z = 1; z <= 6; ++z)
        for (int f = 0; f < 5; ++f)
            (*tabelle[std::size_t(f)])[std::size_t(z)] = LeggiInvariante(SezioneU, ChiaveU(f, z), 0);
    for (int i = 0; i < 8; ++i) {
        p.TabellaPrestazioneEnergetica1[std::size_t(i)] = LeggiInvariante(EpiLim, ChiaveEpi(1, i), 0);
        p.TabellaPrestazioneEnergetica2[std::size_t(i)] = LeggiInvariante(EpiLim, ChiaveEpi(2, i), 0);
    }

    CaricaRetini(PercorsoFileRetini(), ImageListRetini);

    p.OptPlotScale = float(LeggiLocale(Settings, QStringLiteral("OptPlotScale"), d.OptPlotScale));
    p.OptPlotMarginLeft = float(LeggiLocale(Settings, QStringLiteral("OptPlotMarginLeft"), 0));
    p.OptPlotMarginRight = float(LeggiLocale(Settings, QStringLiteral("OptPlotMarginRight"), 0));
    p.OptPlotMarginTop = float(LeggiLocale(Settings, QStringLiteral("OptPlotMarginTop"), 0));
    p.OptPlotMarginBottom = float(LeggiLocale(Settings, QStringLiteral("OptPlotMarginBottom"), 0));
    p.OptPlotMode = LeggiIntero(Settings, QStringLiteral("OptPlotMode"), d.OptPlotMode);
    p.OptPlotRotation = LeggiIntero(Settings, QStringLiteral("OptPlotRotation"), d.OptPlotRotation);
    p.OptPlotRendering = LeggiIntero(Settings, QStringLiteral("OptPlotRendering"), d.OptPlotRendering);
    p.OptShowPlotMargins = LeggiIntero(Settings, QStringLiteral("OptShowPlotMargins"), d.OptShowPlotMargins);

    p.ChiaveGeocodifica = LeggiProtetto(Settings, QStringLiteral("ChiaveGeocodifica"), QString());
    p.ProduttoreSoftware = Leggi(Settings, QStringLiteral("ProduttoreSoftware"), QString());
    p.IndirizzoServizioWeb = Leggi(Settings, QStringLiteral("IndirizzoServizioWeb"), QString()).trimmed();
    p.IndirizzoGeocodifica = Leggi(Settings, QStringLiteral("IndirizzoGeocodifica"), QString()).trimmed();
    p.IndirizzoMappeLocalita = Leggi(Settings, QStringLiteral("IndirizzoMappeLocalita"), QString()).trimmed();
    p.NumeroServizio = Leggi(Settings, QStringLiteral("NumeroServizio"), QString()).trimmed();
    p.CodiceProdotto = Leggi(Settings, QStringLiteral("CodiceProdotto"), QString()).trimmed();
    p.ChiaveAggiornamenti = Leggi(Settings, QStringLiteral("ChiaveAggiornamenti"), QString()).trimmed();
    p.NumeroCertificatoSoftware = Leggi(Settings, QStringLiteral("NumeroCertificatoSoftware"), QString()).trimmed();
    p.NamespaceApeCompleto = Leggi(Settings, QStringLiteral("NamespaceApeCompleto"), d.NamespaceApeCompleto).trimmed();
    p.HostNamespaceCened = Leggi(Settings, QStringLiteral("HostNamespaceCened"), d.HostNamespaceCened).trimmed();
    p.CodicePosizioneCened = Leggi(Settings, QStringLiteral("CodicePosizioneCened"), QString()).trimmed();
    p.IDSoftwareSACE = Leggi(Settings, QStringLiteral("IDSoftwareSACE"), QString());
    p.DataValidazioneSoftwareSACE = Leggi(Settings, QStringLiteral("DataValidazioneSoftwareSACE"), QString());
    p.ValidazioneSoftwareSACE = Leggi(Settings, QStringLiteral("ValidazioneSoftwareSACE"), QString());
    p.NamespaceSACE = Leggi(Settings, QStringLiteral("NamespaceSACE"), QString()).trimmed();

    Impostazioni = p;
}

bool SalvaImpostazioni()
{
    ImpostazioniProgramma &p = Impostazioni;
    // Every key of the settings, and those of the archive's source, reach the disk in one sync.
    LottoImpostazioni lotto;

    ScriviLocale(Settings, QStringLiteral("MainLeft"), p.MainLeft);
    ScriviLocale(Settings, QStringLiteral("MainTop"), p.MainTop);
    ScriviLocale(Settings, QStringLiteral("MainWidth"), p.MainWidth);
    ScriviLocale(Settings, QStringLiteral("MainHeight"), p.MainHeight);
    Scrivi(Settings, QStringLiteral("ViewToolBar"), p.ViewToolBar ? QStringLiteral("1") : QStringLiteral("0"));
    Scrivi(Settings, QStringLiteral("ViewStatusBar"), p.ViewStatusBar ? QStringLiteral("1") : QStringLiteral("0"));

    ScriviIntero(Stampa, QStringLiteral("StampaProgettista"), p.StampaProgettista);
    ScriviIntero(Stampa, QStringLiteral("StampaNumeriPagina"), p.StampaNumeriPagina);
    ScriviIntero(Stampa, QStringLiteral("StampaData"), p.StampaData);
    ScriviIntero(Stampa, QStringLiteral("StampaPaginaIniziale"), p.StampaPaginaIniziale);
    ScriviLocale(Stampa, QStringLiteral("FattoreBMPRelazioni"), p.FattoreBMPRelazioni);
    ScriviIntero(Stampa, QStringLiteral("colore"), p.StampaColore);

    ScriviIntero(Settings, QStringLiteral("OptBackColor"), p.OptBackColor);
    ScriviIntero(Settings, QStringLiteral("OptForeColor"), p.OptForeColor);
    ScriviIntero(Settings, QStringLiteral("OptGridColor"), p.OptGridColor);
    ScriviIntero(Settings, QStringLiteral("OptAxesColor"), p.OptAxesColor);
    Scrivi(Settings, QStringLiteral("OptDrawFont"), p.OptDrawFont);
    ScriviIntero(Settings, QStringLiteral("OptAddNumStru"), p.OptAddNumStru);
    ScriviIntero(Settings, QStringLiteral("OptAggDisp"), p.OptAggDisp);
    Scrivi(Settings, QStringLiteral("OptPrintFont"), p.OptPrintFont);
    ScriviLocale(Settings, QStringLiteral("OptDrawFontSize"), p.OptDrawFontSize);
    Scrivi(Settings, QStringLiteral("TempDir"), p.TempDir);
    Scrivi(Settings, QStringLiteral("IndirizzoServizioWeb"), p.IndirizzoServizioWeb);
    Scrivi(Settings, QStringLiteral("IndirizzoGeocodifica"), p.IndirizzoGeocodifica);
    Scrivi(Settings, QStringLiteral("IndirizzoMappeLocalita"), p.IndirizzoMappeLocalita);
    Scrivi(Settings, QStringLiteral("NumeroServizio"), p.NumeroServizio);
    Scrivi(Settings, QStringLiteral("CodiceProdotto"), p.CodiceProdotto);
    Scrivi(Settings, QStringLiteral("ChiaveAggiornamenti"), p.ChiaveAggiornamenti);
    Scrivi(Settings, QStringLiteral("NumeroCertificatoSoftware"), p.NumeroCertificatoSoftware);
    Scrivi(Settings, QStringLiteral("NamespaceApeCompleto"), p.NamespaceApeCompleto);
    Scrivi(Settings, QStringLiteral("HostNamespaceCened"), p.HostNamespaceCened);
    Scrivi(Settings, QStringLiteral("CodicePosizioneCened"), p.CodicePosizioneCened);
    Scrivi(Settings, QStringLiteral("IDSoftwareSACE"), p.IDSoftwareSACE);
    Scrivi(Settings, QStringLiteral("DataValidazioneSoftwareSACE"), p.DataValidazioneSoftwareSACE);
    Scrivi(Settings, QStringLiteral("ValidazioneSoftwareSACE"), p.ValidazioneSoftwareSACE);
    Scrivi(Settings, QStringLiteral("NamespaceSACE"), p.NamespaceSACE);

    bool segretiScritti = SalvaImpostazioniOrigineDati(OrigineDati);
    ScriviIntero(SezioneTipoTarga, QStringLiteral("TipoTarga"), p.TipoTarga);

    Scrivi(Parametri, QStringLiteral("u_misura"), p.u_misura);
    Scrivi(Parametri, QStringLiteral("u_misura_teldo"), p.u_misura_teldo);
    Scrivi(Progettista, QStringLiteral("Nome"), p.nome_progettista);
    Scrivi(Progettista, QStringLiteral("Ordine"), p.ordine);
    Scrivi(Progettista, QStringLiteral("Provincia"), p.provincia_iscrizione);
    Scrivi(Progettista, QStringLiteral("Numero"), p.numero_iscrizione);

    const std::pair<const char *, QString ImpostazioniProgramma::*> cartelle[] = {
        {"OpenDXFDir", &ImpostazioniProgramma::OpenDXFDir},     {"SaveDXFDir", &ImpostazioniProgramma::SaveDXFDir},
        {"OpenXMLDir", &ImpostazioniProgramma::OpenXMLDir},     {"SaveXMLDir", &ImpostazioniProgramma::SaveXMLDir},
        {"OpenOsvDir", &ImpostazioniProgramma::OpenOsvDir},     {"SaveOsvDir", &ImpostazioniProgramma::SaveOsvDir},
        {"OpenImageDir", &ImpostazioniProgramma::OpenImageDir}, {"OpenImageExt", &ImpostazioniProgramma::OpenImageExt},
        {"SaveImageDir", &ImpostazioniProgramma::SaveImageDir}, {"SaveImageExt", &ImpostazioniProgramma::SaveImageExt}};
    for (const auto &[chiave, membro] : cartelle)
        Scrivi(Settings, QString::fromLatin1(chiave), p.*membro);

    ScriviLocale(Parametri, QStringLiteral("Parametri010"), p.etasen);
    for (int n = 1; n <= 9; ++n)
        ScriviLocale(Parametri, QStringLiteral("Parametri%1").arg(n, 3, 10, QLatin1Char('0')),
                     p.CoefficientiParametri[std::size_t(n)]);

    CalcolaGiorniRiscaldamento(p);
    for (int z = 1; z <= 6; ++z)
        Scrivi(Periodi, QStringLiteral("Periodi1%1").arg(z), TestoOre(p.Periodi[z].ore));
    for (int z = 1; z <= 6; ++z)
        Scrivi(Periodi, QStringLiteral("Periodi2%1").arg(z), TestoData(p.Periodi[z].inizio));
    for (int z = 1; z <= 6; ++z)
        Scrivi(Periodi, QStringLiteral("Periodi3%1").arg(z), TestoData(p.Periodi[z].fine));

    const float variabili[] = {p.ti, p.te, p.um_int, p.um_est, p.ti_sum, p.te_sum, p.um_int_sum, p.um_est_sum};
    for (int i = 0; i < 8; ++i)
        ScriviInvariante(Variabili, QStringLiteral("Variabili%1").arg(i + 1, 3, 10, QLatin1Char('0')), variabili[i]);
    ScriviIntero(Variabili, QStringLiteral("GlaserCondizioniProgetto"), p.GlaserCondizioniProgetto);
    const auto tabelle = TabelleU();
    for (int z = 1; z <= 6; ++z)
        for (int f = 0; f < 5; ++f)
            ScriviInvariante(SezioneU, ChiaveU(f, z), (*tabelle[std::size_t(f)])[std::size_t(z)]);
    for (int i = 0; i < 8; ++i) {
        ScriviInvariante(EpiLim, ChiaveEpi(1, i), p.TabellaPrestazioneEnergetica1[std::size_t(i)]);
        ScriviInvariante(EpiLim, ChiaveEpi(2, i), p.TabellaPrestazioneEnergetica2[std::size_t(i)]);
    }

    ScriviLocale(Settings, QStringLiteral("OptPlotScale"), p.OptPlotScale);
    ScriviLocale(Settings, QStringLiteral("OptPlotMarginLeft"), p.OptPlotMarginLeft);
    ScriviLocale(Settings, QStringLiteral("OptPlotMarginRight"), p.OptPlotMarginRight);
    ScriviLocale(Settings, QStringLiteral("OptPlotMarginTop"), p.OptPlotMarginTop);
    ScriviLocale(Settings, QStringLiteral("OptPlotMarginBottom"), p.OptPlotMarginBottom);
    ScriviIntero(Settings, QStringLiteral("OptPlotMode"), p.OptPlotMode);
    ScriviIntero(Settings, QStringLiteral("OptPlotRotation"), p.OptPlotRotation);
    ScriviIntero(Settings, QStringLiteral("OptPlotRendering"), p.OptPlotRendering);
    ScriviIntero(Settings, QStringLiteral("OptShowPlotMargins"), p.OptShowPlotMargins);

    segretiScritti = ScriviSegreto(Settings, QStringLiteral("ChiaveGeocodifica"), p.ChiaveGeocodifica) && segretiScritti;
    Scrivi(Settings, QStringLiteral("ProduttoreSoftware"), p.ProduttoreSoftware);
    // Once the secrets file holds them, no copy in the clear stays in the settings file.
    if (segretiScritti) {
        RimuoviImpostazione(SezioneOrigine, QStringLiteral("PwdSQLServer"));
        RimuoviImpostazione(SezioneOrigine, QStringLiteral("PwdArchivio"));
        RimuoviImpostazione(Settings, QStringLiteral("ChiaveGeocodifica"));
    }

    ScriviValoreIntestazione(QStringLiteral("Name"), p.ProgettistaIntestazione);
    ScriviValoreIntestazione(QStringLiteral("Company"), p.SocietaIntestazione);
    return segretiScritti;
}
