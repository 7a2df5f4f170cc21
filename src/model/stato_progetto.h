// State of the open project that is not project data: the session, the project window's selection and
// the results of the last calculation. A new project resets every one of them (NuovoProgetto); the
// project data themselves live in Progetto.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Title shown for the open project; "(senza nome)" until it has a file.
extern QString TitoloProgetto;
// Full path of the project file.
extern QString PercorsoProgetto;
// The project last loaded carries a plan.
extern bool DisegnoPresente;
// Version of the program that wrote the last project file read, 0 for a foreign file; the engine
// keeps the hot-water volume rule of older files by it.
extern float VersioneFile;
// North-south line of the plan: X0, Y0, X1, Y1, in double so that a plan on national-grid
// coordinates keeps its direction.
struct LineaNordSud {
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
};
extern LineaNordSud DirezioneNord;
// The project has no file yet: Save acts as Save As.
extern bool ProgettoSenzaNome;
// Changed since the last load or save.
extern bool ProgettoModificato;
// Developer mode: switched on for the session by the program's option "--sviluppatore", never stored.
extern bool ModalitaDebug;
void DisattivaModalitaDebug();
// Takes the developer option out of the command line; true when it was there.
bool OpzioneSviluppatore(QStringList &argomenti);
// The folder a file dialog opens in: the one remembered for it while it exists, else the saved
// project's, else empty (the dialog's own).
QString CartellaInizialeDialogo(const QString &ricordata);
// Key of the tree node that the project window opens.
extern QString FormTreeViewNode;
// When the current editing of the project began; a save adds the time since then to the working time.
extern QDateTime InizioSessione;

// Zone, placed structure and placed bridge selected in the project window (1 after a new project).
extern int ZonaTermicaCorrente;
extern int StrutturaDisperdenteCorrente;
extern int PonteDisperdenteCorrente;
// Sources of the next paste; 0 means nothing copied.
extern int ZonaTermicaCopiata;
extern int StrutturaDisperdenteCopiata;
extern int PonteDisperdenteCopiato;

// Snap mode of the drawing; 0 none.
extern int ModoSnap;

// Fuel needs of heating and hot water from the last calculation. Kept outside Progetto so that a
// calculation's snapshot of the project, restored after the reference runs, does not wipe them.
extern float FabbisognoCombustibile;
extern float FabbisognoCombustibile_acs;
