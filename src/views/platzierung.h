// Old module: TAB_PLTZ.
// One team followed through the season, one match day after the other: its
// place after each match day as numbers and as a line chart, and its form
// (win, draw or loss, at home or away); Pg_Up and Pg_Down step through the
// teams, F3 prints the picture.
#pragma once

// Per team number, one value per stored match day: the place (1 at the top)
// in the placing views, the form letter's code in the form view.
extern int pltznr_v[18][50];

// Into pltznr_v without a screen (a "Moment bitte..." in the message row):
// the places after every match day from the ranking stored with it (the team
// at position i has place i + 1, so teams level in every key still get
// distinct places); and the form letter of every team on every match day
// (s, u, n at home, S, U, N away, '-' without a game; every game counts, also
// of a team the league does not count). 1, or 0 when no match day is stored
// or a match day could not be read (the message shown).
int plaetze_lesen();
int form_lesen();

// The views; 1, or 0 when no match day is stored or a file error ended them.
int lies_pltznr1();
int lies_pltznr2();
int lies_formtab();
// One team's line (numbers, form letters) or chart; 1.
int write_pltznr1(int team);
int write_pltznr2(int team);
int write_formtab(int team);
