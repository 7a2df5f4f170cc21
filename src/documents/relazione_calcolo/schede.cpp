#include "documents/relazione_calcolo/schede.h"

#include "model/dati_progetto.h"
#include "platform/controllo_testo.h"

namespace {

SchedaDatiClimatici schedaClima;
SchedaIndice schedaStruttura, schedaPonte;
TabelleRelazione tabelleBilancio, tabelleEnergiaPrimaria;

void NonDisponibile(ControlloTesto &ctl, const QString &parte)
{
    ctl.InserisciTesto(TestoParteNonDisponibile(parte) + QStringLiteral("\r\n"));
}

} // namespace

QString TestoParteNonDisponibile(const QString &parte)
{
    return parte + QStringLiteral(": parte non ancora disponibile in questa versione del programma.");
}

void ScriviSchedaDatiClimatici(ControlloTesto &ctl, const TipoDatiClimatici &dati)
{
    if (schedaClima)
        return schedaClima(ctl, dati);
    // The sheet of a record not taken from the archive begins on a page of its own.
    ctl.InserisciTesto(QStringLiteral("\f"));
    NonDisponibile(ctl, QStringLiteral("Scheda dei dati climatici"));
}

void ScriviSchedaStruttura(ControlloTesto &ctl, int indice)
{
    if (schedaStruttura)
        return schedaStruttura(ctl, indice);
    NonDisponibile(ctl, QStringLiteral("Scheda della struttura"));
}

void ScriviSchedaPonteTermico(ControlloTesto &ctl, int indice)
{
    if (schedaPonte)
        return schedaPonte(ctl, indice);
    NonDisponibile(ctl, QStringLiteral("Scheda del ponte termico"));
}

void ScriviTabelleBilancioEnergetico(ControlloTesto &ctl)
{
    if (tabelleBilancio)
        return tabelleBilancio(ctl);
    NonDisponibile(ctl, QStringLiteral("Bilancio energetico"));
}

void ScriviTabelleEnergiaPrimaria(ControlloTesto &ctl)
{
    if (tabelleEnergiaPrimaria)
        return tabelleEnergiaPrimaria(ctl);
    NonDisponibile(ctl, QStringLiteral("Energia primaria"));
}

void InstallaSchedaDatiClimatici(SchedaDatiClimatici f) { schedaClima = std::move(f); }
void InstallaSchedaStruttura(SchedaIndice f) { schedaStruttura = std::move(f); }
void InstallaSchedaPonteTermico(SchedaIndice f) { schedaPonte = std::move(f); }
void InstallaTabelleBilancioEnergetico(TabelleRelazione f) { tabelleBilancio = std::move(f); }
void InstallaTabelleEnergiaPrimaria(TabelleRelazione f) { tabelleEnergiaPrimaria = std::move(f); }
