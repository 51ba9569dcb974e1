// What is still possible, over values: the exact best and worst places
// against every outcome of the open games, the cases that points alone do
// not decide, and the league's rules (a withdrawal, an awarded game, a
// deduction, a team not counted) as the tables apply them.
#include "../../src/matchday/moeglich.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Every outcome of the open games tried: per team the best place (ties for
// it) and the worst (ties against it).
std::vector<platzspanne> alle_ausgaenge(const std::vector<int>& punkte, const std::vector<offenes_spiel>& offen) {
  size_t n = punkte.size();
  std::vector<platzspanne> aus(n, {static_cast<int>(n) + 1, 0});
  size_t faelle = 1;
  for (size_t i = 0; i < offen.size(); ++i) faelle *= 3;
  for (size_t f = 0; f < faelle; ++f) {
    std::vector<int> p = punkte;
    size_t rest = f;
    for (const offenes_spiel& s : offen) {
      int ausgang = static_cast<int>(rest % 3);
      rest /= 3;
      if (ausgang == 0) p[static_cast<size_t>(s.heim)] += 3;
      if (ausgang == 1) ++p[static_cast<size_t>(s.heim)], ++p[static_cast<size_t>(s.gast)];
      if (ausgang == 2) p[static_cast<size_t>(s.gast)] += 3;
    }
    for (size_t t = 0; t < n; ++t) {
      int darueber = 0, mindestens = 0;
      for (size_t j = 0; j < n; ++j) {
        if (j == t) continue;
        darueber += p[j] > p[t];
        mindestens += p[j] >= p[t];
      }
      aus[t].bester = std::min(aus[t].bester, 1 + darueber);
      aus[t].schlechtester = std::max(aus[t].schlechtester, 1 + mindestens);
    }
  }
  return aus;
}

std::string zeigen(const std::vector<int>& punkte, const std::vector<offenes_spiel>& offen) {
  std::string s = "Punkte";
  for (int p : punkte) s += " " + std::to_string(p);
  s += ", offen";
  for (const offenes_spiel& o : offen) s += " " + std::to_string(o.heim) + "-" + std::to_string(o.gast);
  return s;
}

TEST(Moeglich, GleichJederAusgangDerOffenenSpiele) {
  // late-season states: a few teams close on points, up to 12 open games
  // (both directions of a pair may still be open; up to 8 in most, as every
  // outcome is tried), the same seed every run
  std::mt19937 zufall(26);
  for (int fall = 0; fall < 2500; ++fall) {
    int n = 2 + static_cast<int>(zufall() % 7);
    int k = static_cast<int>(zufall() % (fall < 150 ? 13 : 9));
    int streuung = 1 + static_cast<int>(zufall() % 12);
    std::vector<int> punkte(static_cast<size_t>(n));
    for (int& p : punkte) p = 20 + static_cast<int>(zufall() % static_cast<unsigned>(streuung));
    std::vector<offenes_spiel> offen;
    for (int i = 0; i < k; ++i) {
      int h = static_cast<int>(zufall() % static_cast<unsigned>(n)), g = static_cast<int>(zufall() % static_cast<unsigned>(n - 1));
      if (g >= h) ++g;
      offen.push_back({h, g});
    }
    ASSERT_EQ(platzspannen(punkte, offen), alle_ausgaenge(punkte, offen)) << zeigen(punkte, offen);
  }
}

spieltag_kopf kopf(const std::vector<manergb>& paare) {
  spieltag_kopf k{};
  k.anz_paar = static_cast<int>(paare.size());
  for (int i = 0; i < 9; ++i) k.paare[i] = i < k.anz_paar ? paare[static_cast<size_t>(i)] : manergb{-1, -1, -1, -1, -1, -1};
  return k;
}

manergb spiel(int h, int g, int t1, int t2) {
  return {static_cast<int16_t>(h), static_cast<int16_t>(g), static_cast<int16_t>(t1), static_cast<int16_t>(t2), -1, -1};
}

tabellenregeln regeln(int teams, const std::string& marken = "") {
  tabellenregeln r;
  r.teams = teams;
  for (size_t i = 0; i < marken.size() && i < 18; ++i) r.marken[i] = marken[i];
  return r;
}

struct erwartet {
  int team, punkte, max_punkte, bester, schlechtester;
  bool meister, abstieg;
};

