#!/usr/bin/env python3
"""Hand figures for the renewable obligations over kind of works x title date x region x public
building x historic centre (docs/ledger/matrice_verifiche.md), and for a replaced generator's two
routes. Written from the sources below before the program's tables were read.

  [R28]  D.Lgs. 28/2011 art. 11 and All. 3: new buildings and relevant renovations (art. 2 c. 1 m:
         more than 1000 m2 with the whole envelope renovated). All. 3 § 1: 50 % of the hot water; of
         the total 20 % (titles 31/5/2012-31/12/2013), 35 % (1/1/2014-31/12/2016, and through 2017 by
         DL 244/2016), 50 % (from 1/1/2018). § 3: P = S / K, K 80, 65, 50 from 1/1/2017. § 6: public
         buildings +10 % (shares and power).
  [ZA]   D.Lgs. 28/2011 art. 11: in the zones A of DM 1444/1968 the percentages of All. 3 are halved
         ("Per i centri storici è prevista una riduzione del 50% delle suddette percentuali",
         operepubbliche.blogspot.com 2012/06); the power is no percentage and stays.
  [R199] D.Lgs. 199/2021 All. III from 13/6/2022: 60 % / 60 %, public 65 % / 65 %; P = 0.05 S new,
         0.025 S existing, public +10 %. Its art. 26 c. 1-5 (Gazzetta Ufficiale text) halve nothing in
         the zones A, and art. 26 replaces art. 11 of D.Lgs. 28/2011: no halving from this date, a
         Lombardy first-level renovation bound by the region included.
  [P6]   D.Lgs. 28/2011 All. 3 § 6 raises "gli obblighi" that bind the building: the region's where
         it asks more, so the region's share is raised (Lombardia's 50 % of the total of a public new
         building of 2016-2017 becomes 55 %, as a public first-level renovation's).
  [L16]  Lombardia, DGR X/3868/2015 from 1/1/2016: new buildings and first-level renovations meet the
         nearly-zero-energy requirements, so All. 3 § 1 c): 50 % / 50 % ("gli obblighi relativi alle
         quote ... già attivi in Lombardia dal gennaio 2016 per edifici nuovi e ristrutturati",
         isomarket.it); DGR XI/2480/2019 on the same: a first-level renovation is bound whatever its
         area. P = S / 50 where it asks more than the national rule.
  [L17]  Lombardia's note of 12/1/2017: DL 244/2016's delay holds "unicamente nei casi di
         ristrutturazione di edifici con superficie utile superiore a 1.000 mq che non ricadono anche
         nella definizione di ristrutturazione importante di primo livello" (formazioneacai.com,
         confindustriabergamo.it, buildnews.it): such a renovation keeps 35 % in 2017.
  [G]    DM 26/06/2015 All. 1 § 5.3.1 as a review of the program quotes it: a) eta_H at least the reference's; d)
         a) deemed met where the new generator reaches 90 + 2 log10(Pn) % at full load. d) suffices;
         where it fails, a) decides.
"""
import math


def ymd(d):
    g, m, a = (int(x) for x in d.split('/'))
    return a * 10000 + m * 100 + g


def obblighi(data, lavori, rilevante, pubblico, lombardia, zona_a, S):
    """lavori: 'nuovo', 'primo', 'secondo'. Returns (acs, totale, potenza kW)."""
    t = ymd(data)
    if t < 20120531:
        return 0, 0, 0
    d28 = t <= 20220612
    vincolato = lavori == 'nuovo' or rilevante
    primo_lomb = lombardia and lavori == 'primo' and not rilevante and t >= 20160101 and t <= 20260802
    if not vincolato and not primo_lomb:
        return 0, 0, 0
    if primo_lomb:
        acs, tot = 0.50, 0.50
        if pubblico:
            acs, tot = acs * 1.1, tot * 1.1
        P = S / 50
    elif d28:
        acs = 0.50
        tot = 0.20 if t <= 20131231 else 0.35 if t <= 20171231 else 0.50
        K = 80 if t <= 20131231 else 65 if t <= 20161231 else 50
        P = S / K
        if lombardia and t >= 20160101 and lavori != 'secondo':
            acs, tot = max(acs, 0.50), max(tot, 0.50)
        if pubblico:
            acs, tot = acs * 1.1, tot * 1.1
        if lombardia:
            P = max(P, S / 50)
    else:
        acs = tot = 0.65 if pubblico else 0.60
        P = (0.05 if lavori == 'nuovo' else 0.025) * S
        if lombardia:
            P = max(P, S / 50)
    if pubblico:
        P *= 1.1
    if zona_a and d28:
        acs, tot = acs / 2, tot / 2
    return acs, tot, P


