// Built-in monthly shading factors for horizon obstructions, overhangs and fins, by latitude
// (36, 38, ..., 46 degrees north), orientation class and month, and their look-up.
#pragma once

#include <QString>

#include <array>

// [angle point][orientation class][month]; index 0 of every dimension is never written and reads 0.
using TabellaOstruzioni = std::array<std::array<std::array<float, 13>, 4>, 6>; // points 1..5: 0..40°
using TabellaAggetti = std::array<std::array<std::array<float, 13>, 4>, 5>;    // points 1..4: 0, 30, 45, 60°

// Six tables each, for 36, 38, 40, 42, 44 and 46 degrees north in this order.
extern std::array<TabellaOstruzioni, 6> OmbreggiamentoOstruzioni;
extern std::array<TabellaAggetti, 6> OmbreggiamentoAggettiOrizzontali;
extern std::array<TabellaAggetti, 6> OmbreggiamentoAggettiVerticali;

// Fill the overhang (1), fin (2) and horizon (3) tables; the main window calls them once at start.
void InizializzaTabelleOmbreggiamento1();
void InizializzaTabelleOmbreggiamento2();
void InizializzaTabelleOmbreggiamento3();

// The computed constants the three routines assign: [latitude][angle point - 1][class - 1][month - 1].
extern const float DatiOmbreggiamentoOstruzioni[6][5][3][12];
extern const float DatiOmbreggiamentoAggettiOrizzontali[6][4][3][12];
extern const float DatiOmbreggiamentoAggettiVerticali[6][4][3][12];

enum class FamigliaOmbreggiamento { Ostruzioni, AggettiOrizzontali, AggettiVerticali };

// Orientation class of an exposure code, compared exactly: 1 "S ", "SE", "SO", "OZ"; 2 "E ", "O ";
// 3 "N ", "NE", "NO"; 0 any other code (every factor of class 0 is 0).
int ClasseOrientamento(const QString &esposizione);

// Factor at latitude φ (degrees north), class, month 1..12 and an angle already clamped by the caller
// (horizon 0..180, overhang and fins 0..90): linear in latitude between the bracketing tables (the
// 36-38 line extended below 36, the 46 table above 46, a negative latitude taken as 0), then linear
// in the angle between the bracketing points, the last interval extended beyond its end; not clamped.
float FattoreOmbreggiamento(FamigliaOmbreggiamento famiglia, float latitudine, int classe, int mese, float angolo);
