#!/usr/bin/env python3
"""The check of arithmetic in the export writers, on lines of its own: each form of a figure built from
result fields is found, each unit conversion and plain read is let through.

    prova_aritmetica_esportazioni.py ROOT
"""
import pathlib
import sys

radice = pathlib.Path(sys.argv[1]).resolve()
sys.path.insert(0, str(radice / "scripts"))
import controlla_aritmetica_esportazioni as c  # noqa: E402

nomi, campi = c.nomi_risultati(radice)

# Each must be found: a sum over months, a share, a power over days, a difference, a ratio, a member of
# the balance record summed, a writer's own summing helper.
TROVARE = [
    "for (int m = 1; m <= 12; ++m) utile += QW_gn_out_Mese[std::size_t(m)];",
    "return Qh_W_Mese[m] * QuotaAcs(z);",
    "return EnergiaGiorni(Phi_r_zona[z][m], GGme_raffrescamento[m][z]);",
    "KWh(ingresso - Q_H_netto_zona[m][z])",
    "D4(e > 0 ? Q_H_netto_zona[m][z] / e : 0)",
    "float x = Bilancio(s, m).perdite[1] + y;",
    "KWh(MeseOAnno(ProdottaPV, m))",
    "D2(Anno<QhTr>(i.zona))",
    "Numero(float(double(Qh_W_tot) / double(divisore) / 3.6))",
    "const float q = energia_fossile_nearby[0].Totale / superficie;",
    "Stato().bilancio_zone.acs[0][z] * 2",
    "D2(VolumeAcquaCaldaCalcolo() * QuotaAcs(i.zona))",
    "usata += FotovoltaicoUtilizzatoMese(m).H;",
    "return Phi_r_znr[j][m] * 24 / 1000;",
]
# Each must pass: conversions by 3.6, 1000, 100 and a heating value, a cast around the field, reads.
PASSARE = [
    "KWh(Qh_W_Mese[m])",
    "D4(EPI_nren[oggetto].H)",
    "D4(energia_primaria_ren[0].*servizio / 3.6f)",
    "TestoNumero(double(E_el_pv_out_tot) / 3.6)",
    "Numero(rinno_perc_tot * 100.0f)",
    "D4(potenza_ausiliari / 1000)",
    "Q = energia_fossile_nearby[0].Totale / pci;",
    "if (Qgn_out_tot > 0 && QW_gn_out_tot < 1) return;",
    "const int k = i.mese - 1; KWh(Mese(B().riscaldamento.fabbisogno, i.zona, i.mese))",
    "s.superficie * 2 + altro.perdite_tubo",
    "Foglia(n, \"annoCostruzione\", Anno(d_.anno_costruzione));",
    "// a comment: Qh_W_Mese[m] * quota",
    "QStringLiteral(\"Qh_W_tot / area\")",
    "D4(EPgl_nren())",
]

falliti = 0
for riga in TROVARE:
    if not c.esamina(riga, nomi, campi):
        print("not found: " + riga)
        falliti += 1
for riga in PASSARE:
    trovati = c.esamina(riga, nomi, campi)
    if trovati:
        print("found where none: " + riga + " " + str(trovati))
        falliti += 1
if falliti:
    sys.exit(1)
print(f"{len(TROVARE)} forms found, {len(PASSARE)} conversions and reads let through")
