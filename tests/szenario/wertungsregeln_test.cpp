// The rule profile through the menus: chosen in the match-day menu it orders
// the stored tables and explains their ties beside the table; the program's
// own rule chosen again gives back the match-day file of before; a damaged
// profile file leaves the league on the program's own rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

using namespace liga_bau;

namespace {

const std::string laden = "taste Enter\ntext l\ntaste Tab\ntaste Enter\n";
// The table of match day 2 from the match-day menu: the overview, one page on, Alt-T.
const std::string tabelle_2 = "text d\ntaste PgDn\ntaste Alt-T\n";

// After match day 2, Team A (3:1) and Team B (1:1) have 3 points each; B won their game.
std::map<std::string, std::string> liga() {
  std::vector<spieltag> tage = {
      {"1. Spieltag", "", "", {{0, 1, 0, 1}, {2, 3, 0, 0}}},
      {"2. Spieltag", "", "", {{0, 2, 3, 0}, {1, 3, 0, 1}}},
  };
  return {{"LIGA.STL", staffeldatei("Regeln", teams(4), "", 2)},
          {"LIGA.SPR", spielerdatei(4)},
          {"LIGA.SPT", spieltagdatei(4, "    ", tage)}};
}

TEST(Wertungsregeln, DirekterVergleichUndZurueckZurUeblichenWertung) {
  std::string s = laden + "text s\ntext w\n" + zeige(1) + "text d\n" + zeige(2) + "text j\n" + zeige(3) +
                  "text z\n" + tabelle_2 + zeige(4) + "taste Esc\ntaste Esc\ntext j\n" +
                  // the program's own rule again
                  "text w\ntext w\ntext j\ntext z\n" + tabelle_2 + zeige(5);
  auto dateien = liga();
  auto l = programm_laufen(s, dateien, {"--datum", "2026-12-22"});
  EXPECT_EQ(l.text(1, 12, 22, 24), "Es gilt: Übliche Wertung");
  EXPECT_EQ(l.text(2, 29, 1, 69), "\"Direkter Vergleich zuerst\" speichern, Tabellen neu berechnen ? (J/N)");
  EXPECT_EQ(l.text(3, 12, 22, 34), "Es gilt: Direkter Vergleich zuerst");
  EXPECT_EQ(l.text(3, 29, 1, 58), "Wertungsregeln gespeichert und alle Tabellen neu berechnet");
  // B above A by their game, the reason beside the table
  EXPECT_EQ(l.text(4, 5, 7, 6), "Team B");
  EXPECT_EQ(l.text(4, 6, 7, 6), "Team A");
  EXPECT_EQ(l.text(4, 6, 61, 18), "2/3 dir.V. 3:0    ");
  // back: A above B by goal difference, the match-day file as it was, no profile file
  EXPECT_EQ(l.text(5, 5, 7, 6), "Team A");
  EXPECT_EQ(l.text(5, 6, 61, 18), "2/3 TD +2:0       ");
  EXPECT_EQ(l.datei("LIGA.SPT"), dateien["LIGA.SPT"]);
  EXPECT_FALSE(std::filesystem::exists(l.e.verzeichnis + "/LIGA.WRT"));
}

TEST(Wertungsregeln, EineBeschaedigteProfildateiLaesstDieUeblicheWertung) {
  auto dateien = liga();
  dateien["LIGA.WRT"] = "name: Kaputt\r\nkriterien: punkte, elfmeter\r\n";
  // (the messages themselves: the in-process tests of the profile)
  auto l = programm_laufen(laden + "text s\n" + tabelle_2 + zeige(3), dateien, {"--datum", "2026-12-22"});
  EXPECT_EQ(l.text(3, 5, 7, 6), "Team A");
  EXPECT_EQ(l.datei("LIGA.WRT"), dateien["LIGA.WRT"]);
  EXPECT_EQ(l.datei("LIGA.SPT"), dateien["LIGA.SPT"]);
}

// The export of a league with a profile explains its ties by the profile.
TEST(Wertungsregeln, DerExportErklaertNachDemProfil) {
  auto dateien = liga();
  // the tables as the profile stores them: match day 2 in the order D, B, A, C
  dateien["LIGA.SPT"].replace(satzgroesse(4) + 5410 + 18 * 4, 8, wort(3) + wort(1) + wort(0) + wort(2));
  dateien["LIGA.WRT"] = "name: Direkter Vergleich zuerst\r\nkriterien: punkte, direkter_vergleich, tordifferenz, tore\r\n"
                        "gleichstand: Los\r\n";
  auto l = programm_laufen("", dateien, {"--export", "LIGA.STL", "netz"});
  ASSERT_EQ(l.e.status, 0);
  std::string csv = l.datei("netz/tabellen.csv");
  EXPECT_NE(csv.find("2;2;Team B;"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Platz 2 vor 3: direkter Vergleich 3:0"), std::string::npos) << csv;
  EXPECT_NE(csv.find("Platz 2 und 3: Los"), std::string::npos) << csv;  // C and D after match day 1
  // without the profile the same league's stored order is not the usual rule's: its reasons are the usual ones
  dateien.erase("LIGA.WRT");
  auto m = programm_laufen("", dateien, {"--export", "LIGA.STL", "netz"});
  EXPECT_EQ(m.datei("netz/tabellen.csv").find("direkter Vergleich"), std::string::npos);
}

// Decisions entered in the dialog (the date typed over today's), then the
// export: the tables as stored with them, the decisions listed below the
// tables they are in force in, the teams marked, entscheidungen.csv.
TEST(Wertungsregeln, EntscheidungenImDialogUndImExport) {
  const std::string abzug = "taste F5\ntext b\ntaste Enter\ntext 3\ntaste Enter\ntext 2\ntaste Enter\n"
                            "taste BS 10\ntext 14.03.2026\ntaste Enter\ntext Nichtantreten\ntaste Enter\ntext j\n";
  const std::string wertung = "taste F6\ntext 1\ntaste Enter\ntext 2\ntaste Enter\ntext 0:2\ntaste Enter\n"
                              "taste BS 10\ntext 02.04.2026\ntaste Enter\ntext Spieler ohne Spielrecht\ntaste Enter\ntext j\n";
  auto d = programm_laufen(laden + "text s\ntext u\n" + abzug + wertung + zeige(1) + "taste Esc\ntext z\n", liga(),
                           {"--datum", "2026-12-22"});
  EXPECT_EQ(d.text(1, 4, 4, 70), "1. 14.03.2026  Team B: 3 Punkte Abzug ab 2. Spieltag (Nichtantreten)  ");
  EXPECT_EQ(d.text(1, 5, 4, 73), "2. 02.04.2026  1. Spieltag, Team C - Team D: gewertet 0:2 (Spieler ohne  ");
  EXPECT_EQ(d.text(1, 6, 4, 20), "    Spielrecht)     ");  // the line goes on below, not cut at the window's edge
  ASSERT_EQ(d.datei("LIGA.ENT"),
            "# Entscheidungen der Staffel\r\n"
            "abzug: datum=14.03.2026; ab=2; mannschaft=2; punkte=3; grund=Nichtantreten\r\n"
            "wertung: datum=02.04.2026; spieltag=1; paarung=2; ergebnis=0:2; grund=Spieler ohne Spielrecht\r\n");
  std::map<std::string, std::string> dateien = {{"LIGA.STL", d.datei("LIGA.STL")}, {"LIGA.SPR", d.datei("LIGA.SPR")},
                                                {"LIGA.SPT", d.datei("LIGA.SPT")}, {"LIGA.ENT", d.datei("LIGA.ENT")}};
  auto l = programm_laufen("", dateien, {"--export", "LIGA.STL", "netz"});
  ASSERT_EQ(l.e.status, 0);
  EXPECT_EQ(l.datei("netz/entscheidungen.csv"),
            "Datum;Art;Mannschaft;Punkte;Ab Spieltag;Spieltag;Paarung;Ergebnis;Grund;Tore 1;Tore 2\r\n"
            "14.03.2026;abzug;Team B;3;2;;;;Nichtantreten;;\r\n"
            "02.04.2026;wertung;;;;1;2;0:2;Spieler ohne Spielrecht;0;2\r\n");
  std::string tag1 = l.datei("netz/spieltag-01.html"), tag2 = l.datei("netz/spieltag-02.html");
  EXPECT_NE(tag1.find("<li>* 1. Spieltag, Team C - Team D: gewertet 0:2 (Spieler ohne Spielrecht)</li>"), std::string::npos);
  EXPECT_EQ(tag1.find("Abzug"), std::string::npos);  // not yet in force
  EXPECT_NE(tag2.find("<li>* Team B: 3 Punkte Abzug ab 2. Spieltag (Nichtantreten)</li>"), std::string::npos);
  // C-D 0:0 awarded 0:2: after match day 1 D has 3 points (2:0) and is marked
  EXPECT_NE(tag1.find("<td>Team D</td><td>1</td><td>1</td><td>0</td><td>0</td><td>2:0</td><td>3*</td>"),
            std::string::npos);
  // B, 3 points from match day 2 on, 3 taken: 0 and marked
  EXPECT_NE(tag2.find("<td>Team B</td><td>2</td><td>1</td><td>0</td><td>1</td><td>1:1</td><td>0*</td>"),
            std::string::npos);
}

// The dialog shows what it asks for (the teams, the match day's pairings),
// names each choice as it is made, and shows the decision in full before it
// asks to save it or to delete it.
TEST(Wertungsregeln, DerDialogZeigtUndNenntJedeWahl) {
  auto dateien = liga();
  std::vector<spieltag> tage = {
      {"1. Spieltag", "", "", {{0, 1, 0, 1}, {2, 3, 0, 0}}},
      {"Nachholspiel (02.09.2026)", "", "", {{0, 2, 3, 0}, {1, 3, 0, 1}}},
  };
  dateien["LIGA.SPT"] = spieltagdatei(4, "    ", tage);
  const std::string s = laden + "text s\ntext u\ntaste F6\n" + zeige(1) + "text 2\ntaste Enter\n" + zeige(2) +
                        "text 2\ntaste Enter\ntext 2:0\ntaste Enter\ntaste BS 10\ntext 02.04.2026\ntaste Enter\n"
                        "text Spieler ohne Spielrecht\ntaste Enter\n" + zeige(3) + "text j\n" + zeige(4) +
                        "taste F5\n" + zeige(5) + "text c\ntaste Enter\ntext 1\ntaste Enter\ntext 3\ntaste Enter\n" +
                        zeige(6) + "taste Esc\ntaste Del\n" + zeige(7) + "text n\n";
  auto l = programm_laufen(s, dateien, {"--datum", "2026-12-22"});
  // what each screen holds in a row, from the list's column (the message row from column 1)
  struct soll {
    int schirm, zl;
    std::string text;
  } zeilen[] = {
      // the match day asked for: which are stored
      {1, 4, "Neu: Spielwertung"},
      {1, 10, "Gespeichert sind die Spieltage 1 bis 2"},
      // chosen by its number, named by its name; its pairings to choose from
      {2, 5, "Spieltag: 2. Spieltag »Nachholspiel (02.09.2026)«"},
      {2, 10, "Die Paarungen am 2. Spieltag »Nachholspiel (02.09.2026)«:"},
      {2, 11, "1. Team A - Team C  3:0"},
      {2, 12, "2. Team B - Team D  0:1"},
      {2, 29, "Paarung (1-9): "},
      // every choice named, and the decision in full before the question
      {3, 6, "Paarung: 2  Team B - Team D  0:1"},
      {3, 7, "Gewertet: 2:0"},
      {3, 8, "Datum: 02.04.2026"},
      {3, 9, "Grund: Spieler ohne Spielrecht"},
      {3, 10, "Wird gespeichert:"},
      {3, 11, "02.04.2026  2. Spieltag »Nachholspiel (02.09.2026)«, Team B - Team D:   "},
      {3, 12, "    gewertet 2:0 (Spieler ohne Spielrecht)"},
      {3, 29, "Speichern und alle Tabellen neu berechnen ? (J/N)"},
      // saved: the list, the line going on below its first
      {4, 4, "1. 02.04.2026  2. Spieltag »Nachholspiel (02.09.2026)«, Team B - Team D:"},
      {4, 5, "    gewertet 2:0 (Spieler ohne Spielrecht)"},
      // a team asked for: the teams by their letters
      {5, 10, "Die Mannschaften:"},
      {5, 11, "A  Team A"},
      {5, 14, "D  Team D"},
      {5, 29, "Mannschaft (Buchstabe): "},
      {6, 5, "Mannschaft: C  Team C"},
      {6, 6, "Punkte: 1"},
      {6, 7, "Abzug ab: 3. Spieltag (noch nicht gespeichert)"},
      // Entf: the decision in full before the question; N keeps it
      {7, 4, "Wird gelöscht:"},
      {7, 5, "02.04.2026"},
      {7, 29, "Speichern und alle Tabellen neu berechnen ? (J/N)"},
  };
  for (const soll& z : zeilen)
    EXPECT_EQ(l.text(z.schirm, z.zl, z.zl == 29 ? 1 : 4, static_cast<int>(zeichenzahl(z.text))), z.text)
        << "Schirm " << z.schirm << ", Zeile " << z.zl;
  EXPECT_NE(l.datei("LIGA.ENT").find("wertung: datum=02.04.2026; spieltag=2; paarung=2; ergebnis=2:0"), std::string::npos);
}

// A letter the league has no team for is refused in the dialog by letters, and nothing is written.
TEST(Wertungsregeln, EinBuchstabeOhneMannschaft) {
  auto l = programm_laufen(laden + "text s\ntext u\ntaste F5\ntext x\ntaste Enter\n" + zeige(1), liga(),
                           {"--datum", "2026-12-22"});
  EXPECT_EQ(l.text(1, 29, 1, 27), "Mannschaft A bis D erwartet");
  EXPECT_FALSE(std::filesystem::exists(l.e.verzeichnis + "/LIGA.ENT"));
}

// A new match day of a league with a profile is stored in the profile's
// order: the file equals the one the profile's recomputation writes.
TEST(Wertungsregeln, EinNeuerSpieltagFolgtDemProfil) {
  const std::string wrt = "name: Direkter Vergleich zuerst\r\nkriterien: punkte, direkter_vergleich, tordifferenz, tore\r\n";
  auto zwei = liga();
  std::vector<spieltag> erster = {{"1. Spieltag", "", "", {{0, 1, 0, 1}, {2, 3, 0, 0}}}};
  std::map<std::string, std::string> dateien = {{"LIGA.STL", staffeldatei("Regeln", teams(4), "", 1)},
                                                {"LIGA.SPR", spielerdatei(4)},
                                                {"LIGA.SPT", spieltagdatei(4, "    ", erster)},
                                                {"LIGA.WRT", wrt}};
  auto l = programm_laufen(laden + "text s\ntext e\n" +
                               paarungen_tippen({{0, 2, 3, 0}, {1, 3, 0, 1}}) +
                               "taste F4\ntext j\ntaste F4 2\ntext n\n" + tabelle_2 + zeige(1),
                           dateien, {"--datum", "2026-12-22"});
  // the new record's table and ranking: those of the season computed by hand, D, B, A, C
  std::string spt = zwei["LIGA.SPT"], neu = l.datei("LIGA.SPT");
  spt.replace(satzgroesse(4) + 5410 + 18 * 4, 8, wort(3) + wort(1) + wort(0) + wort(2));
  ASSERT_EQ(neu.size(), spt.size());
  EXPECT_TRUE(neu.substr(satzgroesse(4) + 5410) == spt.substr(satzgroesse(4) + 5410));
  EXPECT_EQ(l.text(1, 6, 7, 6), "Team A");
  EXPECT_EQ(l.text(1, 6, 61, 18), "2/3 dir.V. 3:0    ");
}

}  // namespace
