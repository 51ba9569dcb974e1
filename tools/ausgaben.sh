#!/bin/sh
# Everything worth comparing between two builds, written into one folder: for
# the sample league of the build and the leagues of tools/vollsaison (a full
# season, the same with a rule profile and decisions, one with umlauts) the
# output of --pruefen, the --export folder, and headless runs that open and
# print every statistics view, leaf through the match days with their
# tables, print match days and the team prints, and correct a result. Each
# run keeps its screens (schirm text and bild PNG), the printer's bytes of
# its one print (with the PDF the printer emulator makes of them), its exit
# status and messages, and the league's files afterwards.
#
#   sh tools/ausgaben.sh BUILD ZIEL
#
# BUILD is a build folder (BUILD/tabelle, BUILD/tabelle-pdf, BUILD/vollsaison,
# BUILD/data); ZIEL must be missing or empty. VOLLSAISON and TABELLE_PDF may
# name other copies of those two programs. Every run is deterministic (fixed
# date and time, virtual clock, a drive folder of its own) and touches nothing
# of the user's: HOME and the XDG folders lie in ZIEL/heim. Two builds are
# compared with `diff -r ZIEL1 ZIEL2`.
set -eu

if [ $# -ne 2 ]; then
  echo "Aufruf: sh tools/ausgaben.sh BUILD ZIEL" >&2
  exit 2
fi
BUILD=$(cd "$1" && pwd)
mkdir -p "$2"
ZIEL=$(cd "$2" && pwd)
if [ -n "$(ls -A "$ZIEL")" ]; then
  echo "ausgaben.sh: $ZIEL ist nicht leer" >&2
  exit 2
fi
PROGRAMM=$BUILD/tabelle
VOLLSAISON=${VOLLSAISON:-$BUILD/vollsaison}
TABELLE_PDF=${TABELLE_PDF:-$BUILD/tabelle-pdf}
for p in "$PROGRAMM" "$VOLLSAISON" "$TABELLE_PDF"; do
  if [ ! -x "$p" ]; then
    echo "ausgaben.sh: $p fehlt" >&2
    exit 2
  fi
done
if [ ! -f "$BUILD/data/beispiel/BEISPIEL.STL" ]; then
  echo "ausgaben.sh: $BUILD/data/beispiel fehlt" >&2
  exit 2
fi

ARBEIT=$(mktemp -d "${TMPDIR:-/tmp}/ausgaben.XXXXXX")
trap 'rm -rf "$ARBEIT"' EXIT INT TERM
mkdir -p "$ZIEL/heim/daten" "$ZIEL/heim/konfiguration" "$ZIEL/heim/cache" "$ZIEL/heim/zustand" "$ARBEIT/tmp"
export HOME="$ZIEL/heim" XDG_DATA_HOME="$ZIEL/heim/daten" XDG_CONFIG_HOME="$ZIEL/heim/konfiguration"
export XDG_CACHE_HOME="$ZIEL/heim/cache" XDG_STATE_HOME="$ZIEL/heim/zustand" TMPDIR="$ARBEIT/tmp"
export LC_ALL=C.UTF-8 TZ=UTC ASAN_OPTIONS=detect_leaks=0
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_DIRS || true

DATUM="--datum 2026-08-15 --zeit 18:00"
W="warte 3600000"  # an hour of virtual time: the spool has handed every print to the port

# ---- the leagues
LIGEN=$ZIEL/ligen
mkdir -p "$LIGEN/beispiel"
cp "$BUILD/data/beispiel/"* "$LIGEN/beispiel/"
"$VOLLSAISON" "$LIGEN"

# The name of a league's files in its folder; a 16-bit word of a file (the
# league file's number of match days stands at 37).
stamm() { case $1 in beispiel) echo BEISPIEL ;; voll) echo VOLL ;; regeln) echo REGELN ;; umlaute) echo UMLAUTE ;; esac; }
wort() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }

# A printer stream as the emulator lays it out: the PDF with its creation
# date made constant, and the emulator's report.
als_pdf() {  # SPRACHE STROM
  "$TABELLE_PDF" "$1" "$2" "${2%.bin}.pdf" > "${2%.bin}-pdf.txt" 2>&1 || echo "Status $?" >> "${2%.bin}-pdf.txt"
  pdf_festschreiben "${2%.bin}.pdf"
}
pdf_festschreiben() {
  [ -f "$1" ] && LC_ALL=C sed -i 's|/CreationDate (D:[0-9]*Z)|/CreationDate (D:00000000000000Z)|' "$1"
  return 0
}

