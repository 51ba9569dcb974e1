// The league's rule profile: chosen, it is saved beside the league and every
// stored table follows it; the program's own rule again gives back the files
// of a league that never had one; a failed save changes nothing; a profile
// file that cannot be used leaves the league on the program's own rule.
#include "../../src/matchday/wertungsregeln.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/matchday/korrektur.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../../src/rules/profildatei.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// Four teams; after match day 2 Team A (3 points, 3:1) and Team B (3 points,
// 1:1) are level on points, and B won their game 1:0. Team C and Team D drew
// 0:0 on match day 1 and are level in everything after it.
const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 0, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{0, 2, 3, 0}, {1, 3, 0, 1}}},
};
constexpr size_t rang_ab = 5410 + 18 * 4;  // the ranking's place in a record of four teams

// The match-day file with the ranking of match day 2 as given.
std::string spt_mit_rang(const std::vector<int>& rang2) {
  std::string d = spieltagdatei(4, "    ", tage);
  std::string r;
  for (int t : rang2) r += wort(t);
  d.replace(satzgroesse(4) + rang_ab, r.size(), r);
  return d;
}

wertungsprofil profil(const char* name) {
  for (const wertungsprofil& p : mitgelieferte_profile())
    if (p.name == name) return p;
  ADD_FAILURE() << name;
  return {};
}

class Wertungsregeln : public MitProgramm {
 protected:
  std::string zeige_schirm(const std::string& name) { return "schirm " + c + "/" + name + ".txt\n"; }
  void ablegen(const std::string& wrt = "") {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Regeln", teams(4), "", 2));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", tage));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(4));
    std::filesystem::remove(c + "/LIGA.WRT");
    if (!wrt.empty()) datei_schreiben(c + "/LIGA.WRT", wrt);
    // the tables as the fixture stores them: "no" to computing them again by rules put there by hand
    skript("text n\n");
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  std::string datei(const char* name) { return datei_lesen(c + "/" + name); }
  bool da(const char* name) { return std::filesystem::exists(c + "/" + name); }
  std::vector<std::string> reste() {
    std::vector<std::string> r;
    for (auto& e : std::filesystem::directory_iterator(c))
      if (e.path().filename().string().find(".neu-") != std::string::npos) r.push_back(e.path().filename());
    return r;
  }
};

// Each shipped profile on the league: the ranking of match day 2 worked out
// by hand from the profile's order of criteria.
TEST_F(Wertungsregeln, JedesProfilOrdnetDieGespeichertenTabellen) {
  struct fall {
    const char* profil;
    std::vector<int> rang2;  // D (4 points) first, C (1 point) last
    const char* datei;
  } faelle[] = {
      // goal difference before the games between them: A (+2) above B (0)
      {"Profibereich", {3, 0, 1, 2},
       "# Wertungsprofil der Staffel\r\nname: Profibereich\r\n"
       "kriterien: punkte, tordifferenz, tore, direkter_vergleich, dv_auswaertstore, auswaertstore\r\n"
       "gleichstand: Entscheidungsspiel\r\n"},
      // their game first: B, who won it, above A
      {"Direkter Vergleich zuerst", {3, 1, 0, 2},
       "# Wertungsprofil der Staffel\r\nname: Direkter Vergleich zuerst\r\n"
       "kriterien: punkte, direkter_vergleich, tordifferenz, tore\r\ngleichstand: Entscheidungsspiel\r\n"},
      {"Ohne Tordifferenz", {3, 1, 0, 2},
       "# Wertungsprofil der Staffel\r\nname: Ohne Tordifferenz\r\n"
       "kriterien: punkte, direkter_vergleich, tore\r\ngleichstand: Entscheidungsspiel\r\n"},
      // both played twice: points per game as points, then goal difference
      {"Punkte pro Spiel", {3, 0, 1, 2},
       "# Wertungsprofil der Staffel\r\nname: Punkte pro Spiel\r\n"
       "kriterien: punkte_pro_spiel, tordifferenz, tore\r\ngleichstand: Los\r\n"},
  };
  for (const fall& f : faelle) {
    ablegen();
    const std::string ohne = datei("LIGA.SPT"), stl = datei("LIGA.STL");
    wertungsprofil p = profil(f.profil);
    ASSERT_EQ(ligaprofil_uebernehmen(&p), 1) << f.profil;
    EXPECT_EQ(datei("LIGA.SPT"), spt_mit_rang(f.rang2)) << f.profil;
    EXPECT_EQ(datei("LIGA.WRT"), f.datei) << f.profil;
    EXPECT_EQ(datei("LIGA.STL"), stl) << f.profil;
    // loaded again, the league ranks by the file
    ablegen(f.datei);
    ASSERT_NE(ligaprofil(), nullptr) << f.profil;
    EXPECT_EQ(ligaprofil()->name, f.profil);
    // the program's own rule: the files of a league that never had a profile
    ASSERT_EQ(ligaprofil_uebernehmen(nullptr), 1) << f.profil;
    EXPECT_EQ(datei("LIGA.SPT"), ohne) << f.profil;
    EXPECT_FALSE(da("LIGA.WRT")) << f.profil;
    EXPECT_EQ(ligaprofil(), nullptr) << f.profil;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.profil;
  }
}

