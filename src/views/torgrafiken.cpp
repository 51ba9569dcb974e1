// The goal charts: goals by minute interval, per team and per match day,
// with the heading typed above them and the print of the picture.
//
// Its divisions, in this order:
//   1. totals and bar heights
//   2. the season's totals
//   3. drawing: the frame, the bars, the date and the average
//   4. the heading and the print
//   5. the three charts
#include "torgrafiken.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../league/dateien.h"
#include "../league/staffel.h"
#include "../matchday/saisonwerte.h"
#include "../matchday/torzahlen.h"
#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../platform/uhr.h"
#include "../print/druckerstatus.h"
#include "../print/grafikdruck.h"
#include "../print/spool.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/textschirm.h"
#include "../ui/zeileneingabe.h"
#include "mannschaftswahl.h"

const char* const min_interv[18] = {
    " 1 - 5  Minute", " 6 - 10 Minute", "11 - 15 Minute", "16 - 20 Minute", "21 - 25 Minute", "26 - 30 Minute",
    "31 - 35 Minute", "36 - 40 Minute", "41 - 45 Minute", "46 - 50 Minute", "51 - 55 Minute", "56 - 60 Minute",
    "61 - 65 Minute", "66 - 70 Minute", "71 - 75 Minute", "76 - 80 Minute", "81 - 85 Minute", "86 - 90 Minute",
};

