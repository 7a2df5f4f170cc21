#include "model/tabelle_progetto.h"

#include "model/nuovo_progetto.h"
#include "model/progetto.h"

#include <vector>

namespace {

template <typename Tabella>
int UltimoUsato(const Tabella &t, int massimo)
{
    for (int i = massimo; i >= 1; --i)
        if (SlotUsato(t[i].usato))
            return i;
    return 0;
}

// A link to entity k cleared, a link to a later one moved down.
void SpostaLegame(int &numero, int k)
{
    if (numero == k)
        numero = 0;
    else if (numero > k)
        --numero;
}

} // namespace

int UltimaZonaTermica() { return UltimoUsato(ZoneTermiche, MaxZoneTermiche); }
int UltimaZonaTemperaturaCostante() { return UltimoUsato(ZoneATemperaturaCostante, MaxZoneATemperaturaCostante); }
int UltimaZonaNonRiscaldata() { return UltimoUsato(ZoneNonRiscaldate, MaxZoneNonRiscaldate); }
int UltimaStrutturaDisperdente() { return UltimoUsato(StruttureEdilizie, MaxStruttureEdilizie); }
int UltimoPonteDisperdente() { return UltimoUsato(PontiTermici, MaxPontiTermici); }

std::optional<LegameEntita> EliminaStrutturaDisperdente(int n)
{
    Progetto &p = ProgettoAperto();
    if (n < 1 || n > MaxStruttureEdilizie || !SlotUsato(p.StruttureEdilizie[n].usato))
        return std::nullopt;
    const LegameEntita legame{p.StruttureEdilizie[n].NumeroEntita, p.StruttureEdilizie[n].handleDXF};
    PreparaStrutturaDisperdenteVuota();
    PreparaPonteDisperdenteVuoto();
    EliminaStrutturaConPonti(p, n);
    // The structures first: the bridges follow them, then close up.
    CompattaStruttureDisperdenti();
    CompattaPontiDisperdenti();
    return legame;
}

std::optional<LegameEntita> EliminaPonteDisperdente(int n)
{
    Progetto &p = ProgettoAperto();
    if (n < 1 || n > MaxPontiTermici || !SlotUsato(p.PontiTermici[n].usato))
        return std::nullopt;
    const LegameEntita legame{p.PontiTermici[n].NumeroEntita, p.PontiTermici[n].handleDXF};
    PreparaPonteDisperdenteVuoto();
    p.PontiTermici[n] = PonteDisperdenteVuoto;
    CompattaPontiDisperdenti();
    return legame;
}

EsitoIncolla IncollaZonaTermicaInSlot(int c, int n)
{
    Progetto &p = ProgettoAperto();
    if (c < 1 || c > MaxZoneTermiche || !SlotUsato(p.ZoneTermiche[c].usato))
        return EsitoIncolla::SorgenteLibera;
    if (n < 1 || n > MaxZoneTermiche || n != UltimoUsato(p.ZoneTermiche, MaxZoneTermiche) + 1)
        return EsitoIncolla::DestinazioneNonValida;

    const int S = UltimoUsato(p.StruttureEdilizie, MaxStruttureEdilizie);
    const int B = UltimoUsato(p.PontiTermici, MaxPontiTermici);
    std::vector<int> strutture;
    int ponti = 0;
    for (int k = 1; k <= S; ++k)
        if (SlotUsato(p.StruttureEdilizie[k].usato) && p.StruttureEdilizie[k].zona_termica == c)
            strutture.push_back(k);
    for (int l = 1; l <= B; ++l)
        for (int k : strutture)
            if (SlotUsato(p.PontiTermici[l].usato) && p.PontiTermici[l].struttura_edilizia == k)
                ++ponti;
    if (S + int(strutture.size()) > MaxStruttureEdilizie || B + ponti > MaxPontiTermici)
        return EsitoIncolla::TabellaPiena;

    p.ZoneTermiche[n] = p.ZoneTermiche[c];
    // The copy is a zone of its own, not the outline the original was taken from.
    p.ZoneTermiche[n].numeroEnt = 0;
    int i = S, b = B;
    for (int k : strutture) {
        ++i;
        StrutturaEdilizia s = p.StruttureEdilizie[k];
        s.zona_termica = n;
        s.NumeroEntita = 0;
        s.handleDXF = 0;
        p.StruttureEdilizie[i] = std::move(s);
        for (int l = 1; l <= B; ++l) {
            if (!SlotUsato(p.PontiTermici[l].usato) || p.PontiTermici[l].struttura_edilizia != k)
                continue;
            PonteTermico t = p.PontiTermici[l];
            t.struttura_edilizia = i;
            t.NumeroEntita = 0;
            t.handleDXF = 0;
            p.PontiTermici[++b] = std::move(t);
        }
    }
    return EsitoIncolla::Fatto;
}

