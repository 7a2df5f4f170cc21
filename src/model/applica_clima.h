// Taking a climate record into the project: the search, the climate archive window's selection and the
// program's clipboard all go through ApplicaDatiClimatici.
#pragma once

struct TipoDatiClimatici;

// Replaces the project's site record as a whole with one built from `sorgente`: the municipality, its
// codes, position and climate values, months 1 to 12 of the monthly tables and irradiation rows 1 to 7
// (each row keeps its meaning: 1 direct, 2 diffuse horizontal), the municipality picture; the region
// and province pictures read from the archive (none when it has none or cannot answer). The archive
// key, UmRelEst, Capoluogo, month 0, the summer irradiance and the map stay empty. Then the project
// window shows the project again. False, the project unchanged and the refusal shown, when a value of
// the record is one the project cannot hold.
bool ApplicaDatiClimatici(const TipoDatiClimatici &sorgente);
