#include "app/composizione.h"
#include "app/servizi_principale.h"

#include "documents/ui/frm_relazione_calcolo.h"
#include "drawing/commands/ui/comandi_disegno.h"
#include "drawing/ui/disegni_progetto.h"
#include "shell/frm_main.h"

std::unique_ptr<frmMain> ComponiFinestraPrincipale()
{
    auto f = std::make_unique<frmMain>();
    f->Affida(ServiziFinestraPrincipale(*f));
    auto disegni = std::make_unique<DisegniProgetto>();
    auto comandi = std::make_unique<ComandiDisegno>(*f, disegni->Piano1());
    f->ImpostaDisegni(std::move(disegni), std::move(comandi));
    // The drawings answer the plan's share of the subsystems and the writer's plan.
    f->Affida(CollegamentiPiano(*f));
    return f;
}

std::unique_ptr<frmMain> ComponiProgramma()
{
    // The child windows that the main window opens by kind.
    RegistraFinestraRelazione();
    return ComponiFinestraPrincipale();
}
