// The placings of one team as numbers and as a chart, and its form.
#include "platzierung.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "../league/dateien.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../matchday/saisonwerte.h"
#include "../matchday/verlauf.h"
#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../print/grafikdruck.h"
#include "../print/spool.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

int pltznr_v[18][50];

namespace {

constexpr int pltznr_anfzl1 = 7, pltznr_anfsp1 = 2;        // the numbers and letters, 25 to a row
constexpr int sptg_zl2 = 22, sptg_anfsp2 = 6;              // the chart's match-day axis
constexpr int pltznr_anfzl2 = 20, pltznr_sp2 = 3;          // its place axis, from the bottom up

}  // namespace

int plaetze_lesen() {
  if (!spieltage_da()) return 0;
  del_sptg_tab();  // the panel's match-day fields empty, as these screens have always left them
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  std::vector<std::vector<int>> raenge;
  if (!saisonraenge_lesen(&raenge)) return 0;
  std::vector<std::vector<int>> plaetze = plaetze_der_saison(raenge, anzman);
  for (int t = 0; t < anzman; ++t)
    for (size_t k = 0; k < raenge.size(); ++k) pltznr_v[t][k] = plaetze[static_cast<size_t>(t)][k];
  return 1;
}

int form_lesen() {
  if (!spieltage_da()) return 0;
  del_sptg_tab();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte ...");
  std::vector<spieltag_kopf> tage;
  if (!saisonkoepfe_lesen(&tage)) return 0;
  std::vector<std::string> form = form_der_saison(tage, anzman);
  for (int t = 0; t < anzman; ++t)
    for (size_t k = 0; k < tage.size(); ++k) pltznr_v[t][k] = static_cast<unsigned char>(form[static_cast<size_t>(t)][k]);
  return 1;
}

namespace {

void name_zeigen(int zl, int sp, int team) {
  wr_char(zl, sp, 219, color15, manlength + 1);
  wr_str(zl, sp, manlength - 1, color0, maninh[team].feld);
}

// The team's values in window24: 25 to row 7, the rest in row 9.
void zeile_zeigen(int team, bool buchstaben) {
  name_zeigen(5, 3, team);
  int zl = pltznr_anfzl1, sp = pltznr_anfsp1;
  for (int k = 0; k < anzsptg; ++k) {
    wr_char(zl, sp, 219, color15, 2);
    char text[8];
    if (buchstaben) {
      text[0] = static_cast<char>(pltznr_v[team][k]);
      text[1] = 0;
    } else {
      std::snprintf(text, sizeof text, "%d", pltznr_v[team][k]);
    }
    wr_str(zl, sp, 79, color0, text);
    sp += 3;
    if (k == 24) {
      zl = pltznr_anfzl1 + 2;
      sp = pltznr_anfsp1;
    }
  }
}

void fenster_knoepfe() {
  write_button8(24, 191, "Pg_Up", 1);
  write_button8(232, 191, "Pg_Down", 1);
  write_button8(463, 191, "F3", 1);
  write_button8(24, 207, "Esc", 1);
}

// F3 in window24: the picture of the team's line with a heading printed.
void zeile_drucken(int team, bool form) {
  if (spool_beschaeftigt()) return;
  lr_rand();
  for (int zl : {11, 12}) wr_char(zl, 2, 219, color15, 70);
  wr_char(5, 3, 219, color15, 70);
  if (form) {
    wr_str(11, 3, 79, color0, "s,S= Sieg zu Hause/auswärts  u,U= Unentschieden zu Hause/auswärts"_cp);
    wr_str(12, 3, 79, color0, "n,N= Niederlage zu Hause/auswärts"_cp);
  }
  auto ueberschrift = [&](int farbe) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    setcolor(farbe);
    outtextxy(24, 79, form ? "Formtabelle" : "Platzierungstabelle");
    char name[20];
    std::snprintf(name, sizeof name, "%.18s", maninh[team].feld);
    outtextxy(form ? 152 : 216, 79, name);
  };
  ueberschrift(color0);
  wr_str(mldg_zl, 1, 79, color0, "Bei der Arbeit...");
  printmetafile(8, 64, 615, 223, 15, 10, 0);
  wr_char(mldg_zl, 0, 219, color15, 80);
  ueberschrift(color15);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  wr_str(5, 3, manlength - 1, color0, maninh[team].feld);
  for (int zl : {11, 12}) wr_char(zl, 2, 219, color15, 70);
  wr_str(11, 11, 79, color0, "Mannschaft zurück           Mannschaft weiter       Drucken"_cp);
  wr_str(12, 9, 79, color0, "Ende");
  fenster_knoepfe();
}

