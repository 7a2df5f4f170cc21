#!/usr/bin/env python3
"""Finds arithmetic on the calculation's results in the export writers.

Every file the program exports reads its figures from the calculation's own balance: a writer converts
units, it never forms a sum, a split, a difference, a product or a ratio of result fields. This check
reads the result names the engine declares (the global names of the result store in src/engine/stato_*.h
and nomi_risultati.h, the functions there that return results, and the fields of the balance records read
through `.` or `->`) and lists every place in
src/exports/ where such a name stands beside + - * / (or += -= *= /=) with anything but a unit
conversion: a division or product by 3.6, 1000, 100 or 1e6 (with or without a float suffix), or by a
fuel's heating value; and every call of the writers' own summing helpers (SOMMATORI). A helper of the
writers' that divides or multiplies two of its parameters, or adds or subtracts two of their members (a
ratio, a share, a difference, whatever it is given), is found where it is defined: every call of it that
passes a result, a field of the balance, or, in a macro's body, the macro's own parameters, is a place.
A helper that returns a result whole is a result name too.

A writer reads the results through the one view handed to it (src/engine/vista_risultati.h), never
the store itself: every writer of src/exports/, src/documents/ and the results window's src/results/ (but those
DOCUMENTI_DA_SPOSTARE lists) fails
the check where it names a global of the result store, a function of the store's headers that returns a
result, one of the balance record's readers, or `Stato()`; or where it reads a project's primary-energy
factor (a `fp_*` field of the project record) that the view gives as the factor the calculation
charged. The store's records the view hands out count as balance records: their fields, read through
`.`, are results for the arithmetic above. The arithmetic rule holds for the papers (src/documents/) and
the results window (src/results/) as for the exports, but for the few presentation figures of
PRESENTAZIONE, each with its reason.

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
    "src/engine/bilancio_servizi.h": ["BilancioServizioMese", "QuotaGeneratoreBilancio", "SottosistemaBilancio",
                                      "FreddoBilancio", "InvolucroBilancio", "VentilazioneBilancio"],
    "src/engine/bilancio_zone.h": ["BilancioPerZona", "BilancioNonRiscaldata", "SottosistemaZona", "InvolucroZona"],
}
# The store's records the view hands out whole: their fields are results too.
RECORD_VISTA = {
    "src/engine/stato_calcolo.h": ["CoefficientiInvolucro", "BilancioRiscaldamento", "StagioneRiscaldamento",
                                   "BilancioRaffrescamento", "ImpiantoRiscaldamento", "AcquaCalda", "RiepilogoEdificio",
                                   "IndiciVerifiche", "Rinnovabili", "BilancioVettori"],
    "src/engine/stato_fabbisogno.h": ["ApportiFabbisogno"],
    "src/engine/stato_acs_rinnovabili.h": ["RisultatiACSRinnovabili"],
    "src/engine/stato_riferimento.h": ["RisultatiRiferimento"],
    "src/engine/stato_energia_primaria.h": ["BilancioEnergiaPrimaria"],
    "src/engine/stato_indici.h": ["IndiciPrestazione"],
    "src/engine/risultati_servizi.h": ["RisultatiIlluminazione", "RisultatiTrasporto", "RisultatiUTA"],
}
for _rel, _strutture in RECORD_VISTA.items():
    RECORD.setdefault(_rel, []).extend(_strutture)

# Further headers of the store whose `extern ... &name` globals no writer names.
DICHIARAZIONI_VIETATE = ["src/engine/riferimento.h", "src/engine/freddo_pdc.h"]
# The balance record's readers: a writer takes them from the view.
LETTURE_RECORD = ["src/engine/letture_bilancio.h"]
LETTURE_RECORD_NOMINATE = {"Stato", "BilancioAnno", "BilancioMese", "BilancioMeseOAnno", "SPFPompeCalore", "Macchina"}
# The project record whose `fp_*` fields are the factors the view gives as charged.
PROGETTO = "src/model/dati_progetto.h"
# The papers of src/documents/ that still read the store itself, to be moved to the view (none now:
# a file named here is one whose move is still to come). Every file of src/documents/ and of the results
# window (src/results/) is held to the view as the exports are.
DOCUMENTI_DA_SPOSTARE = set()

# The presentation figures the papers and the window form from the record's own, each by its file, the
# function it stands in (None: anywhere in the file), the result name and the operator: nothing else of
# the file is let through.
PRESENTAZIONE = [
    # The certificate of several units prints their Yie as the mean weighted by each unit's floor area.
    ("src/documents/ape/figure_certificato.cpp", "CalcolaFigureFabbricato", "Yie", "*"),
    # The Law 10 report's energy summary prints Qexp: the energy leaving the building, every carrier's.
    ("src/documents/legge10/impianti_risultati.cpp", None, "energia_elettrica_exported", "+"),
    ("src/documents/legge10/impianti_risultati.cpp", None, "energia_termica_exported", "+"),
    # The zone grid's hours of the heating days (h = days x 24), a unit of time.
    ("src/results/griglie_zone.cpp", None, "GGme_zona", "*"),
    # The window's charts: each slice a share of the totals it draws, each bar the sum of the structures
    # of one kind or one exposure, in the unit the window shows. No file or paper carries them.
    ("src/results/grafici_risultati.cpp", "GraficoDispersioniGlobali", None, None),
    ("src/results/grafici_risultati.cpp", "GraficoDispersioniTipologie", None, None),
    ("src/results/grafici_risultati.cpp", "GraficoDispersioniZona", None, None),
    ("src/results/grafici_risultati.cpp", "GraficoDispersioniEsposizione", None, None),
    ("src/results/grafici_risultati.cpp", "GraficoApporti", None, None),
    ("src/results/grafici_risultati.cpp", "GraficoApportiFabbisogno", ("Q_ls_H_edificio", "Qut_Mese"), "/"),
]
# The folders whose writers form no figure of their own.
CARTELLE_ARITMETICA = ("src/exports", "src/documents", "src/results")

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
            # Its functions that return a figure of it are read through `.` too.
            campi.update(n for n in re.findall(r"\b(?:float|double)\s+(\w+)\s*\(", corpo) if n not in CAMPI_ESCLUSI)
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


def nomi_vietati(radice, nomi):
    """The names no writer may name: the result globals and result functions the arithmetic reads, the
    further globals of the store, the record's readers and the store itself; and the project's `fp_*`
    fields."""
    vietati = set(nomi) | LETTURE_RECORD_NOMINATE
    for rel in DICHIARAZIONI_VIETATE:
        p = radice / rel
        if p.exists():
            for riga in re.findall(r"^extern\s[^;]*;", p.read_text(encoding="utf-8"), re.M):
                if "const " not in riga.split("&")[0]:
                    vietati.update(re.findall(r"&\s*(\w+)", riga))
    for rel in LETTURE_RECORD:
        p = radice / rel
        if p.exists():
            vietati.update(re.findall(r"^[\w:<>]+\s+(\w+)\(", p.read_text(encoding="utf-8"), re.M))
    fattori = set()
    p = radice / PROGETTO
    if p.exists():
        fattori = set(re.findall(r"^\s*float\s+(fp_\w+)\s*=", p.read_text(encoding="utf-8"), re.M))
    return vietati, fattori


def letture_vietate(testo, vietati, fattori):
    """Each place the text names a result global, a reader of the record, the store, or reads a
    project's `fp_*` field."""
    g = gettoni(testo)
    trovati = []
    # The text's own declarations of a name (a local, a parameter or a member spelt like a global) are
    # its own: a number declared, alone or in a list, is no read of the store.
    # A local or a member is the text's own wherever it is read; a parameter only in its function's body.
    senza_commenti = re.sub(r"//[^\n]*|/\*.*?\*/", "", testo, flags=re.S)
    propri = set(re.findall(r"\b(?:float|double|int|bool|auto)\s*[&*]?\s*(?:\w+\s*(?:=\s*[^,;()]*)?,\s*)*(\w+)\s*(?==|;|\[|\{)",
                            senza_commenti))
    parametri_di = [(set(par), inizio, fine) for _, par, inizio, fine in corpi(g)]
    for i, (t, v, riga) in enumerate(g):
        if t != "nome":
            continue
        prima = g[i - 1][1] if i >= 1 else ""
        if prima in (".", "->"):
            if v in fattori:
                trovati.append((riga, v, "a project factor the view gives"))
            continue
        if v not in vietati or v in propri or prima == "::":
            continue
        if any(v in par and inizio <= i < fine for par, inizio, fine in parametri_di):
            continue
        # A parameter where it is declared.
        dopo = g[i + 1][1] if i + 1 < len(g) else ""
        tipo = prima if prima not in ("&", "*") else (g[i - 2][1] if i >= 2 else "")
        if dopo in (",", ")", "=") and (tipo in ("float", "double", "int", "bool", "auto") or
                                        (prima in ("&", "*") and i >= 2 and g[i - 2][0] == "nome")):
            continue
        # The store is named where it is called: `Stato` is also a common word for a state.
        if v == "Stato" and not (i + 2 < len(g) and g[i + 1][1] == "(" and g[i + 2][1] == ")"):
            continue
        trovati.append((riga, v, "a result read past the view"))
    return trovati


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


