#include "model/progetto.h"

#include "model/stato_progetto.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace {
// The open project's constructor writes all of its 3.8 MB before main(): in 4 KB pages that is about 930
// page faults, so its storage is asked for in transparent huge pages where the kernel gives them (the
// constructor still sets every member as for any other instance). Never freed: it lives for the run.
Progetto *NuovoProgettoAperto()
{
    constexpr std::size_t grande = std::size_t{2} << 20;
    const std::size_t dimensione = (sizeof(Progetto) + grande - 1) / grande * grande;
    void *area = mmap(nullptr, dimensione + grande, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return new Progetto;
    // A huge page needs a range aligned to its size: keep the aligned part, give the rest back.
    const auto inizio = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t allineato = (inizio + grande - 1) / grande * grande;
    if (allineato > inizio)
        munmap(area, allineato - inizio);
    if (const std::size_t coda = inizio + grande - allineato; coda > 0)
        munmap(reinterpret_cast<void *>(allineato + dimensione), coda);
    madvise(reinterpret_cast<void *>(allineato), dimensione, MADV_HUGEPAGE);
    return new (reinterpret_cast<void *>(allineato)) Progetto;
}

Progetto &Istanza()
{
    static Progetto *const aperto = NuovoProgettoAperto();   // lives for the whole run, never moves
    return *aperto;
}
} // namespace

Progetto &ProgettoAperto() { return Istanza(); }

void SostituisciProgettoAperto(Progetto &&nuovo)
{
    Istanza() = std::move(nuovo);
    // The time spent on the project that was open is not the new one's: its session starts when the
    // caller that opened it says so.
    InizioSessione = QDateTime();
}

std::unique_ptr<Progetto> NuovaIstanzaProgetto() { return std::make_unique<Progetto>(); }

TabellaZoneTermiche &ZoneTermiche = ProgettoAperto().ZoneTermiche;
TabellaSelezioniZoneTermiche &SelezioniZoneTermiche = ProgettoAperto().SelezioniZoneTermiche;
TabellaZoneATemperaturaCostante &ZoneATemperaturaCostante = ProgettoAperto().ZoneATemperaturaCostante;
TabellaZoneNonRiscaldate &ZoneNonRiscaldate = ProgettoAperto().ZoneNonRiscaldate;
TabellaStruttureEdilizie &StruttureEdilizie = ProgettoAperto().StruttureEdilizie;
TabellaPontiTermici &PontiTermici = ProgettoAperto().PontiTermici;
TabellaStruttureEdilizieTipo &StruttureEdilizieTipo = ProgettoAperto().StruttureEdilizieTipo;
TabellaPontiTermiciTipo &PontiTermiciTipo = ProgettoAperto().PontiTermiciTipo;
TabellaTubazioni &elementi_rete = ProgettoAperto().elementi_rete;
TabellaTubazioni &elementi_reteACS = ProgettoAperto().elementi_reteACS;
TabellaCondotte &elementi_condotte = ProgettoAperto().elementi_condotte;
TabellaZoneIlluminazione &ZoneIlluminazione = ProgettoAperto().ZoneIlluminazione;
ImmaginiTipiStruttura &ImmaginiStruttureTipo = ProgettoAperto().ImmaginiStruttureTipo;
ImmaginiTipiStruttura &SchemiStruttureTipo = ProgettoAperto().SchemiStruttureTipo;
ImmaginiTipiPonte &ImmaginiPontiTipo = ProgettoAperto().ImmaginiPontiTipo;
QDateTime &DataCreazioneProgetto = ProgettoAperto().DataCreazioneProgetto;
qint64 &TempoImpiegato = ProgettoAperto().TempoImpiegato;
QString &Programma = ProgettoAperto().Programma;
QByteArray &immagineGeneratore = ProgettoAperto().immagineGeneratore;
TipoDatiProgetto &DatiProgetto = ProgettoAperto().DatiProgetto;
float &theta_Pint = ProgettoAperto().theta_Pint;
TabellaUnitaApeConvenzionale &RigheApeConvenzionale = ProgettoAperto().RigheApeConvenzionale;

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

void ScollegaElementiDalDisegno(Progetto &p)
{
    for (StrutturaEdilizia &s : p.StruttureEdilizie)
        s.NumeroEntita = s.handleDXF = 0;
    for (PonteTermico &t : p.PontiTermici)
        t.NumeroEntita = t.handleDXF = 0;
    // The zones' outlines went with the drawing as well.
    for (ZonaTermica &z : p.ZoneTermiche)
        z.numeroEnt = 0;
    for (ZonaATemperaturaCostante &z : p.ZoneATemperaturaCostante)
        z.numeroEnt = 0;
    for (ZonaNonRiscaldata &z : p.ZoneNonRiscaldate)
        z.numeroEnt = 0;
}
