// The manual viewer: a section of 250 lines in memory, the screen's 25 rows
// a window on it, and a new section read from the file whenever the view
// reaches the section's edge.
//
// Its divisions, in this order:
//   1. the buffers and the line lengths
//   2. reading a section
//   3. drawing and scrolling
//   4. the keys
//   5. the viewer
#include "handbuch.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/grafik.h"
#include "../platform/uhr.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

int abschn_str_zeile_min = 0, abschn_str_zeile_max = abschn_str_zln - 1;
int scr_o_strzl = 0, scr_u_strzl = handb_bszeile_max - handb_bszeile_min;

namespace {

// ---- 1. the buffers and the line lengths

constexpr int handb_seite = handb_bszeile_max - handb_bszeile_min + 1;  // 25 rows a page
constexpr int abschnitt_bytes = abschn_str_zln * handb_txtstr_lgth;
constexpr int stueck = handb_txtstr_lgth + 2;  // the file is read 82 bytes at a time

unsigned char handb_sppl[abschnitt_bytes];  // the section shown
unsigned char neu_sppl[abschnitt_bytes];    // a section being read: it replaces the shown one only when read whole

// The byte length of each manual line read in this opening, CR and LF
// included, and how many of them from line 0 on are known. A section is
// positioned only by lengths actually read: where the file ended before the
// section's first line, the lines up to it are read (and found missing)
// instead of being guessed.
long handb_z_przl[handb_max_zln];
int bekannte_zeilen = 0;

const unsigned char* handb_dat_ptr = handb_sppl;  // the slot a one-line scroll brings onto the screen

long position_von(int zeile) {
  long summe = 0;
  for (int i = 0; i < zeile; ++i) summe += handb_z_przl[i];
  return summe;
}

void laenge_merken(int zeile, long bytes) {
  if (zeile < 0 || zeile >= handb_max_zln || zeile > bekannte_zeilen) return;
  handb_z_przl[zeile] = bytes;
  if (zeile == bekannte_zeilen) ++bekannte_zeilen;
}

// A message for a second in the message row, which then is as it was. The
// row is cleared for it: the key buttons and their captions stand there
// once the manual is shown, and the text drawn over them could not be read.
void kurzmeldung(const char* text) {
  s_scrinh();
  trill();
  del_scr(mldg_zl, mldg_zl, 0, 79, color2);
  wr_str(mldg_zl, 1, 79, color0, text);
  delay(1000);
  p_scrinh();
}

// ---- 2. reading a section

// Reads the lines of the section from `erste` on into neu_sppl; 1 when the
// file could be read to the section's end or to the file's end (a byte 26
// ends the text as the file's end does).
int abschnitt_lesen(int h, int erste) {
  std::memset(neu_sppl, ' ', sizeof neu_sppl);
  int zeile = std::min(erste, bekannte_zeilen);  // the manual line being read
  if (!dos_positionieren(h, position_von(zeile), DOS_VOM_ANFANG, nullptr)) return 0;
  long bytes = 0;  // of the line being read
  int spalte = 0;
  for (;;) {
    unsigned char puffer[stueck];
    unsigned n = 0;
    if (!dos_lesen(h, puffer, stueck, &n)) return 0;
    if (n == 0) return 1;
    for (unsigned i = 0; i < n; ++i) {
      unsigned char b = puffer[i];
      if (b == 26) return 1;
      ++bytes;
      if (b == '\r') continue;
      if (b == '\n') {
        laenge_merken(zeile, bytes);
        ++zeile;
        bytes = 0;
        spalte = 0;
        if (zeile - erste == abschn_str_zln) return 1;
        continue;
      }
      // A line longer than its slot shows its first 80 characters.
      int slot = zeile - erste;
      if (slot >= 0 && spalte < handb_txtstr_lgth) neu_sppl[slot * handb_txtstr_lgth + spalte] = b ? b : ' ';
      ++spalte;
    }
  }
}

// ---- 3. drawing and scrolling

void seite_zeichnen() {
  del_scr(handb_bszeile_min, handb_bszeile_max, 0, 79, color15);
  wr_handb_daten(scr_o_strzl, scr_u_strzl, 0, 79, handb_bszeile_min, 0);
}

// One row's strip of columns l_bssp to r_bssp from row `von` to row `nach`.
void streifen_bewegen(int von, int nach, int l_bssp, int r_bssp) {
  static std::vector<unsigned char> streifen;
  int links = 8 * l_bssp, rechts = 8 * (r_bssp + 1) - 1;
  streifen.resize(imagesize(links, 0, rechts, 15));
  getimage(links, 16 * von, rechts, 16 * von + 15, streifen.data());
  putimage(links, 16 * nach, streifen.data(), COPY_PUT);
}

// Row zl across the whole width white, and the slot at handb_dat_ptr in it.
void neue_zeile(int zl, int l_bssp, int r_bssp) {
  del_scr(zl, zl, 0, 79, color15);
  for (int sp = l_bssp, i = 0; sp <= r_bssp && i < handb_txtstr_lgth; ++sp, ++i)
    wr_char(zl, sp, handb_dat_ptr[i], color0, 1);
}

// Rows o_bszl + 1 to u_bszl one row up, the new line in row u_bszl.
void handb_scroll_scr_up(int o_bszl, int u_bszl, int l_bssp, int r_bssp) {
  for (int zl = o_bszl + 1; zl <= u_bszl; ++zl) streifen_bewegen(zl, zl - 1, l_bssp, r_bssp);
  neue_zeile(u_bszl, l_bssp, r_bssp);
}

// Rows o_bszl to u_bszl - 1 one row down, the new line in row o_bszl.
void handb_scroll_scr_dn(int o_bszl, int u_bszl, int l_bssp, int r_bssp) {
  for (int zl = u_bszl - 1; zl >= o_bszl; --zl) streifen_bewegen(zl, zl + 1, l_bssp, r_bssp);
  neue_zeile(o_bszl, l_bssp, r_bssp);
}

// ---- 4. the keys

// The section that follows the current one when the view leaves it at the
// bottom, and the one before when it leaves at the top: each keeps 50 lines
// of the old one, and none passes the lines that can be viewed.
void abschnitt_danach(int* erste, int* letzte) {
  *erste = abschn_str_zeile_max - 2 * handb_seite;
  *letzte = *erste + abschn_str_zln - 1;
  if (*letzte > handb_str_zeile_max) {
    *letzte = handb_str_zeile_max;
    *erste = handb_str_zeile_max - abschn_str_zln + 1;
  }
}

void abschnitt_davor(int* erste, int* letzte) {
  *letzte = abschn_str_zeile_min + 2 * handb_seite;
  *erste = *letzte - abschn_str_zln + 1;
  if (*erste < handb_str_zeile_min) {
    *erste = handb_str_zeile_min;
    *letzte = abschn_str_zln - 1;
  }
}

// Reads the section erste-letzte; the old one stays (bounds and text) when
// that fails.
int neu_laden(int erste, int letzte) {
  int alt_min = abschn_str_zeile_min, alt_max = abschn_str_zeile_max;
  abschn_str_zeile_min = erste;
  abschn_str_zeile_max = letzte;
  if (load_handb_txt()) return 1;
  abschn_str_zeile_min = alt_min;
  abschn_str_zeile_max = alt_max;
  return 0;
}

void zeile_weiter() {
  if (scr_u_strzl < abschn_str_zln - 1) {
    ++scr_o_strzl;
    ++scr_u_strzl;
  } else if (abschn_str_zeile_max < handb_str_zeile_max) {
    int n = abschn_str_zeile_max + 1, erste, letzte;
    abschnitt_danach(&erste, &letzte);
    if (!neu_laden(erste, letzte)) return;
    scr_u_strzl = n - erste;
    scr_o_strzl = scr_u_strzl - handb_seite + 1;
  } else {
    return;
  }
  handb_dat_ptr = handb_slot(scr_u_strzl);
  handb_scroll_scr_up(handb_bszeile_min, handb_bszeile_max, 0, 79);
}

void zeile_zurueck() {
  if (scr_o_strzl > 0) {
    --scr_o_strzl;
    --scr_u_strzl;
  } else if (abschn_str_zeile_min > handb_str_zeile_min) {
    int n = abschn_str_zeile_min - 1, erste, letzte;
    abschnitt_davor(&erste, &letzte);
    if (!neu_laden(erste, letzte)) return;
    scr_o_strzl = n - erste;
    scr_u_strzl = scr_o_strzl + handb_seite - 1;
  } else {
    return;
  }
  handb_dat_ptr = handb_slot(scr_o_strzl);
  handb_scroll_scr_dn(handb_bszeile_min, handb_bszeile_max, 0, 79);
}

// A page on: the bottom line becomes the top line.
void seite_weiter() {
  if (scr_u_strzl + handb_seite < abschn_str_zln - 1) {
    scr_o_strzl = scr_u_strzl;
  } else if (abschn_str_zeile_max < handb_str_zeile_max) {
    int n = abschn_str_zeile_min + scr_u_strzl, erste, letzte;
    abschnitt_danach(&erste, &letzte);
    if (!neu_laden(erste, letzte)) return;
    scr_o_strzl = n - erste;
  } else {
    scr_o_strzl = abschn_str_zln - handb_seite;
  }
  scr_u_strzl = scr_o_strzl + handb_seite - 1;
  seite_zeichnen();
}

// A page back: 25 lines, none in common; across a section's top edge the
// top line becomes the bottom line.
void seite_zurueck() {
  if (scr_o_strzl > handb_seite) {
    scr_o_strzl -= handb_seite;
    scr_u_strzl = scr_o_strzl + handb_seite - 1;
  } else if (abschn_str_zeile_min > handb_str_zeile_min) {
    int n = abschn_str_zeile_min + scr_o_strzl, erste, letzte;
    abschnitt_davor(&erste, &letzte);
    if (!neu_laden(erste, letzte)) return;
    scr_u_strzl = n - erste;
    scr_o_strzl = scr_u_strzl - handb_seite + 1;
  } else {
    scr_o_strzl = 0;
    scr_u_strzl = handb_seite - 1;
  }
  seite_zeichnen();
}

void knoepfe() {
  write_button8(8, 444, "Up", 1);
  wr_str(27, 6, 79, color0, "Zeile zurück"_cp);
  write_button8(152, 444, "Down", 1);
  wr_str(27, 26, 79, color0, "Zeile weiter");
  write_button8(480, 444, "Esc", 1);
  wr_str(27, 66, 79, color0, "Ende");
  write_button8(8, 476, "Pg_Up", 1);
  wr_str(29, 9, 79, color0, "Seite zurück"_cp);
  write_button8(176, 476, "Pg_Down", 1);
  wr_str(29, 32, 79, color0, "Seite weiter");
}

}  // namespace

