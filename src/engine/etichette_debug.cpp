// Label tables of the energy balances and the developer results dump.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"

void InizializzaLegendeBilanci()
{
    TracciaPasso("InizializzaLegendeBilanci");
}

void ImpostaEtichetteIlluminazione()
{
    TracciaPasso("ImpostaEtichetteIlluminazione");
}

void ImpostaEtichetteUTA()
{
    TracciaPasso("ImpostaEtichetteUTA");
}

void InizializzaLegendaAscensori()
{
    TracciaPasso("InizializzaLegendaAscensori");
}

void ScriviRisultatiDebug()
{
    TracciaPasso("ScriviRisultatiDebug");
}
