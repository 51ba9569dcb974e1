// The home and away tables, the placings and the form table: against an
// independent computation over the stored results (the sample league and
// small fixtures), their screens, and the picture each prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/bilanzen.h"
#include "../../src/matchday/saisonwerte.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/grafik.h"
#include "../../src/print/grafikdruck.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/views/heimbilanz.h"
#include "../../src/views/platzierung.h"
#include "../../src/ui/textschirm.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// A match-day file read back by the test itself: per record the pairings
// in use and the stored ranking.
struct gelesen {
  std::vector<std::vector<spiel>> tage;
  std::vector<std::vector<int>> rang;
};

int wort_an(const std::string& d, size_t p) {
  return static_cast<int16_t>(static_cast<unsigned char>(d[p]) | (static_cast<unsigned char>(d[p + 1]) << 8));
}

gelesen spieltage_lesen(const std::string& spt, int n) {
  gelesen g;
  size_t groesse = satzgroesse(n);
  for (size_t ab = 0; ab + groesse <= spt.size(); ab += groesse) {
    int paare = wort_an(spt, ab + 31);
    std::vector<spiel> s;
    for (int i = 0; i < paare; ++i) {
      size_t p = ab + 33 + 12 * static_cast<size_t>(i);
      s.push_back({wort_an(spt, p), wort_an(spt, p + 2), wort_an(spt, p + 4), wort_an(spt, p + 6)});
    }
    g.tage.push_back(s);
    std::vector<int> r;
    for (int i = 0; i < n; ++i) r.push_back(wort_an(spt, ab + 5410 + 18 * static_cast<size_t>(n) + 2 * static_cast<size_t>(i)));
    g.rang.push_back(r);
  }
  return g;
}

// The home (or away) table as the test computes it: each game in the one
// team's row, after every match day a stable sort by points, goal
// difference and goals, starting from the order before.
std::pair<std::vector<zeile>, std::vector<int>> bilanz_soll(const gelesen& g, int n, bool heim,
                                                            std::vector<int> ordnung) {
  std::vector<zeile> tab(static_cast<size_t>(n));
  for (const auto& tag : g.tage) {
    for (const spiel& s : tag) {
      zeile& z = tab[static_cast<size_t>(heim ? s.heim : s.gast)];
      int eigene = heim ? s.t1 : s.t2, fremde = heim ? s.t2 : s.t1;
      z.games++;
      z.plgoal += eigene;
      z.nggoal += fremde;
      if (eigene > fremde) z.plpoint += 3, z.win++;
      else if (eigene < fremde) z.ngpoint += 2, z.lost++;
      else z.plpoint++, z.ngpoint++, z.unent++;
    }
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
      const zeile &x = tab[static_cast<size_t>(a)], &y = tab[static_cast<size_t>(b)];
      if (x.plpoint != y.plpoint) return x.plpoint > y.plpoint;
      if (x.plgoal - x.nggoal != y.plgoal - y.nggoal) return x.plgoal - x.nggoal > y.plgoal - y.nggoal;
      return x.plgoal > y.plgoal;
    });
  }
  return {tab, ordnung};
}

class Bilanz : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    dos_verzeichnis_wechseln("C:\\");
    SPOOL_ST = 0;
  }
  void TearDown() override {
    SPOOL_ST = 0;
    drucker_ende();
    MitProgramm::TearDown();
  }
  void beispiel() {
    for (const char* e : {"STL", "SPT", "SPR"})
      datei_schreiben(c + "/BEISPIEL." + e, datei_lesen(std::string(TABELLE_DATEN) + "/beispiel/BEISPIEL." + e));
    ASSERT_EQ(load_stfl_pfad("C:\\BEISPIEL.STL"), 1);
  }
  void liga(int n, const std::vector<spieltag>& t, const std::string& marken = "") {
    std::string m = (marken + std::string(static_cast<size_t>(n), ' ')).substr(0, static_cast<size_t>(n));
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Bilanz", teams(n), m, static_cast<int>(t.size())));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(n, m, t));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  std::vector<int> rangfolge() { return std::vector<int>(teamnr, teamnr + anzman); }
  // The home (or away) table as the program computes it from the stored
  // season, from the working ranking's order as the view takes it.
  tabellenstand bilanz_gerechnet(bool heim) {
    std::vector<spieltag_kopf> koepfe;
    EXPECT_EQ(saisonkoepfe_lesen(&koepfe), 1);
    return bilanz_der_saison(koepfe, anzman, teamnr, heim);
  }
};

