// The letter editor.
//
// Its divisions, in this order:
//   1. drawing
//   2. editing a line
//   3. lines and pages
//   4. the screen, the key window and the font menu
//   5. loading and saving
//   6. the editor
#include "brief.h"

#include <cstring>

#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../ui/auswahl.h"
#include "../ui/feldeingabe.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/mausbedienung.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"
#include "brief_datei.h"
#include "brief_druck.h"

int brf_seite = 0;
int brf_str_zeile_min = 0, brf_str_zeile_max = 60;
int brf_str_zeile = 0, brf_str_spalte = 0;
int brf_o_strzl = 0, brf_u_strzl = 17;
int brf_bszeile = brf_bszeile_min, brf_bsspalte = brf_bsspalte_min;
char brf_datname1[82] = "";
int brf_nameflag = 0;

namespace {

// The window texts of the editor, its key window and its font menu.
constexpr int text_brief = 55, text_brief_tasten = 56, text_schriftart = 57;
constexpr int fenster_brief = fenster_steuerzeichen1;  // the whole screen, green, no shadow

constexpr int seite_zln = brf_bszeile_max - brf_bszeile_min + 1;  // 18 lines in the window

unsigned char* zeile_von(int z) { return brf_spplatz + z * brf_txtstr_lgth; }
bool leer(unsigned char b) { return b == ' ' || b == 0; }

}  // namespace

// ---- 1. drawing

void write_stzchn(int bszl, int bssp, unsigned char zcode) {
  wr_char(bszl, bssp, 219, color2, 1);
  char z = brf_marker_zeichen(zcode);
  if (z) wr_char(bszl, bssp, static_cast<unsigned char>(z), color0, 1);
}

void brf_wr_daten(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp) {
  del_scr(tvzl, tvzl + uzl - ozl, tvsp, tvsp + rsp - lsp, color15);
  for (int z = ozl; z <= uzl; ++z) {
    const unsigned char* l = zeile_von(z);
    for (int s = lsp; s <= rsp; ++s) {
      int zl = tvzl + z - ozl, sp = tvsp + s - lsp;
      if (l[s] < 30) write_stzchn(zl, sp, l[s]);
      else if (l[s] != ' ') wr_char(zl, sp, l[s], color0, 1);
    }
  }
}

namespace {

// The cursor's screen cell from its place in the text.
void cursor_platz() {
  brf_bszeile = brf_bszeile_min + brf_str_zeile - brf_o_strzl;
  brf_bsspalte = brf_bsspalte_min + brf_str_spalte;
}

// Columns von to bis of the cursor line redrawn.
void zeile_zeigen(int von, int bis) {
  brf_wr_daten(brf_str_zeile, brf_str_zeile, von, bis, brf_bszeile, brf_bsspalte_min + von);
}

void fenster_zeigen() { brf_wr_daten(brf_o_strzl, brf_u_strzl, 0, brf_str_spalte_max, brf_bszeile_min, brf_bsspalte_min); }

// The window from the cursor line down.
void ab_cursor_zeigen() {
  brf_wr_daten(brf_str_zeile, brf_u_strzl, 0, brf_str_spalte_max, brf_bszeile, brf_bsspalte_min);
}

}  // namespace

// ---- 2. editing a line

void del_zchn(unsigned char* str_buf) {
  int s = brf_str_spalte;
  std::memmove(str_buf + s, str_buf + s + 1, brf_str_spalte_max - s);
  str_buf[brf_str_spalte_max] = ' ';
}

namespace {

void zeichen_eingeben(unsigned char* str_buf, int c) {
  if (c < 32 || c > 255 || c == '<' || c == '>') {
    trill();
    return;
  }
  const int s = brf_str_spalte, letzte = brf_str_spalte_max;
  if (!ins_flag) {
    str_buf[s] = static_cast<unsigned char>(c);
    zeile_zeigen(s, s);
    if (s < letzte) ++brf_str_spalte;
  } else if (!leer(str_buf[letzte])) {
    trill();  // the line is full: nothing may be pushed out of it
  } else if (s < letzte) {
    std::memmove(str_buf + s + 1, str_buf + s, letzte - s);
    str_buf[s] = static_cast<unsigned char>(c);
    zeile_zeigen(s, letzte);
    ++brf_str_spalte;
  } else {
    str_buf[s] = static_cast<unsigned char>(c);
    zeile_zeigen(s, s);
  }
}

// F7: the font menu; the marker chosen replaces the byte under the cursor.
void schriftart_waehlen(unsigned char* str_buf);

}  // namespace

