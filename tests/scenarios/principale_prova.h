// A stand-in for the main window with the two Edit-menu items that the heating page hides and shows.
#pragma once

#include "servizi_finestre/finestra_principale.h"

#include <QAction>
#include <QWidget>

#include <optional>

class PrincipaleProva : public QWidget, public FinestraPrincipale {
public:
    PrincipaleProva()
    {
        generatore.setObjectName(QStringLiteral("mnuPopUpGeneratore"));
        separatore.setObjectName(QStringLiteral("mnuEditSepFile"));
    }
    QWidget *Finestra() override { return this; }
    QAction *Voce(const QString &nome) const override
    {
        for (QAction *a : {&generatore, &separatore})
            if (a->objectName() == nome)
                return a;
        return nullptr;
    }
    QAction *Pulsante(const QString &) const override { return nullptr; }
    QMdiArea *mdiArea() const override { return nullptr; }
    QMenuBar *BarraMenuPrincipale() override { return nullptr; }
    QStatusBar *BarraStatoPrincipale() override { return nullptr; }
    DisegniProgetto *Disegni() const override { return nullptr; }
    // Both shown, or both hidden; unset when they differ.
    std::optional<bool> Visibili() const
    {
        if (generatore.isVisible() != separatore.isVisible())
            return std::nullopt;
        return generatore.isVisible();
    }

    mutable QAction generatore{nullptr};
    mutable QAction separatore{nullptr};
};