TEST_F(Bilanz, HeimUndAuswaertsDerBeispielstaffel) {
  beispiel();
  gelesen g = spieltage_lesen(datei_lesen(c + "/BEISPIEL.SPT"), anzman);
  ASSERT_EQ(g.tage.size(), 12u);
  for (bool heim : {true, false}) {
    std::vector<int> vorher = rangfolge();
    skript("taste Esc\n");
    ASSERT_EQ(heim ? heim_blnz() : ausw_blnz(), 1);
    tabellenstand b = bilanz_gerechnet(heim);
    auto [tab, ordnung] = bilanz_soll(g, anzman, heim, vorher);
    EXPECT_EQ(std::vector<int>(b.rang, b.rang + anzman), ordnung) << (heim ? "Heim" : "Auswärts");
    for (int t = 0; t < anzman; ++t) {
      const zeile& z = tab[static_cast<size_t>(t)];
      const tabstr& s = b.tab[t];
      EXPECT_EQ(std::vector<int>({s.games, s.win, s.unent, s.lost, s.plgoal, s.nggoal, s.plpoint, s.ngpoint}),
                std::vector<int>({z.games, z.win, z.unent, z.lost, z.plgoal, z.nggoal, z.plpoint, z.ngpoint}))
          << (heim ? "Heim" : "Auswärts") << ", Mannschaft " << t;
    }
    for (int r = 0; r < anzman; ++r) EXPECT_EQ(tabptr[r], &sptgtab[teamnr[r]]);
  }
}

TEST_F(Bilanz, SiegeNiederlagenUndGleichstand) {
  struct fall {
    const char* was;
    std::vector<spieltag> tage;
    std::string marken;
    bool heim;
    std::vector<std::vector<int>> zeilen;  // per team: games, plus, minus points, goals for, against
    std::vector<int> rang;
  } faelle[] = {
      {"2:1 zu Hause, Heimtabelle", {{"", "", "", {{0, 1, 2, 1}}}}, "", true,
       {{1, 3, 0, 2, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}, {0, 1, 2}},
      {"2:1 zu Hause, Auswärtstabelle", {{"", "", "", {{0, 1, 2, 1}}}}, "", false,
       {{0, 0, 0, 0, 0}, {1, 0, 2, 1, 2}, {0, 0, 0, 0, 0}}, {0, 2, 1}},
      {"Unentschieden", {{"", "", "", {{2, 0, 1, 1}}}}, "", true,
       {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}}, {2, 0, 1}},
      {"eine nicht gewertete Mannschaft zählt hier", {{"", "", "", {{1, 2, 3, 0}}}}, " * ", true,
       {{0, 0, 0, 0, 0}, {1, 3, 0, 3, 0}, {0, 0, 0, 0, 0}}, {1, 0, 2}},
      {"Gleichstand in allem: die alte Reihenfolge", {{"", "", "", {{1, 0, 1, 0}, {2, 0, 1, 0}}}}, "", true,
       {{0, 0, 0, 0, 0}, {1, 3, 0, 1, 0}, {1, 3, 0, 1, 0}}, {1, 2, 0}},
  };
  for (const fall& f : faelle) {
    liga(3, f.tage, f.marken);
    std::string schirm = c + "/bilanz.txt";
    skript("warte 1\nschirm " + schirm + "\ntaste Esc\n");
    ASSERT_EQ(f.heim ? heim_blnz() : ausw_blnz(), 1) << f.was;
    tabellenstand b = bilanz_gerechnet(f.heim);
    auto zeilen = textzeilen(datei_lesen(schirm));  // the window's rows show the table computed
    ASSERT_EQ(zeilen.size(), 30u) << f.was;
    for (int r = 0; r < 3; ++r) {
      int t = f.rang[static_cast<size_t>(r)];
      EXPECT_EQ(zeichen_ab(zeilen[static_cast<size_t>(4 + r)], 7, 6), teams(3)[static_cast<size_t>(t)]) << f.was << r;
      EXPECT_EQ(zeichen_ab(zeilen[static_cast<size_t>(4 + r)], 26, 2), std::to_string(f.zeilen[static_cast<size_t>(t)][0]) + " ")
          << f.was << r;
    }
    for (int t = 0; t < 3; ++t) {
      const tabstr& s = b.tab[t];
      EXPECT_EQ(std::vector<int>({s.games, s.plpoint, s.ngpoint, s.plgoal, s.nggoal}), f.zeilen[static_cast<size_t>(t)])
          << f.was << ", Mannschaft " << t;
    }
    EXPECT_EQ(std::vector<int>(b.rang, b.rang + 3), f.rang) << f.was;
  }
  // without match days: the message, nothing shown
  liga(3, {});
  std::vector<std::string> texte = meldungsfolge([] { EXPECT_EQ(heim_blnz(), 0); });
  EXPECT_EQ(texte, std::vector<std::string>{" Noch kein Spieltag eingegeben"});
}

