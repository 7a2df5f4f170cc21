// The program's settings: every key of the per-user settings store, read once at start into
// `Impostazioni` and written back at exit and by the options dialog. A few keys are written by their
// own commands when they change (folders, recent projects); those commands update the global too.
// Passwords and keys live in the secrets file, never in the settings file.
#pragma once

#include "archive_db/retini.h"

#include <QDate>
#include <QString>

#include <array>

// Heating period of a climatic zone: daily hours, first and last day of the season.
struct PeriodoRiscaldamento {
    double ore = 0;
    QDate inizio;
    QDate fine;

    bool operator==(const PeriodoRiscaldamento &) const = default;
};

struct ImpostazioniProgramma {
    // Section "Settings". Geometry of the main window in twips.
    double MainLeft = 500, MainTop = 500, MainWidth = 0, MainHeight = 0;
    QString OpenDXFDir, SaveDXFDir, OpenOsvDir, SaveOsvDir, OpenXMLDir, SaveXMLDir;
    QString OpenImageDir, OpenImageExt, SaveImageDir, SaveImageExt;
    QString TempDir;
    int ViewToolBar = 1, ViewStatusBar = 1;
    int OptBackColor = 0, OptForeColor = 0, OptGridColor = 0, OptAxesColor = 255;
    QString OptDrawFont, OptPrintFont;
    float OptDrawFontSize = 10;
    int OptAddNumStru = 0, OptAggDisp = 1;
    float OptPlotScale = 1;
    float OptPlotMarginLeft = 0, OptPlotMarginRight = 0, OptPlotMarginTop = 0, OptPlotMarginBottom = 0;
    int OptPlotMode = 4, OptPlotRotation = 0, OptPlotRendering = 2, OptShowPlotMargins = 0;
    QString ChiaveGeocodifica;   // secret
    // The geocoding service's XML endpoint (https); empty: no request.
    QString IndirizzoGeocodifica;
    // The locality-map service of the project's locality page (https), asked for "maps/" + the
    // cadastral code; empty: no map is requested.
    QString IndirizzoMappeLocalita;
    QString ProduttoreSoftware;
    // The maker's web services: base address (https), service number, product code, and the public
    // key file that downloaded packages are verified against (empty: the key shipped in the program's
    // "data" folder). With no address no online service is configured.
    QString IndirizzoServizioWeb, NumeroServizio, CodiceProdotto, ChiaveAggiornamenti;
    // Written by their own commands, never at exit: the folder of the last document saved, whether
    // the long-generation notice of "Dettaglio analitico" is no longer shown, the page margins.
    QString SaveFolder;
    // The folder the batch files of archive sheets go into, chosen once (written when chosen).
    QString CartellaSchedeArchivio;
    int noMsgReportGen = 0;
    // The recommendations window's notice about "Calcola" is no longer shown.
    int noMsgRaccomandazioni = 0;
    // Page margins of documents in twips, as the page setup stored them.
    double MarginLeft = 567, MarginTop = 567, MarginRight = 567, MarginBottom = 567;
    // The pages the report window's help menu opens (http or https), set outside the program.
    QString IndirizzoSitoWeb, IndirizzoAggiornamenti;
    // The map tiles of the program's map page (https), set outside the program; empty: no map tiles
    // (and no map tab in the climate archive).
    // The geocoding endpoint is IndirizzoGeocodifica above.
    QString IndirizzoMappa;
    // The certificate number of the software for the APE2015 files (empty: the program has none), and
    // the namespace of the complete APE2015 document.
    QString NumeroCertificatoSoftware;
    QString NamespaceApeCompleto = QStringLiteral("http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data");
    // The host of the five namespaces of the Lombardy calculation file.
    QString HostNamespaceCened = QStringLiteral("http://www.cened.it");
    // The code the regional system gives a software for the older Lombardy file (empty: none given).
    QString CodicePosizioneCened;
    // What the Emilia-Romagna system assigned to the software (empty until configured) and the default
    // namespace of its certificate file, which has no public value: empty, and the export refuses then.
    QString IDSoftwareSACE, DataValidazioneSoftwareSACE, ValidazioneSoftwareSACE, NamespaceSACE;

