// Old module: TAB_SPTG (the table).
// The table after a match day: one step from the previous table and the
// results, over values (tabelle_rechnen); the entry points of the working
// match day (maketab and the others below) are thin wrappers around it.
#pragma once
#include <vector>

#include "../league/staffel.h"
#include "../rules/tabellenregeln.h"
#include "../rules/wertung.h"

// A league table and its ranking, as a match-day record stores them.
struct tabellenstand {
  tabstr tab[18];  // the rows; index team number
  int rang[18];    // rang[r]: the team on rank r, 0 the leader
};
// The table before the first match day: every row zero, team-number order.
tabellenstand leerer_stand();

// The table after match day nr (0-based) of a league under the rules r:
// every row starts as in `vorher` (the table and ranking after the match day
// before), the counted games of the first `anz` pairings are added and the
// points deducted from this match day on taken off; then the first r.teams
// ranks are ordered again, the ranks after them stay. With a profile and
// `spiele` (the counted games of the match days before, to which this one's
// are added) by the profile; else, and when `spiele` is nullptr (the match
// days before could not be read), by plus points, goal difference and goals
// scored, teams equal in all three keeping their order in vorher.rang.
tabellenstand tabelle_rechnen(const tabellenstand& vorher, const manergb* paare, int anz, int nr,
                              const tabellenregeln& r, std::vector<wertungsspiel>* spiele = nullptr);
// `vorher` plus the games given, its first `teams` ranks ordered as the
// program's own rule orders them (the tables of the halves of the season,
// whose games the caller picks).
tabellenstand tabelle_mit_spielen(const tabellenstand& vorher, const std::vector<wertungsspiel>& spiele, int teams);
// The first `teams` ranks of `rang` sorted by the rows of `tab`, in passes
// that never exchange equal neighbours.
void rang_sortieren(const tabstr* tab, int* rang, int teams);

// The working match day's side of it.

// The table after the previous match day as a value: alttab with the
// ranking the next step starts from (teamnr).
tabellenstand stand_vor_dem_spieltag();
// A computed table put into the working one: its rows into sptgtab (each
// keeps its place field, which is carried, never computed), its ranking
// into teamnr and tabptr.
void tabelle_uebernehmen(const tabellenstand& s);
// The table after the current match day: alttab plus the counted results of
// sptginh, ranked by plus points, goal difference, goals scored; teams equal
// in all three keep the order the ranking had.
void maketab();
// The ranking (tabptr and teamnr together) sorted by those keys, in passes
// that never exchange equal neighbours.
void tabelle_sortieren();
// The table of the games given: alttab plus each of them, ranked as maketab
// ranks, from the order the ranking holds.
void tabelle_mit_spielen(const std::vector<wertungsspiel>& spiele);
// The ranking maketab starts from set to the previous match day's stored one
// (team-number order before the first), so that a stored table never depends
// on what was shown before it was computed.
void vortagsrang_uebernehmen();
// The stored table of the current match day, which is match day nr
// (0-based): tabelle_rechnen from alttab and the ranking in teamnr under the
// open league's rules, with `spiele` as there. Without decisions and profile
// this is maketab.
void tabelle_des_spieltags(int nr, std::vector<wertungsspiel>* spiele);
