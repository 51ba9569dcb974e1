// The results grid: every stored result in its home row and away column,
// the diagonal filled, the names by their letters, a result too wide for its
// cell marked; the refusal without a match day, a damaged match day named.
#include "../../src/views/kreuztabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/satz.h"
#include "../../src/platform/skript.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// Four teams, three match days; C - D a second time with another result.
const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{1, 0, 10, 10}, {3, 2, 3, 1}}},
    {"3. Spieltag", "", "", {{0, 2, 1, 4}, {2, 3, 2, 2}}},
};

class Kreuztabelle : public MitProgramm {
 protected:
  void liga(const std::string& spt, int anzahl) {
    datei_schreiben(c + "/K.STL", staffeldatei("Kreuz", {"Anker", "Birke", "Eiche", "Linde"}, "    ", anzahl));
    datei_schreiben(c + "/K.SPT", spt);
    ASSERT_EQ(load_stfl_pfad("C:\\K.STL"), 1);
  }
  std::vector<uint8_t> bild;  // the grid's picture, palette indexes
  std::vector<std::string> zeigen() {
    std::string datei = c + "/kreuz.txt", png = c + "/kreuz.png";
    skript("warte 1\nschirm " + datei + "\nbild " + png + "\ntaste Esc\n");
    kreuztabelle();
    bild = png_lesen(png);
    return textzeilen(datei_lesen(datei));
  }
};

TEST_F(Kreuztabelle, JedesErgebnisInSeinerZeileUndSpalte) {
  liga(spieltagdatei(4, "    ", tage), 3);
  auto s = zeigen();
  ASSERT_EQ(s.size(), 30u);
  ASSERT_EQ(bild.size(), 640u * 480u);
  EXPECT_EQ(zeichen_ab(s[0], 1, 12), "Kreuztabelle");
  // five columns a team (4 teams: cells of four characters and a blank), from column 3
  EXPECT_EQ(zeichen_ab(s[2], 3, 20), " A    B    C    D   ");
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(zeichen_ab(s[4 + t], 1, 1), std::string(1, static_cast<char>('A' + t))) << t;
    for (int g = 0; g < 4; ++g) {
      std::string zelle = zeichen_ab(s[4 + t], 3 + 5 * g, 4);
      std::string text = g == 1 && t == 0 ? "2:1 " : g == 2 && t == 0 ? "1:4 " : g == 0 && t == 1 ? "**  "
                         : g == 3 && t == 2 ? "2:2 " : g == 2 && t == 3 ? "3:1 " : "    ";
      EXPECT_EQ(zelle, text) << "Zeile " << t << ", Spalte " << g;
      // a team's own cell is filled grey, every other one white (its last character is blank)
      EXPECT_EQ(bild[static_cast<size_t>((16 * (4 + t) + 8) * 640 + 8 * (3 + 5 * g + 3) + 4)], g == t ? 7 : 15)
          << "Zeile " << t << ", Spalte " << g;
    }
  }
  EXPECT_NE(s[8].find("** = zu breit"), std::string::npos);
  EXPECT_EQ(zeichen_ab(s[9], 1, 7), "A Anker");
  EXPECT_EQ(zeichen_ab(s[9], 21, 7), "B Birke");
  EXPECT_EQ(zeichen_ab(s[9], 61, 7), "D Linde");
  EXPECT_EQ(skript_rest(), 0);
}

TEST_F(Kreuztabelle, ZellenText) {
  struct fall {
    int heim, gast, breite;
    const char* soll;
  } faelle[] = {{2, 1, 4, "2:1"}, {0, 0, 4, "0:0"}, {10, 2, 4, "**"}, {10, 2, 5, "10:2"}, {10, 10, 5, "**"}};
  for (const fall& f : faelle) EXPECT_EQ(kreuz_zelle(f.heim, f.gast, f.breite), f.soll) << f.heim << ":" << f.gast;
}

TEST_F(Kreuztabelle, OhneSpieltagUndMitBeschaedigtem) {
  liga("", 0);
  EXPECT_EQ(meldungsfolge([&] {
              skript("warte 2100\n");
              EXPECT_EQ(kreuztabelle(), 0);
            }),
            std::vector<std::string>{" Noch kein Spieltag eingegeben"});
  std::string spt = spieltagdatei(4, "    ", tage);
  spt[satzgroesse(4) + satz_paare_ab] = 30;  // team 30 on match day 2
  liga(spt, 3);
  std::vector<std::string> texte = meldungsfolge([&] {
    skript("warte 2100\n");
    EXPECT_EQ(kreuztabelle(), 0);
  });
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Spieltag 2 der Spieltagdatei ist beschädigt"), texte.end());
}

}  // namespace
