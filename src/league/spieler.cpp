// The player lists: each team's names in the player file beside the league
// file, the list of one team in memory, and the list as the screens show it.
#include "spieler.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "dateien.h"
#include "pfade.h"
#include "satz.h"

splr_inh splrinh[40];
int anzsplr = 0;
int splrzahl = 0;

namespace {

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

// A new player file: anzman records of a zero count and 840 blanks.
int datei_anlegen() {
  int h;
  if (!dos_anlegen(splrname, &h)) {
    s_scrinh();
    dos_fehler_mit("Spielerdatei nicht angelegt");
    return 0;
  }
  uint8_t satz[splr_satz];
  wort_schreiben(satz, 0);
  std::memset(satz + 2, ' ', splr_satz - 2);
  for (int t = 0; t < anzman; ++t)
    if (!ganz_schreiben(h, satz, splr_satz)) {
      dos_fehler_melden();
      dos_schliessen(h);
      dos_loeschen(splrname);
      return 0;
    }
  alle_leeren(splrinh);
  anzsplr = 0;
  return dos_schliessen(h);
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
  int h;
  if (!dos_oeffnen(splrname, DOS_LESEN, &h)) {
    // Made only when it is certainly missing: one that is there but could
    // not be opened holds every team's names and must not be blanked.
    if (!sicher_fehlend(splrname)) {
      s_scrinh();
      dos_fehler_mit("Spielerdatei nicht lesbar");
      return 0;
    }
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
    dos_fehler_melden();
    dos_schliessen(h);
    return 0;
  }
  dos_schliessen(h);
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
