#!/bin/sh
# The Debian package, built with cpack from the build tree and unpacked into a
# scratch root: it holds the program, its data files, the sample league, the
# desktop entry, the type of league files and the symbol; it declares the
# libraries the program links and carries the version the program shows. The
# unpacked program, started from another folder, finds its data files and its
# printer drivers beside itself, shows the main screen and prints with the
# installed driver (as a PDF too), and refuses to start without them. It
# links neither SDL nor cairo but loads them when it opens a window or prints
# a PDF, so the package names both among its dependencies. With
# the desktop databases rebuilt from the unpacked files (as the triggers of
# shared-mime-info and desktop-file-utils do on installation), a league file
# has the league type and opens with the program, while a 3D model in text
# form under the same extension keeps its own type.
#   paket_test.sh CPACK BAUVERZEICHNIS
set -u
cpack="$1"
bau="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fehler() {
  echo "FEHLER: $*"
  exit 1
}
export LC_ALL=C.UTF-8

# ---- build and unpack ----
(cd "$dir" && "$cpack" -G DEB -B "$dir/cpack" --config "$bau/CPackConfig.cmake") >"$dir/cpack.log" 2>&1 ||
  { cat "$dir/cpack.log"; fehler "cpack -G DEB"; }
set -- "$dir"/cpack/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || fehler "genau ein Paket erwartet, nicht: $*"
deb="$1"
wurzel="$dir/wurzel"
dpkg -x "$deb" "$wurzel" || fehler "dpkg -x $deb"

# ---- what the package declares ----
[ "$(dpkg-deb -f "$deb" Package)" = tabelle ] || fehler "Paketname nicht tabelle"
version=$(dpkg-deb -f "$deb" Version)
abhaengig=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libcairo2 libpng libc6; do
  echo "$abhaengig" | grep -q "$lib" || fehler "Depends ohne $lib: $abhaengig"
done
for feld in Maintainer Description Section Architecture; do
  [ -n "$(dpkg-deb -f "$deb" "$feld")" ] || fehler "Feld $feld fehlt"
done

# ---- what it installs ----
for f in bin/tabelle share/tabelle/SSATZ17.SFT share/tabelle/WINDAT.WD1 share/tabelle/icon1 \
  share/tabelle/tabelle.hlp share/tabelle/beispiel/BEISPIEL.STL share/tabelle/beispiel/BEISPIEL.SPT \
  share/tabelle/beispiel/BEISPIEL.SPR share/doc/tabelle/HERSHEY.txt share/applications/tabelle.desktop \
  share/mime/packages/tabelle.xml share/icons/hicolor/64x64/apps/tabelle.png; do
  [ -s "$wurzel/usr/$f" ] || fehler "usr/$f fehlt oder ist leer"
done
[ -x "$wurzel/usr/bin/tabelle" ] || fehler "usr/bin/tabelle nicht ausfuehrbar"
for p in tabelle tabelle-pdf; do
  benoetigt=$(readelf -d "$wurzel/usr/bin/$p") || fehler "usr/bin/$p kein Programm"
  echo "$benoetigt" | grep -q 'libSDL2\|libcairo' && fehler "usr/bin/$p linkt SDL oder cairo: $benoetigt"
done
# The printer drivers of 509 bytes each, and druck.cnf naming IBM.
for t in IBM EPSON9 EPSON24 LASERJET; do
  [ "$(wc -c <"$wurzel/usr/share/tabelle/$t.PRN")" -eq 509 ] || fehler "usr/share/tabelle/$t.PRN nicht 509 Bytes"
done
[ "$(od -An -c -N4 "$wurzel/usr/share/tabelle/druck.cnf" | tr -d ' ')" = 'IBM\0' ] || fehler "druck.cnf nennt nicht IBM"
# The symbol: a PNG of 64 x 64 (signature, then the IHDR's width and height).
kopf=$(od -An -tx1 -N24 "$wurzel/usr/share/icons/hicolor/64x64/apps/tabelle.png" | tr -d ' \n')
[ "$kopf" = 89504e470d0a1a0a0000000d494844520000004000000040 ] || fehler "Symbol kein PNG von 64 x 64: $kopf"

