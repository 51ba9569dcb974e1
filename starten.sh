#!/bin/sh
# Installs what is missing, builds the program and starts it in a window.
#   sh starten.sh [VERZEICHNIS] [weitere Angaben fuer tabelle]
# VERZEICHNIS becomes drive C: (default: the directory demo/ beside this file,
# made when missing); a folder without a league gets the sample league, which
# is then opened right after the start window. The printer drivers and
# druck.cnf come from the build's data folder unless the folder (or the
# user's own folder of the program) holds its own.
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