// Only Esc ends the home, away and half tables, and their window's last row
// says so; every other key leaves the table standing.
TEST_F(Bilanz, DerHinweisNenntEsc) {
  // the second match day holds the second meetings of the first day's teams
  liga(4, {{"", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}}, {"", "", "", {{1, 0, 1, 1}, {3, 2, 3, 0}}}});
  struct fall {
    const char* was;
    int (*ansicht)();
  } faelle[] = {{"Heimbilanz", heim_blnz}, {"Auswärtsbilanz", ausw_blnz}, {"Hinrunde", hinrunde}, {"Rückrunde", rueckrunde}};
  for (const fall& f : faelle) {
    std::string a = c + "/a.txt", b = c + "/b.txt";
    std::filesystem::remove(b);
    skript("schirm " + a + "\ntaste Enter\ntext x\ntaste PgDn\nschirm " + b + "\ntaste Esc\n");
    ASSERT_EQ(f.ansicht(), 1) << f.was;
    auto vorher = textzeilen(datei_lesen(a)), nachher = textzeilen(datei_lesen(b));
    ASSERT_EQ(vorher.size(), 30u) << f.was;
    EXPECT_EQ(zeichen_ab(vorher[22], 16, 27), "Ende mit Esc               ") << f.was;
    EXPECT_EQ(nachher, vorher) << f.was;  // Enter, a letter and Pg_Down ended nothing
  }
}

// A damaged record stops every view with its number, before anything is shown.
TEST_F(Bilanz, EinBeschaedigterSpieltagWirdGenannt) {
  std::vector<spieltag> t = {{"", "", "", {{0, 1, 1, 0}}}, {"", "", "", {{1, 2, 0, 0}}}, {"", "", "", {{2, 0, 3, 1}}}};
  struct fall {
    const char* was;
    size_t stelle;  // byte in record 2 (the second match day)
    int wert;
    int (*ansicht)();
  } faelle[] = {
      {"Heimtabelle, Mannschaft 30 in einer Paarung", 33, 30, heim_blnz},
      {"Formtabelle, Paarungszahl 12", 31, 12, lies_formtab},
      {"Platzierungen, Rangfolge mit einer Mannschaft doppelt", 5410 + 18 * 3 + 2, 0, lies_pltznr1},
  };
  for (const fall& f : faelle) {
    std::string spt = spieltagdatei(3, "   ", t);
    size_t p = satzgroesse(3) + f.stelle;
    spt[p] = static_cast<char>(f.wert);
    spt[p + 1] = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Kaputt", teams(3), "   ", 3));
    datei_schreiben(c + "/LIGA.SPT", spt);
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(3));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    int r = -1;
    std::vector<std::string> texte = meldungsfolge([&] { r = f.ansicht(); });
    EXPECT_EQ(r, 0) << f.was;
    ASSERT_FALSE(texte.empty()) << f.was;
    EXPECT_NE(std::find(texte.begin(), texte.end(), " Spieltag 2 der Spieltagdatei ist beschädigt"), texte.end()) << f.was;
  }
}