# ---- the desktop entry ----
eintrag="$wurzel/usr/share/applications/tabelle.desktop"
desktop-file-validate "$eintrag" >"$dir/validate.log" 2>&1 || { cat "$dir/validate.log"; fehler "Desktop-Eintrag ungueltig"; }
grep -qx 'Exec=tabelle %f' "$eintrag" || fehler "Exec nicht 'tabelle %f'"
grep -qx 'Icon=tabelle' "$eintrag" || fehler "Icon nicht tabelle (der Name des Symbols)"

# ---- the installed program, started elsewhere ----
mkdir "$dir/anderswo"
# its own data folder of the user in the scratch root, never the real one
export XDG_DATA_HOME="$dir/benutzer"
# Without druck.cnf there the installed one and the installed driver it
# names are taken, without a message; "R" shows that driver.
printf 'schirm meldung.txt\nwarte 1\nschirm start.txt\ntaste Enter\nschirm haupt.txt\ntext r\nschirm treiber.txt\ntaste Esc\n' \
  >"$dir/anderswo/s.txt"
(cd "$dir/anderswo" && "$wurzel/usr/bin/tabelle" --headless --skript s.txt) >"$dir/lauf.log" 2>&1 ||
  { cat "$dir/lauf.log"; fehler "das entpackte Programm endet nicht mit 0"; }
grep -q 'DRUCK.CNF\|Druckertreiber' "$dir/anderswo/meldung.txt" && fehler "Treibermeldung trotz der mitgelieferten Treiber"
grep -q 'IBM.PRN' "$dir/anderswo/treiber.txt" || { cat "$dir/anderswo/treiber.txt"; fehler "der mitgelieferte Treiber ist nicht geladen"; }
grep -q 'Version 2\.1 ' "$dir/anderswo/start.txt" || fehler "Startfenster ohne 'Version 2.1'"
case "$version" in 2.1.*) ;; *) fehler "Paketversion $version passt nicht zu 'Version 2.1' im Startfenster" ;; esac
sed -n 2p "$dir/anderswo/haupt.txt" | grep -q '^ DATEI: ' || fehler "kein Hauptschirm (Zeile ' DATEI:')"
grep -q '^   Staffel     :' "$dir/anderswo/haupt.txt" || fehler "kein Staffelfeld auf dem Hauptschirm"
# A league file named after the options, as the desktop entry's %f passes
# it, is open on the main screen: here the sample league in a folder whose
# name has a blank. Its second match day printed goes out with the codes of
# the installed IBM driver (10 per inch first: DC2, then ESC), not zero bytes.
mkdir "$dir/eine staffel"
cp "$wurzel"/usr/share/tabelle/beispiel/BEISPIEL.* "$dir/eine staffel/"
printf 'taste Enter\nschirm geladen.txt\ntext s\ntaste Down 4\ntaste Enter\ntaste F3\ntaste F3\nwarte 10000\n' \
  >"$dir/anderswo/l.txt"
(cd "$dir/anderswo" && "$wurzel/usr/bin/tabelle" --headless --skript l.txt "$dir/eine staffel/BEISPIEL.STL") \
  >"$dir/laden.log" 2>&1 || { cat "$dir/laden.log"; fehler "mit der Staffeldatei endet das Programm nicht mit 0"; }
grep -q '^   Staffel     : Kreisliga A Mitte ' "$dir/anderswo/geladen.txt" ||
  { cat "$dir/anderswo/geladen.txt"; fehler "die Staffel auf der Befehlszeile ist nicht geladen"; }
[ "$(od -An -tx1 -N2 "$dir/anderswo/LPT1.OUT" | tr -d ' ')" = 121b ] ||
  { od -c "$dir/anderswo/LPT1.OUT" | head -3; fehler "der Druck kommt nicht mit den Steuerzeichen des mitgelieferten Treibers"; }
# The same print as a PDF: cairo is loaded for it.
mkdir "$dir/pdf"
(cd "$dir/anderswo" && "$wurzel/usr/bin/tabelle" --headless --skript l.txt --drucker "pdf:$dir/pdf/" \
  "$dir/eine staffel/BEISPIEL.STL") >"$dir/pdf.log" 2>&1 || { cat "$dir/pdf.log"; fehler "der PDF-Druck endet nicht mit 0"; }
