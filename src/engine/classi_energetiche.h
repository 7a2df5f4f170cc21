// The energy-class scale A4..G: class names and bound factors (multiples of the reference building's
// global non-renewable index), the class of an index and its display colour.
#pragma once

#include <QString>

#include <array>

inline constexpr int NumeroClassiEnergetiche = 10;

// Filled by ImpostaScalaClassi (declared in passi_calcolo.h): index 0 "A4" .. 9 "G".
extern std::array<QString, NumeroClassiEnergetiche> nomi_classi;
extern std::array<float, NumeroClassiEnergetiche> limiti_classi;
// Colours of the ten classes (0x00BBGGRR): ColoriClassiPredefiniti from the start; the class-scale
// drawings write them again before they draw.
extern std::array<int, NumeroClassiEnergetiche> colori_classi;

// The colours the class-scale drawings put into colori_classi.
inline constexpr std::array<int, NumeroClassiEnergetiche> ColoriClassiPredefiniti = {
    0x247F31, 0x379000, 0x479E56, 0x0DC097, 0x00D2C9, 0x00EDFF, 0x00C4FC, 0x3C81EE, 0x7863C8, 0x1A00E2};

// Position 0..9 in the scale of the index `EP` against the reference index `EPref`.
int IndiceClasseEnergetica(float EP, float EPref);
// Class name of `EP` against `EPref` (same unit); "" when both are 0.
QString DeterminaClasseEnergetica(float EP, float EPref);
// Colour of the class of `EP` against `EPref`, from colori_classi.
int RicavaColoreClasse(float EP, float EPref);

// The summer quality of the envelope, 0 high, 1 medium, 2 low: how many of its two indicators fail,
// Asol,est/Asup utile against its limit and Yie against 0.14 W/m²K. A Yie the calculation could not
// compute is not within its limit. The certificate draws it and the certificate files declare it.
int QualitaEstivaInvolucro(bool yieCalcolata, float prestazione, float limite, float Yie);
