// Old module: TAB_BR1 (the letter's grid and its font markers).
// The letter in memory: two pages in a fixed grid of 122 lines of 76 bytes
// (brf_spplatz), page 1 lines 0 to 60, page 2 lines 61 to 121. A byte of 30
// or more is a character of code page 437, a blank an empty place; a byte
// below 30 is a font marker that switches a printer attribute on or off where
// it stands. The editor, the letter files and the print share this form.
#pragma once

constexpr int brf_str_zln = 122;                              // lines of the letter
constexpr int brf_str_spalte_min = 0, brf_str_spalte_max = 75;  // first and last text column
constexpr int brf_txtstr_lgth = brf_str_spalte_max + 1;       // bytes a line
constexpr int brf_ostrzl_v[2] = {0, 61};                      // first line of page 1 and 2
constexpr int brf_ustrzl_v[2] = {60, 121};                    // last line of page 1 and 2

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

// Last line from bis down to von that holds a byte other than blank or NUL; -1 when none.
int brf_letzte_zeile(const unsigned char* text, int von, int bis);
// Last column of line z that holds a byte other than blank or NUL; -1 when none.
int brf_letzte_spalte(const unsigned char* text, int z);