TESTI = {"QStringLiteral", "QLatin1String", "QString", "QLatin1Char", "CRLF", "tr"}


def funzioni_per_riga(g):
    """Each named function of the text with its first and last line, outermost first."""
    return [(nome, g[inizio][2], g[fine - 1][2]) for nome, _, inizio, fine in corpi(g)]


def presentazione(rel, testo, trovati):
    """The places of `trovati` that are not presentation figures of PRESENTAZIONE."""
    voci = [v for v in PRESENTAZIONE if v[0] == rel]
    if not voci:
        return trovati
    funzioni = funzioni_per_riga(gettoni(testo))
    out = []
    for riga, nome, op in trovati:
        dentro = {f for f, a, b in funzioni if a <= riga <= b}
        permesso = False
        for _, funzione, nomi, operatore in voci:
            if funzione is not None and funzione not in dentro:
                continue
            if nomi is not None and nome not in ((nomi,) if isinstance(nomi, str) else nomi):
                continue
            if operatore is not None and op.rstrip("=") != operatore:
                continue
            permesso = True
        if not permesso:
            out.append((riga, nome, op))
    return out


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


def parametri(g, i):
    """The names of the parameters of the list opening at g[i] (a `(`), and the index after it."""
    fine = chiudi(g, i, "(", ")")
    nomi, ultimo, livello, dopo_uguale = [], None, 0, False
    for t, v, _ in g[i + 1:fine - 1]:
        if v in ("(", "[", "<", "{"):
            livello += 1
        elif v in (")", "]", ">", "}"):
            livello -= 1
        elif livello == 0 and v == ",":
            if ultimo:
                nomi.append(ultimo)
            ultimo, dopo_uguale = None, False
        elif livello == 0 and v == "=":
            dopo_uguale = True
        elif livello == 0 and t == "nome" and not dopo_uguale and v not in ("const", "float", "double", "int"):
            ultimo = v
    if ultimo:
        nomi.append(ultimo)
    return nomi, fine


