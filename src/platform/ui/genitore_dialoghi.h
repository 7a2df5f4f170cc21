// The window a dialog belongs to when its caller names none.
#pragma once

class QWidget;

// The modal window on top while one is open, so that a dialog opened from a dialog stays over it and
// comes back with it; else `altrimenti` when given, else the active window, else the main window. Taken
// when the dialog is made, not from the active window alone: right after a dialog closes no window is
// active until the window manager gives the focus back (offscreen, never), and a dialog made then would
// be a window of its own, free to open behind the one it was opened from.
QWidget *GenitoreDialoghi(QWidget *altrimenti = nullptr);
