// Old module: TAB_SPTG (the fields of the pairing area).
// The pairing area of the league panel as the entry and the corrections edit
// it: the current slot and field with the marker before it, the candidate
// team in the team list, the team choice and the goal input, each ended by
// the keys its caller gives.
#pragma once

extern int act_paar;   // the current slot, 0 to 8
extern int pos_nr;     // the current field: 0 home team, 1 away team, 2 and 3 the goals
extern int actspzl;    // the slot's screen row
extern int manzahl;    // the candidate team of the team choice
extern int manactzl;   // its row in the team list
extern int ergbzahl;   // the goal value last entered (-1 for an empty field)

void marker_zeigen();                 // ">" before the field (fields 0 to 2), "<" after field 3
void marker_weg();
void kandidat_zeigen(bool umgekehrt);  // the candidate team, inverted while it is being chosen
void feld_leeren(int zl, int f);
void zeilen_neu(int ab);              // the pairing rows from slot ab down, from sptginh
void gehe_zu(int slot, int feld);     // the marker to another field

// Team choice for field pos_nr (0 or 1) of slot act_paar: Pg_Up and Pg_Down
// move the candidate, Einfg or a letter A to R (of a team of the league)
// enters a team; a key of `tk` (kind 0) ends it and is returned.
int man_ausw_bis(const char* tk);
// Goal input of up to str_lgth digits in str_buf; a key of `tk` ends it.
int ergb_inp_bis(int tvzl, int tvsp, char* str_buf, int str_lgth, int p_nr, const char* tk);
// Field pos_nr (2 or 3) of slot act_paar with the goal input: a value when
// digits were typed, -1 when the field is empty; the key of `tk` that ended it.
int tore_eingeben(const char* tk);
