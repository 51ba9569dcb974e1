// Printing all match days: the options dialog and the job in pieces.
#include "alle_spieltage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "../league/dateien.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "druckdialog.h"
#include "druckerstatus.h"
#include "spool.h"
#include "steuercodes.h"
#include "treiber.h"

namespace {

char l_ueberschrift[] = "\x9A""BERSCHRIFT";
char l_schrift[] = "DRUCKEN MIT";
char l_papier[] = "PAPIER:";
char l_hervor[] = "HERVORHEBEN EINER MANNSCHAFT";
char alle_titel_str[41];
char alle_eingnr_v1[3];

constexpr int i_ueberschrift = 0, i_titel = 1, i_schrift = 2, i_papier = 3, i_hervor = 4, i_team = 5;
constexpr int alle_ueberschrift_lgth = 130;
constexpr int drsp_v_lgth = 140;
constexpr int zeilen_je_block = 10;
constexpr int max_reihen = 5;

char drsp_v[zeilen_je_block][drsp_v_lgth];  // the ten lines of a block row
int drsp_offset[zeilen_je_block];           // next free column of each line, control bytes counted
int alle_man_nr = 0;
int alle_s_laenge = 72, alle_max_druckzeile = 63;
int druckzeile = 0;
int alle_drck_sp_max = 93;

bool verdichtet() { return drck2[i_schrift].flag == 2; }
bool hervorheben() { return drck2[i_hervor].flag != 0 && !verdichtet(); }

const char* werttext(const t_ch& e) {
  if (e.type == dt_schrift) return e.flag == 2 ? "Verdichteter Druck" : "12 Zeichen/Zoll   ";
  if (e.type == dt_papier) return e.flag ? "ENDLOSPAPIER       " : "DIN A4 -EINZELBLATT";
  return ja_nein(e.flag);
}

void alle_seitenmasse_setzen() {
  bool endlos = drck2[i_papier].flag != 0;
  alle_s_laenge = endlos ? laenge_endl : laenge_einzel;
  alle_max_druckzeile = endlos ? maxdrckzl_endl : maxdrckzl_einzel;
}

void enter(t_ch* l, int nr) {
  t_ch& e = l[nr];
  if (e.type == dt_schalter) {
    e.flag = !e.flag;
  } else if (e.type == dt_schrift) {
    e.flag = e.flag == 1 ? 2 : 1;
    alle_drck_sp_max = e.flag == 1 ? 93 : 129;
    if (e.flag == 2) {  // condensed: no team in bold
      l[i_hervor].flag = 0;
      item_wert_zeigen(druckdialog_art{werttext, nullptr, nullptr, nullptr, 0}, l, i_hervor);
    }
  } else if (e.type == dt_papier) {
    e.flag = !e.flag;
    alle_seitenmasse_setzen();
  }
}

int ueberspringen(const t_ch* l, int nr) {
  if (nr == i_titel && !l[i_ueberschrift].flag) return 1;
  if ((nr == i_hervor || nr == i_team) && l[i_schrift].flag == 2) return 1;
  if (nr == i_team && !l[i_hervor].flag) return 1;
  return 0;
}

void tastenhilfe() {
  VWOPEN(fenster_alle_tasten, text_alle_tasten);
  write_button8(176, 79, "Up", 1);
  write_button8(224, 79, "Down", 1);
  write_button8(176, 111, "CR", 1);
  taste_abwarten();
  VWCLOSE(fenster_alle_tasten);
}

const druckdialog_art art_alle = {werttext, enter, ueberspringen, tastenhilfe, 0};

void lfcr() {
  spool_byte(10);
  spool_byte(13);
}

// Appends to line z of the block row (the buffer never overflows).
void an_zeile(int z, const char* t, int n) {
  for (int i = 0; i < n && drsp_offset[z] < drsp_v_lgth; ++i) drsp_v[z][drsp_offset[z]++] = t[i] ? t[i] : ' ';
}

// The decimal digits of a result n (a '-' first when negative) at `aus`, as
// "%d" gives them: the bytes written, at most 6 for a 16-bit number.
int zahl_schreiben(char* aus, int16_t n) {
  char ziffern[6];
  int k = 0, l = 0;
  unsigned u = n < 0 ? static_cast<unsigned>(-static_cast<int>(n)) : static_cast<unsigned>(n);
  do ziffern[k++] = static_cast<char>('0' + u % 10);
  while ((u /= 10) != 0);
  if (n < 0) aus[l++] = '-';
  while (k) aus[l++] = ziffern[--k];
  return l;
}

// The bold codes of the driver, taken from its cells: the bytes written.
int fett(int z, int slot) {
  int n = 0;
  const int16_t* c = slot_zellen(slot);
  for (int i = 0; i < 6 && c[i] != trb_leer; ++i, ++n) {
    char b = static_cast<char>(c[i] & 0xFF);
    an_zeile(z, &b, 1);
  }
  return n;
}

// Block of match day nr (0-based) at the current offsets of the ten lines.
// A block that cannot be read has its message and stands empty.
void block_anhaengen(int nr, int lgth1) {
  spieltag_kopf tag;
  druckkopf_lesen(nr, &tag);
  int start = drsp_offset[0];
  an_zeile(0, tag.name, sptgb_lgth);
  drsp_offset[0] = std::min(start + lgth1, drsp_v_lgth);
  for (int k = 0; k < 9; ++k) {
    int z = k + 1, anfang = drsp_offset[z], steuer = 0;
    if (k < tag.anz_paar) {
      const manergb& m = tag.paare[k];
      for (int seite = 0; seite < 2; ++seite) {
        int team = seite ? m.mannr2 : m.mannr1;
        bool hervor = hervorheben() && team == alle_man_nr;
        if (hervor) steuer += fett(z, slot_fett_ein);
        an_zeile(z, maninh[team].feld, manlength);
        if (hervor) steuer += fett(z, slot_fett_aus);
        if (!seite) an_zeile(z, "-", 1);
      }
      char tore[16];
      int n = 0;
      tore[n++] = ' ';
      n += zahl_schreiben(tore + n, m.ergb1);
      tore[n++] = ':';
      n += zahl_schreiben(tore + n, m.ergb2);
      an_zeile(z, tore, n);
    }
    drsp_offset[z] = std::min(anfang + lgth1 + steuer, drsp_v_lgth);
  }
}

void kopf_der_seite() {
  if (drck2[i_ueberschrift].flag) {
    char zeile[alle_ueberschrift_lgth];
    std::memset(zeile, ' ', sizeof zeile);
    int n = static_cast<int>(std::strlen(alle_titel_str));
    int ab = std::clamp(alle_drck_sp_max / 2 - n / 2, 0, alle_ueberschrift_lgth - n);
    std::memcpy(zeile + ab, alle_titel_str, static_cast<size_t>(n));
    spool_text(zeile, alle_ueberschrift_lgth);
  }
  spool_byte(10);
  lfcr();
  druckzeile += 2;
}

void blockreihe_drucken() {
  for (int z = 0; z < zeilen_je_block; ++z) {
    int n = drsp_v_lgth;
    while (n > 1 && (drsp_v[z][n - 1] == ' ' || drsp_v[z][n - 1] == 0)) --n;
    spool_text(drsp_v[z], static_cast<unsigned>(n));
    lfcr();
  }
  druckzeile += 11;
}

// The job; 0 when it was given up on the way (a piece that could not go on).
int alle_write_spool() {
  alle_drck_sp_max = verdichtet() ? 129 : 93;
  spool_start();
  zchn10_zoll();
  zln6_zoll();
  if (verdichtet()) {
    schmal_ein();
    fett_aus();
  } else {
    zchn12_zoll();
  }
  setze_rand(1, 130);
  setze_slaenge(alle_s_laenge);
  grfk_zsatz();
  spool_byte(13);
  if (!spieltage_da()) return 1;
  const int je_reihe = verdichtet() ? 3 : 2, lgth1 = 2 * manlength + (verdichtet() ? 7 : 10);
  // Blocks run down the rows of a page, then across: with five rows, row q of
  // page p holds match days p * 10 + q + 1, + 5 (and + 10 condensed). A page
  // too short for five rows takes fewer, and its blocks run down those, so
  // that every match day is printed once, in order.
  const int reihen = reihen_pro_seite(alle_max_druckzeile), je_seite = reihen * je_reihe;
  spieltagdatei_offen spieltagdatei;  // one open of the match-day file for all the blocks
  druckzeile = 0;
  for (int erster = 0; erster < anzsptg; erster += je_seite) {
    int auf_seite = std::min(je_seite, anzsptg - erster);
    int reihen_hier = std::min(reihen, auf_seite);
    for (int q = 0; q < reihen_hier; ++q) {
      for (auto& z : drsp_v) std::memset(z, ' ', sizeof z);
      std::fill(std::begin(drsp_offset), std::end(drsp_offset), 0);
      for (int k = 0; k < je_reihe; ++k) {
        int nr = erster + q + k * reihen;
        if (nr < erster + auf_seite) block_anhaengen(nr, lgth1);
      }
      if (spool_bytes() > static_cast<unsigned>(spoolbyte_max - 2000)) {
        wr_char(mldg_zl, 1, 219, color15, 50);
        if (!spool_leeren()) return 0;
      }
      if (druckzeile == 0) kopf_der_seite();
      blockreihe_drucken();
      bool weiter = q + 1 < reihen_hier || erster + je_seite < anzsptg;
      if (weiter && (q + 1 == reihen_hier || druckzeile + 10 > alle_max_druckzeile)) {
        spool_byte(12);
        druckzeile = 0;
      }
      lfcr();
    }
  }
  spool_byte(12);
  return 1;
}

}  // namespace

