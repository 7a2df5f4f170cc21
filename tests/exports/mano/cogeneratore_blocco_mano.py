#!/usr/bin/env python3
"""Hand figures for the generation block (QgOut, Qlg, ETAg, the fuels) of a service a cogenerator serves
with a boiler behind it, in the complete and the national extended files.

Method, written before reading the exporter:
  - the unit's first-law balance (UNI/TS 11300-4, cogeneration, as it is known: its text is sold and
    no public copy of its clause could be had): the fuel it burns, E_CHP,in, gives its heat
    Q_CHP,out = eta_T E_CHP,in and its electricity W_CHP,out = eta_E E_CHP,in; the rest,
    E_CHP,in - Q_CHP,out - W_CHP,out, is lost. No text found allocates part of E_CHP,in to the
    electricity inside the thermal block; D.Lgs. 20/2007 All. III defines the unit's thermal efficiency
    as its useful heat over the whole fuel that makes the heat and the electricity;
  - the unit and the boiler behind it are the service's generation subsystem (the schema lists a
    cogenerator among the generators of a generation list, in parallel with the boiler). So:
      QgOut = Q_CHP,out + Q_boiler (the heat asked of the generation),
      fuels = E_CHP,in + E_boiler (what the generation burns, one block per fuel: the unit's fuel is
              charged at the boiler's fuel),
      Qlg   = (E_CHP,in - Q_CHP,out - W_CHP,out) + (E_boiler - Q_boiler) (what is lost, not the
              electricity, which is a product),
      ETAg  = QgOut / fuels,
    and the block closes as fuels = QgOut + Qlg + W_CHP,out;
  - the unit follows the heat load up to its thermal power over the hours each load exists
    (tests/engine/mano/cogenerazione_mano.py); a unit of 1 kW electric, 2.5 kW thermal at
    eta_T 0.6 (eta_E = 1 x 0.6 / 2.5 = 0.24), the boiler house's hot water 150 l a day from 15 to
    40 degC through the heating plant (a system of kind 0 without a network: 12 % of the need lost),
    Turin's heating season 15 October to 15 April.

Run: python3 cogeneratore_blocco_mano.py
"""

ETA_T, ETA_E = 0.6, 0.24
PTH = 2.5  # kW


def unita(calore_kwh):
    """The unit's fuel, electricity and losses for its heat, kWh."""
    fuel = calore_kwh / ETA_T
    elettricita = fuel * ETA_E
    return fuel, elettricita, fuel - calore_kwh - elettricita


def main():
    # July: the hot water alone, all of it the unit's (744 h x 2.5 kW is far above it).
    qw = 1.162 * 150 * 25 * 31 / 1000  # kWh
    carico = qw * 1.12
    fuel, el, perdite = unita(carico)
    print(f"July, hot water: need {qw:.2f} kWh, QgOut {carico:.2f} kWh (the unit's, within {744 * PTH:.0f} kWh)")
    print(f"  fuels {fuel:.3f} kWh (the boiler's alone: 0), Qlg {perdite:.2f} kWh (before 0), "
          f"ETAg {carico / fuel:.4f}, the unit's electricity {el:.2f} kWh")
    print(f"  closes: {carico:.2f} + {perdite:.2f} + {el:.2f} = {carico + perdite + el:.2f} = {fuel:.2f}")
    # January, heating every day: the unit at its power all month when the load is above it; its heat
    # shared between heating and hot water as the load is, its fuel and losses with it.
    pieno = 31 * 24 * PTH
    fuel, el, perdite = unita(pieno)
    print(f"January, the unit at full power: heat {pieno:.2f} kWh, fuel {fuel:.2f} kWh, "
          f"electricity {el:.2f} kWh, losses {perdite:.2f} kWh (heating and hot water together)")


if __name__ == "__main__":
    main()
