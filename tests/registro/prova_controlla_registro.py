#!/usr/bin/env python3
"""The ledger check on a small engine of its own (tests/fixtures/registro): the fixture passes and
gives the measure it holds; each fault put into a copy of it fails, naming the row or the code.

    tests/registro/prova_controlla_registro.py [top of the source tree]
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

TOP = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent.parent)
SCRIPT = TOP / "scripts" / "controlla_registro.py"
FIXTURE = TOP / "tests" / "fixtures" / "registro"
MOTORE = "src/engine/motore.cpp"
REGISTRO = "docs/ledger/motore.md"
STATO = "src/engine/stato.h"

# (what the case is, [(file, text, replaced by)], fails, words its output must hold)
CASES = [
    ("the fixture as it is", [], False,
     ["rows held by a kernel: 1, by an indexed step: 1, by a step: 1"]),
    ("a kernel that reads a constant table is still one",
     [(MOTORE, "giorni * 0.024f", "GiorniMese[1] * 0.024f")], False, ["the ledger matches the code"]),
    ("a kernel that reads a global",
     [(MOTORE, "(theta_i - theta_e)", "(TemperaturaInterna - theta_e)")], True,
     ["motore.md row 1", "`Fabbisogno` is marked (kernel)", "`TemperaturaInterna`"]),
    ("a kernel that reads the store",
     [(MOTORE, "eta * apporti;", "eta * Stato().apporti[1];")], True, ["`Fabbisogno` is marked (kernel)", "`Stato()`"]),
    ("a kernel that calls a step",
     [(MOTORE, "return GiorniMese[std::size_t(m)];", "return Stato().perdite[std::size_t(m)];"),
      (MOTORE, "giorni * 0.024f", "GiorniRiscaldamento(1) * 0.024f")], True,
     ["`Fabbisogno` is marked (kernel)", "`GiorniRiscaldamento -> Stato()`"]),
    ("a `// Ledger:` comment pointing to another function's row",
     [(MOTORE, "// Ledger: motore.md row 2.", "// Ledger: motore.md row 3.")], True,
     ["src/engine/motore.cpp:25", "no row 3 of `motore.md` names `FabbisognoMese`"]),
    ("a Step cell naming a local variable",
     [(REGISTRO, "`StatoCalcolo::Q_H_mese`", "`totale`")], True, ["motore.md row 3", "step `totale` is not a function"]),
    ("a Step cell naming a global of the store",
     [(REGISTRO, "`StatoCalcolo::Q_H_mese`", "`Q_H_mese`")], False, ["the ledger matches the code"]),
    ("a Step cell naming a record's field bare",
     [(REGISTRO, "`StatoCalcolo::Q_H_mese`", "`apporti`")], True, ["step `apporti` is not a function"]),
    # The ways a kernel can reach the store unseen: each, put into the fixture, fails it.
    ("a kernel that reads the store itself, a `constinit` record",
     [(MOTORE, "const SerieMesi GiorniMese{", "constinit StatoCalcolo stato{};\nconst SerieMesi GiorniMese{"),
      (MOTORE, "eta * apporti;", "eta * stato.apporti[1];")], True, ["`Fabbisogno` is marked (kernel)", "`stato`"]),
    ("a kernel that calls a method of a local object that reads the store",
     [(MOTORE, "namespace {\n", "namespace {\n\nstruct Lettore {\n    float Valore() const { return Stato().apporti[1]; }\n};\n"),
      (MOTORE, "    return q > 0 ? q : 0;", "    const Lettore l;\n    return q > l.Valore() ? q : 0;")], True,
     ["`Fabbisogno` is marked (kernel)", "`Valore -> Stato()`"]),
    ("a kernel that makes a local object whose constructor reads the store",
     [(MOTORE, "namespace {\n",
       "namespace {\n\nstruct Presa {\n    float v;\n    Presa() : v(Stato().apporti[1]) {}\n};\n"),
      (MOTORE, "    return q > 0 ? q : 0;", "    Presa p;\n    return q > p.v ? q : 0;")], True,
     ["`Fabbisogno` is marked (kernel)", "`Presa -> Stato()`"]),
    ("a kernel that calls its own `(int m)` overload",
     [(MOTORE, "// Ledger: motore.md row 1.",
       "float Fabbisogno(int m)\n{\n    return Stato().apporti[std::size_t(m)];\n}\n\n// Ledger: motore.md row 1."),
      (MOTORE, "eta * apporti;", "eta * Fabbisogno(1);")], True,
     ["`Fabbisogno` is marked (kernel)", "`Fabbisogno -> Stato()`"]),
    ("a kernel that calls a `const` lambda of the namespace",
     [(MOTORE, "namespace {\n", "const auto Apporti = [](int m) { return Stato().apporti[std::size_t(m)]; };\n\nnamespace {\n"),
      (MOTORE, "eta * apporti;", "eta * Apporti(1);")], True, ["`Fabbisogno` is marked (kernel)", "`Apporti -> Stato()`"]),
    ("a kernel that calls the second of two functions on one line",
     [(MOTORE, "namespace {\n", "namespace {\n\nfloat Uno() { return 1; } float Due() { return Stato().apporti[1]; }\n"),
      (MOTORE, "eta * apporti;", "eta * Uno() * Due();")], True, ["`Fabbisogno` is marked (kernel)", "`Due -> Stato()`"]),
    ("a kernel whose local reference shares the global's name",
     [(MOTORE, "    const float perdite = H", "    const float &TemperaturaInterna = ::TemperaturaInterna;\n"
                                            "    const float perdite = TemperaturaInterna * H")], True,
     ["`Fabbisogno` is marked (kernel)", "`TemperaturaInterna`"]),
    # Type words are no globals: a kernel that casts to `void` or holds a `char` stays one, and the
    # names of a function object and of a pointer to a function are the globals.
    ("a kernel with `(void)x;` and a `char`, beside globals declared with those words",
     [(STATO, "extern const SerieMesi GiorniMese;",
       "extern const SerieMesi GiorniMese;\nenum class Lista : unsigned char;\n"
       "extern std::function<void(int)> Avviso;\nextern void (*Scrittore)();"),
      (MOTORE, "    return q > 0 ? q : 0;", "    (void)giorni;\n    const unsigned char c = 1;\n    return q > 0 ? q * c : 0;")],
     False, ["rows held by a kernel: 1, by an indexed step: 1, by a step: 1", "the ledger matches the code"]),
    ("a kernel that calls a function object of the store",
     [(STATO, "extern const SerieMesi GiorniMese;",
       "extern const SerieMesi GiorniMese;\nextern std::function<void(int)> Avviso;"),
      (MOTORE, "    return q > 0 ? q : 0;", "    Avviso(1);\n    return q > 0 ? q : 0;")], True,
     ["`Fabbisogno` is marked (kernel)", "`Avviso`"]),
    ("a kernel that calls a pointer to a function of the store",
     [(STATO, "extern const SerieMesi GiorniMese;", "extern const SerieMesi GiorniMese;\nextern void (*Scrittore)();"),
      (MOTORE, "    return q > 0 ? q : 0;", "    Scrittore();\n    return q > 0 ? q : 0;")], True,
     ["`Fabbisogno` is marked (kernel)", "`Scrittore`"]),
]


def run(case):
    what, edits, fails, words = case
    with tempfile.TemporaryDirectory() as tmp:
        top = pathlib.Path(tmp) / "registro"
        shutil.copytree(FIXTURE, top)
        for name, old, new in edits:
            p = top / name
            text = p.read_text(encoding="utf-8")
            if old not in text:
                return f"{what}: `{old}` is not in {name}"
            p.write_text(text.replace(old, new, 1), encoding="utf-8")
        out = subprocess.run([sys.executable, str(SCRIPT), str(top)], capture_output=True, text=True)
    text = out.stdout + out.stderr
    if (out.returncode != 0) != fails:
        return f"{what}: the check {'passed' if fails else 'failed'}:\n{text}"
    missing = [w for w in words if w not in text]
    if missing:
        return f"{what}: the output lacks {missing}:\n{text}"
    return None


def main():
    faults = [f for f in map(run, CASES) if f]
    for f in faults:
        print(f)
    print(f"{len(CASES) - len(faults)} of {len(CASES)} cases as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
