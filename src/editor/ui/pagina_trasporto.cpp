#include "editor/ui/pagina_trasporto.h"

#include "editor/progetto.h"
#include "editor/ui/moduli_pagine.h"

#include <QFormLayout>
#include <QWidget>

#include <iterator>

namespace {

const char *const OrdineTrasporto[] = {
    "CheckTrasporto",
    "CheckAscensoreInverter",
    "CheckAscensoreMassaBilanciamento",
    "CheckCollegamentoManovraAscensori",
    "CheckGearless",
    "CheckSosta",
    "ComboAscensore(0)",   // Tipo illuminazione cabina
    "ComboAscensore(1)",   // Numero ascensori con uguali caratteristiche
    "ComboAscensore(2)",   // Tipologia comando
    "ComboAscensore(3)",   // Tipologia ascensore
    "Text1(33)",           // Portata [kg]
    "Text1(34)",           // Altezza media lorda di un piano [m]
    "Text1(61)",           // Potenza nominale [kW]
    "Text1(27)",           // Fabbisogno energetico giornaliero servizi accessori [kWh]
    "TextAPE(10)",         // Codice catasto
    "Text1(53)",           // Anno di installazione
};

} // namespace

void DisponiPaginaTrasporto(progetto &f)
{
    QFormLayout *form = FormDellaPagina(f.Pagina("C1TabImpianti", 5));
    if (!form || !form->parentWidget())
        return;
    QWidget *pagina = form->parentWidget();
    OrdinaRigheForm(form, pagina, OrdineTrasporto, int(std::size(OrdineTrasporto)));
    QWidget *prima = nullptr;
    for (const char *nome : OrdineTrasporto)
        if (auto *w = pagina->findChild<QWidget *>(QString::fromLatin1(nome))) {
            if (prima)
                QWidget::setTabOrder(prima, w);
            prima = w;
        }
}
