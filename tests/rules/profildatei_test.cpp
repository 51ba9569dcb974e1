// The rule profile's file: the shipped profiles written and read back, a
// file as a user writes it (comments, blanks, LF or CR LF), and every kind
// of damage refused with the line named and the profile left as it was.
#include "../../src/rules/profildatei.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Checks that rule profiles survive being written by profil_text and read by profil_lesen, that
// loosely typed files are accepted and that damaged ones are refused. The helper compares two
// profiles member by member, with the order of the criteria counting. It serves both the round
// trip and the proof that a failed read left its target alone. An empty string from profil_lesen
// means success, otherwise it is the message.
bool gleich(const wertungsprofil& a, const wertungsprofil& b) {
  return a.name == b.name && a.kriterien == b.kriterien && a.entscheidende_plaetze == b.entscheidende_plaetze &&
         a.gleichstand == b.gleichstand;
}

TEST(Profildatei, MitgelieferteHinUndZurueck) {
  std::vector<wertungsprofil> alle = mitgelieferte_profile();
  // Stops the test if the number differs, since alle[1] is used further down.
  ASSERT_EQ(alle.size(), 4u);
  for (const wertungsprofil& p : alle) {
    wertungsprofil zurueck;
    EXPECT_EQ(profil_lesen(profil_text(p), 18, &zurueck), "") << p.name;
    EXPECT_TRUE(gleich(zurueck, p)) << p.name;
  }
  wertungsprofil mit_plaetzen = alle[1];
  // Places are counted from 1 in memory as in the file, unlike the teams and match days of the
  // decisions.
  mit_plaetzen.entscheidende_plaetze = {1, 2, 15, 16};
  // Compares the exact text, including CR LF after each line and the order of the entries.
  EXPECT_EQ(profil_text(mit_plaetzen),
            "name: Direkter Vergleich zuerst\r\nkriterien: punkte, direkter_vergleich, tordifferenz, tore\r\n"
            "plaetze: 1, 2, 15, 16\r\ngleichstand: Entscheidungsspiel\r\n");
}

TEST(Profildatei, WieEinNutzerSieSchreibt) {
  wertungsprofil p;
  // Place 14 is accepted because the league is read with 14 teams. The last line has no line end
  // and must still count.
  ASSERT_EQ(profil_lesen("# Kreisliga\n\n  name :  Kreis  \nkriterien:punkte ,direkter_vergleich,tore\r\n"
                         "plaetze: 1,14\ngleichstand: Los",
                         14, &p),
            "");
  EXPECT_EQ(p.name, "Kreis");
  EXPECT_EQ(p.kriterien, (std::vector<kriterium>{kriterium::punkte, kriterium::direkter_vergleich, kriterium::tore}));
  EXPECT_EQ(p.entscheidende_plaetze, (std::vector<int>{1, 14}));
  EXPECT_EQ(p.gleichstand, "Los");
}

TEST(Profildatei, FehlerNennenDieZeileUndAendernNichts) {
  struct fall {
    std::string text;
    std::string meldung;
  } faelle[] = {
      {"name: x\n", "Wertungsprofil: keine Kriterien"},
      {"", "Wertungsprofil: keine Kriterien"},
      {"kriterien: punkte\nfarbe: rot\n", "Wertungsprofil, Zeile 2: unbekannter Eintrag \"farbe\""},
      {"kriterien: punkte, glueck\n", "Wertungsprofil, Zeile 1: unbekanntes Kriterium \"glueck\""},
      {"kriterien: punkte,,tore\n", "Wertungsprofil, Zeile 1: unbekanntes Kriterium \"\""},
      {"kriterien: tore, punkte, tore\n", "Wertungsprofil, Zeile 1: Kriterium \"tore\" doppelt"},
      {"kriterien: punkte\nplaetze: 0\n", "Wertungsprofil, Zeile 2: Platz \"0\" gibt es nicht (1 bis 16)"},
      {"kriterien: punkte\nplaetze: 17\n", "Wertungsprofil, Zeile 2: Platz \"17\" gibt es nicht (1 bis 16)"},
      {"kriterien: punkte\nplaetze: -1\n", "Wertungsprofil, Zeile 2: Platz \"-1\" gibt es nicht (1 bis 16)"},
      {"kriterien: punkte\nplaetze: 99999999999\n",
       "Wertungsprofil, Zeile 2: Platz \"99999999999\" gibt es nicht (1 bis 16)"},
      {"kriterien: punkte\nplaetze: 3, 3\n", "Wertungsprofil, Zeile 2: Platz 3 doppelt"},
      {"kriterien: punkte\ngleichstand: Würfeln\n", "Wertungsprofil, Zeile 2: \"Entscheidungsspiel\" oder \"Los\" erwartet"},
      {"kriterien punkte\n", "Wertungsprofil, Zeile 1: \"Eintrag: Wert\" erwartet"},
      {"name: " + std::string(41, 'x') + "\nkriterien: punkte\n", "Wertungsprofil, Zeile 1: der Name ist länger als 40 Zeichen"},
      {"kriterien: punkte\nname: a\0b\n"s, "Wertungsprofil, Zeile 2: unlesbare Zeichen"},
      {"# " + std::string(profil_max_bytes, '#') + "\nkriterien: punkte\n", "Wertungsprofil: die Datei ist zu lang"},
  };
  for (const fall& f : faelle) {
    // Starts from a filled profile so that a partial change shows. In the case with "farbe", the
    // valid criteria line comes before the error and must not be kept.
    wertungsprofil p = mitgelieferte_profile()[2];
    // Read for 16 teams, which makes 17 the first place too high.
    EXPECT_EQ(profil_lesen(f.text, 16, &p), f.meldung) << f.text;
    EXPECT_TRUE(gleich(p, mitgelieferte_profile()[2])) << f.text;
  }
}

}  // namespace
