// Where the program's files live: what ships with it (the stock archive, the hatch patterns, the
// regional code table) beside the program; what the user makes (the archive database) in the user's
// own data folder.
#pragma once

#include <QString>

// The program's own folder when it is writable (a build tree, a portable install), otherwise the
// user's data folder of the application, created when missing. Never ends with a separator.
QString CartellaAccantoProgramma();

// Tests and tools point the folder elsewhere; an empty path puts back the rule above.
void ImpostaCartellaAccantoProgramma(const QString &cartella);

// The program's own folder, writable or not (the folder set by ImpostaCartellaAccantoProgramma when
// there is one): where earlier versions kept the user's archive.
QString CartellaDelProgramma();

// The user's data folder of the application (on Linux $XDG_DATA_HOME/<organisation>/<application>,
// usually ~/.local/share/...), created when missing: the archive database lives here, whatever the
// build or install folder. Never ends with a separator.
QString CartellaDatiUtente();

// Tests point it elsewhere; an empty path puts back the rule above.
void ImpostaCartellaDatiUtente(const QString &cartella);
