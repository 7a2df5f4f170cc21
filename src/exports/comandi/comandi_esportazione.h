// The main window's export commands without their windows: the region chooser's options and
// preselection, the checks before a regional file, the table of commands (region, save-dialog title,
// writer and its argument), the common save step, and the ITACA and previous-version commands. The
// windows (the chooser, the owner dialogs, the file dialog) are reached through hooks, so a test runs
// every command with scripted answers and recording writers.
#pragma once

#include "exports/esportazione.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <span>

struct TipoDatiProgetto;

// What the chooser left: the region code of the option chosen with Ok, and whether "Versione estesa 5"
// was ticked when a button was pressed (the national writer's extended file).
extern QString RegioneEsportazione;
extern bool VersioneEstesa5;
// True while the export started by the regional command has neither been refused, cancelled nor
// failed; the success message follows it.
extern bool EsportazioneRiuscita;

// One option of the chooser: its index, the two label texts, the region code it writes and its place
// (column 1..3, row 1..7).
struct OpzioneRegione {
    int indice;
    const char *regione;
    const char *sistema;   // "" where the line is drawn apart (Umbria, Marche)
    const char *codice;
    int colonna, riga;
};
std::span<const OpzioneRegione> OpzioniRegioni();
// The option preselected for the region of the project's province (trimmed, any case): one of the
// nineteen region options, Abruzzo also for "abbruzzo"; -1 for anything else ("cti" included).
int OpzionePreselezionata(const QString &regioneProvincia);

// The reasons that stop an export, each followed by CR LF CR LF; empty when none.
QString MotiviCodiciLocalita(const TipoDatiProgetto &d);
QString MotiviSIPEE(const TipoDatiProgetto &d);
QString MotiviCodiciCertificato(const TipoDatiProgetto &d);
QString MotiviValleAosta(const TipoDatiProgetto &d);
// The question asked before a file for the region `codice` (a chooser code) is written for a project
// in `regioneProgetto` (as the climate archive spells it), such as "Il progetto è in Lombardia:
// esportare il file per l'Abruzzo?"; empty when they are the same region, when the project's region
// is not known, or for the national standard ("cti"), which belongs to no region.
QString DomandaRegioneDiversa(const QString &codice, const QString &regioneProgetto);
// The numeric-text test of the checks: a number in the user's locale; blank text is not.
bool TestoNumerico(const QString &testo);

// The writers a command may call.
enum class ScrittoreEsportazione { APE2015, APE2015Documento, SACE, Cened, Itaca, VersionePrecedente };
// The checks a region runs before its command.
enum class ControlloRegione { Nessuno, SIPEE, CodiciCertificato, ValleAosta };

struct ComandoEsportazione {
    const char *comando;   // the command's name
    const char *regione;   // the region code that runs it; "" for the menu items of their own
    const char *titolo;    // the save dialog's title
    ScrittoreEsportazione scrittore;
    // The national writer's region word; nullptr: the chosen RegioneEsportazione.
    const char *argomento;
    ControlloRegione controllo;
};
std::span<const ComandoEsportazione> ComandiEsportazione();
// The command of a region code (exact comparison); nullptr for none.
const ComandoEsportazione *ComandoDiRegione(const QString &codice);
// The command by its name ("mnuFileExportITACA", "EsportaFileSACE" ...); nullptr for none.
const ComandoEsportazione *ComandoDiNome(const QString &nome);

// What the save step asks the file dialog.
struct RichiestaFile {
    QString titolo;
    QStringList filtri;
    QString cartella;
    QString nome;       // the proposed name, "" for none
    QString suffisso;   // given to a name typed without extension
};

// The proposed name of an export: the project's file title with its last three characters replaced by
// `estensione`; empty for a project never saved.
QString NomeProposto(const QString &titoloProgetto, const QString &estensione);
// The folder of a chosen file.
QString CartellaFile(const QString &percorso);

// The windows and writers behind the commands. The defaults are the real ones: the chooser and the
// owner dialogs through the dialog provider, the writers of the exports; the file dialog has none
// (the window installs it), so without one every save is a cancel.
struct AgganciEsportazione {
    // The chooser: confirmed with Ok, the region code and the extended flag.
    struct Scelta {
        bool confermata = false;
        QString regione;
        bool versioneEstesa = false;
    };
    std::function<Scelta()> scegliRegione;
    // The file dialog: the chosen path, empty for a cancel.
    std::function<QString(const RichiestaFile &)> scegliFile;
    // The region of a province (the archive's by default).
    std::function<QString(const QString &sigla)> regioneProvincia;
    // A regional dialog shown by name before its file dialog: true when the user confirmed it.
    std::function<bool(const QString &nome)> conferma;
    // A writer with the chosen path, its argument (the region word, the ITACA kind as text) and the
    // options; the CENED one reads VersioneCened.
    std::function<EsitoEsportazione(ScrittoreEsportazione, const QString &percorso, const QString &argomento,
                                    const OpzioniEsportazione &)>
        scrivi;
};
AgganciEsportazione &agganciEsportazione();
// Puts back the defaults.
void RipristinaAgganciEsportazione();

// The dialogs the commands ask, which the windows' floor installs once (exports/ui): the region
// chooser, and the confirmation of a regional dialog by name ("frmMsgBoxCened", "frmMsgBoxSACE2016").
// The defaults of the hooks reach them; while none is installed the chooser and the dialogs answer as
// cancelled.
struct DialoghiEsportazione {
    std::function<AgganciEsportazione::Scelta()> scegliRegione;
    std::function<bool(const QString &nome)> conferma;
};
void ImpostaDialoghiEsportazione(DialoghiEsportazione d);

// Click of "Esporta file per le Regioni...": the chooser, the checks, the region's command and the
// message that says what happened.
void EsportaFileRegioni();
// The command of a row, after the checks; true when its file was written.
bool EseguiComandoEsportazione(const ComandoEsportazione &comando);
// Click of "Esporta file per protocollo ITACA...".
void EsportaFileItaca();
// The ITACA kind of the open project: 3 for a Lazio building outside E.1, 2 for a Lazio one in it, 1
// otherwise.
int TipoItacaProgetto();
// Click of the previous-version export.
void EsportaVersionePrecedente();
