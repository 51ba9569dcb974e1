// Every operation that writes the season stopped at each step of its file
// calls: a child process is killed (SIGKILL) at the n-th step, for n = 1, 2,
// ... until one runs to its end; after each stop the league is loaded again
// and must be exactly as before the operation or exactly as after it. The
// same with the n-th file call failing instead: the operation reports it,
// the league is as before, and no new file is left beside the old ones.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/einfuegen.h"
#include "../../src/matchday/korrektur.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/matchday/saison.h"
#include "../../src/matchday/tabelle.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

constexpr int teams_n = 6;

struct stand {
  std::string stl, spt;
  bool operator==(const stand& o) const { return stl == o.stl && spt == o.spt; }
};

// A season of five match days with goals in it, and what each operation makes of it.
std::vector<spieltag> tage() {
  auto t = saison(teams_n, 5);
  t[1].bem1 = "verlegt";
  return t;
}

stand als_dateien(const std::vector<spieltag>& t) {
  return {staffeldatei("Abbruch", teams(teams_n), "", static_cast<int>(t.size())),
          spieltagdatei(teams_n, std::string(teams_n, ' '), t)};
}

struct operation {
  const char* was;
  std::function<void()> vorbereiten;  // the working variables as the screens leave them
  std::function<int()> schreiben;     // the file part of the operation
  std::vector<spieltag> danach;       // the season it gives
};

class Abbruch : public MitProgramm {
 protected:
  stand vorher = als_dateien(tage());

  void ablegen(const stand& s) {
    dos_sperre_loesen();
    stfl_flag = 0;
    for (auto& e : std::filesystem::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n.rfind("LIGA.", 0) == 0) std::filesystem::remove(e.path());
    }
    datei_schreiben(c + "/LIGA.STL", s.stl);
    datei_schreiben(c + "/LIGA.SPT", s.spt);
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(teams_n));
  }
  // The league loaded again as a user would load it; its files afterwards.
  stand geladen() {
    EXPECT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    return {datei_lesen(c + "/LIGA.STL"), datei_lesen(c + "/LIGA.SPT")};
  }
  std::vector<std::string> reste() {
    std::vector<std::string> r;
    for (auto& e : std::filesystem::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n.find(".neu-") != std::string::npos) r.push_back(n);
    }
    return r;
  }
  // The operation on the league as loaded from `vorher`.
  void starten(const operation& op) {
    ablegen(vorher);
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    op.vorbereiten();
  }

  std::vector<operation> operationen() {
    std::vector<operation> ops;
    auto t = tage();
    {  // a result of match day 2 corrected: its table and the later ones change
      auto d = t;
      d[1].spiele[0].t1 = 7;
      ops.push_back({"Ergebnis korrigiert",
                     [] {
                       kor_sptgnr = 1;
                       load_ausw_sptg(1);
                       vortag_laden(1);
                       sptginh[0].ergb1 = 7;
                     },
                     [] { return save_kor_tab(); }, d});
    }
    {  // name and remark only: the tables stay
      auto d = t;
      d[3].name = "Nachholtag";
      ops.push_back({"Name korrigiert",
                     [] {
                       kor_sptgnr = 3;
                       load_ausw_sptg(3);
                       std::memset(sptgb_v, 0, sizeof sptgb_v);
                       std::strcpy(sptgb_v, "Nachholtag");
                     },
                     [] { return save_kor2(); }, d});
    }
    {  // a match day inserted before the third
      auto d = t;
      spieltag neu{"", "", "", {{0, 5, 1, 1}, {1, 4, 2, 0}}};
      d.insert(d.begin() + 2, neu);
      ops.push_back({"Spieltag eingefügt",
                     [neu] {
                       ins_sptgnr = 2;
                       del_sptg_tab();
                       vortag_laden(2);
                       anz_paar = 2;
                       for (int i = 0; i < 2; ++i) {
                         const spiel& p = neu.spiele[static_cast<size_t>(i)];
                         sptginh[i] = {static_cast<int16_t>(p.heim), static_cast<int16_t>(p.gast),
                                       static_cast<int16_t>(p.t1), static_cast<int16_t>(p.t2), -1, -1};
                       }
                       vortagsrang_uebernehmen();
                       maketab();
                     },
                     [] { return s_ins_sptg(); }, d});
    }
    {  // the second match day deleted
      auto d = t;
      d.erase(d.begin() + 1);
      ops.push_back({"Spieltag gelöscht", [] { del_sptgnr = 1; }, [] { return del_ausw_sptg(); }, d});
    }
    {  // a new match day appended
      auto d = t;
      spieltag neu{"6. Spieltag", "", "", {{2, 3, 4, 4}}};
      d.push_back(neu);
      ops.push_back({"neuer Spieltag",
                     [neu] {
                       load_l_sptg();
                       std::strcpy(sptgb_v, "6. Spieltag");
                       anz_paar = 1;
                       sptginh[0] = {2, 3, 4, 4, -1, -1};
                       vortagsrang_uebernehmen();
                       maketab();
                     },
                     [] { return save_new_sptg(); }, d});
    }
    return ops;
  }
};

