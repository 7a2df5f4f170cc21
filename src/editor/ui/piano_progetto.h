// The project window's side of the plan: the drawing commands' take-off after a DXF import through the
// take-off's dialogs, and the sheet column and refill that the creation of structures from the plan
// asks for.
#pragma once

class ComandiDisegno;

// Installs the project window's plan operations for the drawing commands (FinestraPiano) and the
// services of the creation of structures (serviziStrutturePiano). Once, at start-up.
void InstallaPianoProgetto(ComandiDisegno &comandi);
