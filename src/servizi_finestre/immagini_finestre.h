// The pictures of the child windows that the Edit menu's "Copia" submenu hands to the user: "Copia
// immagine negli appunti" puts the picture the active window shows on the clipboard, "Salva immagine"
// writes it to a bitmap file. Which picture is meant is one table by window kind and by the pages its tab
// controls show; each window answers, for its own rows, the picture of a control
// (FinestraFiglia::ImmagineControllo), so a window that comes later only answers its control names.
#pragma once

#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

class FinestraFiglia;
class QImage;

// A tab control that must show a page: by its index from 0, by its caption, or anything but the index.
struct CondizioneSchede {
    const char *schede = nullptr; // nullptr: no condition
    int pagina = -1;
    const char *titolo = nullptr; // when set, the caption of the page shown must be exactly this
    bool diversa = false;         // the page shown must not be `pagina`
};

enum class FonteImmagine {
    Controllo,            // the picture of `controllo`
    ControlloIndicizzato, // the picture of `controllo` "(k + 1)", k the page of `schedeIndice`
    Selezionato,          // the first of the candidates in `controllo` ("|"-separated) the user last clicked
    TestoSelezionato,     // the text selected in the focused text box, as text
};

struct RigaImmagineFinestra {
    const char *tag;
    std::array<CondizioneSchede, 6> condizioni;
    const char *voceVisibile; // a menu of the main window that must be visible, or nullptr
    FonteImmagine fonte;
    const char *controllo;
    const char *schedeIndice;
    const char *messaggio; // status text after a copy; nullptr for none
    bool copia;
    bool salva;
};
std::span<const RigaImmagineFinestra> TabellaImmaginiFinestre();

enum class UsoImmagine { Copia, Salva };

// A row that applies and the control it names (for TestoSelezionato: empty).
struct ImmagineTrovata {
    const RigaImmagineFinestra *riga = nullptr;
    QString controllo;
};
// The rows for the window's kind whose conditions hold now, in table order.
std::vector<ImmagineTrovata> ImmaginiFinestra(const FinestraFiglia &finestra, UsoImmagine uso,
                                              const std::function<bool(const QString &voce)> &voceVisibile);

// What the two commands reach outside the window; the main window fills it, tests record it.
struct AmbienteImmagini {
    std::function<bool(const QString &voce)> voceVisibile;    // a menu of the main window is shown
    std::function<QString()> testoSelezionato;                 // the focused text box's selection
    std::function<void(const QImage &)> mettiImmagine;         // empties the clipboard, puts the picture
    std::function<void(const QString &)> mettiTesto;           // empties the clipboard, puts the text
    // The save dialog "Salva Immagine" in `cartella`: the chosen path, empty for a cancel.
    std::function<QString(const QString &cartella)> sceltaFile;
};

// The copy: every picture found goes on the clipboard with its row's status text. The clipboard is
// touched only when something is put on it, and nothing is said when nothing was found. True when
// something was put there.
bool CopiaImmagineFinestra(const FinestraFiglia *finestra, const AmbienteImmagini &ambiente);
// The save: the first picture found for saving is written as a bitmap to the file the user chooses;
// "Immagine salvata" only after a file was written. The chosen folder is remembered in the setting
// SaveImageDir. True when a file was written.
bool SalvaImmagineFinestra(const FinestraFiglia *finestra, const AmbienteImmagini &ambiente);
