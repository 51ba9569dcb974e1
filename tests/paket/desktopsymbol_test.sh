#!/bin/sh
# The desktop symbol tool: a picture of 32 lines of 32 colour characters
# (comments and CR LF line ends allowed) becomes a palette PNG of 64 x 64;
# a picture of another size or with another character is refused with the
# line it stops at, and no PNG is left behind.
#   desktopsymbol_test.sh DESKTOPSYMBOL
set -u
werkzeug="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fehler() {
  echo "FEHLER: $*"
  exit 1
}

# zeilen N ZEILE: N lines of ZEILE, after a comment.
zeilen() {
  echo "# Probe"
  i=0
  while [ $i -lt "$1" ]; do
    echo "$2"
    i=$((i + 1))
  done
}
zeile=0123456789abcdef0123456789abcdef

zeilen 32 "$zeile" | sed 's/$/\r/' >"$dir/gut.txt"
"$werkzeug" "$dir/gut.txt" "$dir/gut.png" || fehler "ein gutes Bild wird abgelehnt"
# Signature, IHDR of 64 x 64, bit depth 8, colour type 3 (palette).
kopf=$(od -An -tx1 -N26 "$dir/gut.png" | tr -d ' \n')
[ "$kopf" = 89504e470d0a1a0a0000000d4948445200000040000000400803 ] || fehler "kein Palettenbild von 64 x 64: $kopf"

# name, picture, the message expected on standard error
pruefe() {
  "$werkzeug" "$dir/$1.txt" "$dir/$1.png" 2>"$dir/$1.err"
  rc=$?
  [ $rc -eq 1 ] || fehler "$1: Status $rc statt 1"
  grep -q "$2" "$dir/$1.err" || fehler "$1: Meldung '$(cat "$dir/$1.err")' statt '$2'"
  [ ! -e "$dir/$1.png" ] || fehler "$1: ein PNG bleibt zurueck"
}
zeilen 31 "$zeile" >"$dir/kurz.txt"
pruefe kurz "kurz.txt: 31 statt 32 Zeilen"
zeilen 33 "$zeile" >"$dir/lang.txt"
pruefe lang "lang.txt:34: 32 Zeilen zu 32 Zeichen erwartet"
{ zeilen 5 "$zeile"; echo "${zeile}0"; zeilen 26 "$zeile" | tail -n +2; } >"$dir/breit.txt"
pruefe breit "breit.txt:7: 32 Zeilen zu 32 Zeichen erwartet"
{ zeilen 2 "$zeile"; echo "0123456789abcdeF0123456789abcdef"; zeilen 29 "$zeile" | tail -n +2; } >"$dir/zeichen.txt"
pruefe zeichen "zeichen.txt:4: Farbe 0-9 oder a-f erwartet, nicht 'F'"
"$werkzeug" "$dir/fehlt.txt" "$dir/fehlt.png" 2>"$dir/fehlt.err" && fehler "eine fehlende Datei wird angenommen"
grep -q "fehlt.txt: nicht lesbar" "$dir/fehlt.err" || fehler "fehlende Datei: $(cat "$dir/fehlt.err")"
"$werkzeug" "$dir/gut.txt" "$dir/kein/ordner.png" 2>"$dir/ziel.err" && fehler "ein unschreibbares Ziel wird angenommen"
grep -q "ordner.png: nicht schreibbar" "$dir/ziel.err" || fehler "unschreibbares Ziel: $(cat "$dir/ziel.err")"
echo "desktopsymbol in Ordnung."
