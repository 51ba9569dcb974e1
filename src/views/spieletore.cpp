// The goals and cautions of the match day on the panel, side by side.
#include "spieletore.h"

#include <cstdio>
#include <cstring>

#include "../league/satz.h"
#include "../league/spieler.h"
#include "../platform/cp437.h"
#include "../league/staffel.h"
#include "../matchday/tore_verwarnungen.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

namespace {

constexpr int spl_paarzl = 2, man1_sp = 2, man2_sp = 26, endergb1_sp = 13, endergb2_sp = 16;
constexpr int hzeit_tvsp1 = 40, hzeit_tvsp2 = 43;
constexpr int torsch_anfzl = 7, verw_anfzl = 6;
const int torsch_tvsp[5] = {2, 25, 31, 34, 37};
const int torsch_lgth[5] = {20, 3, 2, 2, 15};
const int verw_tvsp[5] = {2, 25, 31, 37, 42};

// A player's name from the loaded list; an index beyond it (a damaged or
// older file) shows as what it is, never read past the list.
void spielername_zeigen(int zl, int sp, int nr) {
  if (nr >= 0 && nr < anzsplr && nr < 40) {
    wr_str(zl, sp, 19, color0, splrinh[nr].feld);
    return;
  }
  char text[24];
  std::snprintf(text, sizeof text, "(Spieler %d)", nr + 1);
  wr_str(zl, sp, 19, color0, text);
}

// The pairing line; the side shown is the white one. Its block number.
int paarung_zeigen(int paar, int pos) {
  const manergb& m = sptginh[paar];
  int team = pos == 0 ? m.mannr1 : m.mannr2;
  l_splr_dat(team);
  for (int s = 0; s < 2; ++s) {
    int sp = s == 0 ? man1_sp : man2_sp;
    wr_char(spl_paarzl, sp, 219, s == pos ? color15 : color2, manlength);
    wr_str(spl_paarzl, sp, manlength - 1, color0, maninh[s == 0 ? m.mannr1 : m.mannr2].feld);
  }
  return 2 * paar + pos;
}

// The full-time and half-time results under the pairing line (-1: empty).
void ergebnisse_zeigen(const manergb& m) {
  wr_char(spl_paarzl + 1, endergb1_sp, 219, color2, 2);
  wr_char(spl_paarzl + 1, endergb2_sp, 219, color2, 2);
  wr_char(spl_paarzl + 1, hzeit_tvsp1 - 1, 219, color2, 2);
  wr_char(spl_paarzl + 1, hzeit_tvsp2 - 1, 219, color2, 2);
  if (m.ergb1 >= 0) wr_zahl_bis(spl_paarzl + 1, endergb1_sp + 1, m.ergb1);
  if (m.ergb2 >= 0) wr_zahl(spl_paarzl + 1, endergb2_sp, m.ergb2);
  if (m.hzeit_ergb1 >= 0) wr_zahl_bis(spl_paarzl + 1, hzeit_tvsp1, m.hzeit_ergb1);
  if (m.hzeit_ergb2 >= 0) wr_zahl(spl_paarzl + 1, hzeit_tvsp2 - 1, m.hzeit_ergb2);
}

void text_n(int zl, int sp, const char* t, int n) {
  char puffer[24];
  std::snprintf(puffer, sizeof puffer, "%.*s", n, t);
  wr_str(zl, sp, 79, color0, puffer);
}

// The bottom row of a window the entry screens share, where their keys are
// named (F1, Alt-W and Alt-Z, or Einfg/Entf for the marks): none of them
// acts here, so the view paints the row over.
struct tastenleiste {
  int zl, sp, n;
};
constexpr tastenleiste tore_tasten = {22, 1, 52}, karten_tasten = {19, 1, 44};

// Pg_Down and Pg_Up walk the sides: home, away, the next pairing's home ...
int ansicht(int fenster, int text, const tastenleiste& tasten, const char* zeile, void (*zeichnen)(int, int)) {
  VWOPEN(fenster, text);
  wr_char(tasten.zl, tasten.sp, 219, color2, tasten.n);
  wr_char(mldg_zl, 0, 219, color15, 80);
  wr_str(mldg_zl, 0, 79, color0, zeile);
  write_button8(16, 479, "Esc", 1);
  write_button8(136, 479, "Pg_Down", 1);
  write_button8(288, 479, "Pg_Up", 1);
  int paar = 0, pos = 0;
  if (anz_paar > 0) zeichnen(paar, pos);
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;
    if (c == K_ESC) break;
    if (c == K_PGDN) {
      if (pos == 0) pos = 1;
      else if (paar < anz_paar - 1) paar++, pos = 0;
      else continue;
    } else if (c == K_PGUP) {
      if (pos == 1) pos = 0;
      else if (paar > 0) paar--, pos = 1;
      else continue;
    } else {
      continue;
    }
    zeichnen(paar, pos);
  }
  VWCLOSE(fenster);
  wr_char(mldg_zl, 0, 219, color15, 80);
  return 1;
}

}  // namespace

void wr_torsch(int paar, int pos) {
  int block = paarung_zeigen(paar, pos);
  ergebnisse_zeigen(sptginh[paar]);
  torblock_lesen(torsch_sppl_ptr, block, torsch_inh);
  for (int n = 0; n < 15; ++n) {
    const torsch_str& t = torsch_inh[n];
    int zl = torsch_anfzl + n;
    // the fields only: the window's colon between the two scores stays
    for (int c = 0; c < 5; ++c) {
      int sp = c == 2 || c == 3 ? torsch_tvsp[c] - 1 : torsch_tvsp[c];
      wr_char(zl, sp, 219, color2, torsch_lgth[c]);
    }
    // the columns of the entry screen, under its window's headings: the
    // minute, then the score after the goal around the colon in column 32
    if (t.tor_sch != -1) spielername_zeigen(zl, torsch_tvsp[0], t.tor_sch);
    text_n(zl, torsch_tvsp[1], t.in_minute, 3);
    int n1 = static_cast<int>(strnlen(t.ergbzahl1, 2));
    text_n(zl, torsch_tvsp[2] + 1 - n1, t.ergbzahl1, 2);
    text_n(zl, torsch_tvsp[3] - 1, t.ergbzahl2, 2);
    if (t.torart >= 0 && t.torart < 7) wr_str(zl, torsch_tvsp[4], 79, color0, torart_v[t.torart]);
  }
}

void wr_verwrng(int paar, int pos) {
  int block = paarung_zeigen(paar, pos);
  verwblock_lesen(verw_sppl_ptr, block, verw_inh);
  for (int n = 0; n < 13; ++n) {
    const verw_str& v = verw_inh[n];
    int zl = verw_anfzl + n;
    wr_char(zl, verw_tvsp[0], 219, color2, 20);
    if (v.name != -1) spielername_zeigen(zl, verw_tvsp[0], v.name);
    const uint8_t karten[4] = {v.gelb, v.min, v.g_rot, v.rot};
    for (int i = 0; i < 4; ++i) {
      wr_char(zl, verw_tvsp[i + 1], 219, color2, 1);
      if (karten[i] == 1) wr_char(zl, verw_tvsp[i + 1], 'X', color0, 1);
    }
  }
}

int view_torsch() {
  return ansicht(fenster_torschuetzen, text_torschuetzen, tore_tasten,
                 "         Ende              Weiter            Zurück                             "_cp, wr_torsch);
}

int view_verwrng() {
  return ansicht(fenster_verwarnungen, text_verwarnungen, karten_tasten,
                 "        =Ende              Weiter            Zurück                             "_cp, wr_verwrng);
}
