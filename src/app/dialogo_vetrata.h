// The glazed insert of the drawing commands asks its sizes through the dialog "frmInputVetrata".
#pragma once

class ComandiDisegno;

// Installs ComandiDisegno::DialogoVetrata: EsitoDialogo (the height) and QuotaVetrataTesto (the width)
// go in and come back, StrutturaOspiteVetrata takes the opaque structure chosen (-1 none).
void InstallaDialogoVetrata(ComandiDisegno &comandi);
