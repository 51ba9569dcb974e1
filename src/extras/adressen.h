// Old module: TAB_TEL.
// The league's addresses and dates: three tables of 48 lines of free text
// (the players' addresses, other addresses, appointments; the buffers are
// the league model's, league/staffel), their file beside the league file,
// the full-screen table editor that edits them page by page, and their print.
//
// The address file (".ADR") is the three tables in order, 3792 bytes each,
// nothing else. It is loaded with the league (the league loader calls
// load_adressen through the hook start-up sets, for league/ lies below
// extras/), and
// written whole when the editor is left: the new file replaces the old one
// only once it is on the disk, and never one that could not be read.
#pragma once

#include "../league/staffel.h"

// One field of a table line, at fixed screen columns (character i of a line
// is shown in column i + 1).
struct str_pos {
  int tvminsp;   // first screen column
  int tvmaxsp;   // last screen column
  int strspmax;  // highest character index within the field (width - 1)
};

constexpr int adr_pgraph = 237;                      // each table in 16-byte paragraphs
constexpr int adr_zeile = 79;                        // characters of a line, blank-padded, no terminator
constexpr int kl_eintrnr = 0, gr_eintrnr = 47;       // first and last line
constexpr int min_nr = 0, max_nr = 3;                // first and last field of a line
constexpr int bszeile_min = 4, bszeile_max = 27;     // screen rows of a page's 24 lines
constexpr int bsnr_sp = 77;                          // column of the page digit in row 1
constexpr unsigned adr_datei_bytes = 3 * adr_bytes;  // the address file: 11376 bytes
static_assert(adr_pgraph * 16 == adr_bytes && 48 * adr_zeile == adr_bytes, "a table is 48 lines of 79 characters");

extern const str_pos tpos1[4];  // addresses: name, street, town, telephone number
extern const str_pos tpos2[4];  // appointments: date, time, place, appointment

// The editor over table 1 (players' addresses), 2 (other addresses) or
// 3 (appointments) until Esc, which saves all three tables; over an address
// file that could not be read it says so, offers to read it again, and
// saves nothing.
void telnr_inp(int type);

// Reads the address file into the three tables. A missing file leaves them
// blank without a word; a file that is short, long, unreadable or holds
// characters no field can hold is named in the message row, and what could
// be read is kept, the rest blank. Nothing is written; one that cannot be
// read is kept from being replaced until it reads again (league/unlesbar).
void load_adressen();
// Writes the three tables as the address file; 1, or 0 after the DOS error
// text, or while the file could not be read (the old file then stays as it
// was, the tables stay in memory).
int save_adressen();

// Paints lgth + 1 cells from (zl, sp) in a colour.
void set_attr(int zl, int sp, int lgth, int color);
