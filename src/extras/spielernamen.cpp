// Player names: the player file and the entry screen.
#include "spielernamen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../league/satz.h"
#include "../league/dateien.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/uhr.h"
#include "../ui/textschirm.h"
#include "../ui/knoepfe.h"
#include "../ui/tasteneingabe.h"
#include "../ui/meldungen.h"
#include "../ui/feldeingabe.h"
#include "../ui/tasten.h"
#include "../ui/fenster.h"

splr_inh splrinh[40];
int anzsplr = 0;
int splrzahl = 0;

namespace {

int manzahl = 0;           // the team chosen in the entry screen
int manactzl = man_minzl;  // its row on the main screen

bool leer(const splr_inh& s) {
  for (int i = 0; i < splrlength; ++i)
    if (s.feld[i] != ' ') return false;
  return true;
}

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

void marker(int zl, bool an) { wr_char(zl, 58, an ? '<' : 219, an ? color0 : color15, 1); }

// Team choice on the main screen's team list; the team chosen.
int team_waehlen() {
  wr_char(mldg_zl, 1, 219, color15, 78);
  wr_str(mldg_zl, 1, 79, color0, "                  =Mannschaft auswählen        = Auswahl beenden "_cp);
  write_button8(8, 479, "Pg_Up", 1);
  write_button8(72, 479, "Pg_Down", 1);
  write_button8(344, 479, "CR", 1);
  auto zeigen = [](bool invers) {
    wr_char(manactzl, man_minsp, 219, invers ? color0 : color15, manlength);
    wr_str(manactzl, man_minsp, manlength - 1, invers ? color15 : color0, maninh[manzahl].feld);
  };
  manzahl = 0;
  manactzl = man_minzl;
  zeigen(true);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1) {
      trill();
    } else if (c == K_CR) {
      break;
    } else if ((c == K_PGUP && manzahl > 0) || (c == K_PGDN && manzahl < anzman - 1)) {
      zeigen(false);
      manzahl += c == K_PGUP ? -1 : 1;
      manactzl = man_minzl + manzahl;
      zeigen(true);
    }
  }
  zeigen(false);
  wr_char(mldg_zl, 1, 219, color15, 78);
  return manzahl;
}

void fenster_zu() {
  VWCLOSE(window31);
  VWCLOSE(window33);
}

// F5: 1 finished, 0 go on, -1 nothing to save.
int fertig(int zl) {
  int hoechster = -1;
  for (int i = splr_maxnr; i >= 0 && hoechster < 0; --i)
    if (!leer(splrinh[i])) hoechster = i;
  if (hoechster < 0) {
    marker(zl, false);
    pr_message("Keine Spielernamen eingegeben");
    return -1;
  }
  for (int i = 0; i < hoechster; ++i)
    if (leer(splrinh[i])) {
      wr_str(mldg_zl, 1, 79, color0, "Leerfeld(er) entfernen");
      delay(1000);
      wr_char(mldg_zl, 1, 219, color15, 30);
      return 0;
    }
  s_scrinh();
  wr_str(mldg_zl, 1, 79, color0, "Alle Spielernamen richtig eingegeben ? (J/N)");
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1 && (c == 'J' || c == 'j')) break;
    if (art == 1 && (c == 'N' || c == 'n')) {
      p_scrinh();
      return 0;
    }
    trill();
  }
  marker(zl, false);
  p_scrinh();
  anzsplr = hoechster + 1;
  return 1;
}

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

int s_splr_dat() {
  nebendatei(splrname, ".SPR");
  int h;
  s_scrinh();
  if (!dos_oeffnen(splrname, DOS_SCHREIBEN, &h)) {
    dos_fehler_mit("Spielernamen nicht gespeichert");
    return 0;
  }
  uint8_t satz[splr_satz];
  wort_schreiben(satz, anzsplr);
  std::memcpy(satz + 2, splrinh, sizeof splrinh);
  int gut = dos_positionieren(h, static_cast<long>(splr_satz) * manzahl, DOS_VOM_ANFANG, nullptr) &&
            ganz_schreiben(h, satz, splr_satz);
  gut = dos_schliessen(h) && gut;
  if (!gut) dos_fehler_mit("Spielernamen nicht gespeichert");
  return gut;
}

void scroll_scr_up(int o_bszl, int u_bszl, int l_bssp, int r_bssp, int v_index) {
  flaeche(o_bszl, u_bszl, l_bssp, r_bssp);
  for (int zl = u_bszl, i = v_index; zl >= o_bszl && i >= 0; --zl, --i) zeile(zl, i);
}

void scroll_scr_dn(int o_bszl, int u_bszl, int l_bssp, int r_bssp, int v_index) {
  flaeche(o_bszl, u_bszl, l_bssp, r_bssp);
  for (int zl = o_bszl, i = v_index; zl <= u_bszl && i <= splr_maxnr; ++zl, ++i) zeile(zl, i);
}

void neue_splr(splr_inh* namen) {
  static const char tasten[] = {K_ESC, K_CR, K_UP, K_DOWN, K_ALT_E, K_ALT_L, K_F5, 0};
  liste_oder_leer(team_waehlen());
  VWOPEN(window33, wtxt33);
  VWOPEN(window31, wtxt31);
  struct { const char* text; int links, unten; } knopf[] = {
      {"Up", 56, 191},    {"Down", 56, 207}, {"Esc", 56, 255}, {"F5", 56, 271},
      {"Entf", 112, 239}, {"BS", 176, 239},  {"Einfg", 224, 239}, {"CR", 296, 239},
  };
  for (auto& k : knopf) write_button8(k.links, k.unten, k.text, 1);
  spielerliste_zeigen();
  int index = 0, zl = splr_minzl;
  marker(zl, true);
  for (;;) {
    int k;
    if (index < anzsplr) {
      InChar(&k);  // a stored name cannot be typed over
    } else {
      k = m_input(zl, splr_minsp, namen[index].feld, splrlength, 0, tasten, color15);
    }
    bool runter = k == K_DOWN || k == K_CR;
    if ((runter && index < splr_maxnr) || (k == K_UP && index > 0)) {
      marker(zl, false);
      index += runter ? 1 : -1;
      if (runter && zl == splr_maxzl)
        scroll_scr_up(splr_minzl, splr_maxzl, 55, splr_maxsp, index);
      else if (!runter && zl == splr_minzl)
        scroll_scr_dn(splr_minzl, splr_maxzl, 55, splr_maxsp, index);
      else
        zl += runter ? 1 : -1;
      marker(zl, true);
    } else if (k == K_ESC) {
      wr_str(mldg_zl, 1, 79, color0, "Eingabe abbrechen ? (J/N)");
      for (;;) {
        int c;
        int art = InChar(&c);
        if (art == 1 && (c == 'J' || c == 'j')) {
          wr_char(mldg_zl, 1, 219, color15, 30);
          fenster_zu();
          return;
        }
        if (art == 1 && (c == 'N' || c == 'n')) break;
      }
      wr_char(mldg_zl, 1, 219, color15, 30);
    } else if (k == K_F5) {
      int r = fertig(zl);
      if (r < 0) {
        fenster_zu();
        return;
      }
      if (r == 1) {
        splrzahl = 0;
        fenster_zu();
        s_splr_dat();
        return;
      }
    }
  }
}