// A profile file put beside a league whose tables were stored without it (by
// hand, or by a program that knows no profiles): loading asks whether to
// compute the tables again; J writes them by the profile, N leaves the file.
TEST_F(Wertungsregeln, BeimLadenFolgenDieTabellenAufJDemProfil) {
  const std::string wrt = "kriterien: punkte, direkter_vergleich, tordifferenz, tore\r\n";
  for (const char* antwort : {"n", "j"}) {
    ablegen(wrt);  // answers N
    const std::string ohne = datei("LIGA.SPT");
    dos_sperre_loesen();
    stfl_flag = 0;
    skript(zeige_schirm("frage") + "text " + antwort + "\n");
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    EXPECT_EQ(zeichen_ab(textzeilen(datei_lesen(c + "/frage.txt"))[29], 1, 72),
              "Die Tabellen folgen nicht den Regeln der Staffel: neu berechnen ? (J/N) ");
    EXPECT_EQ(datei("LIGA.SPT"), std::string(antwort) == "j" ? spt_mit_rang({3, 1, 0, 2}) : ohne) << antwort;
    EXPECT_EQ(datei("LIGA.WRT"), wrt);
    // loaded again: the tables follow now, or still not, and nothing more is asked when they do
    dos_sperre_loesen();
    stfl_flag = 0;
    skript("");
    if (std::string(antwort) == "j") {
      EXPECT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);  // a question now would end the empty script
    }
  }
}

// A correction and a deletion under a profile: the files are those the
// profile gives the season as it is afterwards (the same season saved with
// the usual rule and then given the profile). In both, A and B end level on
// points with A ahead on goals and B the winner of their game, so that the
// usual rule and the profile differ.
TEST_F(Wertungsregeln, KorrekturUndLoeschenFolgenDemProfil) {
  const std::vector<spieltag> drei = {
      tage[0], tage[1], {"3. Spieltag", "", "", {{2, 3, 1, 1}}}};
  struct fall {
    const char* was;
    std::vector<spieltag> vorher;
    std::function<int()> tun;
    std::vector<spieltag> danach;
  } faelle[] = {
      // A-C 3:0 becomes 4:0: A 3 points, 4:1; B 3 points, 1:1
      {"Ergebnis korrigiert", tage,
       [] {
         kor_sptgnr = 1;
         load_ausw_sptg(1);
         vortag_laden(1);
         sptginh[0].ergb1 = 4;
         return save_kor_tab();
       },
       {tage[0], {"2. Spieltag", "", "", {{0, 2, 4, 0}, {1, 3, 0, 1}}}}},
      {"letzter Spieltag gelöscht", drei,
       [] {
         del_sptgnr = 2;
         return del_ausw_sptg();
       },
       tage},
  };
  wertungsprofil p = profil("Direkter Vergleich zuerst");
  auto saison_ablegen = [&](const std::vector<spieltag>& t) {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Regeln", teams(4), "", static_cast<int>(t.size())));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", t));
    std::filesystem::remove(c + "/LIGA.WRT");
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    ASSERT_EQ(ligaprofil_uebernehmen(&p), 1);
  };
  for (const fall& f : faelle) {
    saison_ablegen(f.vorher);
    ASSERT_EQ(f.tun(), 1) << f.was;
    const std::string nach_aenderung = datei("LIGA.SPT");
    saison_ablegen(f.danach);  // the oracle
    EXPECT_TRUE(datei("LIGA.SPT") == nach_aenderung) << f.was;
    // and it is not the usual rule's file: B stands above A
    EXPECT_TRUE(nach_aenderung != spieltagdatei(4, "    ", f.danach)) << f.was;
  }
}

// A profile only for the title: the tie of places 2 and 3 is left to goal
// difference, so A stays above B although B won their game.
TEST_F(Wertungsregeln, NurEntscheidendePlaetzeLassenDieMitteBeiDerTordifferenz) {
  ablegen();
  wertungsprofil p = profil("Direkter Vergleich zuerst");
  p.entscheidende_plaetze = {1};
  ASSERT_EQ(ligaprofil_uebernehmen(&p), 1);
  EXPECT_EQ(datei("LIGA.SPT"), spt_mit_rang({3, 0, 1, 2}));
  p.entscheidende_plaetze = {2, 3};
  ASSERT_EQ(ligaprofil_uebernehmen(&p), 1);
  EXPECT_EQ(datei("LIGA.SPT"), spt_mit_rang({3, 1, 0, 2}));
  EXPECT_NE(datei("LIGA.WRT").find("plaetze: 2, 3\r\n"), std::string::npos);
}

