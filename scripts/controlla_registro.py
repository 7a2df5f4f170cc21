#!/usr/bin/env python3
"""Checks the engine's ledger (docs/ledger/*.md) against the code.

For every row of every table with a Step and a Test column:
- each name in backticks in the Step column is defined in the program's code under src/: a function
  (declared or defined at namespace or class scope), a type, a `using` or `typedef`, a global (a table,
  a value or a reference of the store at namespace scope), an enumerator or a macro; a data member only
  as `Class::member`. A name that is only a local variable, a parameter or a word in a comment fails. A
  qualified name A::B needs both parts; a file name needs the file;
- a step written `Name` (kernel) is a kernel: its definitions (those that take more than integers, the
  `(int m)` forms being adapters) name no mutable global and no `Stato()`, nor call a function that does:
  a free function, a method of a local object, the constructor of one it makes, a lambda a namespace-scope
  name holds, or another overload of its own name (its `(int m)` adapter among them);
- each test named in the Test column (`Suite.Name`, `Suite.Name*`, `Suite.*`) is defined in tests/
  (TEST, TEST_F, TEST_P), and each file it names exists.
Then every source file of src/engine/ must be named by some table, and every `// Ledger: <table>.md
row N` comment in the code (`rows 1, 2 and 5`, `rows 1-3` also) must point to rows that exist, one of
them naming in its Step column the function (or table) the comment stands above.

It prints, not as a check, how many rows are held by a kernel (one function the row names reads nothing
of the store), by an indexed step (else one takes only integers, a month's or a zone's number, and reads
the store), by a step. The code is read lexically: a global is a variable at namespace scope that is
not const (a reference always counts, as it aliases the store; `constinit` is not const: the store itself
is such a record), one a source defines for itself seen only from that source; `::Name` is the global
whatever local shares the name; a call is resolved by name, to the definitions in src/engine/ where there
are any, a member's to the methods of the local object's class.

Exits non-zero naming each row that fails. Python standard library only.

    scripts/controlla_registro.py [top of the source tree]
"""

import fnmatch
import pathlib
import re
import sys

IDENT = re.compile(r"^[A-Za-z_]\w*(::[A-Za-z_~]\w*)*$")
TEST_NAME = re.compile(r"^([A-Za-z_]\w*)\.([A-Za-z_*][\w*]*)(/\S*)?$")
FILE_NAME = re.compile(r"^[\w./+-]+\.(cpp|h|py|md|xml|xsd|csv|json|txt|cmake)$")
BACKTICKED = re.compile(r"`([^`]+)`")
KERNEL_MARK = re.compile(r"`([^`]+)`\s*\(kernel\)")
TEST_MACRO = re.compile(r"\b(?:TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")


LEXEMES = re.compile(
    r'//[^\n]*'                                   # line comment
    r'|/\*.*?\*/'                                 # block comment
    r'|R"([^(\s]*)\(.*?\)\1"'                    # raw string
    r'|"(?:\\.|[^"\\\n])*"'                       # string
    r"|(?<![\w'])'(?:\\.|[^'\\\n])+'",             # character (not a digit separator as in 1'000)
    re.S)


def strip_code(text):
    """The text of a C++ source without comments, string and character literals (its lines kept)."""
    return LEXEMES.sub(lambda m: "\n" * m.group(0).count("\n") or " ", text)


TOKEN = re.compile(r"[A-Za-z_]\w*|\d[\w.']*|::|->|[^\s\w]")
KEYWORDS = {"return", "if", "else", "for", "while", "do", "switch", "case", "default", "break", "continue",
            "goto", "sizeof", "alignof", "decltype", "new", "delete", "throw", "catch", "try", "static_assert",
            "typeid", "operator", "co_return", "co_await", "co_yield", "noexcept"}
BUILTIN_TYPES = {"void", "bool", "char", "int", "float", "double", "long", "short", "unsigned", "signed", "auto"}
INDEX_TYPES = {"const", "int", "unsigned", "signed", "long", "short", "size_t", "std", "::", "qsizetype",
               "ptrdiff_t", "&"}
