// The graphics print of a screen rectangle: the set-up slots, the row header
// from slot 38, the rasterising of 24 dot rows at a time into the band, and
// sending the band in the printer type's passes, all byte by byte straight to
// the port.
//
// Its divisions, in this order:
//   1. the band, its state, a print given up
//   2. sending
//   3. status
//   4. the rectangle and the header
//   5. rasterising
//   6. the graphics print, the margins before it, a picture printed with F3
#include "grafikdruck.h"

#include <cstdio>
#include <cstring>

#include "../platform/anzeige.h"
#include "../platform/cp437.h"
#include "../platform/drucker.h"
#include "../platform/grafik.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "druckerstatus.h"
#include "spool.h"
#include "steuercodes.h"
#include "treiber.h"

// ---- 1. the band, its state, a print given up

PRINTLINETYPE pl;
int xstart = 0;
int ystart = 0;
int xende = 0, yende = 0;
int maxx = -1;
int hpbytes = 0;
int platzh_flag = 0;
int prn_lineinit[prn_kopf_max];
int prn_linecnt = -1;
int prn_inverse = 0;

const uint8_t pat_mask[8] = {128, 64, 32, 16, 8, 4, 2, 1};

const uint8_t muster[16][8] = {
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 0: solid black
    {0xFC, 0x7E, 0x3F, 0x9F, 0xCF, 0xE7, 0xF3, 0xF9},  // 1
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // 2
    {0x18, 0x24, 0x42, 0x81, 0x18, 0x24, 0x42, 0x81},  // 3
    {0xF0, 0x00, 0x0F, 0x00, 0xF0, 0x00, 0x0F, 0x00},  // 4
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // 5
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // 6
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // 7
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 8
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},  // 9
    {0xC3, 0xE7, 0x7E, 0x3C, 0x3C, 0x7E, 0xE7, 0xC3},  // 10
    {0x3C, 0x66, 0xC3, 0x99, 0x3C, 0x66, 0xC3, 0x99},  // 11
    {0xF0, 0xF0, 0x0F, 0x0F, 0xF0, 0xF0, 0x0F, 0x0F},  // 12
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // 13
    {0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08},  // 14
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 15: the background prints nothing
};

