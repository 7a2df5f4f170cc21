// Realistic projects drawn from a seed, built as the open project on the engine tests' builder and
// environment: a use category and its dwellings, one or two zones each a block with walls on four sides
// turned as the seed says, windows described by their sashes, a roof and a floor on the ground, layered
// opaque types, thermal bridges; a generator of one of several kinds with its rating method, a network
// simplified or pipe by pipe, hot water from the generator or a heater of its own, a store, solar
// collectors, PV, mechanical ventilation with fans, cooling; a site, its region and a permit date. The
// same seed gives the same project on any machine: the draws are the generator's own, never the
// library's distributions.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class AmbienteProva;

// The draws of one project, named so that a break can say what the project holds.
struct ProgettoGenerato {
    std::uint64_t seme = 0;
    QString categoria;
    int zone = 0;
    int appartamenti = 0;
    // 0 boiler at a typed efficiency, 1 boiler by the directive's method, 2 boiler by the analytic method,
    // 3 electric heat pump on its grid, 4 district heating, 5 a cogenerator before a boiler.
    int generatore = 0;
    // The analytic boiler of 5 or 24 kW on a building cut down to 12..25 m²; the heat pump taken from the archive's row 51,
    // rated by its declared power, COP and kind.
    bool caldaiaSovradimensionata = false, pompaArchivio = false;
    bool reteAnalitica = false;
    // 0 from the heating generator, else the heater kind of the hot-water page (2 gas, 6 electric, 11
    // heat pump).
    int acquaCalda = 0;
    bool solare = false, fotovoltaico = false, ventilazione = false, raffrescamento = false;
    // The daily hot-water volume left to the standard's for the dwellings; some zones' circuits outdoors.
    bool acquaCaldaDallaNorma = false, circuitiEsterni = false;
    // Drawn after the rest: the boilers' fuel (0 natural gas, 1 LPG, 2 gas oil), a pellet boiler as the
    // main generator or beside the main one, a historic centre, a circuit's terminals' power left blank.
    int combustibile = 0;
    bool pelletPrincipale = false, generatoreAffiancato = false, centroStorico = false, potenzaTerminaliVuota = false;
    QString comune;
    // The library's slots: walls, roof, floor, the two windows.
    int muro = 0, tetto = 0, pavimento = 0;
    int finestre[2] = {0, 0};
    QString descrizione;   // one line of all the above
};

// What a relation needs of the project beside the seed's draws.
struct VincoliProgetto {
    bool unaZona = false;       // one zone only
    bool residenziale = false;  // a dwelling's category
    // Two zones, each a dwelling of its own, on the one plant, their hot water left to the standard's.
    bool dueAbitazioni = false;
};

// The towns of the generated sites, with their provinces and regions, added to the environment's
// archive (each its own climate row).
void AggiungiLocalita(AmbienteProva &a);

// Builds project `seme` as the open project, in `a` (whose archive gets the towns above).
ProgettoGenerato GeneraProgetto(AmbienteProva &a, std::uint64_t seme, const VincoliProgetto &vincoli = {});

// A permutation of 0..n-1 drawn from `seme`, the same on any machine.
std::vector<int> Permutazione(int n, std::uint64_t seme);

// The generators the relations run over: seeds 1..n.
inline constexpr int ProgettiPerRelazione = 50;
