"""Hand figures of the certificate's solar rows (test SolareCertificato.*).

The rows "Solare termico" and "Solare fotovoltaico" of the certificate's carriers table give the
quantity "consumata in uso standard" (DM 26/06/2015, Allegato 1, the certificate's form): the energy of
each carrier the building uses. For the sun on the collectors that is the solar heat the hot water
uses: UNI/TS 11300-4 bounds each month's solar contribution by the heat the hot water asks of its
generation (what the collectors make beyond it is not used). The PV row is the modules' own output
(the PV carrier's energy made on site; what is exported is its own box of the form). A conventional
certificate of several units sums each unit's used heat and output with the project's.

Sources:
- f-chart: EN 15316-4-3 method B as UNI/TS 11300-4 takes it up (texts sold; the method as course notes
  give it, Duffie & Beckman's liquid-system correlation), written out as in
  tests/engine/mano/solare_fotovoltaico_mano.py: f = a Y + b X + c Y^2 + d X^2 + e Y^3 + f X^3 with
  a..f = 1.029, -0.065, -0.245, 0.0018, 0.0215, 0 (system with a store);
  X = A U_loop eta_loop (theta_ref - theta_e) f_st t / Q_W (held to 0..18),
  Y = A IAM eta0 eta_loop H / Q_W (held to 0..3), U_loop = a1 + 40 a2 + (5 + 0.5 A) / A W/m2K,
  eta_loop 0.8, f_st = (75 A / V_sol)^0.25 held to 0.25..2, V_sol = (1 - f_aux) V,
  theta_ref = 11.6 + 1.18 theta_w + 3.86 theta_cw - 1.32 theta_e, theta_w 40 degC, t the month's hours.
- PV: UNI/TS 11300-4, E = f_pv W_p H / I_ref, W_p = K_pv S, I_ref = 1 kW/m2, f_pv 0.75 for moderately
  ventilated modules.

The inputs: a house of the test fixtures with two glazed flat collectors of 2 m2 (eta0 0.78, a1 3.5,
a2 0.015, IAM 0.94) over a 300 l store, 40 % of it for the back-up, mains water at 12 degC; 20 m2 of
0.15 kW/m2 modules; the months' hot-water heat asked of the generation, the irradiation on the
collectors' and the modules' planes (MJ/m2 in the month) and the outdoor temperature, as the test sets
them. A smaller flat among the units of a conventional certificate: the same two collectors under the
same sun, 60 % of the need, its modules' 2,000 kWh typed in its file.
"""

DAYS = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)
QW = (820, 740, 810, 770, 780, 740, 700, 690, 730, 790, 790, 830)          # MJ
H_ST = (330, 390, 520, 540, 590, 600, 660, 620, 540, 430, 300, 290)        # MJ/m2
H_FV = (200, 260, 400, 480, 560, 590, 640, 580, 450, 320, 200, 180)        # MJ/m2
TE = (0.4, 3.2, 8.2, 12.5, 16.7, 20.7, 23.2, 22.4, 18.2, 12.5, 6.6, 1.8)   # degC
A_F = (1.029, -0.065, -0.245, 0.0018, 0.0215, 0.0)


def solare(area, need):
    uloop = 3.5 + 40 * 0.015 + (5 + 0.5 * area) / area
    fst = min(max((75 * area / (0.6 * 300)) ** 0.25, 0.25), 2.0)
    prodotto = usato = 0.0
    for m in range(12):
        q_w = need[m]
        d_t = 11.6 + 1.18 * 40 + 3.86 * 12 - 1.32 * TE[m] - TE[m]
        x = min(max(area * 0.8 * uloop * d_t * fst * DAYS[m] * 24 / (q_w * 1000 / 3.6), 0.0), 18.0)
        y = min(max(area * 0.94 * 0.78 * 0.8 * H_ST[m] / q_w, 0.0), 3.0)
        a, b, c, d, e, f = A_F
        q = max((a * y + b * x + c * y * y + d * x * x + e * y ** 3 + f * x ** 3) * q_w, 0.0)
        prodotto += q
        usato += min(q, q_w)
        print(f"  month {m + 1:2d}: X {x:.4f} Y {y:.4f} Q_sol {q:9.3f} MJ used {min(q, q_w):9.3f} MJ")
    return prodotto, usato


print("project, 4 m2:")
p_prodotto, p_usato = solare(4.0, QW)
fv = sum(0.75 * 0.15 * 20 * h for h in H_FV)
print(f"project: collectors make {p_prodotto:.3f} MJ, the hot water uses {p_usato:.3f} MJ; PV {fv:.3f} MJ")
print("unit, 4 m2, 60 % of the need:")
u_prodotto, u_usato = solare(4.0, tuple(0.6 * q for q in QW))
print(f"unit: collectors make {u_prodotto:.3f} MJ, the hot water uses {u_usato:.3f} MJ")
print(f"certificate, solar thermal: {p_usato / 3.6:.1f} kWh alone, {(p_usato + u_usato) / 3.6:.1f} kWh with the unit "
      f"(the collectors' output would read {p_prodotto / 3.6:.1f} and {(p_prodotto + u_prodotto) / 3.6:.1f})")
print(f"certificate, PV: {fv / 3.6:.1f} kWh alone, with the unit's 2,000 kWh {fv / 3.6 + 2000:.1f} kWh")
