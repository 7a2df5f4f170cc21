// What the other windows ask of the program's main window: its menu items and toolbar buttons by
// name, its frame of child windows, and the project commands it carries out, by id. The main window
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

// The main window's commands that other windows offer in their own menus.
enum class IdComando {
    NuovoProgetto,          // File > Nuovo progetto
    ApriProgetto,           // File > Apri progetto...
    SalvaProgetto,          // File > Salva progetto
    SalvaProgettoConNome,   // File > Salva progetto con nome...
    ImpostaPagina,          // File > Imposta pagina...
    Esci,                   // File > Esci
    DisponiIcone,           // Finestra > Disponi icone
};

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

    virtual void EseguiComando(IdComando comando) = 0;
    // File > recent project n (1..6).
    virtual void mnuFileMRU_Click(int indice) = 0;
    // Opens the child window of a kind by the show-or-restore rule.
    virtual void MostraFinestraFiglia(const QString &tag, const QString &voce) = 0;
    virtual void AffiancaFinestre(bool orizzontale) = 0;
};

// The main window that holds `finestra` among its parents; null when it stands alone.
FinestraPrincipale *FinestraPrincipaleDi(const QWidget *finestra);
