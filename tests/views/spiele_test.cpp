// A team's games printed through a driver, and the scorers and cautions of
// the match day on the panel shown side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/drucker.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/textschirm.h"
#include "../../src/views/spieledruck.h"
#include "../../src/views/spieletore.h"
#include "../liga_bau.h"
#include "../mit_drucker.h"
#include "../mit_programm.h"
#include "../szenario/lauf.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"

using namespace liga_bau;

namespace {

class Spiele : public MitDrucker {
 protected:
  void liga(int n, const std::vector<spieltag>& t, const std::string& spt = "") {
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Spiele", teams(n), "", static_cast<int>(t.size())));
    datei_schreiben(c + "/LIGA.SPT", spt.empty() ? spieltagdatei(n, std::string(static_cast<size_t>(n), ' '), t) : spt);
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
};

const std::vector<spieltag> drei_tage = {
    {"", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"", "", "", {{3, 0, 1, 4}, {1, 2, 2, 2}}},
    {"", "", "", {{1, 3, 5, 0}}},
};

TEST_F(Spiele, AlleHeimUndAuswaertsspieleEinerMannschaft) {
  struct fall {
    int typ;
    const char* tasten;  // the team choice: A, or Pg_Down to D
    int team;
    const char* titel;
    std::vector<spiel> spiele;
  } faelle[] = {
      {1, "", 0, "Alle Spiele der Mannschaft", {{0, 1, 2, 1}, {3, 0, 1, 4}}},
      {2, "", 0, "Alle Heimspiele der Mannschaft", {{0, 1, 2, 1}}},
      {3, "taste PgDn 3\n", 3, "Alle Ausw\x84rtsspiele der Mannschaft", {{2, 3, 0, 0}, {1, 3, 5, 0}}},
      {2, "taste PgDn 3\n", 3, "Alle Heimspiele der Mannschaft", {{3, 0, 1, 4}}},
  };
  for (const char* name : {"IBM", "LASERJET"}) {
    treiberdatei t = geliefert(name);
    for (const fall& f : faelle) {
      SetUp();
      treiber(name);
      liga(4, drei_tage);
      skript(std::string(f.tasten) + "taste Enter\n");
      ASSERT_EQ(drck_man_spiele(f.typ), 1) << name << " " << f.typ;
      auto feld = [](int team) {
        return (std::string("Team ") + static_cast<char>('A' + team) + std::string(18, ' ')).substr(0, 18);
      };
      // the chosen team's name in bold; every name ends with bold off
      auto name_fett = [&](int team) { return (team == f.team ? t.slot(7) : "") + feld(team) + t.slot(8); };
      std::string soll = t.slot(1) + t.slot(32) + t.raender(10, 130) + t.mit_zahl(27, 72, false) + "\r";
      soll += t.slot(7) + f.titel + " " + feld(f.team) + t.slot(8) + "\n\n\r";
      for (const spiel& s : f.spiele)
        soll += name_fett(s.heim) + " - " + name_fett(s.gast) + " " + std::to_string(s.t1) + ":" + std::to_string(s.t2) + "\n\r";
      soll += "\x0C";
      EXPECT_EQ(gedruckt(), soll) << name << ", Art " << f.typ << ", Mannschaft " << f.team;
    }
  }
}

TEST_F(Spiele, OhneSpieleNurDieEinstellungenUndBeschaeftigtNichts) {
  treiber("IBM");
  liga(5, drei_tage);  // team E plays on no match day
  skript("taste PgDn 4\ntaste Enter\n");
  ASSERT_EQ(drck_man_spiele(1), 1);
  std::string d = gedruckt();
  EXPECT_EQ(d.find("Alle Spiele"), std::string::npos);
  EXPECT_EQ(d.back(), '\x0C');
  EXPECT_EQ(d.substr(d.size() - 2), "\r\x0C");
  // a job still printing: the message, nothing else
  SetUp();
  treiber("IBM");
  liga(5, drei_tage);
  SPOOL_ST = 1;
  SP_BYTES = 0;
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(drck_man_spiele(1), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Drucker ist beschäftigt"});
  SPOOL_ST = 0;
}

// A match-day file that cannot be opened, or a match day that cannot be
// read, ends the print with the error: nothing of the list reaches the printer.
TEST_F(Spiele, OhneLesbareSpieltagdateiKeinDruck) {
  struct fall {
    const char* was;
    int art, nach, dauerhaft;
  } faelle[] = {
      {"Datei nicht zu öffnen", DOS_STOER_OEFFNEN, 1, 1},
      {"der zweite Spieltag nicht zu lesen", DOS_STOER_LESEN, 2, 0},
  };
  for (const fall& f : faelle) {
    SetUp();
    treiber("IBM");
    liga(4, drei_tage);
    const std::string fehler = stoerungstext(f.art);
    del_scr(29, 29, 0, 79, color15);  // the main screen's message row, where black text can be read
    skript("taste Enter\n");
    dos_stoerung_setzen(f.art, f.nach, f.dauerhaft);
    int r = -1;
    std::vector<std::string> texte = meldungsfolge([&] { r = drck_man_spiele(1); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_NE(std::find(texte.begin(), texte.end(), fehler), texte.end()) << f.was;
    EXPECT_EQ(SPOOL_ST, 0) << f.was;  // nothing handed to the printer
    EXPECT_EQ(gedruckt(), "") << f.was;
    EXPECT_EQ(schirmtext(29, 1, 16), std::string(16, ' ')) << f.was;  // "Moment bitte ..." gone
  }
}

TEST_F(Spiele, TorschuetzenSeiteFuerSeite) {
  // 18 teams, 9 pairings; the home side of pairing 0 has two scorers, one
  // of them beyond the stored list; the away side of pairing 8 one
  std::vector<spieltag> t = {{"", "", "", {}}};
  for (int i = 0; i < 9; ++i) t[0].spiele.push_back({2 * i, 2 * i + 1, 2, 1});
  std::string spt = spieltagdatei(18, std::string(18, ' '), t);
  std::string tore = torbereich({{0, {tor(0, "1", "0", minute("12"), 0), tor(7, "2", "0", minute("80"), 2)}},
                                 {17, {tor(1, "2", "1", minute("90"), 1)}}});
  spt.replace(226, tore.size(), tore);
  std::string karten = kartenbereich({{0, {karte(1, 0, 0, 1, 0)}}});
  spt.replace(4006, karten.size(), karten);
  liga(18, t, spt);
  std::string spr = spielersatz({"Anna Ahorn", "Bert Birke"});
  for (int i = 1; i < 18; ++i) spr += spielersatz({"Carl Chaos", "Dora Dach"});
  datei_schreiben(c + "/LIGA.SPR", spr);
  ASSERT_EQ(load_ausw_sptg(0), 1);
  std::string pfad = c + "/tore.txt";
  skript("schirm " + pfad + "\ntaste PgDn 17\nschirm " + c + "/letzte.txt\nbild " + c +
         "/letzte.png\ntaste PgDn\nschirm " + c + "/danach.txt\ntaste Esc\n");
  ASSERT_EQ(view_torsch(), 1);
  auto s = textzeilen(datei_lesen(pfad));
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(zeichen_ab(s[2], 2, 6), "Team A");
  EXPECT_EQ(zeichen_ab(s[7], 2, 10), "Anna Ahorn");
  EXPECT_EQ(zeichen_ab(s[7], 25, 3), "12 ");
  // the score after the goal on both sides of column 32, where the window's colon stands
  EXPECT_EQ(zeichen_ab(s[7], 30, 2), " 1");
  EXPECT_EQ(zeichen_ab(s[7], 33, 2), "0 ");
  EXPECT_EQ(zeichen_ab(s[8], 2, 11), "(Spieler 8)");  // beyond the list of two: shown as what it is
  EXPECT_EQ(zeichen_ab(s[3], 13, 2), " 2");
  EXPECT_EQ(zeichen_ab(s[3], 16, 1), "1");
  EXPECT_EQ(zeichen_ab(s[3], 39, 5), "     ");  // no half-time result
  auto letzte = textzeilen(datei_lesen(c + "/letzte.txt"));
  EXPECT_EQ(zeichen_ab(letzte[2], 26, 6), "Team R");
  EXPECT_EQ(zeichen_ab(letzte[7], 2, 9), "Dora Dach");
  EXPECT_EQ(zeichen_ab(letzte[7], 37, 8), "Freistoß");
  EXPECT_EQ(textzeilen(datei_lesen(c + "/danach.txt")), letzte);  // nothing after the last side
  // the away side is the white one: its name field's background
  auto px = png_lesen(c + "/letzte.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  EXPECT_EQ(px[(2 * 16 + 2) * 640 + (26 + 17) * 8 + 3], color15);
  EXPECT_EQ(px[(2 * 16 + 2) * 640 + (2 + 17) * 8 + 3], color2);
  // cautions: the yellow-red card marked in column 37 only
  skript("schirm " + c + "/karten.txt\ntaste Esc\n");
  ASSERT_EQ(view_verwrng(), 1);
  auto k = textzeilen(datei_lesen(c + "/karten.txt"));
  EXPECT_EQ(zeichen_ab(k[6], 2, 10), "Bert Birke");
  EXPECT_EQ(zeichen_ab(k[6], 25, 1) + zeichen_ab(k[6], 31, 1) + zeichen_ab(k[6], 37, 1) + zeichen_ab(k[6], 42, 1), "  X ");
}

// The views in their windows as the program opens them: the running score
// with its colon, and no key named that does nothing here (the entry
// screens' F1, Alt-W and Alt-Z, and Einfg/Entf for the marks).
TEST(SpieleAnsicht, StandMitDoppelpunktUndNurDieTastenDieWirken) {
  std::vector<spieltag> t = {{"", "", "", {{0, 1, 2, 1}}}};
  std::string spt = spieltagdatei(4, "    ", t);
  std::string tore = torbereich({{0, {tor(0, "1", "0", minute("12"), 0), tor(1, "2", "0", minute("80"), 2)}}});
  spt.replace(226, tore.size(), tore);
  std::string karten = kartenbereich({{0, {karte(1, 1, 0, 0, 0)}}});
  spt.replace(4006, karten.size(), karten);
  std::string spr = spielersatz({"Anna Ahorn", "Bert Birke"});
  for (int i = 1; i < 4; ++i) spr += spielersatz({"Carl Chaos"});
  lauf l = programm_laufen("taste Enter\ntext l\ntaste Tab\ntaste Enter\ntext s\ntext d\ntaste Alt-G\n" + zeige(1) +
                               "taste Esc\ntaste Alt-V\n" + zeige(2) + "taste Esc\ntaste Esc\ntext j\ntext z\n",
                           {{"LIGA.STL", staffeldatei("Ansicht", teams(4), "", 1)}, {"LIGA.SPT", spt}, {"LIGA.SPR", spr}});
  EXPECT_EQ(l.e.status, 0) << l.e.fehler;
  EXPECT_EQ(l.text(1, 7, 2, 32), "Anna Ahorn             12    1:0");
  EXPECT_EQ(l.text(1, 8, 2, 43), "Bert Birke             80    2:0   Elfmeter");
  EXPECT_EQ(l.text(1, 9, 30, 5), "  :  ");  // an empty row keeps the colon, as on the entry screen
  EXPECT_EQ(l.text(1, 22, 1, 52), std::string(52, ' '));
  EXPECT_EQ(l.text(2, 6, 2, 24), "Bert Birke             X");
  EXPECT_EQ(l.text(2, 19, 1, 44), std::string(44, ' '));
}

}  // namespace
