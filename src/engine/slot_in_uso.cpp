#include "engine/slot_in_uso.h"

#include "model/progetto.h"

#include <memory>

namespace {

static_assert(MaxZoneTermiche == 100 && MaxZoneNonRiscaldate == 100 && MaxStruttureEdilizieTipo == 200 &&
              MaxStruttureEdilizie == 2000 && MaxPontiTermici == 2000);

int livello = 0;
std::unique_ptr<SlotInUso> raccolta;
unsigned raccolte = 0, inCorso = 0;

char Genere(const QString &tipos)
{
    const QString t = tipos.trimmed();
    return t.size() == 1 ? t.front().toLatin1() : '\0';
}

void Raccogli(SlotInUso &r)
{
    const auto tabella = [](const auto &t, std::vector<int> &lista, auto &flag) {
        lista.clear();
        flag.fill(false);
        for (std::size_t n = 1; n < t.size(); ++n)
            if (SlotUsato(t[n].usato)) {
                lista.push_back(int(n));
                flag[n] = true;
            }
    };
    tabella(ZoneTermiche, r.zone, r.zona);
    tabella(ZoneNonRiscaldate, r.zoneNonRiscaldate, r.zonaNonRiscaldata);
    tabella(StruttureEdilizieTipo, r.tipi, r.tipo);
    tabella(StruttureEdilizie, r.strutture, r.struttura);
    tabella(PontiTermici, r.ponti, r.ponte);
    for (std::size_t n = 1; n < StruttureEdilizieTipo.size(); ++n)
        r.genere[n] = Genere(StruttureEdilizieTipo[n].tipos);
}

} // namespace

const SlotInUso &SlotUsatiCalcolo()
{
    if (livello > 0)
        return *raccolta;
    static SlotInUso adesso;
    Raccogli(adesso);
    return adesso;
}

RaccoltaSlotInUso::RaccoltaSlotInUso()
{
    if (livello == 0) {
        if (!raccolta)
            raccolta = std::make_unique<SlotInUso>();
        Raccogli(*raccolta);
        inCorso = ++raccolte != 0 ? raccolte : ++raccolte;
        slot_in_uso::inVigore = raccolta.get();
    }
    ++livello;
}

RaccoltaSlotInUso::~RaccoltaSlotInUso()
{
    if (--livello == 0) {
        inCorso = 0;
        slot_in_uso::inVigore = nullptr;
    }
}

unsigned RaccoltaSlotInUso::InCorso() { return inCorso; }

const SlotInUso *slot_in_uso::inVigore = nullptr;

bool slot_in_uso::ZonaTermicaNelProgetto(int z) { return SlotUsato(ZoneTermiche[std::size_t(z)].usato); }
bool slot_in_uso::StrutturaNelProgetto(int s) { return SlotUsato(StruttureEdilizie[std::size_t(s)].usato); }

bool ZonaNonRiscaldataInUso(int n)
{
    if (n < 1 || n > MaxZoneNonRiscaldate)
        return false;
    return livello > 0 ? raccolta->zonaNonRiscaldata[std::size_t(n)] : SlotUsato(ZoneNonRiscaldate[std::size_t(n)].usato);
}


char GenereTipo(const StrutturaEdiliziaTipo &t)
{
    const std::ptrdiff_t n = &t - StruttureEdilizieTipo.data();
    if (livello > 0 && n >= 1 && n <= MaxStruttureEdilizieTipo)
        return raccolta->genere[std::size_t(n)];
    return Genere(t.tipos);
}
