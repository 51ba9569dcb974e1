// The full season of 18 teams and 40 match days, from the record layouts
// alone (liga_bau.h): every side of every match day with 15 goals (by
// players 0 to 14 of its team in turn shifted by the match day, minutes 1 to
// 120 spread over the entries, goal types in turn) and, where asked, 13
// cautions; all 40 names of each team. The statistics and export benchmarks
// run on it, and so does the comparison of two builds (tools/vollsaison).
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "liga_bau.h"

constexpr int volle_liga_tage = 40, volle_liga_teams = 18;

namespace liga_bau {

// Where the goal entries and the caution entries of a match-day record begin.
constexpr size_t satz_tore = 226, satz_karten = 4006;

// The three files of a league: league, match days, players.
struct liga_dateien {
  std::string stl, spt, spr;
};

// The full season named `name`; without cautions when mit_karten is false.
inline liga_dateien volle_saison(const std::string& name, bool mit_karten) {
  auto tage = saison(volle_liga_teams, volle_liga_tage);
  std::string spt = spieltagdatei(volle_liga_teams, std::string(volle_liga_teams, ' '), tage);
  for (int k = 0; k < volle_liga_tage; ++k) {
    std::vector<std::pair<int, std::vector<std::string>>> tore, karten;
    for (int b = 0; b < 18; ++b) {
      std::vector<std::string> e, v;
      for (int i = 0; i < 15; ++i)
        e.push_back(tor((i + k) % 20, "1", "0", minute(std::to_string(1 + (7 * i + 11 * k + b) % 120)), i % 5));
      for (int i = 0; i < 13; ++i) v.push_back(karte((i + k) % 20, i % 2, i % 3 == 0, 0, i == 12));
      tore.push_back({b, e});
      karten.push_back({b, v});
    }
    size_t ab = static_cast<size_t>(k) * satzgroesse(volle_liga_teams);
    std::string t = torbereich(tore);
    spt.replace(ab + satz_tore, t.size(), t);
    if (mit_karten) {
      std::string v = kartenbereich(karten);
      spt.replace(ab + satz_karten, v.size(), v);
    }
  }
  std::string spr;
  for (int t = 0; t < volle_liga_teams; ++t) {
    std::vector<std::string> namen;
    for (int i = 0; i < 40; ++i) namen.push_back("Spieler " + std::to_string(t) + "-" + std::to_string(i));
    spr += spielersatz(namen);
  }
  return {staffeldatei(name, teams(volle_liga_teams), "", volle_liga_tage), spt, spr};
}

}  // namespace liga_bau