def corpi(g):
    """Each function or lambda defined in the text with a name: (name, its parameters, its body's span).
    A function is a name after a type, its parameter list, and a body; a lambda a name given `= [..](..) {`."""
    out = []
    for i, (t, v, _) in enumerate(g):
        if t != "nome" or i + 1 >= len(g):
            continue
        inizio_parametri = None
        if g[i + 1][1] == "(" and i >= 1 and (g[i - 1][0] == "nome" or g[i - 1][1] in ("&", "*", ">")) \
                and g[i - 1][1] not in ("return", "case", "else", "new", "delete"):
            inizio_parametri = i + 1
        elif g[i + 1][1] == "=" and i + 2 < len(g) and g[i + 2][1] == "[":
            k = chiudi(g, i + 2, "[", "]")
            if k < len(g) and g[k][1] == "(":
                inizio_parametri = k
        if inizio_parametri is None:
            continue
        nomi, k = parametri(g, inizio_parametri)
        while k < len(g) and g[k][1] in ("const", "noexcept", "->") or (k < len(g) and g[k - 1][1] == "->"):
            k += 1
        if k < len(g) and g[k][1] == "{":
            out.append((v, nomi, k, chiudi(g, k, "{", "}")))
    return out


def aiutanti(g, nomi):
    """The writer's own helpers found in the text: those that divide or multiply two of their parameters
    (a ratio, a share, a product, whatever they are given), and those that return a result whole (an
    alias of a result name, which is then a result name too)."""
    rapporti, alias = set(), set()
    for nome, par, inizio, fine in corpi(g):
        for k in range(inizio + 1, fine - 2):
            if g[k][1] not in par or (k >= 1 and g[k - 1][1] in (".", "->", "::")):
                continue
            # The operand: the parameter and its members; a sum or difference counts between members
            # (a text joined to a text is no figure).
            j, membro = k + 1, False
            while j + 1 < len(g) and g[j][1] in (".", "->") and g[j + 1][0] == "nome":
                j, membro = j + 2, True
            if j + 1 >= fine or g[j][1] not in ("/", "*", "+", "-") or g[j + 1][1] not in par:
                continue
            j2, membro2 = j + 2, False
            while j2 + 1 < len(g) and g[j2][1] in (".", "->") and g[j2 + 1][0] == "nome":
                j2, membro2 = j2 + 2, True
            if j2 < len(g) and g[j2][1] in ("(", "["):
                continue
            if g[j][1] in ("/", "*") or (membro and membro2):
                rapporti.add(nome)
                break
        corpo = [x[1] for x in g[inizio + 1:fine - 1]]
        if corpo[:1] == ["return"] and len(corpo) >= 2 and corpo[1] in nomi and corpo.count(";") == 1:
            alias.add(nome)
    return rapporti, alias


