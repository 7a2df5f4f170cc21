// What the tests of the wired program share: a run of the program in a folder of its own, and the
// items of its menus.
#pragma once

#include "platform/percorsi.h"
#include "servizi_finestre/sottosistemi.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The folder beside the program and the settings store in a temporary folder, both emptied at the
// end with the child windows the program registered. Declared before the program, so it ends last.
class CartellaProgramma {
public:
    CartellaProgramma()
    {
        EXPECT_TRUE(cartella_.isValid());
        ImpostaCartellaAccantoProgramma(cartella_.path());
        ImpostaCartellaDatiUtente(cartella_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, cartella_.filePath(QStringLiteral("sistema")));
        QSettings().clear();
    }
    ~CartellaProgramma()
    {
        sottosistemi().finestreFiglie.clear();
        ImpostaCartellaAccantoProgramma(QString());
        ImpostaCartellaDatiUtente(QString());
        QSettings().clear();
    }
    CartellaProgramma(const CartellaProgramma &) = delete;
    CartellaProgramma &operator=(const CartellaProgramma &) = delete;

    QString Percorso(const QString &nome) const { return cartella_.filePath(nome); }

private:
    QTemporaryDir cartella_;
};

// The items under `azioni`, submenus opened, separators left out.
inline void RaccogliVoci(const QList<QAction *> &azioni, QList<QAction *> &voci)
{
    for (QAction *a : azioni) {
        if (a->menu())
            RaccogliVoci(a->menu()->actions(), voci);
        else if (!a->isSeparator())
            voci << a;
    }
}
