// Two files replaced together (the season and a rule file beside it): a
// process killed at any step leaves, once the folder is opened again, both
// old or both new, never one of each, and nothing beside them; a plan that
// was not written whole, or whose files are no longer those it was made
// for, replaces nothing; a step that fails is undone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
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
    dos_staende_vergessen();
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

// The plan line of one file as the program writes it: length and FNV-1a checksum.
std::string stand(const std::string& inhalt) {
  uint64_t h = 14695981039346656037ULL;
  for (unsigned char b : inhalt) h = (h ^ b) * 1099511628211ULL;
  char t[48];
  std::snprintf(t, sizeof t, "%zu:%016llx", inhalt.size(), static_cast<unsigned long long>(h));
  return t;
}

TEST_F(Ersetzen, EinPlanWirdNurUeberSeineEigenenDateienAusgefuehrt) {
  const std::string plan_neu = "P.SPT.neu-AAAAAA\tP.SPT\t" + stand("neu") + "\t" + stand("alt") + "\n-\tP.WRT\t-\t" +
                               stand("alt") + "\nende\n";
  struct fall {
    const char* was;
    std::string plan;
    std::string spt_jetzt;  // what the match-day file holds when the plan is found
    std::map<std::string, std::string> danach;
  } faelle[] = {
      {"ohne ende", plan_neu.substr(0, plan_neu.size() - 5), "alt", {{"P.SPT", "alt"}, {"P.WRT", "alt"}}},
      {"abgeschnitten", plan_neu.substr(0, 30), "alt", {{"P.SPT", "alt"}, {"P.WRT", "alt"}}},
      {"ein Name mit Ordner", "../x\tP.SPT\t" + stand("neu") + "\t" + stand("alt") + "\nende\n", "alt",
       {{"P.SPT", "alt"}, {"P.WRT", "alt"}}},
      {"ohne Längen und Prüfsummen", "P.SPT.neu-AAAAAA\tP.SPT\n-\tP.WRT\nende\n", "alt",
       {{"P.SPT", "alt"}, {"P.WRT", "alt"}}},
      // a save came after the one that left the plan: its file is neither the old nor the new
      {"die Datei seither gespeichert", plan_neu, "später", {{"P.SPT", "später"}, {"P.WRT", "alt"}}},
      {"die neue Datei seither geändert", plan_neu, "alt", {{"P.SPT", "alt"}, {"P.WRT", "alt"}}},
      {"ganz und passend", plan_neu, "alt", {{"P.SPT", "neu"}}},
      {"halb ausgeführt", plan_neu, "neu", {{"P.SPT", "neu"}}},
  };
  for (const fall& f : faelle) {
    for (auto& e : fs::directory_iterator(c))
      if (e.path().filename().string().rfind("P.", 0) == 0) fs::remove(e.path());
    datei_schreiben(c + "/P.SPT", f.spt_jetzt);
    datei_schreiben(c + "/P.WRT", "alt");
    bool geaendert = std::string(f.was) == "die neue Datei seither geändert";
    if (f.spt_jetzt != "neu") datei_schreiben(c + "/P.SPT.neu-AAAAAA", geaendert ? "anders" : "neu");
    datei_schreiben(c + "/P.SPT.neu-plan", f.plan);
    ASSERT_EQ(dos_ersetzen_vollenden("C:\\P.SPT"), 1) << f.was;
    dos_reste_entfernen("C:\\P.SPT");  // what the loader does next
    EXPECT_EQ(dateien(), f.danach) << f.was;
  }
}

