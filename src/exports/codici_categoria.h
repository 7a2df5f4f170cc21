// The use category of the project (its full text, as the project window's list stores it) as the
// numbers of the export formats: the index 0..14 of the certificate files and the CENED+2 code.
#pragma once

#include <QString>

// By exact comparison (case, blanks and punctuation count); any other text gives 0.
int RicavaIndiceCategoriaDPR412(const QString &categoria);
int RicavaCodiceDestinazioneCened(const QString &categoria);
// The same on the open project's category.
int RicavaIndiceCategoriaDPR412();
int RicavaCodiceDestinazioneCened();