int brf_ausw_inp(unsigned char* str_buf, const char* tkey) {
  for (;;) {
    cursor_platz();
    set_cursor(brf_bszeile, brf_bsspalte);
    int c;
    int art = InChar(&c);
    del_cursor(brf_bszeile, brf_bsspalte);
    if (art == 1) {
      zeichen_eingeben(str_buf, c);
      continue;
    }
    if (c != 0 && std::strchr(tkey, c)) return c;
    switch (c) {
      case K_BS:
        if (brf_str_spalte == 0) break;
        --brf_str_spalte;
        del_zchn(str_buf);
        zeile_zeigen(brf_str_spalte, brf_str_spalte_max);
        break;
      case K_DEL:
        del_zchn(str_buf);
        zeile_zeigen(brf_str_spalte, brf_str_spalte_max);
        break;
      case K_LEFT:
        if (brf_str_spalte > brf_str_spalte_min) --brf_str_spalte;
        break;
      case K_RIGHT:
        if (brf_str_spalte < brf_str_spalte_max) ++brf_str_spalte;
        break;
      case K_HOME: brf_str_spalte = brf_str_spalte_min; break;
      case K_END: brf_str_spalte = brf_str_spalte_max; break;
      case K_INS:
        ins_flag = !ins_flag;
        brf_modus_zeigen();
        break;
      case K_F7: schriftart_waehlen(str_buf); break;
      default: break;
    }
  }
}

// ---- 3. lines and pages

void init_brf_var() {
  brf_str_zeile_min = brf_ostrzl_v[brf_seite];
  brf_str_zeile_max = brf_ustrzl_v[brf_seite];
  brf_str_zeile = brf_o_strzl = brf_str_zeile_min;
  brf_u_strzl = brf_o_strzl + seite_zln - 1;
  brf_str_spalte = brf_str_spalte_min;
  cursor_platz();
  fenster_zeigen();
}

void brf_z_insert() {
  int letzte = brf_letzte_zeile(brf_spplatz, 0, brf_str_zln - 1);
  if (letzte == brf_str_zln - 1 || letzte < brf_str_zeile) return;
  std::memmove(zeile_von(brf_str_zeile + 1), zeile_von(brf_str_zeile),
               static_cast<size_t>(letzte - brf_str_zeile + 1) * brf_txtstr_lgth);
  std::memset(zeile_von(brf_str_zeile), ' ', brf_txtstr_lgth);
  ab_cursor_zeigen();
}

void brf_z_delete() {
  int letzte = brf_letzte_zeile(brf_spplatz, 0, brf_str_zln - 1);
  if (letzte < brf_str_zeile) return;
  std::memmove(zeile_von(brf_str_zeile), zeile_von(brf_str_zeile + 1),
               static_cast<size_t>(letzte - brf_str_zeile) * brf_txtstr_lgth);
  std::memset(zeile_von(letzte), ' ', brf_txtstr_lgth);
  ab_cursor_zeigen();
}