// Two files replaced together, one of the steps failing: the files are as
// before and nothing is left that a later load would carry out; or, when
// even the way back fails, what the plan left on the disk gives at the next
// load is what the program said.
TEST_F(Ersetzen, EinGescheiterterSchrittWirdZurueckgenommen) {
  const std::map<std::string, std::string> alt = {{"P.SPT", "alte Saison"}, {"P.ENT", "alte Urteile"}},
                                           neu = {{"P.SPT", "neue Saison"}, {"P.ENT", "neue Urteile"}};
  auto ersetzen = [] {
    dos_ersatz zwei[2] = {{"C:\\P.SPT", "neue Saison", 11}, {"C:\\P.ENT", "neue Urteile", 12}};
    return dos_alle_ersetzen(zwei, 2);
  };
  struct fall {
    const char* was;
    std::function<void()> stoeren;
    int fehler;                                 // what the save says
    std::map<std::string, std::string> gleich;  // the files right after it
    std::map<std::string, std::string> geladen; // and once the folder is loaded again
  } faelle[] = {
      {"die erste Umbenennung", [] { dos_stoerung_setzen(DOS_STOER_ERSETZEN, 1, 0); }, DOSF_EA_FEHLER, alt, alt},
      {"die zweite Umbenennung", [] { dos_stoerung_setzen(DOS_STOER_ERSETZEN, 2, 0); }, DOSF_EA_FEHLER, alt, alt},
      // the way back fails too: its own plan takes it back at the next load
      {"die zweite und alle danach", [] { dos_stoerung_setzen(DOS_STOER_ERSETZEN, 2, 1); }, DOSF_EA_FEHLER,
       {{"P.SPT", "neue Saison"}, {"P.ENT", "alte Urteile"}}, alt},
      // the way back cannot even be written: the plan forward stays, and says so
      {"die zweite, und kein Platz für den Rückweg",
       [] {
         dos_stoerung_setzen(DOS_STOER_ERSETZEN, 2, 0);
         dos_stoerung_setzen(DOS_STOER_SCHREIBEN, 4, 1);
       },
       DOSF_UNVOLLENDET, {{"P.SPT", "neue Saison"}, {"P.ENT", "alte Urteile"}}, neu},
  };
  for (const fall& f : faelle) {
    for (auto& e : fs::directory_iterator(c))
      if (e.path().filename().string().rfind("P.", 0) == 0) fs::remove(e.path());
    for (auto& [n, inhalt] : alt) datei_schreiben(c + "/" + n, inhalt);
    dos_staende_vergessen();  // the files as they are now, as after a load
    f.stoeren();
    EXPECT_EQ(ersetzen(), 0) << f.was;
    EXPECT_EQ(dos_fehler, f.fehler) << f.was;
    dos_stoerungen_aus();
    auto jetzt = dateien();
    for (auto& [n, inhalt] : f.gleich) EXPECT_EQ(jetzt[n], inhalt) << f.was << ": " << n;
    if (f.gleich == alt) {
      EXPECT_EQ(jetzt, alt) << f.was << ": nothing beside the files";
      // the next save goes through and stays what it saved
      ASSERT_EQ(dos_ganz_ersetzen("C:\\P.SPT", "spätere Saison", 15), 1) << f.was;
      ASSERT_EQ(dos_ersetzen_vollenden("C:\\P.SPT"), 1);
      EXPECT_EQ(datei_lesen(c + "/P.SPT"), "spätere Saison") << f.was;
      continue;
    }
    // half-way: nothing more is saved in the folder before the load
    EXPECT_EQ(dos_ganz_ersetzen("C:\\P.SPT", "x", 1), 0) << f.was;
    EXPECT_EQ(dos_fehler, DOSF_UNVOLLENDET) << f.was;
    ASSERT_EQ(dos_ersetzen_vollenden("C:\\P.SPT"), 1) << f.was;
    for (const char* n : {"C:\\P.SPT", "C:\\P.ENT"}) dos_reste_entfernen(n);
    EXPECT_EQ(dateien(), f.geladen) << f.was;
    EXPECT_EQ(dos_ganz_ersetzen("C:\\P.ENT", "y", 1), 1) << f.was;  // and then it is
  }
}

}  // namespace
