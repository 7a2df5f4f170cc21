// The modal dialogs that core-like controllers open, reached by name: one entry per dialog ("inboxs",
// "frmFiltroMateriali", "frmMultiRecord", ...), given its in-values and answering what the user chose.
// The windows register the real dialogs; a test installs a scripted provider instead, so every command
// that asks something runs without a window.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

struct RispostaDialogo {
    bool confermata = false;   // Ok (or the dialog's accepting button); false when cancelled
    QVariantMap valori;        // the dialog's answer values, by name
};

class FornitoreDialoghi {
public:
    virtual ~FornitoreDialoghi() = default;
    // Shows the dialog `nome` modally with its in-values; an unknown name answers "cancelled" (the registry
    // also says in the status bar that the dialog is not available).
    virtual RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) = 0;
};

// The installed provider: the registry of RegistraDialogo until a test installs another.
FornitoreDialoghi &fornitoreDialoghi();
// Installs `f` (not owned); nullptr puts back the registry.
void InstallaFornitoreDialoghi(FornitoreDialoghi *f);

using DialogoRegistrato = std::function<RispostaDialogo(const QVariantMap &ingresso)>;
// Adds or replaces the real dialog of a name in the registry.
void RegistraDialogo(const QString &nome, DialogoRegistrato dialogo);
// The names of the real dialogs in the registry, sorted.
QStringList NomiDialoghiRegistrati();

// The search box for a municipality: caption, prompt, an empty text, the "Corrispondenza esatta" tick
// shown and clear, the search picture. The trimmed text typed and the tick; nullopt for Annulla or
// a blank text.
struct TestoCercato {
    QString testo;
    bool esatta = false;
};
std::optional<TestoCercato> ChiediComuneDaCercare(const QString &titolo, const QString &etichetta);

// The state of the search box's "Corrispondenza esatta" tick, kept between searches; every archive
// window clears it when it opens.
extern bool CorrispondenzaEsatta;
