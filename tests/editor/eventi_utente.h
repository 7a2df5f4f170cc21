// The user's own events on a shown window: a left click where the user clicks (the press gives the
// focus as the control's policy says), keys typed into the control that has the focus.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

inline void Clicca(QWidget *w, QPoint dove = QPoint(-1, -1))
{
    if (dove == QPoint(-1, -1))
        dove = w->rect().center();
    const QPointF p(dove), g(w->mapToGlobal(dove));
    // A press that the window system delivers gives the focus to the first widget under the pointer,
    // from the one clicked outward, that takes the focus on a click; an event sent from code does not,
    // so that rule is applied here.
    QPoint locale = dove;
    for (QWidget *f = w; f; f = f->parentWidget()) {
        if (f->isEnabled() && f->rect().contains(locale) && (f->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
            f->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (f->isWindow())
            break;
        locale += f->pos();
    }
    QMouseEvent premuto(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &premuto);
    QMouseEvent lasciato(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &lasciato);
    QApplication::processEvents();
}

inline void Digita(const QString &testo)
{
    for (QChar c : testo) {
        QWidget *f = QApplication::focusWidget();
        if (!f)
            return;
        QKeyEvent premuto(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f, &premuto);
        QKeyEvent lasciato(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f, &lasciato);
    }
    QApplication::processEvents();
}
