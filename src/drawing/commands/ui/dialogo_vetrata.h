// The glazed insert of the drawing commands: its sizes asked through the dialog "frmInputVetrata", and
// the opaque structure chosen there losing the glazed area once the take-off has created it.
#pragma once

class ComandiDisegno;

// Installs ComandiDisegno::DialogoVetrata: EsitoDialogo (the height) and QuotaVetrataTesto (the width)
// go in and come back, StrutturaOspiteVetrata takes the opaque structure chosen (-1 none); and
// RiduciStrutturaOspite below as the subtraction of the structures made from the plan
// (serviziStrutturePiano).
void InstallaDialogoVetrata(ComandiDisegno &comandi);

// Subtracts the `superficie` of the glazed placed structure `slotVetrata` from that of
// StrutturaOspiteVetrata when that is a structure in use; a glazed area larger than the opaque one is
// refused with an error box and nothing changes. StrutturaOspiteVetrata is -1 afterwards. True when
// the area was subtracted.
bool RiduciStrutturaOspite(int slotVetrata);
