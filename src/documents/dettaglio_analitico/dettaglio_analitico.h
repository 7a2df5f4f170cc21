// "Dettaglio analitico": zone by zone every step of the monthly heating and cooling calculation,
// from the transmission of each component to the monthly needs. One function per section, each over
// the zone and the chapter's energy unit.
#pragma once

#include <QString>

class ControlloTesto;
struct UnitaEnergia;

// The whole document (it begins and ends it).
void ScriviDettaglioAnalitico(ControlloTesto &ctl);

// The sections of zone n, in the order the chapter writes them.
void ScriviTrasmissioneZona(ControlloTesto &ctl, int n);
void ScriviFlussiSolariZona(ControlloTesto &ctl, int n);
void ScriviParametriDinamiciZona(ControlloTesto &ctl, int n);
void ScriviApportiDispersioniZona(ControlloTesto &ctl, int n, const UnitaEnergia &u);
void ScriviPeriodiZona(ControlloTesto &ctl, int n);
void ScriviClimaPeriodiZona(ControlloTesto &ctl, int n);
void ScriviFabbisogniZona(ControlloTesto &ctl, int n, const UnitaEnergia &u);

// The zone labels of the documents: ZT03, ZTC02, ZNR12, "esterno", "terreno", "interno".
QString EtichettaZona(int codice);
QString EtichettaAdiacenza(int codice);
// The number as the plain number-to-text form writes it: one blank before a non-negative number.
QString NumeroConSegno(int n);
