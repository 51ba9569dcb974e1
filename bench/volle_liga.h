// The league the statistics and export benchmarks run on, written to
// C:\LAUF.*: 18 teams, 40 match days, every side of every match day with 15
// goals (by players 0 to 14 of its team in turn shifted by the match day,
// minutes 1 to 120 spread over the entries, goal types in turn) and, where
// asked, 13 cautions; all 40 names of each team.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "../src/league/satz.h"
#include "../tests/liga_bau.h"
#include "../tests/testhilfe.h"

constexpr int volle_liga_tage = 40, volle_liga_teams = 18;

inline void volle_liga_schreiben(bool mit_karten) {
  using namespace liga_bau;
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
    spt.replace(ab + satz_tore_ab, t.size(), t);
    if (mit_karten) {
      std::string v = kartenbereich(karten);
      spt.replace(ab + satz_verw_ab, v.size(), v);
    }
  }
  std::string spr;
  for (int t = 0; t < volle_liga_teams; ++t) {
    std::vector<std::string> namen;
    for (int i = 0; i < 40; ++i) namen.push_back("Spieler " + std::to_string(t) + "-" + std::to_string(i));
    spr += spielersatz(namen);
  }
  datei_schreiben(laufwerk_c() + "/LAUF.STL", staffeldatei("Lauf", teams(volle_liga_teams), "", volle_liga_tage));
  datei_schreiben(laufwerk_c() + "/LAUF.SPT", spt);
  datei_schreiben(laufwerk_c() + "/LAUF.SPR", spr);
}
