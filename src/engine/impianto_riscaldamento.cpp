// Heating plant: emission, distribution, generation, biomass, district heating, energy chain.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void CalcolaRendimentoEmissione()
{
    TracciaPasso("CalcolaRendimentoEmissione");
}

void CalcolaDistribuzione()
{
    TracciaPasso("CalcolaDistribuzione");
}

void CalcolaGenerazionePrecalcolata()
{
    TracciaPasso("CalcolaGenerazionePrecalcolata");
}

void CalcolaAusiliariGenerazione()
{
    TracciaPasso("CalcolaAusiliariGenerazione");
}

void CalcolaGenerazioneDirettiva()
{
    TracciaPasso("CalcolaGenerazioneDirettiva");
}

void CalcolaGenerazioneAnalitica()
{
    TracciaPasso("CalcolaGenerazioneAnalitica");
}

void ScriviRisultatiGenerazione()
{
    TracciaPasso("ScriviRisultatiGenerazione");
}

void CalcolaBiomasse()
{
    TracciaPasso("CalcolaBiomasse");
}

void CalcolaTeleriscaldamento()
{
    TracciaPasso("CalcolaTeleriscaldamento");
}

void CalcolaCatenaRiscaldamento()
{
    TracciaPasso("CalcolaCatenaRiscaldamento");
}
