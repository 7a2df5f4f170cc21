// The zone and element sheets of the project window wired to their controller: each click goes to
// the controller with the cell under the pointer, and the controller's services act on the window.
#pragma once

class Planix;

// Once at start-up; `piano` is the project's plan control, where a deleted structure's entity goes.
void RegistraFogliProgetto(Planix *piano);
