#include "model/finestre.h"

namespace {
Finestre predefinite;
Finestre *installate = nullptr;
} // namespace

const char *NomeComando(Comando c)
{
    switch (c) {
    case Comando::menu_salva: return "menu_salva";
    case Comando::menu_salvan: return "menu_salvan";
    case Comando::mnuFileExportDeruvod: return "mnuFileExportDeruvod";
    case Comando::menu_fabbisogno: return "menu_fabbisogno";
    case Comando::mnuDisegnoSnapNessuno: return "mnuDisegnoSnapNessuno";
    case Comando::mnuDisegnoSnapMedio: return "mnuDisegnoSnapMedio";
    case Comando::mnuDisegnoSnapInter: return "mnuDisegnoSnapInter";
    case Comando::mnuDisegnoSnapCentro: return "mnuDisegnoSnapCentro";
    case Comando::mnuDisegnoSnapPerp: return "mnuDisegnoSnapPerp";
    case Comando::mnuDisegnoSnapFine: return "mnuDisegnoSnapFine";
    case Comando::mnuShowGrid: return "mnuShowGrid";
    case Comando::mnuShowAxes: return "mnuShowAxes";
    case Comando::mnuShowBasePoint: return "mnuShowBasePoint";
    case Comando::mnuShowLimits: return "mnuShowLimits";
    }
    return "";
}

Finestre &finestre() { return installate ? *installate : predefinite; }

void InstallaFinestre(Finestre *f) { installate = f; }
