// The main menu as a user meets it, through the headless interface: the
// main screen, the letters and icons, F1, the driver menu, the help pages,
// the quit question.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "../../src/platform/bildformat.h"
#include "../../src/platform/cp437.h"
#include "../liga_bau.h"
#include "../testhilfe.h"
#include "lauf.h"

namespace fs = std::filesystem;

namespace {

lauf laufen(const std::string& skript, const std::vector<std::string>& argumente = {}) {
  return programm_laufen(skript, {}, argumente);
}

const std::string nicht_geladen = " Keine Staffeldatei im Speicher";

TEST(Hauptmenue, DerStartschirmWartetAufEineTaste) {
  // The folder has no druck.cnf: the installed one names the installed IBM
  // driver, taken without a word; then the start window.
  auto l = laufen("schirm s1.txt\nwarte 1\nschirm s2.txt\ntaste Enter\nschirm s3.txt\n");
  EXPECT_EQ(l.e.status, 0);
  EXPECT_EQ(l.zeile(1, 29), std::string(80, ' '));
  EXPECT_EQ(zeichen_ab(l.zeile(2, 6), 24, 29), "S O R V A N T E L M A K R I S");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 16), 25, 27), "Weiter mit beliebiger Taste");
  EXPECT_EQ(zeichen_ab(l.zeile(3, 16), 22, 24), "-                      :");  // the panel again after the key
}

TEST(Hauptmenue, DerHauptschirmMitDateizeileUndStaffeltafel) {
  auto l = laufen("taste Enter\nschirm s1.txt\n");
  ASSERT_EQ(l.schirme[1].size(), 30u);
  EXPECT_EQ(l.zeile(1, 1), " DATEI:" + std::string(73, ' '));
  EXPECT_EQ(zeichen_ab(l.zeile(1, 11), 0, 17), "   Staffel     : ");
  EXPECT_EQ(zeichen_ab(l.zeile(1, 12), 0, 17), "   Spieltag    : ");
  EXPECT_EQ(zeichen_ab(l.zeile(1, 14), 0, 46), "   Heim                 Gast              Tore");
  EXPECT_EQ(zeichen_ab(l.zeile(1, 26), 0, 12), "  Bemerkung:");
  for (int team = 0; team < 18; ++team) {
    std::string z = l.zeile(1, 10 + team);
    EXPECT_EQ(zeichen_ab(z, 55, 1), std::string(1, static_cast<char>('A' + team))) << team;
    EXPECT_EQ(zeichen_ab(z, 58, 18), std::string(18, ' ')) << team;  // the empty team list
  }
  for (int zl = 16; zl <= 24; ++zl) EXPECT_EQ(zeichen_ab(l.zeile(1, zl), 22, 24), "-                      :");
  EXPECT_EQ(l.zeile(1, 29), std::string(80, ' '));
}

