#!/bin/sh
# One run of the program in a real SDL window under Xvfb (no window manager):
# keys sent with xdotool (character keys and extended keys) reach it, and the
# window shows what they did: the main screen, the refusal in the message row,
# the F1 help. Alt-Enter shows the whole picture in the middle of the display
# at zoom 2, where a click on an icon still hits it, and a second Alt-Enter
# gives the window back. Closing the window in the main menu asks the quit
# question; closing it twice in the file selector ends the program with
# status 0 and no work files left. Nothing but the program may write on the
# terminal: not a line from the sound system either. Xvfb has no hardware
# GL, so the window draws with SDL's software renderer and maps no GL
# library; SDL_RENDER_DRIVER=opengl still gets the GL renderer.
#   fenster_test.sh TABELLE XWD_PIXEL FENSTER_SCHLIESSEN
set -u
prog="$1"
pixel="$2"
schliesser="$3"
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

# The display is larger than twice the surface, so full screen has zoom 2:
# 1280 x 960 with a black border of 60 left and right, 45 above and below.
breit=1400
hoch=1050
n=91
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 "${breit}x${hoch}x24" -nolisten tcp >"$dir/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY=":$n"
i=0
until xdotool getmouselocation >/dev/null 2>&1; do
  i=$((i + 1))
  [ $i -gt 100 ] && fehler "Xvfb kommt nicht hoch"
  sleep 0.1
done

mkdir "$dir/c" "$dir/tmp"
# The sound driver is the program's own choice here, whatever the caller set.
# The renderer too: the program's own choice.
(cd "$dir/c" && exec env -u SDL_AUDIODRIVER -u SDL_RENDER_DRIVER -u SDL_FRAMEBUFFER_ACCELERATION TMPDIR="$dir/tmp" \
  "$prog" --zoom 1) >"$dir/aus.log" 2>&1 &
tab=$!
win=$(timeout 20 xdotool search --sync --name '^SORVANTELMAKRIS$' | head -n 1)
[ -n "$win" ] || fehler "kein Fenster mit dem Titel SORVANTELMAKRIS"
xdotool windowfocus --sync "$win" 2>/dev/null || true
# The window's place and size: X Y WIDTH HEIGHT.
ort() { (eval "$(xdotool getwindowgeometry --shell "$win")" && echo "$X $Y $WIDTH $HEIGHT"); }
fenster_ort=$(ort)
[ -n "$fenster_ort" ] || fehler "Ort des Fensters unbekannt"
# shellcheck disable=SC2086  # split into its four numbers on purpose
set -- $fenster_ort
links=$1
oben=$2
# The window's contents are read from the screen: a GL-drawn window reads
# back empty by itself, so the screen is dumped and the window's place added.
abzug() { xwd -silent -root -out "$1" 2>/dev/null; }
punkt() { "$pixel" "$1" $((links + $2)) $((oben + $3)) 2>/dev/null; }

# The colour at screen pixel (x, y) as RRGGBB, after waiting until it is expected.
schirm_abwarten() {
  x=$1 y=$2 soll=$3 was=$4
  i=0
  while :; do
    abzug "$dir/f.xwd" && ist=$("$pixel" "$dir/f.xwd" "$x" "$y" 2>/dev/null)
    [ "${ist:-}" = "$soll" ] && return 0
    i=$((i + 1))
    [ $i -gt 50 ] && fehler "$was: bei $x,$y $soll erwartet, nicht ${ist:-nichts}"
    sleep 0.1
  done
}
# The same at window pixel (x, y).
farbe_abwarten() {
  schirm_abwarten $((links + $1)) $((oben + $2)) "$3" "$4"
}
# The same at surface pixel (x, y) in full screen.
voll_abwarten() {
  schirm_abwarten $((60 + 2 * $1)) $((45 + 2 * $2)) "$3" "$4"
}
taste() {
  xdotool key --clearmodifiers "$1" || fehler "xdotool key $1"
}
schliessen() {
  "$schliesser" "$win" || fehler "keine Anfrage zum Schliessen an das Fenster"
}
# Black text in the message row (row 29, the bottom 16 pixel rows) of the
# window: how many of a grid of its pixels at the left are black.
meldung_schwarz() {
  orte=""
  for x in 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30; do
    for y in 468 470 472 474; do orte="$orte $((links + x)) $((oben + y))"; done
  done
  # shellcheck disable=SC2086  # the pairs of numbers split on purpose
  if abzug "$dir/m.xwd" && farben=$("$pixel" "$dir/m.xwd" $orte 2>/dev/null); then
    echo "$farben" | grep -c '^000000$'
  else
    echo -1  # no dump: neither text nor none
  fi
}
meldung_abwarten() {
  i=0
  until [ "$(meldung_schwarz)" -gt 0 ]; do
    i=$((i + 1))
    [ $i -gt 50 ] && fehler "keine Meldung in der Meldungszeile $1"
    sleep 0.1
  done
}
meldung_weg_abwarten() {
  i=0
  until [ "$(meldung_schwarz)" -eq 0 ]; do
    i=$((i + 1))
    [ $i -gt 50 ] && fehler "die Meldung bleibt stehen $1"
    sleep 0.1
  done
}
# Nothing on the terminal that the program did not write: it writes nothing here.
stumm() {
  [ -s "$dir/aus.log" ] && fehler "fremde Ausgaben auf dem Terminal $1:"
  return 0
}

farbe_abwarten 50 100 00AAAA "Startfenster (tuerkis)"
stumm "beim Start"
# GL libraries a process has mapped (Mesa's, its software rasterizer's compiler).
gl_gemappt() { grep -E '/(libGL|libGLX|libEGL|libLLVM|[a-z0-9_]*_dri)[^/]*\.so' "/proc/$1/maps"; }
if gl_gemappt "$tab" >"$dir/gl.txt"; then
  fehler "ohne Hardware-Renderer ist GL geladen: $(head -3 "$dir/gl.txt")"
