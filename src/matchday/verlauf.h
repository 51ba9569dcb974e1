// Old module: TAB_PLTZ (the placings and the form), and the results grid.
// The season followed match day by match day: each team's place after every
// match day, its form (win, draw or loss, at home or away), and the result of
// every pairing. Each takes the season as read (saisonwerte) and returns the
// values; none reads a file, shows anything or touches the working match day.
#pragma once
#include <string>
#include <vector>

#include "../league/satz.h"

// Per team number (0 to teams - 1), its place after each match day (1 at the
// top) from the rankings stored with them (raenge[k]: the team on each rank
// of match day k): the team on rank i has place i + 1, so teams level in
// every key still get distinct places.
std::vector<std::vector<int>> plaetze_der_saison(const std::vector<std::vector<int>>& raenge, int teams);

// Per team number, one form letter per match day: s, u, n for a win, draw
// or loss at home, S, U, N away, '-' without a game on it; every game counts,
// also of a team the league does not count.
std::vector<std::string> form_der_saison(const std::vector<spieltag_kopf>& tage, int teams);

// The results grid: per home team and away team (index team number) the
// result of their pairing, -1 for none; a pairing met again later holds its
// last result.
struct paarungsergebnis {
  int heim = -1, gast = -1;
};
using ergebnisraster = std::vector<std::vector<paarungsergebnis>>;
ergebnisraster ergebnisse_der_saison(const std::vector<spieltag_kopf>& tage, int teams);
