"""The circulation pumps' heat given back to the heating water, month by month, from the rule.

UNI/TS 11300-2 (as the Lombardy calculation procedure restates it, Allegato H, eq. 8.39 and 8.45): the
distribution network's net loss is Q_ls,net = Q_ls - Q_ls,rvd - k W, W the pumps' electricity, k = 0.85
where the network's own losses are computed; with the precalculated distribution efficiencies
Q_ls,net = (1/eta_d - 1) Q_d,out, k = 0 for the distribution pump (the tables already hold its
recovery). The store connection pump's heat goes back to the water in either case. A month without
heating days has no heating network running, so nothing is given back to it.

The months of a Turin season (15 October to 15 April), a 45 W distribution pump at constant speed
(W = P t over the heating hours) and a 30 W store connection pump running every hour of each month.
Run: python3 calore_recuperato_pompe.py
"""

K = 0.85
days = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
heating = [31, 28, 31, 15, 0, 0, 0, 0, 0, 17, 30, 31]


def mj(watt, d):
    return watt * 24 * d / 1000 * 3.6


year = {True: 0.0, False: 0.0}
for i in range(12):
    w_d = mj(45, heating[i])       # distribution pump, heating hours only
    w_c = mj(30, days[i])          # connection pump, every hour of the month
    for network in (True, False):
        q = 0.0 if heating[i] <= 0 else K * w_c + (K * w_d if network else 0.0)
        year[network] += q
    print("month %2d: W_d %.3f, W_c %.3f MJ -> network %.4f, tabulated %.4f MJ" % (
        i + 1, w_d, w_c,
        0.0 if heating[i] <= 0 else K * (w_d + w_c),
        0.0 if heating[i] <= 0 else K * w_c))
print("year: network %.3f MJ, tabulated %.3f MJ" % (year[True], year[False]))
