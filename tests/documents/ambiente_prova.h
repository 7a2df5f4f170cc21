// The document tests' settings under the short name their tests use; a test that also needs the
// engine tests' environment (AmbienteProva of tests/engine) includes ambiente_documenti_prova.h.
#pragma once

#include "ambiente_documenti_prova.h"

using AmbienteProva = AmbienteDocumentiProva;