    // Section "TipoTarga".
    int TipoTarga = 0;
    // Section "Progettista".
    QString nome_progettista, ordine, provincia_iscrizione, numero_iscrizione;
    // Section "Parametri".
    QString u_misura, u_misura_teldo;
    float etasen = 0.36f;
    // "Parametri001".."Parametri009", entries 1..9: coefficients kept for the settings file.
    std::array<float, 10> CoefficientiParametri{0, 1.2f, 1.2f, 1.15f, 1.1f, 1.0f, 1.05f, 1.1f, 1.15f, 1.0f};
    // Section "Stampa".
    int StampaProgettista = 0, StampaNumeriPagina = 1, StampaPaginaIniziale = 1, StampaData = 1;
    float FattoreBMPRelazioni = 1;
    int StampaColore = 1;
    // Section "Variabili": boundary conditions of the condensation check.
    float ti = 20, te = -5, um_int = 50, um_est = 90, ti_sum = 20, te_sum = 20, um_int_sum = 80, um_est_sum = 70;
    // The Glaser document at these design conditions (1) instead of the site's critical month (0).
    int GlaserCondizioniProgetto = 0;
    // Section "Periodi", zones A..F in entries 1..6 (entry 0 unused), and the season lengths derived.
    std::array<PeriodoRiscaldamento, 7> Periodi{};
    std::array<int, 7> GiorniRiscaldamento{};
    // Section "EpiLim": the eight class limits of each table.
    std::array<float, 8> TabellaPrestazioneEnergetica1{}, TabellaPrestazioneEnergetica2{};
    // Printed in page headers: from the system-wide file when it has them, else the user's settings.
    QString ProgettistaIntestazione, SocietaIntestazione;

    bool operator==(const ImpostazioniProgramma &) const = default;
};

// What the defaults depend on: the program folder, today (the season dates fall in this year and
// the next) and the screen size in twips.
struct ContestoImpostazioni {
    QString cartellaProgramma;
    QDate oggi;
    double larghezzaSchermo = 0, altezzaSchermo = 0;
    QString cartellaDocumenti = {};   // the user's documents, where projects are opened and saved at first
};

// The settings of the run.
extern ImpostazioniProgramma Impostazioni;
// Recent project paths, entries 1..6 (entry 0 unused; empty = free).
extern std::array<QString, 7> FileRecenti;
// The hatch patterns of the drawings and sections.
extern ElencoRetini ImageListRetini;

ImpostazioniProgramma ImpostazioniPredefinite(const ContestoImpostazioni &contesto);
// The electric-to-primary conversion factor in its inverse form (`etasen`), as the options dialog
// and the settings reader hold it: within 0.1 .. 1, 1 excluded (an electric primary factor is above 1
// in every rule); a value that is no factor (not above 0, 1 or more, not a number) gives the reference
// 1 / 2.17, one below 0.1 gives 0.1.
inline constexpr double FattoreConversioneRiferimento = 2.17;
float FattoreConversioneValido(double etasen);
// Default heating period of zone z (1..6) for a season that starts in `anno`.
PeriodoRiscaldamento PeriodoPredefinito(int z, int anno);

// Whether the software's results are certified, as the certificate, the national file and the
// Lombardy file all declare it: a software certificate number is set.
bool RisultatiSoftwareCertificati();

// Reads every key (each with its default) into `Impostazioni`, the archive source into OrigineDati,
// the U tables into the model's limit tables, "Recent1".."Recent6" into FileRecenti, and the hatch
// patterns; records "ExePath". The window geometry is left for the caller to apply.
void LeggiImpostazioni(const ContestoImpostazioni &contesto);
// Writes back what LeggiImpostazioni reads, except "ExePath" and the recent projects. False when the
// secrets file could not be written (the other keys are written all the same).
bool SalvaImpostazioni();

// The two number forms of the store. The locale form is written with the locale's decimal separator
// and no grouping, and read with either separator, so a change of locale between runs reads the same
// value; the invariant form is written with a point and a leading blank before a value that is not
// negative, and read leniently (a text without a number reads 0).
QString TestoFormaLocale(double valore);
double LeggiFormaLocale(const QString &testo, double predefinito);
QString TestoFormaInvariante(float valore);
float LeggiFormaInvariante(const QString &testo);

// "Name" and "Company": the system-wide read-only file wins; otherwise the user's settings. Values
// are read whole, whatever their length.
QString LeggiValoreIntestazione(const QString &nome);
void ScriviValoreIntestazione(const QString &nome, const QString &valore);
