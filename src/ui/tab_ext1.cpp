// Messages and the submenu chooser.
#include "tab_ext1.h"

#include <cstring>

#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../platform/uhr.h"
#include "textschirm.h"
#include "tasteneingabe.h"
#include "mausbedienung.h"
#include "fenster.h"
#include "tasten.h"

// Talks to the user through the message row and through fields and menus: timed messages, a yes/no
// question, line input and a submenu chooser. Input comes from InChar as a kind and a code, and
// the loops test the kind first because a letter and an extended key can share a code. Both line
// inputs run the same editing loop and differ only in the drawing functions handed to it.
unsigned char* hlptxtptr = nullptr;

void pr_message(const char* str) {
  wr_char(mldg_zl, 1, 219, color15, 75);
  trill();
  wr_str(mldg_zl, 1, 79, color0, str);
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 75);
}

const char* const meldung[max_mldgnr + 1] = {
    "Fehler",
    "Ungültige Funktionsnummer"_cp,
    "Datei nicht gefunden",
    "Pfad nicht gefunden",
    "Zuviele geöffnete Dateien"_cp,
    "Diskette schreibgeschützt"_cp,
    "Zugriff verweigert",
    "Speicherblock zerstört"_cp,
    "Ungenügend Speicherplatz"_cp,
    "Ungültiger Speicherblock"_cp,
    "DOS Fehler 10",
    "Ungültiges Format"_cp,
    "Unerlaubter Zugriffsmodus",
    "DOS-Fehler",
};

// Returns 1 for yes and 0 for no. Other keys, Esc included, only ring the bell, so the loop has a
// single way out, and there p_scrinh pairs with the s_scrinh above.
int frage_jn(const char* frage) {
  s_scrinh();
  wr_char(mldg_zl, 0, 219, color15, 80);
  wr_str(mldg_zl, 1, 79, color0, frage);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1 && (c == 'J' || c == 'j' || c == 'N' || c == 'n')) {
      p_scrinh();
      return c == 'J' || c == 'j';
    }
    trill();
  }
}

void pr_error(int fcode) {
  // Keeps the index inside 0 to 13: -5 shows entry 0, 99 shows entry 13.
  int nr = fcode < 0 ? 0 : fcode > max_mldgnr ? max_mldgnr : fcode;
  wr_char(mldg_zl, 1, 219, color15, 70);
  trill();
  wr_str(mldg_zl, 1, 79, color0, meldung[nr]);
  delay(2000);
  wr_char(mldg_zl, 1, 219, color15, 70);
}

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

// Cuts trailing blanks and NULs; the length that stays.
int stutzen(char* buf, int lgth) {
  int i = lgth - 1;
  while (i >= 0 && (buf[i] == ' ' || buf[i] == 0)) --i;
  if (i == lgth - 1) return lgth;
  buf[i + 1] = 0;
  return static_cast<int>(std::strlen(buf));
}

// Edits only at the end of the text, with n as both its length and the cursor's offset from sp. A
// field filled to lgth characters gets no NUL here, so the caller must know its length.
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
        // The cursor goes first: taking it away puts back the pixels saved under it, which would
        // overwrite the lower part of a character drawn before.
        z.cursor_aus(zl, sp + n);
        buf[n] = static_cast<char>(code);
        z.zeichen(zl, sp + n, static_cast<unsigned char>(code), color0);
        ++n;
        z.cursor_an(zl, sp + n);
      }
      continue;
    }
    // strchr also finds the terminating NUL, so without the test for 0 a code of 0 would end the
    // input.
    if (code != 0 && std::strchr(tkey, code)) break;  // judged by the code alone
    if ((code == 8 || code == 83) && n > 0) {
      z.cursor_aus(zl, sp + n);
      buf[--n] = 0;
      // Glyphs are painted transparently, so the full block in the field's background colour is
      // what wipes the character.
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

namespace {

// The help line is cleared with full blocks and written in black: blanks
// would leave the previous help text under the new one, and white text would
// not show on the white message row.
void hilfezeile_leeren() { wr_char(mldg_zl, 1, 219, color15, 78); }

void hervorheben(const u_ch& e, const char* hilfe) {
  // Repaints the same glyph pixels in white, so the entry needs no clearing first.
  wr_str(e.row, e.col, 79, color15, e.el);
  hilfezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, hilfe);
}

// Back to normal: the text in black, the hot letter green again, the help line cleared.
void zuruecknehmen(const u_ch& e) {
  wr_str(e.row, e.col, 79, color0, e.el);
  // Must follow the black text, which would otherwise cover the green letter.
  wr_char(e.row, e.bssp, static_cast<unsigned char>(e.bcode), color2, 1);
  hilfezeile_leeren();
}

}  // namespace

// anz is the highest index, not the number of entries, and h_ausw needs a help text for each index
// up to it. The list must also end with an entry whose key is 0, which stops the search for *sel.
// *sel follows the highlight even when Esc ends the choice, so the caller must go by the returned
// key code.
int ausw_menue2(u_ch* l, int* sel, int anz, const char* const* h_ausw) {
  MAUS_FLAG = MAUS_MENUE;
  for (int i = 0; i <= anz; ++i) wr_char(l[i].row, l[i].bssp, static_cast<unsigned char>(l[i].bcode), color2, 1);
  // Entry 0 is highlighted if no entry has the key in *sel.
  int n = 0;
  for (int i = 0; l[i].key; ++i)
    if (l[i].key == *sel) {
      n = i;
      break;
    }
  hervorheben(l[n], h_ausw[n]);
  int code = 0;
  for (;;) {
    int c;
    if (InChar(&c) == 1) {
      int treffer = -1;
      for (int i = 0; i <= anz && treffer < 0; ++i)
        if (l[i].acode == c) treffer = i;
      if (treffer < 0) continue;  // an unassigned letter is ignored without a sound
      *sel = l[treffer].key;
      // A hot letter counts as choosing the entry and pressing Enter, so the caller needs no
      // separate case.
      code = K_CR;
      break;
    }
    if (c == K_CR || c == K_ESC || c == K_F1 || c == K_LEFT || c == K_RIGHT) {
      *sel = l[n].key;
      code = c;
      break;
    }
    if (c == K_UP || c == K_DOWN) {
      zuruecknehmen(l[n]);
      // Wraps at both ends: with anz = 3, Up from 0 goes to 3 and Down from 3 goes to 0.
      n = c == K_UP ? (n == 0 ? anz : n - 1) : (n == anz ? 0 : n + 1);
      *sel = l[n].key;
      hervorheben(l[n], h_ausw[n]);
      continue;
    }
    trill();
  }
  zuruecknehmen(l[n]);
  MAUS_FLAG = MAUS_AUS;
  return code;
}
