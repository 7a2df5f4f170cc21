// The energy unit of the analytic-detail, balance and distribution documents: the label, the divisor
// of the stored megajoules and the pattern, fixed once per document from the settings in force.
#pragma once

#include <QString>

struct UnitaEnergia {
    QString etichetta;   // "[kWh]" or "[MJ]"
    float divisore = 1;  // 3.6 for kWh
    QString formato;     // whole numbers; a negative value keeps its minus, zero prints "-"
};

// "kWh" exactly (case-sensitive) gives kWh; anything else MJ.
UnitaEnergia UnitaEnergiaDocumento();