namespace {

// The window shows from line o on (18 lines of the page).
void fenster_ab(int o) {
  brf_o_strzl = o;
  brf_u_strzl = o + seite_zln - 1;
  fenster_zeigen();
}

void zeile_hoch() {
  if (brf_str_zeile <= brf_str_zeile_min) return;
  --brf_str_zeile;
  if (brf_str_zeile < brf_o_strzl) fenster_ab(brf_o_strzl - 1);
}

void zeile_runter() {
  if (brf_str_zeile >= brf_str_zeile_max) return;
  ++brf_str_zeile;
  if (brf_str_zeile > brf_u_strzl) fenster_ab(brf_o_strzl + 1);
}

void seite_hoch() {
  int o = brf_o_strzl - (seite_zln - 1);
  if (o < brf_str_zeile_min) o = brf_str_zeile_min;
  brf_str_zeile -= brf_o_strzl - o;
  fenster_ab(o);
}

void seite_runter() {
  int o = brf_u_strzl;  // the line last shown comes to the top
  if (o + seite_zln - 1 > brf_str_zeile_max) {
    fenster_ab(brf_str_zeile_max - (seite_zln - 1));
    brf_str_zeile = brf_str_zeile_max;
    return;
  }
  brf_str_zeile += o - brf_o_strzl;
  fenster_ab(o);
}

// ---- 4. the screen, the key window and the font menu

}  // namespace

void brf_modus_zeigen() {
  del_scr(1, 1, 56, 63, color6);
  if (ins_flag) wr_str(1, 56, 79, color0, "Einfügen"_cp);
}

namespace {

void seite_anzeigen() {
  del_scr(1, 1, 70, 76, color6);
  wr_str(1, 70, 79, color0, brf_seite == 0 ? "Seite 1" : "Seite 2");
}

void seite_waehlen(int seite) {
  brf_seite = seite;
  seite_anzeigen();
  init_brf_var();
}

void kopf_zeichnen() {
  del_scr(0, 0, 0, 79, color2);
  wr_str(0, 1, 79, color0, "Brief/Mitteilung");
  wr_str(0, 74, 79, color0, "Hilfe");
  write_button8(544, 14, "F1", 1);
  del_scr(1, 1, 0, 79, color6);
  wr_str(1, 1, 79, color0, "Pfad/Datei");
  del_scr(29, 29, 0, 79, color15);  // the message row
}

// The icons over their captions; a click on one is its key (mouse mode 5).
void iconleiste() {
  struct icon {
    int x, bild;
  };
  static const icon icons[] = {{16, 0}, {80, 15}, {152, 6}, {240, 16}, {320, 13}, {368, 14}};
  del_scr(2, 5, 0, 79, color15);
  for (const icon& i : icons) write_icon(70, i.x, i.bild);
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(color0);
  outtextxy(8, 75, "laden  speichern  drucken  Schriftart  Hilfe  Ende");
  line(0, 87, 639, 87);
}

void maus_im_brief() {
  MAUS_FLAG = MAUS_BRIEF;
  if (!maus_status) return;
  mvlimit(48, 70);
  mhlimit(8, 632);
  mshow();
}

// F1: the keys, until any key.
void tastenfenster() {
  static const char* const links[] = {"Alt-E", "Alt-L", "Pos1", "Ende", "F7", "Entf", "Einfg", "Cursortasten"};
  static const char* const rechts[] = {"F2", "F3", "Alt-D", "Alt-1", "Alt-2", "Pg_Up", "Pg_Down", "Esc"};
  VWOPEN(fenster_brief_tasten, text_brief_tasten);
  for (int i = 0; i < 8; ++i) {
    write_button8(96, (i < 7 ? 4 + i : 12) * 16 + 14, links[i], 1);  // the wide one below, clear of Esc
    write_button8(336, (4 + i) * 16 + 14, rechts[i], 1);
  }
  taste_abwarten();
  VWCLOSE(fenster_brief_tasten);
}

void schriftart_waehlen(unsigned char* str_buf) {
  static const char* const hilfe[brf_anz_schriften] = {"", "Schönschrift"_cp, "", "", "", "", "", "", "",
                                                       "12 Zeichen pro Zoll", "", ""};
  u_ch menue[brf_anz_schriften + 1] = {};
  for (int i = 0; i < brf_anz_schriften; ++i) {
    const brf_schrift& s = brf_schriften[i];
    unsigned char taste = static_cast<unsigned char>(s.text[s.taste_ab]);
    menue[i] = {static_cast<signed char>(i + 1), s.text, static_cast<int>(std::strlen(s.text)), 5 + i, 22, 1,
                22 + s.taste_ab, taste, cp437_gross(taste) == taste ? taste + 32 : taste};
  }
  VWOPEN(fenster_schriftart, text_schriftart);
  write_button8(176, 18 * 16 + 14, "Up", 1);
  write_button8(216, 18 * 16 + 14, "Down", 1);
  write_button8(272, 18 * 16 + 14, "CR", 1);
  int wahl = 1, k;
  do {
    k = ausw_menue2(menue, &wahl, brf_anz_schriften - 1, hilfe);
  } while (k != K_CR && k != K_ESC);  // F1 and the side arrows choose again
  VWCLOSE(fenster_schriftart);
  MAUS_FLAG = MAUS_BRIEF;
  if (k == K_ESC) return;
  str_buf[brf_str_spalte] = brf_schriften[wahl - 1].code;
  cursor_platz();
  zeile_zeigen(brf_str_spalte, brf_str_spalte);
}

// ---- 5. loading and saving

// The name at row 1: the whole path, or from 35 characters on only the file's name.
void name_zeigen() {
  del_scr(1, 1, 13, 68, color6);
  const char* gezeigt = brf_datname1;
  if (std::strlen(brf_datname1) >= 35) {
    const char* s = std::strrchr(brf_datname1, '\\');
    if (s) gezeigt = s + 1;
  }
  wr_str(1, 13, 54, color0, gezeigt);
}

}  // namespace

