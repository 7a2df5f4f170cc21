// The grids of the component checks: the rows of the engine's checks written as the window shows
// them (headers, widths, formats, red for what fails).
#pragma once

#include "engine/verifiche_componenti.h"
#include "results/contenuto_griglia.h"

#include <vector>

// GridU: transmittances against the legal and the Ecobonus limits.
ContenutoGriglia GrigliaTrasmittanze(const std::vector<RigaTrasmittanza> &righe);
// GridParametriDinamici: periodic transmittance, attenuation, time shift and quality class.
ContenutoGriglia GrigliaParametriDinamici(const std::vector<RigaParametriDinamici> &righe);
// GrigGLpiuSH: solar transmittance of glass and shading.
ContenutoGriglia GrigliaGglSh(const std::vector<RigaGglSh> &righe);
