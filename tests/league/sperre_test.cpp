// Two programs on one league: the one that has it open holds its lock, a
// second one is refused; and a program that finds the files changed behind
// its back (by one that takes no lock) stores nothing over them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "../../src/league/dateien.h"
#include "../../src/league/satz.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/saison.h"
#include "../../src/matchday/tabelle.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../szenario/lauf.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class ZweiProgramme : public MitProgramm {
 protected:
  std::string dir;  // drive C: of this process and of the other program
  void SetUp() override {
    MitProgramm::SetUp();
    dir = c + "/geteilt";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    datei_schreiben(dir + "/LIGA.STL", staffeldatei("Geteilt", teams(4), "", 2));
    datei_schreiben(dir + "/LIGA.SPT", spieltagdatei(4, "    ", saison(4, 2)));
    datei_schreiben(dir + "/LIGA.SPR", spielerdatei(4));
  }
  // The other program: loads the league, tries to enter a match day A-B 1:0.
  lauf_ergebnis anderes_programm() {
    return tabelle_laufen("taste Enter\ntext l\ntaste Tab\ntaste Enter\nschirm s1.txt\ntext s\nschirm s2.txt\n"
                          "text e\n" + paarungen_tippen({{0, 1, 1, 0}}) + "taste F4\ntext j\ntaste F4 2\ntext n\ntext z\n",
                          {"--datum", "2026-12-22"}, dir);
  }
  std::string zeile(const char* schirm, int zl) {
    auto s = textzeilen(datei_lesen(dir + "/" + schirm));
    return s.size() == 30 ? s[zl] : "<kein Schirm>";
  }
};

TEST_F(ZweiProgramme, DieZweiteBekommtDieStaffelNicht) {
  ASSERT_EQ(load_stfl_pfad("C:\\GETEILT\\LIGA.STL"), 1);  // this process has it open
  std::string stl = datei_lesen(dir + "/LIGA.STL"), spt = datei_lesen(dir + "/LIGA.SPT");
  auto e = anderes_programm();
  EXPECT_EQ(e.status, 0);
  const std::string abgewiesen = " Staffeldatei ist schon in einem anderen Programm geöffnet";
  EXPECT_EQ(zeichen_ab(zeile("s1.txt", 29), 0, static_cast<int>(zeichenzahl(abgewiesen))), abgewiesen);
  EXPECT_EQ(zeichen_ab(zeile("s2.txt", 29), 0, 31), " Keine Staffeldatei im Speicher");
  EXPECT_EQ(datei_lesen(dir + "/LIGA.STL"), stl);
  EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), spt);

  // this one stores its match day where it belongs
  ASSERT_EQ(load_l_sptg(), 1);
  sptginh[0] = {2, 3, 4, 0, -1, -1};
  anz_paar = 1;
  maketab();
  ASSERT_EQ(save_new_sptg(), 1);
  EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT").size(), 3u * satzgroesse(4));

  // once it lets the league go, the other program gets it and adds the fourth
  dos_sperre_loesen();
  e = anderes_programm();
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(zeichen_ab(zeile("s1.txt", 29), 0, 3), " OK");
  EXPECT_EQ(datei_lesen(dir + "/LIGA.STL").substr(37, 2), wort(4));
  std::string neu = datei_lesen(dir + "/LIGA.SPT");
  ASSERT_EQ(neu.size(), 4u * satzgroesse(4));
  EXPECT_EQ(neu.substr(2 * satzgroesse(4) + 33, 8), wort(2) + wort(3) + wort(4) + wort(0));  // ours, kept
  EXPECT_EQ(neu.substr(3 * satzgroesse(4) + 33, 8), wort(0) + wort(1) + wort(1) + wort(0));  // its own
}

TEST_F(ZweiProgramme, GeaenderteDateienWerdenNichtUeberschrieben) {
  // A program that takes no lock stored a third match day after this one
  // loaded the league: the count, or only the length of the match-day file.
  std::string spt3 = spieltagdatei(4, "    ", saison(4, 3));
  struct fall {
    const char* was;
    std::string stl, spt;
  } faelle[] = {
      {"ein Spieltag mehr", staffeldatei("Geteilt", teams(4), "", 3), spt3},
      {"nur die Spieltagdatei länger", staffeldatei("Geteilt", teams(4), "", 2), spt3},
      {"nur die Zahl anders", staffeldatei("Geteilt", teams(4), "", 3), spieltagdatei(4, "    ", saison(4, 2))},
  };
  for (const fall& f : faelle) {
    SetUp();
    ASSERT_EQ(load_stfl_pfad("C:\\GETEILT\\LIGA.STL"), 1) << f.was;
    datei_schreiben(dir + "/LIGA.STL", f.stl);
    datei_schreiben(dir + "/LIGA.SPT", f.spt);
    ASSERT_EQ(load_l_sptg(), 1);
    sptginh[0] = {2, 3, 4, 0, -1, -1};
    anz_paar = 1;
    maketab();
    int r = -1;
    auto texte = meldungsfolge([&] { r = save_new_sptg(); });
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(texte, (std::vector<std::string>{" Staffel wurde inzwischen von einem anderen Programm geändert",
                                               " Spieltag nicht gespeichert"}))
        << f.was;
    EXPECT_EQ(datei_lesen(dir + "/LIGA.STL"), f.stl) << f.was;
    EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), f.spt) << f.was;
    EXPECT_EQ(anzsptg, 2) << f.was;
    // the tables of later match days are not written over either
    std::string vorher = datei_lesen(dir + "/LIGA.SPT");
    EXPECT_EQ(tabellen_nachrechnen(0), 0) << f.was;
    EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), vorher) << f.was;
    dos_sperre_loesen();
  }
}

}  // namespace
