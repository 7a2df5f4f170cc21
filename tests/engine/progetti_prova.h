// The four projects of the whole-calculation tests, shared by every test that needs a realistic
// calculated building: a boiler house, a heat pump with PV and solar thermal, a cooled building with
// one mechanically ventilated zone, and a house in Piemonte. Each builds the open project.
#pragma once

#include "ambiente_prova.h"
#include "model/zone.h"

#include <array>
#include <functional>

// A new project's defaults under the builder's site and building.
void Predefiniti();
// Climate of TORINO from the archive with vertical irradiations that grow toward summer, and the solar
// data of the structures in use.
void ClimaTorino(AmbienteProva &a);

// Plant variants on the open project. A 24 kW gas boiler described for the directive method (standard,
// low-temperature or condensing `tipo_caldaia`) or the analytic method (`metodo` 1 or 2), in the heated
// space, with its auxiliaries' powers. Solar collectors for the hot water: two of 2 m² at 45°, a 300 l
// store in a room at `temperatura_locale`, a loop pump of `potenza_pompa` W.
void CaldaiaDescritta(int metodo, int tipo_caldaia);
void CollettoriSolari(float temperatura_locale = 15, float potenza_pompa = 0);
// A cogenerator of 1 kW electric and 2.5 kW thermal (0.6, electric 0.24) before the 10 kW boiler.
void Cogeneratore();
// The hot-water heat pump's grid: about 7 kW on outdoor air (7, 15, 20, 35 °C) at a 55 °C sink,
// modulating down to half its power.
void GrigliaPompaCaloreACS();

// A hot-water store of `k` W/K at `temperatura` °C in a room at 20 °C.
void AccumuloAcs(float k, float temperatura = 60);
// The air-water heat pump: 8 kW, COP 3.2, on the grid a new heat pump of that power gets.
void PompaCaloreAriaAcqua();
// Zone `z` ventilated mechanically: 0.04 persons/m² at 11 l/s each.
void VentilazioneMeccanicaZona(ZonaTermica &z);
// An air-handling unit with a recovery of `recupero`, its supply fan 60 W at full flow, and its one
// insulated supply duct (10 m of 0.3 x 0.2 m, 2 cm at 0.04 W/mK) laid in zone `zona` and serving it.
void UnitaTrattamentoAriaCondotta(float recupero, int zona = 1);

void CasaCaldaia(AmbienteProva &a);
void CasaPompaCalore(AmbienteProva &a);
void EdificioRaffrescato(AmbienteProva &a);
void CasaPiemonte(AmbienteProva &a);

struct CasoProgetto {
    const char *nome;
    std::function<void(AmbienteProva &)> costruisci;
};

extern const std::array<CasoProgetto, 4> ProgettiProva;

// The shading tables, the project, and the solar areas of its structures, as the window leaves them.
void CostruisciProgettoProva(AmbienteProva &a, const std::function<void(AmbienteProva &)> &progetto);
