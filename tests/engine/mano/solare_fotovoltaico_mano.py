"""Hand figures of the solar thermal plant and the PV modules (tests SolareTermico.*, Fotovoltaico.*).

Sources:
- Solar thermal: the monthly f-chart of EN 15316-4-3 method B as UNI/TS 11300-4 takes it up (the texts
  are sold; the method as known, and as course notes on the f-chart give it, Duffie & Beckman's
  liquid-system correlation): f = a Y + b X + c Y^2 + d X^2 + e Y^3 + f X^3, for a system with a store
  a..f = 1.029, -0.065, -0.245, 0.0018, 0.0215, 0;
  X = A U_loop eta_loop (theta_ref - theta_e) f_st t / Q_W, Y = A IAM eta0 eta_loop H / Q_W,
  U_loop = a1 + 40 a2 + U_pipes / A, U_pipes = 5 + 0.5 A W/K, eta_loop 0.8,
  f_st = (75 A / V_sol)^0.25 held to 0.25..2, theta_ref = 11.6 + 1.18 theta_w + 3.86 theta_cw - 1.32 theta_e.
- The solar store loses K (theta_store - theta_room) over every hour of the month.
- PV: E = fpv Kpv S H, fpv by the modules' ventilation 0.70 / 0.75 / 0.80 (UNI/TS 11300-4 as known).
"""

MJ = 3.6 / 1000

# f-chart, January of the test: 8 m2 of glazed flat collectors (eta0 0.78, a1 3.5, a2 0.015, IAM 0.94),
# store 300 l with 40 % for the back-up, hot water at 40 °C from 12 °C mains, outdoors 10 °C,
# need 400 MJ, 150 MJ/m2 on the collectors' plane, 31 days.
A, V = 8.0, 0.6 * 300
uloop = 3.5 + 40 * 0.015 + (5 + 0.5 * A) / A
fst = min(max((75 * A / V) ** 0.25, 0.25), 2.0)
dT = 11.6 + 1.18 * 40 + 3.86 * 12 - 1.32 * 10 - 10
X = min(A * 0.8 * uloop * dT * fst * 31 * 24 / (400 * 1000 / 3.6), 18.0)
Y = min(A * 0.94 * 0.78 * 0.8 * 150 / 400, 3.0)
f = 1.029 * Y - 0.065 * X - 0.245 * Y ** 2 + 0.0018 * X ** 2 + 0.0215 * Y ** 3
print(f"f-chart: X {X:.5f}, Y {Y:.5f}, f {f:.5f}, solar heat {max(f, 0) * 400:.3f} MJ")

# Solar store of 2 W/K at 60 °C in a room at 15 °C, January.
print(f"solar store January: {45 * 2 * 744 * MJ:.3f} MJ")
# The same store over February's 28 days, at 4 W/K over June's 30, and over a month of no day.
print(f"solar store February: {45 * 2 * 672 * MJ:.3f} MJ; June at 4 W/K: {45 * 4 * 720 * MJ:.3f} MJ; no day: 0")

# PV: 20 m2 of 0.15 kW/m2 under 100 kWh/m2 in the month.
for v, fpv in enumerate((0.70, 0.75, 0.80)):
    print(f"PV ventilation {v}: {fpv * 0.15 * 20 * 100:.1f} kWh")

# March of the same test: 3000 MJ under 600 MJ/m2 (31 days), X below its bound.
X = A * 0.8 * uloop * dT * fst * 31 * 24 / (3000 * 1000 / 3.6)
Y = A * 0.94 * 0.78 * 0.8 * 600 / 3000
f = 1.029 * Y - 0.065 * X - 0.245 * Y ** 2 + 0.0018 * X ** 2 + 0.0215 * Y ** 3
print(f"f-chart March: X {X:.5f}, Y {Y:.6f}, f {f:.6f}, solar heat {f * 3000:.2f} MJ")
