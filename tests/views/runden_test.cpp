// The tables of the first and the second round: the first the league's
// first match days of one round (anzman - 1 for an even number of teams),
// the second the match days after them, each computed here by the rule from
// zero over those days alone and compared with the table window's rows; the
// second round refused before it has a match day.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/platform/skript.h"
#include "../../src/views/heimbilanz.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// Four teams (a round of three match days), the fourth not counted; five match days.
const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}}, {"2. Spieltag", "", "", {{1, 2, 1, 1}, {3, 0, 3, 0}}},
    {"3. Spieltag", "", "", {{0, 2, 0, 1}, {1, 3, 2, 2}}}, {"4. Spieltag", "", "", {{1, 0, 3, 0}, {3, 2, 1, 0}}},
    {"5. Spieltag", "", "", {{2, 1, 2, 2}, {0, 3, 4, 0}}},
};
const std::string marken = "   *";

class Runden : public MitProgramm {
 protected:
  void liga(int anzahl) {
    std::vector<spieltag> gespeichert(tage.begin(), tage.begin() + anzahl);
    datei_schreiben(c + "/R.STL", staffeldatei("Runden", teams(4), marken, anzahl));
    datei_schreiben(c + "/R.SPT", spieltagdatei(4, marken, gespeichert));
    ASSERT_EQ(load_stfl_pfad("C:\\R.STL"), 1);
  }
  std::vector<std::string> zeigen(int (*ansicht)()) {
    std::string datei = c + "/runde.txt";
    skript("warte 1\nschirm " + datei + "\ntaste Esc\n");
    EXPECT_EQ(ansicht(), 1);
    return textzeilen(datei_lesen(datei));
  }
};

TEST_F(Runden, HinUndRueckrundeNachDerRegel) {
  liga(5);
  EXPECT_EQ(runde_spieltage(), 3);
  struct fall {
    const char* titel;
    int (*ansicht)();
    std::vector<spieltag> ueber;
  } faelle[] = {
      {"Hinrunde", hinrunde, {tage[0], tage[1], tage[2]}},
      {"Rückrunde", rueckrunde, {tage[3], tage[4]}},
  };
  for (const fall& f : faelle) {
    auto s = zeigen(f.ansicht);
    ASSERT_EQ(s.size(), 30u) << f.titel;
    EXPECT_EQ(zeichen_ab(s[0], 1, 9), std::string(f.titel) + (f.titel[0] == 'H' ? " " : "")) << f.titel;
    tabelle soll = tabellen(4, marken, f.ueber).back();  // from zero and team-number order over these days alone
    for (int r = 0; r < 4; ++r) {
      int t = soll.second[static_cast<size_t>(r)];
      const zeile& z = soll.first[static_cast<size_t>(t)];
      EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 7, 6), teams(4)[static_cast<size_t>(t)]) << f.titel << r;
      EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 26, 2), std::to_string(z.games) + " ") << f.titel << r;
      EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 52, 2),
                (z.plpoint < 10 ? " " : "") + std::to_string(z.plpoint))
          << f.titel << r;
    }
  }
}

TEST_F(Runden, DieRueckrundeErstNachDerHinrunde) {
  liga(3);
  std::vector<std::string> texte = meldungsfolge([&] {
    skript("warte 2100\n");
    EXPECT_EQ(rueckrunde(), 0);
  });
  EXPECT_EQ(texte, std::vector<std::string>{" Die Rückrunde hat noch keinen Spieltag"});
  EXPECT_EQ(zeigen(hinrunde).size(), 30u);  // the first round stands with its three match days
}

}  // namespace
