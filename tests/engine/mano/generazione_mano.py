"""Hand figures of the heat generation (written from the method before reading the program's code).

- UNI/TS 11300-2 prospetto 23 (not had as text); its legend (a regional guide, Tab. C4): "F1 rapporto
  fra la potenza del generatore installato e la potenza di progetto richiesta". The design load is
  the zones' (H_tr + H_ve) (theta_i - theta_e,design). A standard boiler's base 90 % falls by 2 points
  from F1 1 to 2 and by 4 more from 2 to 4 (the program's table, by the prospetto's structure).
- The burner's auxiliaries run while it fires: W_aux Q_gn,out / Pn hours, at most the month's hours.
- The auxiliaries' power by the load factor: straight lines between 0, 30 % and 100 %, full load above.
- The Directive 92/42/EEC method (UNI/TS 11300-2 App. B, EN 15316-4-1): eta corrected
  = eta_test + (theta_test - theta_w) f_cor; condensing at full load 70 degC and 0.2.
Run: python3 generazione_mano.py
"""

def F1(Pn, H, dT):
    return Pn / (H * dT / 1000)


f = F1(24, 300 + 100, 25)
print("F1 %.2f, eta %.2f %%" % (f, 90 - 2 - (f - 2) / 2 * 4))
f2 = 24 / ((300 + 100) * 25 / 1000 + 200 * 23 / 1000)
print("with a zone at 18 degC: F1 %.3f, eta %.2f %%" % (f2, 90 - 2 * (f2 - 1)))
print("burner: 7200 MJ at 20 kW: %.0f h, %.0f MJ at 0.1 kW; 600 MJ of hot water: %.2f h"
      % (7200 / 3.6 / 20, 0.1 * 7200 / 3.6 / 20 * 3.6, 600 / 3.6 / 20))


def w(beta, w0, w30, w100):
    if beta < 0:
        return w0
    if beta <= 0.3:
        return w0 + (w30 - w0) * beta / 0.3
    if beta <= 1:
        return w30 + (w100 - w30) * (beta - 0.3) / 0.7
    return w100


print("aux at beta 1.4, 1.0, 0.65, 0.15, -0.1 (10/40/120 W): %s" % [round(w(b, 10, 40, 120), 3) for b in (1.4, 1.0, 0.65, 0.15, -0.1)])
print("condensing, water at 52 degC, tested 97 %% at 70 degC: %.1f %%" % (97 + (70 - 52) * 0.2))

# The directive method's water on the served zone's terminals' curve (70/55 over 20 degC, n 1.3): the
# generator gives 4 kW, the zone's 10 kW of terminals carry it all, FC 0.4. The house cut in two equal
# zones, the served one with 5 kW of terminals, carries its half, 2 kW: the same FC and water; read at
# the generator's whole 4 kW (the fault) FC 0.8.
for fc in (0.4, 0.8):
    print("FC %.1f: theta_gn,w %.3f degC" % (fc, 20 + fc ** (1 / 1.3) * ((70 + 55) / 2 - 20)))


# The analytic method (UNI/TS 11300-2 App. B, after EN 15316-4-1 annex B, the boiler cycling method):
# FC, the burner's share of the month's hours, from the heat given less the pump's heat recovered
# (0.8 of (2 Pn + 100) W over the hours), the chimney losses on and off and the shell's; the burner's
# fan runs FC t hours (W_br FC t), 0.8 being the share of its power that reaches the water. A case of
# our own: 24 kW boiler in the heated space (k 0.1), water 70/60 degC in a 20 degC room, January 744 h.
import math


def fc_analitico(q, pn, t, fl=70.0, m=60.0, a=20.0):
    w_aux = 0.148 * pn + 40
    fc = 1.0
    for _ in range(10):
        p_on = fc ** 0.05 * ((fl - m) * 0.045 + 12)
        r = (m - a) / (fl - 20)
        p_env = 0.1 * (1.72 - 0.44 * math.log10(pn)) * r
        p_off = r * 0.2
        q_p = (2 * pn + 100) * 0.8 * t / 1000
        den = ((w_aux * 0.8 / 1000 + pn) * 100 / pn - p_on) + p_off
        fc = max(((q - q_p) * 100 / (pn * t) + p_off + p_env) / den, 0.0)
    return fc, w_aux


for q in (30.0, 3000.0):   # kWh given in the month
    fc, w_aux = fc_analitico(q, 24, 744)
    nullo = fc == 0
    if nullo:   # the pump's heat covers the method's balance: FC is the heat given over Pn t
        fc = q / (24 * 744)
    # the generator's pump, (2 Pn + 100) W, whose heat FC counts, draws its electricity every heating hour
    pompa = (2 * 24 + 100) * 744 / 1000 * 3.6
    print("analytic, %.0f kWh at 24 kW: FC %.6f%s, fuel %.3f MJ, eta %.4f, fan %.4f MJ + pump %.4f MJ = %.4f MJ"
          " (0.8 t: %.3f MJ)"
          % (q, fc, " (from 0)" if nullo else "", 24 * 744 * fc * 3.6, q / (24 * 744 * fc),
             w_aux * fc * 744 / 1000 * 3.6, pompa, w_aux * fc * 744 / 1000 * 3.6 + pompa, w_aux * 0.8 * 744 / 1000 * 3.6))
