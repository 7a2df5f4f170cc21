// The region chooser of the regional export: twenty options in three columns, the extended-file tick,
// Ok and Annulla. Ok leaves the option's code in RegioneEsportazione and "SI" in EsitoDialogo.
#pragma once

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmXMLRegioni : public QDialog {
    Q_OBJECT
public:
    explicit frmXMLRegioni(QWidget *parent = nullptr);

    std::array<QRadioButton *, 20> Option1{};
    std::array<QLabel *, 20> Label1{}, Label2{}, Image1{};
    QCheckBox *Check1 = nullptr;
    std::array<QPushButton *, 2> Command1{};

    // Opening: the extended flag cleared, the option of `regioneProvincia` selected (none for an
    // unknown region), Ok enabled only with a selection.
    void Form_Load(const QString &regioneProvincia);
    void Option1_Click(int indice);
    void Command1_Click(int indice);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *e) override;

private:
    QButtonGroup *gruppo_ = nullptr;
};

// Registers the chooser "frmXMLRegioni" and the SACE owner dialog "frmMsgBoxSACE2016" with the dialog
// provider, the file dialog of the exports, and the three File menu commands of the main window
// `principale`.
class QWidget;
void RegistraComandiEsportazione(QWidget *principale);
// The region chooser and the regional dialogs reached through the dialog provider, for the commands.
void InstallaDialoghiEsportazione();
