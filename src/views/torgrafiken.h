// Old module: TAB_STAT (the goal charts).
// Three bar charts over the stored match days: one team's goals by
// five-minute interval (from the goal entries), the goals each team scored
// and the goals of each match day (from the full-time results). Each chart
// takes a heading typed above it and prints itself, heading and all, as a
// picture through the graphics print.
#pragma once

constexpr int ueb_lgth = 45;                              // the heading field, row 2 from column 14
constexpr int in_min_anfzl = 21, in_min_anfsp = 5;        // the interval labels: row and first column
constexpr int balken1_anfzl = 25, balken1_anfsp = 0;      // the match-day chart: label row and first column
constexpr int balken2_anfzl = 18, balken2_anfsp = 3;      // the team and minute charts: base row and first column

// The interval labels, " 1 - 5  Minute" to "86 - 90 Minute" (14 characters).
extern const char* const min_interv[18];

void tore_in_min();   // one team's goals by minute interval, the team chosen on the main screen's list
void tore_pr_man();   // the goals each team scored
void tore_pr_sptg();  // the goals of each match day

// The average as the charts show it: rounded to hundredths, then cut to one
// decimal, without a leading zero (2.349 "2.3", 0.5 ".5"); below 0.1 it is
// "0.0". text holds 16 bytes.
void durchschnitt_text(double wert, char* text);