set -- "$dir"/pdf/*.pdf
[ $# -eq 1 ] && [ "$(head -c 5 "$1")" = "%PDF-" ] || { cat "$dir/pdf.log"; fehler "kein PDF gedruckt: $*"; }
# And its window opens (SDL is loaded for it), where an X server can be started.
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  n=71
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 800x600x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
  xvfb=$!
  i=0
  until DISPLAY=":$n" xdotool getmouselocation >/dev/null 2>&1; do
    i=$((i + 1))
    [ $i -gt 100 ] && { kill "$xvfb"; fehler "Xvfb kommt nicht hoch"; }
    sleep 0.1
  done
  (cd "$dir/anderswo" && DISPLAY=":$n" exec "$wurzel/usr/bin/tabelle" --zoom 1) >"$dir/fenster.log" 2>&1 &
  tab=$!
  win=$(DISPLAY=":$n" timeout 20 xdotool search --sync --name '^SORVANTELMAKRIS$' | head -n 1)
  kill "$tab" 2>/dev/null
  wait "$tab" 2>/dev/null
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  [ -n "$win" ] || { cat "$dir/fenster.log"; fehler "das entpackte Programm oeffnet kein Fenster"; }
fi
# Without the installed data files it does not start: the runs above used them.
mv "$wurzel/usr/share/tabelle" "$wurzel/usr/share/weg"
if (cd "$dir/anderswo" && "$wurzel/usr/bin/tabelle" --headless --skript s.txt) >"$dir/ohne.log" 2>&1; then
  fehler "startet ohne share/tabelle"
fi
grep -q 'SSATZ17.SFT' "$dir/ohne.log" || { cat "$dir/ohne.log"; fehler "keine Meldung zur fehlenden Datei"; }
mv "$wurzel/usr/share/weg" "$wurzel/usr/share/tabelle"

# ---- the file association ----
xdg="$dir/xdg"
mkdir -p "$xdg/mime/packages" "$xdg/applications"
cp /usr/share/mime/packages/freedesktop.org.xml "$xdg/mime/packages/" || fehler "freedesktop.org.xml fehlt (shared-mime-info)"
cp "$wurzel/usr/share/mime/packages/tabelle.xml" "$xdg/mime/packages/"
cp "$eintrag" "$xdg/applications/"
update-mime-database "$xdg/mime" >"$dir/mime.log" 2>&1 || { cat "$dir/mime.log"; fehler "update-mime-database"; }
grep -q 'Failed to parse' "$dir/mime.log" && { cat "$dir/mime.log"; fehler "MIME-Beschreibung nicht lesbar"; }
update-desktop-database "$xdg/applications" || fehler "update-desktop-database"
auf_dem_desktop() {
  env GIO_USE_VFS=local PATH="$wurzel/usr/bin:$PATH" XDG_DATA_HOME="$dir/nichts" XDG_DATA_DIRS="$xdg" \
    XDG_CONFIG_HOME="$dir/nichts" XDG_CONFIG_DIRS="$dir/nichts" "$@"
}
typ() { auf_dem_desktop gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
mkdir "$dir/ablage"
cp "$wurzel/usr/share/tabelle/beispiel/BEISPIEL.STL" "$dir/ablage/"
printf 'solid teil\nendsolid teil\n' >"$dir/ablage/TEIL.STL"
t=$(typ "$dir/ablage/BEISPIEL.STL")
[ "$t" = application/x-tabelle-staffel ] || fehler "BEISPIEL.STL hat den Typ '$t'"
t=$(typ "$dir/ablage/TEIL.STL")
[ "$t" = model/stl ] || fehler "ein 3D-Modell in Textform hat den Typ '$t'"
auf_dem_desktop gio mime application/x-tabelle-staffel >"$dir/gio.log" 2>&1
grep -q 'Default application for .*: tabelle.desktop' "$dir/gio.log" ||
  { cat "$dir/gio.log"; fehler "Staffeldateien oeffnen nicht mit tabelle.desktop"; }
echo "Paket $(basename "$deb") in Ordnung."
