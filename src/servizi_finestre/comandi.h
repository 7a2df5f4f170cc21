// The program's commands by id. The menus of the main window and of the report window and the main
// toolbar are declared once, as data, in the command table; every item sends its command id to the
// router, which hands it to the window that handles it: the active child window when its kind
// registered the id, otherwise the main window. Windows register the ids they handle and never call
// each other's members.
#pragma once

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QString>

#include <functional>
#include <span>

class QObject;

// The menu bar that a row of the table belongs to.
enum class BarraMenu { Principale, Relazione };
enum class TipoVoce { Menu, Voce, Separatore };

// Initial state of an item, as flags.
enum StatoVoce : unsigned {
    Spuntabile = 1,   // a check item
    Spuntata = 2,     // checked at start
    Nascosta = 4,     // hidden at start
};

// Which of the main window's enabled sets an item belongs to. Sempre: enabled from the start, or set
// by its window's own rule as its menu opens.
enum class Abilitazione : unsigned char {
    Sempre,
    Progetto,            // while a project is open
    ProgettoStampante,   // while a project is open and a printer is installed
    Salvataggio,         // the save commands: off at start and while no project is open, on once one is loaded
    Salva,               // Save: as Salvataggio, and on once Save As wrote a file, off with the project menus
    Disegno,             // the drawing toolbar: on while the project window shows its plan page
    Appunti,             // Cut, Copy, Paste: off at start and for a new project; the focused box sets them
};

struct VoceComando {
    BarraMenu barra;
    TipoVoce tipo;
    const char *nome;          // the item's name (object name), unique in its bar
    const char *menu;          // the name of the menu that holds it; "" for the menu bar
    const char *testo;         // caption (UTF-8)
    const char *scorciatoia;   // "" for none
    const char *icona;         // icon key (IconaMenu), "" for none
    const char *comando;       // the command id sent; nullptr: the item's own name
    unsigned stato;            // StatoVoce flags
    Abilitazione abilitazione = Abilitazione::Sempre;
    const char *aiuto = "";    // help text shown as the status tip (UTF-8), "" for none

    QString Comando() const;
};

// A button of the main toolbar: its key, its tip, the command id it sends ("" for a separator), its
// icon key and the enabled set it belongs to.
struct PulsanteComando {
    const char *chiave;
    const char *suggerimento;
    const char *comando;
    const char *icona;
    Abilitazione abilitazione = Abilitazione::Sempre;
};

std::span<const VoceComando> TabellaComandi();
std::span<const PulsanteComando> PulsantiPrincipali();
// Tells the user that the item captioned `testo` (its & marks dropped) does nothing yet in this build.
void AvvisaComandoNonDisponibile(const QString &testo);

// Kinds of window for the router: the main window, and the child windows by their Tag ("TX",
// "Progetto", "Materiali" ...).
inline constexpr const char *TipoPrincipale = "Principale";

class InstradatoreComandi {
public:
    InstradatoreComandi() = default;
    InstradatoreComandi(const InstradatoreComandi &) = delete;
    InstradatoreComandi &operator=(const InstradatoreComandi &) = delete;
    ~InstradatoreComandi();

    // What `finestra`, of kind `tipo`, does on command `comando`; it replaces what the same kind
    // registered before, and is dropped when `finestra` is destroyed or unregisters.
    void Registra(QObject *finestra, const QString &tipo, const QString &comando, std::function<void()> azione);
    void Rimuovi(QObject *finestra);
    // The kind of the active child window, "" when there is none; given by the main window.
    void ImpostaTipoAttivo(std::function<QString()> tipoAttivo);
    // Runs the command in `origine` when the item was that window's own and it handles the id, else
    // where the active child's kind handles it, else where the main window does; false when nothing
    // handles it.
    bool Esegui(const QString &comando, const QObject *origine = nullptr) const;
    bool Gestito(const QString &comando) const;

private:
    struct Gestore {
        QObject *finestra;
        QString tipo;
        std::function<void()> azione;
    };
    const Gestore *Trova(const QString &comando, const QString &tipo, const QObject *finestra = nullptr) const;
    QHash<QString, QList<Gestore>> gestori_;
    std::function<QString()> tipoAttivo_;
    QHash<QObject *, QMetaObject::Connection> collegamenti_;
};

InstradatoreComandi &instradatore();