TEST_F(Abbruch, NachJedemSchrittAltOderNeu) {
  for (const operation& op : operationen()) {
    stand nachher = als_dateien(op.danach);
    int altes = 0, neues = 0;
    for (int n = 1;; ++n) {
      ASSERT_LT(n, 500) << op.was;
      starten(op);
      std::fflush(nullptr);
      pid_t kind = ::fork();
      if (kind == 0) {
        dos_stoerung_setzen(DOS_STOER_ABBRUCH, n, 0);
        int r = op.schreiben();
        ::_exit(r == 1 ? 0 : 1);
      }
      int status = 0;
      ::waitpid(kind, &status, 0);
      bool gestoppt = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      if (!gestoppt) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << op.was << " ohne Abbruch";
        EXPECT_TRUE(geladen() == nachher) << op.was << ": ganz durchgelaufen";
        EXPECT_EQ(reste(), std::vector<std::string>{}) << op.was;
        break;
      }
      stand s = geladen();
      bool alt = s == vorher, neu = s == nachher;
      EXPECT_TRUE(alt || neu) << op.was << ": beim " << n << ". Schritt angehalten, "
                              << (s.stl == vorher.stl ? "Staffeldatei alt, " : s.stl == nachher.stl ? "Staffeldatei neu, " : "Staffeldatei anders, ")
                              << (s.spt == vorher.spt ? "Spieltagdatei alt" : s.spt == nachher.spt ? "Spieltagdatei neu" : "Spieltagdatei anders");
      altes += alt;
      neues += neu;
      EXPECT_EQ(reste(), std::vector<std::string>{}) << op.was << ", Schritt " << n << ": nach dem Laden";
    }
    EXPECT_GT(altes, 0) << op.was;  // it was stopped before its change was on the disk, and after
    EXPECT_GT(neues, 0) << op.was;
  }
}

TEST_F(Abbruch, EinFehlschlagBeiJedemAufrufLaesstDieStaffelWieSieWar) {
  for (const operation& op : operationen()) {
    stand nachher = als_dateien(op.danach);
    for (int n = 1;; ++n) {
      ASSERT_LT(n, 500) << op.was;
      starten(op);
      dos_stoerung_setzen(DOS_STOER_GERAET, n, 0);
      int r = -1;
      meldungsfolge([&] { r = op.schreiben(); });
      bool getroffen = !dos_stoerung_offen(DOS_STOER_GERAET);
      dos_stoerungen_aus();
      EXPECT_EQ(reste(), std::vector<std::string>{}) << op.was << ", Aufruf " << n;
      stand s = geladen();
      if (!getroffen) {  // the operation makes fewer calls: it ran whole
        EXPECT_EQ(r, 1) << op.was;
        EXPECT_TRUE(s == nachher) << op.was;
        break;
      }
      // what it reports is what the league then is: a call that fails once
      // the change is stored (the count, which follows the file) is no failure
      EXPECT_TRUE(s == (r == 1 ? nachher : vorher)) << op.was << ", Aufruf " << n << " gescheitert, Ergebnis " << r
                                                   << ": Staffeldatei " << (s.stl == vorher.stl ? "alt" : s.stl == nachher.stl ? "neu" : "anders")
                                                   << ", Spieltagdatei " << s.spt.size() << " Bytes, "
                                                   << (s.spt == vorher.spt ? "alt" : s.spt == nachher.spt ? "neu" : "anders");
    }
  }
}

}  // namespace
