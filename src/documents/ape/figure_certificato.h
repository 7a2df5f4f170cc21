// The figures of the energy performance certificate, from the last calculation, the project and, for
// the conventional certificates (variant 1..3), the building units of RigheApeConvenzionale: indices and
// emissions become means weighted by floor area, in which the project counts with its own area_pavi
// (Yie only where the calculation gave one); quantities become sums.
#pragma once

#include <QString>

// The energy carriers section.
struct FigureVettori {
    float EPnren = 0, EPren = 0;   // kWh/m² year, of the certified object
    double E = 0;                  // grid electricity, kWh
    double Fgas = 0;               // fuel of the heating generator (every fuel row but a split LPG row)
    double Fgpl = 0;               // the LPG row's quantity
    bool gplDaAcs = false;         // the LPG row is the LPG water heater's, the heating fuel is another
    double FgasAcs = 0;            // natural gas of the hot water's own gas heater beside a heating that burns none
    bool gasDaAcs = false;         // FgasAcs is that heater's (the heating burns another fuel or none)
    double B = 0;                  // solid biomass, kg
    double PV = 0;                 // photovoltaic output, MJ
    double ST = 0;                 // solar heat the hot water uses, MJ
    double TLR = 0;                // heat taken from the district network, kWh
    double C = 0;                  // CO2, kg/m² year
};
FigureVettori CalcolaFigureVettori(int variante);

// The nominal power of the generator that heats the building, kW, by its kind: the boiler's (also a
// hybrid's boiler), the biomass generator's, the district substation's, the heat pump's; 0 without one.
float PotenzaGeneratoreRiscaldamento();
// True when the district network counts as a renewable production plant: the supplier's declared
// renewable primary-energy factor is above 0.
bool TeleriscaldamentoRinnovabile();

// The building detail section.
struct FigureFabbricato {
    double V = 0, S = 0;          // m³, m²
    bool SVCalcolato = true;      // false when a conventional certificate has no volume
    double SV = 0;
    double EPHnd = 0, Asol = 0, Yie = 0;
    bool YieCalcolato = true;
};
FigureFabbricato CalcolaFigureFabbricato(int variante);

// The heated and cooled areas and volumes of the general data (cell 3 of the identification table).
struct SuperficiVolumi {
    float areaRiscaldata = 0, volumeRiscaldato = 0, areaRaffrescata = 0, volumeRaffrescato = 0;
};
SuperficiVolumi CalcolaSuperficiVolumi(int variante);
// The warning of a general page whose gross volume is not the zones' (empty when they agree, within
// 0.5 %, or when no zone is in use): the cooled volume is the cooled zones', so it then disagrees
// with the heated volume the files carry.
QString AvvisoVolumiDiscordanti();
