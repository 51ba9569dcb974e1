// Cup and friendly matches: the form's fields and mask, its file, and the
// full-screen form editor with its keys and its print.
//
// Its divisions, in this order:
//   1. the form and its mask
//   2. the form file
//   3. drawing
//   4. the keys
//   5. the editor
#include "pokal.h"

#include <cstdio>
#include <cstring>

#include "../league/pfade.h"
#include "../league/unlesbar.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../print/grafikdruck.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/mausbedienung.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

unsigned char pokal_seite[pokal_bytes];
unsigned char pokal_maske[pokal_bytes];

namespace {

// ---- 1. the form and its mask

constexpr int str_zeile_min = 0, str_zeile_max = pokal_zeilen - 1;     // form rows
constexpr int str_spalte_min = 0, str_spalte_max = pokal_spalten - 1;  // form columns
constexpr int pokal_txtstr_lgth = pokal_spalten;                             // bytes of a form row
constexpr int pokal_bszeile_min = 0, pokal_bszeile_max = 24;                       // the screen rows of the form
constexpr int pokal_bsspalte_min = 10, pokal_bsspalte_max = 70;                    // and its screen columns
constexpr int text_pokal = 58;                                         // text block of the form window
constexpr int hinweis_zl = 26;                                         // the row that names a file not read
static_assert(pokal_bszeile_max - pokal_bszeile_min == str_zeile_max && pokal_bsspalte_max - pokal_bsspalte_min == str_spalte_max,
              "the form fills its screen area cell for cell");

// The editor's state: the cursor's form cell, its screen cell, the start of
// its form row; insert mode, which stays as it was left for the next opening.
int pokal_str_zeile = 0, pokal_str_spalte = 0;
int pokal_bszeile = pokal_bszeile_min, pokal_bsspalte = pokal_bsspalte_min;
unsigned char* pokal_dat_ptr = pokal_seite;
int pokal_ins_flag = 0;

bool geaendert = false;  // something was typed or deleted since the opening

// Every input field: title, then per match its text line, the two teams and
// the two goal counts.
void maske_setzen() {
  std::memset(pokal_maske, 0, sizeof pokal_maske);
  auto feld = [](int zl, int sp, int breite) { std::memset(pokal_maske + zl * pokal_txtstr_lgth + sp, 1, breite); };
  feld(0, 21, 30);
  for (int k = 0; k < 8; ++k) {
    feld(3 * k + 2, 0, 30);
    feld(3 * k + 3, 0, 20);
    feld(3 * k + 3, 23, 20);
    feld(3 * k + 3, 45, 2);
    feld(3 * k + 3, 49, 2);
  }
}

bool im_feld(int sp) { return pokal_maske[pokal_str_zeile * pokal_txtstr_lgth + sp] != 0; }

// The last column of the field under the cursor: the mask cells to its right.
int feldende() {
  int e = pokal_str_spalte;
  while (e < str_spalte_max && im_feld(e + 1)) ++e;
  return e;
}

void cursor_setzen(int zl, int sp) {
  pokal_str_zeile = zl;
  pokal_str_spalte = sp;
  pokal_bszeile = pokal_bszeile_min + zl;
  pokal_bsspalte = pokal_bsspalte_min + sp;
  pokal_dat_ptr = pokal_seite + zl * pokal_txtstr_lgth;
}

// ---- 2. the form file

const char* endung(int flag) { return flag == 1 ? ".PSP" : ".FSP"; }
const char* dateiart(int flag) { return flag == 1 ? "Pokalspieldatei" : "Freundschaftsspieldatei"; }

// What reading the form file found, reported once the form is on the screen.
struct pokal_befund {
  int dos = 0;        // the DOS error when the file is there but could not be read
  long gelesen = 0;   // characters the file held, up to one past the form
  int ungueltig = 0;  // characters no field can hold (they are shown blank)
};

int neu_lesen_pokal(const char*);
int neu_lesen_freundschaft(const char*);

// A form file that is there but could not be read: never replaced until it
// reads whole again.
void nicht_lesbar(int flag, const char* name, pokal_befund* b) {
  b->dos = dos_fehler;
  unlesbar_merken(name, dateiart(flag), flag == 1 ? neu_lesen_pokal : neu_lesen_freundschaft);
}

// A byte that the editor itself could have put into cell i: in a field any
// character from the blank on, outside the fields only the blank.
bool pokal_passt(int i, unsigned char b) { return pokal_maske[i] ? b >= ' ' : b == ' '; }

// The page from the form file: blank where the file ends early or holds a
// character its cell cannot hold.
void formular_lesen(int flag, pokal_befund* b) {
  maske_setzen();
  std::memset(pokal_seite, ' ', sizeof pokal_seite);
  char name[82];
  nebendatei(name, endung(flag));
  dos_reste_entfernen(name);  // what a save stopped half-way left beside the file
  int h;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) {
    if (sicher_fehlend(name))
      ganz_gelesen(name);
    else
      nicht_lesbar(flag, name, b);
    b->gelesen = pokal_bytes;  // a missing file is an empty form, not a short one
    return;
  }
  unsigned char puffer[pokal_bytes + 1];  // one more tells a long file
  unsigned n = 0;
  int gut = dos_lesen(h, puffer, sizeof puffer, &n);
  if (!gut) nicht_lesbar(flag, name, b);
  dos_schliessen(h);
  if (!gut) return;
  ganz_gelesen(name);  // short or long, every byte of it was read: what is shown may replace it
  b->gelesen = n;
  for (unsigned i = 0; i < n && i < pokal_bytes; ++i) {
    if (pokal_passt(static_cast<int>(i), puffer[i]))
      pokal_seite[i] = puffer[i];
    else
      ++b->ungueltig;
  }
}

