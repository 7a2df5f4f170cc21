// The project window's search in the generator archive: the rows not hidden whose model fits the text
// typed (equal to it with the exact option, containing it otherwise) or whose make contains it, letter
// case ignored on every engine. The text is one bound value in which "%" and "_" are plain characters.
#pragma once

#include "model/clima.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

// The condition, written from fixed text with "?" for each value, and its bound values; the chooser
// frmMultiRecord is given the same description.
struct CondizioneGeneratori {
    QString condizione;
    QVariantList valori;
};
CondizioneGeneratori CondizioneRicercaGeneratori(const QString &testo, bool esatta);

// Every column of the rows found, by make and then by key; nullopt when the archive cannot answer.
std::optional<std::vector<RigaArchivio>> CercaGeneratori(const QString &testo, bool esatta);
// The row of `Generatori` with key `id`, every column; nullopt when there is none or the query fails.
std::optional<RigaArchivio> RigaGeneratorePerId(const QVariant &id);
