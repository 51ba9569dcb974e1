// BIOS text output, cursor shape and bell.
#include "bios.h"

#include "anzeige.h"
#include "grafik.h"
#include "schriften.h"

namespace {
// Draws BIOS characters straight into the graphics surface at a cursor that is only a pair of
// numbers kept here. bios_zeichen_schreiben starts at the position last set, so callers move the
// cursor themselves between texts.
int cursor_zeile = 0, cursor_spalte = 0;
int form_start = 6, form_ende = 7;
unsigned long glocken = 0;
}  // namespace

void bios_cursor_setzen(int zeile, int spalte) {
  cursor_zeile = zeile;
  cursor_spalte = spalte;
}

void bios_cursor_lesen(int* zeile, int* spalte) {
  *zeile = cursor_zeile;
  *spalte = cursor_spalte;
}

void bios_zeichen_schreiben(unsigned char c, int attribut, int anzahl) {
  for (int i = 0; i < anzahl; ++i) {
    int x0 = (cursor_spalte + i) * 8, y0 = cursor_zeile * 16;
    for (int j = 0; j < 16; ++j) {
      unsigned char zeile = bios_schrift[c * 16 + j];
      for (int k = 0; k < 8; ++k) {
        // Bit 7 is the leftmost pixel: a row of 0xC0 sets k = 0 and 1.
        bool an = zeile & (0x80 >> k);
        if (attribut & 0x80) {
          // Drawing the same glyph twice this way restores the old pixels.
          if (an) putpixel(x0 + k, y0 + j, getpixel(x0 + k, y0 + j) ^ (attribut & 0x0F));
        } else {
          putpixel(x0 + k, y0 + j, an ? (attribut & 0x0F) : 0);
        }
      }
    }
  }
}

void bios_cursor_form(int start, int ende) {
  form_start = start;
  form_ende = ende;
}

void bios_cursor_form_lesen(int* start, int* ende) {
  *start = form_start;
  *ende = form_ende;
}

void bios_glocke() {
  ++glocken;
  anzeige_ton();
}

unsigned long bios_glocken_anzahl() { return glocken; }
