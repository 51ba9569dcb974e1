// A new league made through its screens: stopped at any step it leaves no
// league file without its other files and no file cut short; failed at any
// file call it leaves none of its files ("Staffel nicht angelegt"); a name
// longer than DOS keeps is shown as it will be before anything is made; the
// drive's free space and a drive that cannot say are checked first.
#include "../../src/league/neue_staffel.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;
namespace fs = std::filesystem;

namespace {

// The keys that make the league "Neu" of two teams; the path typed is `pfad`.
std::string tasten(const std::string& pfad, const std::string& danach = "") {
  return "text Team A\ntaste Enter\ntext Team B\ntaste F5\ntext j\ntext Neu\ntaste Enter\ntext j\ntext " + pfad +
         "\ntaste Enter\n" + danach;
}

class NeueStaffel : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    wegraeumen();
  }
  void wegraeumen() {
    dos_sperre_loesen();
    stfl_flag = 0;
    for (auto& e : fs::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n.rfind("NEU.", 0) == 0 || n.rfind("KURZ.", 0) == 0 || n.rfind("KREISLIG.", 0) == 0) fs::remove(e.path());
    }
  }
  // The model as the screens leave it for the league "Neu" of two teams at C:\NEU.STL.
  void modell() {
    dos_staende_vergessen();  // as the creation starts: the files taken as they are
    del_sptg();
    anzsptg = 0;
    anzman = 2;
    std::strcpy(stflb_v, "Neu");
    std::snprintf(maninh[0].feld, sizeof maninh[0].feld, "%-18s", "Team A");
    std::snprintf(maninh[1].feld, sizeof maninh[1].feld, "%-18s", "Team B");
    std::strcpy(stflname, "C:\\NEU.STL");
  }
  std::vector<std::string> dateien() {
    std::vector<std::string> d;
    for (auto& e : fs::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n.rfind("NEU.", 0) == 0) d.push_back(n);
    }
    std::sort(d.begin(), d.end());
    return d;
  }
  // The files of a league made whole: the league file with no match day, an
  // empty list per team, an empty match-day file.
  bool ganz() {
    std::string stl = datei_lesen(c + "/NEU.STL");
    return stl.size() == 41 + 20 * 2 && stl.substr(6, 3) == std::string("Neu") && stl.substr(37, 2) == wort(0) &&
           datei_lesen(c + "/NEU.SPR") == spielerdatei(2) && fs::exists(c + "/NEU.SPT") &&
           fs::file_size(c + "/NEU.SPT") == 0;
  }
};

TEST_F(NeueStaffel, NachJedemSchrittGanzOderOhneStaffeldatei) {
  int ohne = 0, mit = 0;
  for (int n = 1;; ++n) {
    ASSERT_LT(n, 500);
    wegraeumen();
    skript(tasten("C:\\NEU"));
    std::fflush(nullptr);
    pid_t kind = ::fork();
    if (kind == 0) {
      dos_stoerung_setzen(DOS_STOER_ABBRUCH, n, 0);
      int r = neue_stfldatei();
      ::_exit(r == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    bool gestoppt = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!gestoppt) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << n;
      EXPECT_TRUE(ganz()) << "ganz durchgelaufen";
      EXPECT_EQ(dateien(), (std::vector<std::string>{"NEU.SPR", "NEU.SPT", "NEU.STL"}));
      break;
    }
    // what a stop leaves: the whole league, or no league file; never a file cut short
    if (fs::exists(c + "/NEU.STL")) {
      EXPECT_TRUE(ganz()) << "Schritt " << n;
      ++mit;
    } else {
      ++ohne;
      if (fs::exists(c + "/NEU.SPR")) {
        EXPECT_EQ(datei_lesen(c + "/NEU.SPR"), spielerdatei(2)) << "Schritt " << n;
      }
      if (fs::exists(c + "/NEU.SPT")) {
        EXPECT_EQ(fs::file_size(c + "/NEU.SPT"), 0u) << "Schritt " << n;
      }
      // the name is not blocked: the league is made over what was left
      skript(tasten("C:\\NEU"));
      ASSERT_EQ(neue_stfldatei(), 1) << "Schritt " << n;
      EXPECT_TRUE(ganz()) << "Schritt " << n << ", danach angelegt";
      EXPECT_EQ(dateien(), (std::vector<std::string>{"NEU.SPR", "NEU.SPT", "NEU.STL"})) << "Schritt " << n;
    }
  }
  EXPECT_GT(ohne, 0);
  EXPECT_GT(mit, 0);
}

