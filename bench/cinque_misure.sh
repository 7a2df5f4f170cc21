#!/bin/bash
# The five waits a user feels, measured in one run, each beside its baseline of the same run:
#   1. the calculation of the 100-zone block of flats against its plain loop in the same process
#      (bench_calcolo --processo 30, whole processes, the ratios process by process);
#   2. the calculation report of the block of flats from a cold process (bench_relazione --relazione
#      of the file --scrivi-progetto saved), against its 1 s target, with the peak memory;
#   3. start-up to the idle main window against an empty QMainWindow started and ended the same way
#      (alternating pairs of whole processes, the ratio pair by pair);
#   4. the 200-page document against plain Qt building the same pages (bench_documento's two builds
#      as whole processes in alternating pairs, the ratio pair by pair, and as each process prints it);
#   5. the 50.7 MB plan of genera_pianta_dxf.py read by bench_dxf --cold against ezdxf.readfile, both
#      whole processes in turn, with the reader's peak memory against the file's size.
# The counts are those of the latest rows of each section of bench/README.md, so that the figures
# compare with them: 12 processes, 7 reports, 3 runs of 40 start-up pairs, 15 document pairs, 5 plan
# pairs, each after one (the document two) not counted. Raw figures are printed as they come, then a
# dated table for bench/README.md; the 1-minute load is read at the start and end of each measure.
#
# Usage: bench/cinque_misure.sh BUILD [EARLIER_BUILD]
#   BUILD: a bench build folder (-DCMAKE_BUILD_TYPE=Release -DDERUVOD_BENCH=ON -DDERUVOD_TESTS=OFF) with
#   bench_calcolo, bench_relazione, bench_avvio_processo, bench_finestra_vuota, bench_documento and
#   bench_dxf built. EARLIER_BUILD, optional: a bench build of earlier code, run in turn with BUILD in
#   every measurement (as the README's rows put the code before beside the new).
# Needs Debian's python3 with python3-ezdxf (/usr/bin/python3). About 5 minutes on a 15-core VM at
# load 5 (7 with an earlier build), most of it ezdxf's six reads of about 30 s each.
set -euo pipefail

fail() { echo "cinque_misure.sh: $*" >&2; exit 1; }

