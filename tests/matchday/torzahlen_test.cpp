// The goals of the season counted over values, without a file or a screen:
// the scorers' order and what counts for them, the minute intervals, the
// goals per team and per match day; and that counting leaves the working
// match day as it was.
#include "../../src/matchday/torzahlen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../src/league/staffel.h"

namespace {

torsch_str tor(int spieler, const char* minute = "10") {
  torsch_str t{};
  t.tor_sch = static_cast<int16_t>(spieler);
  std::strncpy(t.in_minute, minute, sizeof t.in_minute);
  t.torart = 0;
  return t;
}

// A match day of the pairings given (home, away, goals), every goal block empty.
spieltagstore tag(const std::vector<manergb>& paare) {
  spieltagstore s;
  s.gelesen = true;
  s.kopf.anz_paar = static_cast<int>(paare.size());
  for (int i = 0; i < 9; ++i) s.kopf.paare[i] = i < s.kopf.anz_paar ? paare[static_cast<size_t>(i)] : manergb{-1, -1, -1, -1, -1, -1};
  for (int b = 0; b < 18; ++b)
    for (int e = 0; e <= max_torsch_eingnr; ++e) tor_schreiben(s.tore, b, e, tor(-1, ""));
  return s;
}

void setzen(spieltagstore& s, int block, const std::vector<torsch_str>& tore) {
  for (size_t e = 0; e < tore.size(); ++e) tor_schreiben(s.tore, block, static_cast<int>(e), tore[e]);
}

std::vector<std::vector<int>> als_zeilen(const std::vector<torschuetzenzahl>& l) {
  std::vector<std::vector<int>> z;
  for (const torschuetzenzahl& t : l) z.push_back({t.team, t.spieler, t.tore});
  return z;
}

TEST(Torzahlen, TorschuetzenInIhrerReihenfolge) {
  // match day 1: A - B, C - D; match day 2: B - A (its result replaced by a decision), D - C; match day 3 not read
  std::vector<spieltagstore> tage = {tag({{0, 1, 3, 2, -1, -1}, {2, 3, 1, 1, -1, -1}}),
                                     tag({{1, 0, 2, 2, -1, -1}, {3, 2, 0, 2, -1, -1}}),
                                     tag({{0, 1, 5, 0, -1, -1}})};
  setzen(tage[0], 0, {tor(2), tor(-1), tor(0), tor(2)});  // A at home: a gap ends nothing
  setzen(tage[0], 1, {tor(45), tor(-7)});                 // B away: two beyond the list
  setzen(tage[0], 2, {tor(3)});                           // C at home
  setzen(tage[0], 3, {tor(3)});                           // D away: index 3 as well
  setzen(tage[1], 0, {tor(1), tor(1)});                   // B at home, in the game replaced
  setzen(tage[1], 1, {tor(0)});                           // A away, in the game replaced
  setzen(tage[1], 3, {tor(3), tor(39)});                  // C away
  setzen(tage[2], 0, {tor(0), tor(0), tor(0)});           // A at home, on a match day not read
  tage[2].gelesen = false;
  entscheidung w;
  w.art = entscheidungsart::wertung;
  w.spieltag = 1;
  w.paarung = 0;
  w.tore1 = 0, w.tore2 = 2;
  struct fall {
    const char* was;
    int team;
    std::vector<entscheidung> entscheidungen;
    std::vector<std::vector<int>> soll;  // team, index, goals
  } faelle[] = {
      {"alle, mit der Wertung", -1, {w},
       {{0, 2, 2}, {1, 40, 2}, {2, 3, 2}, {0, 0, 1}, {2, 39, 1}, {3, 3, 1}}},
      {"alle, ohne Entscheidung", -1, {},
       {{0, 0, 2}, {0, 2, 2}, {1, 1, 2}, {1, 40, 2}, {2, 3, 2}, {2, 39, 1}, {3, 3, 1}}},
      {"nur C", 2, {w}, {{2, 3, 2}, {2, 39, 1}}},
      {"nur B, ohne Entscheidung", 1, {}, {{1, 1, 2}, {1, 40, 2}}},
      {"nur zwei Mannschaften der Liga", -1, {}, {{0, 0, 2}, {0, 2, 2}, {1, 1, 2}, {1, 40, 2}}},
  };
  for (const fall& f : faelle) {
    int teams = std::string(f.was).find("zwei") != std::string::npos ? 2 : 4;
    EXPECT_EQ(als_zeilen(torschuetzen_zaehlen(tage, teams, f.team, f.entscheidungen)), f.soll) << f.was;
  }
  // nobody scored: an empty list
  EXPECT_TRUE(torschuetzen_zaehlen({tag({{0, 1, 0, 0, -1, -1}})}, 2, -1, {}).empty());
}

TEST(Torzahlen, MinutenMannschaftenUndSpieltage) {
  std::vector<spieltagstore> tage = {tag({{0, 1, 4, 1, -1, -1}}), tag({{1, 0, 2, 3, -1, -1}})};
  setzen(tage[0], 0, {tor(0, "1"), tor(0, "5"), tor(0, "6"), tor(-1, "7"), tor(0, "0"), tor(0, "")});
  setzen(tage[0], 1, {tor(0, "50")});                                 // B's, not A's
  setzen(tage[1], 1, {tor(1, "90"), tor(1, "91"), tor(1, " 86")});  // A away
  auto a = tore_nach_minuten(tage, 0);
  std::array<long, anz_intervalle> soll_a{};
  soll_a[0] = 2, soll_a[1] = 1, soll_a[17] = 3;
  EXPECT_EQ(a, soll_a);
  std::array<long, anz_intervalle> soll_b{};
  soll_b[9] = 1;
  EXPECT_EQ(tore_nach_minuten(tage, 1), soll_b);
  tage[1].gelesen = false;  // a match day not read counts nothing
  soll_a[17] = 0;
  EXPECT_EQ(tore_nach_minuten(tage, 0), soll_a);

  std::vector<spieltag_kopf> koepfe = {tage[0].kopf, tage[1].kopf};
  EXPECT_EQ(tore_je_mannschaft(koepfe, 3), std::vector<long>({4 + 3, 1 + 2, 0}));
  EXPECT_EQ(tore_je_spieltag(koepfe), std::vector<long>({5, 5}));
}

// The counting takes the season as given and leaves the working match day alone.
TEST(Torzahlen, DerArbeitsspieltagBleibt) {
  anzman = 4;
  anz_paar = 1;
  sptginh[0] = {2, 3, 7, 7, -1, -1};
  std::memcpy(sptgb_v, "Arbeit", 7);
  std::vector<spieltagstore> tage = {tag({{0, 1, 1, 0, -1, -1}})};
  setzen(tage[0], 0, {tor(4)});
  EXPECT_EQ(als_zeilen(torschuetzen_zaehlen(tage, 4, -1, {})), std::vector<std::vector<int>>({{0, 4, 1}}));
  EXPECT_EQ(tore_nach_minuten(tage, 0)[1], 1);
  EXPECT_EQ(anz_paar, 1);
  EXPECT_EQ(sptginh[0].mannr1, 2);
  EXPECT_STREQ(sptgb_v, "Arbeit");
}

}  // namespace
