#!/usr/bin/env python3
"""Hand figures for the real building's needs in the complete file, where a figure can be formed from
the project's inputs alone (the rest of each check is the file's own balance closing).

Methods, written before reading the exporter (UNI/TS 11300-2 and -4 as they are known; the texts are
sold):
  - a generator of typed efficiency takes in Qgn,in = Qgn,out / eta_gn, losing Qgn,out (1 - eta) / eta;
  - a hot-water store of K W/K at theta_s in a room at theta_a loses K (theta_s - theta_a) every hour
    the water is kept hot (every day of the year);
  - a district-heating substation of H W/K loses H (theta_sub - theta_a) every hour it is kept hot
    (every hour of the year when it also makes the hot water): network kind 0 at 70 degC, plant room
    at 15 degC (tests/engine/mano/sottostazione.py);
  - the substation's auxiliaries draw their power every hour it is in service: heating days and the
    days it makes the hot water alone (tests/engine/mano/sottostazione_ausiliari.py);
  - a circulation pump of P W runs every hour of its circuit's heating season;
  - a generator making both services gives, in a month without heating, the hot water's load alone:
    the boiler house's 150 l a day from 15 to 40 degC through the heating plant (a system of kind 0
    without a network: 12 % of the need lost).
  - the hot water's network draws, as its distribution auxiliaries (UNI/TS 11300-2, the distribution
    subsystem's electricity), its recirculation pump's P x the share of the day it runs (continuous 1)
    and a hot-water heat pump's own circuit pump, P x every hour of hot water when it runs at constant
    speed all the time; the store's connection pump and the solar loop are the generation's.
Turin, zone E: 183 heating days, 15 October to 15 April; 365 days of hot water.

Run: python3 bilancio_file_mano.py
"""

ORE_ANNO = 365 * 24
ORE_RISCALDAMENTO = 183 * 24


def main():
    eta = 0.92
    print(f"typed boiler: cmb / QgOut = 1 / {eta} = {1 / eta:.6f}; Qlg / QgOut = {(1 - eta) / eta:.6f}")
    store = 1.8 * (60 - 20) * ORE_ANNO / 1000
    print(f"store 1.8 W/K at 60 degC in 20 degC: {store:.2f} kWh a year")
    substation = 5 * (70 - 15) * ORE_ANNO / 1000
    print(f"substation 5 W/K at 70 degC in 15 degC, every hour: {substation:.2f} kWh a year")
    aux = 50 * ORE_ANNO / 1000
    print(f"substation auxiliaries 50 W every day: {aux:.2f} kWh "
          f"(heating days {50 * ORE_RISCALDAMENTO / 1000:.2f}, hot water alone {50 * (ORE_ANNO - ORE_RISCALDAMENTO) / 1000:.2f})")
    pump = 80 * ORE_RISCALDAMENTO / 1000
    print(f"air unit's coil pump 80 W over the heating season: {pump:.2f} kWh")
    july = 1.162 * 150 * 25 * 31 / 1000 * 1.12
    print(f"a generator making heating and hot water, its July: the hot water's load {july:.2f} kWh")
    network = 45 * ORE_RISCALDAMENTO / 1000
    print(f"heating network's constant-speed pump 45 W over the heating season: {network:.2f} kWh")
    ricircolo, circuito = 50, 40
    for nome, ore in (("January", 31 * 24), ("year", ORE_ANNO)):
        print(f"hot-water network, {nome}: recirculation 50 W continuous {ricircolo * ore / 1000:.2f} kWh, "
              f"with the hot-water heat pump's 40 W circuit pump {(ricircolo + circuito) * ore / 1000:.2f} kWh")


if __name__ == "__main__":
    main()
