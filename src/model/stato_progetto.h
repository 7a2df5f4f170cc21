// State flags of the open project that the editing routines and the file commands share.
#pragma once

// True from the first change after a load, a save or a new project until the next of those.
extern bool ProgettoModificato;
// True while the open project has no file yet (Save then stays as it is and Save As is used).
extern bool ProgettoSenzaNome;
