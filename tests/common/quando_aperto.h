// Drives a modal dialog from a test: the action runs on the dialog as soon as it is shown.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void QuandoAperto(std::function<void(QWidget *)> azione)
{
    auto *t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, azione] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            t->stop();
            t->deleteLater();
            azione(w);
        }
    });
    t->start();
}
