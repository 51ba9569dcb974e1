// Player names through the user interface (M in the main menu): the window
// names the team; stored names stay as they are, new ones are added after
// them, and the player file changes only in the chosen team's record, only
// when the list is confirmed.
#include <gtest/gtest.h>

#include <filesystem>

#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

namespace fs = std::filesystem;
using namespace liga_bau;

namespace {

const std::string laden = "taste Enter\ntext l\ntaste Tab\ntaste Enter\n";  // the first league file in C:\ .

// Team t chosen in the player entry.
std::string team(int t) { return "text m\n" + (t > 0 ? "taste PgDn " + std::to_string(t) + "\n" : "") + "taste Enter\n"; }

std::vector<std::string> namen(const std::string& vorn, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(vorn + std::to_string(i));
  return v;
}

// A league of 3 teams whose player file holds these records.
std::map<std::string, std::string> liga(const std::string& spr) {
  return {{"LIGA.STL", staffeldatei("Testliga", teams(3), "", 0)}, {"LIGA.SPR", spr}, {"LIGA.SPT", ""}};
}

std::vector<std::string> felder(const std::vector<std::string>& n) {
  std::vector<std::string> f;
  for (const std::string& s : n) f.push_back(spielerfeld(s));
  return f;
}

std::string drei(const std::string& a, const std::string& b, const std::string& c) { return a + b + c; }

lauf laufen(const std::string& skript, const std::map<std::string, std::string>& dateien) {
  return programm_laufen(laden + skript, dateien, {"--datum", "2026-12-22"});
}

TEST(Spielernamen, GespeicherteBleibenNeueKommenDahinter) {
  const auto fuenf = namen("Stamm ", 5);
  const std::string zwanzig = "Zwanzig Zeichen Lang";  // fills the field
  auto l = laufen(team(1) + "text X\n" + zeige(1) + "taste Down 5\ntext " + zwanzig + "\n" + zeige(2) +
                      "taste F5\ntext j\n" + zeige(3),
                  liga(drei(spielersatz({}), spielersatz(fuenf), spielersatz({"Andere"}))));
  EXPECT_EQ(l.text(1, 11, 59, 20), "Stamm 1             ");  // typing on a stored name does nothing
  EXPECT_EQ(l.text(2, 16, 58, 20), "<" + zwanzig.substr(0, 19));  // the cursor stands on the last cell
  auto mit = fuenf;
  mit.push_back(zwanzig);
  EXPECT_EQ(l.datei("LIGA.SPR"), drei(spielersatz({}), spielersatz(mit), spielersatz({"Andere"})));
  EXPECT_EQ(l.text(3, 29, 0, 30), std::string(30, ' '));  // the screen is gone, no message
}

// The list's window names the team whose names are being typed, under its
// heading; the next opening for another team names that one.
TEST(Spielernamen, DasFensterNenntDieMannschaft) {
  auto l = laufen(team(0) + zeige(1) + "taste Esc\ntext j\n" + team(2) + zeige(2) + "taste Esc\ntext j\n",
                  liga(spielerdatei(3)));
  EXPECT_EQ(l.text(1, 9, 55, 22), "Spieler der Mannschaft");
  EXPECT_EQ(l.text(1, 10, 55, 19), "Team A             ");
  EXPECT_EQ(l.text(2, 10, 55, 19), "Team C             ");
}

TEST(Spielernamen, AbschlussPruefungen) {
  const std::string leer = spielerdatei(3);
  struct fall {
    const char* was;
    std::string tasten;
    const char* meldung;  // in the message row at the screen
    std::string datei;    // the player file afterwards
  } faelle[] = {
      {"Lücke", "text Eins\ntaste Down 2\ntext Drei\ntaste F5\n", " Leerfeld(er) entfernen", leer},
      {"Lücke gefüllt", "text Eins\ntaste Down 2\ntext Drei\ntaste F5\ntaste Up\ntext Zwei\ntaste F5\ntext j\n", "",
       drei(spielersatz({}), spielersatz({"Eins", "Zwei", "Drei"}), spielersatz({}))},
      {"keine Namen", "taste F5\n", " Keine Spielernamen eingegeben", leer},
      {"Frage mit N", "text Eins\ntaste F5\ntext x\ntext n\ntaste Esc\ntext j\n", "", leer},
      // the field is edited again from its start
      {"Esc und N, dann J", "text Eins\ntaste Esc\ntext n\ntext Zwo\ntaste F5\ntext j\n", "",
       drei(spielersatz({}), spielersatz({"Zwos"}), spielersatz({}))},
      {"Esc und J verwirft", "text Eins\ntaste Enter\ntext Zwei\ntaste Esc\ntext j\n", "", leer},
  };
  for (const fall& f : faelle) {
    auto l = laufen(team(1) + f.tasten + zeige(1), liga(leer));
    std::string m = f.meldung;
    if (!m.empty()) {
      EXPECT_EQ(l.text(1, 29, 0, static_cast<int>(zeichenzahl(m))), m) << f.was << l.zeile(1, 29);
    }
    EXPECT_EQ(l.datei("LIGA.SPR"), f.datei) << f.was;
  }
}

TEST(Spielernamen, EscUndNZeigtDieGetipptenNamenWeiter) {
  auto l = laufen(team(0) + "text Alpha\ntaste Enter\ntext Beta\ntaste Esc\n" + zeige(1) + "text q\ntext n\n" + zeige(2) +
                      "taste Esc\ntext J\n" + team(0) + zeige(3),
                  liga(spielerdatei(3)));
  EXPECT_EQ(l.text(1, 29, 0, 26), " Eingabe abbrechen ? (J/N)");
  EXPECT_EQ(l.text(2, 29, 0, 26), std::string(26, ' '));  // other keys are ignored, N goes on
  EXPECT_EQ(l.text(2, 11, 59, 5), "Alpha");
  EXPECT_EQ(l.text(2, 12, 60, 3), "eta");  // the field is edited again, the cursor on its first cell
  EXPECT_EQ(l.text(3, 11, 60, 4), "    ");  // discarded: the list is empty again
  EXPECT_EQ(l.text(3, 12, 59, 4), "    ");
  EXPECT_EQ(l.datei("LIGA.SPR"), spielerdatei(3));
}

TEST(Spielernamen, DieListeRolltMitNummern) {
  std::string tippen;
  for (int i = 1; i <= 19; ++i) tippen += "text N" + std::to_string(i) + "\ntaste Enter\n";
  auto l = laufen(team(2) + tippen + zeige(1) + "taste Up 17\n" + zeige(2) + "taste Up\n" + zeige(3) + "taste Up\n" +
                      zeige(4) + "taste Down 39\ntext Letzter\ntaste Down\n" + zeige(5),
                  liga(spielerdatei(3)));
  // past row 28 the list shows numbers; the new position is the bottom row
  EXPECT_EQ(l.text(1, 28, 54, 5), "(20)<");
  EXPECT_EQ(l.text(1, 27, 54, 8), "(19) N19");
  EXPECT_EQ(l.text(1, 11, 54, 7), "(3)  N3");
  EXPECT_EQ(l.text(2, 11, 54, 5), "(3) <");  // up to the top row: no scrolling yet
  EXPECT_EQ(l.text(3, 11, 54, 5), "(2) <");  // one further: the list moves down by one
  EXPECT_EQ(l.text(3, 12, 54, 7), "(3)  N3");
  EXPECT_EQ(l.text(4, 11, 54, 5), "(1) <");
  // index 39 is the last position; Down there keeps it
  EXPECT_EQ(l.text(5, 28, 54, 5), "(40)<");
  EXPECT_EQ(l.text(5, 28, 60, 6), "etzter");  // edited again from its first cell
  EXPECT_EQ(l.text(5, 27, 54, 5), "(39) ");
}

TEST(Spielernamen, VierzigNamenUndDerLetztePlatz) {
  auto neununddreissig = namen("S", 39);
  auto l = laufen(team(0) + "taste Down 39\ntext Nummer Vierzig\ntaste Down\ntaste F5\ntext j\n",
                  liga(drei(spielersatz(neununddreissig), spielersatz({}), spielersatz({}))));
  auto alle = neununddreissig;
  alle.push_back("Nummer Vierzig");
  EXPECT_EQ(l.datei("LIGA.SPR"), drei(spielersatz(alle), spielersatz({}), spielersatz({})));
}

TEST(Spielernamen, MannschaftswahlOhneUmlauf) {
  auto l = laufen("text m\ntaste PgUp\ntext x\ntaste PgDn 5\n" + zeige(1) + "taste Enter\ntext Ende\ntaste F5\ntext j\n",
                  liga(spielerdatei(3)));
  EXPECT_NE(l.zeile(1, 29).find("=Mannschaft auswählen"), std::string::npos);
  EXPECT_NE(l.zeile(1, 29).find("= Auswahl beenden"), std::string::npos);
  EXPECT_EQ(l.datei("LIGA.SPR"), drei(spielersatz({}), spielersatz({}), spielersatz({"Ende"})));  // the last team
}

TEST(Spielernamen, FehlendeDateiWirdAngelegt) {
  auto d = liga("");
  d.erase("LIGA.SPR");
  auto l = laufen(team(2) + zeige(1) + "taste Esc\ntext j\n", d);
  EXPECT_EQ(l.datei("LIGA.SPR"), spielerdatei(3));  // 3 empty records of 842 bytes
  EXPECT_EQ(l.text(1, 29, 0, 30), std::string(30, ' '));
}

TEST(Spielernamen, BeschaedigteDateiWirdGemeldetUndNichtGeschrieben) {
  const std::string fuenf = spielersatz(namen("P", 5));
  struct fall {
    const char* was;
    std::string datei;
    int team;
    const char* meldung;
    int gezeigt;  // names shown as stored (not editable)
  } faelle[] = {
      {"Zahl 50", drei(spielersatz(50, felder(namen("P", 40))), fuenf, fuenf), 0,
       " Spielerdatei beschädigt: 40 Namen von Team A gelesen", 40},
      {"Zahl -3", drei(fuenf, spielersatz(-3, {spielerfeld("Alt")}), fuenf), 1,
       " Spielerdatei beschädigt: 0 Namen von Team B gelesen", 0},
      {"Satz abgeschnitten", drei(fuenf, fuenf, fuenf).substr(0, 2 * 842 + 2 + 3 * 21 + 10), 2,
       " Spielerdatei beschädigt: 3 Namen von Team C gelesen", 3},
      {"Datei zu kurz", drei(fuenf, fuenf, ""), 0, " Spielerdatei beschädigt: 5 Namen von Team A gelesen", 5},
      {"Satz fehlt", drei(fuenf, fuenf, ""), 2, " Spielerdatei beschädigt: 0 Namen von Team C gelesen", 0},
  };
  for (const fall& f : faelle) {
    auto l = laufen("text m\n" + (f.team ? "taste PgDn " + std::to_string(f.team) + "\n" : "") + "taste Enter\n" +
                        zeige(1) + "text Neu\n" + zeige(2) +
                        (f.gezeigt ? "taste Down " + std::to_string(f.gezeigt) + "\n" : "") + "text Neu\n" + zeige(3) + "taste Esc\ntext j\n",
                    liga(f.datei));
    EXPECT_EQ(l.text(1, 29, 0, static_cast<int>(zeichenzahl(f.meldung))), f.meldung) << f.was << l.zeile(1, 29);
    EXPECT_EQ(l.datei("LIGA.SPR"), f.datei) << f.was;  // nothing written
    if (f.gezeigt > 0) {
      EXPECT_EQ(l.text(2, 11, 59, 3), "P1 ") << f.was;  // a stored name cannot be typed over
    }
    if (f.gezeigt < 18) {
      EXPECT_EQ(l.text(3, 11 + f.gezeigt, 59, 3), "Neu") << f.was;  // the first free place can
    }
  }
}

}  // namespace
