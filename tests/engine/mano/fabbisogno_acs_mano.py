"""Hand figures of the hot-water need and its losses (tests FabbisognoACS.*).

Sources:
- UNI/TS 11300-2:2019 § 7.1.2 formula (28), Vw = a x Su + b with a, b of its prospetto 30 (secondary:
  forum.acca.it thread id81364, studiomadera.it news 614); the need QW = rho c Vw (theta_er - theta_0)
  G, rho c = 1.162 Wh/(l K) (UNI/TS 11300-2 as known: 1000 kg/m3 x 4.186 kJ/(kg K) / 3600).
- Store losses K (theta_s - theta_a) t, K = S / d x lambda for a store known by its insulation
  (UNI/TS 11300-2 as known); kept hot every hour of the month.
- A recirculation pipe loses psi L (48 - theta_a) over its hours of circulation; water standing in a
  branch cools three times a day, pi d^2 / 4 L x 3 x 1.162 Wh/(l K) x (48 - theta_a) (the program's
  reading of UNI/TS 11300-2, as known).
- Without a network the distribution loses f_l QW, f_rec of it recovered in the heating days.
"""
import math

MJ = 3.6 / 1000            # Wh -> MJ
RC = 1.162                 # Wh/(l K)

# The house: 100 l a day, mains 15 °C, delivery 45 °C; January 31 days.
qw_jan = RC * 100 * (45 - 15) * 31 * MJ
print(f"QW January {qw_jan:.4f} MJ, year {RC * 100 * 30 * 365 * MJ:.3f} MJ")

# Prospetto 30 of UNI/TS 11300-2:2019 as quoted: a flat of 80 m2, a = 1.067, b = 36.67.
print(f"four flats of 80 m2: {4 * (1.067 * 80 + 36.67):.1f} l/day")

# Stores at 60 °C in a room at 20 °C, January 744 h.
print(f"store K 2 W/K: {2 * 40 * 744 * MJ:.3f} MJ; insulated 2 m2 / 0.05 m x 0.04: {2 / 0.05 * 0.04 * 40 * 744 * MJ:.3f} MJ")

# Systems without a network, January fully in the season (31 heating days).
for sistema, (fl, frec) in enumerate([(0.12, 0.5), (0.08, 0.5), (0.08, 0.9)]):
    print(f"system {sistema}: QW,d {fl * qw_jan:.4f} MJ, recovered {frec * fl * qw_jan:.4f} MJ")

# A loop of 10 m at 0.2 W/(m K) in the plant room, theta_e -2 + 5 = 3 °C: 45 K; by the pump's control.
for ore in (24, 12, 19.2):
    print(f"loop {ore} h a day: {45 * 0.2 * 10 * 31 * ore * MJ:.4f} MJ")
# A branch of 10 m of 0.02 m in the rooms at 20 °C: 28 K.
ferma = 28 * (math.pi * 0.02 ** 2 / 4 * 10 * 1000 * 3 * 31) * RC * MJ
print(f"branch standing water {ferma:.4f} MJ (litres: {math.pi * 0.02 ** 2 / 4 * 10 * 1000:.4f})")
# A loop through an unheated zone, Hiu 10 W/K, Hue 30 W/K, rooms 20 °C, outdoors -2 °C.
theta_u = (10 * 20 + 30 * -2) / 40
print(f"unheated zone {theta_u} °C, loop {(48 - theta_u) * 0.2 * 10 * 744 * MJ:.4f} MJ")

# Each zone recovers the hot water's losses over its own heating days: flats of 75 and 25 l a day heating
# 31 and 10 of January's days; a store of 2 W/K at 40 K in the rooms, system 2 (8 % lost, 90 % of it
# recoverable) of 30 K x 100 l a day; a recirculation pipe of the building, 10 m of 0.2 W/mK at 28 K
# in the rooms, 80 % of it recovered.
accumulo = 2 * 40 * 24 * 3.6 / 1000
sistema = 0.9 * 0.08 * 30 * 100 * 1162 / 1e6 * 3.6
tubo = 0.8 * 28 * 0.2 * 10 * 24 / 1000 * 3.6
print("a day: store %.4f MJ, system %.4f MJ, pipe %.4f MJ" % (accumulo, sistema, tubo))
print("flat 1: %.3f MJ, flat 2: %.3f MJ; flat 2 with the pipe: %.3f MJ"
      % (0.75 * 31 * (accumulo + sistema), 0.25 * 10 * (accumulo + sistema), 0.25 * 10 * (accumulo + tubo)))
