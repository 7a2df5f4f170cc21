#!/usr/bin/env python3
"""Finds arithmetic on the calculation's results in the export writers.

Every file the program exports reads its figures from the calculation's own balance: a writer converts
units, it never forms a sum, a split, a difference, a product or a ratio of result fields. This check
reads the result names the engine declares (the global names of the result store in src/engine/stato_*.h
and nomi_risultati.h, the functions there that return results, and the fields of the balance records read
through `.` or `->`) and lists every place in
src/exports/ where such a name stands beside + - * / (or += -= *= /=) with anything but a unit
conversion: a division or product by 3.6, 1000, 100 or 1e6 (with or without a float suffix), or by a
fuel's heating value; and every call of the writers' own summing helpers. A figure passed whole to a
helper of the writer's that forms it is not seen: the helpers named in SOMMATORI are the known ones.

    controlla_aritmetica_esportazioni.py ROOT

Every place found fails the check.
"""
import pathlib
import re
import sys

# Files of the store whose `extern ... &name` lines are the result names.
DICHIARAZIONI = [
    "src/engine/stato_calcolo.h",
    "src/engine/stato_acs_rinnovabili.h",
    "src/engine/stato_energia_primaria.h",
    "src/engine/stato_fabbisogno.h",
    "src/engine/stato_freddo_pdc.h",
    "src/engine/stato_indici.h",
    "src/engine/stato_riferimento.h",
    "src/engine/stato_servizi.h",
    "src/engine/nomi_risultati.h",
]
# Headers whose functions returning a number or a set of services' numbers read results too.
FUNZIONI = [
    "src/engine/nomi_risultati.h",
    "src/engine/stato_energia_primaria.h",
    "src/engine/moduli_acs_rinnovabili.h",
]
# Further engine functions of results the writers call.
FUNZIONI_NOMINATE = {"QuoteAcquaCaldaZone", "VolumeAcquaCaldaCalcolo"}
# Balance records whose fields, read through `.` or `->`, are results too.
RECORD = {
    "src/engine/bilancio_servizi.h": ["BilancioServizioMese", "QuotaGeneratoreBilancio"],
    "src/engine/bilancio_zone.h": ["BilancioPerZona", "BilancioNonRiscaldata", "SottosistemaZona", "InvolucroZona"],
}
# Fields too common a word to be told from a local's member: left out.
CAMPI_ESCLUSI = {"tipo", "vettore", "generatore", "H", "C", "W", "V", "L", "T", "Totale"}

# A unit conversion: the other operand of the operator.
CONVERSIONE = re.compile(
    r"^(?:3\.6|1000|1000\.0|100|100\.0|1e3|1e6|1\.0e6|1e-3|0\.001)(?:f|F)?(?![\w.])|^(?:pci|pcs|PCI|PCS)\b")
OPERATORI = ("+=", "-=", "*=", "/=", "+", "-", "*", "/")
# The writers' own helpers that form a figure whatever they are given: a sum over months or zones, an
# energy from a power and days. Any call of one is a place.
SOMMATORI = {"MeseOAnno", "SommaZone", "EnergiaGiorni", "EfficienzaAnno"}
# `Anno<F>` sums a series over the months; `Anno(n)` elsewhere is a year's text.
SOMMATORI_MODELLO = {"Anno"}

TOKEN = re.compile(r"""
    (?P<commento>//[^\n]*|/\*.*?\*/)
  | (?P<stringa>"(?:\\.|[^"\\])*"|'(?:\\.|[^'\\])*')
  | (?P<numero>\d[\w.]*)
  | (?P<nome>[A-Za-z_]\w*)
  | (?P<op>->\*|->|\.\*|\+\+|--|\+=|-=|\*=|/=|<=|>=|==|!=|&&|\|\||::|<<|>>|[-+*/%<>=!?:;,.()\[\]{}&|^~])
  | (?P<spazio>\s+)
""", re.S | re.X)


def nomi_risultati(radice):
    nomi = set()
    for rel in DICHIARAZIONI:
        p = radice / rel
        if not p.exists():
            continue
        testo = p.read_text(encoding="utf-8")
        for riga in re.findall(r"^extern\s[^;]*;", testo, re.M):
            nomi.update(re.findall(r"&\s*(\w+)", riga))
    for rel in FUNZIONI:
        p = radice / rel
        if p.exists():
            nomi.update(re.findall(r"^(?:float|double|ValoriServizi)\s+(\w+)\(", p.read_text(encoding="utf-8"), re.M))
    nomi.update(FUNZIONI_NOMINATE)
    campi = set()
    for rel, strutture in RECORD.items():
        p = radice / rel
        if not p.exists():
            continue
        testo = p.read_text(encoding="utf-8")
        for s in strutture:
            m = re.search(r"struct\s+" + s + r"\s*\{(.*?)\n\};", testo, re.S)
            if not m:
                continue
            corpo = re.sub(r"//[^\n]*", "", m.group(1))
            # Every brace group, innermost first, becomes one mark: a body, a list or an initialiser.
            while True:
                piu_corto = re.sub(r"\{[^{}]*\}", "\u00a7", corpo)
                if piu_corto == corpo:
                    break
                corpo = piu_corto
            corpo = re.sub(r"\)\s*(const)?\s*\u00a7", ");", corpo)
            corpo = corpo.replace("\u00a7", "")
            for dich in corpo.split(";"):
                dich = dich.strip()
                if not dich or "(" in dich or dich.startswith(("bool operator", "using", "static", "enum")):
                    continue
                dich = re.sub(r"=\s*[^,]*", "", dich)
                while re.search(r"<[^<>]*>", dich):
                    dich = re.sub(r"<[^<>]*>", " ", dich)
                parole = re.findall(r"(\w+)\s*(?:,|$)", dich)
                campi.update(p for p in parole if p not in CAMPI_ESCLUSI)
    return nomi, campi