void befund_melden(int flag, const pokal_befund& b) {
  char text[128];  // the message row shows what fits
  if (b.dos) {
    std::snprintf(text, sizeof text, "%s nicht lesbar", dateiart(flag));
    dos_fehler = b.dos;
    s_scrinh();
    dos_fehler_mit(text);
    return;
  }
  if (b.gelesen < pokal_bytes) {
    std::snprintf(text, sizeof text, "%s zu kurz (%ld statt %d Zeichen): der Rest ist leer", dateiart(flag),
                  b.gelesen, pokal_bytes);
    pr_message(text);
  } else if (b.gelesen > pokal_bytes) {
    std::snprintf(text, sizeof text, "%s zu lang: nur ihre ersten %d Zeichen gelesen", dateiart(flag), pokal_bytes);
    pr_message(text);
  }
  if (b.ungueltig) {
    std::snprintf(text, sizeof text, "%s: %d Zeichen ung\x81ltig, als Leerzeichen gezeigt", dateiart(flag),
                  b.ungueltig);
    pr_message(text);
  }
}

bool befund_gut(const pokal_befund& b) { return !b.dos && b.gelesen == pokal_bytes && !b.ungueltig; }

// Reading a form file again that could not be read (the page then holds what it does).
int neu_lesen(int flag) {
  pokal_befund b;
  formular_lesen(flag, &b);
  befund_melden(flag, b);
  return !b.dos;
}
int neu_lesen_pokal(const char*) { return neu_lesen(1); }
int neu_lesen_freundschaft(const char*) { return neu_lesen(2); }

// ---- 3. drawing

void zellen_zeigen(int von, int bis) {
  mark_pos(pokal_str_zeile, pokal_str_zeile, von, bis, pokal_bszeile, pokal_bsspalte_min + von);
  wr_sppl_scr(pokal_str_zeile, pokal_str_zeile, von, bis, pokal_bszeile, pokal_bsspalte_min + von);
}