namespace {

// ---- 1. totals and bar heights

long anz_eintr_v[40];  // per category (minute interval, team or match day): its total
long anz_blkn_v[40];   // its bar height in rows, 0 for none
char ueb_v[ueb_lgth + 1];
int tgr_manzahl = 0;       // the team of the minute chart

void summen_leeren() {
  std::fill(std::begin(anz_eintr_v), std::end(anz_eintr_v), 0L);
  std::fill(std::begin(anz_blkn_v), std::end(anz_blkn_v), 0L);
}

// Heights of the first n categories: 0 for a total of 0, else 1 to
// zeilen + 1 rows, the largest total the tallest.
void hoehen_berechnen(int n, long zeilen) {
  long max = anz_eintr_v[0];
  for (int i = 1; i < n; ++i) max = std::max(max, anz_eintr_v[i]);
  if (max < 1) max = 1;
  for (int i = 0; i < n; ++i) anz_blkn_v[i] = anz_eintr_v[i] == 0 ? 0 : anz_eintr_v[i] * zeilen / max + 1;
}

long summe(int n) {
  long s = 0;
  for (int i = 0; i < n; ++i) s += anz_eintr_v[i];
  return s;
}

// ---- 2. the season's totals

// The totals of the first n categories into anz_eintr_v.
template <class C>
void summen_uebernehmen(const C& summen, int n) {
  for (int i = 0; i < n && i < static_cast<int>(summen.size()); ++i) anz_eintr_v[i] = summen[static_cast<size_t>(i)];
}

// The goal entries of team `team` by minute; 0 when the match-day file could
// not be opened.
int minuten_zaehlen(int team) {
  std::vector<spieltagstore> tage;
  if (!saisontore_lesen(&tage)) return 0;
  summen_uebernehmen(tore_nach_minuten(tage, team), anz_intervalle);
  return 1;
}

// The heads of every stored match day counted by the chart's totals; 0 after
// the message, and then no chart: a total without one of the match days
// would look like a true one.
int koepfe_zaehlen(bool je_mannschaft) {
  std::vector<spieltag_kopf> tage;
  if (!grafikkoepfe_lesen(&tage)) return 0;
  if (je_mannschaft)
    summen_uebernehmen(tore_je_mannschaft(tage, anzman), anzman);
  else
    summen_uebernehmen(tore_je_spieltag(tage), anzsptg);
  return 1;
}

// ---- 3. drawing

// The axes: rows von to bis " │", row bis + 1 " └" with the line to
// column 77 and its arrow.
void achsen(int von, int bis) {
  std::string senkrecht = " \xB3" + std::string(78, ' ');
  std::string waagrecht = " \xC0" + std::string(76, '\xC4') + "> ";
  for (int zl = von; zl <= bis; ++zl) wr_str(zl, 0, 79, color0, senkrecht.c_str());
  wr_str(bis + 1, 0, 79, color0, waagrecht.c_str());
}

void datum_zeigen() {
  uhr_datum_t d;
  uhr_datum(&d);
  char text[32];
  std::snprintf(text, sizeof text, "%d.%d.%d", d.tag, d.monat, d.jahr);
  wr_str(2, 2, 79, color0, text);
}

// A bar of its total and height: a 3-D bar in the buttons' grey, outlined,
// its total written in the row above it from its first column.
void balken(int links, int rechts, int unten, int oben, int tiefe, long wert, int wert_zl, int wert_sp) {
  setfillstyle(SOLID_FILL, color7);
  setcolor(color0);
  bar3d(links, oben, rechts, unten, tiefe, 1);
  wr_zahl(wert_zl, wert_sp, static_cast<int>(wert));
}

void senkrecht_schreiben(int x, int y, const char* text) {
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  setcolor(color0);
  outtextxy(x, y, text);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
}

// A team name without its trailing blanks.
std::string teamname(int t) {
  std::string n;
  for (int i = 0; i < manlength && maninh[t].feld[i]; ++i) n += maninh[t].feld[i];
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

void durchschnitt_zeigen(double wert) {
  char text[16];
  durchschnitt_text(wert, text);
  wr_str(2, 61, 79, color0, "Durchschnitt:");
  wr_str(2, 74, 79, color0, text);
}

// The frame of the team and the match-day charts: the whole screen white,
// the title row with its keys, the date.
void ergebnisschirm() {
  save_scr();
  del_scr(0, 29, 0, 79, color15);
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 0, 79, color0, "      Bildschirminhalt drucken          Ende");
  write_button8(8, 15, "F3", 1);
  write_button8(264, 15, "Esc", 1);
  datum_zeigen();
}

// ---- 4. the heading and the print

// The heading typed in row 2 until Esc (the screen as it was before); F3
// prints the picture with the heading in black on white. The minute chart
// first sets the margins through the spool, which must be idle for that.
void ueberschrift_und_druck(bool mit_raendern) {
  std::memset(ueb_v, 0, sizeof ueb_v);
  wr_char(2, 14, 219, color3, ueb_lgth);
  const char ende[] = {static_cast<char>(K_F3), static_cast<char>(K_ESC), 0};
  for (;;) {
    int c = string_inp(2, 14, ueb_v, ueb_lgth, 0, ende, color3);
    if (c == K_ESC) break;
    if (c != K_F3 || spool_beschaeftigt()) continue;
    if (mit_raendern) {
      if (drck_nicht_bereit(drck_status())) {  // margins sent to a dead printer would only be dropped
        pr_message("Drucker nicht einsatzbereit");
        continue;
      }
      lr_rand();
    }
    wr_char(2, 14, 219, color15, ueb_lgth);
    wr_str(2, 14, ueb_lgth - 1, color0, ueb_v);
    wr_str(mldg_zl, 0, 79, color0, "Bei der Arbeit...");
    printmetafile(0, 32, 631, 463, 15, 10, 0);
    wr_char(mldg_zl, 0, 219, color15, 80);
    wr_char(2, 14, 219, color3, ueb_lgth);
    wr_str(2, 14, ueb_lgth - 1, color0, ueb_v);
  }
  load_scr();
}

}  // namespace

void durchschnitt_text(double wert, char* text) {
  if (!(wert > 0)) wert = 0;        // and not a number
  if (wert > 1e11) wert = 1e11;     // the digits before the point are held to 11
  std::string z = std::to_string(std::llround(wert * 100));
  int d = static_cast<int>(z.size()) - 2;  // digits before the point
  if (z == "0" || d < 0) {
    std::snprintf(text, 16, "0.0");
    return;
  }
  std::snprintf(text, 16, "%s.%c", z.substr(0, static_cast<size_t>(std::min(d, 11))).c_str(), z[static_cast<size_t>(d)]);
}

// ---- 5. the three charts

