// Leagues and match days through the user interface: the checks of the new
// league, damaged files, the pairing editor, the limit of 40, the overview.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../../src/platform/cp437.h"
#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

namespace fs = std::filesystem;
using namespace liga_bau;

namespace {

const std::string laden = "text l\ntaste Tab\ntaste Enter\n";  // the first league file in C:\ .

// A run past the start window in a directory prepared with files.
lauf laufen(const std::string& skript, const std::map<std::string, std::string>& dateien = {}) {
  return programm_laufen("taste Enter\n" + skript, dateien, {"--datum", "2026-12-22"});
}

// A league of n teams with these match days, as files.
std::map<std::string, std::string> liga(int n, const std::vector<spieltag>& tage, const std::string& marken = "") {
  return {{"LIGA.STL", staffeldatei("Testliga", teams(n), marken, static_cast<int>(tage.size()))},
          {"LIGA.SPR", spielerdatei(n)},
          {"LIGA.SPT", spieltagdatei(n, gepolstert(marken, n, ' '), tage)}};
}

const std::string keine = " Keine Staffeldatei im Speicher";

// ---- a new league ----------------------------------------------------------------

TEST(NeueStaffel, NamenPruefungen) {
  struct fall {
    const char* was;
    std::string tasten;
    const char* meldung;
  } faelle[] = {
      {"Lücke", "text A\ntaste Enter\ntext B\ntaste Enter\ntaste Enter\ntext D\ntaste F5\n", " Leerfeld(er) entfernen"},
      {"keine Namen", "taste F5\n", " Keine Mannschaftnamen eingegeben"},
  };
  for (const fall& f : faelle) {
    auto l = laufen("text n\n" + f.tasten + zeige(1) + "taste Esc\ntext j\n" + zeige(2) + "text s\n" + zeige(3));
    EXPECT_EQ(l.text(1, 29, 0, static_cast<int>(zeichenzahl(f.meldung))), f.meldung) << f.was;
    EXPECT_EQ(l.text(3, 29, 0, 31), keine) << f.was;  // no league came of it
  }
}

TEST(NeueStaffel, EineMannschaftGenuegt) {
  auto l = laufen("text n\ntext Solo\ntaste F5\ntext j\ntext Eine\ntaste Enter\ntext j\ntext solo.xyz\ntaste Enter\n" + zeige(1));
  EXPECT_EQ(l.datei("SOLO.STL"), staffeldatei("Eine", {"Solo"}, " ", 0));
  EXPECT_EQ(l.datei("SOLO.SPR").size(), 842u);
  EXPECT_TRUE(fs::exists(l.e.verzeichnis + "/SOLO.SPT"));
  EXPECT_EQ(l.datei("SOLO.SPT").size(), 0u);
  EXPECT_EQ(l.text(1, 1, 0, 18), " DATEI:C:\\SOLO.STL");  // any extension becomes .STL
}

TEST(NeueStaffel, AchtzehnMannschaftenUndDieListenTasten) {
  std::string s = "text n\n";
  for (int i = 0; i < 18; ++i) s += "text T" + std::to_string(i) + "\n" + (i < 17 ? "taste Enter\n" : "");
  s += "taste Up 17\ntaste Alt-E\n";     // a full list: insertion does nothing
  s += "taste Alt-W\ntaste Alt-W\n";     // twice: the mark is blank again
  s += "taste Down\ntaste Alt-W\n";      // team 1 out of the table
  s += "taste F5\ntext j\ntext Volle Liga\ntaste Enter\ntext j\ntext voll\ntaste Enter\n";
  auto l = laufen(s);
  std::vector<std::string> namen;
  for (int i = 0; i < 18; ++i) namen.push_back("T" + std::to_string(i));
  EXPECT_EQ(l.datei("VOLL.STL"), staffeldatei("Volle Liga", namen, " *", 0));
  EXPECT_EQ(l.datei("VOLL.STL").size(), 401u);
  EXPECT_EQ(l.datei("VOLL.SPR").size(), 18u * 842u);
}

TEST(NeueStaffel, EinfuegenUndLoeschenVonZeilen) {
  auto l = laufen("text n\ntext A\ntaste Enter\ntext C\ntaste Up\ntaste Down\ntaste Alt-E\ntext B\ntaste Enter\n"
                  "taste Enter\ntext X\ntaste Alt-L\ntaste F5\ntext j\ntext L\ntaste Enter\ntext j\ntext abc\ntaste Enter\n");
  EXPECT_EQ(l.datei("ABC.STL"), staffeldatei("L", {"A", "B", "C"}, "", 0));
}

TEST(NeueStaffel, PfadPruefungen) {
  const std::string namen = "text n\ntext A\ntaste F5\ntext j\ntext L\ntaste Enter\ntext j\n";
  struct fall {
    const char* was;
    std::string pfad;
    const char* meldung;
  } faelle[] = {
      {"klein und andere Endung", "text alt.dat\ntaste Enter\n", " Staffeldatei mit diesem Namen existiert schon"},
      {"leer", "taste Enter\n", " Kein Dateiname"},
      {"Verzeichnis fehlt", "text fehlt\\x\ntaste Enter\n", " Pfad nicht gefunden"},
  };
  for (const fall& f : faelle) {
    auto l = laufen(namen + f.pfad + zeige(1) + "taste Esc\ntext j\n", {{"ALT.STL", staffeldatei("Alt", {"A"}, "", 0)}});
    EXPECT_EQ(l.text(1, 29, 0, static_cast<int>(zeichenzahl(f.meldung))), f.meldung) << f.was << l.zeile(1, 29);
    EXPECT_EQ(l.datei("ALT.STL"), staffeldatei("Alt", {"A"}, "", 0)) << f.was;  // untouched
  }
}

TEST(NeueStaffel, EscUndNPrueftDenGetipptenPfad) {
  auto l = laufen("text n\ntext A\ntaste F5\ntext j\ntext L\ntaste Enter\ntext j\ntext neu\ntaste Esc\ntext n\n" + zeige(1));
  EXPECT_TRUE(fs::exists(l.e.verzeichnis + "/NEU.STL"));
  EXPECT_EQ(l.text(1, 1, 0, 17), " DATEI:C:\\NEU.STL");
}

TEST(NeueStaffel, EscUndJBrichtAb) {
  auto l = laufen("text n\ntext A\ntaste F5\ntext j\ntext L\ntaste Enter\ntext j\ntext neu\ntaste Esc\ntext j\ntext s\n" + zeige(1));
  EXPECT_FALSE(fs::exists(l.e.verzeichnis + "/NEU.STL"));
  EXPECT_EQ(l.text(1, 29, 0, 31), keine);
}

// ---- damaged files -------------------------------------------------------------------

TEST(Laden, BeschaedigteStaffeldateienWerdenAbgewiesen) {
  std::string gut = staffeldatei("Gut", teams(4), "", 0);
  auto mit = [&](size_t pos, int wert) {
    std::string d = gut;
    d.replace(pos, 2, wort(wert));
    return d;
  };
  struct fall {
    const char* was;
    std::string datei;
    const char* meldung;
  } faelle[] = {
      {"19 Mannschaften", mit(39, 19), "Mannschaftszahl nicht 1 bis 18"},
      {"keine Mannschaft", mit(39, 0), "Mannschaftszahl nicht 1 bis 18"},
      {"-1 Mannschaften", mit(39, -1), "Mannschaftszahl nicht 1 bis 18"},
      {"41 Spieltage", mit(37, 41), "Spieltagzahl nicht 0 bis 40"},
      {"-1 Spieltage", mit(37, -1), "Spieltagzahl nicht 0 bis 40"},
      {"zu kurz", gut.substr(0, gut.size() - 1), "kürzer als ihre Angaben"},
      {"nur ein Stück Kopf", gut.substr(0, 20), "kürzer als ihre Angaben"},
  };
  for (const fall& f : faelle) {
    auto l = laufen(laden + zeige(1) + "text s\n" + zeige(2), {{"LIGA.STL", f.datei}, {"LIGA.SPT", ""}});
    EXPECT_NE(l.zeile(1, 29).find(f.meldung), std::string::npos) << f.was << ": " << l.zeile(1, 29);
    EXPECT_EQ(l.text(2, 29, 0, 31), keine) << f.was;  // no league open
    EXPECT_EQ(l.datei("LIGA.STL"), f.datei) << f.was;  // and nothing changed on disk
    EXPECT_EQ(l.text(2, 11, 17, 8), std::string(8, ' ')) << f.was;
  }
}

TEST(Laden, EineKuerzereSpieltagdateiGiltMitIhrenGanzenSaetzen) {
  auto tage = saison(6, 5);
  auto dateien = liga(6, tage);
  std::string voll = dateien["LIGA.SPT"];
  dateien["LIGA.SPT"] = voll.substr(0, 3 * satzgroesse(6) + 100);
  auto l = laufen(laden + zeige(1) + "text s\ntext d\ntaste PgDn 5\n" + zeige(2) + "taste Esc\ntext j\ntext z\n", dateien);
  EXPECT_NE(l.zeile(1, 29).find("nur 3 von 5 Spieltagen"), std::string::npos) << l.zeile(1, 29);
  EXPECT_EQ(l.text(2, 12, 17, 11), "3. Spieltag");  // the last whole one
  EXPECT_EQ(l.datei("LIGA.STL"), dateien["LIGA.STL"]);  // rewritten only with the next save
  // the next match day saved goes in as the fourth, and the count follows
  auto m = laufen(laden + "text s\ntext e\ntext a\ntaste Tab\ntext b\ntaste Tab\ntext 1\ntaste Tab\ntext 0\n"
                          "taste F4\ntext j\ntaste F4 2\ntext n\ntext z\n",
                  dateien);
  EXPECT_EQ(m.datei("LIGA.STL").substr(37, 2), wort(4));
  EXPECT_EQ(m.datei("LIGA.SPT").size(), 4u * satzgroesse(6));
}

TEST(Laden, EineSpieltagdateiDieDaIstAberNichtAufgehtLaedtKeineStaffel) {
  // Loaded as empty, the league would store its next match day over the first.
  std::string dir = neues_verzeichnis("spt_schleife");
  for (auto& [name, inhalt] : liga(4, saison(4, 3))) datei_schreiben(dir + "/" + name, inhalt);
  std::string stl = datei_lesen(dir + "/LIGA.STL");
  fs::remove(dir + "/LIGA.SPT");
  fs::create_symlink("LIGA.SPT", dir + "/LIGA.SPT");  // there, but the host cannot open it
  auto e = tabelle_laufen("taste Enter\n" + laden + "schirm s1.txt\ntext s\nschirm s2.txt\n", {"--datum", "2026-12-22"}, dir);
  auto s1 = textzeilen(datei_lesen(dir + "/s1.txt")), s2 = textzeilen(datei_lesen(dir + "/s2.txt"));
  ASSERT_EQ(s1.size(), 30u);
  ASSERT_EQ(s2.size(), 30u);
  const std::string meldung = " Spieltagdatei nicht lesbar: Pfad nicht gefunden";
  EXPECT_EQ(zeichen_ab(s1[29], 0, static_cast<int>(meldung.size())), meldung);
  EXPECT_EQ(zeichen_ab(s2[29], 0, 31), keine);  // no league open
  EXPECT_EQ(datei_lesen(dir + "/LIGA.STL"), stl);
  EXPECT_EQ(e.status, 0);
}

TEST(Laden, EinBeschaedigterSatzWirdGemeldetNichtGelesen) {
  auto dateien = liga(4, saison(4, 2));
  std::string spt = dateien["LIGA.SPT"];
  spt.replace(satzgroesse(4) + 33, 2, wort(7));  // match day 2, slot 0: home team 7 of 4
  dateien["LIGA.SPT"] = spt;
  auto l = laufen(laden + "text s\ntext d\n" + zeige(1) + "taste PgDn\n" + zeige(2) + "taste Esc\ntext j\ntext z\n", dateien);
  EXPECT_EQ(l.text(1, 12, 17, 11), "1. Spieltag");
  EXPECT_NE(l.zeile(2, 29).find("Spieltag 2 der Spieltagdatei ist beschädigt"), std::string::npos) << l.zeile(2, 29);
  EXPECT_EQ(l.e.status, 0);
}

// ---- entering a match day ------------------------------------------------------------

const std::string eingabe = laden + "text s\ntext e\n";
const std::string speichern = "taste F4\ntext j\ntaste F4 2\n";  // pairings, then goals and cautions as they are

TEST(Spieltag, TeamsPerBuchstabe) {
  auto l = laufen(eingabe + "text c\n" + zeige(1) + "text s\n" + zeige(2) + "taste Tab\ntext M\n" + zeige(3) +
                      "text l\n" + zeige(4) + "taste Esc\ntext j\ntext z\n",
                  liga(12, {}));
  EXPECT_EQ(l.text(1, 16, 3, 6), "Team C");
  EXPECT_EQ(l.text(2, 16, 3, 6), "Team C");  // s is beyond R
  EXPECT_EQ(l.text(3, 16, 24, 6), "      ");  // m is beyond the 12 teams
  EXPECT_EQ(l.text(4, 16, 24, 6), "Team L");
}

TEST(Spieltag, ToreEingeben) {
  struct fall {
    const char* was;
    std::string tasten;
    const char* heim;
  } faelle[] = {
      {"1 2 3 gibt 13", "text 123\n", "13"},
      {"eine Ziffer rechtsbündig", "text 7\n", " 7"},
      {"ohne Tippen bleibt der Wert", "text 4\ntaste Tab\ntaste ShiftTab\n", " 4"},
      {"BS leert", "text 4\ntaste Tab\ntaste ShiftTab\ntaste BS\n", "  "},
      {"Buchstaben zählen nicht", "text 5x\n", " 5"},
  };
  for (const fall& f : faelle) {
    auto l = laufen(eingabe + "text a\ntaste Tab\ntext b\ntaste Tab\n" + f.tasten + "taste Tab\n" + zeige(1) +
                        "taste Esc\ntext j\ntext z\n",
                    liga(4, {}));
    EXPECT_EQ(l.text(1, 16, 43, 2), f.heim) << f.was;
  }
}

TEST(Spieltag, PruefungenBeiF4) {
  const std::string paar = "text a\ntaste Tab\ntext b\ntaste Tab\ntext 1\ntaste Tab\ntext 0\ntaste Enter\n";
  struct fall {
    const char* was;
    std::string tasten;
    const char* meldung;
  } faelle[] = {
      {"Lücke in Zeile 2", paar + paar + "taste Enter\n" + paar, " Leerzeile(n) entfernen"},
      {"ohne Gasttore", "text a\ntaste Tab\ntext b\ntaste Tab\ntext 1\ntaste Enter\n",
       " Spielpaarungen unvollständig ausgefüllt"},
      {"nur ein Gast", "taste Tab\ntext b\ntaste Enter\n", " Spielpaarungen unvollständig ausgefüllt"},
  };
  for (const fall& f : faelle) {
    auto l = laufen(eingabe + f.tasten + "taste F4\n" + zeige(1) + "taste Esc\ntext j\ntext z\n", liga(6, {}));
    EXPECT_EQ(l.text(1, 29, 0, static_cast<int>(zeichenzahl(f.meldung))), f.meldung) << f.was;
    EXPECT_EQ(l.datei("LIGA.SPT").size(), 0u) << f.was;
  }
  // the gap closed with Alt-L: accepted
  auto l = laufen(eingabe + paar + paar + "taste Enter\n" + paar + "taste Up 2\ntaste Alt-L\n" + speichern + "text n\ntext z\n",
                  liga(6, {}));
  EXPECT_EQ(l.datei("LIGA.SPT").size(), satzgroesse(6));
  EXPECT_EQ(l.datei("LIGA.SPT").substr(31, 2), wort(3));
}

TEST(Spieltag, KeineMannschaftGegenSichSelbst) {
  const std::string meldung = " Eine Mannschaft kann nicht gegen sich selbst spielen";
  struct fall {
    const char* was;
    std::string tasten;  // ends in the field that was refused
    int feld;            // its column
  } faelle[] = {
      {"Gast wie Heim", "text a\ntaste Tab\ntext a\n", 24},
      {"Heim wie Gast", "taste Tab\ntext a\ntaste ShiftTab\ntext a\n", 3},
      {"Gast mit Einfg", "text a\ntaste Tab\ntaste Ins\n", 24},
  };
  for (const fall& f : faelle) {
    auto l = laufen(eingabe + f.tasten + zeige(1) + "text b\n" + zeige(2) + "taste Esc\ntext j\ntext z\n", liga(4, {}));
    EXPECT_EQ(l.text(1, 29, 0, static_cast<int>(zeichenzahl(meldung))), meldung) << f.was;
    EXPECT_EQ(l.text(1, 16, f.feld, 6), "      ") << f.was;  // refused: the field stays empty
    EXPECT_EQ(l.text(2, 16, f.feld, 6), "Team B") << f.was;  // and takes another team
  }
  // the game then stores as A - B
  auto l = laufen(eingabe + "text a\ntaste Tab\ntext a\ntext b\ntaste Tab\ntext 3\ntaste Tab\ntext 3\n" + speichern +
                      "text n\ntext z\n",
                  liga(4, {}));
  ASSERT_EQ(l.datei("LIGA.SPT").size(), satzgroesse(4));
  EXPECT_EQ(l.datei("LIGA.SPT").substr(33, 8), wort(0) + wort(1) + wort(3) + wort(3));
}

TEST(Spieltag, GleichstandFolgtDerGespeichertenRangfolgeDesVortags) {
  // After the first match day B leads A; after the second both are equal in
  // points, goal difference and goals, so B stays in front, whatever the
  // program showed before, and also right after a start.
  spieltag erster{"", "", "", {{1, 0, 1, 0}, {2, 3, 0, 0}}};
  spieltag zweiter{"", "", "", {{0, 1, 1, 0}, {2, 3, 0, 0}}};
  auto soll = spieltagdatei(4, "    ", {erster, zweiter}).substr(satzgroesse(4) + 5410, 80);
  const std::string tippen = "text s\ntext e\n" + paarungen_tippen(zweiter.spiele) + speichern + "text n\ntext z\n";
  struct fall {
    const char* was;
    std::string vorher;
  } faelle[] = {
      {"gleich nach dem Laden", ""},
      {"nach der Tabelle des ersten Spieltags", "text s\ntext d\ntaste Alt-T\ntaste Esc\ntaste Esc\ntext j\ntext z\n"},
  };
  for (const fall& f : faelle) {
    auto l = laufen(laden + f.vorher + tippen, liga(4, {erster}));
    std::string spt = l.datei("LIGA.SPT");
    ASSERT_EQ(spt.size(), 2 * satzgroesse(4)) << f.was;
    EXPECT_EQ(spt.substr(satzgroesse(4) + 5410 + 72, 8), wort(1) + wort(0) + wort(2) + wort(3)) << f.was;  // B, A, C, D
    EXPECT_EQ(spt.substr(satzgroesse(4) + 5410, 80), soll) << f.was;
  }
}

TEST(Spieltag, DerVorigeSpieltagEinerStaffelOhneSpieltageIstLeer) {
  // A league with match days was open before: its previous match day must
  // not come back as pairings of the league that has none.
  auto a = liga(4, saison(4, 2));
  std::map<std::string, std::string> dateien = {{"A.STL", a["LIGA.STL"]}, {"A.SPT", a["LIGA.SPT"]},
                                                {"A.SPR", a["LIGA.SPR"]}, {"B.STL", staffeldatei("Neu", teams(4), "", 0)},
                                                {"B.SPT", ""}, {"B.SPR", spielerdatei(4)}};
  auto l = laufen("text l\ntaste Tab\ntaste Enter\ntext s\ntext e\ntaste Alt-S\n" + zeige(1) +
                      "taste Esc\ntaste Esc\ntext j\ntext z\n"
                      "text l\ntext j\ntaste Tab\ntaste Down\ntaste Enter\ntext s\ntext e\ntaste Alt-S\n" + zeige(2) +
                      "taste Esc\ntaste Esc\ntext j\ntext z\n",
                  dateien);
  EXPECT_EQ(l.e.status, 0);
  EXPECT_EQ(l.text(1, 9, 3, 6), "Team B");  // league A: its second match day's first game
  EXPECT_EQ(l.text(2, 1, 7, 8), "C:\\B.STL");
  for (int zl = 9; zl < 18; ++zl) {  // league B: no teams, no goals, the window's own separators only
    EXPECT_EQ(l.text(2, zl, 3, 18), std::string(18, ' ')) << zl;
    EXPECT_EQ(l.text(2, zl, 22, 27), "-                      :   ") << zl;
  }
}

TEST(Spieltag, LeerBeendetOhneSpeichernUndOhneDruckfrage) {
  auto l = laufen(eingabe + "taste F4\n" + zeige(1) + "text z\n" + zeige(2), liga(4, {}));
  EXPECT_EQ(l.text(1, 29, 0, 30), " Keine Spielpaarung eingegeben");
  EXPECT_EQ(l.zeile(2, 29).find("drucken"), std::string::npos);
  EXPECT_EQ(l.datei("LIGA.SPT").size(), 0u);
  EXPECT_EQ(l.datei("LIGA.STL").substr(37, 2), wort(0));
}

TEST(Spieltag, DownAufDerLetztenZeileGehtZurErsten) {
  auto l = laufen(eingabe + "taste Tab\ntaste Down 9\ntext c\n" + zeige(1) + "taste Esc\ntext j\ntext z\n", liga(4, {}));
  EXPECT_EQ(l.text(1, 16, 24, 6), "Team C");  // slot 0 again, the away field
}

TEST(Spieltag, DieselbeMannschaftZweimalZaehltZweimal) {
  auto l = laufen(eingabe + "text a\ntaste Tab\ntext b\ntaste Tab\ntext 2\ntaste Tab\ntext 0\ntaste Enter\n"
                            "text a\ntaste Tab\ntext c\ntaste Tab\ntext 1\ntaste Tab\ntext 0\ntaste Enter\n" +
                      speichern + "text n\ntext z\n",
                  liga(4, {}));
  std::string spt = l.datei("LIGA.SPT");
  ASSERT_EQ(spt.size(), satzgroesse(4));
  EXPECT_EQ(spt.substr(5410, 18), wort(0) + wort(6) + wort(0) + wort(3) + wort(0) + wort(2) + wort(0) + wort(0) + wort(2));
}

TEST(Spieltag, EscUndJVerwirftUndDruckfrageNachDemSpeichern) {
  auto l = laufen(eingabe + "text a\ntaste Tab\ntext b\ntaste Esc\n" + zeige(1) + "text x\ntext j\n" + zeige(2) + "text z\n",
                  liga(4, {}));
  EXPECT_EQ(l.text(1, 29, 0, 26), " Eingabe abbrechen ? (J/N)");
  EXPECT_EQ(l.text(2, 16, 3, 6), "      ");
  EXPECT_EQ(l.datei("LIGA.SPT").size(), 0u);
  auto m = laufen(eingabe + "text a\ntaste Tab\ntext b\ntaste Tab\ntext 1\ntaste Tab\ntext 1\n" + speichern + zeige(1) +
                      "taste Esc\ntext n\ntext z\n",
                  liga(4, {}));
  EXPECT_EQ(m.text(1, 29, 0, 31), " Neuer Spieltag drucken ? (J/N)");
  EXPECT_EQ(m.datei("LIGA.SPT").size(), satzgroesse(4));
}

TEST(Spieltag, DerVierzigsteGehtDerEinundvierzigsteNicht) {
  auto l = laufen(eingabe + "text a\ntaste Tab\ntext b\ntaste Tab\ntext 1\ntaste Tab\ntext 1\n" + speichern +
                      "text n\ntext e\n" + zeige(1) + "text z\n",
                  liga(4, saison(4, 39)));
  EXPECT_EQ(l.datei("LIGA.STL").substr(37, 2), wort(40));
  EXPECT_EQ(l.datei("LIGA.SPT").size(), 40u * satzgroesse(4));
  EXPECT_NE(l.zeile(1, 29).find("Eingabe eines weiteren Spieltages nicht mehr möglich"), std::string::npos);
}

// ---- the overview -------------------------------------------------------------------

TEST(Ueberblick, OhneSpieltagNurDieMeldung) {
  auto l = laufen(laden + zeige(1) + "text s\ntext d\n" + zeige(2) + "text z\n", liga(4, {}));
  EXPECT_EQ(l.text(2, 29, 0, 30), " Noch kein Spieltag eingegeben");
  EXPECT_EQ(l.zeile(2, 0), l.zeile(1, 0));
}

TEST(Ueberblick, BlaetternAnDenEnden) {
  auto l = laufen(laden + "text s\ntext d\n" + zeige(1) + "taste PgUp\n" + zeige(2) + "taste PgDn 2\n" + zeige(3) +
                      "taste PgDn\n" + zeige(4) + "taste Alt-T\n" + zeige(5) + "text x\n" + "taste Esc\n" + zeige(6) +
                      "text x\ntext n\n" + zeige(7) + "taste Esc\ntext J\ntext z\n" + zeige(8),
                  liga(4, saison(4, 3)));
  EXPECT_EQ(l.text(1, 12, 17, 11), "1. Spieltag");
  EXPECT_EQ(l.text(2, 12, 17, 11), "1. Spieltag");
  EXPECT_EQ(l.text(3, 12, 17, 11), "3. Spieltag");
  EXPECT_EQ(l.text(4, 12, 17, 11), "3. Spieltag");
  EXPECT_EQ(l.text(5, 2, 3, 14), "Pl. Mannschaft");  // the table after match day 3
  EXPECT_EQ(l.text(6, 29, 0, 30), " Durchblättern beenden ? (J/N)");
  EXPECT_EQ(l.text(7, 29, 0, 30), std::string(30, ' '));  // N: row 29 as before, still browsing
  EXPECT_EQ(l.text(7, 12, 17, 11), "3. Spieltag");
  for (int zl = 16; zl <= 24; ++zl) EXPECT_EQ(l.text(8, zl, 3, 18), std::string(18, ' '));  // emptied on leaving
  EXPECT_EQ(l.text(8, 12, 17, 11), std::string(11, ' '));
}

TEST(Ueberblick, DieTabelleNachDemSpieltag) {
  auto tage = saison(4, 3);
  auto l = laufen(laden + "text s\ntext d\ntaste PgDn\ntaste Alt-T\n" + zeige(1) + "text x\ntaste Esc\ntext j\ntext z\n",
                  liga(4, tage));
  auto tab = tabellen(4, "    ", tage)[1];
  for (int r = 0; r < 4; ++r) {
    const zeile& z = tab.first[tab.second[r]];
    std::string zl = l.zeile(1, 4 + r);
    EXPECT_EQ(zeichen_ab(zl, 7, 6), teams(4)[tab.second[r]]) << r;
    EXPECT_EQ(zeichen_ab(zl, 26, 1), std::to_string(z.games)) << r;
    EXPECT_EQ(zeichen_ab(zl, 44, 1), std::to_string(z.plgoal % 10)) << r;
    EXPECT_EQ(zeichen_ab(zl, 53, 1), std::to_string(z.plpoint % 10)) << r;
  }
}

}  // namespace
