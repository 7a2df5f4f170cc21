#!/usr/bin/env python3
"""Hand figures for the summer check of the opaque envelope and the glazing (standard library only).

The method, written down before the program's code was read:

* DM 26/06/2015 Allegato 1 par. 3.3 point 4 (new buildings, first-level renovations; DPR 59/2009 art. 4
  c. 18 before 1/10/2015, with 0.12 and 0.20), as quoted by the regions' and trade guides and known to
  the developer (the decree's text itself could not be had): outside zone F, where Im,s (the mean
  irradiance on the horizontal in the sunniest month) is at least 290 W/m2,
    - every vertical opaque wall not facing NW-N-NE: Ms > 230 kg/m2 or |Yie| < 0.10 W/m2K;
    - every horizontal or inclined opaque structure: |Yie| < 0.18 W/m2K.
* Yie by EN ISO 13786 (the standard as known, period T = 86400 s): for each layer
    delta = sqrt(lambda T / (pi rho c)), xi = d / delta,
    Z11 = Z22 = cosh xi cos xi + i sinh xi sin xi,
    Z12 = -delta/(2 lambda) [sinh xi cos xi + cosh xi sin xi + i (cosh xi sin xi - sinh xi cos xi)],
    Z21 = -lambda/delta [sinh xi cos xi - cosh xi sin xi + i (sinh xi cos xi + cosh xi sin xi)],
  surface films [[1, -R], [0, 1]]; Z = Zse * Zn * ... * Z1 * Zsi (layer 1 inside);
  Yie = 1/|Z12|, fd = Yie/U, time shift = arg(Z12) T/(2 pi) read as the hours of delay.
* ggl+sh (DM App. B, 0.35, windows facing E through S to W, category E.8 exempt): the glazing's g with
  its movable shading in use, ggl x Fc (UNI/TS 11300-1 reduction factor of the shading); with no
  shading Fc = 1 and ggl+sh = ggl.
* Asol,est / Asup,utile (DM 26/06/2015 App. A par. 2.2 and Tab. 11, as quoted by a public
  calculation tool's sources and by the law tables of this project):
    Asol,est = sum_k Fsh,ob x ggl+sh x (1 - FF) x Aw,p x Fsol,est,
    Fsol,est = July mean irradiance of the site on the window's orientation over Rome's annual mean
               irradiance on the horizontal;
  limit 0.030 for E.1 but collegi, conventi, case di pena, caserme and E.1(3); 0.040 otherwise.
"""
import cmath
import math

T = 86400.0


def strato(d, lam, rho, c_kj):
    c = c_kj * 1000.0
    delta = math.sqrt(lam * T / (math.pi * rho * c))
    xi = d / delta
    ch, sh, co, si = math.cosh(xi), math.sinh(xi), math.cos(xi), math.sin(xi)
    z11 = complex(ch * co, sh * si)
    z12 = -delta / (2 * lam) * complex(sh * co + ch * si, ch * si - sh * co)
    z21 = -lam / delta * complex(sh * co - ch * si, sh * co + ch * si)
    return [[z11, z12], [z21, z11]]


def film(r):
    return [[1 + 0j, complex(-r, 0)], [0j, 1 + 0j]]


def mul(a, b):
    return [[a[0][0] * b[0][0] + a[0][1] * b[1][0], a[0][0] * b[0][1] + a[0][1] * b[1][1]],
            [a[1][0] * b[0][0] + a[1][1] * b[1][0], a[1][0] * b[0][1] + a[1][1] * b[1][1]]]


def dinamiche(strati, rsi, rse):
    """strati inside to outside: (d m, lambda W/mK, rho kg/m3, c kJ/kgK)."""
    z = film(rsi)
    for s in strati:
        z = mul(strato(*s), z)
    z = mul(film(rse), z)
    r = rsi + rse + sum(d / lam for d, lam, _, _ in strati)
    u = 1 / r
    yie = 1 / abs(z[0][1])
    shift = cmath.phase(z[0][1]) * 24 / (2 * math.pi) + 12
    shift = shift % 24
    ms = sum(d * rho for d, _, rho, _ in strati)
    return u, yie, yie / u, shift, ms


