// Dwellings and use categories: how the dwellings of a residential building sit in its thermal zones,
// for the quantities the standards give per dwelling (internal gains, daily hot-water volume), and
// which categories the decree counts as residential.
#pragma once

#include <QString>

#include <array>
#include <vector>

// The dwellings one thermal zone holds: `numero` dwellings (a fraction where a dwelling spreads over
// several zones) of `area` m² each.
struct AbitazioniZona {
    float area = 0;
    float numero = 0;
};

// The dwellings of each zone of a building of `appartamenti` dwellings (less than 1 is one), given the
// zones' useful floor areas in order. As many dwellings as zones (two or more): each zone is one
// dwelling of its own area. Otherwise the project does not say which dwelling is how large: the
// dwellings are of equal area, the building's (`superficieEdificio`, or the zones' sum where that is
// not positive) over their number, and each zone holds them in the share of its area.
std::vector<AbitazioniZona> AbitazioniZone(const std::vector<float> &superficiZone, int appartamenti,
                                           float superficieEdificio);

// A quantity given per dwelling by its floor area, summed over the dwellings of a zone.
template <typename F>
float SommaSuAbitazioni(const AbitazioniZona &a, F perAbitazione)
{
    return a.numero > 0 ? a.numero * float(perAbitazione(a.area)) : 0.0f;
}

// UNI/TS 11300-2 dwelling tiers by a dwelling's useful floor area Su: daily hot-water volume
// a x Su + b, the first tier whose upper bound holds Su (0 <= Su <= 35, then up to 50, then up to 200);
// 250 above 200 or below 0.
struct FasciaAbitazione {
    double massimo;   // upper bound, inclusive
    double a;
    double b;
};
extern const std::array<FasciaAbitazione, 3> FasceAbitazione;
// The daily volume of a dwelling of useful floor area Su [l/day].
float VolumeAbitazione(float superficie);

// The use categories of DPR 412/93 art. 3 as the project keeps them (the general page's list).
extern const std::array<const char *, 15> CategorieDPR412;
// The list's category a text names, blanks anywhere ignored ("E.1 (2)" names "E.1(2)"); empty for any
// other text. The bare "E.1(1)" names none: the two E.1(1) entries differ by what they exclude.
QString CategoriaDellElenco(const QString &testo);
// Whether a text is the bare class E.1(1), blanks anywhere ignored ("E.1 (1)" as older files write it).
bool CategoriaE11Incompleta(const QString &testo);

// The categories whose internal gains are a dwelling's (UNI/TS 11300-1: E.1(1) and E.1(2)).
bool CategoriaAbitativa(const QString &categoria);

// The residential uses of DM 26/06/2015: E.1(1) but colleges, convents, prisons and barracks, and
// E.1(2). Their global index leaves out lighting and the transport of people and goods.
bool CategoriaResidenzialeDecreto(const QString &categoria);