TEST_F(Bilanz, PlatzierungenUndFormDerBeispielstaffel) {
  beispiel();
  gelesen g = spieltage_lesen(datei_lesen(c + "/BEISPIEL.SPT"), anzman);
  skript("taste Esc\n");
  ASSERT_EQ(lies_pltznr1(), 1);
  for (size_t k = 0; k < g.rang.size(); ++k)
    for (int i = 0; i < anzman; ++i) EXPECT_EQ(pltznr_v[g.rang[k][static_cast<size_t>(i)]][k], i + 1) << "Spieltag " << k + 1;
  skript("taste Esc\n");
  ASSERT_EQ(lies_formtab(), 1);
  for (size_t k = 0; k < g.tage.size(); ++k) {
    std::vector<char> soll(static_cast<size_t>(anzman), '-');
    for (const spiel& s : g.tage[k]) {
      soll[static_cast<size_t>(s.heim)] = s.t1 > s.t2 ? 's' : s.t1 < s.t2 ? 'n' : 'u';
      soll[static_cast<size_t>(s.gast)] = s.t1 > s.t2 ? 'N' : s.t1 < s.t2 ? 'S' : 'U';
    }
    for (int t = 0; t < anzman; ++t) EXPECT_EQ(pltznr_v[t][k], soll[static_cast<size_t>(t)]) << "Spieltag " << k + 1;
  }
}

TEST_F(Bilanz, DieZeilenansichtBlaettertUndBrichtNach25Um) {
  // 34 match days of 4 teams; team D plays on none of them
  std::vector<spieltag> t;
  for (int k = 0; k < 34; ++k) t.push_back({"", "", "", {{k % 3, (k + 1) % 3, k % 2, 1}}});
  liga(4, t);
  auto aufnehmen = [&](int nr) { return textzeilen(datei_lesen(c + "/s" + std::to_string(nr) + ".txt")); };
  skript("taste PgUp\nschirm " + c + "/s1.txt\ntaste PgDn 3\nschirm " + c + "/s2.txt\ntaste PgDn\nschirm " + c +
         "/s3.txt\ntaste Esc\n");
  ASSERT_EQ(lies_formtab(), 1);
  auto s1 = aufnehmen(1), s2 = aufnehmen(2), s3 = aufnehmen(3);
  ASSERT_EQ(s1.size(), 30u);
  EXPECT_EQ(zeichen_ab(s1[5], 3, 6), "Team A");  // Pg_Up on team 0 does nothing
  EXPECT_EQ(zeichen_ab(s2[5], 3, 6), "Team D");
  EXPECT_EQ(s3, s2);                               // nor Pg_Down on the last
  // 25 letters in row 7, 3 columns apart, the other 9 in row 9
  std::string reihe7, reihe9;
  for (int k = 0; k < 25; ++k) reihe7 += zeichen_ab(s2[7], 2 + 3 * k, 1);
  for (int k = 0; k < 9; ++k) reihe9 += zeichen_ab(s2[9], 2 + 3 * k, 1);
  EXPECT_EQ(reihe7, std::string(25, '-'));
  EXPECT_EQ(reihe9, std::string(9, '-'));
  EXPECT_EQ(zeichen_ab(s2[9], 2 + 27, 3), "   ");  // nothing after the 34th
}

