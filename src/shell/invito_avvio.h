// What a new user does first, written on the empty main window while no child window is open.
#pragma once

#include <QTextDocument>
#include <QWidget>

class QMdiArea;

// The text in a box (the base colour within a line of the mid colour, 12 pixels of padding), laid
// out once for its height at a width and once for the width it is drawn at: a rich-text label laid
// the same text out seven times on its way to the first paint.
class TestoInvito final : public QWidget {
public:
    TestoInvito(const QString &testo, QWidget *genitore);
    const QString &Testo() const { return testo_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override;

protected:
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // The label's indent beside a frame: a letter x's advance, half of it at each side when drawn.
    int Rientro() const;
    void Disponi(int larghezzaTesto) const;

    QString testo_;
    mutable QTextDocument documento_;
    mutable int larghezzaDisposta_ = -1;   // the width the document is laid out at; -1 none yet
    mutable int larghezzaAltezza_ = -1, altezza_ = 0;   // the last height asked, and its width
};

// The text over the client area of `mdi`, shown while it holds no window; the text belongs to it.
TestoInvito *InstallaInvitoAvvio(QMdiArea &mdi);
