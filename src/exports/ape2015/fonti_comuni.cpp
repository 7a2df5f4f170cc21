// The project's lists that the repeated elements of `datiCalcolo` walk, and the dispersing totals.
#include "exports/ape2015/fonti_comuni.h"

#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fonti_calcolo {

int GiorniMese(int mese)
{
    static constexpr std::array<int, 13> giorni{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mese >= 1 && mese <= 12 ? giorni[std::size_t(mese)] : 0;
}

const BilancioServizioMese &Bilancio(const VistaRisultati &r, ServizioBilancio servizio, int mese) { return r.Mese(servizio, mese); }

float PerditeReteAcs(const VistaRisultati &r, int mese)
{
    return Bilancio(r, ServizioBilancio::AcquaCalda, mese).perdite[bilancio::Distribuzione];
}

VettoreBilancio VettoreRiscaldamentoBilancio(const TipoDatiProgetto &d)
{
    const QString t = d.tipog.trimmed();
    if (t == QLatin1String("C") || t == QLatin1String("T"))
        return VettoreBilancio::Combustibile;
    if (t == QLatin1String("P"))
        return VettoreBilancio::Elettricita;
    if (t == QLatin1String("B"))
        return VettoreBilancio::Biomassa;
    if (d.rinnovabili_teleriscaldamento == 1 && (t == QLatin1String("L") || t == QLatin1String("A")))
        return VettoreBilancio::Teleriscaldamento;
    // The simulated generator of a plant without one burns the project's fuel.
    return t == QLatin1String("A") ? VettoreBilancio::Combustibile : VettoreBilancio::Nessuno;
}

VettoreBilancio VettoreAcsBilancio(const TipoDatiProgetto &d)
{
    if (d.ACSInRisc == 1)
        return VettoreRiscaldamentoBilancio(d);
    const int k = d.acqua_calda_tipo_apparecchio;
    return k == 6 || k == 11 ? VettoreBilancio::Elettricita : VettoreBilancio::Combustibile;
}

namespace {

// The first carrier but `principale` (and `escluso`) a generator of the service's generation (a
// cogenerator among them) takes in over the year, as much as the file's three decimals of a kWh show.
VettoreBilancio AltroVettore(const VistaRisultati &r, ServizioBilancio servizio, VettoreBilancio principale, VettoreBilancio escluso)
{
    for (const VettoreBilancio v : {VettoreBilancio::Combustibile, VettoreBilancio::Elettricita, VettoreBilancio::Biomassa,
                                    VettoreBilancio::Teleriscaldamento}) {
        if (v == principale || v == escluso)
            continue;
        if (r.Anno(servizio).IngressoGeneratori(v) / 3.6f >= 0.0005f)
            return v;
    }
    return VettoreBilancio::Nessuno;
}

} // namespace

VettoreBilancio AltroVettoreRiscaldamento(const VistaRisultati &r, const TipoDatiProgetto &d)
{
    if (impianto::GeneratoreAssente())
        return VettoreBilancio::Nessuno;
    // A biomass generator beside another kind has a block of its own.
    return AltroVettore(r, ServizioBilancio::Riscaldamento, VettoreRiscaldamentoBilancio(d), VettoreBilancio::Biomassa);
}

VettoreBilancio AltroVettoreAcs(const VistaRisultati &r, const TipoDatiProgetto &d)
{
    if (d.acqua_calda != 1)
        return VettoreBilancio::Nessuno;
    return AltroVettore(r, ServizioBilancio::AcquaCalda, VettoreAcsBilancio(d), VettoreBilancio::Nessuno);
}

std::vector<int> ZoneInUso()
{
    std::vector<int> v;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            v.push_back(z);
    return v;
}

float SuperficieUtileZone()
{
    float s = 0;
    for (const int z : ZoneInUso())
        s += ZoneTermiche[std::size_t(z)].superfice_utile;
    return s;
}

std::vector<int> ZoneRaffrescate()
{
    std::vector<int> v;
    for (const int z : ZoneInUso()) {
        const RaffrescamentoZona &r = ZoneTermiche[std::size_t(z)].raffrescamento;
        if (r.impianto_installato == 1 && r.PotenzaMacchinaFrigorifera > 0)
            v.push_back(z);
    }
    return v;
}

std::vector<int> ZoneNonRiscaldateInUso()
{
    std::vector<int> v;
    for (int z = 1; z <= MaxZoneNonRiscaldate; ++z)
        if (SlotUsato(ZoneNonRiscaldate[std::size_t(z)].usato))
            v.push_back(z);
    return v;
}

std::vector<int> ZoneTemperaturaCostanteInUso()
{
    std::vector<int> v;
    for (int z = 1; z <= MaxZoneATemperaturaCostante; ++z)
        if (SlotUsato(ZoneATemperaturaCostante[std::size_t(z)].usato))
            v.push_back(z);
    return v;
}

const StrutturaEdiliziaTipo *TipoStruttura(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
    return SlotUsato(t.usato) ? &t : nullptr;
}

bool Vetrata(const StrutturaEdilizia &s)
{
    const StrutturaEdiliziaTipo *t = TipoStruttura(s);
    return t && t->tipos == QLatin1String("V");
}

bool Opaca(const StrutturaEdilizia &s)
{
    const StrutturaEdiliziaTipo *t = TipoStruttura(s);
    return t && t->tipos == QLatin1String("O");
}

// The heating terminal of the emission dialog's lists as the schema's code; -1 when none is chosen.
// Up to 4 m: radiators on an insulated outside wall 0, on an inside wall 1, fan coils 2, convectors 3,
// air outlets 11, floor panels 7, ceiling panels 9, wall panels 10, infrared heaters 6. Higher rooms:
// radiators 0 and 1, fan coils 2, air outlets 11, warm-air heater 12, water unit heaters 4, condensing
// warm-air heater 13, radiant strips 5, infrared heaters 6, floor panels 7, insulated floor panels 8.
int CodiceEmettitore(const ZonaTermica &z)
{
    static constexpr int finoA4[] = {0, 1, 2, 3, 11, 7, 9, 10, 6};
    static constexpr int oltre4[] = {0, 1, 2, 11, 12, 4, 13, 5, 6, 7, 8};
    const int t = z.tipo_terminale_erogazione;
    if (z.tipo_altezza_interna <= 0)
        return t >= 0 && t < int(std::size(finoA4)) ? finoA4[t] : -1;
    return t >= 0 && t < int(std::size(oltre4)) ? oltre4[t] : -1;
}
bool StratigrafiaCompleta(const StrutturaEdiliziaTipo &t)
{
    bool strati = false;
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        const Strato &s = t.Strati[std::size_t(k)];
        if (!(s.spessore > 0))
            continue;
        const MaterialeStrato &m = s.materiale;
        if (!(m.conducibilita > 0 || m.conduttanza > 0) || !(m.capacita_termica > 0) || !(m.densita > 0))
            return false;
        strati = true;
    }
    return strati;
}

