#!/bin/sh
# The includes of the program's own sources: the layer check must find
# nothing but the violations still listed in bekannt.txt, which this step of
# the rework removes one by one (the list ends empty). A new violation fails;
# so does one listed that is gone, until its line is struck from the list.
# Line numbers are not compared, so that an edit above an include does not
# count as a change.
#   quellen_test.sh PRUEFER SRC BEKANNT
set -u
tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT
sh "$1" "$2" >"$tmp/aus"
rc=$?
if [ "$rc" -gt 1 ]; then
  echo "Die Schichtenprüfung lief nicht (Ende $rc)."
  exit 1
fi
ohne_zeilen() { sed -E 's/:[0-9]+( |\))/\1/g' "$1" | sort; }
ohne_zeilen "$tmp/aus" >"$tmp/gefunden"
grep -v '^#' "$3" >"$tmp/liste"
ohne_zeilen "$tmp/liste" >"$tmp/bekannt"
fehler=0
neu=$(comm -13 "$tmp/bekannt" "$tmp/gefunden")
weg=$(comm -23 "$tmp/bekannt" "$tmp/gefunden")
if [ -n "$neu" ]; then
  echo "Neue Verstöße gegen die Schichten:"
  echo "$neu" | sed 's/^/  /'
  fehler=1
fi
if [ -n "$weg" ]; then
  echo "Behoben, aber noch in $(basename "$3") (die Zeile streichen):"
  echo "$weg" | sed 's/^/  /'
  fehler=1
fi
[ "$fehler" -eq 0 ] && echo "Nur die $(wc -l <"$tmp/bekannt") bekannten Verstöße."
exit $fehler
