// What a save says is what the league then is. A save of the season with
// its decisions that fails on the way is undone and never carried out later
// (not by the next load, not over a match day saved after it); and a save
// over a file that another program changed since this one read it is
// refused, for every file the league keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../src/extras/adressen.h"
#include "../../src/extras/pokal.h"
#include "../../src/extras/spielernamen.h"
#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/satz.h"
#include "../../src/league/spieler.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/einfuegen.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/matchday/paarungsfelder.h"
#include "../../src/matchday/saison.h"
#include "../../src/matchday/tabelle.h"
#include "../../src/matchday/urteile.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

constexpr int n_teams = 4;

entscheidung abzug_fuer(int team, int punkte, int ab) {
  entscheidung e;
  e.art = entscheidungsart::abzug;
  e.datum = "01.05.2026";
  e.grund = "Test";
  e.mannschaft = team;
  e.punkte = punkte;
  e.ab = ab;
  return e;
}

// A match day A-D 1:1 inserted before match day nr + 1 (the file part of the insertion).
int einfuegen_vor(int nr) {
  ins_sptgnr = nr;
  del_sptg_tab();
  vortag_laden(nr);
  anz_paar = 1;
  sptginh[0] = {0, 3, 1, 1, -1, -1};
  vortagsrang_uebernehmen();
  maketab();
  return s_ins_sptg();
}

