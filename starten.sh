#!/bin/sh
# Installs what is missing, builds the program and starts it in a window.
#   sh starten.sh [VERZEICHNIS] [weitere Angaben fuer tabelle]
# VERZEICHNIS becomes drive C: (default: the directory demo/ beside this file,
# made when missing); a folder without a league gets the sample league, which
# is then opened right after the start window, and a folder without printer
# drivers gets the delivered ones and druck.cnf (the program looks for them in
# its folder only).
set -e
cd "$(dirname "$0")"
. ./pakete.sh
pakete_sicherstellen $PAKETE_BAU
echo "Baue nach build/ ..."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j "$(kerne)" --target tabelle beispiel
ordner="demo"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  ordner="$1"
  shift
fi
mkdir -p "$ordner"
if ! ls "$ordner" | grep -qi '\.stl$'; then
  echo "Lege die Beispielstaffel BEISPIEL.STL in $ordner ab ..."
  cp build/data/beispiel/BEISPIEL.* "$ordner"/
fi
if ! ls "$ordner" | grep -qi -e '\.prn$' -e '^druck\.cnf$'; then
  echo "Lege die Druckertreiber IBM, EPSON9, EPSON24, LASERJET und druck.cnf in $ordner ab ..."
  cp build/data/IBM.PRN build/data/EPSON9.PRN build/data/EPSON24.PRN build/data/LASERJET.PRN \
    build/data/druck.cnf "$ordner"/
fi
# The sample league opens at once unless a league file is given, and every
# print job becomes a PDF in the folder unless another printer is given.
liga=""
drucker=""
for a in "$@"; do
  case "$a" in
    *.stl | *.STL) liga="ja" ;;
    --drucker) drucker="ja" ;;
  esac
done
if [ -z "$liga" ] && [ -f "$ordner/BEISPIEL.STL" ]; then
  set -- "$@" "$ordner/BEISPIEL.STL"
fi
if [ -z "$drucker" ]; then
  set -- --drucker "pdf:$ordner" "$@"
fi
echo "Starte tabelle in $ordner ..."
exec build/tabelle --laufwerk "C=$ordner" "$@"
