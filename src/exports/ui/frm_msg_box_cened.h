// The CENED export dialog: the format of the export, the certifier and the owner. Ok stores the entries
// (exports/cened/dialogo_cened.h) and leaves "ok" in EsitoDialogo; Annulla or closing leaves it empty.
#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmMsgBoxCened : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBoxCened(QWidget *parent = nullptr);

    QGroupBox *Frame1 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    std::array<QGroupBox *, 2> Frame2{};
    std::array<QLineEdit *, 12> TextAPECened{};
    std::array<QLabel *, 13> LabelAPECened{};
    QComboBox *ComboTitoloCertificatoreCened = nullptr;
    std::array<QPushButton *, 2> Command1{};

    void Form_Load();
    void Command1_Click(int indice);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void reject() override;
};

// Registers the dialog under its name "frmMsgBoxCened" with the dialog provider: confirmed after Ok,
// with the chosen "VersioneCened".
void RegistraDialogoCened();
