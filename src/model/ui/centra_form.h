// Centring of a window on its screen, for dialogs that place themselves when they load.
#pragma once

class QWidget;

// Moves `finestra` to the centre of the whole screen it is on (not only the work area).
void CentraForm(QWidget *finestra);