void pruefen(const moeglich_stand& s, const std::vector<erwartet>& soll, const std::string& fall) {
  ASSERT_EQ(s.teams.size(), soll.size()) << fall;
  for (size_t i = 0; i < soll.size(); ++i) {
    const team_moeglich& m = s.teams[i];
    const erwartet& e = soll[i];
    SCOPED_TRACE(fall + ", Mannschaft " + std::to_string(e.team));
    EXPECT_EQ(m.team, e.team);
    EXPECT_EQ(m.punkte, e.punkte);
    EXPECT_EQ(m.max_punkte, e.max_punkte);
    EXPECT_EQ(m.bester_platz, e.bester);
    EXPECT_EQ(m.schlechtester_platz, e.schlechtester);
    EXPECT_EQ(m.meister_sicher, e.meister);
    EXPECT_EQ(m.abstieg_sicher, e.abstieg);
  }
}

TEST(Moeglich, FaelleDiePunkteAlleinNichtEntscheiden) {
  // Four teams, every game played but D - C. A has 10 points and no game
  // left; C and D have 10 too, so none of them is above A by points, but one
  // of them passes A in their game whatever it ends.
  std::vector<spieltag_kopf> vorbei_an_a = {
      kopf({spiel(0, 1, 1, 0), spiel(2, 3, 1, 1)}), kopf({spiel(0, 2, 1, 0), spiel(3, 1, 1, 0)}),
      kopf({spiel(0, 3, 1, 0), spiel(1, 2, 0, 1)}), kopf({spiel(1, 0, 1, 1), spiel(2, 1, 1, 0)}),
      kopf({spiel(2, 0, 1, 0), spiel(1, 3, 0, 1)}), kopf({spiel(3, 0, 1, 0)})};
  moeglich_stand s = moeglich_nach(vorbei_an_a, 6, regeln(4));
  EXPECT_EQ(s.offen, std::vector<offenes_spiel>({{3, 2}}));
  EXPECT_FALSE(s.mehrfach_getroffen);
  pruefen(s,
          {{0, 10, 10, 2, 3, false, false},
           {1, 1, 1, 4, 4, false, true},
           {2, 10, 13, 1, 3, false, false},
           {3, 10, 13, 1, 3, false, false}},
          "Rivalen spielen gegeneinander");

  // A has 10, C and D 9 and still play each other: A can be first (level on
  // points) only if that game is drawn; a win either way puts one above it.
  std::vector<spieltag_kopf> nur_mit_remis = {
      kopf({spiel(0, 1, 1, 0), spiel(2, 3, 1, 0)}), kopf({spiel(0, 2, 1, 0), spiel(3, 1, 1, 0)}),
      kopf({spiel(0, 3, 1, 0), spiel(1, 2, 1, 0)}), kopf({spiel(1, 0, 1, 1), spiel(2, 1, 1, 0)}),
      kopf({spiel(2, 0, 1, 0), spiel(1, 3, 0, 1)}), kopf({spiel(3, 0, 1, 0)})};
  s = moeglich_nach(nur_mit_remis, 6, regeln(4));
  pruefen(s,
          {{0, 10, 10, 1, 3, false, false},
           {1, 4, 4, 4, 4, false, true},
           {2, 9, 12, 1, 3, false, false},
           {3, 9, 12, 1, 3, false, false}},
          "Meister nur bei einem Remis");

  // after match day 5: D - A is open too, so A can still be first alone
  s = moeglich_nach(nur_mit_remis, 5, regeln(4));
  EXPECT_EQ(s.offen, std::vector<offenes_spiel>({{3, 0}, {3, 2}}));
  EXPECT_EQ(s.teams[0].bester_platz, 1);
  EXPECT_EQ(s.teams[0].max_punkte, 13);
}

