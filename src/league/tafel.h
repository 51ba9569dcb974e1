// Old module: TAB_DISK (the panel's painting) and the resets of the league model.
// The league panel of the main screen: where it shows the model, the resets
// that blank it with the model, and the painting of league and match day.
#pragma once

// Where the league panel of the main screen shows the model.
constexpr int f_sptgzl = 16, l_sptgzl = 24;   // rows of the pairing slots
constexpr int sptgsp[4] = {3, 24, 43, 46};    // home team, away team, home goals, away goals
constexpr int bem_anfzl = 26;                 // first remark row
constexpr int bem_sp[2] = {13, 2};            // columns of the two remark lines
constexpr int man_minzl = 10, man_maxzl = 27; // rows of the team list (team = row - 10)
constexpr int man_minsp = 58;                 // its column
constexpr int wertungs_sp = 53;               // column of the team marks
constexpr int stflb_zl = 11, sptgb_zl = 12, namen_sp = 17;  // league and match-day name

// Resets the whole model before a league file is loaded or created, and
// blanks the panel's fields.
void del_sptg();
// Resets the match-day part only (current and previous), and blanks its fields.
void del_sptg_tab();
// Blanks the panel's fields of the match day (its name, the pairing area, the
// remarks); the model stays.
void spieltagfelder_leeren();

// The file line: the league path (or its base name when it is long).
void dateizeile_zeigen();
// The league name, team names and marks in the league panel.
void staffel_zeigen();
// The current match day (name, remarks, pairings) in the league panel.
void spieltag_zeigen();
