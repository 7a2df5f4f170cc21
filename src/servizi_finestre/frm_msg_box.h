// A yes/no question with a check box that switches off the update check at start-up. The caller
// empties EsitoDialogo, sets the caption, the question and the further message (and hides Check1 when
// the question must not offer it), shows the window modally and reads EsitoDialogo: "ok" is yes, an
// empty text is no or a window closed without an answer.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

extern QString EsitoDialogo;

class frmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *LabelMessaggio;
    QCheckBox *Check1;
    std::array<QPushButton *, 2> Command1{};   // 0 "Si", 1 "No"

    void Command1_Click(int indice);

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
};
