#!/bin/sh
# The long run of one fuzz target: parallel jobs on every core for the hours
# given, the corpus kept between runs, then what it reached.
#   sh tools/fuzz.sh ZIEL STUNDEN [JOBS]
# ZIEL is one of: staffel fenstertexte zeichensatz hilfe icons skript treiber
# handbuch pokal brief adressen druckeremulator profil entscheidungen plan.
# Everything stays below fuzz-lauf/ZIEL/ beside this repository's build
# folders: the corpus (korpus/), inputs that crashed or hung (funde/), the log
# (lauf.log), and at the end the lines of the loaders the corpus covers
# (abdeckung.txt, from a build with coverage mapping).
set -eu
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "Aufruf: sh tools/fuzz.sh ZIEL STUNDEN [JOBS]"; exit 2; }
ziel="$1"
stunden="$2"
. ./pakete.sh
jobs="${3:-$(kerne)}"
case "$ziel" in
  staffel | fenstertexte | zeichensatz | hilfe | icons | skript | treiber | handbuch | pokal | brief | adressen \
  | druckeremulator | profil | entscheidungen | plan) ;;
  *) echo "unbekanntes Ziel: $ziel"; exit 2 ;;
esac
pakete_sicherstellen $PAKETE_BAU clang-14 libclang-rt-14-dev llvm-14

echo "Baue build-fuzz/ ..."
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DTABELLE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(kerne)" --target "fuzz_$ziel" fuzz_saaten

lauf="fuzz-lauf/$ziel"
mkdir -p "$lauf/korpus" "$lauf/funde"
woerter=""
[ -f "tests/fuzz/$ziel.dict" ] && woerter="ja"
# The scratch drive lives in memory where there is a tmpfs for it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
sekunden=$(awk "BEGIN { printf \"%d\", $stunden * 3600 }")
echo "Fuzze $ziel $stunden Stunde(n) mit $jobs Jobs; Protokoll in $lauf/lauf.log ..."
anfang=$(date +%s)
programm="$(pwd)/build-fuzz/tests/fuzz/fuzz_$ziel"
saat="$(pwd)/build-fuzz/tests/fuzz/saat/$ziel"
[ -n "$woerter" ] && woerter="-dict=$(pwd)/tests/fuzz/$ziel.dict"
set +e
# One process per job, all on the one corpus (each takes up what the others
# found); each writes fuzz-N.log in the run's folder.
(cd "$lauf" && rm -f fuzz-*.log && "$programm" -jobs="$jobs" -workers="$jobs" -max_total_time="$sekunden" \
  -artifact_prefix=funde/ $woerter korpus "$saat" >lauf.log 2>&1)
set -e
ende=$(date +%s)

# What each job did: the last line of its log ("#N DONE ... exec/s: R").
eingaben=0
for log in "$lauf"/fuzz-*.log; do
  n=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | sed -n 's/^#\([0-9]*\).*/\1/p')
  eingaben=$((eingaben + ${n:-0}))
  echo "$(basename "$log"): $(grep -E '^#[0-9]+' "$log" | tail -n 1)"
done
dauer=$((ende - anfang))
funde=$(ls "$lauf/funde" | wc -l)
echo "Eingaben: $eingaben in $dauer s ($(awk "BEGIN { printf \"%.0f\", $eingaben / ($dauer > 0 ? $dauer : 1) }") je Sekunde)"
echo "Funde: $funde (in $lauf/funde)"

echo "Baue build-fuzz-abdeckung/ und misst die Abdeckung des Korpus ..."
cmake -S . -B build-fuzz-abdeckung -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DTABELLE_FUZZ=ON -DTABELLE_FUZZ_ABDECKUNG=ON >/dev/null
cmake --build build-fuzz-abdeckung -j "$(kerne)" --target "fuzz_$ziel"
rm -f "$lauf"/abdeckung-*.profraw
LLVM_PROFILE_FILE="$lauf/abdeckung-%p.profraw" "build-fuzz-abdeckung/tests/fuzz/fuzz_$ziel" -runs=0 "$lauf/korpus" \
  "build-fuzz/tests/fuzz/saat/$ziel" >/dev/null 2>&1 || true
llvm-profdata-14 merge -sparse "$lauf"/abdeckung-*.profraw -o "$lauf/abdeckung.profdata"
llvm-cov-14 report "build-fuzz-abdeckung/tests/fuzz/fuzz_$ziel" -instr-profile="$lauf/abdeckung.profdata" \
  -ignore-filename-regex='tests/|erzeugt/' >"$lauf/abdeckung.txt"
# Per file of the program: lines covered of lines (columns 8 and 9 of the report).
awk '$1 ~ /^(league|ui|platform|matchday|views|extras|print|shell|rules|export)\// && $8 > 0 && $8 != $9 {
  printf "%-30s %5d von %5d Zeilen\n", $1, $8 - $9, $8 }' "$lauf/abdeckung.txt"
echo "Abdeckung aller Dateien: $lauf/abdeckung.txt"