void tore_in_min() {
  if (!spieltage_da()) return;
  del_scr(mldg_zl, mldg_zl, 0, 79, color15);
  wr_str(mldg_zl, 0, 79, color0, "        /           =Mannschaftname auswählen.         =Ende Auswahl   "_cp);
  write_button8(8, 479, "Pg_Up", 1);
  write_button8(80, 479, "Pg_Down", 1);
  write_button8(376, 479, "Einfg", 1);
  tgr_manzahl = mannschaft_waehlen(K_INS);
  wr_char(mldg_zl, 0, 219, color15, 80);
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  summen_leeren();
  if (!minuten_zaehlen(tgr_manzahl)) {
    wr_char(mldg_zl, 0, 219, color15, 80);
    return;
  }
  wr_char(mldg_zl, 1, 219, color15, 20);
  hoehen_berechnen(18, 10);

  save_scr();
  del_scr(0, 29, 0, 79, color15);
  for (int i = 0; i < 18; ++i) senkrecht_schreiben(8 * (in_min_anfsp + 4 * i), 16 * in_min_anfzl, min_interv[i]);
  achsen(8, 19);
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 0, 79, color0, " Tore (Minute)   (Erster bis letzter Spieltag)        Drucken          Ende     ");
  write_button8(384, 15, "F3", 1);
  write_button8(512, 15, "Esc", 1);
  datum_zeigen();
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
  setcolor(color0);
  outtextxy(40, 63, teamname(tgr_manzahl).c_str());
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  for (int i = 0; i < 18; ++i) {
    long h = anz_blkn_v[i];
    if (h <= 0) continue;
    int sp = balken2_anfsp + 4 * i;
    balken(8 * sp, 8 * (sp + 3) - 1, 16 * (balken2_anfzl + 2) - 1, 16 * (balken2_anfzl + 1 - static_cast<int>(h)) - 1,
           6, anz_eintr_v[i], balken2_anfzl - static_cast<int>(h), sp);
  }
  ueberschrift_und_druck(true);
}

void tore_pr_man() {
  if (!spieltage_da()) return;
  summen_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  if (!koepfe_zaehlen(true)) {
    wr_char(mldg_zl, 0, 219, color15, 80);
    return;
  }
  wr_char(mldg_zl, 0, 219, color15, 80);
  hoehen_berechnen(anzman, 12);

  ergebnisschirm();
  for (int t = 0; t < anzman; ++t) {
    char name[manlength + 1];
    std::snprintf(name, sizeof name, "%s", teamname(t).c_str());
    senkrecht_schreiben(8 * (5 + 4 * t), 320, name);
  }
  achsen(7, balken2_anfzl);
  for (int t = 0; t < anzman; ++t) {
    long h = anz_blkn_v[t];
    if (h <= 0) continue;
    int sp = balken2_anfsp + 4 * t;
    balken(8 * sp, 8 * (sp + 3) - 1, 16 * (balken2_anfzl + 1) - 1, 16 * (balken2_anfzl - static_cast<int>(h)) - 1, 6,
           anz_eintr_v[t], balken2_anfzl - 1 - static_cast<int>(h), sp);
  }
  durchschnitt_zeigen(static_cast<double>(summe(anzman)) / anzman);
  ueberschrift_und_druck(false);
}

void tore_pr_sptg() {
  if (!spieltage_da()) return;
  summen_leeren();
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  if (!koepfe_zaehlen(false)) {
    wr_char(mldg_zl, 0, 219, color15, 80);
    return;
  }
  wr_char(mldg_zl, 0, 219, color15, 80);
  hoehen_berechnen(anzsptg, 15);

  ergebnisschirm();
  for (int k = 0; k < anzsptg; ++k) {
    int sp = balken1_anfsp + 2 * k;
    char nr[8];
    std::snprintf(nr, sizeof nr, "%d", k + 1);
    wr_char(balken1_anfzl, sp, static_cast<unsigned char>(nr[0]), color0, 1);
    if (nr[1]) wr_char(balken1_anfzl + 1, sp, static_cast<unsigned char>(nr[1]), color0, 1);
    long h = anz_blkn_v[k];
    if (h <= 0) continue;
    balken(8 * sp, 8 * sp + 15, 16 * (balken1_anfzl - 1) - 1, 16 * (balken1_anfzl - 2 - static_cast<int>(h)) - 1, 3,
           anz_eintr_v[k], balken1_anfzl - 3 - static_cast<int>(h), sp);
  }
  durchschnitt_zeigen(static_cast<double>(summe(anzsptg)) / anzsptg);
  ueberschrift_und_druck(false);
}
