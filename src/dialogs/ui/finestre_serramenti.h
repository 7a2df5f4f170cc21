// The windows of the dialogs of windows, glazing, shading and solar gains, and their entries in the
// dialog provider.
#pragma once

#include <QString>

#include <memory>

class ControlloreDialogo;
class FinestraDialogo;
class QWidget;

// The controller of "angolo", "frmAngoloOrizz", "frmAngoloVert", "trasmsol", "tapparelle", "infisso",
// "frmInputVetrata", "gas", "telai", "vetro_trasm_lin", "vetrate", "apporti" or "tapparelle2"; null for
// another name.
std::unique_ptr<ControlloreDialogo> CreaControlloreSerramenti(const QString &nome);
// Its window with its controls laid out, not yet loaded.
std::unique_ptr<FinestraDialogo> CreaFinestraSerramenti(const QString &nome, ControlloreDialogo &c,
                                                        QWidget *parent = nullptr);

// Registers the thirteen dialogs with the provider. In-values: those of ApplicaIngresso ("struttura",
// "esito", "titolo", "controlli"), and "sceltaTipoTelaio", "sceltaTipoVetrata", "sceltaTipoEmissivita",
// "sceltaTipoDimensioni", "sceltaTipoGas" (the remembered choices, the globals when absent), "larghezza"
// (frmInputVetrata's width), "valoreEsitoDialogo". The answer: `confermata` when EsitoDialogo is not
// blank; `valori` "esito", the five remembered choices, "areaVetro", "areaTelaio", "areaPannello",
// "perimetroVetro", "perimetroPannello", "larghezza", "strutturaOpaca" and "valoreEsitoDialogo".
void RegistraDialoghiSerramenti();