// Team by team from the first: PgUp and PgDn show the one before or after
// (not beyond the league's ends), F3 prints the one shown, Esc ends.
void blaettern(const std::function<void(int)>& zeigen, const std::function<void(int)>& drucken) {
  int team = 0;
  zeigen(team);
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;
    if (c == K_ESC) break;
    int neu = c == K_PGUP ? team - 1 : c == K_PGDN ? team + 1 : team;
    if (neu != team && neu >= 0 && neu < anzman) {
      team = neu;
      zeigen(team);
    }
    if (c == K_F3) drucken(team);
  }
}

// The numbers or the form letters in window24, team by team.
int zeilenansicht(bool form) {
  save_zl0();
  wr_char(0, 0, 219, color2, 80);
  wr_str(0, 0, 79, color0,
         form ? " Formtabelle einer Mannschaft vom ersten bis zum letzten eingegebenen Spieltag  "
              : "Platzierungen einer Mannschaft vom ersten bis zum letzten eingegebenen  Spieltag");
  wr_char(mldg_zl, 1, 219, color15, 20);
  VWOPEN(fenster_platzierung, text_platzierung);
  fenster_knoepfe();
  blaettern([form](int team) { form ? write_formtab(team) : write_pltznr1(team); },
            [form](int team) { zeile_drucken(team, form); });
  VWCLOSE(fenster_platzierung);
  load_zl0();
  return 1;
}

void schirmzeile_schreiben(int zl, const std::string& text) {
  wr_str(zl, 0, 79, color0, text.c_str());
}

// The chart's frame: axes, labels, key line.
void diagramm_rahmen() {
  del_scr(0, 29, 0, 79, color15);
  schirmzeile_schreiben(0, "                     (Platzierungen vom ersten bis zum letzten Spieltag)        ");
  schirmzeile_schreiben(2, std::string("Platz\xB3          Mannschaft:") + std::string(53, ' '));
  for (int zl = 3; zl <= 20; ++zl) schirmzeile_schreiben(zl, std::string("     \xB3") + std::string(74, ' '));
  std::string achse = std::string("     \xC0") + std::string(64, '\xC4') + "> Spieltag";
  schirmzeile_schreiben(21, achse);
  wr_char(28, 0, 219, color2, 80);
  wr_str(28, 0, 79, color0, "        Mannschaft zurück           Mannschaft weiter       Drucken        Ende "_cp);
  write_button8(0, 463, "Pg_Up", 1);
  write_button8(208, 463, "Pg_Down", 1);
  write_button8(440, 463, "F3", 1);
  write_button8(552, 463, "Esc", 1);
  for (int k = 1; k <= anzsptg; ++k) {
    int sp = sptg_anfsp2 + 2 * (k - 1);
    if (sp > 79) break;  // beyond the screen's last column
    wr_char(sptg_zl2, sp, static_cast<unsigned char>('0' + (k >= 10 ? k / 10 : k)), color0, 1);
    if (k >= 10) wr_char(sptg_zl2 + 1, sp, static_cast<unsigned char>('0' + k % 10), color0, 1);
  }
  for (int p = 1; p <= anzman; ++p) wr_zahl(pltznr_anfzl2 + 1 - p, pltznr_sp2, p);
}

}  // namespace

int write_pltznr1(int team) {
  zeile_zeigen(team, false);
  return 1;
}

int write_formtab(int team) {
  zeile_zeigen(team, true);
  return 1;
}

int write_pltznr2(int team) {
  name_zeigen(2, 28, team);
  del_scr(3, 20, 6, 78, color15);
  setcolor(color0);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  int vor_x = -1, vor_y = -1;
  for (int k = 0; k < anzsptg; ++k) {
    int zl = 21 - pltznr_v[team][k], sp = sptg_anfsp2 + 2 * k;
    if (sp > 79 || zl < 3 || zl > 20) break;  // columns beyond the screen are not drawn
    wr_char(zl, sp, 254, color0, 1);
    int x = sp * 8 + 4, y = zl * 16 + 8;
    if (vor_x >= 0) {
      setcolor(color0);
      line(vor_x, vor_y, x, y);
    }
    vor_x = x;
    vor_y = y;
  }
  return 1;
}

int lies_pltznr1() { return plaetze_lesen() && zeilenansicht(false); }
int lies_formtab() { return form_lesen() && zeilenansicht(true); }

int lies_pltznr2() {
  if (!plaetze_lesen()) return 0;
  wr_char(mldg_zl, 1, 219, color15, 20);
  save_scr();
  diagramm_rahmen();
  blaettern(write_pltznr2, [](int) {
    if (spool_beschaeftigt()) return;
    lr_rand();
    wr_str(mldg_zl, 1, 79, color0, "Bei der Arbeit...");
    printmetafile(0, 0, 631, 383, 15, 10, 0);
    wr_char(mldg_zl, 0, 219, color15, 80);
  });
  load_scr();
  return 1;
}
