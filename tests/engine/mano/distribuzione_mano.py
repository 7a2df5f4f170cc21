"""Hand figures of the heating distribution (written from the method before reading the program's code).

UNI/TS 11300-2 Appendix A as it is known (the text not had): each pipe loses
Q = (theta_m - theta_a) psi L t over the heating hours, theta_a the temperature of the place it runs
in (the heated room; outdoors; an unheated zone at its balance temperature
(Hue theta_e + Hiu theta_i) / (Hue + Hiu)); the recoverable part k Q by the place (1 indoors), 0.95 of
it recovered. The mean water temperature of terminals on their characteristic curve at the load
ratio phi / Pn: theta_m = theta_i + (theta_m,design - theta_i) (phi / Pn)^(1/n) (EN 442's curve, as
UNI/TS 11300-2 uses it).
Run: python3 distribuzione_mano.py
"""

h = 744.0                                             # January's heating hours


def q(theta_m, theta_a, psi, L):
    return (theta_m - theta_a) * psi * L * h / 1000 * 3.6   # MJ


print("one zone's pipe at 35 degC indoors: %.2f MJ, recovered %.2f" % (q(35, 20, 0.3, 10), 0.95 * q(35, 20, 0.3, 10)))
print("regime 1 at 46 degC outdoors at 4 degC: %.2f MJ" % q(46, 4, 0.3, 10))
print("unheated zone Hue 30 W/K at 4 degC, Hiu 10 W/K at 20 degC: theta_a %.1f degC" % ((4 * 30 + 20 * 10) / 40))
tm = 20 + ((60 + 40) / 2 - 20) * 0.5 ** (1 / 1.3)
print("radiators n 1.3, 60/40 over 20 degC, half load: theta_m %.3f degC, pipe indoors %.2f MJ" % (tm, q(tm, 20, 0.3, 10)))

# A circuit's water follows the load of the emitters it feeds. The whole: one zone of 3 kW mean load in
# January, 20 m of 0.25 W/mK pipe outdoors at 4 degC, radiators 70/50 over 20 degC, 8 kW, n 1.3. The two
# halves: each zone 1.5 kW on its own 10 m and 4 kW of radiators, so each at the whole's load ratio.
tm_intero = 20 + ((70 + 50) / 2 - 20) * (3 / 8) ** (1 / 1.3)
print("whole: theta_m %.3f degC, 20 m outdoors %.2f MJ; halves 2 x %.2f MJ"
      % (tm_intero, q(tm_intero, 4, 0.25, 20), q(tm_intero, 4, 0.25, 10)))
# Each half's water read at the building's 3 kW over its own 4 kW (the fault): hotter, more loss.
tm_errata = 20 + 40 * (3 / 4) ** (1 / 1.3)
print("halves at the building's load: theta_m %.3f degC, 2 x %.2f MJ" % (tm_errata, q(tm_errata, 4, 0.25, 10)))

# A zone's own circuit runs over its zone's heating days, the whole network over the plant's (the most
# days any zone heats): zone 2 heats 10 of January's 31 days. 10 m of 0.3 W/mK indoors at the radiators'
# 46 degC (regime 1).
giorno = (46 - 20) * 0.3 * 10 * 24 / 1000 * 3.6
print("zone circuit over 10 days %.3f MJ, over 31 days %.3f MJ" % (10 * giorno, 31 * giorno))