class Speichern : public MitProgramm {
 protected:
  std::string datei(const char* name) { return datei_lesen(c + "/" + name); }
  bool da(const char* name) { return std::filesystem::exists(c + "/" + name); }
  // A league of three match days, with a points deduction stored by the
  // program (the decisions file and the tables that follow it).
  void ablegen() {
    dos_sperre_loesen();
    stfl_flag = 0;
    for (auto& e : std::filesystem::directory_iterator(c))
      if (e.path().filename().string().rfind("LIGA.", 0) == 0) std::filesystem::remove(e.path());
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Speichern", teams(n_teams), "", 3));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(n_teams, "    ", saison(n_teams, 3)));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n_teams));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    ASSERT_EQ(ligaentscheidungen_uebernehmen({abzug_fuer(1, 2, 2)}), 1);
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  // A match day C-D 3:1 as the entry leaves it, to be stored after the last.
  void neuer_spieltag() {
    ASSERT_EQ(load_l_sptg(), 1);
    std::strcpy(sptgb_v, "Neu");
    anz_paar = 1;
    sptginh[0] = {2, 3, 3, 1, -1, -1};
    vortagsrang_uebernehmen();
    maketab();
  }
  std::vector<std::string> reste() {
    std::vector<std::string> r;
    for (auto& e : std::filesystem::directory_iterator(c))
      if (e.path().filename().string().find(".neu-") != std::string::npos) r.push_back(e.path().filename());
    return r;
  }
};

TEST_F(Speichern, EinGescheiterterSchrittWirdNieSpaeterAusgefuehrt) {
  struct fall {
    const char* was;
    std::function<int()> aendern;  // the change, with the match-day file and the decisions saved together
    int schritt;                   // the replacement (1 the match-day file, 2 the decisions) that fails
  } faelle[] = {
      {"Einfügen, die Spieltagdatei nicht ersetzt", [] { return einfuegen_vor(1); }, 1},
      {"Einfügen, die Entscheidungen nicht ersetzt", [] { return einfuegen_vor(0); }, 2},
      {"Löschen, die Entscheidungen nicht ersetzt", [] { return del_sptgnr = 0, del_ausw_sptg(); }, 2},
  };
  for (const fall& f : faelle) {
    ablegen();
    const std::string stl = datei("LIGA.STL"), spt = datei("LIGA.SPT"), ent = datei("LIGA.ENT");
    dos_stoerung_setzen(DOS_STOER_ERSETZEN, f.schritt, 0);
    int r = -1;
    auto texte = meldungsfolge([&] { r = f.aendern(); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    ASSERT_FALSE(texte.empty()) << f.was;
    EXPECT_EQ(texte[0], " Lese-/Schreibfehler des Datenträgers") << f.was;
    EXPECT_EQ(anzsptg, 3) << f.was;
    // said failed, and so it is: the old files, nothing left for later
    EXPECT_EQ(datei("LIGA.STL"), stl) << f.was;
    EXPECT_EQ(datei("LIGA.SPT"), spt) << f.was;
    EXPECT_EQ(datei("LIGA.ENT"), ent) << f.was;
    EXPECT_FALSE(da("LIGA.SPT.neu-plan")) << f.was;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.was;

    // the user goes on: a new match day is stored, and the next load keeps it
    neuer_spieltag();
    ASSERT_EQ(save_new_sptg(), 1) << f.was;
    const std::string spt4 = datei("LIGA.SPT");
    ASSERT_EQ(spt4.size(), 4u * satzgroesse(n_teams)) << f.was;
    auto beim_laden = meldungsfolge([&] { ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1); });
    EXPECT_EQ(beim_laden, std::vector<std::string>{}) << f.was;  // no "nur 3 von 4 Spieltagen lesbar"
    EXPECT_EQ(anzsptg, 4) << f.was;
    EXPECT_EQ(datei("LIGA.SPT"), spt4) << f.was;
    EXPECT_EQ(datei("LIGA.ENT"), ent) << f.was;
    EXPECT_EQ(ligaentscheidungen().size(), 1u) << f.was;
    EXPECT_EQ(ligaentscheidungen()[0].ab, 2) << f.was;  // not moved by the insertion that failed
  }
}

// The new match-day file is in place, but its folder cannot be flushed to
// the disk (a power cut could still take the rename back): the save counts,
// and the user is told it is not sure.
TEST_F(Speichern, EinNichtGesicherterOrdnerWirdGesagt) {
  ablegen();
  neuer_spieltag();
  // the new file's own flush first, then its folder's
  dos_stoerung_setzen(DOS_STOER_SICHERN, 2, 0);
  int r = -1;
  auto texte = meldungsfolge([&] { r = save_new_sptg(); });
  dos_stoerungen_aus();
  EXPECT_EQ(r, 1);
  EXPECT_EQ(texte, std::vector<std::string>{" Gespeichert, aber nicht sicher auf dem Datenträger"});
  EXPECT_EQ(anzsptg, 4);
  EXPECT_EQ(datei("LIGA.SPT").size(), 4u * satzgroesse(n_teams));
  EXPECT_EQ(reste(), std::vector<std::string>{});
}

// Another program (one that took no lock) changed a file after this one
// read it: each save of the file is refused with the message, and the file
// keeps the other program's content.
TEST_F(Speichern, WasEinAnderesProgrammGeaendertHatWirdNichtUeberschrieben) {
  const std::string geaendert = " Staffel wurde inzwischen von einem anderen Programm geändert";
  const std::string datei_geaendert = "Datei von einem anderen Programm geändert";
  struct fall {
    const char* was;
    const char* datei;                       // the file the other program changes
    std::function<std::string(std::string)> anders;  // its change
    std::function<void()> laden;             // what this program reads of it first
    std::function<int()> speichern;          // the save that would write it
    std::string meldung;
  } faelle[] = {
      {"ein korrigiertes Ergebnis", "LIGA.SPT",
       [](std::string s) {
         s.replace(satzgroesse(n_teams) + satz_paare_ab + 4, 1, 1, '\x07');  // match day 2, first game: 7 home goals
         return s;
       },
       [] {}, [this] { return neuer_spieltag(), save_new_sptg(); }, geaendert},
      {"ein Mannschaftsname", "LIGA.STL",
       [](std::string s) {
         s.replace(41, 1, 1, 'X');
         return s;
       },
       [] {}, [this] { return neuer_spieltag(), save_new_sptg(); }, geaendert},
      {"eine Entscheidung", "LIGA.ENT",
       [](std::string s) { return s + s; },
       [] {}, [] { return ligaentscheidungen_uebernehmen({}); }, geaendert},
      {"ein Wertungsprofil", "LIGA.WRT",
       [](std::string) { return std::string("name: Anders\r\nkriterien: punkte, tore\r\n"); }, [] {},
       [] {
         std::string text = "name: Eigen\r\nkriterien: punkte, tordifferenz\r\n";
         return saison_mit_regeldatei("C:\\LIGA.WRT", &text);
       },
       geaendert},
      {"eine Adresse", "LIGA.ADR",
       [](std::string) { return std::string(3 * adr_bytes, 'a'); },
       [] {}, [] { return save_adressen(); }, " Adressen nicht gespeichert: " + datei_geaendert},
      {"ein Spielername", "LIGA.SPR",
       [](std::string s) {
         s.replace(2, 1, 1, 'Z');
         return s;
       },
       [] { l_splr_dat(0); }, [] { return manzahl = 0, s_splr_dat(); }, " Spielernamen nicht gespeichert: " + datei_geaendert},
      {"das Formular der Pokalspiele", "LIGA.PSP",
       [](std::string) { return std::string(pokal_bytes, 'p'); },
       [] { load_pokal_fr_spiele(1); }, [] { return save_pokal_fr_spiele(1); },
       " Pokalspiele nicht gespeichert: " + datei_geaendert},
  };
  for (const fall& f : faelle) {
    ablegen();
    // the files a league keeps as this program would have left them
    datei_schreiben(c + "/LIGA.ADR", std::string(3 * adr_bytes, ' '));
    datei_schreiben(c + "/LIGA.PSP", std::string(pokal_bytes, ' '));
    datei_schreiben(c + "/LIGA.WRT", "name: Eigen\r\nkriterien: punkte, tordifferenz, tore\r\n");
    skript("text n\n");  // the profile put there by hand: its tables not computed again
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1) << f.was;
    f.laden();
    std::string neu = f.anders(datei(f.datei));
    datei_schreiben(c + "/" + f.datei, neu);
    const std::string spt = datei("LIGA.SPT"), stl = datei("LIGA.STL");
    int r = -1;
    auto texte = meldungsfolge([&] { r = f.speichern(); });
    EXPECT_EQ(r, 0) << f.was;
    ASSERT_FALSE(texte.empty()) << f.was;
    EXPECT_EQ(texte[0], f.meldung) << f.was;
    EXPECT_EQ(datei(f.datei), neu) << f.was;
    EXPECT_EQ(datei("LIGA.SPT"), spt) << f.was;
    EXPECT_EQ(datei("LIGA.STL"), stl) << f.was;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.was;
    // loaded again, the program takes the file as it is and stores over it
    skript("text n\n");
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1) << f.was;
    f.laden();
    EXPECT_EQ(f.speichern(), 1) << f.was;
  }
}

}  // namespace
