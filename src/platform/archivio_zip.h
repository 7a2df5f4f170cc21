// Unpacking of downloaded zip packages that must hold exactly one file of a known name.
#pragma once

#include <QString>

// Extracts the one entry of `zip`, which must be named `nomeAtteso` (letter case ignored), into
// `cartella` under that name, replacing a file there. Refused with a reason in `errore`, and nothing
// written: a file that is no zip, an archive with no entry or with more than one, an entry whose name
// holds "..", begins with "/" or "\" or a drive letter, or is any other name. A failure while
// writing removes the partial file.
bool EstraiVoceUnicaZip(const QString &zip, const QString &nomeAtteso, const QString &cartella, QString *errore = nullptr);
