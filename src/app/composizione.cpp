#include "app/composizione.h"

#include "documents/ui/frm_relazione_calcolo.h"

void ComponiProgramma()
{
    // The child windows that the main window opens by kind.
    RegistraFinestraRelazione();
}
