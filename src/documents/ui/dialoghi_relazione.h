// The report window's dialogs: the size of a new table, the borders of paragraphs, the question
// before a long document, find and replace.
#pragma once

#include <QDialog>

class ControlloTesto;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The control on which the table and border dialogs act; the report window sets it just before it
// shows one of them.
extern ControlloTesto *ControlloTestoCorrente;

// "Attributi della tabella": rows 1..100 and columns 1..12, proposed 2 by 2.
class frmTableDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmTableDlg(QWidget *parent = nullptr);

    QComboBox *cboRows;
    QComboBox *cboColumns;
    QPushButton *btnOK;
    QPushButton *btnCancel;

    // Inserts the table at the caret of ControlloTestoCorrente and closes; counts outside the lists
    // or not numbers are refused with a message and the dialog stays open.
    void btnOK_Click();
};

// "Bordi del paragrafo", over the selected paragraphs of ControlloTestoCorrente.
class frmFramesDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmFramesDlg(QWidget *parent = nullptr);

    QCheckBox *chkLeft, *chkRight, *chkTop, *chkBottom, *chkTabLines;
    QCheckBox *chkDoubleLines, *chkConnectedFrames;
    QComboBox *cboLineWidth;
    QComboBox *cboTextDistance;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

    // Writes the style, and the width and distance whose boxes the user changed, then closes.
    void cmdOK_Click();

private:
    QString larghezzaMostrata_, distanzaMostrata_;
};

// The style word that the boxes give (the lines kept in the low byte, those removed in the high one).
int ParolaStileCornice(bool sinistra, bool destra, bool sopra, bool sotto, bool tabulazioni, bool doppie, bool unite);
// The number at the start of a box's text in the user's locale ("1,5 pt" is 1.5 where the comma is
// the decimal separator), rounded half to even and kept within the range; no number reads 0 (and so
// the lower bound).
int NumeroCasella(const QString &testo, int minimo, int massimo);

// The question before the analytic-detail document, with its don't-ask-again box.
class frmMsgBoxCheck : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBoxCheck(QWidget *parent = nullptr);

    QLabel *Label1;
    QCheckBox *Check1;
    QPushButton *Command1[2];   // "Si", "No"

    void Command1_Click(int indice);
};

// Find and replace in the control's current part.
class DialogoTrova : public QDialog {
    Q_OBJECT
public:
    DialogoTrova(ControlloTesto &ctl, bool sostituisci, QWidget *parent = nullptr);

    QLineEdit *testo;
    QLineEdit *nuovo;
    // False when nothing more was found.
    bool TrovaSuccessivo();
    bool Sostituisci();
    int SostituisciTutto();

signals:
    void selezioneCambiata();

private:
    ControlloTesto &ctl_;
};
