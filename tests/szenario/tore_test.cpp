// Goal scorers, half-time results and cautions of a new match day, typed
// through the user interface and compared with the record's bytes as the
// layouts say they must be, built here without the program's code.
#include <gtest/gtest.h>

#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

using namespace liga_bau;

namespace {

using bloecke_t = std::vector<std::pair<int, std::vector<std::string>>>;

const std::string laden = "taste Enter\ntext l\ntaste Tab\ntaste Enter\n";  // the first league file in C:\ .

// A league of 4 teams without match days whose teams have these players.
std::map<std::string, std::string> liga(const std::vector<std::vector<std::string>>& spieler) {
  std::string spr;
  for (const auto& s : spieler) spr += spielersatz(s);
  return {{"LIGA.STL", staffeldatei("Testliga", teams(4), "", 0)}, {"LIGA.SPR", spr}, {"LIGA.SPT", ""}};
}

std::vector<std::string> namen(const std::string& vorn, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(vorn + std::to_string(i));
  return v;
}

const auto vier_teams = liga({namen("A", 5), namen("B", 3), {}, namen("D", 25)});

// The keys of the pairing editor for these games, confirmed with F4 and J.
std::string paarungen(const std::vector<spiel>& spiele) {
  return "text s\ntext e\n" + paarungen_tippen(spiele) + "taste F4\ntext j\n";
}

lauf laufen(const std::string& skript, const std::map<std::string, std::string>& dateien = vier_teams) {
  return programm_laufen(laden + skript + "text n\ntext z\n", dateien, {"--datum", "2026-12-22"});
}

struct satz {
  std::string bytes;
  std::string paare() const { return bytes.substr(33, 108); }
  std::string tore() const { return bytes.substr(226, 3780); }
  std::string karten() const { return bytes.substr(4006, 1404); }
};

satz erster_satz(lauf& l) { return {l.datei("LIGA.SPT").substr(0, satzgroesse(4))}; }

std::string paar(int heim, int gast, int t1, int t2, int h1, int h2) {
  return wort(heim) + wort(gast) + wort(t1) + wort(t2) + wort(h1) + wort(h2);
}

TEST(Tore, EinSpieltagMitTorenUndKartenByteFuerByte) {
  std::string s = paarungen({{0, 1, 2, 1}, {2, 3, 0, 1}});
  // Team A, home of the first game: half-time 1:0 and two goals
  s += "text 1\ntaste Tab\ntext 0\ntaste Enter\n";
  s += "taste PgDn 2\ntaste Ins\ntaste Tab\ntext 12\ntaste Tab\ntext 1\ntaste Tab\ntext 0\n";
  s += "taste Tab\ntaste PgDn 3\ntaste Ins\n" + zeige(1);
  s += "taste Enter\ntaste PgDn 2\ntaste Ins\ntaste Tab\ntext 7\ntaste Tab\ntext 2\ntaste Tab\ntext 1\ntaste Alt-W\n";
  // Team B: the same half-time fields, both cleared
  s += "taste Tab\n" + zeige(2) + "taste ShiftTab\ntaste BS\ntaste Tab\ntaste BS\n";
  s += "taste Enter\ntaste Ins\ntaste Tab\ntext 30\ntaste Tab\ntext 1\ntaste Tab\ntext 1\n";
  s += "taste Tab\ntaste PgDn\ntaste Ins\ntaste Alt-W\n";
  // Team C has no players: the minute can still be typed
  s += "taste Enter\ntaste Ins\n" + zeige(3) + "taste Tab\ntext 5\ntaste Alt-W\n";
  // Team D: half-time 0:0 of the second game, a goal in row 3 by its 20th player
  s += "text 0\ntaste Tab\ntext 0\ntaste Enter\ntaste Down 3\ntaste PgDn 19\ntaste Ins\n" + zeige(4);
  s += "taste Tab\ntext 88\ntaste Tab\ntext 0\ntaste Tab\ntext 1\ntaste F4\n";
  // cautions: A's second player with all four marks, then once more with a mark taken back
  s += "taste PgDn\ntaste Ins\ntaste Right\ntaste Ins\ntaste Right\ntaste Ins\ntaste Right\ntaste Ins\n"
       "taste Right\ntaste Ins\ntaste Left 4\ntaste Down\ntaste Ins\ntaste Right\ntaste Ins\ntaste Del\ntaste Left\n" +
       zeige(5) + "taste Alt-W\n";
  s += "taste Down 2\ntaste Ins\ntaste Right 3\ntaste Ins\ntaste Alt-W\n";  // B: a yellow-red card in row 2
  s += "taste Del\ntaste Alt-W\ntaste F4\n";                               // C: Entf on an empty row
  auto l = laufen(s);
  ASSERT_EQ(l.e.status, 0) << l.e.fehler;
  ASSERT_EQ(l.datei("LIGA.SPT").size(), satzgroesse(4));
  satz r = erster_satz(l);
  EXPECT_EQ(r.paare().substr(0, 24), paar(0, 1, 2, 1, -1, -1) + paar(2, 3, 0, 1, 0, 0));
  bloecke_t tore = {
      {0, {tor(2, "1", "0", minute("12"), 3), tor(4, "2", "1", minute("7"), -1)}},
      {1, {tor(0, "1", "1", minute("30"), 1)}},
      {2, {tor(-1, "", "", minute("5"), -1)}},
      {3, {kein_tor(), kein_tor(), kein_tor(), tor(19, "0", "1", minute("88"), -1)}},
  };
  EXPECT_EQ(r.tore(), torbereich(tore));
  bloecke_t karten = {
      {0, {karte(1, 1, 1, 1, 1), karte(1, 0, 0, 0, 0)}},
      {1, {keine_karte(), keine_karte(), karte(0, 0, 0, 1, 0)}},
  };
  EXPECT_EQ(r.karten(), kartenbereich(karten));
  EXPECT_EQ(l.datei("LIGA.STL").substr(37, 2), wort(1));

  // what the screens showed on the way
  EXPECT_EQ(l.text(1, 7, 2, 2), "A3");
  EXPECT_EQ(l.text(1, 7, 24, 22), " 12    1:0  >Kopfball ");
  EXPECT_EQ(l.text(1, 8, 57, 6), "Schuss");  // the goal-type window, its choice highlighted
  EXPECT_EQ(l.text(1, 11, 57, 15), "Kopfball       ");
  EXPECT_EQ(l.text(2, 2, 2, 6), "Team A");
  EXPECT_EQ(l.text(2, 2, 26, 6), "Team B");
  EXPECT_EQ(l.text(2, 3, 12, 6), "  2:1 ");
  EXPECT_EQ(l.text(2, 3, 39, 4), " 1:0");  // the half-time typed on A's screen
  const std::string keine = " Noch keine Spielernamen für diese Mannschaft eingegeben.";
  EXPECT_EQ(l.text(3, 29, 0, static_cast<int>(zeichenzahl(keine))), keine);
  EXPECT_EQ(l.text(4, 28, 54, 8), "(20) D20");  // the list moved with the highlight
  EXPECT_EQ(l.text(4, 11, 54, 7), "(3)  D3");
  EXPECT_EQ(l.text(4, 10, 2, 3), "D20");
  EXPECT_EQ(l.text(4, 7, 2, 20), std::string(20, ' '));
  EXPECT_EQ(l.text(5, 6, 2, 41), "A2                     X     X     X    X");
  EXPECT_EQ(l.text(5, 7, 1, 42), ">A2                                       ");
}

TEST(Tore, ZahlenfelderNehmenNurZiffernDoppelpunktUndSemikolon) {
  struct fall {
    const char* tasten;
    std::string heim;  // the 3 bytes of the home score
  } faelle[] = {
      {"text 123\n", std::string("13\0", 3)},
      {"text 5\ntaste BS\n", std::string(3, '\0')},
      {"text 7\ntaste Del\ntext 2\n", std::string("2\0\0", 3)},
      {"text 1:\n", std::string("1:\0", 3)},
      {"text a;b\n", std::string(";\0\0", 3)},
      {"text 13\ntaste Tab\ntaste ShiftTab\n", std::string("13\0", 3)},            // left untouched: kept
      {"text 13\ntaste Tab\ntaste ShiftTab\ntext 4\n", std::string("4\0\0", 3)},  // the first key replaces all
  };
  for (const fall& f : faelle) {
    auto l = laufen(paarungen({{0, 1, 1, 0}}) + "taste Enter\ntaste Tab 2\n" + f.tasten + "taste F4 2\n");
    EXPECT_EQ(erster_satz(l).tore().substr(2, 3), f.heim) << f.tasten;
  }
}

TEST(Tore, HalbzeitGiltFuerBeideUndLeerIstMinusEins) {
  struct fall {
    const char* was;
    std::string tasten;
    int h1, h2;
  } faelle[] = {
      {"beim Heimteam", "text 123\ntaste Tab\ntext 4\ntaste F4 2\n", 13, 4},
      {"beim Gast geändert", "text 2\ntaste Tab\ntext 1\ntaste Alt-W\ntaste Tab\ntext 3\ntaste F4 2\n", 2, 3},
      {"beim Gast geleert", "text 2\ntaste Tab\ntext 1\ntaste Alt-W\ntaste BS\ntaste Tab\ntaste BS\ntaste F4 2\n", -1, -1},
      {"nur ein Feld", "taste Tab\ntext 0\ntaste F4 2\n", -1, 0},
      {"kein Wert, nur Doppelpunkt", "text :\ntaste F4 2\n", 0, -1},
  };
  for (const fall& f : faelle) {
    auto l = laufen(paarungen({{0, 1, 3, 2}}) + f.tasten);
    EXPECT_EQ(erster_satz(l).paare().substr(0, 12), paar(0, 1, 3, 2, f.h1, f.h2)) << f.was;
  }
}

// n goals of player 0 in minutes 1 to n, the cursor then in the last one's minute.
std::string tore_tippen(int n) {
  std::string s = "taste Enter\n";
  for (int i = 0; i < n; ++i) s += "taste Ins\ntaste Tab\ntext " + std::to_string(i + 1) + "\n" + (i + 1 < n ? "taste Enter\n" : "");
  return s;
}

TEST(Tore, ZeilenEinfuegenUndLoeschen) {
  auto eintrag = [](int m) { return tor(0, "", "", minute(std::to_string(m)), -1); };
  auto reihe = [&](std::vector<int> minuten) {
    std::vector<std::string> e;
    for (int m : minuten) e.push_back(m == 0 ? kein_tor() : m < 0 ? tor(-1, "", "", minute(""), -1) : eintrag(m));
    return e;
  };
  auto bis = [](int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
  };
  auto und = [](std::vector<int> a, std::vector<int> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct fall {
    const char* was;
    std::string tasten;
    std::vector<int> minuten;  // the 15 entries afterwards: 0 empty, -1 empty with a visited minute
  } faelle[] = {
      {"Einfügen bei 15 vollen", tore_tippen(15) + "taste Up 9\ntaste ShiftTab\ntaste Alt-E\n", bis(1, 15)},
      {"Einfügen in Zeile 5", tore_tippen(14) + "taste Up 8\ntaste ShiftTab\ntaste Alt-E\n",
       und(und(bis(1, 5), {0}), bis(6, 14))},
      {"Einfügen auf der letzten Zeile", tore_tippen(14) + "taste Down\ntaste ShiftTab\ntaste Alt-E\n",
       und(bis(1, 14), {-1})},
      {"Löschen auf der letzten Zeile", tore_tippen(15) + "taste ShiftTab\ntaste Alt-L\n", und(bis(1, 14), {0})},
      {"Löschen in Zeile 3", tore_tippen(15) + "taste Up 11\ntaste ShiftTab\ntaste Alt-L\n",
       und(und(bis(1, 3), bis(5, 15)), {0})},
  };
  for (const fall& f : faelle) {
    auto l = laufen(paarungen({{0, 1, 9, 9}}) + f.tasten + "taste F4 2\n");
    std::vector<int> m = f.minuten;
    EXPECT_EQ(erster_satz(l).tore().substr(0, 210), torbereich({{0, reihe(m)}}).substr(0, 210)) << f.was;
  }
}

TEST(Tore, EineDerPaarungWechselnAnDenEndenNichtUndEscBehaeltAlles) {
  std::string s = paarungen({{0, 1, 1, 1}});
  s += "taste Alt-Z\ntaste Enter\ntaste Tab\ntext 11\n";                          // still the home team
  s += "taste Alt-W\ntaste Alt-W\ntaste Enter\ntaste Down\ntaste Tab\ntext 22\n";  // the away team stays
  s += "taste Esc\n" + zeige(1) + "taste Enter\ntaste Tab\ntext 33\ntaste F4\n";   // reopened as it was
  s += "taste Alt-Z\ntaste Ins\ntaste Right\ntaste Ins\n";
  s += "taste Alt-W\ntaste Alt-W\ntaste PgDn\ntaste Ins\ntaste Right 4\ntaste Ins\n";
  s += "taste Esc\ntaste Down\ntaste Ins\ntaste Right 2\ntaste Ins\ntaste F4\n";
  auto l = laufen(s);
  satz r = erster_satz(l);
  EXPECT_EQ(r.tore(), torbereich({{0, {tor(-1, "", "", minute("11"), -1)}},
                                  {1, {tor(-1, "", "", minute("33"), -1), tor(-1, "", "", minute("22"), -1)}}}));
  EXPECT_EQ(r.karten(), kartenbereich({{0, {karte(0, 1, 0, 0, 0)}}, {1, {karte(1, 0, 0, 0, 1), karte(0, 0, 1, 0, 0)}}}));
  EXPECT_EQ(l.text(1, 8, 25, 3), "22 ");  // Esc kept what was typed
}

TEST(Tore, TastenhilfeFuerToreUndFuerKarten) {
  struct fall {
    const char* was;
    std::string vorher;
    const char* zeile5;
    const char* zeile14;
    const char* titel;
  } faelle[] = {
      {"Tore", "", "Spieler/Torart übernehmen", "Zeile einfügen ", "Torschützen und Halbzeitstan"},
      {"Karten", "taste F4\n", "Verwarnungen markieren   ", "               ", "Verwarnungen und Zeitstrafen"},
  };
  for (const fall& f : faelle) {
    auto l = laufen(paarungen({{0, 1, 1, 0}}) + f.vorher + "taste F1\n" + zeige(1) + "taste Enter\n" + zeige(2) +
                    "taste F4\n" + (f.vorher.empty() ? "taste F4\n" : ""));
    EXPECT_EQ(l.text(1, 5, 34, static_cast<int>(zeichenzahl(f.zeile5))), f.zeile5) << f.was;
    EXPECT_EQ(l.text(1, 14, 34, 15), f.zeile14) << f.was;
    EXPECT_EQ(l.text(1, 1, 22, 33), "Tasten bei Toren und Verwarnungen") << f.was;
    EXPECT_EQ(l.text(2, 1, 2, 28), f.titel) << f.was;  // the help is gone, the screen as before
  }
}

}  // namespace
