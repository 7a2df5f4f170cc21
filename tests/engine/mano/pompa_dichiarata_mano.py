"""Hand figures of a heat pump rated by its declared point (an archive row: power, COP, kind).

- UNI/TS 11300-4 rates a heat pump on its declared performance at the rating conditions of
  UNI EN 14511-2: A7/W35 for an air source, W10/W35 for a water source.
- The program's default tables (sources -7, 2, 7, 12, 15, 20, 35 degC; sinks 35, 45, 55 degC) give
  the shape; every capacity and every COP is scaled so the rating point reads the declared figures.
Run: python3 pompa_dichiarata_mano.py
"""

piccolaP35 = [3.88, 4.71, 6.42, 7.25, 7.47, 7.6, 7.6]
piccolaCOP35 = [2.36, 2.82, 3.69, 4.12, 4.24, 4.25, 4.25]
grandeP = [[11.2, 12.34, 16.18, 18.74, 21.75, 23.06, 25.04],
           [10.58, 11.65, 15.16, 17.79, 19.0, 20.52, 23.03],
           [9.96, 10.89, 14.0, 16.74, 18.0, 19.57, 22.13]]
grandeCOP = [[3.01, 3.25, 3.97, 4.46, 4.07, 4.24, 4.56],
             [2.32, 2.54, 3.13, 3.57, 3.77, 4.03, 4.46],
             [1.88, 2.03, 2.42, 2.85, 3.04, 3.28, 3.68]]


def punto(riga, acqua):
    # 7 degC is the third column; 10 degC three fifths of the way from 7 to 12
    return riga[2] + (riga[3] - riga[2]) * 0.6 if acqua else riga[2]


for nome, pn, cop, acqua in (("12 kW, COP 3.6, air", 12, 3.6, False), ("10 kW, COP 3.8, air", 10, 3.8, False),
                             ("12 kW, COP 3.6, water", 12, 3.6, True)):
    p0, c0 = punto(grandeP[0], acqua), punto(grandeCOP[0], acqua)
    print("%s: rating point %.3f kW COP %.3f; P(45, -7) %.5f; COP(55, 35) %.5f; P(35, 7) %.5f; COP(35, 7) %.5f"
          % (nome, p0, c0, grandeP[1][0] * pn / p0, grandeCOP[2][6] * cop / c0, grandeP[0][2] * pn / p0,
             grandeCOP[0][2] * cop / c0))
p0, c0 = punto(piccolaP35, False), punto(piccolaCOP35, False)
print("5 kW, COP 4.0, air: P(35, -7) %.5f; COP(35, 35) %.5f" % (piccolaP35[0] * 5 / p0, piccolaCOP35[6] * 4 / c0))
print("9 kW, COP 3.6, air: P(35, -7) %.5f; COP(55, 35) %.5f" % (piccolaP35[0] * 9 / p0, 2.69 * 3.6 / c0))
