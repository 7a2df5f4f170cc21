#include "model/finestra_progetto.h"

namespace {
FinestraProgetto predefinita;
FinestraProgetto *installata = nullptr;
std::function<void()> creatore;

// The window, created first when none is installed; null when none could be.
FinestraProgetto *creata()
{
    if (!installata && creatore)
        creatore();
    return installata;
}
} // namespace

void FinestraProgetto::CaricaFormProgetto()
{
    if (this == &predefinita)
        if (FinestraProgetto *f = creata())
            f->CaricaFormProgetto();
}

void FinestraProgetto::MostraFinestraProgetto()
{
    if (this == &predefinita)
        if (FinestraProgetto *f = creata())
            f->MostraFinestraProgetto();
}

std::optional<QString> FinestraProgetto::TestoCasella(int) { return std::nullopt; }

std::optional<QDate> FinestraProgetto::DataRichiestaTitolo() { return std::nullopt; }

FinestraProgetto &finestraProgetto() { return installata ? *installata : predefinita; }

void InstallaFinestraProgetto(FinestraProgetto *f) { installata = f; }

bool FinestraProgettoInstallata() { return installata != nullptr; }

void ImpostaCreatoreFinestraProgetto(std::function<void()> crea) { creatore = std::move(crea); }
