// Where the program keeps the files that live "beside the program": the archive file, the hatch
// patterns, the regional code table, the developer dumps.
#pragma once

#include <QString>

// The program's own folder when it is writable (a build tree, a portable install), otherwise the
// user's data folder of the application, created when missing. Never ends with a separator.
QString CartellaAccantoProgramma();

// Tests and tools point the folder elsewhere; an empty path puts back the rule above.
void ImpostaCartellaAccantoProgramma(const QString &cartella);