namespace {

int yzaehler = 0;              // vertical step counter in tenths: set once per picture, carried on
bool papier_gemeldet = false;  // the paper-out message was shown for this paper-out episode

// A print that ends early says why: the printer's own account (a file that
// could not be written) or that it gave up.
int abgebrochen() {
  char text[128];
  pr_message(drucker_meldung(text, sizeof text) ? text : "Druck abgebrochen");
  return 0;
}

// ---- 2. sending

// One byte straight to the port. A byte the printer did not take is never
// skipped: one lost byte shifts every later dot column of the bit image.
// While the printer is busy or out of paper the same byte is offered again
// after a turn of waiting (out of paper says so once); a printer that cannot
// go on (off line, I/O error) ends the print here.
int byte_senden(int b) {
  for (;;) {
    int s = drck_zeichen(static_cast<unsigned char>(b & 0xFF));
    if (!(s & DRUCKER_ZEITLIMIT)) {
      papier_gemeldet = false;
      return 1;
    }
    if (!drck_weiter_moeglich(s)) return abgebrochen();
    if (drck_papier(s) && !papier_gemeldet) {
      pr_message("Drucker hat kein Papier mehr");
      papier_gemeldet = true;
    }
    anzeige_nebenbei();
  }
}

// A slot's cells up to its first empty one, each as its low byte: the number
// of bytes sent, -1 when the printer gave up.
int slot_direkt(int slot, int zellen) {
  const int16_t* z = slot_zellen(slot);
  int n = 0;
  for (; n < zellen && z[n] != trb_leer; ++n)
    if (!byte_senden(z[n])) return -1;
  return n;
}

// Pica, the graphics line spacing (24, so that one line end moves the paper
// by a band), the resolution (slots 34-35, twelve cells) and the left edge.
int einrichten_senden() {
  if (slot_direkt(slot_pica, 6) < 0) return 0;
  int abstand = slot_direkt(slot_grafik_abstand, 6);
  if (abstand < 0 || (abstand > 0 && !byte_senden(24))) return 0;
  return slot_direkt(slot_grafik_dpi, 12) >= 0 && slot_direkt(slot_grafik_links, 6) >= 0;
}

int kopf_senden() {
  for (int k = 0; k <= prn_linecnt; ++k)
    if (!byte_senden(prn_lineinit[k])) return 0;
  return 1;
}

int zeilenende() { return byte_senden(13) && byte_senden(10); }

// Type 1: a pass for each sub-band of 8 dot rows.
int drei_durchgaenge() {
  for (int t = 0; t < 3; ++t) {
    if (!kopf_senden()) return 0;
    for (int i = 0; i <= maxx && i < pl_spalten; ++i)
      if (!byte_senden(pl.m[i][t])) return 0;
    if (!zeilenende()) return 0;
  }
  return 1;
}

// Type 2: one pass, three bytes a column, the top sub-band first.
int ein_durchgang() {
  if (!kopf_senden()) return 0;
  for (int i = 0; i <= maxx && i < pl_spalten; ++i)
    for (int t = 0; t < 3; ++t)
      if (!byte_senden(pl.m[i][t])) return 0;
  return zeilenende();
}

// Type 3: the 24 dot rows one by one, each with its header; the header moves
// the paper, so no line end.
int rasterzeilen() {
  for (int r = 0; r < pl_zeilen; ++r) {
    if (!kopf_senden()) return 0;
    for (int k = 0; k < hpbytes && k < pl_zeilenbytes; ++k)
      if (!byte_senden(pl.l[r][k])) return 0;
  }
  return 1;
}

// ---- 3. status

int drucker_bereit() {
  int s = drck_status();
  if (!(s & DRUCKER_ZEITLIMIT) && !drck_nicht_bereit(s)) return 1;
  pr_message("Drucker nicht einsatzbereit");
  return 0;
}

int weiter_moeglich() {
  if (drck_weiter_moeglich(drck_status())) return 1;
  return abgebrochen();
}

// ---- 4. the rectangle and the header

// Slot 38, up to its first empty cell, holds a parameter cell: raster layout.
int hat_platzhalter() {
  const int16_t* z = slot_zellen(slot_grafik_daten);
  for (int k = 0; k < 6 && z[k] != trb_leer; ++k)
    if (z[k] == trb_parameter) return 1;
  return 0;
}

// The most dot columns a picture may have: the layout built and the one the
// printer type sends from must both hold them (a type 1 or 2 reads columns
// even when slot 38 asked for raster rows).
long spalten_grenze(int raster) {
  bool spalten = !raster || drucker_typ == 1 || drucker_typ == 2;
  return spalten ? pl_spalten : 8L * pl_zeilenbytes;
}

// The caller's rectangle lies on the screen and its dot columns fit a band.
int bereich_pruefen(int x1, int y1, int x2, int y2, int xbit, int ybit) {
  if (xbit < 1 || ybit < 1) {
    pr_message("Ungültiger Druckmaßstab"_cp);
    return 0;
  }
  bool auf_schirm = x1 >= 0 && y1 >= 0 && x2 < GRAFIK_BREITE && y2 < GRAFIK_HOEHE && x1 <= x2 && y1 <= y2;
  long long spalten = auf_schirm ? static_cast<long long>(x2 - x1) * xbit / 10 : 0;
  if (spalten < 1) {  // off the screen, or not one dot column wide
    pr_message("Ungültiger Druckbereich"_cp);
    return 0;
  }
  if (spalten > spalten_grenze(hat_platzhalter())) {
    pr_message("Druckbereich zu breit für den Grafikdruck"_cp);
    return 0;
  }
  return 1;
}

// Every byte goes through here; slot 38 has six cells and a raster row at
// most three digits, so eight entries are the most and the room is never
// passed.
void kopf_anhaengen(int b) {
  if (prn_linecnt + 1 < prn_kopf_max) prn_lineinit[++prn_linecnt] = b & 0xFF;
}

void ziffern_anhaengen(int n) {
  char ziffern[12];
  int k = std::snprintf(ziffern, sizeof ziffern, "%d", n);
  for (int i = 0; i < k; ++i) kopf_anhaengen(ziffern[i]);
}

// Slot 38's bytes; in the column layout the number of dot columns follows as
// two bytes, low first; in the raster layout the first parameter cell stands
// for the digits of hpbytes (a further one gives nothing).
void kopf_bauen() {
  const int16_t* z = slot_zellen(slot_grafik_daten);
  platzh_flag = hat_platzhalter();
  prn_linecnt = -1;
  bool ziffern = false;
  for (int k = 0; k < 6 && z[k] != trb_leer; ++k) {
    if (z[k] != trb_parameter) {
      kopf_anhaengen(z[k]);
    } else if (!ziffern) {
      ziffern_anhaengen(hpbytes);
      ziffern = true;
    }
  }
  if (!platzh_flag) {
    kopf_anhaengen((maxx + 1) & 0xFF);
    kopf_anhaengen((maxx + 1) >> 8);
  }
}

// ---- 5. rasterising

// The colour a dot reads. The last sub-band of a picture whose height is no
// multiple of its 8 dot rows reaches below the rectangle (off the screen
// even, where the surface reads black): those rows print nothing.
int farbe_bei(int x, int y) { return y > yende ? 15 : getpixel(x, y) & 0x0F; }

// Dot column i, dot row `zeile` (0-23) of the band, in the layout slot 38 chose.
void punkt_setzen(int i, int zeile) {
  if (platzh_flag)
    pl.l[zeile][i / 8] |= pat_mask[i % 8];
  else
    pl.m[i][zeile / 8] |= pat_mask[zeile % 8];
}

// The 8 dot rows of column i in the sub-band, from ystart down; every column
// starts at ystart, while the step counter goes on from where the last
// column left it. The screen row reached.
int spalte_rastern(int i, int x, int teilband, int ybit) {
  int y = ystart;
  for (int j = 0; j < 8; ++j) {
    if (muster[farbe_bei(x, y)][j] & pat_mask[i % 8]) punkt_setzen(i, teilband * 8 + j);
    yzaehler -= 10;
    if (yzaehler <= 0) {
      yzaehler += ybit;
      ++y;
    }
  }
  return y;
}

// A sub-band: every dot column from the left edge, the horizontal counter
// starting afresh; the row the last column reached is where the next starts.
void teilband_rastern(int teilband, int xbit, int ybit) {
  int x = xstart, xzaehler = xbit, y = ystart;
  for (int i = 0; i <= maxx; ++i) {
    y = spalte_rastern(i, x, teilband, ybit);
    xzaehler -= 10;
    if (xzaehler <= 0) {
      xzaehler += xbit;
      ++x;
    }
  }
  ystart = y;
}

// A band that holds sub-bands not yet sent goes out, then CR and form feed.
int bild_abschliessen(int teilband) {
  if (teilband > 0 && !prtln()) return 0;
  return byte_senden(13) && byte_senden(12);
}

// Sub-band after sub-band until the rows reached lie below the rectangle.
// After every band the platform gets a turn, as the old machine's clock
// ticked on while the printer printed: the window stays alive, and a
// script's printer state takes effect there.
int bild_drucken(int xbit, int ybit) {
  std::memset(&pl, 0, sizeof pl);
  int teilband = 0;
  yzaehler = ybit;
  for (;;) {
    teilband_rastern(teilband, xbit, ybit);
    if (!weiter_moeglich()) return 0;  // the band being built is lost
    if (++teilband == 3) {
      if (!prtln()) return 0;
      std::memset(&pl, 0, sizeof pl);
      teilband = 0;
      anzeige_nebenbei();
    }
    if (ystart > yende) return bild_abschliessen(teilband);
  }
}

}  // namespace

