"""Hand figures of the emission efficiency (written from the method before reading the program's code).

UNI/TS 11300-2, the table of emission efficiencies (not had as text; a regional guide lists it as
"Tab. C1 - Rendimento di emissione (Prospetto 17 - UNI 11300-2)" without its figures): the cell by
room height, terminal and the zone's mean specific load, the season's heat over its hours and the gross
volume, in W/m3, in three bands (up to 4, 4 to 10, above 10). Corrections of radiators on an outside
wall as the program's window offers them (the standard as known): -0.02 at a delivery of 85 degC or
more, +0.01 behind a reflecting wall, -0.04 on an uninsulated wall, +0.03 at a delivery of at most
65 degC. The cells below are the program's table (no source gives them): only the load, the bands and
the corrections are formed here.
Run: python3 emissione_mano.py
"""


def carico(Q_MJ, ore, V):
    return Q_MJ / 3.6 / (ore * V) * 1000          # W/m3


def fascia(c):
    return 0 if 0 <= c <= 4 else 1 if c <= 10 else 2 if c <= 1e6 else None


# The house of CatenaRiscaldamento.TheHousesChainFromTheEmissionTableToTheBoilersInput: 22,800 MJ over
# zone E's 183 days (4,392 h) and 270 m3: 5.341 W/m3, band B; radiators 0.97 on an uninsulated wall -0.04.
c = carico(22800, 4392, 270)
print("house: load %.3f W/m3, band %d, eta_e %.2f" % (c, fascia(c), 0.97 - 0.04))
# Radiators on an outside wall, base 0.98 (band A): at 85 degC -0.02, uninsulated wall -0.04, 65 degC box +0.03.
print("radiators at 85 degC: %.2f; at 90 degC on an uninsulated wall with the 65 degC box: %.2f"
      % (0.98 - 0.02, 0.98 - 0.02 - 0.04 + 0.03))
# The load of 10.01 W/m3 over 744 h of a 100 m3 zone: its heat.
print("heat for 10.01 W/m3 in 100 m3 over 744 h: %.3f MJ" % (10.01 * 100 * 744 / 1000 * 3.6))

# A zone's load over its own heating hours: 6 W/m3 over 10 days (240 h) is band B; the same heat over the
# plant's 31 days (744 h) would read 6 x 240 / 744 W/m3, band A.
print("zone of 10 heating days: 6 W/m3 over its 240 h; over 744 h %.3f W/m3" % (6 * 240 / 744))
