// Old module: TAB_BR1 (the letter editor).
// The letter editor: a letter or notice of two pages in the grid of
// brief_raster.h, edited in an 18-row window one page at a time, loaded and
// saved through brief_datei.h, printed through brief_druck.h. Every opening
// starts with an empty letter; nothing survives it.
#pragma once
#include "brief_raster.h"

constexpr int brf_bszeile_min = 9, brf_bszeile_max = 26;      // screen rows of the text
constexpr int brf_bsspalte_min = 2, brf_bsspalte_max = 77;    // screen columns of the text

extern int brf_seite;                             // page shown: 0 or 1
extern int brf_str_zeile_min, brf_str_zeile_max;  // first and last line of that page
extern int brf_str_zeile, brf_str_spalte;         // the cursor in the text (absolute line, column)
extern int brf_o_strzl, brf_u_strzl;              // first and last line in the window
extern int brf_bszeile, brf_bsspalte;             // the cursor on the screen
extern char brf_datname1[82];                     // path of the letter last loaded, "" when none
extern int brf_nameflag;                          // 1 after a letter was loaded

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

// F3: saves the letter under a name asked in the message row (offering the
// name of the letter last loaded); 1 when written.
int save_brf();
// F2: loads a letter chosen with the file selector; 1 when loaded.
int load_brf();
// Loads the letter file `pfad` (steps after the choice): the text, the
// cursor at the top of the page shown, the name at row 1; 1 when loaded,
// 0 after the message with the letter in memory as it was.
int brf_datei_laden(const char* pfad);
