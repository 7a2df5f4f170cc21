// The locality page of the project window ("Edificio", "Località"): the municipality with its codes,
// position, climate and wind data, the emblems of region, province and municipality, the map and the
// monthly grid Grid1; the search button and the right-click menus of its labels, grid and pictures.
#pragma once

#include <QString>

#include <optional>

class progetto;

// Builds the controls on the four pages of vsIndexTab4, once, as the window is set up.
void CostruisciPaginaLocalita(progetto &finestra);

// The display steps of the page: 8 (municipality and province), 11 (emblems), 12 (map), 27 (the other
// values, the code boxes and the monthly grid).
void MostraPaginaLocalita(progetto &finestra, int passo);

// The address of the locality map of a cadastral code: the service's base address, "maps/", the code
// and "_mapqo10.jpg"; nullopt without a base address or for a code that is not one letter and three
// digits (blanks around it aside).
std::optional<QString> IndirizzoMappaCatastale(const QString &base, const QString &codice);

// "45° 27'" from 45.27: degrees, then the minutes in the first two decimals.
QString TestoGradiPrimiLocalita(float valore);

// The menu a right-button release on the caption Label1(indice) opens: the climate menu, the generator
// menu or none ("").
QString MenuEtichettaProgetto(int indice);

// The click of "Georeferenziazione...": outside developer mode the connection check against the
// maker's service (no request and the warning when no service is set), then the map dialog
// "frmBrowser2"; true when the dialog stored a position, which marks the project modified.
bool GeoreferenziaEdificio();
