#include "model/stato_progetto.h"

bool ProgettoModificato = false;
bool ProgettoSenzaNome = false;