TEST(Hauptmenue, IconsUndUnterstricheAnIhrenPlaetzen) {
  auto l = laufen("taste Enter\nbild b.png\n");
  ASSERT_EQ(l.e.status, 0);
  std::vector<uint8_t> px = png_lesen(l.e.verzeichnis + "/b.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  std::string icons = datei_lesen(TABELLE_DATEN "/icon1");
  unsigned groesse = bild_groesse(32, 32);
  struct { int x, unten, bild; } plaetze[] = {
      {8, 70, 0},   {72, 70, 1},   {152, 70, 2},  {240, 70, 3},  {328, 70, 4},  {384, 70, 2},
      {456, 70, 5}, {528, 70, 3},  {592, 70, 6},  {8, 123, 7},   {72, 123, 8},  {146, 123, 6},
      {216, 123, 9}, {288, 123, 10}, {368, 123, 11}, {424, 123, 12}, {504, 123, 13}, {568, 123, 14},
  };
  for (auto p : plaetze) {
    auto* bild = reinterpret_cast<const uint8_t*>(icons.data() + p.bild * groesse);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(px[(p.unten - 31 + y) * 640 + p.x + x], bild_pixel(bild, 32, x, y)) << "Icon bei " << p.x;
  }
  const int unter1[] = {8, 120, 136, 280, 312, 384, 432, 520, 584}, unter2[] = {8, 88, 144, 200, 272, 400, 440, 488, 568};
  for (auto [xs, y] : {std::pair{unter1, 84}, std::pair{unter2, 139}})
    for (int i = 0; i < 9; ++i) {
      int x = xs[i];
      for (int d = 0; d < 7; ++d) EXPECT_EQ(px[y * 640 + x + d], 0) << x << "," << y;  // 7 pixels black
      EXPECT_EQ(px[y * 640 + x - 1], 15) << x;
      EXPECT_EQ(px[y * 640 + x + 7], 15) << x;
    }
  for (int x = 0; x < 640; ++x) {  // the black lines along y 15, 144 and 463
    EXPECT_EQ(px[15 * 640 + x], 0);
    EXPECT_EQ(px[144 * 640 + x], 0);
    EXPECT_EQ(px[463 * 640 + x], 0);
  }
}

TEST(Hauptmenue, OhneStaffelWeistJederBuchstabeDerEineBrauchtAb) {
  for (const char* b : {"S", "s", "M", "m", "A", "a", "P", "p", "F", "f", "T", "t", "D", "d", "I", "i"}) {
    auto l = laufen(std::string("taste Enter\nschirm s1.txt\ntext ") + b + "\nschirm s2.txt\ntaste F10\nschirm s3.txt\n");
    EXPECT_EQ(zeichen_ab(l.zeile(2, 29), 0, 31), nicht_geladen) << b;
    EXPECT_EQ(l.schirme[3], l.schirme[1]) << b;  // and nothing else changed
  }
}

TEST(Hauptmenue, KlicksAufIconsWieIhreBuchstaben) {
  struct { int x, y; const char* wie; } faelle[] = {
      {160, 50, "text s"}, {240, 38, "text m"}, {272, 70, "text m"}, {600, 50, "text d"},
      {90, 100, "text i"},
  };
  for (auto f : faelle) {
    auto a = laufen("taste Enter\nklick " + std::to_string(f.x) + " " + std::to_string(f.y) + "\nschirm s1.txt\n");
    auto b = laufen(std::string("taste Enter\n") + f.wie + "\nschirm s1.txt\n");
    EXPECT_EQ(a.schirme[1], b.schirme[1]) << f.x << "," << f.y;
    EXPECT_EQ(zeichen_ab(a.zeile(1, 29), 0, 31), nicht_geladen) << f.x << "," << f.y;
  }
  // between two icons, below the icon rows: nothing, and no message
  for (auto p : {std::pair{50, 60}, std::pair{300, 130}}) {
    auto l = laufen("taste Enter\nschirm s1.txt\nklick " + std::to_string(p.first) + " " + std::to_string(p.second) +
                    "\nschirm s2.txt\n");
    EXPECT_EQ(l.schirme[2], l.schirme[1]) << p.first;
  }
}

// The quit question is written in the 8 x 8 font, which the screen reader
// does not read: its window is found by its pixels.
bool frage_offen(const std::string& png) {
  std::vector<uint8_t> px = png_lesen(png);
  return px.size() == 640u * 480u && px[165 * 640 + 100] == 7 && px[250 * 640 + 230] == 7 &&
         px[232 * 640 + 224] == 0;  // the grey window and the J button's outline
}

TEST(Hauptmenue, EndeFragtUndBeendetMitJ) {
  struct { const char* tasten; bool endet; } faelle[] = {
      {"text E\nbild b1.png\ntext J\n", true},
      {"text e\nbild b1.png\ntext j\n", true},
      {"taste Alt-X\nbild b1.png\ntext j\n", true},
      {"klick 580 100\nbild b1.png\ntext J\n", true},
      {"text E\nbild b1.png\ntext x\ntaste Enter\ntext n\nbild b2.png\ntaste Alt-X\nbild b3.png\ntext J\n", true},
  };
  for (auto f : faelle) {
    std::string tmp = neues_verzeichnis("quit_tmp");
    ::setenv("TMPDIR", tmp.c_str(), 1);
    auto l = laufen(std::string("taste Enter\n") + f.tasten + "schirm s9.txt\n");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(l.e.status, 0) << f.tasten;
    EXPECT_TRUE(frage_offen(l.e.verzeichnis + "/b1.png")) << f.tasten;
    EXPECT_EQ(l.schirme.count(9), 0u) << f.tasten;  // J ended the program before this line
    EXPECT_TRUE(fs::is_empty(tmp)) << f.tasten;     // and the work files went with it
  }
  auto l = laufen("taste Enter\ntext E\ntext x\ntext n\nbild b2.png\n");
  EXPECT_FALSE(frage_offen(l.e.verzeichnis + "/b2.png"));  // N closed it again
}

TEST(Hauptmenue, SchliessenFragtImHauptmenueUndWarntInEinerEingabe) {
  using namespace liga_bau;
  // in the main menu: the quit question, as Alt-X asks it; N goes on
  auto l = laufen("taste Enter\nschliessen\nbild b1.png\ntext n\nbild b2.png\nschliessen\ntext j\nschirm s9.txt\n");
  EXPECT_EQ(l.e.status, 0);
  EXPECT_TRUE(frage_offen(l.e.verzeichnis + "/b1.png"));
  EXPECT_FALSE(frage_offen(l.e.verzeichnis + "/b2.png"));
  EXPECT_EQ(l.schirme.count(9), 0u);  // J ended it
  // in an entry: a warning first, typed input stays; a second request soon after ends the program
  const std::string warnung = " Erst die Eingabe beenden! Nochmals schließen: Ende ohne Speichern";
  std::map<std::string, std::string> dateien = {{"LIGA.STL", staffeldatei("L", teams(4), "", 0)},
                                                {"LIGA.SPT", ""},
                                                {"LIGA.SPR", spielerdatei(4)}};
  auto m = programm_laufen("taste Enter\ntext l\ntaste Tab\ntaste Enter\ntext s\ntext e\ntext a\n"
                           "schliessen\n" + zeige(1) + "taste Tab\ntext b\n" + zeige(2) +
                           "warte 6000\nschliessen\n" + zeige(3) + "schliessen\n" + zeige(4) + "taste Tab\n" + zeige(5),
                           dateien);
  EXPECT_EQ(m.e.status, 0);
  EXPECT_EQ(m.text(1, 29, 0, static_cast<int>(zeichenzahl(warnung))), warnung);
  EXPECT_EQ(m.text(2, 16, 3, 6), "Team A");  // the entry goes on with what was typed
  EXPECT_EQ(m.text(2, 16, 24, 6), "Team B");
  EXPECT_EQ(m.text(2, 29, 0, 10), std::string(10, ' '));  // the message row as it was
  EXPECT_EQ(m.text(3, 29, 0, static_cast<int>(zeichenzahl(warnung))), warnung);  // six seconds later: a first request again
  EXPECT_EQ(m.schirme.count(4), 0u);  // the second within five seconds ended it
  EXPECT_EQ(m.schirme.count(5), 0u);
  EXPECT_EQ(m.datei("LIGA.SPT"), "");  // and nothing was stored
  EXPECT_EQ(m.datei("LIGA.STL"), dateien["LIGA.STL"]);
}

TEST(Hauptmenue, F1ZeigtDieHilfeBisZurNaechstenTaste) {
  auto l = laufen("taste Enter\nschirm s1.txt\ntaste F1\nschirm s2.txt\ntext x\nschirm s3.txt\n");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 2), 12, 19), "Hilfe zum Hauptmenü");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 12), 12, 48), "D  Drucken                   E  Programm beenden");
  EXPECT_EQ(l.schirme[3], l.schirme[1]);
}

