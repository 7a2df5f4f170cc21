// Printer set-up for plotting a drawing: orientation, paper size, copies and paper source.
#pragma once

#include <QPageSize>
#include <QString>

#include <cstdint>
#include <optional>

class QPrinter;

// The page size of a paper size code of the printer settings (9 A4, 8 A3, 1 Letter ...); no value
// for a code this program does not know.
std::optional<QPageSize> FormatoCartaDaCodice(int16_t codice);

// Sets up `printer` as printer `DeviceName` with the orientation (1 portrait, 2 landscape), the
// paper size code and the copies; false when no printer of that name is installed.
bool ImpostaStampante(const QString &DeviceName, QPrinter &printer, int16_t Orientation, int16_t PaperSize,
                      int16_t Copies);
