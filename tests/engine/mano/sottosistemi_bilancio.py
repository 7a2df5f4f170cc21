#!/usr/bin/env python3
"""Hand figures of the heating and hot-water chains by subsystem (UNI/TS 11300-2:2014).

Heating, from the rooms back to the generator (par. 6, 7, 8):
  emission    Q_l,e  = Q'h (1 - eta_e) / eta_e           its input  Q'h / eta_e
  control     Q_l,rg = (Q'h + Q_l,e) (1 - eta_rg) / eta_rg  its input Q'h / (eta_e eta_rg)
so each subsystem's efficiency is its own output over its own input: ETAe = eta_e, ETAr = eta_rg, and
the two losses are apart (their sum is Q'h (1/(eta_e eta_rg) - 1)).

Hot water (par. 5.2): the volume drawn is the daily volume V_w (l/day) times the month's days; the
need Q_W = rho c V_w (theta_er - theta_0) G, rho c = 1.162 kWh/(m3 K). The volume the file writes is
that volume, not the need over a fixed 25 K rise.
"""

# A one-zone house, emission typed 0.92, control typed 0.94.
ETA_E, ETA_RG = 0.92, 0.94
print("emission loss per kWh of Q'h: %.6f" % ((1 - ETA_E) / ETA_E))
print("control loss per kWh of Q'h:  %.6f" % ((1 / ETA_E) * (1 - ETA_RG) / ETA_RG))
print("ETAe %.4f  ETAr %.4f" % (ETA_E, ETA_RG))

# Hot water: 150 l/day delivered at 45 degC from water at 12 degC.
V_GIORNO, T_ER, T_0 = 150.0, 45.0, 12.0
GIORNI = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
v_gen = V_GIORNO * 31 / 1000
q_gen = 1.162 * v_gen * (T_ER - T_0)
v_anno = V_GIORNO * sum(GIORNI) / 1000
print("January: %.4f m3, Q_W %.3f kWh; the year %.4f m3" % (v_gen, q_gen, v_anno))
# What the file wrote before: the need over 4.186 MJ/(m3 K) x 25 K.
print("before (Q_W / (4.186 x 25) MJ): January %.4f m3, the year %.4f m3"
      % (q_gen * 3.6 / (4.186 * 25), 1.162 * v_anno * (T_ER - T_0) * 3.6 / (4.186 * 25)))
