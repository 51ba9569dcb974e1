// Two programs on one league: the one that has it open holds its lock, a
// second one is refused; and a program that finds the files changed behind
// its back (by one that takes no lock) stores nothing over them. The check
// and the export only read: they run beside the program that has the league
// open, are refused only while a save runs, and never complete a save that
// was stopped half-way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "../../src/league/dateien.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/satz.h"
#include "../../src/league/spieltagdatei.h"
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

TEST_F(ZweiProgramme, PruefenUndExportLesenNebenDemOffenenProgramm) {
  ASSERT_EQ(load_stfl_pfad("C:\\GETEILT\\LIGA.STL"), 1);  // this process has it open in its window
  const std::string stl = datei_lesen(dir + "/LIGA.STL"), spt = datei_lesen(dir + "/LIGA.SPT");
  auto pruefen = tabelle_laufen("", {"--pruefen", "LIGA.STL"}, dir);
  EXPECT_NE(pruefen.status, 2) << pruefen.fehler;
  EXPECT_EQ(pruefen.fehler.find("anderen Programm"), std::string::npos) << pruefen.fehler;
  auto ex = tabelle_laufen("", {"--export", "LIGA.STL", "netz"}, dir);
  EXPECT_EQ(ex.status, 0) << ex.fehler;
  EXPECT_TRUE(std::filesystem::exists(dir + "/netz/saison.json"));
  EXPECT_EQ(datei_lesen(dir + "/LIGA.STL"), stl);
  EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), spt);

  // a save running in the league's folder at this moment keeps both away
  int ordner = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(ordner, 0);
  ASSERT_EQ(::flock(ordner, LOCK_EX), 0);  // as the saving program holds it
  for (const std::vector<std::string>& befehl :
       {std::vector<std::string>{"--pruefen", "LIGA.STL"}, std::vector<std::string>{"--export", "LIGA.STL", "netz2"}}) {
    auto e = tabelle_laufen("", befehl, dir);
    EXPECT_EQ(e.status, 2) << befehl[0];
    EXPECT_NE(e.fehler.find("Staffel wird gerade von einem anderen Programm gespeichert"), std::string::npos)
        << befehl[0] << ": " << e.fehler;
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/netz2"));
  ::close(ordner);

  // and this program's own save waits for no reader once it has gone
  ASSERT_EQ(load_l_sptg(), 1);
  sptginh[0] = {2, 3, 4, 0, -1, -1};
  anz_paar = 1;
  maketab();
  EXPECT_EQ(save_new_sptg(), 1);
}

TEST_F(ZweiProgramme, EinHalbesSpeichernWirdVomPruefenNurGemeldet) {
  // A save of the season with a profile, stopped between its two files: the
  // plan and the new match-day file wait beside the old ones.
  const std::string spt_neu = spieltagdatei(4, "    ", saison(4, 3)), spt_alt = datei_lesen(dir + "/LIGA.SPT");
  const std::string stl = datei_lesen(dir + "/LIGA.STL");
  datei_schreiben(dir + "/LIGA.SPT.neu-ABCDEF", spt_neu);
  datei_schreiben(dir + "/LIGA.WRT", "name: Alt\r\nkriterien: punkte, tore\r\n");
  auto stand = [](const std::string& inhalt) {
    uint64_t h = 14695981039346656037ULL;
    for (unsigned char b : inhalt) h = (h ^ b) * 1099511628211ULL;
    char t[48];
    std::snprintf(t, sizeof t, "%zu:%016llx", inhalt.size(), static_cast<unsigned long long>(h));
    return std::string(t);
  };
  const std::string plan = "LIGA.SPT.neu-ABCDEF\tLIGA.SPT\t" + stand(spt_neu) + "\t" + stand(spt_alt) + "\n-\tLIGA.WRT\t-\t" +
                           stand(datei_lesen(dir + "/LIGA.WRT")) + "\nende\n";
  datei_schreiben(dir + "/LIGA.SPT.neu-plan", plan);
  for (const std::vector<std::string>& befehl :
       {std::vector<std::string>{"--pruefen", "LIGA.STL"}, std::vector<std::string>{"--export", "LIGA.STL", "netz"}}) {
    auto e = tabelle_laufen("", befehl, dir);
    EXPECT_EQ(e.status, 2) << befehl[0];
    EXPECT_NE(e.fehler.find("ein unterbrochenes Speichern ist noch nicht abgeschlossen"), std::string::npos)
        << befehl[0] << ": " << e.fehler;
    // nothing written: the plan, its new file and the old files as they were
    EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT.neu-plan"), plan) << befehl[0];
    EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT.neu-ABCDEF"), spt_neu) << befehl[0];
    EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), spt_alt) << befehl[0];
    EXPECT_EQ(datei_lesen(dir + "/LIGA.STL"), stl) << befehl[0];
    EXPECT_TRUE(std::filesystem::exists(dir + "/LIGA.WRT")) << befehl[0];
  }
  EXPECT_FALSE(std::filesystem::exists(dir + "/netz"));
  // the program that loads the league completes it
  ASSERT_EQ(load_stfl_pfad("C:\\GETEILT\\LIGA.STL"), 1);
  EXPECT_EQ(anzsptg, 3);
  EXPECT_EQ(datei_lesen(dir + "/LIGA.SPT"), spt_neu);
  EXPECT_FALSE(std::filesystem::exists(dir + "/LIGA.WRT"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/LIGA.SPT.neu-plan"));
  dos_sperre_loesen();
  auto e = tabelle_laufen("", {"--pruefen", "LIGA.STL"}, dir);
  EXPECT_NE(e.status, 2) << e.fehler;
}

}  // namespace
