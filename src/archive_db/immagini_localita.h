// The pictures of a locality that the project window writes back into the archive: the municipality's
// own, its province's and its region's, so that a project that later takes the municipality from the
// archive receives them.
#pragma once

#include <QByteArray>
#include <QString>

class ConnessioneSQL;

enum class ImmagineLocalita { Comune, Provincia, Regione };
enum class EsitoImmagineLocalita { Scritta, NessunRecord, Errore };

// Stores `immagine` in the picture column of the first row (by key) whose name equals `chiave`: the
// `Comune` of DatiClimatici, the `Sigla` of TabellaProvince or the `Regione` of TabellaRegioni. Every
// value is bound. Without such a row nothing changes; a failure writes nothing and leaves its reason in
// `errore`.
EsitoImmagineLocalita ScriviImmagineLocalitaArchivio(ConnessioneSQL &c, ImmagineLocalita quale, const QString &chiave,
                                                     const QByteArray &immagine, QString *errore = nullptr);
