// The match-day overview leafing through a season whose match-day file
// fails to be read on the way: the error is said, the overview stays open,
// and it goes on with the match days that can be read.
#include "../../src/views/uebersicht.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/skript.h"
#include "../../src/ui/textschirm.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class Uebersicht : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    del_scr(0, 29, 0, 79, color15);  // the main screen's white, where black text can be read
    const std::vector<spieltag> tage = {{"Erster", "", "", {{0, 1, 2, 1}}},
                                        {"Zweiter", "", "", {{2, 3, 0, 4}}},
                                        {"Dritter", "", "", {{1, 2, 3, 3}}}};
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Blättern", teams(4), "", 3));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", tage));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(4));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  std::string zeige(int nr) { return "schirm " + c + "/u" + std::to_string(nr) + ".txt\n"; }
  std::vector<std::string> schirm(int nr) { return textzeilen(datei_lesen(c + "/u" + std::to_string(nr) + ".txt")); }
};

TEST_F(Uebersicht, EinLesefehlerBeimBlaetternLaesstDieUebersichtOffen) {
  const std::string fehler = stoerungstext(DOS_STOER_LESEN);
  // the first read shows match day 1, the second (Pg_Down to match day 2) fails
  dos_stoerung_setzen(DOS_STOER_LESEN, 2, 0);
  skript("taste PgDn\n" + zeige(1) + "taste PgDn\n" + zeige(2) + "taste PgUp 2\n" + zeige(3) +
         "taste Esc\ntext j\n");
  std::vector<std::string> texte = meldungsfolge([] { ausw_sptg(); });
  EXPECT_EQ(skript_rest(), 0);  // the overview took every key to the end
  EXPECT_EQ(texte, std::vector<std::string>{fehler});  // the error that happened, nothing else
  auto s1 = schirm(1), s2 = schirm(2), s3 = schirm(3);
  ASSERT_EQ(s1.size(), 30u);
  // still the overview's title; the match day that failed shows nothing
  EXPECT_EQ(zeichen_ab(s1[0], 0, 12), " ÜBERBLICK, ");
  EXPECT_EQ(zeichen_ab(s1[16], 3, 6), "      ");
  // the next match day reads again, and so does the first
  EXPECT_EQ(zeichen_ab(s2[12], 17, 7), "Dritter");
  EXPECT_EQ(zeichen_ab(s2[16], 3, 6), "Team B");
  EXPECT_EQ(zeichen_ab(s3[12], 17, 6), "Erster");
  EXPECT_EQ(zeichen_ab(s3[16], 3, 6), "Team A");
}

}  // namespace
