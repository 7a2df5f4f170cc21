// The program's services over the main window, and the project's drawings wired to the plan's share:
// each is a part the main window holds and destroys as it goes, so that every installation is taken
// back before the objects it points at are gone.
#pragma once

#include "shell/frm_main.h"

#include <memory>

// The message box on the window's status bar, the model's windows interface over its menus and the
// project file writer's environment, installed as the program's.
std::unique_ptr<frmMain::Parte> ServiziFinestraPrincipale(frmMain &f);

// The window's drawings (ImpostaDisegni) as the plan's share of the subsystems (load, new, changed,
// reset) and as the writer's plan provider.
std::unique_ptr<frmMain::Parte> CollegamentiPiano(frmMain &f);
