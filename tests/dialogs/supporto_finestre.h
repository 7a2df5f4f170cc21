// What the window tests of the dialogs share: finding a control, typing into a box as a user does,
// photographing a window into the build folder, acting on a modal dialog once it is shown.
#pragma once

#include "common/quando_aperto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

template <class W> W *Trova(QWidget &f, const QString &nome)
{
    W *w = f.findChild<W *>(nome);
    EXPECT_NE(w, nullptr) << nome.toStdString();
    return w;
}

// Focus in, the keys of `testo`, focus out, as a user tabbing through the box.
inline void Digita(QLineEdit *box, const QString &testo)
{
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(box, &in);
    box->selectAll();
    for (const QChar ch : testo) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &k);
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

inline void Scatta(QWidget &w, const QString &nome)
{
    w.show();
    QApplication::processEvents();
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/dialogo_") + nome + QStringLiteral(".png");
    EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
}
