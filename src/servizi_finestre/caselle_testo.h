// The text boxes of the child windows: the editable one-line and multi-line text fields (not the
// editors of grids, combo boxes and spin boxes), and the protocol they follow for the one-level undo
// and the toolbar's clipboard buttons.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QWidget;

class CasellaTesto {
public:
    // The text box `w` is, or an empty one when `w` is anything else.
    static CasellaTesto Di(QWidget *w);

    explicit operator bool() const { return riga_ || piano_ || ricco_; }
    QWidget *Widget() const;
    QString Testo() const;
    void ImpostaTesto(const QString &testo);
    QString Selezione() const;
    void SostituisciSelezione(const QString &testo);
    void SelezionaTutto();

private:
    QLineEdit *riga_ = nullptr;
    QPlainTextEdit *piano_ = nullptr;
    QTextEdit *ricco_ = nullptr;
};

// Watches the focus of the text boxes inside `area` (the frame of the child windows). On gaining the
// focus a box stores its text in TestoAnnulla and selects it all; on losing it both undo texts are
// emptied. A focus that only passes to a menu or to another application is neither gained nor lost.
// `pulsanti` sets the toolbar's Cut, Copy and Paste buttons (null box: all three off).
class ProtocolloCaselle : public QObject {
public:
    using AggiornaPulsanti = std::function<void(const CasellaTesto *casella)>;
    ProtocolloCaselle(QWidget *area, AggiornaPulsanti pulsanti, std::function<void()> azzera);
    ~ProtocolloCaselle() override;

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    QWidget *area_;
    AggiornaPulsanti pulsanti_;
    std::function<void()> azzera_;
};

// Gives the binder of the bound text boxes (platform/ui/legatore.h) what it asks of this floor: the
// project-modified mark, the undo texts, the decimal separator and `pulsanti` for the clipboard
// buttons (empty: the buttons are left alone). The text-box protocol installs it with its own buttons.
void InstallaGanciCaselleLegate(std::function<void(QWidget *casella)> pulsanti);
