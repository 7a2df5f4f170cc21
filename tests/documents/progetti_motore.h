// The engine tests' four projects (tests/engine/progetti_prova.h) with their calculation environment,
// AmbienteProvaCalcolo in the document tests.
#pragma once

#define AmbienteProva AmbienteProvaCalcolo
#include "../engine/progetti_prova.h"
#undef AmbienteProva
