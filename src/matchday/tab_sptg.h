// Match days: the table after a match day, the windows that show tables and
// the previous match day, and the entry of a new match day on the league
// panel (pairings and results, name, remark).
#pragma once

constexpr int f_tabzl = 4, l_tabzl = 21;  // rows of the table lines in the table window
constexpr int tabsp[9] = {7, 26, 30, 34, 38, 42, 46, 52, 55};

// The table after the current match day: alttab plus the counted results of
// sptginh, ranked by plus points, goal difference, goals scored; teams equal
// in all three keep the order the ranking had.
void maketab();
// The ranking maketab starts from set to the previous match day's stored one
// (team-number order before the first), so that a stored table never depends
// on what was shown before it was computed.
void vortagsrang_uebernehmen();

// After a change to match day `ab` (0-based), the tables of it and every
// later record are computed again in turn and written back in place; their
// names, pairings, remarks, goals and cautions stay. 1, or 0 after an error.
int tabellen_nachrechnen(int ab);

struct tabstr;
// The table lines of a ranking in the open table window: rank r from row 4
// on, the team of rang[r] with the figures of *zeiger[r]; with minuspunkte
// the minus points too.
void tabelle_zeigen(tabstr* const* zeiger, const int* rang, int minuspunkte);

void newtab();   // the current table in the table window, until a key
void oldtab();   // the previous table, with minus points
void oldsptg();  // the previous match day

void sptgwork();  // the whole entry of a new match day, saved at its end
int spmask();     // the pairing editor: 1 confirmed, 0 abandoned or nothing entered
int man_ausw();   // team choice for field 0 or 1 of the current slot; the key that ended it
int ergb_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, int p_nr);  // goal input; the key that ended it
int bem_inp();    // the two remark lines; the key that ended it
void sptg_tastenhilfe();  // the key help of match-day entry (window9)