Confine ConfineStruttura(const StrutturaEdilizia &s)
{
    switch (DecodificaAdiacenza(s.adiacenza).tipo) {
    case TipoCodiceZona::Esterno: return Confine::Esterno;
    case TipoCodiceZona::NonRiscaldata: return Confine::NonClimatizzato;
    case TipoCodiceZona::TemperaturaCostante: return Confine::Climatizzato;
    case TipoCodiceZona::Terreno: return Confine::Terreno;
    case TipoCodiceZona::Interno: return Confine::Interno;
    case TipoCodiceZona::ZonaTermica:
    case TipoCodiceZona::Nessuno: break;
    }
    return Confine::Nessuno;
}


namespace {

// The placed structures and bridges of each thermal zone by boundary and kind (0 opaque, 1 glazed,
// 2 bridges), made in one pass over the tables and kept for one writing.
using ListeZona = std::array<std::array<std::vector<int>, 3>, 6>;
std::vector<ListeZona> &Indice()
{
    static std::vector<ListeZona> indice;
    return indice;
}

const ListeZona &ListeDellaZona(int zona)
{
    std::vector<ListeZona> &indice = Indice();
    if (indice.empty()) {
        indice.resize(MaxZoneTermiche + 1);
        for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
            const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
            if (!SlotUsato(s.usato) || s.zona_termica < 1 || s.zona_termica > MaxZoneTermiche)
                continue;
            const int k = Vetrata(s) ? 1 : Opaca(s) ? 0 : -1;
            if (k >= 0)
                indice[std::size_t(s.zona_termica)][std::size_t(ConfineStruttura(s))][std::size_t(k)].push_back(n);
        }
        for (int n = 1; n <= MaxPontiTermici; ++n) {
            const PonteTermico &p = PontiTermici[std::size_t(n)];
            if (!SlotUsato(p.usato) || p.struttura_edilizia < 1 || p.struttura_edilizia > MaxStruttureEdilizie ||
                p.lunghezza <= 0)
                continue;
            const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(p.struttura_edilizia)];
            if (SlotUsato(s.usato) && s.zona_termica >= 1 && s.zona_termica <= MaxZoneTermiche && (Opaca(s) || Vetrata(s)))
                indice[std::size_t(s.zona_termica)][std::size_t(ConfineStruttura(s))][2].push_back(n);
        }
    }
    return indice[std::size_t(std::clamp(zona, 0, MaxZoneTermiche))];
}

} // namespace

