// The German quick start for the league's officials: linked from the top of
// the README, and its steps for the first league and a match day do what it
// says when typed exactly so.
#include <gtest/gtest.h>

#include <string>

#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

using namespace liga_bau;

namespace {

TEST(Kurzanleitung, DieReadmeNenntSieGleichOben) {
  std::string readme = datei_lesen(TABELLE_QUELLEN "/README.md");
  std::string oben = readme.substr(0, readme.find("\n## "));
  EXPECT_NE(oben.find("[LIESMICH.md](LIESMICH.md)"), std::string::npos);
  std::string liesmich = datei_lesen(TABELLE_QUELLEN "/LIESMICH.md");
  for (const char* abschnitt : {"## Starten und beenden", "## Die erste Staffel", "## Ein Spieltag", "## Drucken",
                                "## Wo die Dateien liegen"})
    EXPECT_NE(liesmich.find(abschnitt), std::string::npos) << abschnitt;
}

// "Die erste Staffel" and "Ein Spieltag", key by key as the quick start gives them.
TEST(Kurzanleitung, ErsteStaffelUndErsterSpieltagWieBeschrieben) {
  std::string s = "taste Enter\n";
  // N, the teams one below the other, F5 and J; the league's name, CR, J; the file name, CR
  s += "text n\ntext FC Nord\ntaste Down\ntext SV Süd\ntaste Down\ntext TSV Ost\ntaste Down\ntext SG West\n";
  s += "taste F5\ntext j\ntext Kreisliga Test\ntaste Enter\ntext j\ntext KREIS26\ntaste Enter\n";
  // M: the team with Pg_Up/Pg_Down, CR, the names, F5 and J
  s += "text m\ntaste Enter\ntext Anna Ahorn\ntaste Down\ntext Bert Birke\ntaste F5\ntext j\n";
  // S, e; home letter, Tab, away letter, Tab, goals, Tab, goals, CR; Alt-P names the day; F4 and J
  s += "text s\ntext e\ntext a\ntaste Tab\ntext b\ntaste Tab\ntext 2\ntaste Tab\ntext 1\ntaste Enter\n";
  s += "taste Alt-P\ntext 1. Spieltag\ntaste Esc\ntaste F4\ntext j\n";
  // the scorers: CR into the list, the player with Einfg, F4; the cautions:
  // the player with Einfg, -> to yellow, Einfg, F4; no print
  s += "taste Enter\ntaste Ins\ntaste F4\ntaste Ins\ntaste Right\ntaste Ins\ntaste F4\ntext n\ntext z\n";
  lauf l = programm_laufen(s);
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  std::string stl = l.datei("KREIS26.STL"), spt = l.datei("KREIS26.SPT");
  ASSERT_GE(stl.size(), 41u);
  EXPECT_EQ(stl.substr(6, 14), "Kreisliga Test");
  EXPECT_EQ(stl.substr(37, 4), wort(1) + wort(4));  // one match day, four teams
  ASSERT_EQ(spt.size(), satzgroesse(4));
  EXPECT_EQ(spt.substr(0, 11), "1. Spieltag");
  EXPECT_EQ(spt.substr(31, 10), wort(1) + wort(0) + wort(1) + wort(2) + wort(1));  // A - B 2:1
  EXPECT_EQ(spt.substr(226, 2), wort(0));   // the home side's first scorer: the first player
  EXPECT_EQ(spt.substr(4006, 3), wort(0) + std::string(1, '\1'));  // and his yellow card
  EXPECT_NE(l.datei("KREIS26.SPR").find("Anna Ahorn"), std::string::npos);
}

}  // namespace
