// A covering matrix of heating and hot-water plants on the engine tests' boiler house: every generator
// kind (boilers standard, condensing and on gas oil, an air-water heat pump, a heat pump with a boiler
// behind it, a pellet boiler, a district-heating substation, a cogenerator before a boiler) with every
// rating method a boiler can have, the hot water from the heating generator or from a heater of its own
// (gas, electric storage, heat pump, heat pump with the boiler as back-up), with and without a store,
// an air-handling unit with its coil's pump, solar collectors. Not the full product: each level of each
// factor appears, and the pairs that act on one another (a method and a kind of boiler, a store and
// each hot-water heater, solar and each heater, the unit and each generator) appear together.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class AmbienteProva;

enum class GeneratoreMatrice {
    Caldaia,                // natural gas, standard
    CaldaiaCondensazione,   // natural gas, condensing
    CaldaiaGasolio,         // gas oil, standard
    PompaCalore,            // electric air-water heat pump, its own resistance behind it
    PompaCaloreResistenza,  // the heat pump at a third of its power: the resistance makes the rest
    PompaCaloreCaldaia,     // the heat pump at a third of its power, the gas boiler behind it
    Biomassa,               // an automatic pellet boiler
    Sottostazione,          // district heating through a substation with its losses and auxiliaries
    Cogeneratore,           // a cogenerator before the gas boiler
};

enum class AcquaCaldaMatrice {
    Combinata,              // from the heating generator
    Gas,                    // an instantaneous gas heater of its own
    Elettrica,              // an electric storage heater
    PompaCalore,            // a hot-water heat pump
    PompaCaloreCaldaia,     // the hot-water heat pump with its store above what it can make: the boiler makes the rest
};

struct CasoMatrice {
    const char *nome;           // a test name
    GeneratoreMatrice generatore;
    // The boiler's rating method (the cogenerator's and the heat pump's boiler included): 0 the tables
    // (a typed efficiency), 1 the directive's, 2 the analytic one. Ignored by generators without a boiler.
    int metodo;
    AcquaCaldaMatrice acqua;
    bool accumulo;              // a store of 1.8 W/K at 60 degC in a 20 degC room
    bool uta;                   // the zone's air from an air-handling unit, its coil's pump 80 W
    bool solare;                // two collectors for the hot water, their loop pump 40 W

    bool Caldaia() const;       // a fuel boiler is among the heating generators
};

extern const std::vector<CasoMatrice> CasiMatrice;

// The case's project as the open project, in `a`, on the boiler house with its certificate filled.
void CostruisciCasoMatrice(AmbienteProva &a, const CasoMatrice &caso);

// One line saying what the case holds.
std::string DescrizioneCaso(const CasoMatrice &caso);
void PrintTo(const CasoMatrice &caso, std::ostream *os);
