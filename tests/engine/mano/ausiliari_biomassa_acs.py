#!/usr/bin/env python3
"""Hand figures for the electric auxiliaries of a pellet boiler that also makes the hot water.

Method, written before mending the program (UNI/TS 11300-2 as it is known; the text is sold): a
generator's auxiliaries draw W_aux,Px, the power at the month's load factor interpolated between the
zero-load power (FC 0), the 30 % power and the full-load power (FC 1), every hour t_gn the generator is
in service: Q_gn,aux = W_aux,Px x t_gn. A boiler that also makes the hot water is in service on the
heating days and on the days it makes the hot water alone (the rest of a partly heated month, the
summer), and its load factor is the heat it gives both services over its power times those hours:
  FC = (Q_H + Q_W) / (Pn x t_gn),  t_gn = 24 h x days of service.
The gas boiler of the directive method does so already (its t over the hot water's days, its load the
heat of both services). Before the mend the pellet boiler ran on the heating days alone, at the
heating's heat alone: none in a month of hot water alone.
Case: 15 kW, auxiliaries 10 W at zero load, 40 W at 30 %, 100 W at full load.

Run: python3 ausiliari_biomassa_acs.py
"""

PN, W0, W30, W100 = 15.0, 10.0, 40.0, 100.0


def potenza(fc):
    if fc <= 0.3:
        return W0 + (W30 - W0) * fc / 0.3
    if fc <= 1:
        return W30 + (W100 - W30) * (fc - 0.3) / 0.7
    return W100


def energia(giorni, calore_mj):
    """MJ of auxiliaries over `giorni` days giving `calore_mj` MJ."""
    if giorni <= 0:
        return 0.0
    t = 24.0 * giorni
    fc = calore_mj / 3.6 / t / PN
    return potenza(fc) * t / 1000 * 3.6


CASI = [
    # name, days of service, heat of both services MJ (heating + hot water)
    ("January, 31 heating days: 9,000 + 1,000 MJ", 31, 10000.0),
    ("October, 17 heating days + 14 of hot water alone: 2,500 + 1,000 MJ", 31, 3500.0),
    ("July, hot water alone: 600 MJ", 31, 600.0),
    ("a load beyond the power: 40,000 MJ in 31 days", 31, 40000.0),
]


def main():
    for nome, g, q in CASI:
        print(f"{nome}: {energia(g, q):.2f} MJ")
    # Before: the heating days alone at the heating's heat alone.
    print("before the mend: January", f"{energia(31, 9000.0):.2f}", "MJ; October", f"{energia(17, 2500.0):.2f}",
          "MJ; July 0")


if __name__ == "__main__":
    main()
