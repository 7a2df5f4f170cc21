// Whole-text files of the reader and the copy of a project file without its binary elements.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The whole file as 8-bit text in the Windows-1252 code page; no value when it cannot be read.
std::optional<QString> LeggiFileTesto(const QString &NomeFile);
// Creates or replaces the file with `Testo` in Windows-1252, nothing added; false on failure.
bool ScriviFileTesto(const QString &NomeFile, const QString &Testo);

// How many characters lie between the nearest "<" at or before `Posizione` (counted from 1) and
// `Posizione` itself: 0 when that character is "<".
int ContaCaratteriFinoAlTag(const QString &Testo, int Posizione);

// The attribute text that marks a picture element in a project file.
extern const char MarcatoreElementoBinario[];

// The document without its picture elements (each marked element from its "<" to the end of its
// closing tag, or of its own start tag when it is empty); no value when no element is marked.
std::optional<QByteArray> TestoSenzaElementiBinari(const QByteArray &testo);

// Writes the copy of `NomeFile` without its picture elements to `NomeCopia`. False when the file
// cannot be read or the copy written; true with nothing written when no element is marked.
bool RimuoviElementiBinari(const QString &NomeFile, const QString &NomeCopia);
