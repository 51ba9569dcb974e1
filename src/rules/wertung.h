// Old module: none (the division's own rules are new).
// The order of a league table under a rule profile: an ordered list of
// criteria that decide between teams level on everything before them, the
// games between the tied teams as a mini-table applied again to the teams it
// leaves level, optionally only for the places that decide the title,
// promotion or relegation, and what stands when every criterion is equal.
// Each pair of neighbours level on points carries the reason one stands
// above the other. The plain rule (points, goal difference, goals scored;
// level teams keep the order they had) is the program's own ranking.
#pragma once
#include <string>
#include <vector>

enum class kriterium {
  punkte,              // plus points (3 a win, 1 a draw)
  tordifferenz,        // goals scored minus goals conceded
  tore,                // goals scored
  gegentore,           // goals conceded, fewer first
  siege,               // games won
  auswaertstore,       // goals scored away
  direkter_vergleich,  // the games between the tied teams: points, goal difference, goals, again for those left level
  dv_auswaertstore,    // goals scored away in the games between the tied teams
  punkte_pro_spiel,    // plus points per game played
};

struct wertungsprofil {
  std::string name;
  std::vector<kriterium> kriterien;
  // Places (1 = top) for which the criteria hold as listed; a tie that
  // covers none of them is decided by goal difference and goals scored.
  // Empty: the criteria hold everywhere.
  std::vector<int> entscheidende_plaetze;
  std::string gleichstand;  // shown where every criterion is equal: "Entscheidungsspiel", "Los" or ""
};

// The program's own rule: points, goal difference, goals scored.
wertungsprofil standardprofil();

// One counted game of the season (games of a team the league does not count
// are left out by the caller).
struct wertungsspiel {
  int heim, gast, tore_heim, tore_gast;
};

struct wertungsergebnis {
  std::vector<int> reihenfolge;  // team numbers from the top
  // Per rank r > 0: why rank r - 1 stands above rank r when both have the
  // same points ("Platz 3 vor 4: direkter Vergleich 4:1"; a mini-table of
  // three or more names their places: "Platz 6 vor 7: direkter Vergleich
  // unter 5, 6, 7: Tore 2:1"), or for teams
  // every criterion left level ("Platz 3 und 4: Entscheidungsspiel"); ""
  // when they differ in points.
  std::vector<std::string> gruende;
};

// The table of `teams` teams after the games given, ordered by the profile;
// teams the criteria leave level keep their order in `vorher` (a permutation
// of 0 .. teams - 1: the ranking before, team-number order at the start).
// `abzug` holds per team number the points deducted from it (none where it
// is shorter); the games between the tied teams count without them.
wertungsergebnis rangfolge(int teams, const std::vector<wertungsspiel>& spiele, const std::vector<int>& vorher,
                           const wertungsprofil& profil, const std::vector<int>& abzug = {});

// The criterion's name as the reasons and the profile file give it.
const char* kriterium_text(kriterium k);
