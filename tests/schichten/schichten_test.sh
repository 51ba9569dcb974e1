#!/bin/sh
# The layer check against small trees: sauber/src has every layer, each
# including and calling only downwards (also from a subfolder, through an
# include directory, with <...>); each folder of faelle/ lays its files over
# a copy of it and holds what the check must print at each level:
# erwartet_includes for the includes, erwartet_objekte for the symbols of the
# tree compiled to objects. Where a file is missing, that level must find the
# tree clean.
#   schichten_test.sh PRUEFER CXX
set -u
pruefer=$1
cxx=$2
hier=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
fehler=0

# The objects of tree $1 below $1/bau, each in the place the build gives it.
uebersetzen() {
  (cd "$1" && find src -name '*.cpp') | while read -r q; do
    mkdir -p "$1/bau/CMakeFiles/schicht.dir/$(dirname "$q")"
    "$cxx" -c -I "$1/src" -I "$1/src/platform" "$1/$q" -o "$1/bau/CMakeFiles/schicht.dir/$q.o" || exit 1
  done
}

# Runs the check ($3...) on tree $1 and compares with the expected file $2
# (none: clean, exit 0; else exactly those lines, exit 1).
vergleichen() {
  fall=$1
  erwartet=$2
  shift 2
  sh "$pruefer" "$@" >"$tmp/aus" 2>"$tmp/fehler"
  rc=$?
  if [ -f "$erwartet" ]; then soll=1; else soll=0; erwartet=/dev/null; fi
  if [ "$rc" -ne "$soll" ] || ! cmp -s "$erwartet" "$tmp/aus"; then
    echo "FEHLER $fall ($*): Ende $rc, erwartet $soll; erwartet < > gedruckt:"
    diff "$erwartet" "$tmp/aus" | sed 's/^/  /'
    sed 's/^/  stderr: /' "$tmp/fehler"
    fehler=1
  else
    echo "ok     $fall ($*)"
  fi
}

for fall in sauber $(cd "$hier/faelle" && ls); do
  baum="$tmp/$fall"
  mkdir -p "$baum"
  cp -R "$hier/sauber/src" "$baum/src"
  [ "$fall" = sauber ] || cp -R "$hier/faelle/$fall/src/." "$baum/src/"
  vergleichen "$fall" "$hier/faelle/$fall/erwartet_includes" "$baum/src"
  if [ "$fall" = sauber ] || [ -f "$hier/faelle/$fall/erwartet_objekte" ]; then
    if uebersetzen "$baum"; then
      vergleichen "$fall" "$hier/faelle/$fall/erwartet_objekte" --objekte "$baum/bau"
    else
      echo "FEHLER $fall: der Baum ließ sich nicht übersetzen"
      fehler=1
    fi
  fi
done

# A place it cannot look at is no clean tree.
for aufruf in "$tmp/gibt_es_nicht" "--objekte $tmp/gibt_es_nicht" "--objekte $tmp/sauber/src" ""; do
  # shellcheck disable=SC2086
  sh "$pruefer" $aufruf >"$tmp/aus" 2>&1
  rc=$?
  if [ "$rc" -ne 2 ]; then
    echo "FEHLER Aufruf '$aufruf': Ende $rc statt 2"
    fehler=1
  fi
done
exit $fehler