# (data, lavori, rilevante, pubblico, lombardia, zona A, S)
CASI = [
    ('15/06/2017', 'primo', False, False, True, False, 96),    # Milan house: 50 / 50 / 1.92 kW
    ('01/01/2021', 'primo', False, False, True, False, 96),
    ('01/01/2021', 'primo', False, False, False, False, 96),   # the same in Rome: nothing
    ('31/12/2015', 'primo', False, False, True, False, 96),    # before DGR X/3868 applies
    ('01/01/2021', 'primo', False, True, True, False, 96),     # public: 55 / 55, 2.112 kW
    ('01/01/2021', 'primo', False, False, True, True, 96),     # historic centre: 25 / 25, 1.92 kW
    ('10/10/2024', 'primo', False, False, True, False, 96),    # the region's binding goes on
    ('10/10/2024', 'primo', False, False, True, True, 96),       # zone A after 13/6/2022: 50 / 50
    ('13/06/2022', 'primo', False, False, True, True, 96),
    ('12/06/2022', 'primo', False, False, True, True, 96),       # the day before: 25 / 25
    ('10/10/2024', 'primo', False, True, True, True, 96),        # public: 55 / 55, 2.112 kW
    ('01/01/2016', 'nuovo', False, True, True, False, 100),      # [P6] public new: 55 / 55
    ('15/06/2017', 'nuovo', False, True, True, False, 100),
    ('15/06/2017', 'secondo', True, False, True, False, 677.5),  # 1,200 m2 envelope: 35 %, 13.55 kW
    ('15/06/2017', 'primo', True, False, True, False, 677.5),    # first level: 50 %
    ('15/06/2017', 'nuovo', False, False, True, False, 677.5),   # new: 50 %
    ('15/06/2017', 'secondo', True, False, False, False, 677.5),
    ('15/06/2017', 'secondo', True, False, True, True, 677.5),   # 17.5 %
    ('01/03/2021', 'nuovo', False, False, False, True, 100),     # 25 / 25, 2 kW
    ('01/03/2021', 'nuovo', False, True, False, True, 100),      # public: 27.5 / 27.5, 2.2 kW
    ('12/06/2022', 'nuovo', False, False, False, True, 100),
    ('13/06/2022', 'nuovo', False, False, False, True, 100),     # D.Lgs. 199/2021: 60 / 60, 5 kW
    ('01/06/2013', 'nuovo', False, False, False, True, 100),     # 25 / 10, 1.25 kW
]


def generatore(Pn, rend100, etaH, etaH_lim):
    limite = (90 + 2 * math.log10(min(Pn, 400))) / 100
    d = rend100 >= limite
    a = etaH >= etaH_lim
    return limite, d, a, d or a


if __name__ == '__main__':
    for c in CASI:
        acs, tot, P = obblighi(*c)
        print(f'{c}: acs {acs:.4f} totale {tot:.4f} P {P:.4f} kW')
    # An 80 kW boiler: 93.0 % against 93.81 %, eta_H 0.7575 against 0.7413: by a).
    for caso in [(80, 0.930, 0.7575, 0.7413), (80, 0.930, 0.7300, 0.7413), (80, 0.940, 0.7300, 0.7413)]:
        print(caso, generatore(*caso))
