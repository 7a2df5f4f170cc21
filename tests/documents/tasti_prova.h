// Typing into a box as a user does, for the window tests of this folder: focus in (the whole text
// selected), the keys, and focus out unless the user is still in the box.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

inline void DigitaInCasella(QLineEdit *box, const QString &testo, bool esci = true)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    box->selectAll();
    for (const QChar ch : testo) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &k);
    }
    if (esci) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(box, &out);
    }
}

// Runs the event loop until `condizione` holds or `ms` pass; the condition's last answer.
inline bool AttendiFinche(const std::function<bool()> &condizione, int ms = 2000)
{
    QElapsedTimer t;
    t.start();
    while (!condizione() && t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return condizione();
}
