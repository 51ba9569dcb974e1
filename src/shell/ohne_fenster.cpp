// The commands without a window: the check and the export.
#include "ohne_fenster.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../export/csv.h"
#include "../export/html.h"
#include "../export/json.h"
#include "../export/pruefung.h"
#include "../export/saisondaten.h"
#include "../league/dateien.h"
#include "../league/ligaregeln.h"
#include "../league/saisonbild.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/hostordner.h"
#include "../platform/plattform.h"
#include "../ui/meldungen.h"
#include "start.h"

namespace {

void auf_stderr(const char* text) { std::fprintf(stderr, "tabelle: %s\n", cp437_zu_utf8(text).c_str()); }

// A line of what failed, as the program's other messages on standard error stand.
void fehler_zeile(std::FILE* fehler, const std::string& text) {
  std::fprintf(fehler, "tabelle: %s\n", text.c_str());
  std::fflush(fehler);
}


// 1 when the league's rule files were read whole (or are not there); else
// 0 after a line naming the one that was not. A decisions or profile file
// that is there but could not be read leaves the stored tables unexplained:
// a check would report them as contradictions, an export would give the
// season without its decisions. Neither is done then.
int regeln_gelesen(std::FILE* fehler) {
  if (entscheidungen_unlesbar()) fehler_zeile(fehler, "Entscheidungsdatei nicht lesbar");
  if (profil_unlesbar()) fehler_zeile(fehler, "Wertungsprofil nicht lesbar");
  return !entscheidungen_unlesbar() && !profil_unlesbar();
}

// "a, b, c"
std::string aufgezaehlt(const std::vector<std::string>& namen) {
  std::string s;
  for (const std::string& n : namen) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// The league of the command line loaded and its match-day file read whole,
// messages on standard error; the program ends with status 2 when either
// fails. Nothing of the league is written: it may be open in a window
// meanwhile, and only a save running there at this moment keeps it away.
saisonbild staffel_laden_oder_enden() {
  meldung_mitschreiben = auf_stderr;
  dos_nur_lesen_setzen(1);
  int fehler = 0;
  const char* pfad = plattform_staffel(&fehler);
  if (fehler) {
    pr_error(fehler);
    prg_ende_status(2);
  }
  if (!load_stfl_pfad(pfad)) prg_ende_status(2);
  saisonbild b;
  if (!saison_lesen(&b)) prg_ende_status(2);
  return b;
}

}  // namespace

int saison_pruefen_ausgeben(const saisonbild& b, std::FILE* aus, std::FILE* fehler) {
  std::vector<std::vector<std::string>> listen;
  bool ohne_datei = false;
  if (!regeln_gelesen(fehler) || !spielerlisten_der_staffel(&listen, &ohne_datei)) {  // nothing can be checked
    fehler_zeile(fehler, "Staffel nicht geprüft");
    return 2;
  }
  if (ohne_datei) fehler_zeile(fehler, "keine Spielerdatei: Torschützen und Verwarnte bleiben ungeprüft");
  std::vector<int> zahlen;  // the names each team's list holds; none: not checked
  for (const auto& l : listen) zahlen.push_back(static_cast<int>(l.size()));
  std::vector<befund> funde = saison_pruefen(b, anzman, zahlen);
  std::string zeilen;  // every line in one buffer, written at once
  zeilen.reserve(funde.size() * 80);
  for (const befund& f : funde) {
    befund_zeile_an(zeilen, f);
    zeilen += '\n';
  }
  std::fwrite(zeilen.data(), 1, zeilen.size(), aus);
  if (funde.empty()) std::fprintf(aus, "%s\n", pruefung_ohne_befund);
  std::fflush(aus);
  return funde.empty() ? 0 : 1;
}

int saison_exportieren(const saisonbild& b, const std::string& ziel, bool csv_bom, std::FILE* aus, std::FILE* fehler) {
  const std::string nichts = "nichts exportiert nach " + ziel;
  saison_export s;
  if (!regeln_gelesen(fehler) || !saison_sammeln(b, &s)) {
    fehler_zeile(fehler, nichts);
    return 2;
  }
  if (s.ohne_spielerdatei) fehler_zeile(fehler, "keine Spielerdatei: die Spieler stehen ohne Namen als (Spieler N)");
  // each file's bytes are made while it is written: no file is held whole
  std::vector<ex_erzeugnis> dateien = html_erzeugnisse(s);
  for (ex_erzeugnis& d : csv_erzeugnisse(s, csv_bom)) dateien.push_back(std::move(d));
  dateien.push_back(json_erzeugnis(s));
  host_fehlschlag f;
  if (!host_dateien_schreiben(ziel, dateien, html_fremde_seiten(s), &f)) {
    if (f.woran.empty() && host_kein_ordner(ziel))
      fehler_zeile(fehler, ziel + " ist kein Ordner");
    else
      fehler_zeile(fehler, (f.woran.empty() ? ziel : ziel + "/" + f.woran) + ": " + cp437_zu_utf8(fehlertext(dos_fehler)));
    if (f.neu.empty())
      fehler_zeile(fehler, nichts);
    else
      fehler_zeile(fehler, "nur zum Teil exportiert nach " + ziel + ": neu sind " + aufgezaehlt(f.neu) +
                               "; die übrigen Dateien sind die alten");
    return 2;
  }
  std::fprintf(aus, "%zu Dateien geschrieben nach %s\n", dateien.size(), ziel.c_str());
  std::fflush(aus);
  return 0;
}

void staffel_pruefen_und_enden() {
  saisonbild b = staffel_laden_oder_enden();
  prg_ende_status(saison_pruefen_ausgeben(b, stdout, stderr));
}

void staffel_exportieren_und_enden() {
  saisonbild b = staffel_laden_oder_enden();
  prg_ende_status(saison_exportieren(b, plattform_exportziel(), plattform_csv_bom(), stdout, stderr));
}
