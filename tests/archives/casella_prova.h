// What the archive window tests do as a user: type into a box, and keep a picture of a window in the
// build folder's "screenshots".
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

// Select the box's text, type over it, leave the box (an empty text is a Backspace).
inline void DigitaCasella(QWidget *w, const QString &testo)
{
    QFocusEvent dentro(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &dentro);
    if (auto *l = qobject_cast<QLineEdit *>(w))
        l->selectAll();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->selectAll();
    for (QChar ch : testo) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &k);
    }
    if (auto *l = qobject_cast<QLineEdit *>(w); l && testo.isEmpty()) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(w, &k);
    }
    QFocusEvent fuori(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &fuori);
}

inline void SalvaSchermata(QWidget &finestra, const char *nome)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    finestra.grab().save(dir + QLatin1Char('/') + QString::fromLatin1(nome));
}
