// The screen model: the glyph table, text and numbers in cells, the input
// cursor, the BIOS text wrappers and the bell.
#include "textschirm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../platform/bios.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/grafik.h"
#include "../platform/schirmleser.h"
#include "../platform/uhr.h"

unsigned char chset[4096];
unsigned char cursor_v[50];

namespace {

// A start-up message without the glyph table: through the BIOS in the
// message row, and on stderr for whoever started the program from a shell.
void start_meldung(const char* name, const char* was) {
  char text[81];
  std::snprintf(text, sizeof text, "%s %s", name, was);
  WriteStr(mldg_zl, 0, 79, color15, text);
  fehler_ausgeben(text);
  delay(2000);
}

}  // namespace

int lies_zeichensatz() {
  char pfad[80];
  int h;
  dos_datendatei(ssatz_name, pfad);
  if (!dos_oeffnen(pfad, DOS_LESEN, &h)) {
    start_meldung(ssatz_name, "Pfad/Datei nicht gefunden");
    return 0;
  }
  unsigned char neu[sizeof chset];
  unsigned gelesen = 0, mehr = 0;
  unsigned char probe;
  int gut = dos_lesen(h, neu, sizeof neu, &gelesen) && gelesen == sizeof neu &&
            dos_lesen(h, &probe, 1, &mehr) && mehr == 0;  // exactly 4096 bytes, no more
  dos_schliessen(h);
  if (!gut) {
    start_meldung(ssatz_name, "Lesefehler");
    return 0;
  }
  std::memcpy(chset, neu, sizeof chset);
  schirmleser_glyphen(chset);
  return 1;
}

void wr_char(int bszl, int bssp, unsigned char Zeichen, int Farbe, int Wdh) {
  glyphen8x16(bssp * 8, bszl * 16, chset + Zeichen * 16, Farbe, Wdh);
}

void wr_str(int zl, int sp, int m_sp, int color, const char* m) {
  for (int i = 0; m[i] && i <= m_sp; ++i, ++sp) wr_char(zl, sp, static_cast<unsigned char>(m[i]), color, 1);
}

void wr_zahl(int zl, int sp, int wert) {
  char z[8];
  std::snprintf(z, sizeof z, "%d", wert);
  wr_str(zl, sp, 79, color0, z);
}

void wr_zahl_bis(int zl, int letzte_sp, int wert) {
  char z[8];
  std::snprintf(z, sizeof z, "%d", wert);
  wr_str(zl, letzte_sp + 1 - static_cast<int>(std::strlen(z)), 79, color0, z);
}

void del_scr(int anf_tvzl, int end_tvzl, int anf_tvsp, int end_tvsp, int attrwert) {
  setfillstyle(SOLID_FILL, attrwert);
  bar(anf_tvsp * 8, anf_tvzl * 16, (end_tvsp + 1) * 8 - 1, (end_tvzl + 1) * 16 - 1);
}

namespace {

void cursor_zeigen(int x, int y) {
  getimage(x, y, x + 7, y + 3, cursor_v);
  setfillstyle(SOLID_FILL, color0);
  bar(x, y, x + 7, y + 3);
}

}  // namespace

void set_cursor(int zl, int sp) { cursor_zeigen(sp * 8, zl * 16 + 12); }
void del_cursor(int zl, int sp) { putimage(sp * 8, zl * 16 + 12, cursor_v, COPY_PUT); }
void set_cursor8(int zl, int sp) { cursor_zeigen(sp * 8, zl * 8 + 4); }
void del_cursor8(int zl, int sp) { putimage(sp * 8, zl * 8 + 4, cursor_v, COPY_PUT); }

void WriteStr(int zl, int sp, int m_sp, int color, const char* m) {
  for (int i = 0; m[i] && i <= m_sp; ++i, ++sp) {
    SetPos(zl, sp);
    WriteChar(static_cast<unsigned char>(m[i]), color, 1);
  }
}

void WriteChar(unsigned char Zeichen, int Farbe, int Wdh) { bios_zeichen_schreiben(Zeichen, Farbe, Wdh); }
void SetPos(int Zeile, int Spalte) { bios_cursor_setzen(Zeile, Spalte); }
void Def_Cur(int start, int end) { bios_cursor_form(start, end); }
void trill() { bios_glocke(); }

void fehler_ausgeben(const char* text) {
  std::fprintf(stderr, "tabelle: %s\n", cp437_zu_utf8(text).c_str());
  std::fflush(stderr);
}