t_ch drck2[7] = {
    {'1', l_ueberschrift, 11, 3, 5, 1, 1, 23, dt_schalter},
    {'2', alle_titel_str, 40, 4, 11, 1, 0, 0, dt_text},
    {'3', l_schrift, 11, 6, 5, 1, 1, 23, dt_schrift},
    {'4', l_papier, 7, 8, 5, 1, 1, 13, dt_papier},
    {'5', l_hervor, 28, 10, 5, 1, 0, 35, dt_schalter},
    {'6', alle_eingnr_v1, 1, 11, 21, 1, 0, 0, dt_buchstabe},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};

int reihen_pro_seite(int druckzeilen) {
  // the heading (2 lines), then 11 lines a block row, the last needing 10
  int reihen = 1;
  while (reihen < max_reihen && 2 + 11 * reihen + 10 <= druckzeilen) ++reihen;
  return reihen;
}

void drck_alle_sptg() {
  spieltagfelder_leeren();
  VWOPEN(fenster_alle_spieltage, text_alle_spieltage);
  write_button8(40, 12 * 16 + 14, "F1", 1);
  write_button8(152, 12 * 16 + 14, "F3", 1);
  druck_dialog_zeigen(art_alle, drck2);
  alle_seitenmasse_setzen();
  int sel = '1';
  bool drucken = druck_dialog(art_alle, drck2, &sel, 5) == K_F3 && team_pruefen(art_alle, drck2, 5, i_hervor, i_team, mldg_zl, &alle_man_nr);
  if (drucken) {
    if (drck_nicht_bereit(drck_status())) {
      pr_message("Drucker nicht einsatzbereit");
    } else if (!spool_beschaeftigt()) {
      alle_titel_str[40] = 0;
      wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
      if (alle_write_spool()) {
        wr_char(mldg_zl, 1, 219, color15, 50);
        spool_abgabe();
      }
    }
  }
  VWCLOSE(fenster_alle_spieltage);
}
