// The line editors of the message row and of dialog fields, on the 16-pixel
// grid with the program's glyphs and on the 8-pixel grid with the 8 x 8 font.
#include "zeileneingabe.h"

#include <cstring>

#include "../platform/grafik.h"
#include "tasten.h"
#include "tasteneingabe.h"
#include "textschirm.h"

namespace {

// How both line inputs draw: a character at a column, a blank cell, the cursor.
struct zeichenweise {
  void (*zeichen)(int zl, int sp, unsigned char c, int farbe);
  void (*cursor_an)(int zl, int sp);
  void (*cursor_aus)(int zl, int sp);
};

void zeichen16(int zl, int sp, unsigned char c, int farbe) { wr_char(zl, sp, c, farbe, 1); }

void zeichen8(int zl, int sp, unsigned char c, int farbe) {
  char s[2] = {static_cast<char>(c), 0};
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(farbe);
  outtextxy(sp * 8, zl * 8, s);
}

// The text up to its first NUL (bytes after it are left-overs, not text),
// cut of its trailing blanks; the length that stays.
int stutzen(char* buf, int lgth) {
  int n = 0;
  while (n < lgth && buf[n] != 0) ++n;
  while (n > 0 && buf[n - 1] == ' ') --n;
  if (n < lgth) buf[n] = 0;
  return n;
}

int zeile_eingeben(const zeichenweise& z, int zl, int sp, char* buf, int lgth, int num, const char* tkey,
                   int color) {
  int n = stutzen(buf, lgth);
  for (int i = 0; i < n; ++i) z.zeichen(zl, sp + i, static_cast<unsigned char>(buf[i]), color0);
  z.cursor_an(zl, sp + n);
  int code;
  for (;;) {
    int art = InChar(&code);
    bool im_bereich = num == 1 ? code >= 48 && code <= 59 : code >= 0 && code <= 255;
    if (art == 1 && im_bereich) {
      if (n < lgth) {  // a full field ignores the character
        z.cursor_aus(zl, sp + n);
        buf[n] = static_cast<char>(code);
        z.zeichen(zl, sp + n, static_cast<unsigned char>(code), color0);
        if (++n < lgth) buf[n] = 0;  // the text ends here, whatever stood behind it
        z.cursor_an(zl, sp + n);
      }
      continue;
    }
    if (code != 0 && std::strchr(tkey, code)) break;  // judged by the code alone
    if ((code == 8 || code == 83) && n > 0) {
      z.cursor_aus(zl, sp + n);
      buf[--n] = 0;
      z.zeichen(zl, sp + n, 219, color);
      z.cursor_an(zl, sp + n);
    }
  }
  z.cursor_aus(zl, sp + n);
  stutzen(buf, lgth);
  return code;
}

}  // namespace

int string_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, int num, const char* tkey, int color) {
  static const zeichenweise z16 = {zeichen16, set_cursor, del_cursor};
  return zeile_eingeben(z16, tvzl, tvsp, str_buf, str_lgth, num, tkey, color);
}

int string_inp8(int tvzl, int tvsp, char* str_buf, int str_lgth, int num, const char* tkey, int color) {
  static const zeichenweise z8 = {zeichen8, set_cursor8, del_cursor8};
  return zeile_eingeben(z8, tvzl, tvsp, str_buf, str_lgth, num, tkey, color);
}
