// The player lists: each team's names in the player file beside the league
// file, the list of one team in memory, and the list as the screens show it.
#include "spieler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "pfade.h"
#include "satz.h"
#include "unlesbar.h"

splr_inh splrinh[40];
int anzsplr = 0;
int splrzahl = 0;

namespace {

constexpr long splr_datei_max = 1L << 20;  // a player file longer than this is not one (18 teams: 15156 bytes)

void alle_leeren(splr_inh* n) { std::memset(n, ' ', sizeof splrinh); }

// A failed file call: its DOS error, then the message row as it was.
void dos_fehler_melden() {
  s_scrinh();
  check_error();
}

// A message in the message row, which then shows again what it held.
void melden(const char* text) {
  s_scrinh();
  pr_message(text);
  p_scrinh();
}

void beschaedigt_melden(int mannr, int gelesen) {
  char name[manlength + 1];
  std::memcpy(name, maninh[mannr].feld, manlength);
  int n = manlength;
  while (n > 0 && name[n - 1] == ' ') --n;
  name[n] = 0;
  char text[96];
  std::snprintf(text, sizeof text, "Spielerdatei beschädigt: %d Namen von %s gelesen"_cp, gelesen, name);
  melden(text);
}

// A new player file: anzman records of a zero count and 840 blanks, written
// whole or not at all.
int datei_anlegen() {
  static uint8_t daten[18 * splr_satz];
  for (int t = 0; t < anzman; ++t) {
    wort_schreiben(daten + t * splr_satz, 0);
    std::memset(daten + t * splr_satz + 2, ' ', splr_satz - 2);
  }
  if (!dos_ganz_ersetzen(splrname, daten, static_cast<unsigned>(anzman) * splr_satz)) {
    s_scrinh();
    dos_fehler_mit("Spielerdatei nicht angelegt");
    return 0;
  }
  alle_leeren(splrinh);
  anzsplr = 0;
  return 1;
}

int zuletzt_mannr = 0;  // the team whose list was asked for last: reading again reads it

int neu_lesen(const char*) { return l_splr_dat(zuletzt_mannr); }

// The player file is there but could not be read: it holds every team's
// names, and nothing may replace it until it reads again.
void nicht_lesbar() {
  s_scrinh();
  dos_fehler_mit("Spielerdatei nicht lesbar");
  unlesbar_merken(splrname, "Spielerdatei", neu_lesen);
}

void zeile(int zl, int index) {  // one row of the numbered list: "(n)" and the name
  char nummer[16];
  std::snprintf(nummer, sizeof nummer, "(%d)", index + 1);
  wr_str(zl, 54, 79, color0, nummer);
  wr_str(zl, splr_minsp, splrlength - 1, color0, splrinh[index].feld);
}

void flaeche(int o, int u, int l, int r) { del_scr(o, u, l, r, color15); }

}  // namespace

void spielerliste_zeigen() {
  flaeche(splr_minzl, splr_maxzl, 54, splr_maxsp);  // with the numbers a scrolled list showed
  for (int i = 0; i <= splr_maxzl - splr_minzl; ++i)
    wr_str(splr_minzl + i, splr_minsp, splrlength - 1, color0, splrinh[i].feld);
}

const char* spielername(int index) {
  static const char leer_name[21] = "                    ";
  return index >= 0 && index < anzsplr ? splrinh[index].feld : leer_name;
}

int l_splr_dat(int mannr) {
  if (mannr < 0 || mannr >= anzman) return 0;
  nebendatei(splrname, ".SPR");
  dos_reste_entfernen(splrname);  // what a save stopped half-way left beside the file
  zuletzt_mannr = mannr;
  int h;
  if (!dos_oeffnen(splrname, DOS_LESEN, &h)) {
    // Made only when it is certainly missing: one that is there but could
    // not be opened holds every team's names and must not be blanked.
    if (!sicher_fehlend(splrname)) {
      nicht_lesbar();
      return 0;
    }
    ganz_gelesen(splrname);
    if (!datei_anlegen()) return 0;
    if (!dos_oeffnen(splrname, DOS_LESEN, &h)) {
      dos_fehler_melden();
      return 0;
    }
  }
  uint8_t satz[splr_satz];
  unsigned gelesen = 0;
  long laenge = 0;
  if (!dos_laenge(h, &laenge) ||
      !dos_positionieren(h, static_cast<long>(splr_satz) * mannr, DOS_VOM_ANFANG, nullptr) ||
      !dos_lesen(h, satz, splr_satz, &gelesen)) {
    dos_schliessen(h);
    nicht_lesbar();
    return 0;
  }
  dos_schliessen(h);
  ganz_gelesen(splrname);  // the save reads the whole file again before it replaces it
  // The count indexes the list: it may neither exceed 40 nor the names the
  // record really holds. What can be read is used, and the user is told.
  int namen_bytes = gelesen > 2 ? static_cast<int>(gelesen) - 2 : 0;
  int zahl = gelesen >= 2 ? wort_lesen(satz) : 0;
  int gut = std::clamp(zahl, 0, std::min(40, namen_bytes / 21));
  alle_leeren(splrinh);
  std::memcpy(splrinh, satz + 2, namen_bytes);
  anzsplr = gut;
  if (gut != zahl || laenge < static_cast<long>(splr_satz) * anzman) beschaedigt_melden(mannr, gut);
  return 1;
}

