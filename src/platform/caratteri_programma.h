// The program's own font. Pictures and documents ask for "Arial"; the program draws it with
// Liberation Sans (Debian's fonts-liberation2, SIL Open Font License 1.1), which has Arial's widths,
// so texts fit their frames whatever "Arial" resolves to on the machine. Documents written as rtf,
// doc and htm keep naming "Arial".
#pragma once

#include <QString>

// The family drawn in place of "Arial".
inline constexpr char FamigliaProgramma[] = "Liberation Sans";

// Where Debian installs the font files.
inline constexpr char CartellaCaratteriProgramma[] = "/usr/share/fonts/truetype/liberation2";

// Loads the four faces of the program's family from `cartella` and puts the family in place of
// "Arial" for every font the program makes from then on. Called once at start, after the application
// object. Gives back the message for the status bar when a face is missing, empty when all loaded;
// a later call replaces what an earlier one installed.
QString InstallaCaratteriProgramma(const QString &cartella = QString::fromLatin1(CartellaCaratteriProgramma));

// The message of the last installation: empty when the faces loaded.
QString AvvisoCaratteriProgramma();