// A character on its own white cell, between the fields of a match line.
void trenner(int zl, int sp, char z) {
  del_scr(zl, zl, sp, sp, color15);
  wr_char(zl, sp, static_cast<unsigned char>(z), color0, 1);
}

void titel(int flag) {
  const char* t = flag == 1 ? "Pokalspiele" : "Freundschaftsspiele";
  int n = static_cast<int>(std::strlen(t));
  del_scr(pokal_bszeile_min, pokal_bszeile_min, pokal_bsspalte_min, pokal_bsspalte_min + n - 1, color15);
  wr_str(pokal_bszeile_min, pokal_bsspalte_min, n - 1, color0, t);
}

// Insert or overwrite, beside the Einfg button.
void modus_zeigen() {
  del_scr(28, 28, 60, 79, color2);
  wr_str(28, 60, 19, color0, pokal_ins_flag ? "Modus: Einf\x81gen" : "Modus: \x9A""berschreiben");
}

void schirm_aufbauen(int flag) {
  VWOPEN(fenster_steuerzeichen1, text_pokal);
  del_scr(mldg_zl, mldg_zl, 0, 79, color15);  // the message row as on every other screen
  write_button8(8, 463, "Esc", 1);
  write_button8(224, 463, "F3", 1);
  write_button8(416, 463, "Einfg", 1);
  for (int zl = 3; zl <= 24; zl += 3) {
    trenner(zl, 31, '-');
    trenner(zl, 57, ':');
  }
  titel(flag);
  mark_pos(str_zeile_min, str_zeile_max, str_spalte_min, str_spalte_max, pokal_bszeile_min, pokal_bsspalte_min);
  wr_sppl_scr(str_zeile_min, str_zeile_max, str_spalte_min, str_spalte_max, pokal_bszeile_min, pokal_bsspalte_min);
  modus_zeigen();
}

// ---- 4. the keys

void zeichen_eingeben(unsigned char z) {
  if (!im_feld(pokal_str_spalte)) {
    trill();  // nothing to type into here: said, not swallowed
    return;
  }
  int e = feldende();
  if (!pokal_ins_flag) {
    pokal_dat_ptr[pokal_str_spalte] = z;
    zellen_zeigen(pokal_str_spalte, pokal_str_spalte);
    if (pokal_str_spalte < str_spalte_max) cursor_setzen(pokal_str_zeile, pokal_str_spalte + 1);
  } else if (pokal_dat_ptr[e] == ' ' && pokal_str_spalte < e) {
    std::memmove(pokal_dat_ptr + pokal_str_spalte + 1, pokal_dat_ptr + pokal_str_spalte, e - pokal_str_spalte);
    pokal_dat_ptr[pokal_str_spalte] = z;
    zellen_zeigen(pokal_str_spalte, e);
    cursor_setzen(pokal_str_zeile, pokal_str_spalte + 1);
  } else if (pokal_str_spalte == e && pokal_dat_ptr[e] == ' ') {
    pokal_dat_ptr[e] = z;
    zellen_zeigen(e, e);
  } else {
    trill();  // the field is full
    return;
  }
  geaendert = true;
}

// Whether form cell i (row-major) is the first cell of an input field.
bool feldanfang_bei(int i) { return pokal_maske[i] && (i % pokal_txtstr_lgth == 0 || !pokal_maske[i - 1]); }

void cursor_auf(int i) { cursor_setzen(i / pokal_txtstr_lgth, i % pokal_txtstr_lgth); }

// Tab: the start of the next field, as the form is read (to the right, then
// the rows below); after the last field the first.
void tab_vor() {
  int von = pokal_str_zeile * pokal_txtstr_lgth + pokal_str_spalte;
  for (int n = 1; n <= pokal_bytes; ++n) {
    int i = (von + n) % pokal_bytes;
    if (feldanfang_bei(i)) {
      cursor_auf(i);
      return;
    }
  }
}

