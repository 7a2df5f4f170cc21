// The four complete projects of the whole-calculation tests, which the export tests use too: a boiler
// house, a heat pump with PV and solar thermal, a cooled two-zone building with mechanical
// ventilation, and the boiler house sited in Piemonte. Each replaces the open project.
#pragma once

class AmbienteProva;

namespace progetti_completi {

// A new project's defaults under the builder's site and building.
void Predefiniti();
// The TORINO climate of the archive with sun on the vertical planes, and the solar data of the structures.
void ClimaTorino(AmbienteProva &a);
void CasaCaldaia(AmbienteProva &a);
void CasaPompaCalore(AmbienteProva &a);
void EdificioRaffrescato(AmbienteProva &a);
void CasaPiemonte(AmbienteProva &a);

} // namespace progetti_completi
