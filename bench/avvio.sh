#!/bin/sh
# Start-up to the idle main window and the Open of the large project from the command line, each as a
# cold process, against an empty QMainWindow started and ended the same way, timed with hyperfine.
# The archive and a project named on the command line come after the window's first paint: the
# whole start (`--completo`) waits for them, as the Open of the large project must.
# Usage: bench/avvio.sh [build directory]   (default build-bench; needs -DDERUVOD_BENCH=ON)
set -eu
build=${1:-build-bench}
casa=$(mktemp -d)
trap 'rm -rf "$casa"' EXIT
export HOME="$casa" XDG_CONFIG_HOME="$casa/config" XDG_RUNTIME_DIR="$casa/run" QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -m 700 "$casa/run"
programma="$build/bench/bench_avvio_processo"
vuota="$build/bench/bench_finestra_vuota"
# The large project of the saving benchmark, and a first start that creates the archive and settings.
"$programma" scrivi "$casa/grande.osv"
"$programma" >/dev/null 2>&1
hyperfine -N --warmup 3 --runs 30 --export-markdown "$casa/avvio.md" \
    -n "finestra vuota" "$vuota" \
    -n "avvio" "$programma" \
    -n "avvio completo" "$programma --completo" \
    -n "avvio con il progetto grande" "$programma --completo $casa/grande.osv"
cat "$casa/avvio.md"
