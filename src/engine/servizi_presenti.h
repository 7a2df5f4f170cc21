// The energy services a building has, as the calculation counts them. The certificate's boxes and
// plant rows, the reports and every regional file ask these, so that none declares a service whose
// energy the indices leave out, nor leaves out one they count.
#pragma once

#include <vector>

// Heating: a generator of any kind ("A" is none), or a biomass boiler, a cogenerator, a district
// network beside it.
bool RiscaldamentoPresente();
// Cooling: a zone in use with a cooling plant, or the heat pump also cools (the calculation's rule).
bool RaffrescamentoPresente();
// Mechanical ventilation: an air-handling unit, or a zone in use ventilated mechanically, whose fans
// the calculation then counts.
bool VentilazioneMeccanicaInstallata();
// Lighting: the autonomous lighting zones the calculation computes, else the thermal zones in use
// with a lighting plant, and the exterior lighting of a power above 0.
bool IlluminazionePresente();
// Installed lighting power (W) of the zones the calculation computes, exterior lighting included.
float PotenzaIlluminazionePresente();

// The daily hot-water volume the calculation takes (l/day): the project's; where it gives none for a
// dwelling with hot water (E.1(1), E.1(2)), the UNI/TS 11300-2 volume of its dwellings by their floor
// area, as the volume dialog would give it.
float VolumeAcquaCaldaCalcolo();
// True where that volume is the standard's, the project giving none.
bool VolumeAcquaCaldaDallaNorma();
// The standard's volume of each zone [l/day], by zone slot (0 for a slot not in use): the dwellings the
// zone holds, each by its own floor area. Their sum is the building's volume above.
std::vector<float> VolumiAcquaCaldaNormaZone();

// The zone whose terminals set the water temperature of a boiler rated by the directive's method: the
// one picked on the heating page, the first zone in use while none was picked (0 stored).
int ZonaServitaGeneratore();
// True where that zone's terminals set the generator's water for every zone: a boiler (alone or beside a
// heat pump) by the directive's method, but a standard one without a cogenerator, which keeps its typed
// water temperature.
bool AcquaGeneratoreDaZonaServita();