ACCESS = {"public", "private", "protected", "signals", "slots", "Q_SLOTS", "Q_SIGNALS"}


class Function:
    """One definition of a function: where it is, its parameters and the tokens of its body."""

    count = 0

    def __init__(self, name, source, line, params, body, owner=None):
        self.name, self.source, self.line, self.params, self.body = name, source, line, params, body
        self.owner = owner        # the class it is a member of, if any
        self.where = f"{source}:{line}"
        # Two definitions may share a line: each is its own.
        Function.count += 1
        self.key = (source, line, Function.count)

    def param_names(self):
        names = set()
        for p in self.params:
            idents = [t for t in p if IDENT_TOKEN.match(t) and t not in ("const", "volatile")]
            if len(idents) >= 2:
                names.add(idents[-1])
        return names

    def indexed(self):
        """True where every parameter, one at least, is an integer: a month, a zone, a structure's number."""
        if not self.params:
            return False
        for p in self.params:
            idents = [t for t in p if IDENT_TOKEN.match(t) and t not in INDEX_TYPES]
            kind = p[:-1] if len(p) > 1 and idents and p[-1] == idents[-1] else p
            if not set(kind) <= INDEX_TYPES:
                return False
        return True

    def local_names(self):
        """The names the body declares for itself (`double e = ...`, `const auto &p : ...`), which hide a
        global of the same name."""
        names, b = set(), self.body
        for i in range(1, len(b) - 1):
            if not IDENT_TOKEN.match(b[i]) or b[i + 1] not in ("=", ";", "{", ":", ",", "[", ")"):
                continue
            before = b[i - 1]
            if IDENT_TOKEN.match(before) and before not in KEYWORDS and before not in ("const", "static"):
                names.add(b[i])
            elif before in ("&", "*") and i > 2 and (b[i - 2] == "auto" or b[i - 3] == "const"):
                names.add(b[i])
        return names

    def store_names(self, store):
        """The store globals and `Stato()` calls the body names, in order of first use."""
        found, own = [], self.param_names() | self.local_names()
        b = self.body
        for i, t in enumerate(b):
            if t == "Stato" and i + 1 < len(b) and b[i + 1] == "(" and not (i and b[i - 1] in (".", "->")):
                name = "Stato()"
            elif t in store:
                if i and (b[i - 1] in (".", "->") or (b[i - 1] == "::" and i > 1 and IDENT_TOKEN.match(b[i - 2]))):
                    continue
                # `::Name` is the global, whatever local shares its name.
                if t in own and not (i and b[i - 1] == "::"):
                    continue
                name = t
            else:
                continue
            if name not in found:
                found.append(name)
        return found


IDENT_TOKEN = re.compile(r"^[A-Za-z_]\w*$")


def split_top(tokens, sep=","):
    """The tokens split at `sep` outside brackets (angle brackets included)."""
    parts, cur, depth = [], [], 0
    for t in tokens:
        if t in "([{<":
            depth += 1
        elif t in ")]}>":
            depth -= 1
        if t == sep and depth == 0:
            parts.append(cur)
            cur = []
        else:
            cur.append(t)
    parts.append(cur)
    return [p for p in parts if p]


def declarator_end(tokens, start=0):
    """The index of the first `=`, `[`, `{` or `(` at or after start outside a template's arguments."""
    angle = 0
    for k in range(start, len(tokens)):
        t = tokens[k]
        if t == "<":
            angle += 1
        elif t == ">" and angle:
            angle -= 1
        elif not angle and t in ("=", "[", "{", "("):
            return k
    return len(tokens)


