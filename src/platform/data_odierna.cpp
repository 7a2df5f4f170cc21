#include "platform/data_odierna.h"

namespace {

LetturaOggi letturaInstallata = nullptr;

} // namespace

void ImpostaLetturaOggi(LetturaOggi lettura) { letturaInstallata = lettura; }

QDate OggiPiattaforma() { return letturaInstallata ? letturaInstallata() : QDate(); }
