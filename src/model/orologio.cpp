#include "model/orologio.h"

#include "platform/data_odierna.h"

namespace {

const Orologio *orologioInstallato = nullptr;

// The platform's controls take today from this clock as well.
[[maybe_unused]] const bool letturaPiattaforma = (ImpostaLetturaOggi(&DataOdierna), true);

} // namespace

QDateTime OraAttuale()
{
    return orologioInstallato ? orologioInstallato->Adesso() : QDateTime::currentDateTime();
}

QDate DataOdierna() { return OraAttuale().date(); }

void InstallaOrologio(const Orologio *o) { orologioInstallato = o; }
