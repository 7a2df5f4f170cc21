// The solar thermal and photovoltaic boxes of the improvement scenario: the project window's plant
// rows laid onto the scenario group ("rinnovabili_st_V_nom" -> "miglioramenti_rinnovabili_st_V_nom",
// "fp_tot_foto" -> "miglioramenti_fp_tot_foto").
#pragma once

#include "model/legami.h"

#include <span>

// The scenario element of a renewables row, nullptr for an element the group has not.
const char *ElementoRinnovabileIntervento(const char *elemento);

std::span<const Legame> CaselleSolareIntervento();
std::span<const Legame> CaselleFotovoltaicoIntervento();

// The most panels the scenario's 16-bit field holds.
inline constexpr int MassimoPannelliIntervento = 32767;