const unsigned char* handb_slot(int i) {
  return handb_sppl + std::clamp(i, 0, abschn_str_zln - 1) * handb_txtstr_lgth;
}

int load_handb_txt() {
  char pfad[80];
  dos_datendatei(handb_datname, pfad);
  int h;
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    kurzmeldung("Datei nicht gefunden      ");
    return 0;
  }
  s_scrinh();
  int gut = abschnitt_lesen(h, abschn_str_zeile_min);
  dos_schliessen(h);
  p_scrinh();
  if (!gut) {
    kurzmeldung("Lesefehler      ");
    return 0;
  }
  std::memcpy(handb_sppl, neu_sppl, sizeof handb_sppl);
  return 1;
}

void wr_handb_daten(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp) {
  lsp = std::max(lsp, 0);
  rsp = std::min(rsp, handb_txtstr_lgth - 1);
  for (int i = ozl, zl = tvzl; i <= uzl; ++i, ++zl) {
    const unsigned char* slot = handb_slot(i);
    char zeile[handb_txtstr_lgth + 1];
    int n = 0;
    for (int sp = lsp; sp <= rsp; ++sp) zeile[n++] = static_cast<char>(slot[sp]);
    zeile[n] = 0;
    wr_str(zl, tvsp, 79, color0, zeile);
  }
}

void view_handbuch() {
  abschn_str_zeile_min = handb_str_zeile_min;
  abschn_str_zeile_max = abschn_str_zln - 1;
  scr_o_strzl = 0;
  scr_u_strzl = handb_seite - 1;
  bekannte_zeilen = 0;  // nothing of the file is known in a new opening
  save_scr();
  del_scr(0, 0, 0, 79, color2);
  del_scr(handb_bszeile_min, handb_bszeile_max, 0, 79, color15);
  del_scr(26, 29, 0, 79, color2);
  if (!load_handb_txt()) {
    load_scr();
    return;
  }
  wr_handb_daten(scr_o_strzl, scr_u_strzl, 0, 79, handb_bszeile_min, 0);
  knoepfe();
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;  // "H", "I", "P" and "Q" share the codes of the arrows
    if (c == K_ESC) break;
    if (c == K_DOWN) zeile_weiter();
    else if (c == K_UP) zeile_zurueck();
    else if (c == K_PGDN) seite_weiter();
    else if (c == K_PGUP) seite_zurueck();
  }
  load_scr();
}
