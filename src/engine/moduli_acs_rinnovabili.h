// The steps of the hot-water and renewables pass and of the solar plants that other units call, and
// the vertical irradiations of a climate record of the archive.
#pragma once

#include "engine/freddo_pdc.h"

#include <QString>

class ConnessioneSQL;

// Solar thermal plant: irradiation on the collectors, production and coverage, storage loss.
void CalcolaIrradiazioneCollettori();
void CalcolaSolareTermico();
void CalcolaPerditeAccumuloSolare();
// The solar store's loss in month m (MJ): (θ store − θ room) × hours × its coefficient; 0 without a
// solar thermal plant. The hot-water store's losses of the need step take it beside their own.
// From the store's and the room's temperatures (°C), its loss coefficient (W/K) and the month's days.
float PerditaAccumuloSolare(float theta_accumulo, float theta_locale, float coefficiente, int giorni);
// The project's solar store in month m.
float PerditaAccumuloSolare(int m);

// Hot-water generation, generator output by service, auxiliary electricity.
void CalcolaGenerazioneACS();
void CalcolaProporzioniGenerazione();
void CalcolaAusiliariElettrici();

// The emissions of one service (ValoriServizi::H .. T, or Totale) from the last pass's delivered fuel and
// grid electricity, kg CO2 a year per m² of floor (dwellings) or per m³ (other buildings), as
// CO2_equivalenti gives them for the whole building; 0 without a floor area or volume.
float CO2Servizio(float ValoriServizi::*servizio);
// The same for every service and the total at once.
ValoriServizi CO2Servizi();

// Steps of other units that the pass calls: the cooling need of the zones and the hot-water heat pump
// by bins (engine/freddo_pdc.h), the cogeneration unit.
void CalcolaCogenerazione();

// Rewrites the five vertical-irradiation series of the climate-archive row `id` from its latitude and
// horizontal irradiation, all in one transaction on `connessione` (the archive's when omitted). False,
// with the reason in `errore`, when the row is missing or incomplete or the archive refuses: then
// nothing is written.
// `sostituiti`, when given, tells how many of the values the row held (typed or imported) the
// computation changed, and by how much at most, so that a user who typed them is told.
struct IrradiazioniSostituite {
    int numero = 0;        // stored values that differ from the computed ones
    float massimo = 0;     // the largest difference, MJ/m²
};
bool CalcolaIrradiazioniDatiClimatici(long id, QString *errore = nullptr, IrradiazioniSostituite *sostituiti = nullptr);
bool CalcolaIrradiazioniDatiClimatici(ConnessioneSQL &connessione, long id, QString *errore = nullptr,
                                      IrradiazioniSostituite *sostituiti = nullptr);

// Whether developer files are written (developer mode with a developer folder); their text is built
// only then.
bool FileSviluppatoreAttivi();
// A developer file in the developer folder, in developer mode only; failures are ignored.
void ScriviFileSviluppatore(const QString &nome, const QString &testo);
