// The generators of the technical report under Law 10/1991 and of the qualification certificate, by
// the names the document dispatcher calls.
#pragma once

#include "documents/genera_documento.h"

#include <QHash>

QHash<QString, GeneratoreDocumento> GeneratoriLegge10AQE();
