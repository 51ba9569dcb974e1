// Two files replaced together (the season and a rule file beside it): a
// process killed at any step leaves, once the folder is opened again, both
// old or both new, never one of each, and nothing beside them; a plan that
// was not written whole replaces nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "../../src/platform/dos.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

class Ersetzen : public ::testing::Test {
 protected:
  std::string c;
  void SetUp() override {
    plattform_bereit();
    dos_stoerungen_aus();
    c = laufwerk_c();
    for (const char* n : {"P.SPT", "P.WRT", "P.ENT"}) fs::remove(c + "/" + n);
  }
  void TearDown() override { dos_stoerungen_aus(); }
  std::map<std::string, std::string> dateien() {
    std::map<std::string, std::string> m;
    for (auto& e : fs::directory_iterator(c)) {
      std::string n = e.path().filename().string();
      if (n.rfind("P.", 0) == 0) m[n] = datei_lesen(e.path().string());
    }
    return m;
  }
};

TEST_F(Ersetzen, EinAbbruchLaesstBeideAltOderBeideNeu) {
  const std::string gross(150000, 's');  // written in more than one step
  const std::map<std::string, std::string> vorher = {{"P.SPT", "alte Saison"}, {"P.WRT", "altes Profil"}},
                                           nachher = {{"P.SPT", gross}};  // the profile removed
  int alt = 0, neu = 0;
  for (int schritt = 1;; ++schritt) {
    ASSERT_LT(schritt, 200);
    for (auto& [n, inhalt] : vorher) datei_schreiben(c + "/" + n, inhalt);
    pid_t kind = ::fork();
    if (kind == 0) {
      dos_stoerung_setzen(DOS_STOER_ABBRUCH, schritt, 0);
      dos_ersatz zwei[2] = {{"C:\\P.SPT", gross.data(), static_cast<unsigned>(gross.size())}, {"C:\\P.WRT", nullptr, 0}};
      ::_exit(dos_alle_ersetzen(zwei, 2) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    bool getoetet = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    // what the loader does first: the plan completed, then the rest cleared
    ASSERT_EQ(dos_ersetzen_vollenden("C:\\P.SPT"), 1);
    for (const char* n : {"C:\\P.SPT", "C:\\P.WRT"}) dos_reste_entfernen(n);
    std::map<std::string, std::string> jetzt = dateien();
    if (!getoetet) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << schritt;
      EXPECT_TRUE(jetzt == nachher) << schritt;
      break;  // the run got through: every step has been tried
    }
    EXPECT_TRUE(jetzt == vorher || jetzt == nachher) << "Schritt " << schritt << ": " << jetzt.size() << " Dateien";
    alt += jetzt == vorher;
    neu += jetzt == nachher;
  }
  EXPECT_GT(alt, 0);  // stopped before the plan was on the disk
  EXPECT_GT(neu, 0);  // and after it, between the two replacements too
}

TEST_F(Ersetzen, EinHalberPlanErsetztNichts) {
  datei_schreiben(c + "/P.SPT", "alt");
  datei_schreiben(c + "/P.WRT", "alt");
  datei_schreiben(c + "/P.SPT.neu-AAAAAA", "neu");
  struct fall {
    const char* was;
    std::string plan;
  } faelle[] = {
      {"ohne ende", "P.SPT.neu-AAAAAA\tP.SPT\n-\tP.WRT\n"},
      {"abgeschnitten", "P.SPT.neu-AAAAAA\tP.SPT\n-\tP.W"},
      {"ein Name mit Ordner", "../x\tP.SPT\nende\n"},
  };
  for (const fall& f : faelle) {
    datei_schreiben(c + "/P.SPT.neu-plan", f.plan);
    ASSERT_EQ(dos_ersetzen_vollenden("C:\\P.SPT"), 1) << f.was;
    EXPECT_EQ(datei_lesen(c + "/P.SPT"), "alt") << f.was;
    EXPECT_EQ(datei_lesen(c + "/P.WRT"), "alt") << f.was;
    EXPECT_FALSE(fs::exists(c + "/P.SPT.neu-plan")) << f.was;
  }
  // a whole plan: both new
  datei_schreiben(c + "/P.SPT.neu-plan", "P.SPT.neu-AAAAAA\tP.SPT\n-\tP.WRT\nende\n");
  ASSERT_EQ(dos_ersetzen_vollenden("C:\\P.SPT"), 1);
  EXPECT_EQ(dateien(), (std::map<std::string, std::string>{{"P.SPT", "neu"}}));
}

}  // namespace
