// The diagnostic report: a summary of the program's version and of the settings of the computer
// that matter to it, the same facts as a small XML report to copy to the clipboard or, with a
// description of the problem and a reply address, to send to the maker's support service.
#pragma once

#include "shell/servizi_online.h"

#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmMsgBoxDiagnostica : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBoxDiagnostica(QWidget *parent = nullptr);

    QLabel *Label1;
    std::array<QPushButton *, 1> Command1{};
    QPushButton *Command2, *Command3, *Command4, *Command5;
    QLabel *Label2, *Label3, *Label4;
    QPlainTextEdit *Text1_0;   // the description
    QLineEdit *Text1_1;        // the reply address

    const QString &Sommario() const { return sommario_; }
    const QString &Rapporto() const { return rapporto_; }

    void Command1_Click(int indice);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

private:
    std::vector<FattoDiagnostico> fatti_;
    QString sommario_, rapporto_;
};
