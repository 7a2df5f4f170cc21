// Unpacking of downloaded zip packages that must hold exactly one file of a known name.
#pragma once

#include <QString>

#include <functional>

// Extracts the one entry of `zip`, which must be named `nomeAtteso` (letter case ignored), into
// `cartella` under that name, replacing a file there. Refused with a reason in `errore`, and nothing
// written: a file that is no zip, an archive with no entry or with more than one, an entry whose name
// holds "..", begins with "/" or "\" or a drive letter, or is any other name, an entry larger than
// `massimo` bytes (as declared, or as it turns out while reading). A failure while writing removes
// the partial file. `avanzamento` receives the whole percentage written after each block.
inline constexpr qint64 MassimoVoceZip = 512LL * 1024 * 1024;
bool EstraiVoceUnicaZip(const QString &zip, const QString &nomeAtteso, const QString &cartella, QString *errore = nullptr,
                        qint64 massimo = MassimoVoceZip, const std::function<void(int)> &avanzamento = {});