def parameters(stmt, p):
    """The parameters of the list that opens at stmt[p], defaults dropped, and the index of its `)`."""
    depth, j = 0, p
    while j < len(stmt):
        depth += {"(": 1, ")": -1}.get(stmt[j], 0)
        if depth == 0:
            break
        j += 1
    params = [prm[:prm.index("=")] if "=" in prm else prm for prm in split_top(stmt[p + 1:j])]
    return [prm for prm in params if prm != ["void"]], j


def after_group(stmt, opening, closing):
    """The statement after the bracketed group that opens at stmt[1] (the tokens past its closing one)."""
    depth, i = 0, 1
    while i < len(stmt):
        depth += {opening: 1, closing: -1}.get(stmt[i], 0)
        if depth == 0:
            break
        i += 1
    return stmt[i + 1:]


def drop_template(stmt):
    """The statement without a leading `template <...>` and a leading macro call such as `Q_OBJECT`."""
    while True:
        if stmt[:2] == ["template", "<"]:
            stmt = after_group(stmt, "<", ">")
        elif stmt and re.fullmatch(r"Q_[A-Z_]+|[A-Z][A-Z0-9_]{3,}", stmt[0]) and stmt[1:2] == ["("]:
            stmt = after_group(stmt, "(", ")")
        elif stmt and re.fullmatch(r"Q_[A-Z_]+", stmt[0]):
            stmt = stmt[1:]
        else:
            return stmt


def first_paren(stmt):
    """The index of the parenthesis after a function's name in a declaration, or None. The parentheses
    of a template's arguments (`std::function<void(int)>`) are not it."""
    angle = 0
    for i, t in enumerate(stmt):
        if t == "<" and not (i and stmt[i - 1] == "operator"):
            angle += 1
            continue
        if t == ">" and angle:
            angle -= 1
            continue
        if angle:
            continue
        if t in ("=", "{", "[", ";"):
            return None
        if t == "(":
            if i and IDENT_TOKEN.match(stmt[i - 1]) and stmt[i - 1] not in KEYWORDS | BUILTIN_TYPES \
                    and not (i > 1 and stmt[i - 2] == "operator"):
                return i
            return None
    return None


