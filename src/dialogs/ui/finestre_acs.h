// The windows of the plant pages' dialogs (storage tanks, hot-water volumes and flows, shower recovery,
// hot-water heat pump and its pump, cogeneration curves, photovoltaic factor) and of the climate
// archive's reference dialogs, and their entries in the dialog provider.
#pragma once

#include <QString>

#include <memory>

class ControlloreDialogo;
class FinestraDialogo;
class QWidget;

// The controller of one of these dialogs by its name; null for another name.
std::unique_ptr<ControlloreDialogo> CreaControlloreAcs(const QString &nome);
// Its window with its controls laid out, not yet loaded; null for another name.
std::unique_ptr<FinestraDialogo> CreaFinestraAcs(const QString &nome, ControlloreDialogo &c, QWidget *parent = nullptr);

// Registers the thirteen dialogs with the dialog provider. Every one is shown over the project as it
// stands; the caller's EsitoDialogo is emptied first ("esito" passes a value in, "titolo" a caption).
// Answers (RispostaDialogo): `confermata` when the dialog answered (EsitoDialogo not empty; for the
// storage tanks: the six values were stored), `valori` "esito" and per dialog:
//   calcolo_te          "corrispondenzaEsatta", "gradiente" (°C per metre)
//   calcolo_irr         "IdLocalitaRiferimento1", "IdLocalitaRiferimento2"
//   calcolo_velven      "IdLocalitaRiferimento1", "RegioneVentoLocalita" (1..5), "UbicazioneLocalita" (1..3)
//   litrigiorno         "Volume_acqua_calda"
//   frmFotovPicco       "ValoreEsitoDialogo" (the Kpv chosen)
//   frmAccumulatore*    "memorizzato"
void RegistraDialoghiAcs();