def gettoni(testo):
    out = []
    riga = 1
    for m in TOKEN.finditer(testo):
        tipo = m.lastgroup
        v = m.group()
        if tipo not in ("spazio", "commento", "stringa"):
            out.append((tipo, v, riga))
        elif tipo == "stringa":
            out.append(("stringa", v, riga))
        riga += v.count("\n")
    return out


def chiudi(g, i, apre, chiude):
    """Index just after the bracket group opening at g[i]."""
    livello = 0
    while i < len(g):
        if g[i][1] == apre:
            livello += 1
        elif g[i][1] == chiude:
            livello -= 1
            if livello == 0:
                return i + 1
        i += 1
    return i


def fine_operando(g, i):
    """The end of the operand that starts with a name at g[i]: its indices, members and calls."""
    j = i + 1
    while j < len(g):
        v = g[j][1]
        if v == "[":
            j = chiudi(g, j, "[", "]")
        elif v == "(":
            j = chiudi(g, j, "(", ")")
        elif v in (".", "->", ".*", "->*") and j + 1 < len(g) and g[j + 1][0] == "nome":
            j += 2
        else:
            break
    return j


def apri_indietro(g, i):
    """Index of the `(` or `[` that opens the group closing at g[i]."""
    chiude = g[i][1]
    apre = "(" if chiude == ")" else "["
    livello = 0
    while i >= 0:
        if g[i][1] == chiude:
            livello += 1
        elif g[i][1] == apre:
            livello -= 1
            if livello == 0:
                return i
        i -= 1
    return 0


CAST = {"float", "double", "int", "std::abs", "static_cast"}


def testo_da(g, i, n=3):
    return "".join(x[1] for x in g[i:i + n])


def conversione_dopo(g, j):
    return j < len(g) and bool(CONVERSIONE.match(testo_da(g, j, 2)))


def conversione_prima(g, i):
    """The operand before the operator at g[i] is a conversion constant."""
    return i >= 1 and bool(CONVERSIONE.match(g[i - 1][1]))


def operatore_binario_prima(g, i):
    """Whether g[i] (an operator + or -) is binary: it follows an operand."""
    if i == 0:
        return False
    t, v, _ = g[i - 1]
    return t in ("nome", "numero", "stringa") or v in (")", "]")


def esamina(testo, nomi, campi):
    g = gettoni(testo)
    trovati = []
    for i, (t, v, riga) in enumerate(g):
        if t != "nome":
            continue
        if (v in SOMMATORI and i + 1 < len(g) and g[i + 1][1] in ("(", "<")) or (
                v in SOMMATORI_MODELLO and i + 1 < len(g) and g[i + 1][1] == "<") and not (i >= 1 and g[i - 1][1] in (".", "->", "::")):
            # A definition (a type before the name) is no call.
            if not (i >= 1 and g[i - 1][0] == "nome" and g[i - 1][1] not in ("return", "case")):
                trovati.append((riga, v, "call"))
            continue
        membro = i >= 1 and g[i - 1][1] in (".", "->")
        if membro:
            if v not in campi:
                continue
        elif v not in nomi or (i >= 1 and g[i - 1][1] == "::"):
            continue
        # The operand's whole extent: the object path before a member, a cast around it.
        inizio = i
        while inizio >= 2 and g[inizio - 1][1] in (".", "->"):
            k = inizio - 2
            if g[k][1] in (")", "]"):
                k = apri_indietro(g, k)
                if k >= 1 and g[k - 1][0] == "nome":
                    k -= 1
            inizio = k
        fine = fine_operando(g, i)
        # A cast or a unit conversion wrapped around the operand alone is still the operand.
        while inizio >= 2 and g[inizio - 1][1] == "(" and g[inizio - 2][1] in CAST and fine < len(g) and g[fine][1] == ")":
            inizio -= 2
            fine += 1
        dopo = g[fine][1] if fine < len(g) else ""
        prima = g[inizio - 1][1] if inizio >= 1 else ""
        motivo = None
        if dopo in OPERATORI and not conversione_dopo(g, fine + 1):
            motivo = dopo
        elif prima in OPERATORI and (prima not in ("+", "-") or operatore_binario_prima(g, inizio - 1)):
            if not conversione_prima(g, inizio - 1):
                motivo = prima
        if motivo:
            trovati.append((riga, v, motivo))
    return trovati


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    radice = pathlib.Path(argv[1]).resolve()
    nomi, campi = nomi_risultati(radice)
    if len(nomi) < 100:
        print(f"only {len(nomi)} result names read from the store's headers: the headers moved?")
        return 2

    falliti = []
    for p in sorted((radice / "src/exports").rglob("*")):
        if p.suffix not in (".cpp", ".h"):
            continue
        rel = p.relative_to(radice).as_posix()
        for riga, nome, op in esamina(p.read_text(encoding="utf-8"), nomi, campi):
            voce = f"{rel}:{riga}: {nome} {op}"
            falliti.append(voce)
    if falliti:
        print(f"{len(falliti)} places form a figure from result fields:")
        for v in falliti:
            print("  " + v)
        return 1
    print(f"no arithmetic on result fields ({len(nomi)} names, {len(campi)} record fields)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
