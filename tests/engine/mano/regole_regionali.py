#!/usr/bin/env python3
"""Hand figures for the regional rules the program applies (Lombardia, and the national floor).

Method, written down before the program's code was read:

National floor (the region may ask more, never less):
  [DM]  DM 26/06/2015 All. 1 App. B Tab. 1-4 (transcription in morellid/skill-per-ingegneri,
        dm-26-06-2015-requisiti-minimi.md): column (1) "dal 1/7/2015", column (2) "dal 1/1/2021 per
        tutti gli edifici"; walls, roofs, floors, windows by zone A-F.
  [R28] D.Lgs. 28/2011 All. 3 § 1: shares 50 % hot water; 20 % total 31/5/2012-31/12/2013, 35 % from
        1/1/2014, 50 % from 1/1/2018 (DL 244/2016); § 3 P = S/K, K 80, 65, 50 from 1/1/2017; § 6
        public +10 %.  [R199] D.Lgs. 199/2021 All. III from 13/6/2022: 60 % / 60 %, P = 0.05 S new,
        0.025 S existing.
Lombardia:
  [L1] DGR X/3868 of 17/7/2015: "in Regione Lombardia i requisiti di prestazione energetica per
       «Edifici ad energia quasi zero» ... entreranno in vigore dal primo gennaio 2016 sia per gli
       edifici occupati da pubbliche amministrazioni ..., sia per tutti gli altri edifici"
       (geometradevidbaracca.com, sabiana.it, quotidianodelcondominio.it quote it).
  [L2] The new transmittances of windows postponed by one year: "il 20 novembre scorso ... la giunta
       regionale ha adottato un nuovo provvedimento, con cui si è stabilito che i nuovi valori di
       trasmittanza termica dei serramenti entreranno in vigore un anno dopo, il 1° gennaio del 2017"
       (City Life Magazine 23, p. 31); "Per gli interventi di riqualificazione energetica e
       ristrutturazione di 2° livello, tra i quali la sostituzione dei serramenti ... 1,4 W/mqK in
       zona E e 1,0 W/mqK in zona F" from 1/1/2017 (centrolegno.it on DDUO 176/2017; venerota.it).
       Read: Lombardia takes App. B column (2) for opaque elements from 1/1/2016 and for windows from
       1/1/2017; 1/10/2015-31/12/2015 the national column (1) (the regional transition).
  [L3] "Sono confermati ... gli obblighi relativi alle quote di produzione di energia da fonte
       rinnovabile già attivi in Lombardia dal gennaio 2016 per edifici nuovi e ristrutturati"
       (isomarket.it, on the Milleproroghe DL 244/2016); a nearly-zero-energy building meets the
       shares of D.Lgs. 28/2011 All. 3 § 1 c) (DM 26/06/2015 All. 1 § 3.4 b): 50 % and 50 %.
       Read: in Lombardia a title from 1/1/2016 bound as new is asked 50 % of the total, not 35 %.
  [L4] The power: the regional S/50 where it asks more than the national rule of the date (mended
       earlier this round; recomputed here as a check).
Edges: the boundary days 31/12/2015, 1/1/2016, 31/12/2016, 1/1/2017, 31/12/2017, 1/1/2018,
31/12/2020, 1/1/2021; a public building; a second-level renovation (no share before D.Lgs. 5/2026).
"""

COL1 = {  # zone: walls, roofs, floors, windows  [DM] App. B column (1)
    'A': (0.45, 0.34, 0.48, 3.20), 'B': (0.45, 0.34, 0.48, 3.20), 'C': (0.40, 0.34, 0.42, 2.40),
    'D': (0.36, 0.28, 0.36, 2.10), 'E': (0.30, 0.26, 0.31, 1.90), 'F': (0.28, 0.24, 0.30, 1.70)}
COL2 = {  # [DM] App. B column (2)
    'A': (0.40, 0.32, 0.42, 3.00), 'B': (0.40, 0.32, 0.42, 3.00), 'C': (0.36, 0.32, 0.38, 2.00),
    'D': (0.32, 0.26, 0.32, 1.80), 'E': (0.28, 0.24, 0.29, 1.40), 'F': (0.26, 0.22, 0.28, 1.00)}


def ymd(d):
    g, m, a = (int(x) for x in d.split('/'))
    return a * 10000 + m * 100 + g


def limiti(data, zona, lombardia):
    t = ymd(data)
    opachi = COL2 if t >= 20210101 or (lombardia and t >= 20160101) else COL1
    finestre = COL2 if t >= 20210101 or (lombardia and t >= 20170101) else COL1
    return opachi[zona][:3] + (finestre[zona][3],)


# [E1] Emilia-Romagna (energia.regione.emilia-romagna.it, the region's own pages; studiobrancaleone.it
# on DGR 1577/2014): total 35 % for titles from 31/5/2012 to 31/12/2016, 50 % from 1/1/2017 ("Non sono
# applicate dunque le disposizioni nazionali di cui al decreto legge 244/2016"); DGR 1261/2022 from
# 28/7/2022: 60 % / 60 % to 31/12/2023, 70 % / 70 % from 1/1/2024 (an 80 % step follows, its date not
# had). A region's figure is the floor of the national one, public building or not: the higher of the
# two, nothing extrapolated. Under D.Lgs. 28/2011 All. 3 § 6 raises "gli obblighi" that bind the
# building, the region's where higher: the higher of the two, then + 10 % for a public building; under
# D.Lgs. 199/2021 the public buildings' own 65 % against the region's share for every building.
# [T1] Provincia autonoma di Trento, building regulation in force from 1/10/2022: "per gli interventi di
# nuova costruzione ... una percentuale minima che si alza dal 50% al 65%" of the heat needs' renewable
# cover (the province's press release, agenziagiornalisticaopinione.it, labusa.info), read as the total's;
# new buildings only (not relevant renovations).
REGIONALI = {
    'Trento': [(20221001, 99991231, 0.0, 0.65)],
    'Lombardia': [(20160101, 99991231, 0.50, 0.50)],
    'Emilia-Romagna': [(20120531, 20161231, 0.50, 0.35), (20170101, 20220727, 0.50, 0.50),
                       (20220728, 20231231, 0.60, 0.60), (20240101, 99991231, 0.70, 0.70)],
}


