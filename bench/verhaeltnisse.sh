#!/bin/sh
# Where the program stands against its floors, in one run: builds the
# benchmarks in the build folder (BUILD, default build/; configured first
# when it is not), runs each three times and prints one line per measure,
# NAME RATIO, the median of the three ratios to the floor measured in the
# same run:
#   repaint  the full 80 x 30 text screen painted    / one fill of the surface
#   fenster  the largest window opened and closed    / the same bytes copied in memory
#   start    headless start to the first key wait    / reading the data files the start reads
#   pruefen  --pruefen of the full season            / reading its files + writing its output
#   drucken  printing all 40 match days into a file  / reading the records + one write() of the job
#   export   the season export into a memory folder  / reading the inputs + writing the same files
#   sh bench/verhaeltnisse.sh            (BUILD=FOLDER sh bench/verhaeltnisse.sh)
set -e
export LC_ALL=C  # a decimal point, whatever the user's locale
quelle="$(dirname "$0")/.."
BUILD="${BUILD:-$quelle/build}"
BUILD="${BUILD%/}"
JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}"

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  echo "Richte $BUILD/ ein ..." >&2
  cmake -S "$quelle" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
art=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
case "$art" in
  Release | RelWithDebInfo | MinSizeRel) ;;
  *) echo "Warnung: $BUILD/ ist ohne Optimierung gebaut (CMAKE_BUILD_TYPE=$art); die Verhältnisse sagen dann wenig." >&2 ;;
esac
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

if ! cmake --build "$BUILD" -j "$JOBS" --target bench_oberflaeche bench_aufruf bench_druck bench_export \
    >"$tmp/bau" 2>&1; then
  tail -n 20 "$tmp/bau" >&2
  echo "Die Benchmarks lassen sich in $BUILD/ nicht bauen (fehlt Google Benchmark? Debian: libbenchmark-dev)." >&2
  exit 1
fi

# One run of a benchmark binary on the given benchmarks: "NAME RATIO" per
# benchmark, from its JSON report (the counter "verhaeltnis").
einmal() {
  programm="$1"
  filter="$2"
  if ! "$BUILD/bench/$programm" --benchmark_filter="$filter" --benchmark_format=json >"$tmp/aus.json" 2>"$tmp/fehler"; then
    cat "$tmp/fehler" >&2
    echo "$programm ist fehlgeschlagen." >&2
    exit 1
  fi
  awk -F: '
    /"name":/ { n = $2; gsub(/[ ",]/, "", n); sub(/\/.*/, "", n) }
    /"verhaeltnis":/ { v = $2; gsub(/[ ,]/, "", v); print n, v + 0 }
  ' "$tmp/aus.json"
}

: >"$tmp/alle"
for lauf in 1 2 3; do
  einmal bench_oberflaeche '^(SchirmNeuMitWrChar|GroesstesFensterAufUndZu)' >>"$tmp/alle"
  einmal bench_aufruf '^(StartBisZurErstenTaste|PruefenDerVollenSaison)' >>"$tmp/alle"
  einmal bench_druck '^AlleSpieltageDrucken' >>"$tmp/alle"
  einmal bench_export '^Export' >>"$tmp/alle"
done

# The median of the three ratios of one benchmark, as NAME RATIO.
zeile() {
  wert=$(awk -v b="$2" '$1 == b { print $2 }' "$tmp/alle" | sort -g | sed -n 2p)
  if [ -z "$wert" ]; then
    echo "Kein Verhältnis von $2." >&2
    exit 1
  fi
  printf '%s %.1f\n' "$1" "$wert"
}

zeile repaint SchirmNeuMitWrChar
zeile fenster GroesstesFensterAufUndZu
zeile start StartBisZurErstenTaste
zeile pruefen PruefenDerVollenSaison
zeile drucken AlleSpieltageDrucken
zeile export Export