def macro(testo):
    """Each function-like macro of the text: its first and last line and its parameters."""
    out = []
    for m in re.finditer(r"^[ \t]*#[ \t]*define[ \t]+\w+\(([^)]*)\)((?:[^\n]*\\\n)*[^\n]*)", testo, re.M):
        prima = testo.count("\n", 0, m.start()) + 1
        out.append((prima, prima + m.group(0).count("\n"), set(re.findall(r"\w+", m.group(1)))))
    return out


def esamina(testo, nomi, campi, rapporti=frozenset()):
    g = gettoni(testo)
    trovati = []
    macri = macro(testo)
    # The text's own helpers, beside those found elsewhere in the writers.
    nomi = set(nomi)
    while True:
        propri, alias = aiutanti(g, nomi)
        if alias <= nomi:
            break
        nomi |= alias
    rapporti = set(rapporti) | propri
    # A number a writer keeps from a result (`const float e = b.fabbisogno;`) is a result too.
    locali = {}
    for i in range(1, len(g) - 2):
        if g[i][0] == "nome" and g[i - 1][1] in ("float", "double", "auto", "&") and g[i + 1][1] == "=":
            j = i + 2
            livello = 0
            while j < len(g) and not (livello == 0 and g[j][1] in (";", ",")):
                livello += g[j][1] in ("(", "[", "{") and 1 or g[j][1] in (")", "]", "}") and -1 or 0
                if livello < 0:
                    break
                j += 1
            valore = g[i + 2:j]
            if any(x[0] == "nome" and (x[1] in nomi or (k >= 1 and valore[k - 1][1] in (".", "->") and x[1] in campi))
                   for k, x in enumerate(valore)):
                # Over the rest of the block it is declared in.
                fine, livello = i, 0
                while fine < len(g) and livello >= 0:
                    livello += g[fine][1] == "{" and 1 or g[fine][1] == "}" and -1 or 0
                    fine += 1
                locali.setdefault(g[i][1], []).append((i, fine))
    for i, (t, v, riga) in enumerate(g):
        if t != "nome":
            continue
        if v in rapporti and i + 1 < len(g) and g[i + 1][1] == "(" and not (i >= 1 and g[i - 1][1] in (".", "->", "::")):
            # A call of a helper that forms a ratio or product of what it is given; its definition is no call.
            definizione = i >= 1 and (g[i - 1][0] == "nome" or g[i - 1][1] in ("&", "*", ">")) and g[i - 1][1] not in ("return", "case")
            # Given a result: a result name or a field of the balance among its arguments.
            argomenti = g[i + 2:chiudi(g, i + 1, "(", ")") - 1]
            # In a macro's body its parameters stand for what the macro is given: taken as results.
            parametri_macro = set().union(*[p for a, b, p in macri if a <= riga <= b])
            risultato = any(x[0] == "nome" and (x[1] in nomi or x[1] in parametri_macro or
                                                (k >= 1 and argomenti[k - 1][1] in (".", "->", "::") and x[1] in campi))
                            for k, x in enumerate(argomenti))
            if not definizione and risultato:
                trovati.append((riga, v, "a helper forming a figure"))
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
        elif (v not in nomi and not any(a <= i < b for a, b in locali.get(v, ()))) or (i >= 1 and g[i - 1][1] == "::"):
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
        # A text joined to a text (a member spelt like a field holding a QString) is no figure.
        if dopo in ("+", "+=") and fine + 1 < len(g) and (g[fine + 1][0] == "stringa" or g[fine + 1][1] in TESTI):
            continue
        if prima == "+" and inizio >= 2:
            k = inizio - 2
            if g[k][1] == ")":
                k = max(apri_indietro(g, k) - 1, 0)
            if g[k][0] == "stringa" or g[k][1] in TESTI:
                continue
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

    file = [p for cartella in CARTELLE_ARITMETICA for p in sorted((radice / cartella).rglob("*")) if p.suffix in (".cpp", ".h")]
    # A helper defined in one writer's file may be called from another's.
    rapporti = set()
    for p in file:
        rapporti |= aiutanti(gettoni(p.read_text(encoding="utf-8")), nomi)[0]
    falliti = []
    for p in file:
        rel = p.relative_to(radice).as_posix()
        testo = p.read_text(encoding="utf-8")
        for riga, nome, op in presentazione(rel, testo, esamina(testo, nomi, campi, rapporti)):
            voce = f"{rel}:{riga}: {nome} {op}"
            falliti.append(voce)
    vietati, fattori = nomi_vietati(radice, nomi)
    lettori = [p for p in file if p.relative_to(radice).as_posix() not in DOCUMENTI_DA_SPOSTARE]
    for p in lettori:
        rel = p.relative_to(radice).as_posix()
        for riga, nome, op in letture_vietate(p.read_text(encoding="utf-8"), vietati, fattori):
            falliti.append(f"{rel}:{riga}: {nome} {op}")
    if falliti:
        print(f"{len(falliti)} places form a figure from result fields or read a result past the view:")
        for v in falliti:
            print("  " + v)
        return 1
    print(f"no arithmetic on result fields ({len(nomi)} names, {len(campi)} record fields) and no read past the view "
          f"({len(lettori)} writers)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
