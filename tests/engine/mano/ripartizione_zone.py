#!/usr/bin/env python3
"""Two flats on one central plant (the two-flat house of test_calcolo_completo: 100 and 60 m2, Turin):
what each flat's own parts give, by hand.

Sources:
- UNI/TS 11300-2:2014, prospetto 30 (daily hot-water volume of a dwelling by its useful floor Su):
  Su <= 35: 50 l/d; 35 < Su <= 50: 2.667 Su - 43.33; 50 < Su <= 200: 1.067 Su + 36.67; above 200: 250.
  A building of several dwellings takes each dwelling's own volume; each dwelling's share of the
  building's hot water is its own volume over the sum.
- UNI/TS 11300-2:2014, appendice A: a pipe's loss (theta_m - theta_a) psi L t; a pipe outdoors takes the
  outdoor air's temperature and recovers nothing. The water at the terminal kind's fixed mean
  temperature, 52 C for high-temperature radiators (prospetto 21 of the distribution).
- DPR 412/93 art. 9: zone E heats from 15 October to 15 April (Turin), the months' heating days.
  UNI/TS 11300-1:2014 § 10: each zone's own season from its balance, within that period: the small
  flat's (as the calculation finds it) starts a day later, 16 of October's 17 days. A zone's own
  circuit runs, and its rooms recover the hot water's losses, over its own heating days only.
- The monthly outdoor temperatures of Turin as the test environment's archive row holds them.
"""

def volume(su):
    if su <= 35:
        return 50.0
    if su <= 50:
        return 2.667 * su - 43.33
    if su <= 200:
        return 1.067 * su + 36.67
    return 250.0

flats = {1: 100.0, 2: 60.0}
v = {z: volume(a) for z, a in flats.items()}
tot = sum(v.values())
for z in flats:
    print(f"zone {z}: {flats[z]:.0f} m2, {v[z]:.4f} l/d, hot-water share {v[z] / tot:.6f} (by floor {flats[z] / sum(flats.values()):.6f})")
print(f"building {tot:.4f} l/d")

te = [0.4, 3.2, 8.2, 12.5, 16.7, 20.8, 23.3, 22.4, 18.4, 12.4, 6.6, 2.2]
days = {1: [31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31],
        2: [31, 28, 31, 15, 0, 0, 0, 0, 0, 16, 30, 31]}
pipes = {1: (10.0, 0.20), 2: (15.0, 0.30)}   # length m, psi W/mK, outdoors, radiators at 52 C
for z, (L, psi) in pipes.items():
    year = 0.0
    for m in range(12):
        q = (52 - te[m]) * psi * L * 24 * days[z][m] / 1000 * 3.6
        year += q
        if m == 0:
            print(f"zone {z} circuit January {q:.3f} MJ")
    print(f"zone {z} circuit year {year:.3f} MJ")

# The hot water's recovered losses a heating day are the same every day (the system's share of a need of
# fixed volume and temperatures): each flat takes its hot-water share of them over its own days.
r = {z: v[z] / tot * sum(days[z]) for z in flats}
print(f"recovered share of zone 2: {r[2] / (r[1] + r[2]):.6f} ({sum(days[1])} and {sum(days[2])} heating days)")