// ---- 6. the graphics print, the margins before it, a picture printed with F3

int prtln() {
  switch (drucker_typ) {
    case 1:
      return drei_durchgaenge();
    case 2:
      return ein_durchgang();
    case 3:
      return rasterzeilen();
    default:
      return 1;
  }
}

int printmetafile(int x1, int y1, int x2, int y2, int xbit, int ybit, int invert) {
  if (!bereich_pruefen(x1, y1, x2, y2, xbit, ybit)) return 0;
  prn_inverse = invert;
  // A text job still printing from the spool would mix its bytes into the bit image.
  if (spool_beschaeftigt()) return 0;
  if (!drucker_bereit()) return 0;
  papier_gemeldet = false;
  if (!einrichten_senden()) return 0;
  anzeige_nebenbei();  // the printer takes its settings
  if (!weiter_moeglich()) return 0;
  xstart = x1;
  ystart = y1;
  xende = x2;
  yende = y2;
  maxx = static_cast<int>(static_cast<long long>(x2 - x1) * xbit / 10) - 1;
  hpbytes = (maxx + 1 + 7) / 8;
  kopf_bauen();
  // printed once the last byte is in the printer's target
  if (!bild_drucken(xbit, ybit)) return 0;
  return drucker_abgeben() ? 1 : abgebrochen();
}

void lr_rand() {
  spool_start();
  setze_rand(1, 130);
  spool_byte(13);
  spool_abgabe();
  while (SPOOL_ST == 1) anzeige_nebenbei();
}

void bild_bis_esc(int x1, int y1, int x2, int y2) {
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;
    if (c == K_ESC) return;
    if (c != K_F3 || spool_beschaeftigt()) continue;
    lr_rand();
    wr_str(mldg_zl, 1, 79, color0, "Bei der Arbeit...");
    printmetafile(x1, y1, x2, y2, 15, 10, 0);
    wr_char(mldg_zl, 0, 219, color15, 80);
  }
}
