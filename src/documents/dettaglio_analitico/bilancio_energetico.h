// The energy-balance tables of the calculation report, the primary-energy tables with their services
// legend, and the "Bilancio energetico" document that gathers them.
#pragma once

#include <QHash>
#include <QString>

#include "documents/genera_documento.h"

class ControlloTesto;

// The ten balance tables that the report's section and the balance document share, at the caret.
void ScriviTabelleBilancioComuni(ControlloTesto &ctl);
// The report's "Fabbisogno energetico -  Bilancio energetico" section at the caret.
void ScriviTabelleBilancioEnergeticoRelazione(ControlloTesto &ctl);
// The primary energy by month and service and the indices by zone, each with its legend.
void ScriviTabelleEnergiaPrimariaRelazione(ControlloTesto &ctl);
void ScriviLegendaServizi(ControlloTesto &ctl);
// The whole "Bilancio energetico" document.
void ScriviBilancioEnergeticoEdificio(ControlloTesto &ctl);

// The generators of the analytic-detail documents, for the dispatcher's built-in table; also installs
// the balance and primary-energy tables behind the calculation report's entry points.
QHash<QString, GeneratoreDocumento> GeneratoriDettaglioAnalitico();