TEST(Hauptmenue, DruckertreiberMenueSchliesstNurMitSeinenTasten) {
  auto l = laufen("taste Enter\nschirm s1.txt\ntext r\nschirm s2.txt\ntext x\ntaste Enter\ntaste F1\n"
                  "schirm s3.txt\ntaste Esc\nschirm s4.txt\n");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 3), 22, 14), "Druckertreiber");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 5), 26, 13), "Treiber laden");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 7), 26, 14), "Treiber ändern");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 9), 26, 13), "Neuer Treiber");
  EXPECT_EQ(zeichen_ab(l.zeile(2, 10), 26, 14), "Aktiv: IBM.PRN");  // none in its folder: the installed one
  EXPECT_EQ(l.schirme[3], l.schirme[2]);  // characters, Enter, F1: still open
  EXPECT_EQ(l.schirme[4], l.schirme[1]);
}

TEST(Hauptmenue, DruckertreiberMenueSchliesstNachJederSeinerTasten) {
  // F5 (the list, left with Esc), F6 and F7 (the editor, ended with F3, the
  // printer type A and Esc at the name of a new one) and Esc: afterwards the
  // main screen, not the menu again
  struct Fall {
    const char* name;
    std::string tasten;
  } faelle[] = {
      {"F5", "taste F5\ntaste Esc\n"},
      {"F6", "taste F6\ntaste F3\ntext a\ntaste F3\n"},
      {"F7", "taste F7\ntaste F3\ntext a\ntaste Esc\n"},
      {"Esc", "taste Esc\n"},
  };
  for (const Fall& f : faelle) {
    auto l = programm_laufen("taste Enter\nschirm s1.txt\ntext r\nbild menue.png\n" + f.tasten + "schirm s2.txt\n",
                             {{"IBM.PRN", datei_lesen(TABELLE_DATEN "/IBM.PRN")}, {"druck.cnf", std::string("IBM\0\0\0\0\0\0", 9)}});
    ASSERT_EQ(l.schirme[2].size(), 30u) << f.name;
    for (int zl = 0; zl < 29; ++zl) EXPECT_EQ(l.zeile(2, zl), l.zeile(1, zl)) << f.name << ", Zeile " << zl;
  }
  // the buttons' bottom edges at y 96, 128 and 160, beside the rows of their texts
  auto l = programm_laufen("taste Enter\ntext r\nbild menue.png\ntaste Esc\n");
  auto px = png_lesen(l.e.verzeichnis + "/menue.png");
  ASSERT_EQ(px.size(), 640u * 480u);
  std::vector<int> unten;
  for (int y = 49; y < 192; ++y)
    if (px[static_cast<size_t>(y) * 640 + 196] == 0 && px[static_cast<size_t>(y - 1) * 640 + 196] == 7) unten.push_back(y);
  EXPECT_EQ(unten, (std::vector<int>{96, 128, 160}));
}

