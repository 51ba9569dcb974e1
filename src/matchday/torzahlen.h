// Old module: TAB_STAT (the counting of the scorer lists and of the goal charts).
// The goals of the season counted: the scorers of one team or of all teams
// in the order the lists show them, one team's goal entries by five-minute
// interval, the goals each team scored and the goals of each match day. Each
// takes the season as read (saisonwerte) and returns the counts; none reads a
// file, shows anything or touches the working match day.
#pragma once
#include <array>
#include <vector>

#include "../rules/entscheidungen.h"
#include "saisonwerte.h"

// A scorer of the lists: the team, the player index (0 to 39, or
// spieler_unbekannt for every entry whose index lies beyond the list) and
// the goals counted for it.
constexpr int spieler_unbekannt = 40;
struct torschuetzenzahl {
  int team = 0;
  int spieler = 0;
  int tore = 0;
};

// The scorers of team `team` (of every team for -1) among the first `teams`
// teams: each goal entry with a player (not -1) counts for the player it was
// entered under, in the home and in the away block alike, whatever its goal
// type or minute; an empty entry between filled ones ends nothing; the goals
// of a game whose result the decisions replace or strike do not count, nor
// does a match day not read. Those with a goal, most goals first, equal
// counts by team number, then by index (a team's unknown entries after its
// players).
std::vector<torschuetzenzahl> torschuetzen_zaehlen(const std::vector<spieltagstore>& tage, int teams, int team,
                                                   const std::vector<entscheidung>& entscheidungen);

// Team `team`'s goal entries by interval, 1 - 5 minutes to 86 - 90: each
// entry with a player and a minute above 0 (torminute_wert), home and away
// alike; a minute above 90 counts in the last interval.
constexpr int anz_intervalle = 18;
std::array<long, anz_intervalle> tore_nach_minuten(const std::vector<spieltagstore>& tage, int team);

// The full-time goals each of the first `teams` teams scored over the
// match days given, home and away (index team number); and the goals of
// each match day, both teams together (index its position).
std::vector<long> tore_je_mannschaft(const std::vector<spieltag_kopf>& tage, int teams);
std::vector<long> tore_je_spieltag(const std::vector<spieltag_kopf>& tage);
