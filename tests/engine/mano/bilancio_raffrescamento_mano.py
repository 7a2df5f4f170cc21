#!/usr/bin/env python3
"""Hand figures of the cooling service's balance by subsystem (UNI/TS 11300-3), and of the heat an
air unit's recovery gives the outdoor air.

Cooling, each zone's plant (UNI/TS 11300-3, the chain from the rooms back to the machine):
  Q_l,e  = Q_C,nd (1 - eta_e) / eta_e                 emission (terminals)
  Q_l,rg = (Q_C,nd + Q_l,e) (1 - eta_rg) / eta_rg     control
  Q_l,d  = 0, Q_l,s = 0                               no network or store data in the project
  Q_Cr   = Q_C,nd + Q_l,e + Q_l,rg + Q_l,d + Q_l,s    what the machines remove
  E_el   = Q_Cr / EER_mean                            their electricity; EER_mean = Q_Cr / E_el
The subsystems' efficiencies of the service in a month are out / in of each subsystem:
  eta_e = Q_C,nd / (Q_C,nd + Q_l,e), eta_rg = (Q_C,nd + Q_l,e) / (Q_C,nd + Q_l,e + Q_l,rg).
eta_e by terminal kind and eta_rg by control kind are the program's tables (the standard's prospetti
were not had as text): terminals 0 and 5 0.98, 1-4 0.97; control 0-7 0.84 0.90 0.93 0.95 0.97 0.94
0.96 0.98.

The recovery (the air unit's, a heating-days term): the outdoor air leaves it at
  theta_out = theta_e + eps (theta_in - theta_e), eps = 0.8 x nominal
and the heat it gives is rho c q (theta_out - theta_e) t, rho c = 1200 J/(m3 K).
"""

ETA_E = {0: 0.98, 1: 0.97, 2: 0.97, 3: 0.97, 4: 0.97, 5: 0.98}
ETA_RG = [0.84, 0.90, 0.93, 0.95, 0.97, 0.94, 0.96, 0.98]


def zona(q, terminali, regolazione):
    e = ETA_E[terminali]
    rg = ETA_RG[regolazione]
    l_e = q * (1 - e) / e
    l_rg = (q + l_e) * (1 - rg) / rg
    return {"Q": q, "l_e": l_e, "l_rg": l_rg, "Qcr": q + l_e + l_rg}


def servizio(zone):
    s = {k: sum(z[k] for z in zone) for k in ("Q", "l_e", "l_rg", "Qcr")}
    s["in_e"] = s["Q"] + s["l_e"]
    s["eta_e"] = s["Q"] / s["in_e"]
    s["eta_rg"] = s["in_e"] / s["Qcr"]
    return s


def recupero(theta_e, theta_in, nominale, portata, ore):
    eps = nominale - nominale / 5
    uscita = theta_e + eps * (theta_in - theta_e)
    return uscita, 1200 * portata * (uscita - theta_e) * ore / 3600 / 1000 * 3.6   # MJ


if __name__ == "__main__":
    # The generation test's July: zone A 1,000 MJ through fan coils (kind 1) on a zone thermostat
    # (kind 1), zone B 600 MJ through split units (kind 0) on a modulating control (kind 5); a third
    # zone with 400 MJ of need and no plant is not cooled.
    a, b = zona(1000, 1, 1), zona(600, 0, 5)
    s = servizio([a, b])
    for nome, z in (("A", a), ("B", b)):
        print(f"zone {nome}: Q_l,e {z['l_e']:.4f}  Q_l,rg {z['l_rg']:.4f}  Q_Cr {z['Qcr']:.4f} MJ")
    print(f"service: Q_C,nd {s['Q']:.4f}  Q_l,e {s['l_e']:.4f}  Q_l,rg {s['l_rg']:.4f}  "
          f"terminals' input {s['in_e']:.4f}  Q_Cr {s['Qcr']:.4f} MJ")
    print(f"         eta_e {s['eta_e']:.6f}  eta_rg {s['eta_rg']:.6f}")
    # The one-zone house's January (tests/engine/mano/uta_mano.py's): 158.4 m3/h, outdoor 0.4 degC,
    # the duct bringing the zone's 20 degC air to the recovery unchanged, nominal 0.75, 744 h.
    u, q = recupero(0.4, 20.0, 0.75, 158.4, 744)
    print(f"recovery: outlet {u:.4f} degC, heat {q:.3f} MJ")
