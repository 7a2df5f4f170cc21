// The generators of the archive lists, the batch sheet files, the climate-data sheet of the climate
// archive, the Glaser diagrams and the test page, by their names in the dispatcher's table. The lists
// and batches read the archive window that is open (model/record_archivio.h).
#pragma once

#include "documents/genera_documento.h"

#include <QHash>

QHash<QString, GeneratoreDocumento> GeneratoriArchivio();
