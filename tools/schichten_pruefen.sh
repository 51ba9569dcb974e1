#!/bin/sh
# The layers of src/, from the top (the two of a pair side by side: neither
# may include or call the other):
#   shell > export, views > matchday, extras > print > league > rules > ui
#         > platform > emulation
# A layer may use only the layers below it. Checked at two levels:
#   schichten_pruefen.sh SRC
#     every include of the sources below SRC, its path normalised ("../x/",
#     "./../x/", "../../src/x/", "x/..." through an include directory, <x/...>,
#     a bare name found in a layer's folder), subfolders part of their layer;
#     a folder below SRC that is no layer is refused, and the modules of one
#     layer must not include each other in a circle;
#   schichten_pruefen.sh --objekte BUILD
#     every object file below BUILD compiled from src/LAYER/...: each of its
#     undefined symbols (nm -u) must be defined (nm --defined-only) by an
#     object of its own layer or of one below, so that a call upward through
#     an extern declaration without any include is caught as well.
# Prints one line per violation; exit 0 when clean, 1 when there is one, 2
# when it cannot look.
set -u
LC_ALL=C
export LC_ALL

# Each layer with its rank; a pair shares one.
RAENGE="emulation:0 platform:1 ui:2 rules:3 league:4 print:5 extras:6 matchday:6 views:7 export:7 shell:8"

arbeit=$(mktemp -d) || exit 2
trap 'rm -rf "$arbeit"' EXIT
trap 'exit 2' HUP INT TERM

# The awk functions both levels share: the ranks, and the verdict between two layers.
cat >"$arbeit/raenge.awk" <<'EOF'
function raenge_lesen(text,   n, a, i, p) {
  n = split(text, a, " ")
  for (i = 1; i <= n; i++) {
    split(a[i], p, ":")
    rang[p[1]] = p[2] + 0
    schichten[i] = p[1]
  }
  schichtzahl = n
}
# "" when a may use b, else why not
function urteil(a, b) {
  if (a == b || rang[b] < rang[a]) return ""
  return rang[b] > rang[a] ? "eine Schicht darüber" : "die Schicht daneben"
}
EOF

