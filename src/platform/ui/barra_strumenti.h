// The toolbar of the windows: buttons by key, each with enabled state, check state (for two-state
// buttons), image key from the toolbar's image list and tool tip; a click reports the button's key.
#pragma once

#include <QString>
#include <QToolBar>

#include <map>

class ListaImmagini;
class QAction;

class BarraStrumenti : public QToolBar {
    Q_OBJECT
public:
    enum Stile { tbrDefault = 0, tbrCheck = 1, tbrSeparator = 3 };
    // Check states of a two-state button.
    enum Valore { tbrUnpressed = 0, tbrPressed = 1 };

    explicit BarraStrumenti(QWidget *parent = nullptr);

    // The pictures of the buttons; the list must outlive the toolbar.
    void SetImageList(const ListaImmagini *immagini);
    // Adds a button at the end; the image key defaults to the button's key. False for a key in use.
    bool AggiungiPulsante(const QString &chiave, const QString &suggerimento, Stile stile = tbrDefault,
                          const QString &immagine = {});
    void AggiungiSeparatore();
    bool Esiste(const QString &chiave) const { return pulsanti_.count(chiave) != 0; }

    bool Enabled(const QString &chiave) const;
    void SetEnabled(const QString &chiave, bool attivo);
    int Value(const QString &chiave) const;
    // Setting the value from code does not raise ButtonClick.
    void SetValue(const QString &chiave, int valore);
    QString Image(const QString &chiave) const;
    void SetImage(const QString &chiave, const QString &immagine);
    QString ToolTipText(const QString &chiave) const;
    void SetToolTipText(const QString &chiave, const QString &testo);
    bool ButtonVisible(const QString &chiave) const;
    void SetButtonVisible(const QString &chiave, bool visibile);
    // The action of a button (for tests and menus that mirror it); nullptr for an unknown key.
    QAction *Azione(const QString &chiave) const;

signals:
    // A button clicked by the user (a two-state button has already changed its value).
    void ButtonClick(const QString &Key);

private:
    struct Pulsante {
        QAction *azione;
        QString immagine;
    };
    void MostraImmagine(Pulsante &p);

    const ListaImmagini *immagini_ = nullptr;
    std::map<QString, Pulsante> pulsanti_;
};
