#include "editor/ui/moduli_pagine.h"

#include "platform/ui/vs_viewport.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QWidget>

QFormLayout *FormDellaPagina(QWidget *pagina)
{
    if (!pagina)
        return nullptr;
    if (auto *vp = pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly)) {
        vp->show();
        return static_cast<QFormLayout *>(vp->Contenuto()->layout());
    }
    if (auto *f = qobject_cast<QFormLayout *>(pagina->layout()))
        return f;
    auto *f = new QFormLayout;
    if (auto *v = qobject_cast<QBoxLayout *>(pagina->layout()))
        v->addLayout(f);
    else if (!pagina->layout())
        pagina->setLayout(f);
    return f;
}

QFormLayout *FormDelControllo(QWidget *w)
{
    return w && w->parentWidget() ? qobject_cast<QFormLayout *>(w->parentWidget()->layout()) : nullptr;
}

void TogliRigaForm(QWidget *campo)
{
    QFormLayout *form = FormDelControllo(campo);
    if (!form)
        return;
    int riga = -1;
    QFormLayout::ItemRole ruolo{};
    form->getWidgetPosition(campo, &riga, &ruolo);
    if (riga < 0)
        return;
    const QFormLayout::TakeRowResult preso = form->takeRow(riga);
    if (preso.labelItem && preso.labelItem->widget())
        delete preso.labelItem->widget();
    delete preso.labelItem;
    delete preso.fieldItem;
}

void SpostaRigaForm(QWidget *campo, QFormLayout *dove)
{
    QFormLayout *da = FormDelControllo(campo);
    if (!da || !dove)
        return;
    int riga = -1;
    QFormLayout::ItemRole ruolo{};
    da->getWidgetPosition(campo, &riga, &ruolo);
    if (riga < 0)
        return;
    const QFormLayout::TakeRowResult preso = da->takeRow(riga);
    QWidget *etichetta = preso.labelItem ? preso.labelItem->widget() : nullptr;
    delete preso.labelItem;
    delete preso.fieldItem;
    QWidget *padre = dove->parentWidget();
    campo->setParent(padre);
    if (etichetta) {
        etichetta->setParent(padre);
        dove->addRow(etichetta, campo);
        etichetta->show();
    } else {
        dove->addRow(campo);
    }
    campo->show();
}

void OrdinaRigheForm(QFormLayout *form, const QWidget *padre, const char *const *ordine, int quanti)
{
    if (!form || !padre)
        return;
    int dove = 0;
    for (int i = 0; i < quanti; ++i) {
        auto *campo = padre->findChild<QWidget *>(QString::fromLatin1(ordine[i]));
        int riga = -1;
        QFormLayout::ItemRole ruolo{};
        if (campo)
            form->getWidgetPosition(campo, &riga, &ruolo);
        if (riga < 0)
            continue;
        const QFormLayout::TakeRowResult preso = form->takeRow(riga);
        QWidget *etichetta = preso.labelItem && preso.labelItem->widget() != campo ? preso.labelItem->widget() : nullptr;
        delete preso.labelItem;
        delete preso.fieldItem;
        if (ruolo == QFormLayout::SpanningRole)
            form->insertRow(dove, campo);
        else
            form->insertRow(dove, etichetta, campo);
        if (etichetta)
            etichetta->show();
        campo->show();
        ++dove;
    }
}
