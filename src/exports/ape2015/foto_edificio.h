// The building photo of the certificate: the project's picture as JPEG of quality 80, encoded in
// memory, and the size rule of the files.
#pragma once

#include <QByteArray>

#include <optional>

// A JPEG of this many bytes or more is not exported.
inline constexpr qsizetype LimiteFotoEdificio = 256000;

// The picture (any format Qt reads) as JPEG of quality 80; empty when there is none or it cannot be read.
QByteArray CodificaFotoJPEG(const QByteArray &immagine);
// What fotoEdificio/immagine carries for an encoded JPEG: its base64 text when it is smaller than the
// limit; nothing for no picture, and nothing with a warning to the user for a picture too large.
std::optional<QByteArray> FotoEdificioBase64(const QByteArray &jpeg);
