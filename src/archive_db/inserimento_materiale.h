// One material of a layer inserted into the materials archive as a new row.
#pragma once

#include <QString>

#include <optional>

class ConnessioneSQL;
struct MaterialeArchivio;

// Inserts the material into `Materiali`: the category and description trimmed, the eight numbers as
// they are (the conduct a layer does not use is 0), every column named and every value bound; the other
// columns take their defaults. Answers the new row's key from the insertion, or nullopt with the reason
// in `errore` when given.
std::optional<qint64> InserisciMaterialeInArchivio(ConnessioneSQL &c, const MaterialeArchivio &m, QString *errore);
