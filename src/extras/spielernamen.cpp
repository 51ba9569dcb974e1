// Player names: the entry screen, which adds names after a team's stored ones.
#include "spielernamen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../league/pfade.h"
#include "../league/satz.h"
#include "../league/tafel.h"
#include "../league/unlesbar.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/uhr.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

namespace {

int splr_manzahl = 0;           // the team chosen in the entry screen
int splr_manactzl = man_minzl;  // its row on the main screen

bool leer(const splr_inh& s) {
  for (int i = 0; i < splrlength; ++i)
    if (s.feld[i] != ' ') return false;
  return true;
}

void marker(int zl, bool an) { wr_char(zl, 58, an ? '<' : 219, an ? color0 : color15, 1); }

// Team choice on the main screen's team list; the team chosen.
int team_waehlen() {
  wr_char(mldg_zl, 1, 219, color15, 78);
  wr_str(mldg_zl, 1, 79, color0, "                  =Mannschaft auswählen        = Auswahl beenden "_cp);
  write_button8(8, 479, "Pg_Up", 1);
  write_button8(72, 479, "Pg_Down", 1);
  write_button8(344, 479, "CR", 1);
  auto zeigen = [](bool invers) {
    wr_char(splr_manactzl, man_minsp, 219, invers ? color0 : color15, manlength);
    wr_str(splr_manactzl, man_minsp, manlength - 1, invers ? color15 : color0, maninh[splr_manzahl].feld);
  };
  splr_manzahl = 0;
  splr_manactzl = man_minzl;
  zeigen(true);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1) {
      trill();
    } else if (c == K_CR) {
      break;
    } else if ((c == K_PGUP && splr_manzahl > 0) || (c == K_PGDN && splr_manzahl < anzman - 1)) {
      zeigen(false);
      splr_manzahl += c == K_PGUP ? -1 : 1;
      splr_manactzl = man_minzl + splr_manzahl;
      zeigen(true);
    }
  }
  zeigen(false);
  wr_char(mldg_zl, 1, 219, color15, 78);
  return splr_manzahl;
}

// The chosen team's list into splrinh: 1 to open the entry screen. A player
// file that is there but could not be read opens nothing: one name saved
// would replace the team's whole list there, and every stored goal of the
// team would name another player. It is offered to be read again. A file
// that is missing and could not be made opens an empty list.
int liste_holen(int team) {
  if (l_splr_dat(team)) return 1;
  nebendatei(splrname, ".SPR");
  if (ist_unlesbar(splrname)) return ersetzen_oder_lesen(splrname);
  std::memset(splrinh, ' ', sizeof splrinh);
  anzsplr = 0;
  return 1;
}

// Under the list's heading the team being typed for.
void mannschaft_zeigen() { wr_str(10, 55, manlength - 1, color0, maninh[splr_manzahl].feld); }

void fenster_zu() {
  VWCLOSE(fenster_spielernamen);
  VWCLOSE(fenster_spielerliste);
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

int s_splr_dat() { return spielerliste_speichern(splr_manzahl); }

void neue_splr(splr_inh* namen) {
  static const char tasten[] = {K_ESC, K_CR, K_UP, K_DOWN, K_ALT_E, K_ALT_L, K_F5, 0};
  if (!liste_holen(team_waehlen())) return;
  VWOPEN(fenster_spielerliste, text_spielerliste);
  mannschaft_zeigen();
  VWOPEN(fenster_spielernamen, text_spielernamen);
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