TEST(Moeglich, EntscheidungenUndNichtGezaehlteMannschaft) {
  // Five teams; E (4) is kept, but its games do not count. A - B 2:0 on match
  // day 1 is awarded 0:2, B loses 3 points from match day 2, and D withdraws
  // from match day 3: its open games are won by the opponent 2:0.
  std::vector<spieltag_kopf> tage = {
      kopf({spiel(0, 1, 2, 0), spiel(2, 3, 1, 1), spiel(4, 0, 5, 0)}),
      kopf({spiel(1, 2, 1, 0), spiel(3, 0, 0, 1), spiel(4, 1, 0, 3)}),
      kopf({spiel(2, 0, 2, 2), spiel(1, 3, 1, 0)}),
  };
  tabellenregeln r = regeln(5, "    *");
  entscheidung wertung;
  wertung.art = entscheidungsart::wertung;
  wertung.spieltag = 0, wertung.paarung = 0, wertung.tore1 = 0, wertung.tore2 = 2;
  entscheidung abzug;
  abzug.art = entscheidungsart::abzug;
  abzug.ab = 1, abzug.mannschaft = 1, abzug.punkte = 3;
  entscheidung rueckzug;
  rueckzug.art = entscheidungsart::rueckzug;
  rueckzug.ab = 2, rueckzug.mannschaft = 3, rueckzug.tore1 = 2, rueckzug.tore2 = 0;
  r.entscheidungen = {wertung, abzug, rueckzug};

  moeglich_stand s = moeglich_nach(tage, 3, r);
  // played among A, B, C, D: A-B, C-D, B-C, D-A, C-A, B-D; D's open games
  // (A-D, D-B, D-C) are decided, E's games are none
  EXPECT_EQ(s.offen, std::vector<offenes_spiel>({{0, 2}, {1, 0}, {2, 1}}));
  // A: lost the awarded game, won at D, drew at C: 4, and 3 for A - D;
  // B: the awarded win, a win over C and over D, 3 off: 6, and 3 for D - B;
  // C: a draw with D, a loss at B, a draw with A: 2, and 3 for D - C; D: 1
  pruefen(s,
          {{0, 4, 13, 1, 3, false, false},
           {1, 6, 15, 1, 3, false, false},
           {2, 2, 11, 1, 3, false, false},
           {3, 1, 1, 4, 4, false, true}},
          "Rückzug, Wertung, Abzug");
  EXPECT_EQ(alle_ausgaenge({7, 9, 5, 1}, {{0, 2}, {1, 0}, {2, 1}}),
            std::vector<platzspanne>({{1, 3}, {1, 3}, {1, 3}, {4, 4}}));

  // every result of D struck: its played games go too, and so do its open ones
  r.entscheidungen[2].ab = -1;
  s = moeglich_nach(tage, 3, r);
  EXPECT_EQ(s.offen, std::vector<offenes_spiel>({{0, 2}, {1, 0}, {2, 1}}));
  EXPECT_EQ(s.teams[0].punkte, 1);  // only the draw at C
  EXPECT_EQ(s.teams[1].punkte, 3);  // the awarded win and the win over C, 3 off
  EXPECT_EQ(s.teams[3].punkte, 0);
  EXPECT_EQ(s.teams[3].max_punkte, 0);
  EXPECT_TRUE(s.teams[3].abstieg_sicher);

  // a deduction from a later match day is off the final points only
  r.entscheidungen = {abzug};
  r.entscheidungen[0].ab = 10;
  s = moeglich_nach(tage, 3, r);
  EXPECT_EQ(s.teams[1].punkte, 6);  // A - B 2:0 stands now, and no withdrawal
  EXPECT_EQ(s.teams[1].max_punkte, 6 - 3 + 3 * 3);
}

