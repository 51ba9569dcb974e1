// The order of a table under the rule profiles: small seasons where goal
// difference, the games between the tied teams, the mini-table applied again
// to the teams it leaves level, a play-off, a rule for the deciding places
// only and points per game each decide, every expected order and reason
// written out from the rule; and the plain rule giving the program's own
// ranking over a season full of level teams.
#include "../../src/rules/wertung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/rules/gruende.h"
#include "../../src/rules/profildatei.h"
#include "../liga_bau.h"

namespace {

using k = kriterium;

wertungsprofil profil(std::vector<kriterium> kriterien, std::vector<int> plaetze = {}, std::string gleichstand = "") {
  return {"Test", std::move(kriterien), std::move(plaetze), std::move(gleichstand)};
}

const wertungsprofil standard = standardprofil();
const wertungsprofil dv_zuerst = profil({k::punkte, k::direkter_vergleich, k::tordifferenz, k::tore});
const wertungsprofil profi = mitgelieferte_profile()[0];

// Four teams: 0 and 1 level on points (0 far better on goals, 1 won their
// game), 2 and 3 level on everything but their game, which 3 won.
const std::vector<wertungsspiel> zwei_paare = {{0, 1, 0, 1}, {0, 2, 5, 0}, {0, 3, 5, 0},
                                               {1, 2, 0, 1}, {1, 3, 1, 0}, {2, 3, 0, 1}};

// Three teams X 0, Y 1, Z 2 level on 10 points and 3:2 goals, and a fourth
// (3). Among the three, X has 9 points, Y and Z 4 each with the same goals;
// between Y and Z alone, Y has 4 points and Z 1.
const std::vector<wertungsspiel> drei_gleich = {
    {0, 1, 1, 0}, {1, 0, 0, 1}, {0, 2, 0, 1}, {2, 0, 0, 1}, {1, 2, 1, 0}, {2, 1, 0, 0},
    {0, 3, 0, 0}, {3, 0, 1, 0}, {1, 3, 1, 0}, {3, 1, 0, 1}, {2, 3, 1, 0}, {3, 2, 0, 1},
};

// Three teams, every game a draw, level on points and goals also among
// themselves; away goals 2 (0), 4 (1) and 0 (2).
const std::vector<wertungsspiel> nur_auswaerts = {{0, 1, 2, 2}, {1, 0, 0, 0}, {0, 2, 0, 0},
                                                  {2, 0, 2, 2}, {1, 2, 0, 0}, {2, 1, 2, 2}};

// Points per game where a team has played none: 0 has 3 from 1 game, 1 has 1
// from 2, 2 has 1 from 1, 3 none from none.
const std::vector<wertungsspiel> einer_ohne_spiel = {{0, 1, 1, 0}, {1, 2, 0, 0}};

// Two teams level on everything, also between themselves and away, ahead of a third.
const std::vector<wertungsspiel> ganz_gleich = {{0, 1, 1, 1}, {1, 0, 1, 1}, {0, 2, 1, 0},
                                                {2, 0, 0, 1}, {1, 2, 1, 0}, {2, 1, 0, 1}};

// Points per game: 0 has 4 points from 2 games, 1 has 5 from 3, 3 has 3 from 3, 2 none from 2.
const std::vector<wertungsspiel> ungleich_viele = {{0, 2, 1, 0}, {0, 3, 0, 0}, {1, 2, 1, 0}, {1, 3, 1, 1}, {3, 1, 1, 1}};

TEST(Wertung, JederFallNachSeinerRegel) {
  struct fall {
    const char* was;
    const std::vector<wertungsspiel>& spiele;
    std::vector<int> vorher;
    wertungsprofil profil;
    std::vector<int> soll;
    std::vector<std::string> gruende;  // by rank
    std::vector<int> abzug = {};       // points deducted, by team
  } faelle[] = {
      {"Tordifferenz vor dem direkten Vergleich", zwei_paare, {0, 1, 2, 3}, standard, {0, 1, 2, 3},
       {"", "Platz 1 vor 2: Tordifferenz +9:+1", "", "Platz 3 und 4: in allen Kriterien gleich"}},
      {"gleich in allem: die Reihenfolge davor", zwei_paare, {1, 0, 3, 2}, standard, {0, 1, 3, 2},
       {"", "Platz 1 vor 2: Tordifferenz +9:+1", "", "Platz 3 und 4: in allen Kriterien gleich"}},
      {"direkter Vergleich zuerst", zwei_paare, {0, 1, 2, 3}, dv_zuerst, {1, 0, 3, 2},
       {"", "Platz 1 vor 2: direkter Vergleich 3:0", "", "Platz 3 vor 4: direkter Vergleich 3:0"}},
      {"nur für Platz 1: unten entscheidet die Tordifferenz", zwei_paare, {0, 1, 2, 3},
       profil({k::punkte, k::direkter_vergleich, k::tordifferenz, k::tore}, {1}), {1, 0, 2, 3},
       {"", "Platz 1 vor 2: direkter Vergleich 3:0", "", "Platz 3 und 4: in allen Kriterien gleich"}},
      {"nur für Platz 4: oben entscheidet die Tordifferenz", zwei_paare, {0, 1, 2, 3},
       profil({k::punkte, k::direkter_vergleich, k::tordifferenz, k::tore}, {4}), {0, 1, 3, 2},
       {"", "Platz 1 vor 2: Tordifferenz +9:+1", "", "Platz 3 vor 4: direkter Vergleich 3:0"}},
      {"drei gleich, ohne Vergleich", drei_gleich, {2, 1, 0, 3}, standard, {2, 1, 0, 3},
       {"", "Platz 1 und 2: in allen Kriterien gleich", "Platz 2 und 3: in allen Kriterien gleich", ""}},
      // the reason of the three's mini-table names the places it compared; the two's does not need to
      {"drei gleich: Dreiervergleich, dann der Zweiervergleich", drei_gleich, {2, 1, 0, 3}, dv_zuerst, {0, 1, 2, 3},
       {"", "Platz 1 vor 2: direkter Vergleich unter 1, 2, 3: Punkte 9:4", "Platz 2 vor 3: direkter Vergleich 4:1", ""}},
      {"drei gleich im Profibereich: Tore gleich, dann der Vergleich", drei_gleich, {2, 1, 0, 3}, profi, {0, 1, 2, 3},
       {"", "Platz 1 vor 2: direkter Vergleich unter 1, 2, 3: Punkte 9:4", "Platz 2 vor 3: direkter Vergleich 4:1", ""}},
      {"drei gleich bis auf die Auswärtstore untereinander", nur_auswaerts, {0, 1, 2},
       profil({k::punkte, k::direkter_vergleich, k::dv_auswaertstore}), {1, 0, 2},
       {"", "Platz 1 vor 2: direkter Vergleich unter 1, 2, 3: Auswärtstore 4:2",
        "Platz 2 vor 3: direkter Vergleich unter 1, 2, 3: Auswärtstore 2:0"}},
      // the places rule at every step: the two the three's mini-table leaves level at places 2 and 3
      // touch no listed place, so goal difference and goals decide them, not their own game
      {"nur für Platz 1: unter dreien nach dem Vergleich die Tordifferenz", drei_gleich, {2, 1, 0, 3},
       profil({k::punkte, k::direkter_vergleich, k::tordifferenz, k::tore}, {1}), {0, 2, 1, 3},
       {"", "Platz 1 vor 2: direkter Vergleich unter 1, 2, 3: Punkte 9:4", "Platz 2 und 3: in allen Kriterien gleich",
        ""}},
      // a team without a game counts 0 points per game: below 1,00 and 0,50
      {"Punkte pro Spiel, eine Mannschaft ohne Spiel", einer_ohne_spiel, {3, 2, 1, 0}, mitgelieferte_profile()[3],
       {0, 2, 1, 3}, {"", "", "Platz 2 vor 3: Punkte pro Spiel 1,00:0,50", ""}},
      {"nur ein Entscheidungsspiel trennt", ganz_gleich, {1, 0, 2}, profi, {1, 0, 2},
       {"", "Platz 1 und 2: Entscheidungsspiel", ""}},
      {"Punkte pro Spiel bei ungleich vielen Spielen", ungleich_viele, {0, 1, 2, 3}, mitgelieferte_profile()[3],
       {0, 1, 3, 2}, {"", "", "", ""}},
      {"dieselben Spiele nach Punkten", ungleich_viele, {0, 1, 2, 3}, standard, {1, 0, 3, 2}, {"", "", "", ""}},
      // 0 and 1 have 6 points, 2 and 3 have 3
      {"ein Abzug schiebt eine Mannschaft unter die andere", zwei_paare, {0, 1, 2, 3}, standard, {0, 1, 3, 2},
       {"", "Platz 1 vor 2: Tordifferenz +9:+1", "", ""}, {0, 0, 3, 0}},
      // all four on 3 points: their mini-table is the whole season without the
      // deduction (0: 6 points, 10:1; 1: 6 points, 2:1; 2 and 3: 3 points, 1:6),
      // and only 2 and 3 are left level in it, whom their own game parts
      {"ein Abzug macht vier punktgleich: ihr Vergleich zählt ohne ihn", zwei_paare, {0, 1, 2, 3}, dv_zuerst,
       {0, 1, 3, 2},
       {"", "Platz 1 vor 2: direkter Vergleich unter 1, 2, 3, 4: Tordifferenz +9:+1",
        "Platz 2 vor 3: direkter Vergleich unter 1, 2, 3, 4: Punkte 6:3", "Platz 3 vor 4: direkter Vergleich 3:0"},
       {3, 3, 0, 0}},
  };
  for (const fall& f : faelle) {
    wertungsergebnis e = rangfolge(static_cast<int>(f.vorher.size()), f.spiele, f.vorher, f.profil, f.abzug);
    EXPECT_EQ(e.reihenfolge, f.soll) << f.was;
    EXPECT_EQ(e.gruende, f.gruende) << f.was;
  }
}

// The plain rule over a season full of level teams: each match day's
// ranking, from the one before, is the one the league's own computation
// gives (a stable sort by points, goal difference, goals), and its reasons
// are those read off the table's rows.
TEST(Wertung, DieEinfacheRegelIstDieDesProgramms) {
  using namespace liga_bau;
  const int n = 10;
  std::vector<liga_bau::spieltag> tage = saison(n, 18);
  for (size_t k = 0; k < tage.size(); ++k)
    for (size_t i = 0; i < tage[k].spiele.size(); ++i) {  // many draws and small scores: many teams level
      tage[k].spiele[i].t1 = static_cast<int>((k * 7 + i * 3) % 3);
      tage[k].spiele[i].t2 = static_cast<int>((k * 5 + i) % 3);
    }
  auto soll = tabellen(n, std::string(n, ' '), tage);
  std::vector<wertungsspiel> bisher;
  std::vector<int> vorher = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  int mit_gleichen = 0;
  for (size_t k = 0; k < tage.size(); ++k) {
    for (const spiel& s : tage[k].spiele) bisher.push_back({s.heim, s.gast, s.t1, s.t2});
    wertungsergebnis e = rangfolge(n, bisher, vorher, standard);
    EXPECT_EQ(e.reihenfolge, soll[k].second) << "Spieltag " << k + 1;
    // the stored table explains itself with the same reasons
    std::vector<tabellenwerte> reihe;
    for (int t : soll[k].second) {
      const zeile& z = soll[k].first[static_cast<size_t>(t)];
      reihe.push_back({z.plpoint, z.plgoal, z.nggoal});
    }
    EXPECT_EQ(gruende_der_reihe(reihe), e.gruende) << "Spieltag " << k + 1;
    for (const std::string& g : e.gruende) mit_gleichen += g.find("in allen Kriterien gleich") != std::string::npos;
    vorher = e.reihenfolge;
  }
  EXPECT_GT(mit_gleichen, 0);  // the season does hold teams level on every key
}

TEST(Wertung, KurzeGruendeFuerDieSpalteNebenDerTabelle) {
  struct fall {
    const char* lang;
    const char* kurz;
  } faelle[] = {
      {"Platz 4 vor 5: Tordifferenz +4:-3", "4/5 TD +4:-3"},
      {"Platz 6 vor 7: Tore 27:22", "6/7 Tore 27:22"},
      {"Platz 12 und 13: in allen Kriterien gleich", "12/13 gleich"},
      {"Platz 1 vor 2: direkter Vergleich 4:1", "1/2 dir.V. 4:1"},
      {"Platz 2 vor 3: direkter Vergleich, Tordifferenz +2:-2", "2/3 dir.V.TD +2:-2"},
      {"Platz 3 vor 4: Auswärtstore im direkten Vergleich 2:1", "3/4 dir.V.Ausw. 2:1"},
      {"Platz 1 und 2: Entscheidungsspiel", "1/2 Entsch.spiel"},
      {"Platz 5 vor 6: Auswärtstore 15:12", "5/6 Ausw.tore 15:12"},
      {"Platz 7 vor 8: Punkte pro Spiel 2,10:1,95", "7/8 P/Sp 2,10:1,95"},
      {"Platz 12 vor 13: direkter Vergleich, Tordifferenz +12:-12", "12/13 dir.V.TD +12:"},  // cut at 19
      {"Platz 6 vor 7: direkter Vergleich unter 5, 6, 7: Tore 2:1", "6/7 dV5-7 Tore 2:1"},
      {"Platz 1 vor 2: direkter Vergleich unter 1, 2, 3, 4: Punkte 6:3", "1/2 dV1-4 6:3"},
      {"Platz 2 vor 3: direkter Vergleich unter 2, 3, 4: Tordifferenz +1:0", "2/3 dV2-4 TD +1:0"},
      {"Platz 9 vor 10: direkter Vergleich unter 8, 9, 10: Auswärtstore 2:1", "9/10 dV8-10 Ausw. 2"},  // cut at 19
  };
  for (const fall& f : faelle) EXPECT_EQ(kurzer_grund(f.lang), f.kurz) << f.lang;
}

}  // namespace