void AzzeraIndiceStrutture() { Indice().clear(); }

std::vector<int> StruttureZona(int zona, Confine confine, bool vetrate)
{
    return ListeDellaZona(zona)[std::size_t(confine)][vetrate ? 1 : 0];
}

std::vector<int> PontiZona(int zona, Confine confine) { return ListeDellaZona(zona)[std::size_t(confine)][2]; }

QString IdAmbienteConfinante(const StrutturaEdilizia &s)
{
    const CodiceZona z = DecodificaAdiacenza(s.adiacenza);
    if (z.tipo == TipoCodiceZona::NonRiscaldata)
        return QStringLiteral("U%1").arg(z.numero);
    if (z.tipo == TipoCodiceZona::TemperaturaCostante)
        return QStringLiteral("T%1").arg(z.numero);
    return {};
}

TotaliDisperdenti CalcolaTotaliDisperdenti()
{
    TotaliDisperdenti t;
    float uaOpaca = 0, uaVetrata = 0;
    for (const int z : ZoneInUso())
        for (const Confine c : {Confine::Esterno, Confine::NonClimatizzato, Confine::Climatizzato, Confine::Terreno})
            for (const bool vetrate : {false, true})
                for (const int n : StruttureZona(z, c, vetrate)) {
                    const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
                    const float u = TipoStruttura(s)->trasmittanza;
                    (vetrate ? t.areaVetrata : t.areaOpaca) += s.superficie;
                    (vetrate ? uaVetrata : uaOpaca) += u * s.superficie;
                }
    t.mediaOpaca = t.areaOpaca > 0 ? uaOpaca / t.areaOpaca : 0;
    t.mediaVetrata = t.areaVetrata > 0 ? uaVetrata / t.areaVetrata : 0;
    return t;
}

bool SecondoInfisso(const StrutturaEdiliziaTipo &t) { return t.nserr == 1 && t.Serramenti[2].area_vetro > 0; }

float TrasmittanzaSecondoInfisso(const StrutturaEdiliziaTipo &t)
{
    // The second window alone, as a single window.
    return TrasmittanzaSerramento({Serramento{}, t.Serramenti[2], Serramento{}},
                                  {PannelloSerramento{}, t.Pannelli[2], PannelloSerramento{}}, 0, 0, 0, 0);
}

QString IdSecondoInfisso(int tipo) { return QStringLiteral("%1-2").arg(tipo); }

int OrientamentoCampo(float inclinazione, float azimut)
{
    if (std::abs(inclinazione) < 0.5f)
        return 8;
    return std::clamp(4 + int(std::lround(azimut / 45)), 2, 6);
}

} // namespace fonti_calcolo

