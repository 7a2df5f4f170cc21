// The lists of the five archives: one table row per record that the archive window holds, under its
// filter and in its order, beneath the list's title. Each list reads the rows by key, so the window's
// current row stays where the user left it.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class ControlloTesto;
class ElencoArchivioAperto;

void ScriviElencoMateriali(ControlloTesto &ctl, const ElencoArchivioAperto &archivio);
void ScriviElencoStrutture(ControlloTesto &ctl, const ElencoArchivioAperto &archivio);
// Refused with a message, writing nothing, when the window has no filter.
void ScriviElencoDatiClimatici(ControlloTesto &ctl, const ElencoArchivioAperto &archivio);
void ScriviElencoPontiTermici(ControlloTesto &ctl, const ElencoArchivioAperto &archivio);
void ScriviElencoGeneratori(ControlloTesto &ctl, const ElencoArchivioAperto &archivio);

// A column of an archive row by name in any letter case (the schema writes "Descrizione", the
// documents `descrizione`); null when the row has no such column.
QVariant CampoRiga(const QVariantMap &riga, const QString &colonna);
