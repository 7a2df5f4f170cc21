// What the dialog tests share: typing into a dialog's box as its window does.
#pragma once

#include "dialogs/dialogo_input.h"

// Focus in, the text typed, focus out.
inline void DigitaNelDialogo(ControlloreDialogo &d, const QString &casella, const QString &testo)
{
    d.Entra(casella);
    d.Cambia(casella, testo);
    d.Esci(casella);
}
