#include "model/progetto.h"

namespace {
Progetto &Istanza()
{
    static Progetto *const aperto = new Progetto;   // lives for the whole run, never moves
    return *aperto;
}
} // namespace

Progetto &ProgettoAperto() { return Istanza(); }

void SostituisciProgettoAperto(Progetto &&nuovo) { Istanza() = std::move(nuovo); }

std::unique_ptr<Progetto> NuovaIstanzaProgetto() { return std::make_unique<Progetto>(); }

TabellaZoneTermiche &ZoneTermiche = ProgettoAperto().ZoneTermiche;
TipoDatiProgetto &DatiProgetto = ProgettoAperto().DatiProgetto;

int ContaZoneTermiche(const Progetto &p)
{
    int n = 0;
    for (int i = 1; i <= MaxZoneTermiche; ++i)
        if (SlotUsato(p.ZoneTermiche[i].usato))
            ++n;
    return n;
}

int ContaZoneTermiche() { return ContaZoneTermiche(ProgettoAperto()); }

CopiaProgetto::CopiaProgetto() : copia_(std::make_unique<Progetto>(ProgettoAperto())) {}

CopiaProgetto::~CopiaProgetto() { SostituisciProgettoAperto(std::move(*copia_)); }
