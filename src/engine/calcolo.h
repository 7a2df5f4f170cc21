// The calculation driver: the whole calculation (four reference-building runs and the real building)
// and one building run of the project in memory. Results go to the result store (stato_calcolo.h).
#pragma once

#include <QDate>

struct ImpostazioniCalcolo;

// Runs the whole calculation; afterwards the store holds the real building's results.
void EseguiCalcolo();
// One complete run of the building held in memory, reference or real.
void CalcolaEdificio();
// The reference run with the 2015 tables that gives the index of similar new buildings.
void CalcolaRiferimentoSimiliNuovi();

// The settings the running calculation reads: taken once when it starts; outside a calculation, read
// anew at each call.
const ImpostazioniCalcolo &ImpostazioniInUso();
// The date the running calculation counts as today, taken once when it starts (the same for every
// step); outside a calculation, read anew at each call.
QDate DataCalcoloInUso();
// The date that chooses the law's rules: the project's permit request when it holds one, else the
// calculation's date.
QDate DataRegoleLegge();