# The folders of this comparison named alike in a run's messages (the
# export names the folder it wrote), so that two comparisons can agree.
pfade_gleich() {  # LAUFORDNER DATEI...
  lauf_ordner=$1
  shift
  for f in "$@"; do
    [ -f "$f" ] && LC_ALL=C sed -i -e "s|$lauf_ordner|LAUF|g" -e "s|$ZIEL|ZIEL|g" -e "s|$BUILD|BUILD|g" "$f"
  done
  return 0
}

# What a run leaves of the league: a checksum of every file of the drive
# folder, and each file that is new or changed.
laufwerk_ablegen() {  # LAUFWERK QUELLE AUS
  (cd "$1" && find . -type f | LC_ALL=C sort | while read -r f; do sha256sum "$f"; done) > "$3/laufwerk.txt"
  (cd "$1" && find . -type f | LC_ALL=C sort) | while read -r f; do
    if ! cmp -s "$1/$f" "$2/$f"; then
      mkdir -p "$3/dateien/$(dirname "$f")"
      cp "$1/$f" "$3/dateien/$f"
    fi
  done
}

# A copy of the league in QUELLE as the drive folder of a run, the folder of
# its outputs beside it.
vorbereiten() {  # LIGA NAME QUELLE
  d=$ARBEIT/$1-$2
  mkdir -p "$d/c" "$d/aus"
  cp -R "$3/." "$d/c/"
}

# The run's exit status, its messages with the folders named alike, the PDF
# of its print (the printer language given) and what it left of the league,
# kept in ZIEL/LIGA/NAME.
abschliessen() {  # LIGA NAME QUELLE STATUS SPRACHE
  echo "$4" > "$d/aus/status"
  pfade_gleich "$d" "$d/aus/ausgabe.txt" "$d/aus/fehler.txt"
  [ -f "$d/aus/druck.bin" ] && als_pdf "$5" "$d/aus/druck.bin"
  for f in "$d/aus/pdf/"*.pdf; do pdf_festschreiben "$f"; done
  laufwerk_ablegen "$d/c" "$3" "$d/aus"
  mkdir -p "$ZIEL/$1"
  mv "$d/aus" "$ZIEL/$1/$2"
  rm -rf "$d"
}

# A headless run on a copy of league LIGA (from QUELLE, by default the
# league as written): the script from standard input, where "zeige NAME"
# saves the screen as NAME.txt and NAME.png; the printer writes druck.bin
# (or as DRUCKER says).
lauf() {  # LIGA NAME [QUELLE [SPRACHE]]
  quelle=${3:-$LIGEN/$1}
  vorbereiten "$1" "$2" "$quelle"
  awk '$1 == "zeige" { print "schirm ../aus/" $2 ".txt"; print "bild ../aus/" $2 ".png"; next } { print }' > "$d/skript"
  status=0
  (cd "$d/c" && "$PROGRAMM" --headless --skript ../skript --laufwerk C=. --drucker "${DRUCKER:-datei:../aus/druck.bin}" $DATUM \
     "$(stamm "$1").STL" > ../aus/ausgabe.txt 2> ../aus/fehler.txt) || status=$?
  abschliessen "$1" "$2" "$quelle" "$status" "${4:-ibm}"
}

# A run without a window (--pruefen, --export) in a copy of the league.
ohne_fenster() {  # LIGA NAME QUELLE ARGUMENTE...
  liga=$1 name=$2 quelle=$3
  shift 3
  vorbereiten "$liga" "$name" "$quelle"
  status=0
  (cd "$d/c" && "$PROGRAMM" "$@" > ../aus/ausgabe.txt 2> ../aus/fehler.txt) || status=$?
  abschliessen "$liga" "$name" "$quelle" "$status" ibm
}

# Script parts many runs share: the statistics menu; leafing through the
# match days; a print and the time it takes, then the screen; leaving a view
# for the menu.
STATISTIK="taste Enter
text i"
UEBERBLICK="taste Enter
text s
text d"
DRUCKEN="taste F3
$W
zeige gedruckt"
ZURUECK="taste Esc
zeige menue"

