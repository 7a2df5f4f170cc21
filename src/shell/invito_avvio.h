// What a new user does first, written on the empty main window while no child window is open.
#pragma once

class QLabel;
class QMdiArea;

// The text over the client area of `mdi`, shown while it holds no window; the label belongs to it.
QLabel *InstallaInvitoAvvio(QMdiArea &mdi);
