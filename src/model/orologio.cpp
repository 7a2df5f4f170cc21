#include "model/orologio.h"

namespace {

const Orologio *orologioInstallato = nullptr;

} // namespace

QDateTime OraAttuale()
{
    return orologioInstallato ? orologioInstallato->Adesso() : QDateTime::currentDateTime();
}

QDate DataOdierna() { return OraAttuale().date(); }

void InstallaOrologio(const Orologio *o) { orologioInstallato = o; }