namespace {

template <typename Tabella>
EsitoIncolla IncollaElemento(Tabella &t, int massimo, int da, int a)
{
    if (da < 1 || da > massimo || !SlotUsato(t[da].usato))
        return EsitoIncolla::SorgenteLibera;
    if (a < 1 || a > massimo || a > UltimoUsato(t, massimo) + 1)
        return EsitoIncolla::DestinazioneNonValida;
    if (da == a)
        return EsitoIncolla::Fatto;
    t[a] = t[da];
    t[a].NumeroEntita = 0;
    t[a].handleDXF = 0;
    return EsitoIncolla::Fatto;
}

} // namespace

EsitoIncolla IncollaStrutturaDisperdenteInSlot(int da, int a)
{
    return IncollaElemento(ProgettoAperto().StruttureEdilizie, MaxStruttureEdilizie, da, a);
}

EsitoIncolla IncollaPonteDisperdenteInSlot(int da, int a)
{
    return IncollaElemento(ProgettoAperto().PontiTermici, MaxPontiTermici, da, a);
}

bool AssegnaTipoStrutturaDisperdente(int n, int codice)
{
    Progetto &p = ProgettoAperto();
    if (n < 1 || n > MaxStruttureEdilizie || codice < 1 || codice > MaxStruttureEdilizieTipo ||
        !SlotUsato(p.StruttureEdilizieTipo[codice].usato))
        return false;
    StrutturaEdilizia &s = p.StruttureEdilizie[n];
    const bool vetrata = p.StruttureEdilizieTipo[codice].tipos == QLatin1String("V");
    s.usato = QStringLiteral("S");
    s.struttura_tipo = codice;
    s.locale = 0;
    s.tipoAreaequivalente = vetrata ? 1 : 0;
    if (vetrata && s.Fc == 0)
        s.Fc = 1;
    return true;
}

bool AssegnaTipoPonteDisperdente(int n, int codice)
{
    Progetto &p = ProgettoAperto();
    if (n < 1 || n > MaxPontiTermici || codice < 1 || codice > MaxPontiTermiciTipo ||
        !SlotUsato(p.PontiTermiciTipo[codice].usato))
        return false;
    p.PontiTermici[n].usato = QStringLiteral("S");
    p.PontiTermici[n].ponte_tipo = codice;
    return true;
}

void EntitaRimossa(int k)
{
    if (k < 1)
        return;
    Progetto &p = ProgettoAperto();
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        StrutturaEdilizia &s = p.StruttureEdilizie[i];
        if (s.NumeroEntita == k)
            s.handleDXF = 0;
        SpostaLegame(s.NumeroEntita, k);
    }
    for (int i = 1; i <= MaxPontiTermici; ++i) {
        PonteTermico &b = p.PontiTermici[i];
        if (b.NumeroEntita == k)
            b.handleDXF = 0;
        SpostaLegame(b.NumeroEntita, k);
    }
    for (int i = 1; i <= MaxZoneTermiche; ++i)
        SpostaLegame(p.ZoneTermiche[i].numeroEnt, k);
    for (int i = 1; i <= MaxZoneATemperaturaCostante; ++i)
        SpostaLegame(p.ZoneATemperaturaCostante[i].numeroEnt, k);
    for (int i = 1; i <= MaxZoneNonRiscaldate; ++i)
        SpostaLegame(p.ZoneNonRiscaldate[i].numeroEnt, k);
}

void SvuotaStruttureEZone()
{
    PreparaZonaTermicaVuota();
    PreparaStrutturaDisperdenteVuota();
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        ZoneTermiche[std::size_t(i)] = ZonaTermicaVuota;
        SelezioniZoneTermiche[std::size_t(i)] = SelezioniZonaTermicaVuota;
    }
    for (int i = 1; i <= MaxZoneATemperaturaCostante; ++i)
        ZoneATemperaturaCostante[std::size_t(i)] = ZonaATemperaturaCostanteVuota;
    for (int i = 1; i <= MaxZoneNonRiscaldate; ++i)
        ZoneNonRiscaldate[std::size_t(i)] = ZonaNonRiscaldataVuota;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i)
        StruttureEdilizie[std::size_t(i)] = StrutturaDisperdenteVuota;
    // A placed bridge lies on a structure: with the structures gone it would stay in the project
    // unused by the calculation, and the take-off places the plan's bridges again.
    PreparaPonteDisperdenteVuoto();
    for (int i = 1; i <= MaxPontiTermici; ++i)
        PontiTermici[std::size_t(i)] = PonteDisperdenteVuoto;
}
