#!/bin/sh
# One run of the program in a real SDL window under Xvfb: keys sent with
# xdotool (character keys and extended keys) reach it, and the window shows
# what they did: the main screen, the refusal in the message row, the F1
# help, the quit question; J ends it with status 0 and no work files left.
#   fenster_test.sh TABELLE XWD_PIXEL
set -u
prog="$1"
pixel="$2"
dir=$(mktemp -d)
xvfb=""
tab=""
aufraeumen() {
  [ -n "$tab" ] && kill "$tab" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap aufraeumen EXIT
fehler() {
  echo "FEHLER: $*"
  cat "$dir/aus.log" 2>/dev/null
  exit 1
}

n=91
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$n"
i=0
until xdotool getmouselocation >/dev/null 2>&1; do
  i=$((i + 1))
  [ $i -gt 100 ] && fehler "Xvfb kommt nicht hoch"
  sleep 0.1
done

mkdir "$dir/c" "$dir/tmp"
(cd "$dir/c" && exec env TMPDIR="$dir/tmp" "$prog" --zoom 1) >"$dir/aus.log" 2>&1 &
tab=$!
win=$(timeout 20 xdotool search --sync --name '^SORVANTELMAKRIS$' | head -n 1)
[ -n "$win" ] || fehler "kein Fenster mit dem Titel SORVANTELMAKRIS"
xdotool windowfocus --sync "$win" 2>/dev/null || true
# The window's contents are read from the screen: a GL-drawn window reads
# back empty by itself, so the screen is dumped and the window's place added.
eval "$(xdotool getwindowgeometry --shell "$win")"
links=$X
oben=$Y
abzug() { xwd -silent -root -out "$1" 2>/dev/null; }
punkt() { "$pixel" "$1" $((links + $2)) $((oben + $3)) 2>/dev/null; }

# The colour at window pixel (x, y) as RRGGBB, after waiting until it is expected.
farbe_abwarten() {
  x=$1 y=$2 soll=$3 was=$4
  i=0
  while :; do
    abzug "$dir/f.xwd" && ist=$(punkt "$dir/f.xwd" "$x" "$y")
    [ "${ist:-}" = "$soll" ] && return 0
    i=$((i + 1))
    [ $i -gt 50 ] && fehler "$was: bei $x,$y $soll erwartet, nicht ${ist:-nichts}"
    sleep 0.1
  done
}
taste() {
  xdotool key --clearmodifiers "$1" || fehler "xdotool key $1"
}

farbe_abwarten 50 100 00AAAA "Startfenster (tuerkis)"
taste Return
farbe_abwarten 40 330 FFFFFF "Hauptschirm: Feld der Paarungen (weiss)"
farbe_abwarten 100 10 00AA00 "Hauptschirm: Titelzeile (gruen)"
taste s  # a character key: the match days need a league
schwarz=0
i=0
while [ $schwarz -eq 0 ] && [ $i -lt 30 ]; do
  abzug "$dir/m.xwd"
  for x in 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30; do
    for y in 468 470 472 474; do
      [ "$(punkt "$dir/m.xwd" $x $y)" = "000000" ] && schwarz=1
    done
  done
  i=$((i + 1))
done
[ $schwarz -eq 1 ] || fehler "keine Meldung in der Meldungszeile nach s"
sleep 2.2  # the message stands two seconds
taste F1  # an extended key: the help window
farbe_abwarten 120 40 00AA00 "F1-Hilfefenster (gruen)"
taste Escape
farbe_abwarten 120 40 FFFFFF "Hilfefenster wieder zu"
taste alt+x
farbe_abwarten 100 165 AAAAAA "Endefrage (grau)"
taste j
i=0
while kill -0 "$tab" 2>/dev/null; do
  i=$((i + 1))
  [ $i -gt 50 ] && fehler "Programm endet nicht nach J"
  sleep 0.1
done
wait "$tab"
status=$?
tab=""
[ $status -eq 0 ] || fehler "Endestatus $status statt 0: $(cat "$dir/aus.log")"
# (the sound system may leave its own directory there; only ours counts)
[ -z "$(ls -A "$dir/tmp" | grep '^tabelle-')" ] || fehler "Arbeitsdateien blieben liegen: $(ls -A "$dir/tmp")"
echo "Fenster unter Xvfb: alles wie erwartet"
