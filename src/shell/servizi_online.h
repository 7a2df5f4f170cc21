// What the online services share: the flag of a server that answered, the reading of tagged values
// from its replies, the forms of the program's version, the addresses of the services, the private
// folder of downloads with their signature check, and the facts and texts of the diagnostic report.
#pragma once

#include "platform/archivio_zip.h"
#include "platform/richieste_web.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct VersioneProgramma;
class QTemporaryDir;

// False at start; set by every update check to whether the server's reply was not empty.
extern bool InternetDisponibile;

// Display form "10.01.0023", comparison number 10010023 and the twelve digits of the query
// "001000010023" of a version.
QString FormaVisualizzataVersione(const VersioneProgramma &v);
qint32 NumeroConfrontoVersione(const VersioneProgramma &v);
QString FormaRichiestaVersione(const VersioneProgramma &v);
// A version of a server reply without its points, read as a 32-bit number; no value when what is
// left is not made only of digits or does not fit.
std::optional<qint32> NumeroVersioneServer(const QString &versione);

// Whether the settings name a server.
bool ServizioConfigurato();
// The address of a path of the maker's server (base address of the settings) with its query keys,
// every value percent-encoded; empty when no server is configured.
QString IndirizzoServizio(const QString &percorso, const std::vector<std::pair<QString, QString>> &chiavi = {});
inline constexpr const char *PercorsoControlloVersione = "/checkverosv.aspx";
inline constexpr const char *PercorsoSetup = "/download/DeruvodZoduzezerazo10AggiornamentoSetup.exe";
inline constexpr const char *PercorsoPacchettoRipristino = "/download/DeruvodArchiviDati8Restore.zip";
inline constexpr const char *PercorsoAssistenza = "/qoonlsupport.aspx";
inline constexpr const char *NomeSetup = "DeruvodZoduzezerazo10AggiornamentoSetup.exe";
inline constexpr const char *NomePacchettoRipristino = "DeruvodArchiviDati8Restore.zip";
inline constexpr const char *NomeArchivioRipristino = "DeruvodArchiviDati8Restore.db";
// The largest downloads taken: the set-up program; the restore package, one archive entry of at most
// MassimoVoceZip bytes and the zip's own records (a stored or deflated entry grows by far less than a
// megabyte); a detached signature.
inline constexpr qint64 MassimoSetup = 256LL * 1024 * 1024;
inline constexpr qint64 MassimoPacchettoRipristino = MassimoVoceZip + 1024 * 1024;
inline constexpr qint64 MassimoFirma = 64 * 1024;

// The message of the online commands when the settings name no server.
QString MessaggioServizioNonConfigurato();

// A folder of this user alone (mode 0700) for downloads, inside TempDir (the system's temporary
// folder when TempDir is empty, missing or refuses it); null when it cannot be made.
std::unique_ptr<QTemporaryDir> CartellaPrivataScaricamenti();
// The public key that downloads are checked against: the setting, or the key in the program's
// "data" folder.
QString FileChiavePubblica();
// Downloads `percorso` of the server into `file` and its detached signature (the same address and
// path with ".sig"), and checks the signature. On any failure both files are removed and the reason
// given. `avanzamento` receives the percentages of the file; `annullato`, when given, stops the
// download once it becomes true (see ScaricaFile). A file larger than `massimo` bytes is refused.
bool ScaricaFileVerificato(const QString &percorso, const QString &file, qint64 massimo,
                           const std::function<void(int)> &avanzamento, QString *errore,
                           const bool *annullato = nullptr);

// Every character's Windows-1252 code ('?' for a character outside it) plus `offset`, held as a
// 16-bit integer, in upper-case hexadecimal without leading zeros, run together.
QString CodificaEsadecimale(const QString &testo, qint16 offset);
// The text as the encoding above carries it: '?' in place of every character outside Windows-1252.
QString TestoCodificabile(const QString &testo);
// The offset that the support service expects.
inline constexpr qint16 OffsetCodificaAssistenza = 5;

// The operating system and the processor: the system's name, " Version " and the kernel's version,
// then " " and the address width of each processor with "-bit".
QString LeggiInfoSistema();

// The facts of the diagnostic report, in their order: element name, summary label, value (and the
// summary's own value where it differs).
struct FattoDiagnostico {
    const char *elemento;
    QString etichetta;
    QString valore;
    QString valoreSommario;
};
std::vector<FattoDiagnostico> RaccogliFattiDiagnostici();

// The summary that the dialog shows: the title, an empty line, then one line per fact.
QString SommarioDiagnostico(const std::vector<FattoDiagnostico> &fatti);
// The report: the XML declaration, the root "diagnostica" with one element per fact (each value
// escaped), a line break after each but "programma", "os" and "as". Without a description and an
// address the root is left open, as the copy to the clipboard takes it; with them, "anomalia" and
// "email" follow and the root is closed.
QString RapportoDiagnostico(const std::vector<FattoDiagnostico> &fatti);
QString RapportoDiagnosticoCompleto(const std::vector<FattoDiagnostico> &fatti, const QString &anomalia,
                                    const QString &email);
// The complaints about the sending form, empty when it can be sent.
QString ControllaModuloInvio(const QString &anomalia, const QString &email);
