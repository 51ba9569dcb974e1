#!/bin/sh
# The layers of src/ include only downwards:
#   shell > export > views > matchday > extras > rules > print > league > ui > platform > emulation
# Prints every include that runs upwards and fails when there is one.
#   schichten_pruefen.sh SRC
set -u
cd "$1" || exit 2
schichten="emulation platform ui league print rules extras matchday views export shell"
rang() {
  i=0
  for s in $schichten; do
    [ "$s" = "$1" ] && { echo $i; return; }
    i=$((i + 1))
  done
  echo -1
}
fehler=0
for ordner in $schichten; do
  [ -d "$ordner" ] || continue
  eigener=$(rang "$ordner")
  for datei in "$ordner"/*.h "$ordner"/*.cpp; do
    [ -f "$datei" ] || continue
    for ziel in $(sed -n 's|^[[:space:]]*#[[:space:]]*include[[:space:]]*"\.\./\([a-z_]*\)/.*|\1|p' "$datei"); do
      r=$(rang "$ziel")
      if [ "$r" -gt "$eigener" ]; then
        echo "$datei bindet $ziel/ ein, eine Schicht darüber"
        fehler=1
      fi
    done
  done
done
exit $fehler
