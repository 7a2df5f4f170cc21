// Saving the open project as a project file: one XML document, a leading comment and the root
// `ProgettoDeruvod`. The writer only reads the project, except for the texts of the project window that
// it commits first; it asks the project window through its interface (finestra_progetto.h). The steps
// that belong to other windows or to later subsystems (the charts window, the calculation and its
// results, the drawing control, the settings, the recent-projects list) are reached through
// `AmbienteScrittura`, which the shell installs and tests replace.
#pragma once

#include "model/orologio.h"

#include "model/versione.h"
#include "project_file/scrittore_xml.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// One chart of the charts window, as drawn.
struct GraficoFile {
    QString elemento;        // element name: FWGraphPie1 ... FWGraphBar13
    QString titolo;
    QByteArray immagine;     // encoded picture of the chart
};

// A raster picture shown by an IMAGE entity of the plan, as the project holds it.
struct ImmagineDisegnoFile {
    QString handle;          // handle of the image definition (group 340 of the entity)
    QByteArray immagine;     // encoded picture bytes held by the project; never read from a path
};

// The plan drawing, as the drawing control hands it to the writer.
struct PianoFile {
    int numeroEntita = 0;
    QByteArray dxf;          // DXF text in the drawing's code page, as the drawing writer produced it
    QString codePage;        // $DWGCODEPAGE of the drawing ("ANSI_1252" when empty)
    QString testo;           // the DXF text already decoded; when set it is written in place of `dxf`
    bool mostraGriglia = false;
    bool mostraAssi = false;
    bool mostraOrigine = false;
    bool mostraLimiti = false;
    std::vector<ImmagineDisegnoFile> immagini;   // one per IMAGE entity, in entity order
};

struct PeriodoRiscaldamentoFile {
    double ore = 0;          // daily heating hours
    QDate inizio;
    QDate fine;
};

// Application settings in force at the save, recorded in the section `Opzioni`.
struct OpzioniFile {
    QString nome_progettista, provincia_iscrizione, numero_iscrizione, ordine;
    float ti = 0, te = 0, ti_sum = 0, te_sum = 0;
    float um_int = 0, um_est = 0, um_int_sum = 0, um_est_sum = 0;
    float etasen = 0;
    std::array<PeriodoRiscaldamentoFile, 6> Periodi{};   // climatic zones A to F
    int StampaProgettista = 0, StampaNumeriPagina = 0, StampaData = 0;
    int StampaPaginaIniziale = 0;
    float FattoreBMPRelazioni = 0;
    int StampaColore = 0;
    int OptBackColor = 0, OptForeColor = 0, OptGridColor = 0, OptAxesColor = 0;
    QString OptDrawFont;
    float OptDrawFontSize = 0;
    QString OptPrintFont;
    int OptAggDisp = 0, OptAddNumStru = 0;
    QString DatabaseName;
    std::array<float, 6> TrasmTermStruVertOpache{}, TrasmTermStruOrizOpache{}, TrasmTermStruOrizOpache2{},
        TrasmTermChiusure{};
};

// What the writer needs from outside the project model. Every member has a harmless default, so a save
// works (and is testable) before the windows and subsystems behind it exist.
class AmbienteScrittura {
public:
    virtual ~AmbienteScrittura() = default;

    virtual QDateTime Adesso() const { return OraAttuale(); }

    // Charts window: opens it when it is closed and hands its eight charts as drawn.
    virtual std::vector<GraficoFile> Grafici() { return {}; }

    // Calculation: runs the whole calculation; false (or an exception) when it did not complete. By
    // default the engine's, which fails when an input stopped it.
    virtual bool EseguiCalcolo();
    // The results sections DatiCalcolati, DatiCalcolati11300, DatiCalcolati11300_2015, appended to the
    // root; by default from the result store (ScriviSezioniRisultati).
    virtual void ScriviDatiCalcolati(NodoXml radice);

    // Certificate and improvement groups, appended to the root at their place.
    virtual void ScriviDatiApe(NodoXml radice);
    virtual void ScriviDatiMiglioramenti(NodoXml radice);

    // Drawing control and the drawing menu. The default asks the plan's provider, or without one hands
    // the plan the project holds as it was read, so a project saved before the drawing control exists
    // keeps its plan.
    virtual PianoFile Piano();
    // The project, with the plan that Piano gave, is in the user's file: the plan no longer counts as
    // changed.
    virtual void PianoSalvato() {}

    virtual OpzioniFile Opzioni() { return {}; }

    // Shell: the recent-projects list; the municipality remembered for the next new project (by
    // default the model's own SalvaUltimoComune).
    virtual void AggiungiFileRecente(const QString & /*percorso*/) {}
    virtual void SalvaUltimoComune();
};

// The plan as the project holds it since it was read: its DXF text, pictures and switches.
PianoFile PianoDelProgetto();
// The plan's provider: the one function that gives the writer the plan as the drawing control holds
// it (DXF text, pictures, switches); the drawing installs it, and an empty function takes it away.
// Without one the writer writes the plan the project holds (PianoDelProgetto).
using FornitorePiano = std::function<PianoFile()>;
void InstallaFornitorePiano(FornitorePiano fornitore);
bool FornitorePianoInstallato();

AmbienteScrittura &ambienteScrittura();
// Installs `a` (not owned); nullptr puts back the default.
void InstallaAmbienteScrittura(AmbienteScrittura *a);

// The three results sections from the result store, as the calculation that ran last left it.
void ScriviSezioniRisultati(NodoXml radice);

// Root element of a file saved when the calculation did not complete: such a file carries no results,
// and the readers take none from it (its text is "True").
extern const char ElementoCalcoloNonRiuscito[];

// True only while the export for the previous program version saves: the recent list is left alone.
extern bool EsportazioneVersionePrecedente;

// The only way into the writer. Returns true when the file was written; on failure the user has been
// told, an existing file at `percorso` is untouched and the project stays marked as changed.
bool SalvaProgetto(const QString &percorso, bool conGrafici);
bool ScriviFileProgetto(const QString &percorso, bool conGrafici);

// Builds the whole document in memory (what ScriviFileProgetto saves), for tests and benchmarks.
// Returns the UTF-8 bytes of the file; empty with `errore` set when the project cannot be written.
QByteArray CostruisciFileProgetto(bool conGrafici, QString *errore = nullptr);
