// Toolbar icons the program draws itself, so that they look the same on every machine whatever its
// fonts and icon theme.
#pragma once

#include <QString>

class QIcon;

// The icon of a key: "first", "prev", "next", "last", "new", "delete", "material", "check", "cancel",
// "image", "imagedel", "up", "down"; a null icon for any other key.
QIcon IconaDisegnata(const QString &chiave);