class Index:
    """What the sources under src/ define at namespace and class scope, lexically."""

    def __init__(self):
        self.defined = set()      # functions, types, namespace-scope variables, enumerators, macros
        self.members = set()      # the data members of classes: a step only as `Class::member`
        self.store = set()        # mutable globals a header declares: the store's and the project's references
        self.own_store = {}       # source -> the mutable globals it defines for itself (value tables)
        self.own_constants = {}   # source -> its own constants, which hide a header's global of the same name
        self.functions = {}       # name -> [Function]
        self.classes = set()      # the names of classes and structs, whose constructors a local object runs
        self.source = None
        self._reads = {}

    def visible_store(self, source):
        """The mutable globals the code of one source can name."""
        return (self.store - self.own_constants.get(source, set())) | self.own_store.get(source, set())

    def definitions(self, name):
        """The definitions of a function a step names: those in src/engine/ if it has any there."""
        found = self.functions.get(name.split("::")[-1], [])
        engine = [f for f in found if f.source.startswith("src/engine/")]
        return engine or found

    def names(self, name):
        """True where a step's name is defined: a bare name as a function, type, global, enumerator or
        macro; `A::B` with A defined and B defined or a member of a class."""
        parts = name.split("::")
        last = parts[-1].lstrip("~")
        if any(p not in self.defined for p in parts[:-1]):
            return False
        return last in self.defined or (len(parts) > 1 and last in self.members)

    def reads(self, f):
        """What a function reads of the store: the store globals and `Stato()` its body names, else the
        first function it calls that reads any (as `Callee -> name`); empty for a kernel. A call is a
        name followed by `(`, a member's (`x.Name(`, `p->Name(`) as well, each resolved by its name as a
        step's name is; the name of a class with constructors (a local object made) calls them; a call of
        the function's own name reaches its other overloads (an `(int m)` adapter reading the store)."""
        return self._reads_from(f, set())[0]

    def _callees(self, f):
        """(name, class) of what f calls: a function (class None), a member of a local object of a class
        of the program (`Type x ...; x.Name(`), a class's constructors where f makes one (`Type x`,
        `Type(`, `Type{`)."""
        b = f.body
        objects = {}
        for i, t in enumerate(b[:-2]):
            if t in self.classes and not (i and b[i - 1] in (".", "->", "::")):
                k = i + 1
                while k < len(b) and b[k] in ("&", "*", "const"):
                    k += 1
                if k + 1 < len(b) and IDENT_TOKEN.match(b[k]) and b[k + 1] in ("(", "{", ";", "=", ",", ")", ":"):
                    objects[b[k]] = t
        for i, t in enumerate(b):
            if t in self.classes and t in self.functions and not (i and b[i - 1] in (".", "->")) \
                    and i + 1 < len(b) and (IDENT_TOKEN.match(b[i + 1]) or b[i + 1] in ("(", "{")):
                yield t, t
            if t not in self.functions or i + 1 >= len(b) or b[i + 1] != "(":
                continue
            if i and b[i - 1] in (".", "->"):
                if i > 1 and b[i - 2] in objects:
                    yield t, objects[b[i - 2]]
                continue
            yield t, None

    def _reads_from(self, f, seen):
        """(what f reads, whether the answer is whole): a call back into a function still being read is
        left out, so an empty answer found that way is not kept."""
        if f.key in self._reads:
            return self._reads[f.key], True
        seen = seen | {f.key}
        found, whole = f.store_names(self.visible_store(f.source)), True
        if not found:
            for t, owner in self._callees(f):
                for g in self.definitions(t):
                    if g.key == f.key or (owner and g.owner != owner):
                        continue
                    if g.key in seen:
                        whole = False
                        continue
                    via, all_read = self._reads_from(g, seen)
                    whole = whole and all_read
                    if via:
                        found = [f"{t} -> {via[0]}"]
                        break
                if found:
                    break
        if found or whole:
            self._reads[f.key] = found
        return found, bool(found) or whole

    def kernel_forms(self, name):
        """A kernel's definitions: those that take more than indices (the `(int m)` forms are adapters)."""
        found = self.definitions(name)
        return [f for f in found if f.params and not f.indexed()] or found

    def kernel_fault(self, name):
        """Why a step marked (kernel) is not one, or None."""
        forms = self.kernel_forms(name)
        if not forms:
            return "no function of that name is defined under src/"
        for f in forms:
            reads = self.reads(f)
            if reads:
                return f"its body at {f.where} reads {', '.join(f'`{r}`' for r in reads[:5])}"
        return None

    def row_kind(self, step):
        """What holds a row: a kernel where one function it names reads no store; else an indexed step where
        one takes only indices; else a step."""
        kinds = set()
        for token in BACKTICKED.findall(step):
            name = token.strip()
            name = name[:-2] if name.endswith("()") else name
            if not IDENT.match(name):
                continue
            for f in self.definitions(name):
                if not self.reads(f):
                    kinds.add("kernel")
                else:
                    kinds.add("indexed step" if f.indexed() else "step")
        for kind in ("kernel", "indexed step", "step"):
            if kind in kinds:
                return kind
        return "no function"

    def scan(self, path, label):
        self.source = label
        text = strip_code(path.read_text(encoding="utf-8", errors="replace"))
        lines = text.split("\n")
        i = 0
        while i < len(lines):
            if lines[i].lstrip().startswith("#"):
                m = re.match(r"\s*#\s*define\s+([A-Za-z_]\w*)", lines[i])
                if m:
                    self.defined.add(m.group(1))
                while lines[i].rstrip().endswith("\\") and i + 1 < len(lines):
                    lines[i] = ""
                    i += 1
                lines[i] = ""
            i += 1
        toks = []
        for n, line in enumerate(lines, 1):
            toks += [(t, n) for t in TOKEN.findall(line)]
        self._scope(toks, 0, "ns", label)

    def _close(self, toks, i):
        """The index after the brace that closes the one at i."""
        depth = 0
        while i < len(toks):
            depth += {"{": 1, "}": -1}.get(toks[i][0], 0)
            if depth == 0:
                return i + 1
            i += 1
        return i

    def _scope(self, toks, i, kind, label, owner=None):
        stmt = []
        while i < len(toks):
            t, line = toks[i]
            if t == "}":
                return i + 1
            if t == ";":
                self._declare(stmt, kind)
                stmt = []
                i += 1
                continue
            if t == ":" and kind == "class" and stmt and stmt[-1] in ACCESS:
                stmt = []
                i += 1
                continue
            if t != "{":
                stmt.append(t)
                i += 1
                continue
            s = drop_template(stmt)
            if "namespace" in s:
                k = s.index("namespace")
                if k + 1 < len(s):
                    self.defined.update(x for x in s[k + 1:] if IDENT_TOKEN.match(x))
                i = self._scope(toks, i + 1, "ns", label)
                stmt = []
            elif s == ["extern"]:
                i = self._scope(toks, i + 1, "ns", label)
                stmt = []
            elif s and (s[0] in ("struct", "class", "union", "enum") or s[:2] in (["typedef", "struct"],
                                                                                   ["typedef", "enum"])) \
                    and "(" not in s and "=" not in s:
                names = [x for x in s if IDENT_TOKEN.match(x) and x not in ("struct", "class", "union", "enum",
                                                                               "typedef", "final", "alignas")]
                if names:
                    self.defined.add(names[0])
                    if "enum" not in s:
                        self.classes.add(names[0])
                if "enum" in s:
                    end = self._close(toks, i)
                    body = [x for x, _ in toks[i + 1:end - 1]]
                    for part in split_top(body):
                        if IDENT_TOKEN.match(part[0]):
                            self.defined.add(part[0])
                    i = end
                else:
                    i = self._scope(toks, i + 1, "class", label, names[0] if names else None)
                # `} Name;` after a type declares a name of it
                stmt = ["struct"] if s[0] == "typedef" else []
            elif first_paren(s) is not None and "=" not in s[:first_paren(s)]:
                p = first_paren(s)
                name = s[p - 1]
                params, j = parameters(s, p)
                end = self._close(toks, i)
                # What follows the parameters belongs to the body too: a constructor's initialisers.
                body = s[j + 1:] + [x for x, _ in toks[i + 1:end - 1]]
                self.defined.add(name)
                of = s[p - 3] if p > 2 and s[p - 2] == "::" and IDENT_TOKEN.match(s[p - 3]) else owner
                self.functions.setdefault(name, []).append(Function(name, label, line, params, body, of))
                i = end
                stmt = []
            else:
                # A brace initialiser: the declaration ends at its semicolon. A lambda held by a
                # namespace-scope name (`const auto Name = [](...) {...};`) is a function of that name.
                end = self._close(toks, i)
                if kind == "ns" and "=" in s and s[s.index("=") + 1:s.index("=") + 2] == ["["] \
                        and IDENT_TOKEN.match(s[s.index("=") - 1]):
                    name = s[s.index("=") - 1]
                    rest = s[s.index("=") + 1:]
                    k = rest.index("]") + 1 if "]" in rest else len(rest)
                    params = parameters(rest, k)[0] if rest[k:k + 1] == ["("] else []
                    body = [x for x, _ in toks[i + 1:end - 1]]
                    self.functions.setdefault(name, []).append(Function(name, label, line, params, body))
                stmt += ["{", "}"]
                i = end
        return i

    def _declare(self, stmt, kind):
        s = drop_template(stmt)
        if not s:
            return
        if s[0] == "using":
            if s[1:2] != ["namespace"]:
                names = s[1:s.index("=")] if "=" in s else s[1:]
                names = [x for x in names if IDENT_TOKEN.match(x)]
                if names:
                    self.defined.add(names[-1] if "=" not in s else names[0])
            return
        if s[0] in ("typedef", "friend", "static_assert"):
            idents = [x for x in s if IDENT_TOKEN.match(x)]
            if s[0] != "friend" and idents:
                self.defined.add(idents[-1])
            return
        if s[0] in ("struct", "class", "union", "enum") and len(s) == 2:
            self.defined.add(s[1])
            return
        if s[0] == "enum":
            # `enum class Name : unsigned char;`: the type's name, not its base's.
            names = [x for x in s[1:] if IDENT_TOKEN.match(x) and x not in ("class", "struct")]
            if names:
                self.defined.add(names[0])
            return
        if s[0] in KEYWORDS or len(s) < 2:
            return
        p = first_paren(s)
        if p is not None:
            self.defined.add(s[p - 1])
            return
        declarators = split_top(s)
        head = declarators[0]
        # A pointer to a function, `void (*Name)(...)`: a global that can be re-pointed.
        for k in range(len(head) - 3):
            if head[k] == "(" and head[k + 1] in ("*", "&") and IDENT_TOKEN.match(head[k + 2]) \
                    and head[k + 3] == ")":
                name = head[k + 2]
                if kind != "ns":
                    self.members.add(name)
                    return
                self.defined.add(name)
                if "const" in head[k + 1:k + 3] or "constexpr" in head[:k]:
                    self.own_constants.setdefault(self.source, set()).add(name)
                elif self.source.endswith(".h") or "extern" in head[:k]:
                    self.store.add(name)
                else:
                    self.own_store.setdefault(self.source, set()).add(name)
                return
        cut = declarator_end(head)
        named = [k for k in range(cut) if IDENT_TOKEN.match(head[k])]
        if not named:
            return
        first = named[-1]
        specifiers = head[:first]
        while specifiers and specifiers[-1] in ("*", "&", "&&", "const"):
            specifiers = specifiers[:-1]
        # `constinit` fixes when a value is made, not that it stays: the store itself is one.
        constant_type = "constexpr" in specifiers or "const" in specifiers
        for n, d in enumerate(declarators):
            if n:
                d = specifiers + d
                base = len(specifiers)
            else:
                base = len(specifiers)
            cut = declarator_end(d, base)
            idents = [k for k in range(base, cut) if IDENT_TOKEN.match(d[k]) and d[k] != "const"]
            if not idents:
                continue
            name = d[idents[-1]]
            if kind != "ns":
                self.members.add(name)
                continue
            self.defined.add(name)
            ops = d[base:idents[-1]]
            if "constexpr" in specifiers:
                mutable = False
            elif "&" in ops or "&&" in ops:
                mutable = True                 # an alias of the store, const or not
            elif "*" in ops:
                mutable = ops[-1] != "const"   # a pointer that can be re-pointed
            else:
                mutable = not constant_type
            if mutable and (self.source.endswith(".h") or "extern" in specifiers):
                self.store.add(name)
            elif mutable:
                self.own_store.setdefault(self.source, set()).add(name)
            else:
                self.own_constants.setdefault(self.source, set()).add(name)


