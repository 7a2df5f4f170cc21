// Defaults of a new project. The routines fill the template `DatiProgettoPredefiniti`, which "New"
// (and the opening of a file, before it is read) copies whole into the project; the open project
// itself is never touched here.
#pragma once

class QDate;
struct DatiPompaCalore;
struct DatiImpianto11300;

// Every default of a new project, dated by the computer's clock.
void ImpostaValoriPredefiniti();
// The same, with `oggi` as today: construction and installation years, expiry and survey dates.
void ImpostaValoriPredefiniti(const QDate &oggi);

// Groups of the template, as ImpostaValoriPredefiniti calls them (without a day: today).
void ImpostaDatiApePredefiniti();
void ImpostaDatiApePredefiniti(const QDate &oggi);
void ImpostaDatiTrasportoPredefiniti();
void ImpostaDatiTrasportoPredefiniti(const QDate &oggi);
// Heating and improvement cooling and heat-pump records; their performance grids empty.
void ImpostaDatiPDCPredefiniti();
// Hot-water cooling and heat-pump record, resaACS, COPACS, TestNomACS and its one-row default grid.
void ImpostaGrigliaPDCPredefinita();
void ImpostaGrigliaPDCACSPredefinita();
// Biomass, district-heating and cogeneration records.
void ImpostaDatiRinnovabiliPredefiniti();

// Clears a heat pump's grid (temperatures, outputs, COPs) and writes the default grid for a machine of
// nominal power `potenza` kW: one table below 10 kW, another from 10 kW.
void CaricaGrigliaPDCPredefinita(DatiPompaCalore &pompa, float potenza);
// The same on the open project's heating heat pump and on its improvement heat pump.
void CaricaGrigliaPDCPredefinita(float potenza);
void CaricaGrigliaPDCInterventoPredefinita(float potenza);
// A heat pump rated by its declared point, as an archive row gives it: the default grid of its power with
// every capacity and every COP scaled so that the rating point (35 °C flow; 7 °C outdoor air for the air
// kinds, 10 °C water for the water kinds of `tipologia`, the heat pump's kind 0..3) reads `potenza` kW and
// `cop`. A power or COP not above 0 leaves its table at the default; a kind below 0 is an air source.
void CaricaGrigliaPDCDichiarata(DatiPompaCalore &pompa, float potenza, float cop, int tipologia);
// A heat pump taken from the archive into `impianto`: its kind when the row gives one (`tipologia` >= 0),
// and the grid of its declared point at that kind, whatever grid the machine it replaces had.
void PompaCaloreDaArchivio(DatiImpianto11300 &impianto, float potenza, float cop, int tipologia);


// Set while the biomass page builds its zone check boxes, so their clicks are ignored; a new project
// clears it.
extern int BloccoEventiZoneBiomasse;
