// The message row and the submenu chooser.
#include "../../src/ui/auswahl.h"
#include "../../src/ui/meldungen.h"

#include <gtest/gtest.h>

#include "../../src/platform/bios.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/grafik.h"
#include "../../src/ui/fenster.h"
#include "../../src/ui/mausbedienung.h"
#include "../../src/ui/textschirm.h"
#include "../testhilfe.h"

namespace {

// The match-day menu: six items at column 22, rows 2 to 12.
u_ch menue[] = {
    {'1', "Spieltag eingeben", 17, 2, 22, 1, 31, 'e', 'e'},
    {'2', "Spieltag einf\x81gen", 17, 4, 22, 1, 34, 'f', 'f'},
    {'3', "Spieltag korrigieren", 20, 6, 22, 1, 31, 'k', 'k'},
    {'4', "Spieltag l\x94schen", 16, 8, 22, 1, 31, 'l', 'l'},
    {'5', "Spieltage durchbl\x84ttern", 23, 10, 22, 1, 32, 'd', 'd'},
    {'6', "Zur\x81" "ck", 6, 12, 22, 1, 22, 'Z', 'z'},
    {0, nullptr, 0, 0, 0, 0, 0, 0, 0},
};
const char* const hilfen[] = {"Neuer Spieltag eingeben", "Neuer Spieltag einf\x81gen",
                              "Schon eingegebener Spieltag korrigieren", "Eingegebener Spieltag l\x94schen",
                              "Spieltage einsehen und drucken", "Zur\x81" "ck"};

class Menue : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    frisch();
    VWOPEN(fenster_spieltagmenue, text_spieltagmenue);
  }
  void TearDown() override { VWCLOSE(fenster_spieltagmenue); }
  // Runs the chooser with a script; the key it returned and the item chosen.
  std::pair<int, int> waehlen(const std::string& tasten, int start = '1') {
    skript(tasten);
    int sel = start;
    int code = ausw_menue2(menue, &sel, 5, hilfen);
    return {code, sel};
  }
  // The colour of the item text's first letter (its first set pixel).
  int farbe_von(int zeile) {
    for (int y = zeile * 16; y < zeile * 16 + 16; ++y)
      for (int x = 22 * 8; x < 23 * 8; ++x)
        if (getpixel(x, y) != color6) return getpixel(x, y);
    return -1;
  }
};

TEST_F(Menue, TastenUndIhreErgebnisse) {
  struct { const char* tasten; int start; int code; int sel; } faelle[] = {
      {"taste Enter", '1', 13, '1'},
      {"taste Down\ntaste Enter", '1', 13, '2'},
      {"taste Up\ntaste Enter", '1', 13, '6'},      // from the first to the last
      {"taste Down\ntaste Enter", '6', 13, '1'},    // from the last to the first
      {"taste Up 7\ntaste Enter", '1', 13, '6'},   // seven steps round six items
      {"text k", '1', 13, '3'},                     // the hot letter chooses at once
      {"text K\ntext Z\ntaste Esc", '1', 27, '1'},  // upper case chooses nothing
      {"text z", '3', 13, '6'},
      {"text H\ntaste Enter", '1', 13, '1'},        // H (72) is a letter, not Up
      {"taste F1", '4', 59, '4'},
      {"taste Left", '2', 75, '2'},
      {"taste Right", '2', 77, '2'},
      {"taste Esc", '5', 27, '5'},
      {"taste Enter", 'x', 13, '1'},                // an unknown start: the first item
  };
  for (auto f : faelle) {
    auto [code, sel] = waehlen(f.tasten, f.start);
    EXPECT_EQ(code, f.code) << f.tasten;
    EXPECT_EQ(sel, f.sel) << f.tasten;
    EXPECT_EQ(MAUS_FLAG, 0) << f.tasten;
  }
}

TEST_F(Menue, AndereSondertastenPiepen) {
  unsigned long vorher = bios_glocken_anzahl();
  auto [code, sel] = waehlen("taste PgDn\ntaste F3\ntext q\ntaste Enter");
  EXPECT_EQ(code, 13);
  EXPECT_EQ(sel, '1');
  EXPECT_EQ(bios_glocken_anzahl(), vorher + 2);  // the letter q is silent
}

TEST_F(Menue, HervorhebungUndHilfezeile) {
  std::string pfad = neues_verzeichnis("menue") + "/s.txt";
  skript("taste Down 2\ntaste Up\nschirm " + pfad + "\ntaste Esc");
  int sel = '1';
  ausw_menue2(menue, &sel, 5, hilfen);
  std::string s = datei_lesen(pfad);
  // after three help lines only the last one stands, readable
  EXPECT_NE(s.find("\n Neuer Spieltag einfügen" + std::string(56, ' ') + "\n"), std::string::npos);
  EXPECT_EQ(farbe_von(4), color0);  // back to normal afterwards
  for (int i = 0; i < 6; ++i) {     // every hot letter green
    bool gruen = false;
    for (int y = menue[i].row * 16; y < menue[i].row * 16 + 16; ++y)
      for (int x = menue[i].bssp * 8; x < menue[i].bssp * 8 + 8; ++x) gruen |= getpixel(x, y) == color2;
    EXPECT_TRUE(gruen) << i;
  }
}

TEST_F(Menue, DieMausBewegtUndWaehlt) {
  mratio(8, 8);
  mhlimit(0, 639);
  mvlimit(0, 479);
  maus_setzen(300, 200);
  int dx, dy;
  mdelta(&dx, &dy);
  auto [code, sel] = waehlen("maus 300 210\nmaus 300 220\nklick 300 220");
  EXPECT_EQ(code, 13);
  EXPECT_EQ(sel, '3');  // two moves of 10 pixels down: two Down keys
  mratio(16, 16);
}

TEST_F(Menue, MeldungMitPiepUndZweiSekunden) {
  unsigned long vorher = bios_glocken_anzahl();
  std::string z = meldungszeile([] { pr_message("Keine Staffeldatei im Speicher"); });
  EXPECT_EQ(z, " Keine Staffeldatei im Speicher" + std::string(49, ' '));
  EXPECT_EQ(bios_glocken_anzahl(), vorher + 1);
  EXPECT_EQ(schirmzeile(29), std::string(80, ' '));  // blank again afterwards
  EXPECT_EQ(getpixel(8, 470), color15);
}

}  // namespace