// Tab_back: the start of the field before the cursor's own (or before the
// cursor, outside a field); before the first field the last.
void tab_zurueck() {
  int von = pokal_str_zeile * pokal_txtstr_lgth + pokal_str_spalte;
  while (pokal_maske[von] && !feldanfang_bei(von)) --von;
  for (int n = 1; n <= pokal_bytes; ++n) {
    int i = (von - n + pokal_bytes) % pokal_bytes;
    if (feldanfang_bei(i)) {
      cursor_auf(i);
      return;
    }
  }
}

// F3: the form as it stands on the screen, without the cursor.
void drucken() {
  wr_str(mldg_zl, 1, 78, color0, "Bei der Arbeit...");
  printmetafile(0, 0, 639, 431, 15, 10, 0);
  wr_char(mldg_zl, 0, 219, color15, 80);
}

// 1 when the answer to a question in the message row is J, 0 for N.
int ja(const char* frage) {
  wr_char(mldg_zl, 1, 219, color15, 78);
  wr_str(mldg_zl, 1, 78, color0, frage);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1 && (c == 'J' || c == 'j' || c == 'N' || c == 'n')) {
      wr_char(mldg_zl, 1, 219, color15, 78);
      return c == 'J' || c == 'j';
    }
    trill();
  }
}

// While the form file could not be read, the row below the form says so.
void unlesbar_zeigen(int flag) {
  char name[82];
  nebendatei(name, endung(flag));
  del_scr(hinweis_zl, hinweis_zl, 1, 78, color2);
  wr_str(hinweis_zl, 1, 77, color0, unlesbar_hinweis(name));
}

// Opening over a form file that could not be read: the offer to read it
// again, before anything is typed into a form that lacks what it holds.
void beim_oeffnen(int flag) {
  char name[82];
  nebendatei(name, endung(flag));
  if (!ist_unlesbar(name)) return;
  unlesbar_zeigen(flag);
  if (!ersetzen_oder_lesen(name)) return;
  mark_pos(str_zeile_min, str_zeile_max, str_spalte_min, str_spalte_max, pokal_bszeile_min, pokal_bsspalte_min);
  wr_sppl_scr(str_zeile_min, str_zeile_max, str_spalte_min, str_spalte_max, pokal_bszeile_min, pokal_bsspalte_min);
  unlesbar_zeigen(flag);
}

// Esc: 1 when the editor may close. A save that fails keeps the form on the
// screen, so nothing typed is lost; when it fails again the user may leave
// without it. A form file that is there but could not be read is never
// written over: left unchanged the editor closes; with something typed the
// user is told and may go back to it.
int verlassen(int flag, int* fehlversuche) {
  char name[82];
  nebendatei(name, endung(flag));
  if (ist_unlesbar(name)) {
    if (!geaendert) return 1;
    ersetzen_erlaubt(name);  // the message that the changes are not stored
    return ja("Ohne Speichern verlassen ? (J/N)");
  }
  if (save_pokal_fr_spiele(flag)) return 1;
  if (++*fehlversuche < 2) return 0;
  return ja("Formular nicht gespeichert. Ohne Speichern verlassen ? (J/N)");
}

