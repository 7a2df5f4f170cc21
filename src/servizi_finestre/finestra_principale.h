// What the other windows ask of the program's main window: its menu items and toolbar buttons by
// name and its frame of child windows. Its commands are reached by id through the router
// (servizi_finestre/comandi.h). The main window
// is the one implementation; a window finds it among its parents, so no window includes the main
// window or calls its members.
#pragma once

#include <QString>

class DisegniProgetto;
class QAction;
class QMdiArea;
class QMenuBar;
class QStatusBar;
class QWidget;

class FinestraPrincipale {
public:
    virtual ~FinestraPrincipale() = default;

    // The main window itself, as the parent of dialogs.
    virtual QWidget *Finestra() = 0;

    // Menu items by name ("menu_salva", "mnuDisegno" for a whole menu, whose action carries the
    // menu); toolbar buttons by key ("Save", "Sepa1"). Null for an unknown name.
    virtual QAction *Voce(const QString &nome) const = 0;
    virtual QAction *Pulsante(const QString &chiave) const = 0;
    virtual QMdiArea *mdiArea() const = 0;
    virtual QMenuBar *BarraMenuPrincipale() = 0;
    virtual QStatusBar *BarraStatoPrincipale() = 0;
    // The project's plan and the report's copy.
    virtual DisegniProgetto *Disegni() const = 0;
};

// The main window that holds `finestra` among its parents; null when it stands alone.
FinestraPrincipale *FinestraPrincipaleDi(const QWidget *finestra);
