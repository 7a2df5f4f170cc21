// The main window's commands that other windows offer, by id.
#include "shell/frm_main.h"

// Runs the main window's own handler for the id, so New, Open and Exit still ask about unsaved
// changes first; an id without a case does nothing.
void frmMain::EseguiComando(IdComando comando)
{
    switch (comando) {
    case IdComando::NuovoProgetto: menu_nuovo_Click(); break;
    case IdComando::ApriProgetto: mnuFileOpen_Click(); break;
    case IdComando::SalvaProgetto: menu_salva_Click(); break;
    case IdComando::SalvaProgettoConNome: menu_salvan_Click(); break;
    case IdComando::ImpostaPagina: menu_imposta_Click(); break;
    case IdComando::Esci: mnuFileExit_Click(); break;
    case IdComando::DisponiIcone: DisponiIcone(); break;
    }
}