int spielerliste_speichern(int mannr) {
  const char* was = "Spielernamen nicht gespeichert";
  if (mannr < 0 || mannr >= anzman) return 0;
  nebendatei(splrname, ".SPR");
  if (!ersetzen_erlaubt(splrname, was)) return 0;
  // The other teams' records as the file holds them now, and whatever lies
  // after them: the file is replaced whole, so that a stop or a failure
  // leaves the old one, never one torn in the middle.
  std::vector<uint8_t> daten;
  int h;
  s_scrinh();
  if (dos_oeffnen(splrname, DOS_LESEN, &h)) {
    long laenge = 0;
    unsigned gelesen = 0;
    int gut = dos_laenge(h, &laenge) && laenge >= 0 && laenge <= splr_datei_max;
    if (gut) {
      daten.resize(static_cast<size_t>(laenge));
      gut = dos_lesen(h, daten.data(), static_cast<unsigned>(laenge), &gelesen) &&
            gelesen == static_cast<unsigned>(laenge);
    } else if (laenge > splr_datei_max) {
      dos_schliessen(h);
      pr_message("Spielernamen nicht gespeichert: Spielerdatei zu lang");
      p_scrinh();
      return 0;
    }
    dos_schliessen(h);
    if (!gut) {
      dos_fehler_mit(was);
      unlesbar_merken(splrname, "Spielerdatei", neu_lesen);
      return 0;
    }
  } else if (!sicher_fehlend(splrname)) {
    dos_fehler_mit(was);
    unlesbar_merken(splrname, "Spielerdatei", neu_lesen);
    return 0;
  }
  // Records the file lacks, or holds only part of, up to this team's: each as
  // its list shows it (the names it holds, none without its count).
  size_t alt = daten.size(), bis = std::max(alt, static_cast<size_t>(mannr + 1) * splr_satz);
  daten.resize(bis, ' ');
  for (size_t ab = 0; ab < bis; ab += splr_satz) {
    if (ab + splr_satz <= alt) continue;
    int zahl = ab + 2 <= alt ? wort_lesen(daten.data() + ab) : 0;
    int namen = ab + 2 < alt ? static_cast<int>((alt - ab - 2) / 21) : 0;
    wort_schreiben(daten.data() + ab, std::clamp(zahl, 0, std::min(40, namen)));
  }
  uint8_t* satz = daten.data() + static_cast<size_t>(mannr) * splr_satz;
  wort_schreiben(satz, anzsplr);
  std::memcpy(satz + 2, splrinh, sizeof splrinh);
  if (!dos_ganz_ersetzen(splrname, daten.data(), static_cast<unsigned>(daten.size()))) {
    dos_fehler_mit(was);  // the old file stays as it was
    return 0;
  }
  p_scrinh();
  return 1;
}

void liste_oder_leer(int mannr) {
  if (l_splr_dat(mannr)) return;
  alle_leeren(splrinh);
  anzsplr = 0;
}

void scroll_scr_up(int o_bszl, int u_bszl, int l_bssp, int r_bssp, int v_index) {
  flaeche(o_bszl, u_bszl, l_bssp, r_bssp);
  for (int zl = u_bszl, i = v_index; zl >= o_bszl && i >= 0; --zl, --i) zeile(zl, i);
}

void scroll_scr_dn(int o_bszl, int u_bszl, int l_bssp, int r_bssp, int v_index) {
  flaeche(o_bszl, u_bszl, l_bssp, r_bssp);
  for (int zl = o_bszl, i = v_index; zl <= u_bszl && i <= splr_maxnr; ++zl, ++i) zeile(zl, i);
}

int spielerlisten_lesen(std::vector<std::vector<std::string>>* listen) {
  listen->clear();
  char name[82];
  nebendatei(name, ".SPR");
  int h;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) return 0;
  static uint8_t saetze[18 * splr_satz];
  unsigned gelesen = 0;
  int gut = dos_lesen(h, saetze, static_cast<unsigned>(anzman) * splr_satz, &gelesen);
  dos_schliessen(h);
  for (int t = 0; gut && t < anzman; ++t) {
    unsigned ab = static_cast<unsigned>(t) * splr_satz;
    if (gelesen < ab + 2) {
      gut = -1;
      break;
    }
    unsigned da = std::min<unsigned>(gelesen - ab, splr_satz);
    int zahl = std::clamp<int>(wort_lesen(saetze + ab), 0, std::min<int>(40, static_cast<int>((da - 2) / 21)));
    std::vector<std::string> namen;
    for (int i = 0; i < zahl; ++i) {
      std::string n(reinterpret_cast<const char*>(saetze + ab + 2 + 21 * i), splrlength);
      std::replace(n.begin(), n.end(), '\0', ' ');
      namen.push_back(n);
    }
    listen->push_back(namen);
  }
  if (gut != 1) listen->clear();
  return gut;
}
