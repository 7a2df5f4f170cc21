// A new material of the materials archive from a layer's material.
#pragma once

#include <QString>

#include <optional>

class ConnessioneSQL;
struct MaterialeArchivio;

// Inserts one row of `Materiali` with the material's texts (trimmed) and its eight values, every
// column named and every value bound; the other columns take the table's defaults. The key the
// database gave the row, or no value with the reason in `errore`.
std::optional<qint64> InserisciMaterialeInArchivio(ConnessioneSQL &c, const MaterialeArchivio &m, QString *errore);