def index_sources(top):
    idx = Index()
    for p in sorted(q for q in (top / "src").rglob("*") if q.suffix in (".cpp", ".h")):
        idx.scan(p, str(p.relative_to(top)))
    return idx


def split_row(line):
    """The cells of a Markdown table row; a backslash-escaped bar stays inside its cell."""
    body = line.strip()
    if body.startswith("|"):
        body = body[1:]
    if body.endswith("|") and not body.endswith("\\|"):
        body = body[:-1]
    cells, cur, i = [], [], 0
    while i < len(body):
        if body[i] == "\\" and i + 1 < len(body) and body[i + 1] == "|":
            cur.append("|")
            i += 2
            continue
        if body[i] == "|":
            cells.append("".join(cur).strip())
            cur = []
        else:
            cur.append(body[i])
        i += 1
    cells.append("".join(cur).strip())
    return cells


def tables(path):
    """(row label, cells by column name) for each data row of each table with Step and Test columns."""
    header = None
    for lineno, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.lstrip().startswith("|"):
            header = None
            continue
        cells = split_row(line)
        if header is None:
            header = [c.strip().lower() for c in cells]
            continue
        if all(re.fullmatch(r":?-{2,}:?", c) for c in cells if c):
            continue
        if "step" not in header or "test" not in header:
            continue
        row = dict(zip(header, cells))
        label = row.get("#", "").strip() or f"line {lineno}"
        yield f"{path.name} row {label} (line {lineno})", row