TEST_F(Bilanz, DasDiagrammZeichnetDenErstenAlsLinieInZeile20) {
  // A wins every match day: first on all of them
  std::vector<spieltag> t;
  for (int k = 0; k < 6; ++k) t.push_back({"", "", "", {{0, 1 + k % 2, 3, 0}}});
  liga(3, t);
  bool gesehen = false;
  // look at the chart while it stands: at the key wait
  skript("bild " + c + "/diagramm.png\ntaste Esc\n");
  ASSERT_EQ(lies_pltznr2(), 1);
  auto px = png_lesen(c + "/diagramm.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  // the centre line of row 20 is black from the first point to the last
  int y = 20 * 16 + 8;
  for (int x = 6 * 8 + 4; x <= (6 + 2 * 5) * 8 + 4; ++x) {
    gesehen = true;
    EXPECT_EQ(px[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)], color0) << "x " << x;
  }
  EXPECT_TRUE(gesehen);
  // and nothing of the line in row 19
  for (int x = 6 * 8; x <= 16 * 8; ++x) EXPECT_NE(px[static_cast<size_t>(19 * 16 + 8) * 640 + static_cast<size_t>(x)], color0);
}

// The dot-column byte of a type-1 print (bands of 8 dot rows) the test
// builds from the screen: column i of sub-band s in band b of the rectangle
// from (x1, y1), horizontal scale 15, vertical 10.
uint8_t spaltenbyte(int x1, int y1, int b, int s, int i) {
  uint8_t byte = 0;
  int x = x1 + 10 * i / 15;
  for (int j = 0; j < 8; ++j) {
    int y = y1 + 24 * b + 8 * s + j;
    if (muster[getpixel(x, y) & 15][j] & pat_mask[i % 8]) byte = static_cast<uint8_t>(byte | (128 >> j));
  }
  return byte;
}

TEST_F(Bilanz, DruckenGibtDasBildDesFenstersAus) {
  beispiel();
  std::filesystem::copy_file(std::string(TABELLE_DATEN) + "/IBM.PRN", c + "/IBM.PRN",
                             std::filesystem::copy_options::overwrite_existing);
  datei_schreiben(c + "/druck.cnf", std::string("IBM\0\0\0\0\0\0", 9));
  ASSERT_EQ(load_anf_treiber(), 1);
  std::string aus = neues_verzeichnis("bilanzdruck") + "/lpt";
  drucker_einstellen("datei:" + aus);
  // the picture's columns are taken from the screen just before the print
  static std::vector<uint8_t> spalten;
  spalten.clear();
  skript("taste F3\ntaste Esc\n");
  tick_handler vorher = tick_vektor_lesen();
  tick_vektor_setzen([] {
    newfunc_1c();
    if (spalten.empty() && SPOOL_ST == 0)
      for (int i : {0, 1, 2, 100, 681}) spalten.push_back(spaltenbyte(16, 16, 0, 0, i));
  });
  ASSERT_EQ(heim_blnz(), 1);
  tick_vektor_setzen(vorher);
  drucker_ende();
  std::string d = datei_lesen(aus);
  // margins 1 and 130 and a CR, then the graphics set-up, then 14 bands of
  // three passes over 682 dot columns: the window's rows 1 to 21, not its key hint
  const std::string raender = std::string("\x1bX\x01\x82\r");
  ASSERT_EQ(d.substr(0, raender.size()), raender);
  size_t kopf = d.find("\x1bL");  // the first pass's header: ESC L and the column count
  ASSERT_NE(kopf, std::string::npos);
  const std::string spaltenzahl = {static_cast<char>(682 % 256), static_cast<char>(682 / 256)};
  EXPECT_EQ(d.substr(kopf + 2, 2), spaltenzahl);
  std::string pass = d.substr(kopf + 4, 682);
  ASSERT_EQ(spalten.size(), 5u);
  int nr = 0;
  for (int i : {0, 1, 2, 100, 681}) EXPECT_EQ(static_cast<uint8_t>(pass[static_cast<size_t>(i)]), spalten[static_cast<size_t>(nr++)]) << "Spalte " << i;
  EXPECT_EQ(d.size(), raender.size() + (kopf - raender.size()) + 14u * 3u * (4u + 682u + 2u) + 2u);
}

}  // namespace