# ---- the runs of one league
statistik() {  # LIGA QUELLE: every view of the statistics menu, shown and printed
  l=$1 q=$2
  # the tables: home, away, first and second half, cross table
  for v in h:heimbilanz a:auswaertsbilanz i:hinrunde c:rueckrunde k:kreuztabelle; do
    lauf "$l" "statistik-${v#*:}" "$q" <<EOF
$STATISTIK
text ${v%%:*}
zeige ansicht
$DRUCKEN
$ZURUECK
EOF
  done
  # team by team: placings as a table and as a chart, the form; the first
  # team printed, then the second and the last shown
  for v in t:platzierung-tabelle g:platzierung-grafik f:formtabelle; do
    lauf "$l" "statistik-${v#*:}" "$q" <<EOF
$STATISTIK
text ${v%%:*}
zeige erste
$DRUCKEN
taste PgDn
zeige zweite
taste PgDn 17
zeige letzte
$ZURUECK
EOF
  done
  # the scorers of the first and of the third team, a page on, printed
  # (PgUp on the first team stays there)
  for v in PgUp:erste "PgDn 2:dritte"; do
    lauf "$l" "statistik-torschuetzen-${v#*:}" "$q" <<EOF
$STATISTIK
text r
taste ${v%%:*}
zeige wahl
taste Ins
zeige liste
taste PgDn
zeige seite2
taste PgUp
$DRUCKEN
$ZURUECK
EOF
  done
  lauf "$l" statistik-torschuetzen-alle "$q" <<EOF
$STATISTIK
text s
zeige seite1
taste PgDn
zeige seite2
taste PgDn
zeige seite3
taste PgUp 2
$DRUCKEN
$ZURUECK
EOF
  # the goal charts, each with a heading typed above it
  lauf "$l" statistik-tore-minute "$q" <<EOF
$STATISTIK
text o
taste PgDn
zeige wahl
taste Ins
zeige grafik
text Tore der Zweiten: Übersicht
zeige ueberschrift
$DRUCKEN
$ZURUECK
EOF
  for v in m:tore-mannschaft p:tore-spieltag; do
    lauf "$l" "statistik-${v#*:}" "$q" <<EOF
$STATISTIK
text ${v%%:*}
zeige grafik
text Saison 2026/27 - Größenvergleich
zeige ueberschrift
$DRUCKEN
$ZURUECK
EOF
  done
}

spieltage() {  # LIGA QUELLE: the match days, their tables, goals and cautions, and their prints
  l=$1 q=$2
  n=$(wort "$q/$(stamm "$l").STL" 37)
  {
    echo "taste Enter"
    echo "text s"
    echo "text d"
    k=1
    while [ "$k" -le "$n" ]; do
      nr=$(printf %02d "$k")
      echo "zeige tag-$nr"
      echo "taste Alt-T"
      echo "zeige tabelle-$nr"
      echo "taste Esc"
      echo "taste Alt-G"
      echo "zeige tore-$nr"
      echo "taste PgDn"
      echo "zeige tore-$nr-gast"
      echo "taste Esc"
      echo "taste Alt-V"
      echo "zeige karten-$nr"
      echo "taste Esc"
      echo "taste PgDn"
      k=$((k + 1))
    done
    echo "taste F1"
    echo "zeige hilfe"
    echo "taste Esc"
    echo "taste Esc"
    echo "zeige frage"
    echo "text j"
    echo "zeige menue"
  } | lauf "$l" spieltage-durchblaettern "$q"
  # every side of the first and of the last match day, goals and cautions
  {
    echo "taste Enter"
    echo "text s"
    echo "text d"
    for tag in erster letzter; do
      [ "$tag" = letzter ] && echo "taste PgDn $n"
      for art in G:tore V:karten; do
        echo "taste Alt-${art%%:*}"
        s=1
        while [ "$s" -le 18 ]; do
          echo "zeige $tag-${art#*:}-$(printf %02d "$s")"
          echo "taste PgDn"
          s=$((s + 1))
        done
        echo "taste Esc"
      done
    done
  } | lauf "$l" spieltage-seiten "$q"
  # a league with decisions: the table window pages through them in its message row
  if [ -f "$q/$(stamm "$l").ENT" ]; then
    lauf "$l" spieltage-entscheidungen "$q" <<EOF
$UEBERBLICK
taste PgDn $n
taste Alt-T
zeige seite1
taste PgDn
zeige seite2
taste PgDn
zeige seite3
taste PgDn
zeige seite4
taste PgUp
zeige zurueck
taste Esc
zeige tag
EOF
  fi
  # a match day with its table printed: the first and the last
  for v in PgUp:erster "PgDn $n:letzter"; do
    lauf "$l" "druck-spieltag-${v#*:}" "$q" <<EOF
$UEBERBLICK
taste ${v%%:*}
zeige tag
taste F3
zeige dialog
$DRUCKEN
EOF
  done
  # the print menu: all match days; all games, the home and the away games of the first and the third team
  lauf "$l" druck-alle-spieltage "$q" <<EOF
taste Enter
text d
text l
zeige dialog
$DRUCKEN
EOF
  for v in s:spiele h:heimspiele a:auswaertsspiele; do
    for m in PgUp:erste "PgDn 2:dritte"; do
      lauf "$l" "druck-${v#*:}-${m#*:}" "$q" <<EOF
taste Enter
text d
text ${v%%:*}
taste ${m%%:*}
zeige wahl
taste Enter
$W
zeige gedruckt
EOF
    done
  done
}

