// The program's general modal input box: a prompt, one text box and Ok/Annulla, on the input-dialog
// frame (ControlloreInboxs). It answers through EsitoDialogo: the trimmed text after Ok, empty after
// Annulla. Without its exact-match check box the text takes at most 15 characters and only the keys of
// numeric fields.
#pragma once

#include "dialogs/ui/finestra_dialogo.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class inboxs : public FinestraDialogo {
public:
    explicit inboxs(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *Text1 = nullptr;
    QCheckBox *Check1 = nullptr;
    // Whether a placed structure counts in the H'T check; shown only where the caller asks.
    QCheckBox *CheckHT = nullptr;
    // Picture 1 stands beside numeric prompts.
    std::array<QLabel *, 2> Image1{};
    // Ok, Annulla and "Calcola..." (hidden unless the caller shows it; with picture 1 it computes the value
    // in the window-areas dialog).
    std::array<QPushButton *, 3> Command1{};
    // Negative numbers may be typed.
    bool AmmettiNegativi = false;

    // Takes EsitoDialogo as the text and empties it (the box's load).
    void Carica();
    void Ok();
    void Annulla();

protected:
    void DalleCaselle() override;
    void showEvent(QShowEvent *e) override;
};

// The box of a numeric prompt: the prompt, the initial text and picture 1, shown modally; with
// `selezionaTutto` the whole text is selected so that typing replaces it. Leaves the answer in
// EsitoDialogo and returns it.
QString MostraInboxsNumerico(const QString &etichetta, const QString &testo, bool selezionaTutto,
                             QWidget *parent = nullptr);
