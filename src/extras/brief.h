// Old module: TAB_BR1 (the letter editor).
// The letter editor: a letter or notice of two pages in a fixed grid of 122
// lines of 76 bytes (brf_spplatz), page 1 lines 0 to 60, page 2 lines 61 to
// 121, edited in an 18-row window one page at a time. A byte of 30 or more is
// a character of code page 437, a blank an empty place; a byte below 30 is a
// font marker that switches a printer attribute on or off where it stands.
// Every opening starts with an empty letter; nothing survives it.
#pragma once

constexpr int brf_str_zln = 122;                              // lines of the letter
constexpr int brf_str_spalte_min = 0, brf_str_spalte_max = 75;  // first and last text column
constexpr int brf_txtstr_lgth = brf_str_spalte_max + 1;       // bytes a line
constexpr int brf_ostrzl_v[2] = {0, 61};                      // first line of page 1 and 2
constexpr int brf_ustrzl_v[2] = {60, 121};                    // last line of page 1 and 2
constexpr int brf_bszeile_min = 9, brf_bszeile_max = 26;      // screen rows of the text
constexpr int brf_bsspalte_min = 2, brf_bsspalte_max = 77;    // screen columns of the text

extern int brf_seite;                             // page shown: 0 or 1
extern int brf_str_zeile_min, brf_str_zeile_max;  // first and last line of that page
extern int brf_str_zeile, brf_str_spalte;         // the cursor in the text (absolute line, column)
extern int brf_o_strzl, brf_u_strzl;              // first and last line in the window
extern int brf_bszeile, brf_bsspalte;             // the cursor on the screen
extern char brf_datname1[82];                     // path of the letter last loaded, "" when none
extern char brf_datname2[82];                     // its copy while a file dialog runs
extern int brf_nameflag;                          // 1 after a letter was loaded

// The font markers in the order of the font menu.
struct brf_schrift {
  unsigned char code;  // the byte in the text
  char zeichen;        // the letter that shows it
  const char* text;    // the menu item
  int taste_ab;        // index of the item's key letter in the text
};
constexpr int brf_anz_schriften = 12;
extern const brf_schrift brf_schriften[brf_anz_schriften];
// The letter that shows marker byte c, 0 when c is none.
char brf_marker_zeichen(unsigned char c);

// "Brief": opens and runs the editor; the key that ended it (Esc).
int schreibe_brf();
// The cursor at the top of the page shown, column 0, and the window redrawn.
void init_brf_var();
// Edits the current line str_buf until a key of tkey (kind 0 codes, NUL
// ended) is pressed; that key.
int brf_ausw_inp(unsigned char* str_buf, const char* tkey);
// Text lines ozl to uzl, columns lsp to rsp, drawn from screen row tvzl,
// column tvsp on: the rectangle white, markers as letters on green cells,
// other bytes black.
void brf_wr_daten(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp);
// "Einfügen" at row 1 while insert mode is on.
void brf_modus_zeigen();
// One marker cell.
void write_stzchn(int bszl, int bssp, unsigned char zcode);
// The byte under the cursor taken out of the line; the rest moves left and a
// blank fills the last column.
void del_zchn(unsigned char* str_buf);
// Alt-E and Alt-L over the whole letter: a blank line at the cursor line, or
// the cursor line taken out; nothing when no text lies below to move.
void brf_z_insert();
void brf_z_delete();
