// Old module: TAB_PLTZ.
// One team followed through the season, one match day after the other: its
// place after each match day as numbers and as a line chart, and its form
// (win, draw or loss, at home or away), as matchday/verlauf computes them;
// Pg_Up and Pg_Down step through the teams, F3 prints the picture.
#pragma once

// Per team number, one value per stored match day: the place (1 at the top)
// in the placing views, the form letter's code in the form view.
extern int pltznr_v[18][50];

// Into pltznr_v (a "Moment bitte..." in the message row), as
// plaetze_der_saison and form_der_saison (matchday/verlauf) give them: the
// places after every match day from the rankings stored with them, and the
// form letter of every team on every match day. Both leave the panel's
// match-day fields empty, as the old screens did. 1, or 0 when no match day
// is stored or a match day could not be read (the message shown).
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
