// The windows of the input dialogs and their entries in the dialog provider.
#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>

class ControlloreDialogo;
class FinestraDialogo;
class QWidget;

// The controller of a dialog by its name ("terreno", "frmFattoreBtrx", "inbox2", "inboxt2", "inboxzt",
// "inboxtcodici", "frmCapacitaTermica", "regolazione", "emissione", "inboxtext"); null for another name.
std::unique_ptr<ControlloreDialogo> CreaControlloreDialogo(const QString &nome);
// Its window with its controls laid out, not yet loaded.
std::unique_ptr<FinestraDialogo> CreaFinestraDialogo(const QString &nome, ControlloreDialogo &c,
                                                     QWidget *parent = nullptr);

// What the provider's in-values set before the load: "struttura" and "zona" (the slots edited; the
// project window's current ones by default), "esito" (the value passed in, EsitoDialogo otherwise),
// "titolo" (the caption), "controlli" (control name -> {"testo", "abilitato", "visibile"}: labels, frame
// captions, the picture shown, buttons disabled or hidden), "sceltaFattoreBtrx".
void ApplicaIngresso(ControlloreDialogo &c, const QVariantMap &ingresso);

// Registers every dialog above, and "inboxs", with the dialog provider. The answer: `confermata` when
// EsitoDialogo is not empty (for "inboxtext": not its cancel word), `valori` "esito" and the exchange
// values ("sceltaFattoreBtrx", "sceltaTipoZona", "rendimentoRegolazione").
// "inboxs" also takes "mostraCalcola" (its "Calcola..." button, acting with picture 1 shown) and
// "valoreInfissoRichiesto" (which of the window-areas dialog's results it takes), and with
// "mostraCorrispondenza" the caption "didascaliaCorrispondenza" of its check box.
void RegistraDialoghiInput();