// Every file call of the change failing in turn (a full disk, a write
// error): until one gets through, both files and the profile in memory stay.
TEST_F(Wertungsregeln, EinFehlerBeimSpeichernLaesstAllesWieEsWar) {
  const std::string alt_wrt =
      "# Wertungsprofil der Staffel\r\nname: Profibereich\r\n"
      "kriterien: punkte, tordifferenz, tore, direkter_vergleich, dv_auswaertstore, auswaertstore\r\n"
      "gleichstand: Entscheidungsspiel\r\n";
  for (int art : {DOS_STOER_VOLL, DOS_STOER_SCHREIBEN, DOS_STOER_OEFFNEN}) {
    for (const std::string& vorher : {std::string(), alt_wrt}) {
      bool durch = false;
      for (int nach = 1; nach < 200 && !durch; ++nach) {
        ablegen(vorher);
        const std::string spt = datei("LIGA.SPT");
        wertungsprofil p = profil("Direkter Vergleich zuerst");
        dos_stoerung_setzen(art, nach, 0);
        int r = ligaprofil_uebernehmen(&p);
        bool offen = dos_stoerung_offen(art);
        dos_stoerungen_aus();
        if (r == 1) {
          EXPECT_TRUE(offen) << "a fault that came must not give success: " << art << " " << nach;
          EXPECT_EQ(datei("LIGA.SPT"), spt_mit_rang({3, 1, 0, 2}));
          durch = true;
          continue;
        }
        EXPECT_EQ(datei("LIGA.SPT"), spt) << art << " " << nach;
        EXPECT_EQ(da("LIGA.WRT"), !vorher.empty()) << art << " " << nach;
        if (!vorher.empty()) {
          EXPECT_EQ(datei("LIGA.WRT"), vorher) << art << " " << nach;
        }
        EXPECT_EQ(ligaprofil() != nullptr, !vorher.empty()) << art << " " << nach;
        EXPECT_EQ(reste(), std::vector<std::string>{}) << art << " " << nach;
      }
      EXPECT_TRUE(durch) << art;
    }
  }
}

// The program killed at every step of a profile change: loaded again, the
// league has the old match-day file and no profile, or the new file and the
// new profile, never one of each.
TEST_F(Wertungsregeln, EinAbbruchLaesstSaisonUndProfilZusammenAltOderNeu) {
  ablegen();
  wertungsprofil p = profil("Direkter Vergleich zuerst");
  const std::string alt = datei("LIGA.SPT"), neu = spt_mit_rang({3, 1, 0, 2}), profil_neu = profildatei_text(p);
  int alte = 0, neue = 0;
  for (int schritt = 1;; ++schritt) {
    ASSERT_LT(schritt, 300);
    ablegen();
    std::fflush(nullptr);
    pid_t kind = ::fork();
    if (kind == 0) {
      dos_stoerung_setzen(DOS_STOER_ABBRUCH, schritt, 0);
      ::_exit(ligaprofil_uebernehmen(&p) == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    bool getoetet = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    dos_sperre_loesen();
    stfl_flag = 0;
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1) << schritt;
    std::string spt = datei("LIGA.SPT");
    bool ist_alt = spt == alt && !da("LIGA.WRT") && ligaprofil() == nullptr;
    bool ist_neu = spt == neu && da("LIGA.WRT") && datei("LIGA.WRT") == profil_neu && ligaprofil() != nullptr;
    EXPECT_TRUE(ist_alt || ist_neu) << "Schritt " << schritt;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << "Schritt " << schritt;
    EXPECT_FALSE(da("LIGA.SPT.neu-plan")) << "Schritt " << schritt;
    if (!getoetet) {
      EXPECT_TRUE(ist_neu);
      break;
    }
    alte += ist_alt;
    neue += ist_neu;
  }
  EXPECT_GT(alte, 0);
  EXPECT_GT(neue, 0);
}

// Profile files that cannot be used: the message, the program's own rule,
// and the file as it was.
TEST_F(Wertungsregeln, EineUnbrauchbareProfildateiGibtDieUeblicheWertung) {
  struct fall {
    const char* was;
    std::string datei;
    const char* meldung;
  } faelle[] = {
      {"unbekanntes Kriterium", "kriterien: punkte, elfmeter\r\n",
       " Wertungsprofil, Zeile 1: unbekanntes Kriterium \"elfmeter\""},
      {"Platz, den es nicht gibt", "kriterien: punkte\r\nplaetze: 5\r\n",
       " Wertungsprofil, Zeile 2: Platz \"5\" gibt es nicht (1 bis 4)"},
      {"zu lang", "kriterien: punkte\r\n" + std::string(3000, '#'),
       " Wertungsprofil: die Datei ist zu lang"},
      {"keine Kriterien", "name: Leer\r\n", " Wertungsprofil: keine Kriterien"},
  };
  for (const fall& f : faelle) {
    std::vector<std::string> texte = meldungsfolge([&] { ablegen(f.datei); });
    ASSERT_EQ(texte.size(), 2u) << f.was;
    EXPECT_EQ(texte[0], f.meldung) << f.was;
    EXPECT_EQ(texte[1], " Es gilt die übliche Wertung: Punkte, Tordifferenz, Tore") << f.was;
    EXPECT_EQ(ligaprofil(), nullptr) << f.was;
    EXPECT_EQ(datei("LIGA.WRT"), f.datei) << f.was;
    EXPECT_EQ(stfl_flag, 1) << f.was;
  }
}

}  // namespace