LEDGER_COMMENT = re.compile(
    r"//\s*Ledger:\s*([\w.+-]+\.md)\s+rows?\s+(\d+[a-z]?(?:\s*(?:,|and|-|\u2013)\s*\d+[a-z]?)*)")


def rows_of_comment(text):
    """The row labels a comment's `rows 1, 2 and 5` or `rows 1-3, 5-7` names."""
    labels = []
    for part in re.split(r"\s*(?:,|\band\b)\s*", text.strip()):
        bounds = re.split(r"\s*[-\u2013]\s*", part)
        if len(bounds) == 2 and bounds[0].isdigit() and bounds[1].isdigit():
            labels += [str(n) for n in range(int(bounds[0]), int(bounds[1]) + 1)]
        elif part:
            labels.append(part)
    return labels


def name_under(lines, start):
    """The function or table declared by the code that follows line `start` past its comment lines."""
    i = start
    while i < len(lines) and (lines[i].lstrip().startswith("//") or not lines[i].strip()):
        i += 1
    code = strip_code(" ".join(lines[i:i + 6]))
    end = re.search(r"[(={;]", code)
    if not end:
        return None
    head = re.sub(r"\[[^\]]*\]", " ", code[:end.start()])
    found = re.findall(r"[A-Za-z_~]\w*(?:::[A-Za-z_~]\w*)*", head)
    return found[-1].split("::")[-1] if found else None


