// Old module: TAB_TORE.
// Goal scorers and cautions of a match day: one screen per team, walked
// pairing by pairing, home team then away team. The entries go into the
// scorer and caution buffers of the current match day (and the half-time
// results into its pairings); the caller stores them with the match day.
#pragma once

#include <cstdint>

extern const char torart_v[7][16];  // goal types; only the first five are offered

// Key sets that end the field editors of the goal and the caution screens.
extern const char torsch_tk[];
extern const char verw_tk[];

// Goals and half-time results of every team of the current match day, until F4; 1.
int tore_inp();
// Cautions of every team, until F4; 1.
int verwrng();
// One team's goal or caution screen (side index v_index chooses its block);
// the key that closed it: Alt-W, Alt-Z, Esc or F4.
int torsch_inp(int man_nr, int v_index);
int verw_inp(int man_nr, int v_index);

// A player from the loaded list into *ausw_ptr (Pg_Up, Pg_Down, Einfg) for
// the field at (ausw_tvzl, ausw_tvsp); the key of tkey that ended it.
int splr_ausw(int ausw_tvzl, int ausw_tvsp, int16_t* ausw_ptr, const char* tkey, int attr);
// A goal type from the goal-type window into *ausw_ptr, the same way.
int torart_ausw(int ausw_tvzl, int ausw_tvsp, int16_t* ausw_ptr, const char* tkey, int attr);
// A score or half-time field of up to str_lgth characters '0' to ';' in a
// 3-byte buffer; the key of tk that ended it.
int ergb_inp(int tvzl, int tvsp, char* str_buf, int str_lgth, const char* tk, int attr);