namespace {

using namespace fonti_calcolo;

std::vector<int> Mesi(const C &, const I &) { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; }
std::vector<int> Zone(const C &, const I &) { return ZoneInUso(); }
std::vector<int> Raffrescate(const C &, const I &) { return ZoneRaffrescate(); }
std::vector<int> Uno(bool si) { return si ? std::vector<int>{1} : std::vector<int>{}; }

template <Confine K, bool Vetrate> std::vector<int> Superfici(const C &, const I &i)
{
    return StruttureZona(i.zona, K, Vetrate);
}
template <Confine K> std::vector<int> Ponti(const C &, const I &i) { return PontiZona(i.zona, K); }

std::vector<int> NonRiscaldate(const C &, const I &) { return ZoneNonRiscaldateInUso(); }
std::vector<int> TemperaturaCostante(const C &, const I &) { return ZoneTemperaturaCostanteInUso(); }

// The structure types placed in a thermal zone's room, opaque or glazed, in slot order.
template <bool Vetrate> std::vector<int> TipiInUso(const C &, const I &)
{
    std::array<bool, MaxStruttureEdilizieTipo + 1> usati{};
    for (const int z : ZoneInUso())
        for (const Confine k : {Confine::Esterno, Confine::NonClimatizzato, Confine::Climatizzato, Confine::Terreno,
                                Confine::Interno})
            for (const int n : StruttureZona(z, k, Vetrate))
                usati[std::size_t(StruttureEdilizie[std::size_t(n)].struttura_tipo)] = true;
    std::vector<int> v;
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        if (usati[std::size_t(t)] && (Vetrate || StratigrafiaCompleta(StruttureEdilizieTipo[std::size_t(t)])))
            v.push_back(t);
    return v;
}

std::vector<int> SecondeVetrate(const C &c, const I &i)
{
    std::vector<int> v;
    for (const int t : TipiInUso<true>(c, i))
        if (SecondoInfisso(StruttureEdilizieTipo[std::size_t(t)]))
            v.push_back(t);
    return v;
}
std::vector<int> SeSecondoInfisso(const C &, const I &i)
{
    const StrutturaEdiliziaTipo *t = TipoStruttura(StruttureEdilizie[std::size_t(i.struttura)]);
    return Uno(t && SecondoInfisso(*t));
}
std::vector<int> Ascensori(const C &c, const I &)
{
    std::vector<int> v;
    if (c.progetto.trasporto.impianto_installato == 1)
        for (int n = 1; n <= c.progetto.trasporto.numero_ascensori + 1; ++n)
            v.push_back(n);
    return v;
}
std::vector<int> SeTrasporto(const C &c, const I &) { return Uno(c.progetto.trasporto.impianto_installato == 1); }
std::vector<int> SeFotovoltaico(const C &c, const I &)
{
    return Uno(c.progetto.rinnovabili_fotovoltaico == 1 && c.progetto.rinnovabili_fv_sup_tot > 0);
}

std::vector<int> Strati(const C &, const I &i)
{
    std::vector<int> v;
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(i.tipo)];
    for (int k = 1; k <= MaxStratiTipo; ++k)
        if (t.Strati[std::size_t(k)].spessore > 0)
            v.push_back(k);
    return v;
}

std::vector<int> Impianti(const C &c, const I &)
{
    std::vector<int> v{ServizioRiscaldamento};
    if (c.progetto.acqua_calda == 1)
        v.push_back(ServizioAcs);
    if (!ZoneRaffrescate().empty())
        v.push_back(ServizioRaffrescamento);
    if (c.progetto.UTA == 1)
        v.push_back(ServizioVentilazione);
    return v;
}

