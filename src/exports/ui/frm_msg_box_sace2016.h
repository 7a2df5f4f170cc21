// The SACE owner dialog: the owner's surname, name and fiscal code. It edits a copy of the stored values;
// Ok stores them (exports/sace/sace.h) and leaves "ok" in EsitoDialogo, Annulla or closing leaves it
// empty and stores nothing.
#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmMsgBoxSACE2016 : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBoxSACE2016(QWidget *parent = nullptr);

    QGroupBox *Frame2 = nullptr;
    // Boxes 3 (fiscal code), 4 (name) and 5 (surname); 0 to 2 are not used.
    std::array<QLineEdit *, 6> TextAPECened{};
    std::array<QLabel *, 3> Label1{};
    std::array<QPushButton *, 2> Command1{};

    void Form_Load();
    void Command1_Click(int indice);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override;
};
