#include "servizi_finestre/finestra_principale.h"

#include <QWidget>

FinestraPrincipale *FinestraPrincipaleDi(const QWidget *finestra)
{
    for (const QWidget *w = finestra; w; w = w->parentWidget())
        if (auto *m = dynamic_cast<FinestraPrincipale *>(const_cast<QWidget *>(w)))
            return m;
    return nullptr;
}