template <int Kind> std::vector<int> SeImpianto(const C &, const I &i) { return Uno(i.impianto == Kind); }
// A plant's auxiliaries are written for heating (unless simulated), hot water and ventilation.
std::vector<int> SeAusiliari(const C &, const I &i)
{
    return Uno(i.impianto == ServizioAcs || i.impianto == ServizioVentilazione ||
               (i.impianto == ServizioRiscaldamento && !impianto::GeneratoreAssente()));
}
std::vector<int> SeNonRiscaldate(const C &, const I &) { return Uno(!ZoneNonRiscaldateInUso().empty()); }
std::vector<int> SeTemperaturaCostante(const C &, const I &) { return Uno(!ZoneTemperaturaCostanteInUso().empty()); }
std::vector<int> SeRaffrescamento(const C &, const I &) { return Uno(!ZoneRaffrescate().empty()); }
// The cooling season's block only with a season: the schema's "da non inserire se il periodo è nullo"
// (cooled zones whose climate gives no cooling day, as at zone F's altitude).
std::vector<int> SeStagioneRaffrescamento(const C &c, const I &)
{
    for (const int z : ZoneRaffrescate())
        for (int m = 1; m <= 12; ++m)
            if (c.risultati.Raffrescamento().GGme_raffrescamento[m][z] > 0)
                return Uno(true);
    return Uno(false);
}
// A biomass boiler beside a heating generator of another kind.
std::vector<int> SeBiomassaIntegrativa(const C &c, const I &)
{
    return Uno(c.progetto.rinnovabili_biomasse != 0 && c.progetto.tipog.trimmed() != QLatin1String("B"));
}
// A cooling plant: a cooled zone with its machine, or the heat pump in cooling mode.
std::vector<int> SeImpiantoFreddo(const C &, const I &) { return Uno(VerificaImpiantoRaffrescamento()); }
std::vector<int> SeAcs(const C &c, const I &) { return Uno(c.progetto.acqua_calda == 1); }
std::vector<int> SeAltroVettoreAcs(const C &c, const I &) { return Uno(AltroVettoreAcs(c.risultati, c.progetto) != VettoreBilancio::Nessuno); }
std::vector<int> SeAltroVettoreRiscaldamento(const C &c, const I &)
{
    return Uno(AltroVettoreRiscaldamento(c.risultati, c.progetto) != VettoreBilancio::Nessuno);
}
std::vector<int> SeVentilazione(const C &c, const I &) { return Uno(c.progetto.UTA == 1); }
std::vector<int> SeEmiliaRomagna(const C &c, const I &) { return Uno(c.chiave == QLatin1String("emilia romagna")); }
std::vector<int> SeAltreRegioni(const C &c, const I &) { return Uno(c.chiave != QLatin1String("emilia romagna")); }
std::vector<int> ZoneAcs(const C &c, const I &) { return c.progetto.acqua_calda == 1 ? ZoneInUso() : std::vector<int>{}; }
std::vector<int> ZoneVentilate(const C &c, const I &) { return c.progetto.UTA == 1 ? ZoneInUso() : std::vector<int>{}; }
std::vector<int> ZoneLuce(const C &c, const I &)
{
    std::vector<int> v;
    if (!c.risultati.IlluminazioneAutonomaCalcolata())
        for (const int z : ZoneInUso())
            if (ZoneTermiche[std::size_t(z)].impianto_installato_illuminazione == 1)
                v.push_back(z);
    return v;
}
std::vector<int> ZoneLuceAutonome(const C &c, const I &)
{
    std::vector<int> v;
    if (c.risultati.IlluminazioneAutonomaCalcolata())
        for (int z = 1; z <= MaxZoneIlluminazione; ++z)
            if (SlotUsato(ZoneIlluminazione[std::size_t(z)].usato) &&
                ZoneIlluminazione[std::size_t(z)].impianto_installato_illuminazione == 1)
                v.push_back(z);
    return v;
}
// The building's lighting, when some zone (thermal or of its own) has a lighting plant the calculation computed.
std::vector<int> SeIlluminazione(const C &c, const I &i) { return Uno(!ZoneLuce(c, i).empty() || !ZoneLuceAutonome(c, i).empty()); }
// The zone's emitters are described when a terminal and its power are given and the plant is real;
// its regulation when a kind is chosen.
std::vector<int> SeEmissione(const C &, const I &i)
{
    const ZonaTermica &z = ZoneTermiche[std::size_t(i.zona)];
    // The schema wants a power above 0 in the two decimals it is written with.
    return Uno(!impianto::GeneratoreAssente() && CodiceEmettitore(z) >= 0 && z.potenza_totale_pannelli_radianti >= 0.01f);
}
std::vector<int> SeRegolazione(const C &, const I &i)
{
    const int t = SelezioniZoneTermiche[std::size_t(i.zona)].RegolazioneTipo11300;
    return Uno(!impianto::GeneratoreAssente() && t >= 0 && t <= 4);
}
std::vector<int> SeZonaRaffrescata(const C &, const I &i)
{
    for (const int z : ZoneRaffrescate())
        if (z == i.zona)
            return {1};
    return {};
}

