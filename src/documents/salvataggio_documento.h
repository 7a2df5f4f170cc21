// Saving the document of the report window: the format chosen by the file name's ending, and the
// small routines on paths and proposed names of the save dialog.
#pragma once

#include <QString>

#include <optional>

class ControlloTesto;
enum class FormatoDocumento;

// By the last letters of the name in any case, with or without a dot before them: "rtf" rich text,
// "doc" Word (the same rich text), "htm" or "html" HTML, "txt" plain text; nullopt for any other.
std::optional<FormatoDocumento> FormatoDaNomeFile(const QString &nome);

// The folder part of a path (before its last separator, "/" or "\"); the whole text when the last
// separator is its first character or there is none.
QString GetPathFromFile(const QString &s);
// The file-name part (after the last separator), with the same rule.
QString EstraiNomeFile(const QString &s);
// A proposed file name made safe: "/", "\", "*", "|", ">" and "<" become "-", "?" a blank.
QString NormalizzaNomeFile(const QString &s);

// Writes the document under `percorso` in the format its ending names. Empty when it was written,
// otherwise the message for the user (a name of no known format is refused and nothing is written).
QString SalvaDocumento(const ControlloTesto &ctl, const QString &percorso);
