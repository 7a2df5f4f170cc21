// Energy classes, reference-building tables, indices, legal and post-calculation checks.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaCoefficienteScambioGlobale()
{
    TracciaPasso("CalcolaCoefficienteScambioGlobale");
}

void CalcolaAreaSolareEstiva()
{
    TracciaPasso("CalcolaAreaSolareEstiva");
}

void CalcolaIndiciLegge()
{
    TracciaPasso("CalcolaIndiciLegge");
}

void VerificaDatiCalcolo()
{
    TracciaPasso("VerificaDatiCalcolo");
}