def quote(data, nuovo, pubblico, regione):
    t = ymd(data)
    if t < 20120531 or not nuovo:
        return 0, 0
    d199 = t >= 20220613
    if d199:
        acs = tot = 0.60
    else:
        acs = 0.5
        tot = 0.2 if t <= 20131231 else 0.35 if t <= 20171231 else 0.5
    for dal, al, a, b in REGIONALI.get(regione, []):
        if dal <= t <= al:
            acs, tot = max(acs, a), max(tot, b)
    if pubblico:
        acs, tot = (max(acs, 0.65), max(tot, 0.65)) if d199 else (acs * 1.1, tot * 1.1)
    return acs, tot


def potenza(data, S, nuovo, pubblico, lombardia):
    t = ymd(data)
    if t < 20120531:
        return 0
    if t >= 20220613:
        p = (0.05 if nuovo else 0.025) * S
    else:
        K = 80 if t <= 20131231 else 65 if t <= 20161231 else 50
        p = S / K
    if lombardia:
        p = max(p, S / 50)
    return p * (1.1 if pubblico else 1)


# [L1], [E2] The reference building that sets the limits: App. A column (1) to 31/12/2018 for public
# buildings, 31/12/2020 for the others ([DM] columns "(2) dal 1/1/2019 per edifici pubblici/a uso pubblico
# e dal 1/1/2021 per tutti gli altri"); where a region brought the nearly-zero-energy requirements forward,
# column (2) from its date: Lombardia every building from 1/1/2016 [L1]; Emilia-Romagna public buildings
# from 1/1/2017 ("dal 1° gennaio 2017 per la realizzazione di edifici di nuova costruzione occupati da
# pubbliche amministrazioni ... dovranno essere rispettati i requisiti previsti per gli 'edifici a energia
# quasi zero'", energia.regione.emilia-romagna.it) and the others from 1/1/2019 ("il 1° gennaio 2019 anche
# per quelli privati", City Life Magazine 23 p. 31).
APP_A_E = {1: (0.30, 0.25, 0.30, 1.80), 2: (0.26, 0.22, 0.26, 1.40)}  # zone E walls roofs floors windows


def colonna_riferimento(data, regione, pubblico):
    t = ymd(data)
    dal2 = 20190101 if pubblico else 20210101
    if regione == 'Lombardia':
        dal2 = 20160101
    elif regione == 'Emilia-Romagna':
        dal2 = 20170101 if pubblico else 20190101
    return 2 if t >= dal2 else 1


if __name__ == '__main__':
    print('# the limits reference column, zone E: region public date -> column, U')
    for r, p, d in (('Lombardia', 0, '31/12/2015'), ('Lombardia', 0, '01/01/2016'), ('Lombardia', 1, '10/10/2016'),
                    ('Lombardia', 0, '31/12/2020'), ('Emilia-Romagna', 0, '31/12/2018'),
                    ('Emilia-Romagna', 0, '01/01/2019'), ('Emilia-Romagna', 1, '31/12/2016'),
                    ('Emilia-Romagna', 1, '01/01/2017'), ('Piemonte', 0, '01/01/2019')):
        c = colonna_riferimento(d, r, p)
        print(r, p, d, c, APP_A_E[c] if not (r == 'Lombardia' and c == 1) else '(the region\'s 2015 set, not settled)')
    print('# App. B limits: date zone region -> walls roofs floors windows')
    for d in ('31/12/2015', '01/01/2016', '31/12/2016', '01/01/2017', '31/12/2020', '01/01/2021'):
        for z in 'EF':
            for l in (True, False):
                print(d, z, 'Lombardia' if l else 'Piemonte', '%.2f %.2f %.2f %.2f' % limiti(d, z, l))
    print('# shares (new building): date public region -> hot water, total')
    for d in ('31/05/2012', '31/12/2013', '31/12/2015', '01/01/2016', '01/01/2017', '31/12/2017', '01/01/2018',
              '27/07/2022', '28/07/2022', '30/09/2022', '01/10/2022', '31/12/2023', '01/01/2024', '03/08/2026'):
        for p in (False, True):
            for r in ('Lombardia', 'Emilia-Romagna', 'Trento', 'Piemonte'):
                print(d, 'pubblico' if p else 'privato', r, '%.3f %.3f' % quote(d, True, p, r))
    print('# power, S = 100 m2: date kind region -> kW')
    for d, n in (('01/06/2013', True), ('01/06/2015', True), ('01/06/2019', True), ('10/10/2024', True),
                 ('10/10/2024', False)):
        for l in (True, False):
            print(d, 'nuovo' if n else 'esistente', 'Lombardia' if l else 'Piemonte',
                  '%.3f' % potenza(d, 100, n, False, l))
