"""Water temperature of a boiler (directive method) serving two zones of different heating seasons.

Rule (UNI/TS 11300-2:2014, the mean water temperature of the emitters' circuit from their load
factor, as EN 15316-2-3 writes it; the standard's text as known, not quoted from a copy at hand):
    FC_em = Q_em / (Phi_n,em * t_em)            t_em: the emitters' own operating hours in the month
    theta_m = theta_i + (theta_m,des - theta_i) * FC_em ** (1 / n)
EN 15316-4-1 (boiler efficiency method) takes the boiler's water at that circuit's mean temperature and
corrects the tested efficiencies by it:
    eta_Pn,cor   = eta_Pn   + (theta_test,Pn   - theta_w) * f_Pn      (condensing: 70 degC, 0.20 %/K)
    eta_Pint,cor = eta_Pint + (theta_test,Pint - theta_w) * f_Pint    (condensing: 30 degC, 0.20 %/K)

Case: the two-zone building of the engine tests (zone 1 at 20 degC, zone 2, mechanically ventilated,
at 17 degC), a 24 kW condensing gas boiler by the directive method (97 % at Pn, 107 % at P_int) serving
zone 2's emitters: 6 kW design, n = 1.3, 70/55 degC. At 17 degC zone 2 heats 9 days in April and 6 in
October, where zone 1 (and so the plant) heats 15 and 17.

The month's heats are the calculation's upstream figures (emitters' input of each zone, MJ, and the
generator's output, MJ); the zone's share of the output is its emitters' share of every zone's.
"""

casi = {
    # month: (plant days, zone 2 days, Q_gn_out, Q_e_in zone 1, Q_e_in zone 2)
    4: (15, 9, 1210.198, 1034.775, 114.913),
    10: (17, 6, 1335.706, 1177.761, 91.160),
}
P, n, ti, mandata, ritorno = 6.0, 1.3, 17.0, 70.0, 55.0

for m, (gg, gz, q_out, q1, q2) in casi.items():
    quota = q2 / (q1 + q2)
    for nome, giorni in (("zone's own hours", gz), ("plant's hours (fault)", gg)):
        fc = q_out * quota / 3.6 / (P * 24 * giorni)
        theta = ti + fc ** (1 / n) * ((mandata + ritorno) / 2 - ti)
        eta_pn = 97 + (70 - theta) * 0.2
        eta_pint = 107 + (30 - theta) * 0.2
        print(f"month {m:2d} {nome:22s} FC {fc:.5f} theta_w {theta:.3f} eta_Pn,cor {eta_pn:.3f} eta_Pint,cor {eta_pint:.3f}")
