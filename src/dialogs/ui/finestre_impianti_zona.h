// The windows of the plant dialogs of a zone and of the networks, and their entries in the dialog
// provider.
#pragma once

#include <QString>

#include <memory>

class ControlloreDialogo;
class FinestraDialogo;
class QWidget;

// The controller of "forzata2", "frmRaffrescamento", "frmZoneIlluminazione", "frmIlluminazione2",
// "frmIlluminazionePenetrazione", "frmDistribuzione", "frmTubazioni", "frmTubazioniACS" or
// "isolanti_cond"; null for another name.
std::unique_ptr<ControlloreDialogo> CreaControlloreImpiantiZona(const QString &nome);
// Its window with its controls laid out, not yet loaded.
std::unique_ptr<FinestraDialogo> CreaFinestraImpiantiZona(const QString &nome, ControlloreDialogo &c,
                                                          QWidget *parent = nullptr);

// Registers the nine dialogs with the provider. In-values: those of ApplicaIngresso ("zona" the thermal
// zone, "esito", "titolo", "controlli"), "zonaIlluminazione" (the lighting zone's slot, the current one
// when absent) and "tubazione" (the slot of the pipe in its network). The answer: `confermata` when
// EsitoDialogo is not empty, `valori` "esito". It also gives the project window's zone cooling buttons
// their dialog (ServiziPagineProgetto::RaffrescamentoZona).
void RegistraDialoghiImpiantiZona();
