// The one window of the input dialogs: a modal QDialog over a dialog controller. Its controls carry the
// controller's control names; what the user does reaches the controller by name, and after every event
// the window shows the controllers' state again (texts, items, choices, enabled and visible states, the
// default button). No rule lives here.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class ControlloreDialogo;
class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FinestraDialogo : public QDialog {
    Q_OBJECT
public:
    explicit FinestraDialogo(ControlloreDialogo &controllore, QWidget *parent = nullptr);
    // A window that owns its controller.
    explicit FinestraDialogo(std::unique_ptr<ControlloreDialogo> controllore, QWidget *parent = nullptr);
    ~FinestraDialogo() override;

    ControlloreDialogo &Controllore() { return c_; }

    // Controls bound to the controller's control of the same name.
    QLineEdit *Casella(const QString &nome);
    QPlainTextEdit *CasellaMultiriga(const QString &nome);
    QLabel *Etichetta(const QString &nome);
    QComboBox *Lista(const QString &nome);
    QCheckBox *Spunta(const QString &nome);
    QPushButton *Pulsante(const QString &nome);
    QGroupBox *Cornice(const QString &nome);
    QTabWidget *Schede(const QString &nome);
    // One option button per item of the controller's control `nome`, each named "nome(i)".
    std::vector<QRadioButton *> Opzioni(const QString &nome);
    // A picture beside the buttons (the context of the box).
    QLabel *Immagine(const QString &nome, int icona);
    // "Ok" (the default button) and "Annulla" (the cancel button, first in the tab order) in one row.
    QBoxLayout *PulsantiOkAnnulla();
    // The button that Esc presses.
    void ImpostaAnnulla(const QString &nome) { annulla_ = nome; }

    // The layout of the controls, built once the controller has loaded (the option buttons follow its
    // items).
    void ImpostaComposizione(std::function<void(FinestraDialogo &)> componi) { componi_ = std::move(componi); }
    // Loads the controller, lays out the controls, shows its state, centres the window on the screen.
    void Prepara();
    // Prepara and the modal loop.
    int Esegui();
    // The controllers' state shown again.
    void Sincronizza();
    // The widget of a control name, or null.
    QWidget *Widget(const QString &nome) const { return widget_.value(nome); }

    void reject() override;

protected:
    // What the caller changed on the controls directly, told to the controller before it is asked.
    virtual void DalleCaselle() {}
    bool eventFilter(QObject *o, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Registra(const QString &nome, QWidget *w);
    void DopoEvento();

    std::function<void(FinestraDialogo &)> componi_;
    std::unique_ptr<ControlloreDialogo> proprio_;
    ControlloreDialogo &c_;
    QHash<QString, QWidget *> widget_;
    QHash<QObject *, QString> nomi_;
    QHash<QString, std::vector<QRadioButton *>> opzioni_;
    QString annulla_ = QStringLiteral("Annulla");
    bool sincronizzando_ = false;
};

// One dialog of a table of dialogs: its name, its controller and the layout of its window.
struct VoceDialogo {
    const char *nome;
    std::function<std::unique_ptr<ControlloreDialogo>()> crea;
    void (*componi)(FinestraDialogo &);
};
// The entry `nome` of `voci`, or null.
const VoceDialogo *CercaVoceDialogo(const std::vector<VoceDialogo> &voci, const QString &nome);
// The window of an entry over its controller, laid out when it is prepared; null without an entry.
std::unique_ptr<FinestraDialogo> CreaFinestraVoce(const VoceDialogo *voce, ControlloreDialogo &c, QWidget *parent);