TEST(Hauptmenue, TastaturUndAsciiZeigenIhreHilfetexte) {
  auto l = laufen("taste Enter\ntext u\nschirm s1.txt\ntaste Esc\nschirm s2.txt\ntaste Esc\nschirm s3.txt\n"
                  "taste Esc\nschirm s4.txt\ntext C\nschirm s5.txt\ntaste Esc\nschirm s6.txt\ntaste Esc\n"
                  "schirm s7.txt\n");
  std::string hlp = datei_lesen(TABELLE_DATEN "/tabelle.hlp");
  auto seite = [&](int nr, int record) {  // the 25 records of a page from the file, as the screen shows them
    for (int k = 0; k < 25; ++k) {
      std::string satz = hlp.substr(static_cast<size_t>(record + k) * 80, 78);
      for (char& c : satz)  // cells of one colour read as blanks
        if (c == 0 || c == '\xDB' || c == '\xFF') c = ' ';
      EXPECT_EQ(zeichen_ab(l.zeile(nr, k + 2), 0, 78), cp437_zu_utf8(satz)) << "Schirm " << nr << " Zeile " << k;
    }
  };
  seite(1, 25 * (1 + 3 + 1 + 2));  // help text 5: three pages after the first seven
  seite(2, 25 * 8);
  seite(3, 25 * 9);
  EXPECT_NE(zeichen_ab(l.zeile(4, 1), 1, 6), "      ");  // back on the main screen
  EXPECT_EQ(l.zeile(4, 1), " DATEI:" + std::string(73, ' '));
  seite(5, 25 * (1 + 3 + 1));  // help text 4 starts at record 125, byte 10000
  seite(6, 25 * 6);
  EXPECT_EQ(l.zeile(7, 1), " DATEI:" + std::string(73, ' '));
}

}  // namespace