def check_ledger_comments(top):
    """Faults of the code's `// Ledger:` comments against the tables' rows."""
    ledger = top / "docs" / "ledger"
    steps = {}
    for md in sorted(ledger.glob("*.md")):
        if md.name == "README.md":
            continue
        for _, row in tables(md):
            label = row.get("#", "").strip()
            names = set()
            for token in BACKTICKED.findall(row.get("step", "")):
                token = token.strip()
                token = token[:-2] if token.endswith("()") else token
                names.add(token.split("::")[-1])
            steps.setdefault((md.name, label), set()).update(names)
    faults = []
    for p in sorted(q for q in (top / "src").rglob("*") if q.suffix in (".cpp", ".h")):
        lines = p.read_text(encoding="utf-8", errors="replace").splitlines()
        for n, line in enumerate(lines):
            m = LEDGER_COMMENT.search(line)
            if not m:
                continue
            where = f"{p.relative_to(top)}:{n + 1}"
            table, labels = m.group(1), rows_of_comment(m.group(2))
            if not (ledger / table).is_file():
                faults.append(f"{where}: the comment points to `{table}`, which does not exist")
                continue
            missing = [label for label in labels if (table, label) not in steps]
            if missing:
                faults.append(f"{where}: `{table}` has no row {', '.join(missing)}")
                continue
            name = name_under(lines, n + 1)
            if not name or not any(name in steps[(table, label)] for label in labels):
                faults.append(f"{where}: no row {', '.join(labels)} of `{table}` names `{name}`, the code under "
                              f"the comment")
    return faults


