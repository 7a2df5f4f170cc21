/*
 * Computes the thermal transmittance of a floor in contact with the ground from one DatiTerreno
 * record, without keeping any state between calls. CalcolaTrasmittanzaTerreno chooses the formula,
 * first by metodo and then by collocazione. For collocazione 2 and 3 it takes separate floor and
 * wall values from CalcolaTrasmittanzeInterrato and merges them into one figure.
 */
#include "dialogs/calcolo_terreno.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

// A = 100 and P = 40 give 100 / 20 = 5; without a perimeter the 0 returned makes callers skip
// their divisions by B.
double Bprimo(const DatiTerreno &d)
{
    return d.P > 0 ? d.A / (0.5 * d.P) : 0;
}

// With lambda 2 and B 5, dt = 1 takes the logarithm and gives about 0.674, while dt = 5 takes the
// quotient 2 / 7.285, about 0.275.
double Pavimento(double lambda, double B, double dt)
{
    if (dt < B) {
        if (dt != 0 && pi * B / dt + 1 > 0)
            return 2 * lambda / (pi * B + dt) * std::log(pi * B / dt + 1);
        return 0;
    }
    const double den = 0.457 * B + dt;
    return den != 0 ? lambda / den : 0;
}

} // namespace

TrasmittanzeInterrato CalcolaTrasmittanzeInterrato(const DatiTerreno &d)
{
    TrasmittanzeInterrato t;
    const double dt = d.w + d.lambda * d.Rt;
    const double B = Bprimo(d);
    const double dz = dt + d.z / 2;
    if (dz < B) {
        if (pi * B + dz > 0 && dz > 0)
            t.Ubf = 2 * d.lambda / (pi * B + dz) * std::log(pi * B / dz + 1);
    } else if (0.457 * B + dz != 0) {
        t.Ubf = d.lambda / (0.457 * B + dz);
    }
    const double Rw = d.Uw > 0 ? 1 / d.Uw : 0;
    const double dw = d.lambda * Rw;
    if (d.z > 0 && dw > 0) {
        const double dd = dw >= dt ? dt : dw;
        t.Ubw = 2 * d.lambda / (pi * d.z) * (1 + 0.5 * dd / (dd + d.z)) * std::log(d.z / dw + 1);
    }
    return t;
}

double TrasmittanzaInterratoRiscaldato(double A, double P, double z, double Ubf, double Ubw, double S, double senza)
{
    return S > 0 ? (A * Ubf + z * P * Ubw) / S : senza;
}

double CalcolaTrasmittanzaTerreno(const DatiTerreno &d)
{
    double U = 0;
    if (d.metodo == 1) {
        const double b = d.ambiente >= 0 && d.ambiente < int(FattoriTerrenoSemplificato.size())
                             ? FattoriTerrenoSemplificato[std::size_t(d.ambiente)]
                             : 0;
        // A basement placement left in the analytic data does not replace the simplified result.
        return b * d.Ut;
    }
    const double B = Bprimo(d);
    if (d.collocazione == 0) {
        const double dt = d.w + d.lambda * d.Rt;
        U = Pavimento(d.lambda, B, dt);
        if (d.isolamento == 1 && d.lambda != 0) {
            // The edge insulation counts net of the ground it displaces: lambda 2, Rn 1 and dn
            // 0.05 give 2 * (1 - 0.025) = 1.95. A positive dp makes dPsi negative and lowers U.
            const double dp = d.lambda * (d.Rn - d.dn / d.lambda);
            if (dt > 0 && dt + dp > 0) {
                const double dPsi = -(d.lambda / pi) * (std::log(d.D / dt + 1) - std::log(d.D / (dt + dp) + 1));
                if (B > 0)
                    U += 2 * dPsi / B;
            }
        }
    } else if (d.collocazione == 1) {
        const double Ux = B > 0 ? 2 * d.H * d.Uw / B + 1450 * d.Eps * d.v * d.fv / B : 0;
        // The floor's own resistance enters through Uf; the crawl-space bottom's insulation through dg.
        const double dg = d.w + d.lambda * (d.Rsi + d.Rg + d.Rse);
        double Ug = 0;
        if (pi * B + dg != 0 && dg != 0 && pi * B / dg + 1 > 0)
            Ug = 2 * d.lambda / (pi * B + dg) * std::log(pi * B / dg + 1);
        // Floor and space below add as resistances in series: Uf = 1 and Ug + Ux = 1 give U = 0.5.
        if (d.Uf > 0 && Ux + Ug > 0 && 1 / d.Uf + 1 / (Ug + Ux) > 0)
            U = 1 / (1 / d.Uf + 1 / (Ug + Ux));
    } else if (d.collocazione == 2 || d.collocazione == 3) {
        const TrasmittanzeInterrato t = CalcolaTrasmittanzeInterrato(d);
        if (d.collocazione == 3) {
            if (d.Uf > 0) {
                const double somma = d.A * t.Ubf + d.z * d.P * t.Ubw + d.H * d.P * d.Uw + 0.099 * d.V;
                if (somma > 0 && 1 / d.Uf + d.A / somma > 0)
                    U = 1 / (1 / d.Uf + d.A / somma);
            }
        } else if (d.H * d.P + d.A > 0) {
            U = TrasmittanzaInterratoRiscaldato(d.A, d.P, d.z, t.Ubf, t.Ubw, d.S, U);
        }
    }
    return U;
}
