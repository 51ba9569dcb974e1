// A team's goal screen over stored entries that do not fit the player list:
// what cannot be shown stays empty, and viewing changes nothing. A team's
// caution screen keeps no mark without a player.
#include "../../src/matchday/tore_verwarnungen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "../../src/league/spieler.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../../src/ui/tasten.h"
#include "../../src/ui/textschirm.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class Torschirm : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    liga_offen("C:\\TORE.STL", 2);
    datei_schreiben(c + "/TORE.SPR", spielersatz({"P1", "P2", "P3", "P4", "P5"}) + spielersatz({}));
    sptginh[0] = {0, 1, 2, 1, -1, -1};
    anz_paar = 1;
  }
  // The screen while the team's goal screen waits for its first key, and the key that closed it.
  std::vector<std::string> zeigen(int man_nr, int seite, int* taste) {
    skript("schirm " + c + "/t.txt\ntaste F4\n");
    *taste = torsch_inp(man_nr, seite);
    return textzeilen(datei_lesen(c + "/t.txt"));
  }
};

TEST_F(Torschirm, GespeicherteWerteAusserhalbDerListeBleibenLeer) {
  std::string block = tor(39, "129", "7", "1234", 9) + tor(4, "1", "0", minute("45"), 4) + tor(-1, "", "", "", -1);
  block.resize(210, '\0');
  std::memcpy(torsch_sppl_ptr, block.data(), block.size());
  int taste = 0;
  auto s = zeigen(0, 0, &taste);
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(taste, K_F4);
  EXPECT_EQ(zeichen_ab(s[7], 2, 20), std::string(20, ' '));  // player 39 of a list of 5
  EXPECT_EQ(zeichen_ab(s[7], 25, 3), "123");                 // a text without its zero: its width only
  EXPECT_EQ(zeichen_ab(s[7], 30, 2), "12");
  EXPECT_EQ(zeichen_ab(s[7], 37, 15), std::string(15, ' '));  // goal type 9 is none
  EXPECT_EQ(zeichen_ab(s[8], 2, 20), "P5                  ");
  EXPECT_EQ(zeichen_ab(s[8], 25, 3), "45 ");
  EXPECT_EQ(zeichen_ab(s[8], 30, 2), " 1");  // the home score right-aligned
  EXPECT_EQ(zeichen_ab(s[8], 33, 2), "0 ");
  EXPECT_EQ(zeichen_ab(s[8], 37, 8), "Eigentor");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(torsch_sppl_ptr), 210), block);  // viewing changes nothing
  EXPECT_EQ(sptginh[0].hzeit_ergb1, -1);
  EXPECT_EQ(sptginh[0].hzeit_ergb2, -1);
}

TEST_F(Torschirm, OhneSpielerdateiEineLeereListe) {
  std::filesystem::remove(c + "/TORE.SPR");
  std::memset(splrinh, ' ', sizeof splrinh);
  std::memcpy(splrinh[0].feld, "Voriger", 7);  // the list of the team shown before
  anzsplr = 1;
  dos_stoerung_setzen(DOS_STOER_OEFFNEN, 2, 0);  // the file is missing, and making it fails
  int taste = 0;
  auto s = zeigen(1, 1, &taste);
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(zeichen_ab(s[11], 59, 20), std::string(20, ' '));
  EXPECT_EQ(anzsplr, 0);
  EXPECT_EQ(taste, K_F4);
}

// A card is a player's: marking one in an entry without a player is
// refused with a word, taking the player out takes his marks with him, and
// marks a file holds for nobody are not kept.
TEST_F(Torschirm, KeineVerwarnungOhneSpieler) {
  auto block = [](std::vector<std::string> e) {
    e.resize(13, keine_karte());
    std::string b;
    for (const std::string& k : e) b += k;
    return b;
  };
  const std::string leer = block({});
  const char* hinweis = " Erst den Spieler wählen, dann die Verwarnung markieren.";
  struct fall {
    const char* was;
    std::string vorher, tasten, nachher;
    bool hinweis;
  } faelle[] = {
      {"Gelb in einer leeren Zeile", leer, "taste Right\ntaste Ins\ntaste F4\n", leer, true},
      {"Rot in der dritten Zeile", leer, "taste Down 2\ntaste Right 4\ntaste Ins\ntaste F4\n", leer, true},
      {"erst der Spieler, dann Gelb", leer, "taste Ins\ntaste Right\ntaste Ins\ntaste F4\n",
       block({karte(0, 1, 0, 0, 0)}), false},
      {"der Spieler mit Gelb und Rot gelöscht", leer,
       "taste Ins\ntaste Right\ntaste Ins\ntaste Right 3\ntaste Ins\ntaste Left 4\ntaste Del\ntaste F4\n", leer,
       false},
      {"der Spieler gelöscht, Gelb danach", leer,
       "taste Ins\ntaste Left\ntaste Del\ntaste Right\ntaste Ins\ntaste F4\n", leer, true},
      {"gespeicherte Marken ohne Spieler", block({karte(3, 0, 0, 1, 0), keine_karte(), karte(-1, 1, 1, 0, 1)}),
       "taste F4\n", block({karte(3, 0, 0, 1, 0)}), false},
  };
  for (const fall& f : faelle) {
    std::memcpy(verw_sppl_ptr, f.vorher.data(), f.vorher.size());
    wr_char(mldg_zl, 0, 219, color15, 80);  // the message row as the main screen has it
    skript(f.tasten);
    int taste = 0;
    std::vector<std::string> texte = meldungsfolge([&] { taste = verw_inp(0, 0); });
    EXPECT_EQ(taste, K_F4) << f.was;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(verw_sppl_ptr), 78), f.nachher) << f.was;
    bool gesagt = std::find(texte.begin(), texte.end(), hinweis) != texte.end();
    EXPECT_EQ(gesagt, f.hinweis) << f.was;
  }
  // on the screen, a stored mark of nobody is not shown either
  std::string b = block({keine_karte(), keine_karte(), karte(-1, 1, 1, 1, 1)});
  std::memcpy(verw_sppl_ptr, b.data(), b.size());
  skript("schirm " + c + "/v.txt\ntaste F4\n");
  verw_inp(0, 0);
  auto s = textzeilen(datei_lesen(c + "/v.txt"));
  ASSERT_EQ(s.size(), 30u);
  for (int sp : {25, 31, 37, 42}) EXPECT_EQ(zeichen_ab(s[8], sp, 1), " ") << "Spalte " << sp;
}

}  // namespace