fi
taste Return
farbe_abwarten 40 330 FFFFFF "Hauptschirm: Feld der Paarungen (weiss)"
farbe_abwarten 100 10 00AA00 "Hauptschirm: Titelzeile (gruen)"
taste s  # a character key: the match days need a league; the bell rings
meldung_abwarten "nach s"
meldung_weg_abwarten "nach s"  # it stands two seconds
stumm "nach der ersten Glocke"
taste F1  # an extended key: the help window
farbe_abwarten 120 40 00AA00 "F1-Hilfefenster (gruen)"
taste Escape
farbe_abwarten 120 40 FFFFFF "Hilfefenster wieder zu"

taste alt+Return
voll_abwarten 100 10 00AA00 "Vollbild: Titelzeile (gruen)"
voll_abwarten 40 330 FFFFFF "Vollbild: Feld der Paarungen (weiss)"
voll_abwarten 639 479 FFFFFF "Vollbild: Meldungszeile bis unten rechts (weiss)"
voll_abwarten 0 300 00AAAA "Vollbild: linker Rand des Bildes (tuerkis)"
schirm_abwarten 59 645 000000 "Vollbild: schwarzer Rand links"
schirm_abwarten $((breit - 60)) 645 000000 "Vollbild: schwarzer Rand rechts"
schirm_abwarten 300 44 000000 "Vollbild: schwarzer Rand oben"
schirm_abwarten 300 $((hoch - 45)) 000000 "Vollbild: schwarzer Rand unten"
# A click on the icon "Ende" (584, 107 on the surface) asks the quit question.
xdotool mousemove $((60 + 2 * 584)) $((45 + 2 * 107)) click 1 || fehler "xdotool click"
voll_abwarten 100 165 AAAAAA "Vollbild: Endefrage nach Klick auf Ende (grau)"
taste n
voll_abwarten 100 165 00AAAA "Vollbild: Endefrage wieder zu"
taste alt+Return
i=0
until [ "$(ort)" = "$fenster_ort" ]; do
  i=$((i + 1))
  [ $i -gt 50 ] && fehler "Fenster nach zweitem Alt-Enter nicht wieder $fenster_ort"
  sleep 0.1
done
farbe_abwarten 100 10 00AA00 "wieder Fenster: Titelzeile (gruen)"
farbe_abwarten 40 330 FFFFFF "wieder Fenster: Feld der Paarungen (weiss)"
farbe_abwarten 639 479 FFFFFF "wieder Fenster: Meldungszeile bis unten rechts (weiss)"
schirm_abwarten $((60 + 2 * 40)) $((45 + 2 * 330)) 000000 "wieder Fenster: kein Vollbild mehr"

schliessen  # in the main menu: the quit question, as Alt-X
farbe_abwarten 100 165 AAAAAA "Endefrage nach dem Schliessen (grau)"
taste n
farbe_abwarten 100 165 00AAAA "Endefrage nach N wieder zu"
taste alt+x
farbe_abwarten 100 165 AAAAAA "Endefrage nach Alt-X (grau)"
taste n
farbe_abwarten 100 165 00AAAA "Endefrage nach N wieder zu"
taste l  # without a league: the file selector of "laden"
farbe_abwarten 300 100 00AAAA "Dateiauswahl (tuerkis)"
schliessen  # not in the main menu: only a message
meldung_abwarten "nach dem ersten Schliessen in der Dateiauswahl"
meldung_weg_abwarten "nach dem ersten Schliessen in der Dateiauswahl"  # two seconds
kill -0 "$tab" 2>/dev/null || fehler "Programm endet schon beim ersten Schliessen in der Dateiauswahl"
farbe_abwarten 300 100 00AAAA "Dateiauswahl nach dem ersten Schliessen noch offen"
schliessen  # the second time within five seconds: the end
i=0
while kill -0 "$tab" 2>/dev/null; do
  i=$((i + 1))
  [ $i -gt 100 ] && fehler "Programm endet nicht nach dem zweiten Schliessen"
  sleep 0.1
done
wait "$tab"
status=$?
tab=""
[ $status -eq 0 ] || fehler "Endestatus $status statt 0"
# (the sound system may leave its own directory there; only ours counts)
[ -z "$(ls -A "$dir/tmp" | grep '^tabelle-')" ] || fehler "Arbeitsdateien blieben liegen: $(ls -A "$dir/tmp")"
stumm "bis zum Ende"

# The user's choice of renderer holds: with the GL one the start window
# shows the same, drawn through GL.
(cd "$dir/c" && exec env -u SDL_AUDIODRIVER SDL_RENDER_DRIVER=opengl TMPDIR="$dir/tmp" "$prog" --zoom 1) \
  >"$dir/aus.log" 2>&1 &
tab=$!
win=$(timeout 20 xdotool search --sync --name '^SORVANTELMAKRIS$' | head -n 1)
[ -n "$win" ] || fehler "mit SDL_RENDER_DRIVER=opengl kein Fenster"
fenster_ort=$(ort)
# shellcheck disable=SC2086  # split into its four numbers on purpose
set -- $fenster_ort
links=$1
oben=$2
farbe_abwarten 50 100 00AAAA "mit SDL_RENDER_DRIVER=opengl: Startfenster (tuerkis)"
gl_gemappt "$tab" >/dev/null || fehler "mit SDL_RENDER_DRIVER=opengl ist kein GL geladen"
echo "Fenster unter Xvfb: alles wie erwartet"
