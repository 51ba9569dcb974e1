// Old module: TAB_HNDB.
// The manual viewer: "handbuch.txt", plain text of CR LF lines of up to 80
// characters, read line by line and page by page over the whole screen. It
// never holds the whole manual: a section of 250 consecutive lines stands in
// the text buffer, and when the view reaches its edge another section is
// read straight from the file, positioned by the byte lengths of the lines
// read before. The viewer covers manual lines 0 to 1078 whatever the file
// holds; a line the file does not hold is blank.
#pragma once

constexpr const char* handb_datname = "handbuch.txt";
constexpr int handb_bszeile_min = 1, handb_bszeile_max = 25;    // screen rows of the text
constexpr int handb_str_zeile_min = 0, handb_str_zeile_max = 1078;  // manual lines that can be viewed
constexpr int handb_txtstr_lgth = 80;  // bytes of a line slot
constexpr int abschn_str_zln = 250;    // lines of a section
constexpr int handb_max_zln = 1200;    // entries of the line-length table

// The section in the text buffer (its first and last manual line) and the
// slots (0-249) of the top and bottom line on the screen.
extern int abschn_str_zeile_min, abschn_str_zeile_max;
extern int scr_o_strzl, scr_u_strzl;

// Slot i of the text buffer: the 80 characters of manual line
// abschn_str_zeile_min + i, blank-padded.
const unsigned char* handb_slot(int i);

// "Handbuch": the viewer from the manual's first line; Esc leaves the screen
// as it was.
void view_handbuch();

// Reads the section that begins at abschn_str_zeile_min into the text
// buffer; 1, or 0 after the message when the file cannot be opened or read.
int load_handb_txt();

// Characters lsp to rsp of the slots ozl to uzl, one slot a row from screen
// row tvzl, column tvsp on.
void wr_handb_daten(int ozl, int uzl, int lsp, int rsp, int tvzl, int tvsp);