int save_brf() {
  // the name for the next save stays that of the letter last loaded
  return brf_datei_speichern(brf_spplatz, brf_nameflag ? brf_datname1 : "");
}

int brf_datei_laden(const char* pfad) {
  char name[82];
  int aenderungen = 0;
  if (!brf_datei_lesen(pfad, brf_spplatz, name, &aenderungen)) return 0;
  ins_flag = 0;
  brf_modus_zeigen();
  init_brf_var();
  std::memcpy(brf_datname1, name, sizeof brf_datname1);
  name_zeigen();
  brf_nameflag = 1;
  brf_aenderungen_melden(aenderungen);
  return 1;
}

int load_brf() {
  char pfad[82];
  return brf_datei_waehlen(pfad) && brf_datei_laden(pfad);
}

namespace {

// ---- 6. the editor

void taste_ausfuehren(int k) {
  switch (k) {
    case K_UP: zeile_hoch(); break;
    case K_DOWN: zeile_runter(); break;
    case K_CR:
      if (brf_str_zeile >= brf_str_zeile_max) break;
      zeile_runter();
      brf_str_spalte = brf_str_spalte_min;
      break;
    case K_PGUP: seite_hoch(); break;
    case K_PGDN: seite_runter(); break;
    case K_ALT_E: brf_z_insert(); break;
    case K_ALT_L: brf_z_delete(); break;
    case K_ALT_1: seite_waehlen(0); break;
    case K_ALT_2: seite_waehlen(1); break;
    case K_F1: tastenfenster(); break;
    case K_F2:
      if (maus_status) mhide();
      load_brf();
      maus_im_brief();
      break;
    case K_F3: save_brf(); break;
    case K_ALT_D: drck_dina4_brf(); break;
    default: break;
  }
}

}  // namespace

int schreibe_brf() {
  static const char tasten[] = {K_UP,    K_DOWN,  K_CR, K_PGUP, K_PGDN, K_ALT_E, K_ALT_L, K_ALT_D,
                                K_ALT_1, K_ALT_2, K_F1, K_F2,   K_F3,   K_ESC,   0};
  VWOPEN(fenster_brief, text_brief);
  kopf_zeichnen();
  iconleiste();
  std::memset(brf_spplatz, ' ', brf_bytes);
  brf_nameflag = 0;
  brf_datname1[0] = 0;
  ins_flag = 0;
  brf_modus_zeigen();
  seite_waehlen(0);
  maus_im_brief();
  int k;
  while ((k = brf_ausw_inp(zeile_von(brf_str_zeile), tasten)) != K_ESC) taste_ausfuehren(k);
  if (maus_status) mhide();
  MAUS_FLAG = MAUS_AUS;
  VWCLOSE(fenster_brief);
  return k;
}
