// The climate-data sheet of one locality: identification, the monthly temperature, irradiation and
// vapour-pressure tables, the archive window's three charts and the map.
#pragma once

#include <QImage>

class ControlloTesto;
struct TipoDatiClimatici;

// The three bar charts of the climate archive window for the record (temperatures, irradiations,
// partial pressures).
struct GraficiDatiClimatici {
    QImage temperature, irradiazioni, pressioni;
};

// ID 0 (the project's record in the report): a leading page break and no chart rows.
void ScriviSchedaDatiClimaticiRecord(ControlloTesto &ctl, const TipoDatiClimatici &d, const GraficiDatiClimatici &grafici);
// Degrees and minutes of a value whose first two decimals are the minutes: 45.28 gives 45° 28'.
QString GradiPrimi(double v);
