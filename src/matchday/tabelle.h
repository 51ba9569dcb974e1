// Old module: TAB_SPTG (the table).
// The table after a match day: one step from the previous table and the
// results.
#pragma once
#include <vector>

#include "../rules/wertung.h"

// The table after the current match day: alttab plus the counted results of
// sptginh, ranked by plus points, goal difference, goals scored; teams equal
// in all three keep the order the ranking had.
void maketab();
// The ranking (tabptr and teamnr together) sorted by those keys, in passes
// that never exchange equal neighbours.
void tabelle_sortieren();
// The table of the games given: alttab plus each of them, ranked as maketab
// ranks, from the order the ranking holds (the tables of the halves of the
// season, whose games the caller picks).
void tabelle_mit_spielen(const std::vector<wertungsspiel>& spiele);
// The ranking maketab starts from set to the previous match day's stored one
// (team-number order before the first), so that a stored table never depends
// on what was shown before it was computed.
void vortagsrang_uebernehmen();
// The stored table of the current match day, which is match day nr
// (0-based): alttab plus its games as the league's decisions count them,
// less the points deducted from this match day on, ranked by the league's
// rule profile where it has one, else as maketab ranks. `spiele` holds the
// counted games of the match days before (the profile ranks by them; nullptr
// when they cannot be read: then by the program's own rule), and this match
// day's are added to it. Without decisions and profile this is maketab.
void tabelle_des_spieltags(int nr, std::vector<wertungsspiel>* spiele);
