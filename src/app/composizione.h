// The one place where the program's parts are wired together before the main window starts: the
// program's main() calls it, and so do the tests that start the program or build its main window.
#pragma once

#include <QStringList>

#include <memory>

class frmMain;

// What the program sets once its QApplication exists and before it is composed: the organisation and
// application names its settings go under, Qt's own texts in Italian.
// The program's main() and the start-up benchmark both call it, so they start alike.
void PreparaApplicazione();

// main()'s start of the composed window: shown at once; the program's fonts, the archive, the
// project named on the command line and the rest after its first paint. Where no archive opens the
// event loop ends with 1.
void AvviaProgramma(frmMain &finestra, const QStringList &argomenti);

// The program-wide registrations (the child windows by kind), then the main window with its parts.
std::unique_ptr<frmMain> ComponiProgramma();

// The main window with its parts installed: its message box, its windows interface and its answers
// to the project file writer as the program's, and the project's drawings with their commands as the
// plan's share. Each part is taken back as the window goes.
std::unique_ptr<frmMain> ComponiFinestraPrincipale();

// The windows the project window's pages open through their hooks (the certificate page's units and
// recommendations windows, the zones' cooling dialog); part of ComponiProgramma.
void CollegaPagineProgetto();