def main():
    sys.setrecursionlimit(20000)
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    ledger = top / "docs" / "ledger"
    src = top / "src"
    engine = src / "engine"

    index = index_sources(top)
    names_of_files = {}
    for folder in ("src", "tests", "scripts", "docs", "data", "bench", "cmake", "fuzz", "stock"):
        for p in (top / folder).rglob("*"):
            if p.is_file():
                names_of_files.setdefault(p.name, []).append(p)

    tests = set()
    for p in sorted((top / "tests").rglob("*.cpp")):
        for suite, name in TEST_MACRO.findall(strip_code(p.read_text(encoding="utf-8", errors="replace"))):
            tests.add(f"{suite}.{name}")

    def file_exists(name):
        if (top / name).is_file() or (engine / name).is_file() or (src / name).is_file():
            return True
        if "/" not in name:
            return name in names_of_files
        return any(str(p).endswith("/" + name) for ps in names_of_files.values() for p in ps)

    faults = []
    named_text = []
    measure = {"kernel": 0, "indexed step": 0, "step": 0, "no function": 0}
    step_names = set()
    for md in sorted(ledger.glob("*.md")):
        if md.name == "README.md":
            continue
        named_text.append(md.read_text(encoding="utf-8"))
        for label, row in tables(md):
            for token in BACKTICKED.findall(row.get("step", "")):
                token = token.strip()
                if FILE_NAME.match(token):
                    if token.endswith(".md"):
                        if not (ledger / token).is_file():
                            faults.append(f"{label}: step names the table `{token}`, which does not exist")
                    elif not file_exists(token):
                        faults.append(f"{label}: step names the file `{token}`, which does not exist")
                    continue
                name = token[:-2] if token.endswith("()") else token
                if not IDENT.match(name):
                    continue
                step_names.update(name.split("::"))
                if not index.names(name):
                    faults.append(f"{label}: step `{token}` is not a function, type, table or global defined "
                                  f"under src/")
            for token in KERNEL_MARK.findall(row.get("step", "")):
                name = token.strip()
                name = name[:-2] if name.endswith("()") else name
                fault = index.kernel_fault(name)
                if fault:
                    faults.append(f"{label}: step `{token.strip()}` is marked (kernel) but {fault}")
            measure[index.row_kind(row.get("step", ""))] += 1
            for token in BACKTICKED.findall(row.get("test", "")):
                # A parameterised test may be written with its instantiation, `Prefix/Suite.Name/0`.
                token = re.sub(r"^\w+/(?=\w+\.)", "", token.strip())
                if FILE_NAME.match(token):
                    if not file_exists(token):
                        faults.append(f"{label}: test names the file `{token}`, which does not exist")
                    continue
                m = TEST_NAME.match(token)
                if not m:
                    continue
                pattern = f"{m.group(1)}.{m.group(2)}"
                if not any(fnmatch.fnmatchcase(t, pattern) for t in tests):
                    faults.append(f"{label}: test `{token}` is not defined under tests/")

    # Every engine source is named by a table, by its name or its path, in backticks.
    named = set()
    for text in named_text:
        for token in BACKTICKED.findall(text):
            named.add(token.strip().rsplit("/", 1)[-1])
    for p in sorted(engine.glob("*.cpp")):
        if p.name not in named:
            faults.append(f"src/engine/{p.name}: named by no table of docs/ledger")
    # A header with no source of its own may hold rules in the bodies of its functions: named by its
    # name, or by a step of a table that it holds.
    for p in sorted(engine.glob("*.h")):
        if p.with_suffix(".cpp").exists() or p.name in named:
            continue
        code = strip_code(p.read_text(encoding="utf-8", errors="replace"))
        if not re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?\{", code):
            continue
        held = set(re.findall(r"[A-Za-z_]\w*", code))
        if not held & step_names:
            faults.append(f"src/engine/{p.name}: named by no table of docs/ledger, nor any step it holds")

    faults += check_ledger_comments(top)

    # The measure of hidden inputs: not a check.
    print(f"rows held by a kernel: {measure['kernel']}, by an indexed step: {measure['indexed step']}, "
          f"by a step: {measure['step']} (naming no function: {measure['no function']})")
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} ledger rows or engine files do not match the code")
        return 1
    print("the ledger matches the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
