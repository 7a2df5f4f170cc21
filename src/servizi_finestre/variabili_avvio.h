// The program-wide variables that start-up gives their first values, the constant tables filled
// there, and the rule that takes a project path from the command line.
#pragma once

#include "model/stato_progetto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

extern const char *const TitoloApplicazione;

// Project identity beside the model's TitoloProgetto, PercorsoProgetto, ProgettoSenzaNome and
// ProgettoModificato.
extern bool SalvataggioEseguito;       // set by Save As when it wrote the file; callers clear it first
extern bool SenzaDisegno;              // the next load leaves out the project's plan

extern bool ChiusuraPerAggiornamento;  // the update check closes the program without asking
extern long long GraficoSelezionato;   // the chart last clicked in the charts window
extern int VersioneCENED;              // 0 CENED+2, 1 CENED+1
// Documents never claim a conformity certificate the program does not have.
extern bool SoftwareCertificatoCTI;
extern bool BloccoVisualizzazioneProgetto;   // set while the project window is being filled
extern bool RigenerazioneInCorso;
extern QString NomeFileDisegno;
extern QDateTime DataDocumento;
extern QString TestoAnnulla, TestoRipeti;
extern bool OttimizzazioneRegolazione;
extern bool LayoutIrraggiamentoMensile;      // layout switch of the monthly irradiation grids

// Open flags of the child windows; each window sets its own while it is loaded.
extern bool FinestraProgettoAperta, FinestraGraficiAperta, FinestraRisultatiAperta, FinestraRelazioneAperta;
extern bool ArchivioMaterialiAperto, ArchivioStruttureAperto, ArchivioPontiTermiciAperto,
    ArchivioDatiClimaticiAperto, ArchivioGeneratoriAperto;

extern std::array<QString, 13> NomiMesi;   // 1..12
extern std::array<int, 13> GiorniMese;     // 1..12, February 28
// Wind classes by row 1..5 and column 1..9; factors between wind classes i and j, 1..4.
extern std::array<std::array<int, 10>, 6> TabellaClassiVento;
extern std::array<std::array<float, 5>, 5> TabellaFattoriVento;

// The program's version as major + minor / 100 (10.56 for 10.56).
float VersioneProgrammaNumero();

// Start values of the project identity and of the variables above (not the open flags of the
// report and archive windows, which start-up clears itself); also fills the vapour-pressure table.
void InizializzaVariabili();

// The project named on the command line: the first argument, blanks trimmed, with its double quotes
// when it has them (a desktop passes the path without), when it ends in "osv" in any case.
std::optional<QString> ProgettoDaRigaDiComando(const QStringList &argomenti);
