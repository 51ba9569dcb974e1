#!/bin/sh
# The seeds of the driver target: for each delivered driver, the 9 bytes of
# a druck.cnf naming it, then the driver file.
#   treiber_saat.sh DATENORDNER ZIELORDNER
set -e
for t in IBM EPSON9 EPSON24 LASERJET; do
  { printf '%s' "$t"; head -c $((9 - ${#t})) /dev/zero; cat "$1/$t.PRN"; } >"$2/$t"
done
