// The periodic thermal properties of a structure type for the 24-hour cycle (EN ISO 13786, the matrix
// method the calculation uses), for the writers that describe a type by them.
#pragma once

struct StrutturaEdiliziaTipo;

// Moduli in W/(m²·K), time shifts in hours (-12..12), areal heat capacities in kJ/(m²·K). All 0 for a
// type whose layers carry no heat wave.
struct ProprietaPeriodicheStruttura {
    double moduloYie = 0, sfasamentoYie = 0;   // periodic thermal transmittance
    double moduloY11 = 0, sfasamentoY11 = 0;   // internal admittance
    double moduloY22 = 0, sfasamentoY22 = 0;   // external admittance
    double k1 = 0, k2 = 0;                     // internal and external areal heat capacities
};

// From the type's layers in use and its two surface resistances; the type's given Ci and Yie, which
// the calculation prefers, play no part.
ProprietaPeriodicheStruttura ProprietaPeriodicheTipo(const StrutturaEdiliziaTipo &t);
