// The three monthly bar charts of a climate record (external temperatures, the seven irradiations,
// the vapour pressures), drawn by the chart painter: the climate archive window's charts page and the
// climate-data sheet of the archive documents draw the same pictures.
#pragma once

#include "platform/grafico.h"

#include <array>

struct TipoDatiClimatici;

// Clears each chart and fills it from the record: twelve points labelled "gen" .. "dic", the titles
// with the trimmed municipality, the series with their names and colours.
void PreparaGraficiDatiClimatici(const TipoDatiClimatici &dati, Grafico &temperature, Grafico &irradiazioni,
                                 Grafico &pressioni);
// The three pictures of that size, in that order.
std::array<QImage, 3> ImmaginiGraficiDatiClimatici(const TipoDatiClimatici &dati, int larghezza, int altezza);