// One key of the editing loop; 1 when the editor ends.
int taste(int flag, int art, int c, int* fehlversuche) {
  if (art == 1) {
    if (c >= ' ') zeichen_eingeben(static_cast<unsigned char>(c));
    return 0;
  }
  switch (c) {
    case K_ESC:
      return verlassen(flag, fehlversuche);
    case K_F3:
      drucken();
      break;
    case K_CR:
      if (pokal_str_zeile < str_zeile_max) cursor_setzen(pokal_str_zeile + 1, str_spalte_min);
      break;
    case K_UP:
      if (pokal_str_zeile > str_zeile_min) cursor_setzen(pokal_str_zeile - 1, pokal_str_spalte);
      break;
    case K_DOWN:
      if (pokal_str_zeile < str_zeile_max) cursor_setzen(pokal_str_zeile + 1, pokal_str_spalte);
      break;
    case K_LEFT:
      if (pokal_str_spalte > str_spalte_min) cursor_setzen(pokal_str_zeile, pokal_str_spalte - 1);
      break;
    case K_RIGHT:
      if (pokal_str_spalte < str_spalte_max) cursor_setzen(pokal_str_zeile, pokal_str_spalte + 1);
      break;
    case K_TAB:
      tab_vor();
      break;
    case K_SHTAB:
      tab_zurueck();
      break;
    case K_INS:
      pokal_ins_flag = !pokal_ins_flag;
      modus_zeigen();
      break;
    case K_DEL:
      del_zchn();
      break;
    case K_BS:
      if (pokal_str_spalte > str_spalte_min) {
        cursor_setzen(pokal_str_zeile, pokal_str_spalte - 1);
        del_zchn();
      }
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

// ---- 2. the form file (the interface)

int load_pokal_fr_spiele(int flag) {
  pokal_befund b;
  formular_lesen(flag, &b);
  befund_melden(flag, b);
  return befund_gut(b);
}

int save_pokal_fr_spiele(int flag) {
  char name[82];
  nebendatei(name, endung(flag));
  char text[80];
  std::snprintf(text, sizeof text, "%s nicht gespeichert", flag == 1 ? "Pokalspiele" : "Freundschaftsspiele");
  if (!ersetzen_erlaubt(name, text)) return 0;
  if (dos_ganz_ersetzen(name, pokal_seite, pokal_bytes)) return 1;
  s_scrinh();
  dos_fehler_mit(text);
  return 0;
}

// ---- 3. drawing (the interface)

void mark_pos(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp) {
  for (int zl = ozl; zl <= uzl; ++zl)
    for (int sp = lsp; sp <= rsp; ++sp)
      if (pokal_maske[zl * pokal_txtstr_lgth + sp])
        del_scr(tvzl + zl - ozl, tvzl + zl - ozl, tvsp + sp - lsp, tvsp + sp - lsp, color15);
}

void wr_sppl_scr(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp) {
  for (int zl = ozl; zl <= uzl; ++zl)
    for (int sp = lsp; sp <= rsp; ++sp) {
      int i = zl * pokal_txtstr_lgth + sp;
      if (pokal_maske[i]) wr_char(tvzl + zl - ozl, tvsp + sp - lsp, pokal_seite[i], color0, 1);
    }
}

// ---- 4. the keys (the interface)

void del_zchn() {
  if (!im_feld(pokal_str_spalte)) {
    trill();
    return;
  }
  int e = feldende();
  std::memmove(pokal_dat_ptr + pokal_str_spalte, pokal_dat_ptr + pokal_str_spalte + 1, e - pokal_str_spalte);
  pokal_dat_ptr[e] = ' ';
  zellen_zeigen(pokal_str_spalte, e);
  geaendert = true;
}

// ---- 5. the editor

void pokal_fr_inp(int flag) {
  // The form takes no clicks: the main menu's mode would type its icons'
  // letters into the fields.
  int maus_vorher = MAUS_FLAG;
  MAUS_FLAG = MAUS_AUS;
  std::memset(pokal_seite, ' ', sizeof pokal_seite);
  maske_setzen();
  cursor_setzen(str_zeile_min, str_spalte_min);
  pokal_befund b;
  formular_lesen(flag, &b);
  schirm_aufbauen(flag);
  befund_melden(flag, b);  // over the form: what could be read is there to see
  beim_oeffnen(flag);
  geaendert = false;
  int fehlversuche = 0;
  for (;;) {
    set_cursor(pokal_bszeile, pokal_bsspalte);
    int c;
    int art = InChar(&c);
    del_cursor(pokal_bszeile, pokal_bsspalte);
    if (taste(flag, art, c, &fehlversuche)) break;
  }
  VWCLOSE(fenster_steuerzeichen1);
  MAUS_FLAG = maus_vorher;
}
