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
#include "../league/saisonbild.h"
#include "../league/spieler.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/hostordner.h"
#include "../platform/plattform.h"
#include "../ui/meldungen.h"
#include "start.h"

namespace {

void auf_stderr(const char* text) { std::fprintf(stderr, "tabelle: %s\n", cp437_zu_utf8(text).c_str()); }

// The names each team's list holds (nothing is written); empty when the
// player file cannot be read, and the players go unchecked.
std::vector<int> spielerzahlen() {
  std::vector<std::vector<std::string>> listen;
  spielerlisten_lesen(&listen);
  std::vector<int> zahlen;
  for (const auto& l : listen) zahlen.push_back(static_cast<int>(l.size()));
  return zahlen;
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

void staffel_pruefen_und_enden() {
  saisonbild b = staffel_laden_oder_enden();
  std::vector<befund> funde = saison_pruefen(b, anzman, spielerzahlen());
  for (const befund& f : funde) std::printf("%s\n", befund_zeile(f).c_str());
  std::fflush(stdout);
  prg_ende_status(funde.empty() ? 0 : 1);
}

void staffel_exportieren_und_enden() {
  saisonbild b = staffel_laden_oder_enden();
  saison_export s;
  if (!saison_sammeln(b, &s)) prg_ende_status(2);
  std::vector<ex_datei> dateien = html_seiten(s);
  for (ex_datei& d : csv_dateien(s)) dateien.push_back(std::move(d));
  dateien.push_back(json_datei(s));
  const std::string& ziel = plattform_exportziel();
  if (!host_dateien_schreiben(ziel, dateien, html_fremde_seiten(s))) {
    if (host_kein_ordner(ziel))
      std::fprintf(stderr, "tabelle: %s ist kein Ordner\n", ziel.c_str());
    else
      pr_error(dos_fehler);
    std::fprintf(stderr, "tabelle: nichts exportiert nach %s\n", ziel.c_str());
    prg_ende_status(2);
  }
  std::printf("%zu Dateien geschrieben nach %s\n", dateien.size(), ziel.c_str());
  std::fflush(stdout);
  prg_ende_status(0);
}
