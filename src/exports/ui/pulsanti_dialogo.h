// What the export dialogs share: the Ok and Annulla buttons (Command1 0 and 1, Ok the default) and the
// boxes that select their whole text when they get the focus.
#pragma once

#include <array>
#include <functional>

class QBoxLayout;
class QEvent;
class QObject;
class QPushButton;
class QWidget;

// Adds "Ok" and "Annulla" to `riga` in that order; a click calls `clic` with the button's index.
std::array<QPushButton *, 2> PulsantiOkAnnulla(QWidget *finestra, QBoxLayout *riga, std::function<void(int)> clic);

// For an event filter: a line box that gets the focus has its whole text selected, after the click
// that gave it.
void SelezionaTestoAlFuoco(QObject *o, QEvent *e);