[ $# -ge 1 ] && [ $# -le 2 ] || fail "usage: $0 BUILD [EARLIER_BUILD]"
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
[ -x "$python" ] || fail "$python is missing (Debian's python3, with python3-ezdxf)"
"$python" -c 'import ezdxf' 2>/dev/null || fail "ezdxf cannot be imported by $python: apt-get install python3-ezdxf"
[ -f "$here/genera_pianta_dxf.py" ] || fail "$here/genera_pianta_dxf.py is missing"

# Each build must be a Release bench build holding the six programs: figures of another build type
# do not compare with the README's.
check_build() {
    local b=$1
    [ -f "$b/CMakeCache.txt" ] || fail "$b is not a build folder (no CMakeCache.txt)"
    grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$b/CMakeCache.txt" || fail "$b is not a Release build"
    grep -q '^DERUVOD_BENCH:BOOL=ON$' "$b/CMakeCache.txt" || fail "$b was not configured with -DDERUVOD_BENCH=ON"
    for p in bench_calcolo bench_relazione bench_avvio_processo bench_finestra_vuota bench_documento bench_dxf; do
        [ -x "$b/bench/$p" ] || fail "$b/bench/$p is missing: cmake --build $b --target $p"
    done
}
build=$(cd "$1" && pwd) || fail "no folder $1"
check_build "$build"
earlier=
if [ $# -eq 2 ]; then
    earlier=$(cd "$2" && pwd) || fail "no folder $2"
    check_build "$earlier"
fi

casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
# Settings and archive in private folders, one for each build (an earlier archive schema may differ).
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

"$python" - "$build" "$earlier" "$casa" "$here" <<'PYTHON'
import datetime
import os
import re
import statistics
import subprocess
import sys
import time

build, earlier, casa, here = sys.argv[1:5]
codes = [("new", build)] + ([("earlier", earlier)] if earlier else [])


def fail(message):
    print("cinque_misure.sh: " + message, file=sys.stderr, flush=True)
    sys.exit(1)


def environment(code):
    home = os.path.join(casa, "casa-" + code)
    os.makedirs(os.path.join(home, "run"), mode=0o700, exist_ok=True)
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=os.path.join(home, "run"))
    return env


envs = {code: environment(code) for code, _ in codes}
envs["ezdxf"] = envs["new"]
out_path, err_path = os.path.join(casa, "out"), os.path.join(casa, "err")


def run(argv, code="new"):
    """One whole process: wall seconds from spawn to reaping, its peak resident memory in MiB (the
    figure /usr/bin/time -v shows as Maximum resident set size) and its standard output."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, "/dev/null", os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, out_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600),
               (os.POSIX_SPAWN_OPEN, 2, err_path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, envs[code], file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    with open(out_path, encoding="utf-8", errors="replace") as f:
        out = f.read()
    if os.waitstatus_to_exitcode(status) != 0:
        with open(err_path, encoding="utf-8", errors="replace") as f:
            err = f.read()
        fail("%s ended with %d\n%s%s" % (" ".join(argv), os.waitstatus_to_exitcode(status), out, err[-3000:]))
    return wall, usage.ru_maxrss / 1024.0, out


def parse(pattern, text, what):
    m = re.search(pattern, text)
    if not m:
        fail("no %s in the output:\n%s" % (what, text))
    return m


def load():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def med(values):
    return statistics.median(values)


def spread(values, digits, unit=""):
    """median (min-max)"""
    f = "%%.%df" % digits
    return (f + "%s (" + f + "-" + f + ")") % (med(values), unit, min(values), max(values), )


def raw(*words):
    print(*words, flush=True)


def keep(line, counted, got, store, baseline, baselines):
    """Prints a round's raw figures and, past the rounds not counted, keeps each code's and the
    baseline's."""
    raw(line)
    if counted:
        baselines.append(baseline)
        for code in got:
            store[code].append(got[code])


def bench(code, name):
    return os.path.join(dict(codes)[code], "bench", name)


rows = []   # (wait, program, baseline, ratio, target, load, counts)
started = time.time()


def measure(title):
    raw("\n== %s (load %.2f)" % (title, load()))


# --- 1. The calculation against its plain loop -------------------------------------------------------
CALC_PROCESSES, CALC_N = 12, 30
measure("1. calculation of the block of flats: %d whole processes of bench_calcolo --processo %d, after one not counted"
        % (CALC_PROCESSES, CALC_N))
l0 = load()
calc = {code: [] for code, _ in codes}
for i in range(CALC_PROCESSES + 1):
    for code, _ in codes:
        wall, _, out = run([bench(code, "bench_calcolo"), "--processo", str(CALC_N)], code)
        m = parse(r"cold: calculation ([\d.]+) ms, plain loop ([\d.]+) ms.*warm \(median of \d+\): calculation "
                  r"([\d.]+) ms, plain loop ([\d.]+) ms", out, "calculation figures")
        cc, cl, wc, wl = (float(x) for x in m.groups())
        raw("calcolo %-7s %2s  whole %.3f s  cold %.3f / %.3f ms = %.2fx  warm %.3f / %.3f ms = %.2fx"
            % (code, i if i else "-", wall, cc, cl, cc / cl, wc, wl, wc / wl))
        if i:
            calc[code].append((wall, cc, cl, wc, wl))
l1 = load()


def calc_figures(v):
    col = lambda k: [x[k] for x in v]
    return (col(0), col(1), col(2), col(3), col(4), [x[3] / x[4] for x in v], [x[1] / x[2] for x in v])


walls, cc, cl, wc, wl, wr, cr = calc_figures(calc["new"])
program = "warm %s, cold %s; whole process %s" % (spread(wc, 2, " ms"), spread(cc, 2, " ms"), spread(walls, 3, " s"))
baseline = "plain loop warm %s, cold %s" % (spread(wl, 3, " ms"), spread(cl, 3, " ms"))
ratio = "warm %s, cold %s, process by process" % (spread(wr, 2, "x"), spread(cr, 2, "x"))
if earlier:
    ew, ecc, ecl, ewc, ewl, ewr, ecr = calc_figures(calc["earlier"])
    ratio += "; earlier code in turn: warm %s, cold %s (calculation warm %s, whole process %s)" % (
        spread(ewr, 2, "x"), spread(ecr, 2, "x"), spread(ewc, 2, " ms"), spread(ew, 3, " s"))
rows.append(("calculation of the block of flats (`bench_calcolo --processo %d`)" % CALC_N, program, baseline, ratio,
             "5x: %s" % ("met" if med(wr) <= 5 else "missed"), (l0, l1),
             "%d whole processes after one not counted" % CALC_PROCESSES))

# --- 2. The calculation report from a cold process ------------------------------------------------------
REPORT_RUNS = 7
measure("2. calculation report of the block of flats: %d cold processes of bench_relazione --relazione, after one "
        "not counted" % REPORT_RUNS)
project = os.path.join(casa, "grande.prj")
wall, _, _ = run([bench("new", "bench_relazione"), "--scrivi-progetto", project])
raw("relazione: the block of flats saved by --scrivi-progetto in %.2f s, %.1f MB" % (wall, os.path.getsize(project) / 1e6))
l0 = load()
report = {code: [] for code, _ in codes}
characters = {}
for i in range(REPORT_RUNS + 1):
    for code, _ in codes:
        wall, peak, out = run([bench(code, "bench_relazione"), "--relazione", project], code)
        characters[code] = int(parse(r"(\d+) characters", out, "character count").group(1))
        raw("relazione %-7s %s  wall %.3f s  peak %.1f MiB  %d characters" % (code, i if i else "-", wall, peak,
                                                                             characters[code]))
        if i:
            report[code].append((wall, peak))
l1 = load()
walls, peaks = [x[0] for x in report["new"]], [x[1] for x in report["new"]]
program = "wall %s, peak %.1f MiB (%s characters)" % (spread(walls, 3, " s"), med(peaks),
                                                format(characters["new"], ","))
baseline = "the 1 s target"
ratio = "%.2f of the target" % med(walls)
if earlier:
    ewalls = [x[0] for x in report["earlier"]]
    pairs = [a[0] / b[0] for a, b in zip(report["new"], report["earlier"])]
    baseline = "earlier code in turn: wall %s, peak %.1f MiB (%s characters)" % (
        spread(ewalls, 3, " s"), med([x[1] for x in report["earlier"]]), format(characters["earlier"], ","))
    ratio += "; %s of the earlier code's, pair by pair" % spread(pairs, 2)
rows.append(("calculation report of the block of flats, cold process (`bench_relazione --relazione`)", program,
             baseline, ratio, "1 s: %s" % ("met" if med(walls) <= 1 else "missed"), (l0, l1),
             "%d %s after one not counted" % (REPORT_RUNS, "pairs" if earlier else "runs")))

# --- 3. Start-up against an empty window ---------------------------------------------------------------------
START_RUNS, START_PAIRS = 3, 40
measure("3. start-up: %d runs of %d alternating pairs of whole processes, bench_finestra_vuota then "
        "bench_avvio_processo, each run after one pair not counted" % (START_RUNS, START_PAIRS))
for code, _ in codes:
    run([bench(code, "bench_avvio_processo")], code)   # a first start creates the archive and the settings
l0 = load()
start_runs = []
for r in range(START_RUNS):
    empty, starts = [], {code: [] for code, _ in codes}
    for i in range(START_PAIRS + 1):
        e = run([bench("new", "bench_finestra_vuota")])[0]
        s = {code: run([bench(code, "bench_avvio_processo")], code)[0] for code, _ in codes}
        if i:
            empty.append(e)
            for code in s:
                starts[code].append(s[code])
    ratios = {code: [a / b for a, b in zip(starts[code], empty)] for code in starts}
    start_runs.append((empty, starts, ratios))
    line = "avvio run %d  empty window %s  start-up %s  ratio %s" % (
        r + 1, spread([x * 1000 for x in empty], 1, " ms"), spread([x * 1000 for x in starts["new"]], 1, " ms"),
        spread(ratios["new"], 2, "x"))
    if earlier:
        line += "  earlier start-up %s  ratio %s  new/earlier %.3f" % (
            spread([x * 1000 for x in starts["earlier"]], 1, " ms"), spread(ratios["earlier"], 2, "x"),
            med([a / b for a, b in zip(starts["new"], starts["earlier"])]))
    raw(line)
l1 = load()


def over_runs(values, digits, unit=""):
    f = "%%.%df" % digits
    lo, hi = min(values), max(values)
    return (f + "%s") % (lo, unit) if f % lo == f % hi else (f + "-" + f + "%s") % (lo, hi, unit)


program = "%s (medians of the %d runs)" % (over_runs([med(s["new"]) * 1000 for _, s, _ in start_runs], 1, " ms"),
                                           START_RUNS)
baseline = "empty QMainWindow %s" % over_runs([med(e) * 1000 for e, _, _ in start_runs], 1, " ms")
new_ratios = [med(q["new"]) for _, _, q in start_runs]
ratio = "%s, pair by pair" % over_runs(new_ratios, 2, "x")
if earlier:
    ratio += "; earlier code in turn: %s (%s), %s of the earlier's time" % (
        over_runs([med(q["earlier"]) for _, _, q in start_runs], 2, "x"),
        over_runs([med(s["earlier"]) * 1000 for _, s, _ in start_runs], 1, " ms"),
        over_runs([med([a / b for a, b in zip(s["new"], s["earlier"])]) for _, s, _ in start_runs], 3))
rows.append(("start-up to the idle window (`bench_avvio_processo` against `bench_finestra_vuota`)", program, baseline,
             ratio, "1.5x: %s" % ("met" if med(new_ratios) <= 1.5 else "missed"), (l0, l1),
             "%d runs of %d alternating pairs, each after one not counted" % (START_RUNS, START_PAIRS)))

# --- 4. The 200-page document against plain Qt ---------------------------------------------------------------
DOC_WARMUP, DOC_PAIRS = 2, 15
measure("4. 200-page document: %d alternating pairs of whole processes of bench_documento, the build then the plain "
        "QTextDocument, after %d not counted" % (DOC_PAIRS, DOC_WARMUP))
l0 = load()
doc = {code: [] for code, _ in codes}
plain = []
for i in range(DOC_WARMUP + DOC_PAIRS):
    got = {}
    for code, _ in codes:
        wall, _, out = run([bench(code, "bench_documento"), "--benchmark_filter=^CostruisciDocumento/"], code)
        got[code] = (wall, float(parse(r"CostruisciDocumento/iterations:1\s+([\d.]+) ms", out, "build time").group(1)))
    wall, _, out = run([bench("new", "bench_documento"), "--benchmark_filter=^CostruisciQTextDocument/"])
    q = (wall, float(parse(r"CostruisciQTextDocument/iterations:1\s+([\d.]+) ms", out, "yardstick time").group(1)))
    counted = i >= DOC_WARMUP
    line = "documento %s  build %.3f s (%.0f ms in the process)  plain QTextDocument %.3f s (%.0f ms)  %.2fx" % (
        i - DOC_WARMUP + 1 if counted else "-", got["new"][0], got["new"][1], q[0], q[1], got["new"][0] / q[0])
    if earlier:
        line += "  earlier build %.3f s (%.0f ms)" % got["earlier"]
    keep(line, counted, got, doc, q, plain)
l1 = load()
dw, dp = [x[0] for x in doc["new"]], [x[1] for x in doc["new"]]
pw, pp = [x[0] for x in plain], [x[1] for x in plain]
pair_ratio = [a / b for a, b in zip(dw, pw)]
program = "whole process %s; in the process %s" % (spread(dw, 3, " s"), spread(dp, 0, " ms"))
baseline = "plain QTextDocument %s; in the process %s" % (spread(pw, 3, " s"), spread(pp, 0, " ms"))
ratio = "%s pair by pair; in the process %s" % (spread(pair_ratio, 2, "x"), spread([a / b for a, b in zip(dp, pp)], 2, "x"))
if earlier:
    ew = [x[0] for x in doc["earlier"]]
    ratio += "; earlier code in turn: %s (%s), %s of the earlier's time" % (
        spread([a / b for a, b in zip(ew, pw)], 2, "x"), spread(ew, 3, " s"),
        spread([a / b for a, b in zip(dw, ew)], 2))
rows.append(("200-page document (`bench_documento`, `CostruisciDocumento` against `CostruisciQTextDocument`)", program,
             baseline, ratio, "1.5x: %s" % ("met" if med(pair_ratio) <= 1.5 else "missed"), (l0, l1),
             "%d alternating pairs after %d not counted" % (DOC_PAIRS, DOC_WARMUP)))

# --- 5. The large plan against ezdxf ---------------------------------------------------------------------------
DXF_PAIRS = 5
plan = os.path.join(casa, "pianta.dxf")
measure("5. DXF plan: written by genera_pianta_dxf.py, then %d pairs of whole processes in turn, bench_dxf --cold "
        "then ezdxf.readfile, after one pair not counted" % DXF_PAIRS)
wall, _, _ = run(["/usr/bin/python3", os.path.join(here, "genera_pianta_dxf.py"), plan])
mib = os.path.getsize(plan) / 1048576.0
raw("dxf: the plan written in %.0f s, %.1f MB (%d bytes)" % (wall, mib, os.path.getsize(plan)))
l0 = load()
dxf = {code: [] for code, _ in codes}
ez = []
for i in range(DXF_PAIRS + 1):
    got = {}
    for code, _ in codes:
        wall, _, out = run([bench(code, "bench_dxf"), "--cold", plan], code)
        m = parse(r"^([\d.]+) ([\d.]+) ([\d.]+)\s*$", out, "cold read figures")
        got[code] = (wall, float(m.group(1)), float(m.group(2)))
    e = run(["/usr/bin/python3", "-c", "import sys, ezdxf; ezdxf.readfile(sys.argv[1])", plan], "ezdxf")[0]
    line = "dxf %s  reader %.3f s (%.3f s reading, peak %.1f MB)  ezdxf %.3f s  %.4f" % (
        i if i else "-", got["new"][0], got["new"][1], got["new"][2], e, got["new"][0] / e)
    if earlier:
        line += "  earlier reader %.3f s (peak %.1f MB)" % (got["earlier"][0], got["earlier"][2])
    keep(line, i > 0, got, dxf, e, ez)
l1 = load()
rw, rp = [x[0] for x in dxf["new"]], [x[2] for x in dxf["new"]]
pairs = [a / b for a, b in zip(rw, ez)]
program = "%s whole process; peak %.1f MiB, %.2f times the file" % (spread(rw, 3, " s"), med(rp), med(rp) / mib)
baseline = "ezdxf %s whole process; the file %.1f MB" % (spread(ez, 3, " s"), mib)
ratio = "%.1f times faster (pair by pair %s)" % (med(ez) / med(rw), spread(pairs, 4))
if earlier:
    ew = [x[0] for x in dxf["earlier"]]
    ratio += "; earlier code in turn: %s, %.1f times faster, peak %.1f MiB; %s of the earlier's time" % (
        spread(ew, 3, " s"), med(ez) / med(ew), med([x[2] for x in dxf["earlier"]]),
        spread([a / b for a, b in zip(rw, ew)], 2))
times_faster = med(ez) / med(rw)
rows.append(("50.7 MB DXF plan read cold (`bench_dxf --cold` against `ezdxf.readfile`)", program, baseline, ratio,
             "40 times: %s; 3 times the file: %s" % ("met" if times_faster >= 40 else "missed",
                                                     "met" if med(rp) / mib <= 3 else "missed"), (l0, l1),
             "%d pairs in turn after one not counted" % DXF_PAIRS))

# --- The table ---------------------------------------------------------------------------------------------------


def describe_machine():
    model, hypervisor = "", False
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name") and not model:
                model = line.split(":", 1)[1].strip()
            if line.startswith("flags") and " hypervisor" in line:
                hypervisor = True
    model = re.sub(r"\s+\d+-Core Processor$", "", model)
    return "%d-core %s%s" % (os.cpu_count(), model, " VM" if hypervisor else "")


def revision(folder):
    with open(os.path.join(folder, "CMakeCache.txt")) as f:
        source = parse(r"CMAKE_HOME_DIRECTORY:INTERNAL=(.*)", f.read(), "source folder").group(1)
    try:
        head = subprocess.run(["git", "-C", source, "rev-parse", "--short=8", "HEAD"], capture_output=True,
                              text=True, check=True).stdout.strip()
        dirty = subprocess.run(["git", "-C", source, "status", "--porcelain", "--untracked-files=no"],
                               capture_output=True, text=True).stdout.strip()
        return head + (" with changes not committed" if dirty else "")
    except (OSError, subprocess.CalledProcessError):
        return "not a git tree"


today = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d")
code = "code %s" % revision(build)
if earlier:
    code += ", earlier code %s" % revision(earlier)
raw("\n== %s, %s to %s UTC, %s, Release, %s; the run took %.1f minutes\n" % (
    today, time.strftime("%H:%M", time.gmtime(started)), time.strftime("%H:%M", time.gmtime()), describe_machine(),
    code, (time.time() - started) / 60))
print("| date | wait | this code | baseline of the same run | ratio | target | 1-minute load, start → end | counts |")
print("|---|---|---|---|---|---|---|---|")
for wait, program, baseline, ratio, target, (a, b), counts in rows:
    print("| %s | %s | %s | %s | %s | %s | %.1f → %.1f | %s |" % (today, wait, program, baseline, ratio, target, a, b,
                                                                 counts))
PYTHON
