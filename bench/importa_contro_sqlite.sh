#!/bin/sh
# The archive import of 8,000 climate records in a cold process against sqlite3's CSV import of the
# same rows, in turn, each into a fresh copy of the same empty archive. Prints each run's wall
# seconds and peak resident memory (from /usr/bin/time), then the medians and the speed against sqlite3.
#   bench/importa_contro_sqlite.sh build-bench/bench/bench_archivio [RUNS]
set -eu
programma=$1
giri=${2:-5}
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
"$programma" --prepara "$cartella" >/dev/null
misura() { # label, command...
    etichetta=$1
    shift
    cp "$cartella/vuoto.db" "$cartella/prova.db"
    /usr/bin/time -f "$etichetta %e %M" -o "$cartella/tempo" "$@" >/dev/null 2>&1
    cat "$cartella/tempo" >>"$cartella/tempi"
    cat "$cartella/tempo"
}
i=0
while [ "$i" -lt "$giri" ]; do
    misura importa "$programma" --importa "$cartella/prova.db" "$cartella/comuni_001.xml"
    misura sqlite3 sqlite3 "$cartella/prova.db" ".import --csv --skip 1 $cartella/comuni.csv DatiClimatici"
    i=$((i + 1))
done
mediana() { grep "^$1 " "$cartella/tempi" | awk '{print $'"$2"'}' | sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
a=$(mediana importa 2)
b=$(mediana sqlite3 2)
echo "median wall: import $a s, sqlite3 $b s; speed against sqlite3 $(awk "BEGIN {printf \"%.2f\", $b / $a}")"
echo "median peak: import $(($(mediana importa 3) / 1024)) MiB, sqlite3 $(($(mediana sqlite3 3) / 1024)) MiB"
