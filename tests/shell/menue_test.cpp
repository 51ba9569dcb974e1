// The submenus and the quit question, run in-process with a league taken as open.
#include <gtest/gtest.h>

#include <cstring>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/bios.h"
#include "../../src/platform/skript.h"
#include "../../src/print/spool.h"
#include "../../src/shell/hauptmenue.h"
#include "../../src/shell/untermenues.h"
#include "../../src/ui/fenster.h"
#include "../../src/ui/mausbedienung.h"
#include "../../src/ui/textschirm.h"
#include "../../src/views/heimbilanz.h"
#include "../../src/views/kreuztabelle.h"
#include "../../src/views/platzierung.h"
#include "../../src/views/torgrafiken.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

namespace {

class Untermenue : public ::testing::Test {
 protected:
  std::string v;
  void SetUp() override {
    programm_bereit();
    frisch();
    del_scr(0, 29, 0, 79, color15);
    v = neues_verzeichnis("menue");
    stfl_flag = 1;
  }
  void TearDown() override {
    stfl_flag = 0;
    anzsptg = 0;
  }
  std::vector<std::string> schirm(int nr) { return textzeilen(datei_lesen(v + "/" + std::to_string(nr) + ".txt")); }
  std::string zeige(int nr) { return "schirm " + v + "/" + std::to_string(nr) + ".txt\n"; }
};

TEST_F(Untermenue, EscVerlaesstKeinMenueNurZurueck) {
  struct { int (*menue)(); const char* zurueck; int zeile; const char* text; } faelle[] = {
      {sptg_menue, "text z", 2, "Spieltag eingeben"},
      {stat_menue, "text z", 2, "Heimbilanz"},
      {druck_menue, "text z", 2, "Alle Spieltage drucken"},
  };
  for (auto f : faelle) {
    auto vorher = flaeche();
    skript("taste Esc\ntaste F1\ntaste Left\ntaste Right\ntext Z\n" + zeige(1) + f.zurueck + "\n");
    f.menue();
    EXPECT_EQ(schirm(1)[f.zeile].substr(22, std::string(f.text).size()), f.text);  // still open
    EXPECT_EQ(skript_rest(), 0);
    EXPECT_EQ(flaeche(), vorher);  // closed again
  }
}

TEST_F(Untermenue, NurDerKleineHotBuchstabeWaehlt) {
  // "h" chooses the first entry: the window closes for the entry (which,
  // without a match day, only says so) and opens again; "H" chooses nothing
  skript("text H\n" + zeige(1) + "text h\n" + zeige(2) + "warte 2100\n" + zeige(3) + "text z\n");
  stat_menue();
  EXPECT_EQ(schirm(1)[2].substr(22, 10), "Heimbilanz");
  EXPECT_EQ(schirm(1)[29].find("Noch kein Spieltag"), std::string::npos);
  EXPECT_EQ(schirm(2)[2].substr(22, 10), "          ");
  EXPECT_EQ(schirm(2)[29].substr(0, 30), " Noch kein Spieltag eingegeben");
  EXPECT_EQ(schirm(3)[2].substr(22, 10), "Heimbilanz");
  EXPECT_EQ(skript_rest(), 0);
}

TEST_F(Untermenue, OhneStaffelBleibtDasMenueOffen) {
  stfl_flag = 0;
  skript("text h\n" + zeige(1) + "taste Down 13\ntaste Enter\n");  // down to "Zurück"
  stat_menue();
  auto s = schirm(1);
  EXPECT_EQ(s[29].substr(0, 31), " Keine Staffeldatei im Speicher");
  EXPECT_EQ(s[2].substr(22, 10), "Heimbilanz");  // the menu still stands behind the message
}

TEST_F(Untermenue, VierzigSpieltageSindGenug) {
  anzsptg = 40;
  skript("text e\n" + zeige(1) + "text z\n");
  sptg_menue();
  EXPECT_NE(schirm(1)[29].find("Eingabe eines weiteren Spieltages nicht mehr möglich"), std::string::npos);
  EXPECT_EQ(schirm(1)[2].substr(22, 17), std::string(17, ' '));  // shown with the menu closed
  anzsptg = 39;
  std::strcpy(stflname, "C:\\FEHLT.STL");  // the entry starts, and stops at the missing file
  skript("text e\n" + zeige(2) + "text z\n");
  sptg_menue();
  EXPECT_EQ(schirm(2)[29].find("nicht mehr"), std::string::npos);
}

TEST_F(Untermenue, EinfuegenKorrigierenLoeschenLoeschenDieMerker) {
  for (const char* punkt : {"text f", "text k", "text l"}) {
    old_sptg_flag = new_sptg_flag = 1;
    skript(std::string(punkt) + "\ntext z\n");
    sptg_menue();
    EXPECT_EQ(old_sptg_flag, 0) << punkt;
    EXPECT_EQ(new_sptg_flag, 0) << punkt;
  }
}

TEST(Endefrage, AndereTastenPiepenUndNSchliesst) {
  programm_bereit();
  frisch();
  auto vorher = flaeche();
  unsigned long glocken = bios_glocken_anzahl();
  skript("text x\ntaste Enter\ntaste F1\ntext N\n");
  abfr_ende();
  EXPECT_EQ(bios_glocken_anzahl(), glocken + 3);
  EXPECT_EQ(flaeche(), vorher);
}

TEST(Endefrage, BeiLaufendemDruckDieStaerkereFrage) {
  programm_bereit();
  frisch();
  std::string bild = neues_verzeichnis("ende") + "/b.png";
  SPOOL_ST = 0;
  skript("bild " + bild + "\ntext n\n");
  abfr_ende();
  auto ohne = png_lesen(bild);
  SPOOL_ST = 1;
  skript("bild " + bild + "\ntext n\n");
  abfr_ende();
  SPOOL_ST = 0;
  auto mit = png_lesen(bild);
  int zeile2_ohne = 0, zeile2_mit = 0;  // the second line of text at y 191 only with a print running
  for (int y = 191; y < 199; ++y)
    for (int x = 96; x < 300; ++x) {
      zeile2_ohne += ohne[y * 640 + x] == 0;
      zeile2_mit += mit[y * 640 + x] == 0;
    }
  EXPECT_EQ(zeile2_ohne, 0);
  EXPECT_GT(zeile2_mit, 50);
}

TEST(Endefrage, JBeendetGeordnet) {
  programm_bereit();
  // The ending child must not remove this process's work files and drive:
  // it starts afresh instead of being forked from here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  frisch();
  EXPECT_EXIT(
      {
        skript("text J\n");
        abfr_ende();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

namespace {

// Each statistics item chosen by its hot letter shows what its screen shows
// when called alone: no item opens another's screen.
class Statistikpunkte : public MitProgramm {};

TEST_F(Statistikpunkte, JederBuchstabeOeffnetSeinenSchirm) {
  using namespace liga_bau;
  const std::vector<spieltag> tage = {
      {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}}, {"2. Spieltag", "", "", {{1, 2, 1, 1}, {3, 0, 3, 0}}},
      {"3. Spieltag", "", "", {{0, 2, 0, 1}, {1, 3, 2, 2}}}, {"4. Spieltag", "", "", {{1, 0, 3, 0}, {3, 2, 1, 0}}},
  };
  datei_schreiben(c + "/M.STL", staffeldatei("Menue", teams(4), "    ", 4));
  datei_schreiben(c + "/M.SPT", spieltagdatei(4, "    ", tage));
  ASSERT_EQ(load_stfl_pfad("C:\\M.STL"), 1);
  struct fall {
    const char* buchstabe;
    void (*direkt)();
  } faelle[] = {
      {"h", [] { heim_blnz(); }},   {"i", [] { hinrunde(); }},     {"a", [] { ausw_blnz(); }},
      {"c", [] { rueckrunde(); }},  {"f", [] { lies_formtab(); }}, {"k", [] { kreuztabelle(); }},
      {"m", [] { tore_pr_man(); }}, {"p", [] { tore_pr_sptg(); }},
  };
  const std::string datei = c + "/stat.txt";
  for (const fall& f : faelle) {
    del_scr(0, 29, 0, 79, color15);
    skript("warte 1\nschirm " + datei + "\ntaste Esc\n");
    f.direkt();
    std::string allein = datei_lesen(datei);
    del_scr(0, 29, 0, 79, color15);
    skript(std::string("text ") + f.buchstabe + "\nwarte 1\nschirm " + datei + "\ntaste Esc\ntext z\n");
    stat_menue();
    EXPECT_EQ(skript_rest(), 0) << f.buchstabe;
    EXPECT_EQ(datei_lesen(datei), allein) << f.buchstabe;
  }
}

// The main menu with a league taken as open: its questions.
class Hauptmenue : public ::testing::Test {
 protected:
  std::string v;
  void SetUp() override {
    programm_bereit();
    frisch();
    v = neues_verzeichnis("haupt");
    stfl_flag = 1;
  }
  void TearDown() override { stfl_flag = 0; }
  std::string zeile29(int nr) { return textzeilen(datei_lesen(v + "/" + std::to_string(nr) + ".txt"))[29]; }
  std::string zeige(int nr) { return "schirm " + v + "/" + std::to_string(nr) + ".txt\n"; }
};

TEST_F(Hauptmenue, FragenMitOffenerStaffel) {
  skript("taste Enter\ntext l\n" + zeige(1) + "text x\ntaste Esc\ntext n\n" + zeige(2) +  // OK after N too
         "text N\n" + zeige(3) + "text n\n" + zeige(4) + "text a\n" + zeige(5) + "text c\ntext B\n" + zeige(6));
  EXPECT_THROW(h_menue(), skript_zu_ende);
  EXPECT_EQ(zeile29(1).substr(0, 32), " Neue Staffeldatei laden ? (J/N)");
  EXPECT_EQ(zeile29(2).substr(0, 3), " OK");
  EXPECT_EQ(zeile29(3).substr(0, 53), " Neue Staffeldatei erstellen! Sind Sie sicher ? (J/N)");
  EXPECT_EQ(zeile29(4), std::string(80, ' '));  // blanked after the answer
  EXPECT_EQ(zeile29(5).substr(0, 48), " (A) Adressen Spieler oder (B) Sonstige Adressen");
  EXPECT_EQ(zeile29(6), std::string(80, ' '));
  EXPECT_EQ(skript_rest(), 0);
}

}  // namespace
