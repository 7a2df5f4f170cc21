// Transmittances of the reference building (2015 and 2019/2021 values), the limits for renovated
// elements and the Ecobonus limits, W/m²K by climatic zone: index 0..5 for "A".."F". The loader that
// ran last (national or Lombardia, declared in passi_calcolo.h) decides the reference and Ecobonus
// values in use; the limits of renovated elements are the decree's, by the date of the permit request.
#pragma once

#include <QString>

#include <array>

class QDate;

using TabellaUZone = std::array<float, 6>;

extern TabellaUZone U_rif_pareti_2015, U_rif_coperture_2015, U_rif_pavimenti_2015, U_rif_chiusure_trasparenti_2015;
extern TabellaUZone U_rif_pareti_2019, U_rif_coperture_2019, U_rif_pavimenti_2019, U_rif_chiusure_trasparenti_2019;
extern TabellaUZone U_ecobonus_pareti, U_ecobonus_coperture, U_ecobonus_pavimenti, U_ecobonus_chiusure_trasparenti;

// The transmittance limits of renovated elements for permit requests from `dal` to `al` (yyyymmdd).
struct LimitiRiqualificazione {
    int dal, al;
    TabellaUZone pareti, coperture, pavimenti, chiusure_trasparenti;
};
// The column that governs a permit requested on `richiesta`; none before the decree (1/10/2015).
const LimitiRiqualificazione *LimitiRiqualificazionePerData(const QDate &richiesta);

// Index 0..5 of a climatic-zone letter "A".."F" (blanks around it ignored, either case); -1 otherwise.
int IndiceZonaClimatica(const QString &zona);
