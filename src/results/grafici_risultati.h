// The charts of the charts window, built from the result store of the last calculation and the open
// project: one function per chart, each answering a Grafico with its titles, categories, series,
// colours, values and labels. The window, the project file and the tests draw the same models.
#pragma once

#include "platform/grafico.h"

#include <QString>

#include <array>
#include <vector>

// The title of a chart without enough data to be drawn: it keeps nothing else.
inline constexpr const char *TitoloGraficoNonRappresentabile = "Grafico non rappresentabile";

struct ContestoGrafici {
    QString u_misura;                 // the energy unit of the settings, "MJ" or "kWh"
    std::array<QString, 13> mesi;     // month names 1..12 ("gennaio" ...)
    QString unitaIndici;              // the unit of the EP indices
};

// 3.6 when the unit is exactly "kWh", else 1.
float DivisoreEnergia(const QString &u_misura);
// "[kWh/m² anno]" for a building counted as residential, else "[kWh/m³ anno]".
QString UnitaIndiciGrafici();

// The number of thermal zones in use, and the captions of their pages ("Zona termica 1|...").
int ZoneGrafici();
QString DidascalieZoneGrafici(int zone);

// An undrawable chart: cleared, with only the title "Grafico non rappresentabile".
Grafico GraficoNonRappresentabile(Grafico::Tipo tipo = Grafico::Tipo::Barre);

Grafico GraficoDispersioniGlobali();                              // FWGraphPie1
Grafico GraficoDispersioniTipologie();                            // FWGraphBar1
Grafico GraficoDispersioniZona(int zona);                         // FWGraphBar2(zona), zone 1..n
Grafico GraficoDispersioniEsposizione();                          // FWGraphBar3
Grafico GraficoApporti();                                         // FWGraphPie2
Grafico GraficoTemperature(const ContestoGrafici &c);             // FWGraphBar4
Grafico GraficoFabbisogni(const ContestoGrafici &c);              // FWGraphBar5
Grafico GraficoApportiFabbisogno(const ContestoGrafici &c);       // FWGraphBar13
Grafico GraficoSolareTermico(const ContestoGrafici &c);           // FWGraphBarSolareTermico
Grafico GraficoFotovoltaico(const ContestoGrafici &c);            // FWGraphBarFotovoltaico

// The tooltip of the temperature chart and the status text of its page.
inline constexpr const char *NotaTemperatureGrafici =
    "* Ai fini della verifica vengono considerate le temperature interne delle zone termiche e non le "
    "temperature operanti";

// The eight legal checks of the last page, in their order.
inline constexpr std::array<const char *, 8> NomiGraficiVerifiche = {
    "FWGraphBarEPHnd", "FWGraphBarEPCnd", "FWGraphBarEPglnd", "FWGraphBarEtaH",
    "FWGraphBarEtaC",  "FWGraphBarEtaW",  "FWGraphBarHt",     "FWGraphBarA"};
// Check `indice` 0..7: the computed value (green when it meets its limit, red otherwise) against the
// limit (blue).
Grafico GraficoVerifica(int indice, const ContestoGrafici &c);

struct GraficoNominato {
    QString nome;      // the chart's control name
    Grafico grafico;
};
// The charts the project file stores, in its order (FWGraphPie1, FWGraphPie2, FWGraphBar1,
// FWGraphBar2, FWGraphBar3, FWGraphBar4, FWGraphBar5, FWGraphBar13). FWGraphBar2 is the window's
// hidden template of the zone charts, which is never drawn.
std::vector<GraficoNominato> GraficiFileProgetto(const ContestoGrafici &c);
