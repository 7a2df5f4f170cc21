// The icons and help texts of the main window's menus and toolbar, from the desktop's icon theme
// with Qt's standard icons where the theme has none.
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QStyle;

// Gives a few menu items the help text shown in status panel 1. Runs once, after the menus are built.
void DecoraMenuPrincipale(const QHash<QString, QAction *> &voci);

// The icon of an icon key of the menus ("doc9", "open", "save" ...): null when the key is unknown.
class QIcon;
QIcon IconaMenu(const QString &chiave, QStyle *stile);
