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
# the balance record summed, a writer's own summing helper, and the forms below.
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
    # A ratio, a share or a difference formed by a helper of the writer's from what it is given: each
    # call with a result or a field of the balance among its arguments, and, in a macro, with the
    # macro's own parameters.
    "float Rapporto(float a, float b) { return b > 0 ? a / b : 0; }\n"
    "QString e = D4(Rapporto(BilC(m).fabbisogno, FreddoC<&FreddoBilancio::ingresso_emissione>(m)));",
    "const auto quota = [](float ren, float tot) { return tot > 0 ? 100 * ren / tot : 0; };\n"
    "QString q = D2(quota(EPI_ren[0].W, EPI_tot[0].W));",
    "float Eta(float a, float b) { return a / b; }\nQString g = D4(Eta(BilC(m).CaloreGenerazione(), x));",
    "ValoriServizi Parte(const ValoriServizi &t, const ValoriServizi &n) { return {t.H - n.H, t.C - n.C}; }\n"
    "#define RIF(p, tot, nren) \\\n    SERVIZI(p, Parte(tot, nren), 0)\n",
    # Two numbers kept from the balance, divided.
    "const float e = BilC(m).fabbisogno;\nconst float i = BilC(m).freddo.ingresso_emissione;\nQString t = D4(i > 0 ? e / i : 0);",
    # The store's records as the view hands them out: their fields summed or scaled.
    "D4(r.Vettori().EPI_nren[0].H + r.Vettori().EPI_nren[0].W)",
    "KWh(m > 0 ? r.Acs().Q_l_W_s[m] * quota : 0)",
    # A paper's own difference of two of the record's series.
    "return r.Riepilogo().Qt_Mese[m] - r.Riepilogo().Qu_Mese[m];",
    # A writer's alias of a result, summed.
    "const ValoriServizi &Totale() { return EPI_tot[0]; }\nQString s = D2(Totale().H + Totale().W);",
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
    # A layer's resistance from its material's data, and a one-argument conversion helper, called.
    "R CalcolaStrato(float spessore, float conducibilita) { return {spessore / conducibilita}; }\n"
    "const R r = CalcolaStrato(l.spessore, m.conducibilita);",
    "float KWhDa(float mj) { return mj / 3.6f; }\nQString k = KWhDa(Qh_W_Mese[m]);",
    # A number kept from a result, converted.
    "const float u = acs ? QW_gn_out_tot : Qgn_out_tot;\nQString t = D4(u / 3.6f);",
    # A text member spelt like a field, joined to a text.
    "s.fabbisogno += QStringLiteral(\"|PDC\");",
    "t = QStringLiteral(\"Q \") + r.fabbisogno;",
    # A member's efficiency read whole.
    "D4(BilC(m).Sottosistema(SS::Emissione).Rendimento())",
]

# A writer reads the results through the view handed to it: each read past it must be found, each
# read through it let through.
vietati, fattori = c.nomi_vietati(radice, nomi)
LETTURE_TROVARE = [
    "const float utile = acs ? QW_gn_out_tot : Qgn_out_tot;",
    "D4(EPI_nren[oggetto].H)",
    "D2(Stato().bilancio_zone.Cm_edificio)",
    "const BilancioServizioMese anno = BilancioAnno(ServizioBilancio::AcquaCalda);",
    "D2(FattoriVettoreBilancio(VettoreBilancio::Elettricita).nren)",
    "D2(std::max(0.0f, EP_H_nd_rif_classe))",
    "D4(COP_medio_mensile_PDC[m])",
    "D2(d.fp_n_ren_ele)",
    "Testo(f, \"FattoreConversioneEnergiaPrimariaRen\", D2(DatiProgetto.fp_ren_bio));",
    # Kept in a local: the read is still past the view.
    "const float x = EP_H_nd;",
    "double a = 0, b = Yie;",
    # A parameter spelt like a global is its function's own only: another function reads the global.
    "float Faccia(float EP_H_nd) { return EP_H_nd; }\nfloat Calcolo() { return Faccia(EP_H_nd); }",
]
LETTURE_PASSARE = [
    "D4(r.Prestazione().Yie)",
    "D4(r.CaloreUtileGenerazione(ServizioBilancio::AcquaCalda) / 3.6f)",
    "D2(r.FattoriVettore(g->vettore, combustibile).nren)",
    "D2(g.fp_nren)",
    "return EsitoEsportazione::Stato::Scritto;",
    "if (c.stato == EsitoControlloSchema::Stato::SchemaNonDisponibile) return;",
    "const float EPglNren = r.Vettori().EPI_nren[oggetto].Totale;",
    # A writer's own number spelt like a global: a member, a parameter, a local.
    "struct Figure { double EPHnd = 0, Asol = 0, Yie = 0; bool YieCalcolato = true; };",
    "const char *FacciaInverno(float EP_H_nd, float limite);",
    "const char *FacciaInverno(float EP_H_nd, float limite) { return EP_H_nd <= limite ? \"A\" : \"B\"; }",
]

# The papers' and the window's presentation figures: let through in their own file and function only.
GRAFICO = "Grafico GraficoApporti() { const double G = double(r.Riepilogo().Qi_Totale) + x; return G; }"
YIE = "Figure CalcolaFigureFabbricato(int v) { f.Yie = double(r.Prestazione().Yie) * area; return f; }"
PRESENTAZIONE_PASSARE = [("src/results/grafici_risultati.cpp", GRAFICO), ("src/documents/ape/figure_certificato.cpp", YIE)]
PRESENTAZIONE_TROVARE = [
    ("src/documents/ape/dettaglio.cpp", GRAFICO),
    ("src/results/grafici_risultati.cpp", GRAFICO.replace("GraficoApporti", "GraficoNuovo")),
    ("src/documents/ape/figure_certificato.cpp", YIE.replace("CalcolaFigureFabbricato", "CalcolaFigureVettori")),
    ("src/documents/ape/figure_certificato.cpp", YIE.replace("* area", "- altro")),
    ("src/results/griglie_zone.cpp", "float Ore(int m) { return r.Stagione().GGme_zona[m][z] / 24; }"),
]


def prova(trovare, passare, esamina, mancato, di_troppo):
    """Each line of `trovare` must give a place, none of `passare`; the number of lines that do not."""
    falliti = 0
    for riga in trovare:
        if not esamina(riga):
            print(mancato + riga)
            falliti += 1
    for riga in passare:
        trovati = esamina(riga)
        if trovati:
            print(di_troppo + riga + " " + str(trovati))
            falliti += 1
    return falliti


falliti = prova(LETTURE_TROVARE, LETTURE_PASSARE, lambda r: c.letture_vietate(r, vietati, fattori),
                "read past the view not found: ", "read through the view found: ")
falliti += prova(TROVARE, PASSARE, lambda r: c.esamina(r, nomi, campi), "not found: ", "found where none: ")
for rel, testo in PRESENTAZIONE_PASSARE + PRESENTAZIONE_TROVARE:
    trovati = c.esamina(testo, nomi, campi)
    if not trovati:
        print(f"no place at all in {rel}: {testo}")
        falliti += 1
    resta = c.presentazione(rel, testo, trovati)
    if bool(resta) != ((rel, testo) in PRESENTAZIONE_TROVARE):
        print(f"presentation figure {'let through' if not resta else 'found'} in {rel}: {testo} {resta}")
        falliti += 1
if falliti:
    sys.exit(1)
print(f"{len(TROVARE)} forms found, {len(PASSARE)} conversions and reads let through, "
      f"{len(LETTURE_TROVARE)} reads past the view found, {len(LETTURE_PASSARE)} through it let through")
