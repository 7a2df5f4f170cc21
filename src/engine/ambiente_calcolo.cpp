#include "engine/ambiente_calcolo.h"

#include "engine/ambiente_archivio.h"

namespace {

AmbienteCalcolo *installato = nullptr;

} // namespace

std::array<PeriodoRiscaldamentoZona, 7> PeriodiRiscaldamentoPredefiniti()
{
    // Start in one year, end in the next: A 1/12-15/3, B 1/12-31/3, C 15/11-31/3, D 1/11-15/4,
    // E 15/10-15/4, F 5/10-23/4.
    auto p = [](int gi, int mi, int gf, int mf) {
        return PeriodoRiscaldamentoZona{QDate(2000, mi, gi), QDate(2001, mf, gf)};
    };
    return {PeriodoRiscaldamentoZona{}, p(1, 12, 15, 3), p(1, 12, 31, 3), p(15, 11, 31, 3),
            p(1, 11, 15, 4),            p(15, 10, 15, 4), p(5, 10, 23, 4)};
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
