#include "model/finestra_progetto.h"

namespace {
FinestraProgetto predefinita;
FinestraProgetto *installata = nullptr;
} // namespace

std::optional<QString> FinestraProgetto::TestoCasella(int) { return std::nullopt; }

std::optional<QDate> FinestraProgetto::DataRichiestaTitolo() { return std::nullopt; }

FinestraProgetto &finestraProgetto() { return installata ? *installata : predefinita; }

void InstallaFinestraProgetto(FinestraProgetto *f) { installata = f; }

bool FinestraProgettoInstallata() { return installata != nullptr; }
