#!/bin/sh
# Installs what is missing, builds the program and starts it in a window.
#   sh starten.sh [VERZEICHNIS] [weitere Angaben fuer tabelle]
# VERZEICHNIS becomes drive C: (default: the directory demo/ beside this file,
# made when missing).
set -e
cd "$(dirname "$0")"
. ./pakete.sh
pakete_sicherstellen $PAKETE_BAU
echo "Baue nach build/ ..."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j "$(kerne)" --target tabelle
ordner="demo"
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then
  ordner="$1"
  shift
fi
mkdir -p "$ordner"
echo "Starte tabelle in $ordner ..."
exec build/tabelle --laufwerk "C=$ordner" "$@"
