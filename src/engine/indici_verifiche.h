// Indices, legal checks and renewable obligations of the building, and the questions about its
// lighting and cooling equipment that the documents and exports ask too. The steps themselves are
// declared with the other steps in passi_calcolo.h.
#pragma once

#include <QString>

class QDate;

// The class thresholds of the earlier scheme by the classification scheme in use.
void ImpostaSoglieClassiLegge();
// Every placed structure against its legal and Ecobonus limits, by the year of the calculation date.
void VerificaTrasmittanzeStrutture();

// Limit of H'T (W/m²K) by S/V ratio (1/m), climatic zone and kind of intervention; 0 when none applies.
float LimiteH_primo_T(float ssuv, const QString &zona_climatica, int ambito2015);
// Limit of Asol,est/Asup utile by the building's use category.
float LimiteAreaSolareEstiva(const QString &categoria);

// Renewable shares required by the date of the building-permit request (an invalid date for none).
struct QuoteRinnovabiliRichieste {
    float acs = 0;
    float totale = 0;
};
QuoteRinnovabiliRichieste QuoteRinnovabiliPerData(const QDate &richiesta, bool quasi_zero);

// True when lighting zones are defined and one in use has its lighting installed.
bool VerificaIlluminazioneAutonoma();
// True when a thermal zone in use has a cooling plant, or else the heat pump also cools.
bool VerificaImpiantoRaffrescamento();
// Installed lighting power (W): of the lighting zones when defined, otherwise of the thermal zones.
float CalcolaPotenzaIlluminazione();
