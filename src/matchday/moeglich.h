// Old module: none (what is still possible is new).
// What is still possible after a match day: the games still to play, and
// per counted team its points, the most it can still reach and its best and
// worst final place, exact. Points are the only criterion: a tie on points
// counts for the team in its best place and against it in its worst. It takes
// the season's heads as read (saisonwerte) and the league's rules
// (tabellenregeln) and returns values; it reads no file, shows nothing and
// never touches the working match day.
#pragma once
#include <vector>

#include "../league/satz.h"
#include "../rules/tabellenregeln.h"

// A game still to play: home team and away team (team numbers).
struct offenes_spiel {
  int heim = 0, gast = 0;
  bool operator==(const offenes_spiel&) const = default;
};

// A team's best and worst final place (1 at the top) among the teams given.
struct platzspanne {
  int bester = 1, schlechtester = 1;
  bool operator==(const platzspanne&) const = default;
};

// What is still possible for one counted team.
struct team_moeglich {
  int team = 0;                  // its team number
  int punkte = 0;                // plus points in the table after the match day, deductions taken off
  int max_punkte = 0;            // the most it can have at the end: every open game won, every deduction taken off
  int bester_platz = 1;          // among the counted teams
  int schlechtester_platz = 1;
  bool meister_sicher = false;   // first whatever the other results are
  bool abstieg_sicher = false;   // last whatever the other results are (never for the only team)
};

struct moeglich_stand {
  // The games still to play: every ordered pair of counted teams that has
  // not met in that direction, by home team and then away team; a withdrawn
  // team's open games are not among them, as its withdrawal decides them.
  std::vector<offenes_spiel> offen;
  // Some pair of counted teams met more than once in one direction (more
  // than twice, or twice at one ground): the season is no double round robin,
  // and only the directions not met yet are still to play.
  bool mehrfach_getroffen = false;
  std::vector<team_moeglich> teams;  // the counted teams in team-number order
};

// The state after the first `anzahl` match days of `tage` (at most its
// size) of a league under the rules r: the counted games of those match days
// as the table counts them (awarded games with their result, a withdrawn
// team's games struck or won by the opponent), the points deducted up to the
// last of them taken off `punkte`, every deduction of the decisions off the
// final points; a pairing of a team the league does not count is no game,
// and such a team has no entry.
moeglich_stand moeglich_nach(const std::vector<spieltag_kopf>& tage, int anzahl, const tabellenregeln& r);

// The exact best and worst final place of each of `punkte.size()` teams
// (index 0 to n - 1) that have `punkte` now and still play the games `offen`
// (3 points a win, 1 a draw, by that index).
std::vector<platzspanne> platzspannen(const std::vector<int>& punkte, const std::vector<offenes_spiel>& offen);
