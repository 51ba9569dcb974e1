// Old module: TAB_SPTG (the entry of a new match day).
// The entry of a new match day on the league panel: pairings and results,
// name, remark, then goals and cautions, saved at its end.
#pragma once

void sptgwork();  // the whole entry of a new match day, saved at its end
// The entry of a new match day without the save: title line, pairings,
// goals, cautions, and its table from the previous match day's (the
// previous-match-day variables); 1 when entered, 0 when abandoned.
int spieltag_erfassen();
int spmask();     // the pairing editor: 1 confirmed, 0 abandoned or nothing entered
int man_ausw();   // team choice for field 0 or 1 of the current slot; the key that ended it
int ergb_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, int p_nr);  // goal input; the key that ended it
int bem_inp();    // the two remark lines; the key that ended it
void sptg_tastenhilfe();  // the key help of match-day entry (fenster_eingabe_hilfe)
