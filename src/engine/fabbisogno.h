// Helpers of the heating-need steps that other units and the tests call by name.
#pragma once

#include <complex>
#include <vector>

struct StrutturaEdilizia;
struct StrutturaEdiliziaTipo;

// A mean power in W over `giorni` days, in MJ.
inline float Energia(float potenza, float giorni)
{
    return potenza * giorni * 24 / 1000 * 3.6f;
}

// Shading factor of the sky view of a structure under an obstruction of `angolo` degrees (0.247..1).
float FattoreSchermaturaCielo(const float &angolo);
// Brings the overhang and fin angles of placed structure `n` into 0..90 degrees.
void CalcolaAreaEquivalenteStruttura(int n);
// U of a type with its shutter as the transmission coefficients take it (the type's own U when opaque).
float TrasmittanzaConChiusuraTipo(const StrutturaEdiliziaTipo &t);
// The same of a placed structure, with its own U where it has one.
float TrasmittanzaConChiusuraStruttura(const StrutturaEdilizia &s, const StrutturaEdiliziaTipo &t);

// Slots of the unheated zones in use, in order.
std::vector<int> ZoneNonRiscaldateUsate();

// Utilisation factor of the heating gains for the gain/loss ratio `gamma` and the zone's a_H, in 0..1;
// 0 where it cannot be computed.
float FattoreUtilizzazioneApporti(float gamma, float a);

// Hot-water pipe losses; the last step of the hot-water need.
void CalcolaPerditeReteACS();

// Complex operations of the dynamic properties with their guards: a quotient by zero is zero, and the
// argument of a number with a negative real part lies between pi/2 and 3 pi/2.
using Complesso = std::complex<double>;
Complesso DividiComplessi(const Complesso &a, const Complesso &b);
double ModuloComplesso(const Complesso &a);
double ArgomentoComplesso(const Complesso &a);
