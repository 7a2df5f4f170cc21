// The project window's side of its library of structure and bridge types: the commands of the two
// lists' pop-up menus, the layer grid and the layer card's tabs, and what each command shows again.
#pragma once

#include <QString>

#include <functional>

class progetto;

namespace libreria {

// Builds the layer grid and the bridge card's picture where the window lacks them and fills the
// library's hooks of ServiziPagineProgetto for this window.
void InstallaLibreriaTipi(progetto &p);

// The commands of mnuPopUpStruttura, on the window's StrutturaSelezionata.
void NuovaStrutturaEdilizia(progetto &p);
void CancellaStrutturaEdilizia(progetto &p);
void IncollaStrutturaEdilizia(progetto &p);
void PrelevaStrutturaEdiliziaArchivio(progetto &p);   // the structure the archive window shows
void InserisciStrutturaEdiliziaArchivio(progetto &p);
// The commands of mnuPopUpPonte, on the window's PonteSelezionato.
void NuovoPonteTermico(progetto &p);
void CancellaPonteTermico(progetto &p);
void IncollaPonteTermico(progetto &p);
void PrelevaPonteTermicoArchivio(progetto &p);        // the bridge the archive window shows
void InserisciPonteTermicoArchivio(progetto &p);
// The layer menu's two entries on the selected layer.
void IncollaMateriale(progetto &p);
void InserisciMaterialeArchivio(progetto &p);

// The command of a pop-up menu item by its id ("mnuPopUpStrutturaNuova"); empty for an id that is not
// the library's.
std::function<void(progetto &)> ComandoVoce(const QString &voce);

// GridMat1 from the shown type's layers (ordered in the data), then the type's totals.
void RiempiGrigliaStrati(progetto &p);
// The layer card's tabs: both while the type has layers, else the list alone with the card hidden.
void AggiornaSchedaMateriale(progetto &p);
// The structure and the bridge card of the selected slot, and their list rows.
void MostraStrutturaSelezionata(progetto &p);
void MostraPonteSelezionato(progetto &p);
void MostraRigaStruttura(progetto &p, int n);
void MostraRigaPonte(progetto &p, int n);

} // namespace libreria
