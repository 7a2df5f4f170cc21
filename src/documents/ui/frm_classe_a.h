// The recommendations window of one recommended intervention (frmClasseA) and its notice about
// "Calcola" (frmMsgBoxRaccomandazioni): a modal window over the recommendations controller.
#pragma once

#include <QDialog>
#include <QHash>

#include <memory>

class ControlloreRaccomandazioni;
class Legatore;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;

class frmMsgBoxRaccomandazioni : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBoxRaccomandazioni(QWidget *parent = nullptr);
    QCheckBox *Check1 = nullptr;
    QPushButton *Command1 = nullptr;
};

class frmClasseA : public QDialog {
    Q_OBJECT
public:
    // Intervention k (1..6) with the caller's working EPgl,nren after and payback.
    frmClasseA(int k, float &epIntervento, float &anniRitorno, QWidget *parent = nullptr);
    ~frmClasseA() override;

    ControlloreRaccomandazioni &Controllore() { return *c_; }
    // The controls by their names ("Text1(68)", "Combo33", "LabelDopo", "Command4", ...).
    QWidget *Controllo(const QString &nome) const { return controlli_.value(nome); }
    QLineEdit *Casella(int indice) const;
    QTableWidget *Griglia() const { return griglia_; }

    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Costruisci();
    void Mostra();
    void MostraGriglia();
    void MenuGeneratore();
    void Chiudi(bool ok);
    // The window's size: its contents' where the screen has room, else the screen's, scrolling.
    void Adatta();
    template <class T> T *Registra(const QString &nome, T *w);

    std::unique_ptr<ControlloreRaccomandazioni> c_;
    Legatore *legatore_ = nullptr;
    QHash<QString, QWidget *> controlli_;
    QTableWidget *griglia_ = nullptr;
    QScrollArea *scorrimento_ = nullptr;
    bool avvisoPronto_ = false;
    bool mostrando_ = false;
};

// Shows the window of intervention k (1..6) modally with the row's index and payback, which it gives
// back computed; true when the user confirmed with "OK". The project window's "Calcola..." of an
// intervention reaches it through its hook, which the composition root fills.
bool ApriFinestraRaccomandazioni(int k, float &epgl, float &anni, QWidget *parent);
