// The icons and help texts of the main window's menus and toolbar, from the desktop's icon theme
// with Qt's standard icons where the theme has none.
#pragma once

#include "servizi_finestre/comandi.h"

#include <QHash>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QStyle;

// Gives a few menu items the help text shown in status panel 1. Runs once, after the menus are built.
void DecoraMenuPrincipale(const QHash<QString, QAction *> &voci);

// The icon of an icon key of the menus ("doc9", "open", "save" ...): null when the key is unknown.
class QIcon;
QIcon IconaMenu(const QString &chiave, QStyle *stile);

// Builds the menus of one bar of the command table into `barra`, in table order, and records every
// menu and item by name. `collega` binds an item's action to the command id it sends.
void CostruisciMenuDaTabella(QMenuBar *barra, BarraMenu quale, QStyle *stile, QHash<QString, QMenu *> &menu,
                             QHash<QString, QAction *> &voci,
                             const std::function<void(QAction *, const QString &comando)> &collega);