# A wall of 30 cm hollow clay blocks with 8 cm of EPS outside, plastered both sides.
PARETE = [(0.015, 0.70, 1400, 1.0), (0.30, 0.22, 800, 0.84), (0.08, 0.035, 25, 1.45), (0.010, 0.90, 1800, 1.0)]
# A roof: brick-and-concrete slab, 12 cm XPS, 5 cm screed.
COPERTURA = [(0.24, 0.60, 1200, 0.92), (0.12, 0.034, 35, 1.45), (0.05, 1.40, 2000, 1.0)]
# A light wall: plasterboard, 12 cm mineral wool, OSB: light, above the limit.
LEGGERA = [(0.025, 0.21, 700, 1.0), (0.12, 0.036, 40, 1.03), (0.015, 0.13, 600, 1.7)]

if __name__ == "__main__":
    for nome, s, rsi, rse in (("parete", PARETE, 0.13, 0.04), ("copertura", COPERTURA, 0.10, 0.04),
                              ("leggera", LEGGERA, 0.13, 0.04)):
        u, yie, fd, sh, ms = dinamiche(s, rsi, rse)
        print(f"{nome}: U={u:.4f} Yie={yie:.5f} fd={fd:.4f} shift={sh:.3f} h Ms(layers)={ms:.1f}")
    # One homogeneous layer, whose periodic figures are known in closed form, as a check of the matrix code.
    u, yie, fd, sh, ms = dinamiche([(0.3, 0.8, 1800, 1.0)], 0.13, 0.04)
    print(f"omogenea: Yie={yie:.4f} fd={fd:.4f} shift={sh:.3f}")
    # ggl+sh of a south window, g = 0.60: a shading of Fc 0.50 and none.
    for fc in (0.50, 1.0):
        print(f"ggl+sh g=0.60 Fc={fc}: {0.60 * fc:.3f} {'SI' if 0.60 * fc <= 0.35 else 'NO'}")


# ---- Asol,est / Asup,utile ------------------------------------------------------------------------
GIORNI = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)


# Rome's monthly mean daily irradiation on the horizontal by UNI 10349-1:2016, January to December
# (MJ/m2 a day), as a worked report of that standard prints them: the reference of Fsol,est, whatever the
# site and whatever the user's archive holds.
ROMA_ORIZZONTALE = (6.30, 9.00, 13.30, 18.70, 21.50, 25.50, 27.70, 22.90, 17.10, 11.80, 7.10, 6.10)


def asol_est():
    roma = sum(h * g for h, g in zip(ROMA_ORIZZONTALE, GIORNI)) / 365
    # The site's July: S 12, E-O 16, N 8 MJ/m2 a day on the vertical, horizontal 18 + 8.
    luglio = {"S": 12.0, "E": 16.0, "N": 8.0, "OZ": 26.0}
    # Windows of 4, 2, 1.5 m2 and a 0.8 m2 skylight, g 0.60 at normal incidence, Fw 0.9 (UNI/TS
    # 11300-1 default), frame factor (1 - FF) 0.8, no obstruction (Fsh,ob 1); the south one with a
    # movable shading of Fc 0.5.
    fc = {"S": 0.5, "E": 1.0, "N": 1.0, "OZ": 1.0}
    area = {"S": 4.0, "E": 2.0, "N": 1.5, "OZ": 0.8}
    righe = {}
    for e in ("S", "E", "N", "OZ"):
        gglsh = 0.9 * 0.60 * fc[e]
        fsol = luglio[e] / roma
        righe[e] = (fsol, 1.0 * gglsh * 0.8 * area[e] * fsol)
    totale = sum(a for _, a in righe.values())
    return roma, righe, totale


if __name__ == "__main__":
    roma, righe, totale = asol_est()
    print(f"Rome annual mean horizontal: {roma:.5f} MJ/m2 day")
    for e, (fsol, a) in righe.items():
        print(f"  {e}: Fsol,est={fsol:.5f} Asol,est={a:.5f} m2")
    print(f"Asol,est={totale:.5f} m2, over 125 m2: {totale / 125:.6f} (limit 0.030 for E.1(1): "
          f"{'SI' if totale / 125 <= 0.030 else 'NO'})")