TEST(Moeglich, SpaeteSaisonAusDenSpieltagen) {
  // random double round robins of 3 to 6 teams with up to 8 games not
  // played yet, stored up to 9 to a match day: the open games are those not
  // played in their direction, and the places those of every outcome
  std::mt19937 zufall(2026);
  for (int fall = 0; fall < 300; ++fall) {
    int n = 3 + static_cast<int>(zufall() % 4);
    std::vector<offenes_spiel> alle;
    for (int h = 0; h < n; ++h)
      for (int g = 0; g < n; ++g)
        if (h != g) alle.push_back({h, g});
    std::shuffle(alle.begin(), alle.end(), zufall);
    size_t offen_bleiben = std::min(alle.size(), static_cast<size_t>(zufall() % 9));
    std::vector<offenes_spiel> offen(alle.end() - static_cast<long>(offen_bleiben), alle.end());
    std::vector<int> punkte(static_cast<size_t>(n), 0);
    std::vector<spieltag_kopf> tage;
    std::vector<manergb> tag;
    for (size_t i = 0; i + offen_bleiben < alle.size(); ++i) {
      int t1 = static_cast<int>(zufall() % 4), t2 = static_cast<int>(zufall() % 4);
      tag.push_back(spiel(alle[i].heim, alle[i].gast, t1, t2));
      punkte[static_cast<size_t>(alle[i].heim)] += t1 > t2 ? 3 : t1 == t2;
      punkte[static_cast<size_t>(alle[i].gast)] += t2 > t1 ? 3 : t1 == t2;
      if (tag.size() == 9 || zufall() % 3 == 0) tage.push_back(kopf(tag)), tag.clear();
    }
    if (!tag.empty()) tage.push_back(kopf(tag));
    moeglich_stand s = moeglich_nach(tage, static_cast<int>(tage.size()), regeln(n));
    std::sort(offen.begin(), offen.end(), [](const offenes_spiel& a, const offenes_spiel& b) {
      return a.heim != b.heim ? a.heim < b.heim : a.gast < b.gast;
    });
    ASSERT_EQ(s.offen, offen) << "Fall " << fall;
    EXPECT_FALSE(s.mehrfach_getroffen);
    std::vector<platzspanne> soll = alle_ausgaenge(punkte, offen);
    ASSERT_EQ(s.teams.size(), static_cast<size_t>(n));
    for (int t = 0; t < n; ++t) {
      const team_moeglich& m = s.teams[static_cast<size_t>(t)];
      int eigene = 0;
      for (const offenes_spiel& o : offen) eigene += o.heim == t || o.gast == t;
      EXPECT_EQ(m.punkte, punkte[static_cast<size_t>(t)]) << "Fall " << fall;
      EXPECT_EQ(m.max_punkte, punkte[static_cast<size_t>(t)] + 3 * eigene) << "Fall " << fall;
      EXPECT_EQ(m.bester_platz, soll[static_cast<size_t>(t)].bester) << "Fall " << fall << ", " << zeigen(punkte, offen);
      EXPECT_EQ(m.schlechtester_platz, soll[static_cast<size_t>(t)].schlechtester) << "Fall " << fall;
      EXPECT_EQ(m.meister_sicher, soll[static_cast<size_t>(t)].schlechtester == 1);
      EXPECT_EQ(m.abstieg_sicher, soll[static_cast<size_t>(t)].bester == n);
    }
  }
}

TEST(Moeglich, RandfaelleDerSaison) {
  // one team: first and not down, whatever
  moeglich_stand s = moeglich_nach({}, 0, regeln(1));
  EXPECT_TRUE(s.offen.empty());
  pruefen(s, {{0, 0, 0, 1, 1, true, false}}, "eine Mannschaft");

  // no match day yet: every team can still end anywhere
  s = moeglich_nach({}, 0, regeln(3));
  EXPECT_EQ(s.offen.size(), 6u);
  pruefen(s, {{0, 0, 12, 1, 3, false, false}, {1, 0, 12, 1, 3, false, false}, {2, 0, 12, 1, 3, false, false}},
          "vor dem ersten Spieltag");

  // the season over: the final places, a tie on points both ways
  std::vector<spieltag_kopf> tage = {kopf({spiel(0, 1, 1, 1)}), kopf({spiel(1, 2, 2, 0)}), kopf({spiel(2, 0, 0, 0)}),
                                     kopf({spiel(1, 0, 3, 0)}), kopf({spiel(2, 1, 1, 0)}), kopf({spiel(0, 2, 0, 1)})};
  s = moeglich_nach(tage, 6, regeln(3));
  EXPECT_TRUE(s.offen.empty());
  pruefen(s, {{0, 2, 2, 3, 3, false, true}, {1, 7, 7, 1, 2, false, false}, {2, 7, 7, 1, 2, false, false}},
          "Saison vorbei");

  // a pair met twice at the same ground: said, and only what is missing is open
  std::vector<spieltag_kopf> doppelt = {kopf({spiel(0, 1, 1, 0)}), kopf({spiel(0, 1, 2, 0)}), kopf({spiel(1, 2, 0, 0)})};
  s = moeglich_nach(doppelt, 3, regeln(3));
  EXPECT_TRUE(s.mehrfach_getroffen);
  EXPECT_EQ(s.offen, std::vector<offenes_spiel>({{0, 2}, {1, 0}, {2, 0}, {2, 1}}));
  pruefen(s, {{0, 6, 15, 1, 3, false, false}, {1, 1, 7, 1, 3, false, false}, {2, 1, 10, 1, 3, false, false}},
          "keine Doppelrunde");
  EXPECT_TRUE(moeglich_nach(doppelt, 2, regeln(3)).mehrfach_getroffen);
  EXPECT_FALSE(moeglich_nach(doppelt, 1, regeln(3)).mehrfach_getroffen);
}

}  // namespace
