"""A boiler making both services: its input and its own auxiliaries shared month by month.

Rule (UNI/TS 11300-2:2014, combined generators for heating and hot water, as known: the text not at
hand): the generator's losses and auxiliary energy are shared between the services in proportion to
the heat each asks of the generator in the month,
    k_W = Q_W,gn,out / (Q_H,gn,out + Q_W,gn,out),   k_H = 1 - k_W
    E_gn,in,W = k_W E_gn,in          W_gn,aux,W = k_W W_gn,aux
while the auxiliaries of the heating's own subsystems (the distribution pump W_H,d, the emitters'
W_H,e) stay the heating's. A month without heating days gives the whole generator to the hot water.

Case: the boiler house of the engine tests (100 m², Turin) on a 24 kW standard gas boiler by the
directive method that also makes the hot water, with a 50 W constant-speed distribution pump (24 h on
each heating day: 31 days in January, 15 in April, none in July). The generator's heats, input and
own auxiliaries (MJ) are the calculation's upstream figures.
"""

casi = {
    # month: (heating days, Q_H,gn,out, Q_W,gn,out, E_gn,in, W_gn,aux)
    1: (31, 6717.6709, 544.6526, 8132.1001, 85.5655),
    4: (15, 967.4262, 527.0832, 2519.9873, 48.2207),
    7: (0, 0.0, 544.6526, 2115.3257, 43.5801),
}
for m, (gg, qh, qw, e_in, aux) in casi.items():
    k_w = qw / (qh + qw)
    pompa = 50 * 24 * gg * 3600 / 1e6          # MJ
    fuel_w, fuel_h = k_w * e_in, (1 - k_w) * e_in
    el_w, el_h = k_w * aux, (1 - k_w) * aux + pompa
    print(f"month {m:2d} k_W {k_w:.6f} fuel H {fuel_h:.3f} W {fuel_w:.3f} MJ; electricity H {el_h:.3f} W {el_w:.3f} MJ "
          f"(pump {pompa:.2f}); all heating auxiliaries by k_W (fault): W {k_w * (aux + pompa):.3f}")