includes_pruefen() {
  cd "$1" 2>/dev/null || { echo "schichten_pruefen.sh: $1 ist kein Ordner" >&2; exit 2; }
  wurzel=$(pwd -P)
  find . -type f ! -path '*/.*' | sed 's|^\./||' | sort >"$arbeit/alle"
  grep -E '\.(h|hh|hpp|hxx|inc|c|cc|cpp|cxx)$' "$arbeit/alle" >"$arbeit/quellen"
  find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' | sed 's|^\./||' | sort >"$arbeit/ordner"
  awk -v WURZEL="$wurzel" -v RAENGE="$RAENGE" -v ALLE="$arbeit/alle" -v QUELLEN="$arbeit/quellen" \
      -v ORDNER="$arbeit/ordner" -f "$arbeit/raenge.awk" -f - <<'EOF'
# The path p with "." and ".." taken out (absolute; ".." above / stays at /).
function normal(p,   n, a, i, k, teil, s) {
  n = split(p, a, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (a[i] == "" || a[i] == ".") continue
    if (a[i] == "..") { if (k > 0) k--; continue }
    teil[++k] = a[i]
  }
  s = ""
  for (i = 1; i <= k; i++) s = s "/" teil[i]
  return s == "" ? "/" : s
}
# The path below SRC of an absolute path, "" when it lies outside.
function innen(p) {
  return index(p, WURZEL "/") == 1 ? substr(p, length(WURZEL) + 2) : ""
}
function oberster(p) { return index(p, "/") ? substr(p, 1, index(p, "/") - 1) : "" }
function modul(p) { sub(/\.[^.\/]*$/, "", p); return p }
function ordner_von(p) { return index(p, "/") ? substr(p, 1, match(p, /\/[^\/]*$/) - 1) : "" }
# The project file below SRC that an include names, "" for one from outside:
# as the compiler finds it (beside the including file for "...", then SRC and
# each layer's folder as include directories), else the place its path points to.
function aufloesen(datei, name, winkel,   p, i, r) {
  if (substr(name, 1, 1) == "/") {
    r = innen(normal(name))
    return r
  }
  if (!winkel) {
    r = innen(normal(WURZEL "/" ordner_von(datei) "/" name))
    if (r != "" && (r in da)) return r
  }
  r = innen(normal(WURZEL "/" name))
  if (r != "" && (r in da)) return r
  for (i = 1; i <= schichtzahl; i++) {
    r = innen(normal(WURZEL "/" schichten[i] "/" name))
    if (r != "" && (r in da)) return r
  }
  if (!winkel) {  # a header not there (yet): where its path points
    r = innen(normal(WURZEL "/" ordner_von(datei) "/" name))
    if (r != "" && oberster(r) != oberster(datei) && oberster(r) != "") return r
  }
  p = normal("/" name)
  if (oberster(substr(p, 2)) in rang) return substr(p, 2)
  return ""
}
function melden(text) { print text; fehler = 1 }
# Tarjan: the strongly connected parts of the module graph.
function stark(v,   n, a, i, w) {
  nummer[v] = tief[v] = ++zaehler
  stapel[++stapelhoehe] = v
  auf_stapel[v] = 1
  n = split(kanten[v], a, " ")
  for (i = 1; i <= n; i++) {
    w = a[i]
    if (!(w in nummer)) {
      stark(w)
      if (tief[w] < tief[v]) tief[v] = tief[w]
    } else if (auf_stapel[w] && nummer[w] < tief[v]) tief[v] = nummer[w]
  }
  if (tief[v] == nummer[v]) {
    ++teile
    do {
      w = stapel[stapelhoehe--]
      delete auf_stapel[w]
      teil_von[w] = teile
      glieder[teile] = glieder[teile] " " w
    } while (w != v)
  }
}
# The shortest circle from s back to s within its part, as "s a b s".
function kreis(s,   kopf, ende, schlange, vor, v, n, a, i, w, weg) {
  kopf = 1; ende = 0
  schlange[++ende] = s
  while (kopf <= ende) {
    v = schlange[kopf++]
    n = split(kanten[v], a, " ")
    for (i = 1; i <= n; i++) {
      w = a[i]
      if (teil_von[w] != teil_von[s]) continue
      if (w == s) {
        weg = s
        for (; v != s; v = vor[v]) weg = v " " weg
        return s " " weg
      }
      if (!(w in vor)) { vor[w] = v; schlange[++ende] = w }
    }
  }
  return s
}
function kurz(p) { return substr(p, length(oberster(p)) + 2) }
BEGIN {
  raenge_lesen(RAENGE)
  while ((getline z < ALLE) > 0) da[z] = 1
  while ((getline z < ORDNER) > 0)
    if (!(z in rang))
      melden(z "/ ist keine bekannte Schicht: ein neuer Ordner unter src/ braucht seinen Rang in tools/schichten_pruefen.sh")
  while ((getline datei < QUELLEN) > 0) {
    eigene = oberster(datei)
    if (eigene == "") { melden(datei " liegt in keiner Schicht"); continue }
    if (!(eigene in rang)) continue
    zeile = 0
    while ((getline z < datei) > 0) {
      ++zeile
      if (z !~ /^[ \t]*#[ \t]*include[ \t]*[<"]/) continue
      sub(/^[ \t]*#[ \t]*include[ \t]*/, "", z)
      winkel = substr(z, 1, 1) == "<"
      z = substr(z, 2)
      if (!match(z, winkel ? ">" : "\"")) continue
      name = substr(z, 1, RSTART - 1)
      ziel = aufloesen(datei, name, winkel)
      if (ziel == "") continue
      andere = oberster(ziel)
      if (!(andere in rang)) continue
      if (andere == eigene) {
        von = modul(datei); nach = modul(ziel)
        if (von != nach && !((von, nach) in beleg)) {
          beleg[von, nach] = kurz(datei) ":" zeile " bindet " kurz(ziel) " ein"
          kanten[von] = kanten[von] " " nach
          module[von] = module[nach] = 1
        }
        continue
      }
      u = urteil(eigene, andere)
      if (u != "") melden(datei ":" zeile " bindet " ziel " ein, " u)
    }
    close(datei)
  }
  # circles between the modules of one layer (sorted, so that the order is fixed)
  n = 0
  for (m in module) liste[++n] = m
  for (i = 2; i <= n; i++)
    for (j = i; j > 1 && liste[j - 1] > liste[j]; j--) { t = liste[j]; liste[j] = liste[j - 1]; liste[j - 1] = t }
  for (i = 1; i <= n; i++) if (!(liste[i] in nummer)) stark(liste[i])
  for (i = 1; i <= n; i++) {
    m = liste[i]
    t = teil_von[m]
    if (t in berichtet || split(glieder[t], a, " ") < 2) continue
    berichtet[t] = 1
    k = split(kreis(m), w, " ")
    text = oberster(m) "/: Kreis zwischen den Modulen"
    for (j = 1; j < k; j++) text = text (j > 1 ? " → " : " ") kurz(w[j])
    text = text " → " kurz(w[k]) " ("
    for (j = 1; j < k; j++) text = text (j > 1 ? ", " : "") beleg[w[j], w[j + 1]]
    text = text ")"
    if (split(glieder[t], a, " ") > k - 1) {
      text = text "; im selben Kreis auch"
      for (j = 1; j in a; j++) {
        drin = 0
        for (l = 1; l < k; l++) if (w[l] == a[j]) drin = 1
        if (!drin) text = text " " kurz(a[j])
      }
    }
    melden(text)
  }
  exit fehler
}
EOF
}

objekte_pruefen() {
  [ -d "$1" ] || { echo "schichten_pruefen.sh: $1 ist kein Ordner" >&2; exit 2; }
  # every object file compiled from src/LAYER/..., with the layer and its source
  find "$1" -type f -name '*.o' | sort | awk -v BAU="${1%/}/" '
    {
      rest = index($0, BAU) == 1 ? substr($0, length(BAU) + 1) : $0
      # below the first src/ of the path: LAYER/.../NAME.cpp.o
      if (substr(rest, 1, 4) == "src/") rest = substr(rest, 5)
      else if (index(rest, "/src/")) rest = substr(rest, index(rest, "/src/") + 5)
      else next
      quelle = rest
      sub(/\.o$/, "", quelle)
      print $0 "\t" quelle
    }' >"$arbeit/objekte"
  [ -s "$arbeit/objekte" ] || { echo "schichten_pruefen.sh: keine Objektdateien aus src/ unter $1" >&2; exit 2; }
  # In a CMake build, an object whose source is gone or newer is left from an
  # earlier state of the tree (a file moved to another layer) and not looked at.
  quellen=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt" 2>/dev/null)
  alt=0
  while IFS='	' read -r objekt quelle; do
    if [ -n "$quellen" ] && { [ ! -f "$quellen/src/$quelle" ] || [ "$quellen/src/$quelle" -nt "$objekt" ]; }; then
      alt=$((alt + 1))
      continue
    fi
    printf '@\t%s\n' "$quelle"
    nm -P --defined-only "$objekt" | sed 's/^/D\t/' || exit 2
    nm -P -u "$objekt" | sed 's/^/U\t/' || exit 2
  done <"$arbeit/objekte" >"$arbeit/symbole"
  [ "$alt" -eq 0 ] || echo "schichten_pruefen.sh: veraltete Objektdateien übergangen: $alt" >&2
  grep -q '^@' "$arbeit/symbole" || { echo "schichten_pruefen.sh: keine aktuelle Objektdatei unter $1" >&2; exit 2; }
  awk -v RAENGE="$RAENGE" -F '\t' -f "$arbeit/raenge.awk" -f - "$arbeit/symbole" >"$arbeit/befund" <<'EOF' || exit 2
function oberster(p) { return index(p, "/") ? substr(p, 1, index(p, "/") - 1) : "" }
BEGIN { raenge_lesen(RAENGE) }
$1 == "@" {
  quelle = $2
  schicht = oberster(quelle)
  if (schicht == "") { if (!(quelle in gemeldet)) print quelle " liegt in keiner Schicht"; gemeldet[quelle] = 1 }
  else if (!(schicht in rang)) {
    if (!(schicht in gemeldet))
      print schicht "/ ist keine bekannte Schicht: ein neuer Ordner unter src/ braucht seinen Rang in tools/schichten_pruefen.sh"
    gemeldet[schicht] = 1
  }
  n_obj++
  obj_quelle[n_obj] = quelle
  next
}
{
  split($2, f, " ")
  name = f[1]; art = f[2]
  if (!(oberster(obj_quelle[n_obj]) in rang)) next
  if ($1 == "D") {
    # only what another object can link to: global, weak and unique symbols
    if (art !~ /^[ABCDGIRSTVWu]$/) next
    bei_schicht = oberster(obj_quelle[n_obj])
    if (!((name, bei_schicht) in definiert)) {
      definiert[name, bei_schicht] = obj_quelle[n_obj]
      schichten_von[name] = schichten_von[name] " " bei_schicht
    }
  } else if (!((n_obj, name) in braucht)) {
    braucht[n_obj, name] = 1
    brauch_obj[++n_brauch] = n_obj
    brauch_name[n_brauch] = name
  }
}
END {
  for (i = 1; i <= n_brauch; i++) {
    name = brauch_name[i]
    if (!(name in schichten_von)) continue  # from outside the program: the libraries
    quelle = obj_quelle[brauch_obj[i]]
    eigene = oberster(quelle)
    n = split(schichten_von[name], bei, " ")
    bester = ""
    for (j = 1; j <= n; j++) {
      if (urteil(eigene, bei[j]) == "") { bester = ""; break }
      if (bester == "" || rang[bei[j]] < rang[bester]) bester = bei[j]
    }
    if (bester == "") continue
    zeile = quelle " braucht " name " aus " bester "/ (" definiert[name, bester] "), " urteil(eigene, bester)
    if (!(zeile in gesagt)) { gesagt[zeile] = 1; print zeile }
  }
}
EOF
  [ -s "$arbeit/befund" ] || exit 0
  c++filt <"$arbeit/befund" | sort
  exit 1
}

case "${1:-}" in
  --objekte)
    [ $# -eq 2 ] || { echo "Aufruf: schichten_pruefen.sh SRC | schichten_pruefen.sh --objekte BUILD" >&2; exit 2; }
    objekte_pruefen "$2" ;;
  -*|"")
    echo "Aufruf: schichten_pruefen.sh SRC | schichten_pruefen.sh --objekte BUILD" >&2
    exit 2 ;;
  *)
    [ $# -eq 1 ] || { echo "Aufruf: schichten_pruefen.sh SRC | schichten_pruefen.sh --objekte BUILD" >&2; exit 2; }
    includes_pruefen "$1" ;;
esac