TEST_F(NeueStaffel, EinFehlschlagLaesstKeineDateiZurueck) {
  for (int art : {DOS_STOER_OEFFNEN, DOS_STOER_SCHREIBEN, DOS_STOER_VOLL, DOS_STOER_SCHLIESSEN, DOS_STOER_SICHERN,
                  DOS_STOER_ERSETZEN, DOS_STOER_GERAET}) {
    for (int n = 1;; ++n) {
      ASSERT_LT(n, 100) << art;
      wegraeumen();
      modell();
      dos_stoerung_setzen(art, n, 0);
      int r = -1;
      auto texte = meldungsfolge([&] { r = staffeldateien_anlegen(); });
      bool getroffen = !dos_stoerung_offen(art);
      dos_stoerungen_aus();
      if (!getroffen) {  // fewer calls of this kind than n: it ran whole
        EXPECT_EQ(r, 1) << art;
        EXPECT_TRUE(ganz()) << art;
        break;
      }
      if (r == 1) {
        // a call that may fail once the files are made: a folder not flushed
        // (said so), a rule file looked for (there is none)
        EXPECT_TRUE(ganz()) << art << ", Aufruf " << n;
        if (art == DOS_STOER_SICHERN) {
          EXPECT_EQ(texte, std::vector<std::string>{" Gespeichert, aber nicht sicher auf dem Datenträger"}) << n;
        }
        continue;
      }
      EXPECT_EQ(r, 0) << art << ", Aufruf " << n;
      EXPECT_EQ(dateien(), std::vector<std::string>{}) << art << ", Aufruf " << n;
      EXPECT_EQ(texte.size(), 1u) << art << ", Aufruf " << n;  // the reason
    }
  }
  // and through the screens: the reason, then that no league was made
  wegraeumen();
  skript(tasten("C:\\NEU"));
  int r = -1;
  auto texte = meldungsfolge([&] {
    dos_stoerung_setzen(DOS_STOER_SCHLIESSEN, 1, 1);  // every written file's close: a network drive's late error
    r = neue_stfldatei();
  });
  dos_stoerungen_aus();
  EXPECT_EQ(r, 0);
  ASSERT_GE(texte.size(), 2u);
  EXPECT_EQ(texte[texte.size() - 2], " Lese-/Schreibfehler des Datenträgers");
  EXPECT_EQ(texte.back(), " Staffel nicht angelegt");
  EXPECT_EQ(dateien(), std::vector<std::string>{});
  EXPECT_EQ(stfl_flag, 0);
}

TEST_F(NeueStaffel, EinZuLangerNameWirdVorherGezeigt) {
  std::string frage = neues_verzeichnis("langer_name") + "/frage.txt";
  // N: the path is asked again, and another name typed
  skript(tasten("kreisliga-b-sued", "schirm " + frage + "\ntext n\ntext kurz\ntaste Enter\n"));
  ASSERT_EQ(neue_stfldatei(), 1);
  auto s = textzeilen(datei_lesen(frage));
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(zeichen_ab(s[29], 0, 63), " Name zu lang, die Datei heißt KREISLIG.STL: so anlegen ? (J/N)");
  EXPECT_TRUE(fs::exists(c + "/KURZ.STL"));
  EXPECT_FALSE(fs::exists(c + "/KREISLIG.STL"));
  // J: made under the name shown
  wegraeumen();
  skript(tasten("kreisliga-b-sued", "text j\n"));
  ASSERT_EQ(neue_stfldatei(), 1);
  EXPECT_TRUE(fs::exists(c + "/KREISLIG.STL"));
  EXPECT_STREQ(stflname, "C:\\KREISLIG.STL");
  // eight characters and an extension of any length are no cut of the name
  wegraeumen();
  skript(tasten("neu.staffel"));
  auto texte = meldungsfolge([] { ASSERT_EQ(neue_stfldatei(), 1); });
  EXPECT_EQ(texte, (std::vector<std::string>{" Geben Sie den Dateinamen für die Staffeldatei ein"}));
  EXPECT_TRUE(fs::exists(c + "/NEU.STL"));
}

TEST_F(NeueStaffel, PlatzUndLaufwerkWerdenVorherGeprueft) {
  std::string weg = neues_verzeichnis("abgezogen");
  ASSERT_EQ(dos_laufwerk_zuordnen('R', weg), 1);
  fs::remove_all(weg);  // a stick pulled out: the drive cannot say how much room it has
  struct fall {
    const char* was;
    const char* pfad;
    int art;  // the fault (-1: none)
    const char* meldung;
  } faelle[] = {
      {"ein Laufwerk, das nicht bereit ist", "C:\\NEU.STL", DOS_STOER_GERAET, " Laufwerk-Fehler"},
      {"ein Laufwerk, das es nicht mehr gibt", "R:\\NEU.STL", -1, " Laufwerk-Fehler"},
      {"ein Laufwerk, das es nie gab", "Q:\\NEU.STL", -1, " Laufwerk-Fehler"},
      {"eine volle Platte", "C:\\NEU.STL", DOS_STOER_VOLL, " Nicht mehr genügend Speicherplatz frei"},
      {"ein Name, den es schon gibt", "C:\\DA.STL", -1, " Staffeldatei mit diesem Namen existiert schon"},
      {"alles gut", "C:\\NEU.STL", -1, nullptr},
  };
  datei_schreiben(c + "/DA.STL", "x");
  for (const fall& f : faelle) {
    modell();
    std::strcpy(stflname, f.pfad);
    // the name is looked for first (a drive not ready says nothing there), then the free space
    if (f.art == DOS_STOER_GERAET) dos_stoerung_setzen(f.art, 2, 0);
    if (f.art == DOS_STOER_VOLL) dos_stoerung_setzen(f.art, 1, 0);
    int r = -1;
    auto texte = meldungsfolge([&] { r = neuer_pfad_frei(); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, f.meldung ? 0 : 1) << f.was;
    EXPECT_EQ(texte, f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{}) << f.was;
  }
  fs::remove(c + "/DA.STL");
  // through the screens: the message, and the path asked again
  wegraeumen();
  skript(tasten("Q:\\NEU", "text C:\\NEU\ntaste Enter\n"));
  int r = -1;
  auto texte = meldungsfolge([&] { r = neue_stfldatei(); });
  EXPECT_EQ(r, 1);
  EXPECT_EQ(texte, (std::vector<std::string>{" Geben Sie den Dateinamen für die Staffeldatei ein", " Laufwerk-Fehler"}));
  EXPECT_TRUE(ganz());
}

}  // namespace
