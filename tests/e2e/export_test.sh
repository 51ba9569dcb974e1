#!/bin/sh
# The season export of the sample league as a user runs it: the program
# writes the folder, every page passes the HTML checker without an error or a
# warning, and the CSV files and the JSON file are read back by Python (its
# csv module with ';', the JSON against its schema, the goals against the
# match-day file).
#   export_test.sh TABELLE BEISPIELORDNER QUELLEN
set -u
prog="$1"
beispiel="$2"
quellen="$3"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$beispiel/BEISPIEL.STL" "$beispiel/BEISPIEL.SPT" "$beispiel/BEISPIEL.SPR" "$dir/"
(cd "$dir" && "$prog" --export BEISPIEL.STL netz >aus.log 2>&1) || { echo "FEHLER: Export scheitert"; cat "$dir/aus.log"; exit 1; }
n=0
for seite in "$dir"/netz/*.html; do
  n=$((n + 1))
  if ! tidy -q -e --show-warnings yes "$seite" >"$dir/tidy.log" 2>&1; then
    echo "FEHLER: $(basename "$seite") ist kein sauberes HTML:"
    cat "$dir/tidy.log"
    exit 1
  fi
done
[ "$n" -ge 2 ] || { echo "FEHLER: keine Seiten"; exit 1; }
python3 "$quellen/tests/e2e/export_pruefen.py" "$dir/netz" "$dir/BEISPIEL.STL" "$dir/BEISPIEL.SPT"