korrektur() {  # LIGA QUELLE: the result of the second game of match day 2 corrected to 4:0
  l=$1 q=$2
  lauf "$l" korrektur "$q" <<EOF
taste Enter
text s
text k
taste PgDn
zeige wahl
taste F1
zeige menue
text e
taste Down
taste Del
taste BS 2
text 4
taste Tab
taste BS 2
text 0
zeige eingabe
taste F4
zeige gespeichert
$W
text d
taste PgDn
taste Alt-T
zeige tabelle-02
taste Esc
taste PgDn 99
taste Alt-T
zeige tabelle-letzte
EOF
  # the corrected league checked and exported
  k=$ARBEIT/$l-korrektur-liga
  mkdir -p "$k"
  cp -R "$q/." "$k/"
  [ -d "$ZIEL/$l/korrektur/dateien" ] && cp -R "$ZIEL/$l/korrektur/dateien/." "$k/"
  ohne_fenster "$l" korrektur-pruefen "$k" --pruefen "$(stamm "$l").STL"
  ohne_fenster "$l" korrektur-export "$k" --export "$(stamm "$l").STL" ../aus/export
  rm -rf "$k"
}

menues() {  # LIGA QUELLE: the main screen, the rule menus, the three submenus
  l=$1 q=$2
  lauf "$l" menues "$q" <<EOF
zeige start
taste Enter
zeige hauptschirm
text s
zeige spieltagmenue
text w
zeige wertungsregeln
taste Esc
zeige spieltagmenue-2
text u
zeige urteile
taste Esc
zeige spieltagmenue-3
text z
text i
zeige statistikmenue
text z
text d
zeige druckmenue
text z
zeige ende
EOF
}

liga() {  # LIGA QUELLE
  ohne_fenster "$1" pruefen "$2" --pruefen "$(stamm "$1").STL"
  ohne_fenster "$1" export "$2" --export "$(stamm "$1").STL" ../aus/export
  ohne_fenster "$1" export-bom "$2" --export --csv-bom "$(stamm "$1").STL" ../aus/export
  menues "$1" "$2"
  statistik "$1" "$2"
  spieltage "$1" "$2"
  korrektur "$1" "$2"
}

# The league with rules: its stored tables are those of the results as
# played, so loading asks to compute them again; J writes them by its rules,
# and every other run works on the league as it is then.
ohne_fenster regeln pruefen-wie-geschrieben "$LIGEN/regeln" --pruefen REGELN.STL
lauf regeln neu-berechnen <<EOF
taste Enter
zeige frage
text j
zeige geladen
EOF
NEU=$ARBEIT/regeln-neu
mkdir -p "$NEU"
cp -R "$LIGEN/regeln/." "$NEU/"
[ -d "$ZIEL/regeln/neu-berechnen/dateien" ] && cp -R "$ZIEL/regeln/neu-berechnen/dateien/." "$NEU/"

liga beispiel "$LIGEN/beispiel"
liga voll "$LIGEN/voll"
liga regeln "$NEU"
liga umlaute "$LIGEN/umlaute"

# The sample league through every delivered driver: a match day and the
# placing chart; and a match day through the program's own PDF printer.
for t in EPSON9:escp9 EPSON24:escp24 LASERJET:pcl; do
  q=$ARBEIT/treiber-${t%%:*}
  mkdir -p "$q"
  cp "$LIGEN/beispiel/"* "$q/"
  cp "$BUILD/data/${t%%:*}.PRN" "$q/"
  printf '%s' "${t%%:*}" | dd bs=9 count=1 conv=sync status=none of="$q/druck.cnf"
  lauf beispiel "treiber-${t%%:*}-spieltag" "$q" "${t#*:}" <<EOF
$UEBERBLICK
taste F3
$DRUCKEN
EOF
  lauf beispiel "treiber-${t%%:*}-grafik" "$q" "${t#*:}" <<EOF
$STATISTIK
text g
$DRUCKEN
EOF
done
DRUCKER=pdf:../aus/pdf/
lauf beispiel pdf-drucker <<EOF
$UEBERBLICK
taste F3
$DRUCKEN
EOF