constexpr CollezioneDatiCalcolo Collezioni[] = {
    {"mese", &I::mese, Mesi},
    {"zona", &I::zona, Zone},
    {"zonaRaffrescata", &I::zona, Raffrescate},
    {"zonaAcs", &I::zona, ZoneAcs},
    {"zonaVentilata", &I::zona, ZoneVentilate},
    {"zonaLuce", &I::zona, ZoneLuce},
    {"zonaLuceAutonoma", &I::ambiente, ZoneLuceAutonome},
    {"seEmissione", &I::blocco, SeEmissione},
    {"seRegolazione", &I::blocco, SeRegolazione},
    {"opacaEsterno", &I::struttura, Superfici<Confine::Esterno, false>},
    {"vetrataEsterno", &I::struttura, Superfici<Confine::Esterno, true>},
    {"ponteEsterno", &I::ponte, Ponti<Confine::Esterno>},
    {"opacaNC", &I::struttura, Superfici<Confine::NonClimatizzato, false>},
    {"vetrataNC", &I::struttura, Superfici<Confine::NonClimatizzato, true>},
    {"ponteNC", &I::ponte, Ponti<Confine::NonClimatizzato>},
    {"opacaC", &I::struttura, Superfici<Confine::Climatizzato, false>},
    {"vetrataC", &I::struttura, Superfici<Confine::Climatizzato, true>},
    {"ponteC", &I::ponte, Ponti<Confine::Climatizzato>},
    {"opacaTerreno", &I::struttura, Superfici<Confine::Terreno, false>},
    {"ponteTerreno", &I::ponte, Ponti<Confine::Terreno>},
    {"opacaInterno", &I::struttura, Superfici<Confine::Interno, false>},
    {"nonRiscaldata", &I::ambiente, NonRiscaldate},
    {"temperaturaCostante", &I::ambiente, TemperaturaCostante},
    {"stratigrafia", &I::tipo, TipiInUso<false>},
    {"strato", &I::strato, Strati},
    {"vetrata", &I::tipo, TipiInUso<true>},
    {"secondaVetrata", &I::tipo, SecondeVetrate},
    {"secondoInfisso", &I::blocco, SeSecondoInfisso},
    {"seTrasporto", &I::blocco, SeTrasporto},
    {"ascensore", &I::blocco, Ascensori},
    {"seFotovoltaico", &I::blocco, SeFotovoltaico},
    {"impianto", &I::impianto, Impianti},
    {"seRiscaldamento", &I::blocco, SeImpianto<ServizioRiscaldamento>},
    {"seAcs", &I::blocco, SeImpianto<ServizioAcs>},
    {"seRaffrescamento", &I::blocco, SeImpianto<ServizioRaffrescamento>},
    {"seVentilazione", &I::blocco, SeImpianto<ServizioVentilazione>},
    {"seAusiliari", &I::blocco, SeAusiliari},
    {"generatore", &I::generatore, GeneratoriImpianto},
    {"seGenerazione", &I::blocco, SeGenerazione},
    {"seCombustione", &I::blocco, SeGeneratoreCombustione},
    {"sePompaCalore", &I::blocco, SeGeneratorePompaCalore},
    {"seTeleriscaldamento", &I::blocco, SeGeneratoreTeleriscaldamento},
    {"seResistenza", &I::blocco, SeGeneratoreResistenza},
    {"seBollitore", &I::blocco, SeGeneratoreBollitore},
    {"seCogeneratore", &I::blocco, SeGeneratoreCogeneratore},
    {"seAccumuloSolare", &I::blocco, SeAccumuloSolare},
    {"seUTA", &I::blocco, SeUTA},
    {"seSolareTermico", &I::blocco, SeSolareTermico},
    {"seCircuitoIdraulico", &I::blocco, SeCircuitoIdraulico},
    {"seCircuitoACS", &I::blocco, SeCircuitoACS},
    {"seNonRiscaldate", &I::blocco, SeNonRiscaldate},
    {"seTemperaturaCostante", &I::blocco, SeTemperaturaCostante},
    {"seEdificioRaffrescato", &I::blocco, SeRaffrescamento},
    {"seStagioneRaffrescamento", &I::blocco, SeStagioneRaffrescamento},
    {"seEdificioAcs", &I::blocco, SeAcs},
    {"seEdificioVentilato", &I::blocco, SeVentilazione},
    {"seImpiantoFreddo", &I::blocco, SeImpiantoFreddo},
    {"seBiomassaIntegrativa", &I::blocco, SeBiomassaIntegrativa},
    {"seAltroVettoreAcs", &I::blocco, SeAltroVettoreAcs},
    {"seAltroVettoreRiscaldamento", &I::blocco, SeAltroVettoreRiscaldamento},
    {"seEdificioIlluminato", &I::blocco, SeIlluminazione},
    {"seZonaRaffrescata", &I::blocco, SeZonaRaffrescata},
    {"seEmiliaRomagna", &I::blocco, SeEmiliaRomagna},
    {"seAltreRegioni", &I::blocco, SeAltreRegioni},
};

} // namespace

std::span<const CollezioneDatiCalcolo> CollezioniDatiCalcolo() { return Collezioni; }
