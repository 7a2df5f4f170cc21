#include "engine/ambiente_calcolo.h"

#include "engine/ambiente_archivio.h"
#include "model/dati_climatici.h"

namespace {

AmbienteCalcolo *installato = nullptr;

} // namespace

std::array<PeriodoRiscaldamentoZona, 7> PeriodiRiscaldamentoPredefiniti()
{
    // Start in one year, end in the next, by the zones' conventional seasons; zone F's whole year in one.
    std::array<PeriodoRiscaldamentoZona, 7> p{};
    for (int z = 1; z <= 6; ++z) {
        const StagioneConvenzionale s = StagioneConvenzionaleZona(z);
        p[std::size_t(z)] = {QDate(2000, s.mese_inizio, s.giorno_inizio), QDate(s.FineAnnoDopo() ? 2001 : 2000, s.mese_fine, s.giorno_fine)};
    }
    return p;
}

AmbienteCalcolo &ambienteCalcolo()
{
    return installato ? *installato : AmbienteCalcoloArchivioAperto();
}

void InstallaAmbienteCalcolo(AmbienteCalcolo *a)
{
    installato = a;
}

void TracciaPasso(const char *passo)
{
    ambienteCalcolo().RegistraPasso(QLatin1String(passo));
}

void TracciaPasso(const QString &passo)
{
    ambienteCalcolo().RegistraPasso(passo);
}
