// The cup and friendly forms: typed through the editor, saved and read back
// byte for byte against the form's layout; the mask; the keys at the edges
// of the fields; the print against the screen's pixels; damaged form files;
// and a save that fails.
#include "../../src/extras/pokal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../src/platform/bios.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/skript.h"
#include "../../src/platform/uhr.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/mausbedienung.h"
#include "../../src/ui/textschirm.h"
#include "../abbruch.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"
#include "../punktmuster.h"

namespace fs = std::filesystem;
using liga_bau::gepolstert;

namespace {

// A form as the file holds it: 25 rows of 61 characters, blank but for the
// texts put into it (code page 437).
struct formular {
  std::string b = std::string(25 * 61, ' ');
  formular& feld(int zl, int sp, const std::string& text) {
    b.replace(static_cast<size_t>(zl * 61 + sp), text.size(), text);
    return *this;
  }
};

int px_an(const std::vector<uint8_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)]; }

// The form cell the editor's cursor stands on in a picture: the one cell of
// the form's screen area (rows 0-24, columns 10-70) whose four bottom pixel
// rows are black across; {-1, -1} when there is none or more than one.
std::pair<int, int> cursor_in(const std::vector<uint8_t>& px) {
  std::pair<int, int> gefunden{-1, -1};
  int anzahl = 0;
  for (int zl = 0; zl < 25; ++zl)
    for (int sp = 10; sp <= 70; ++sp) {
      bool schwarz = true;
      for (int y = zl * 16 + 12; y < zl * 16 + 16 && schwarz; ++y)
        for (int x = sp * 8; x < sp * 8 + 8 && schwarz; ++x) schwarz = px_an(px, x, y) == color0;
      if (schwarz) {
        gefunden = {zl, sp - 10};
        ++anzahl;
      }
    }
  return anzahl == 1 ? gefunden : std::pair<int, int>{-1, -1};
}

class Pokal : public MitProgramm {
 protected:
  void SetUp() override {
    MitProgramm::SetUp();
    liga_offen("C:\\LIGA.STL", 4);
    for (const char* n : {"/LIGA.PSP", "/LIGA.FSP"}) fs::remove_all(c + n);
    wr_char(mldg_zl, 0, 219, color15, 80);
  }
  std::string psp() { return c + "/LIGA.PSP"; }
  // The editor of flag run through `tasten`; the script must be used up.
  void bearbeiten(int flag, const std::string& tasten) {
    skript(tasten);
    pokal_fr_inp(flag);
    EXPECT_EQ(skript_rest(), 0);
  }
  std::string pfad(const char* name) { return c + "/" + name; }
};

// Every kind of field of a cup and a friendly form typed, with a team name
// longer than its field; the file the layout gives, and the same form on
// the screen when it is opened again.
TEST_F(Pokal, GetipptGespeichertUndWiederGeladen) {
  struct fall {
    int flag;
    const char* datei;
    const char* andere;
    const char* titel;
  } faelle[] = {{1, "LIGA.PSP", "LIGA.FSP", "Pokalspiele"}, {2, "LIGA.FSP", "LIGA.PSP", "Freundschaftsspiele"}};
  for (const fall& f : faelle) {
    SetUp();
    bearbeiten(f.flag,
               "taste Tab\ntext Kreispokal 1994/95\n"                      // the title from column 21
               "taste Enter 2\ntext Achtelfinale, Sonntag 15 Uhr\n"        // match 1, its text line
               "taste Enter\ntext FC Nordstadt 1911 e.V.\n"                // home team: 20 of 24 characters
               "taste Tab\ntext SV Süd\ntaste Tab\ntext 3\ntaste Tab\ntext 12\n"
               "taste Enter 20\ntext Endspiel\n"                           // match 8 in rows 23 and 24
               "taste Enter\ntext Blau-Weiß\ntaste Tab\ntext Rot-Gelb\n"
               "taste Tab\ntaste Right\ntext 0\ntaste Tab\ntext 0\n"       // home goals in the field's second cell
               "taste Up 16\ntaste Left 51\ntext Runde 2\n"                // match 3's text line, by the arrows
               "taste Esc\n");
    formular soll;
    soll.feld(0, 21, "Kreispokal 1994/95")
        .feld(2, 0, "Achtelfinale, Sonntag 15 Uhr")
        .feld(3, 0, "FC Nordstadt 1911 e.")
        .feld(3, 23, "SV S\x81""d")
        .feld(3, 45, "3")
        .feld(3, 49, "12")
        .feld(6 + 2, 0, "Runde 2")
        .feld(23, 0, "Endspiel")
        .feld(24, 0, "Blau-Wei\xE1")
        .feld(24, 23, "Rot-Gelb")
        .feld(24, 46, "0")
        .feld(24, 49, "0");
    ASSERT_EQ(datei_lesen(pfad(f.datei)), soll.b) << f.titel;
    EXPECT_FALSE(fs::exists(pfad(f.andere))) << f.titel;

    // opened again: the same form on the screen, and Esc writes the same bytes
    std::string schirm = c + "/form.txt";
    bearbeiten(f.flag, "taste Down\nschirm " + schirm + "\ntaste Esc\n");  // the cursor off the rows read
    auto z = textzeilen(datei_lesen(schirm));
    ASSERT_EQ(z.size(), 30u) << f.titel;
    EXPECT_EQ(zeichen_ab(z[0], 10, 51), gepolstert(f.titel, 21, ' ') + gepolstert("Kreispokal 1994/95", 30, ' '))
        << f.titel;
    EXPECT_EQ(zeichen_ab(z[2], 10, 30), "Achtelfinale, Sonntag 15 Uhr  ") << f.titel;
    EXPECT_EQ(zeichen_ab(z[3], 10, 51),
              "FC Nordstadt 1911 e." + std::string(" - ") + "SV Süd" + std::string(14 + 2, ' ') + "3 : 12")
        << f.titel;
    EXPECT_EQ(zeichen_ab(z[8], 10, 30), gepolstert("Runde 2", 30, ' ')) << f.titel;
    EXPECT_EQ(zeichen_ab(z[24], 10, 51),
              "Blau-Weiß" + std::string(11, ' ') + " - " + gepolstert("Rot-Gelb", 20, ' ') + "   0: 0 ")
        << f.titel;
    EXPECT_EQ(zeichen_ab(z[6], 10, 51), std::string(21, ' ') + "-" + std::string(25, ' ') + ":" + "   ")
        << f.titel << ": an empty match line";
    EXPECT_EQ(datei_lesen(pfad(f.datei)), soll.b) << f.titel;
    ASSERT_EQ(load_pokal_fr_spiele(f.flag), 1) << f.titel;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pokal_seite), pokal_bytes), soll.b) << f.titel;
  }
}

// A new league: both forms open empty and leave a file of 1525 blanks.
TEST_F(Pokal, NeueStaffelLeereFormulare) {
  bearbeiten(1, "taste Esc\n");
  bearbeiten(2, "taste Esc\n");
  EXPECT_EQ(datei_lesen(psp()), std::string(1525, ' '));
  EXPECT_EQ(datei_lesen(pfad("LIGA.FSP")), std::string(1525, ' '));
}

// Typing, inserting and deleting on every kind of cell outside the fields
// changes neither the form nor the screen; each character typed there, Entf
// there and Backspace onto such a cell ring the bell.
TEST_F(Pokal, AusserhalbDerFelderAendertSichNichts) {
  formular voll;
  voll.feld(0, 21, std::string(30, 'T'));
  for (int k = 0; k < 8; ++k)
    voll.feld(3 * k + 2, 0, std::string(30, 'a' + k))
        .feld(3 * k + 3, 0, std::string(20, 'H'))
        .feld(3 * k + 3, 23, std::string(20, 'G'))
        .feld(3 * k + 3, 45, "12")
        .feld(3 * k + 3, 49, "34");
  datei_schreiben(psp(), voll.b);
  std::string vorher = c + "/vorher.png", nachher = c + "/nachher.png";
  unsigned long glocken = bios_glocken_anzahl();
  bearbeiten(1,
             "bild " + vorher + "\n"
             "text abc\ntaste Ins\ntext abc\ntaste Ins\n"                 // on the title's caption
             "taste Right 51\ntext x\ntaste Right 9\ntext xy\n"           // behind the title, on column 60
             "taste Down\ntext zeile 1\n"                                 // a row without fields
             "taste Down 2\ntaste Left 40\ntext --\n"                     // column 20 between the teams
             "taste Right\ntext x\ntaste Del\n"                           // column 21: the bell
             "taste Right 22\ntext x\ntaste Right\ntext x\n"              // columns 43, 44
             "taste Right 3\ntext x\ntaste Ins\ntext y\ntaste Ins\n"      // column 47
             "taste Right 5\ntext xyz\ntaste BS\n"                        // column 52, Backspace onto 51: the bell
             "taste Down 21\ntaste Right\ntext x\ntaste Down\ntext y\n"   // row 24 is the last
             "taste Up 24\ntaste Left 60\ntaste Up\n"                     // back to (0, 0)
             "bild " + nachher + "\ntaste Esc\n");
  EXPECT_EQ(bios_glocken_anzahl() - glocken, 30u);  // 28 characters, Entf and Backspace
  auto a = png_lesen(vorher), b = png_lesen(nachher);
  ASSERT_EQ(a.size(), 640u * 480u);
  EXPECT_TRUE(a == b) << "the screen changed";
  EXPECT_EQ(cursor_in(b), std::make_pair(0, 0));
  EXPECT_EQ(datei_lesen(psp()), voll.b);
}

// The keys at the edges of the fields: where the cursor ends, what the form
// holds, how often the bell rang.
TEST_F(Pokal, TastenAnDenFeldgrenzen) {
  const std::string voll = "ABCDEFGHIJKLMNOPQRST";  // a home team field filled
  struct fall {
    const char* was;
    std::string vorher;  // the home team of match 1 in the file
    std::string tasten;  // from (0, 0)
    int zl, sp;          // the cursor at the end
    std::string nachher;
    unsigned glocken;
  } faelle[] = {
      {"Tab vom Anfang ins Titelfeld", "", "taste Tab\n", 0, 21, "", 0},
      {"Tab zum Gastverein", "", "taste Enter 3\ntaste Tab\n", 3, 23, "", 0},
      {"Tab zu den Heimtoren", "", "taste Enter 3\ntaste Tab 2\n", 3, 45, "", 0},
      {"Tab zu den Gasttoren", "", "taste Enter 3\ntaste Tab 3\n", 3, 49, "", 0},
      {"Tab vom letzten Feld der Zeile in die nächste mit Feldern", "", "taste Enter 3\ntaste Tab 4\n", 5, 0, "", 0},
      {"Tab nach dem letzten Feld ins erste", "", "taste Enter 24\ntaste Tab 4\n", 0, 21, "", 0},
      {"Tab aus einer Zeile ohne Felder", "", "taste Down\ntaste Tab 3\n", 3, 23, "", 0},
      {"Tab_back zu den Gasttoren", "", "taste Enter 3\ntaste Tab 4\ntaste ShiftTab\n", 3, 49, "", 0},
      {"Tab_back aus dem Feld ins vorige", "", "taste Enter 3\ntaste Tab\ntaste Right 2\ntaste ShiftTab\n", 3, 0, "", 0},
      {"Tab_back vom Feldanfang", "", "taste Enter 3\ntaste Tab 2\ntaste ShiftTab\n", 3, 23, "", 0},
      {"Tab_back vom ersten Feld der Zeile in die Zeile davor", "", "taste Enter 3\ntaste ShiftTab\n", 2, 0, "", 0},
      {"Tab_back aus einer Zeile ohne Felder", "", "taste Down\ntaste Right 20\ntaste ShiftTab\n", 0, 21, "", 0},
      {"Tab_back vor dem ersten Feld ins letzte", "", "taste Down\ntaste Right 5\ntaste ShiftTab 2\n", 24, 49, "",
       0},
      {"Einfügen in ein volles Feld", voll, "taste Enter 3\ntaste Ins\ntext X\ntaste Ins\n", 3, 0, voll, 1},
      {"Einfügen schiebt nach rechts", "ABC", "taste Enter 3\ntaste Right\ntaste Ins\ntext XY\ntaste Ins\n", 3, 3,
       "AXYBC", 0},
      {"Einfügen bis das Feld voll ist", "ABCDEFGHIJKLMNOPQR", "taste Enter 3\ntaste Ins\ntext XYZ\ntaste Ins\n", 3,
       2, "XYABCDEFGHIJKLMNOPQR", 1},
      {"Einfügen in der letzten Zelle", "", "taste Enter 3\ntaste Right 19\ntaste Ins\ntext XY\ntaste Ins\n", 3, 19,
       std::string(19, ' ') + "X", 1},
      {"Überschreiben der letzten Zelle, dann daneben", "", "taste Enter 3\ntaste Right 19\ntext YZ\n", 3, 20,
       std::string(19, ' ') + "Y", 1},
      {"Überschreiben mitten im Feld", "ABCDE", "taste Enter 3\ntaste Right 2\ntext xy\n", 3, 4, "ABxyE", 0},
      {"Entf auf der ersten Zelle", "ABCDE", "taste Enter 3\ntaste Del\n", 3, 0, "BCDE", 0},
      {"Entf im vollen Feld", voll, "taste Enter 3\ntaste Del\n", 3, 0, voll.substr(1) + " ", 0},
      {"Entf auf der letzten Zelle", voll, "taste Enter 3\ntaste Right 19\ntaste Del\n", 3, 19, voll.substr(0, 19), 0},
      {"Backspace", "ABCDE", "taste Enter 3\ntaste Right 3\ntaste BS\n", 3, 2, "ABDE", 0},
      {"Backspace in Spalte 0", "ABCDE", "taste Enter 3\ntaste BS\n", 3, 0, "ABCDE", 0},
      {"Enter in der letzten Zeile", "", "taste Enter 30\n", 24, 0, "", 0},
      {"Pfeile an den Rändern", "", "taste Up\ntaste Left\ntaste Down 30\ntaste Right 70\n", 24, 60, "", 0},
      {"Enter an den Zeilenanfang", "", "taste Right 7\ntaste Down\ntaste Enter\n", 2, 0, "", 0},
  };
  for (const fall& f : faelle) {
    SetUp();
    datei_schreiben(psp(), formular().feld(3, 0, f.vorher).b);
    std::string bild = c + "/tasten.png";
    unsigned long glocken = bios_glocken_anzahl();
    bearbeiten(1, f.tasten + "bild " + bild + "\ntaste Esc\n");
    EXPECT_EQ(bios_glocken_anzahl() - glocken, f.glocken) << f.was;
    EXPECT_EQ(cursor_in(png_lesen(bild)), std::make_pair(f.zl, f.sp)) << f.was;
    EXPECT_EQ(datei_lesen(psp()), formular().feld(3, 0, f.nachher).b) << f.was;
  }
}

// The main menu leaves its mouse mode set: a click where its icons are must
// not type their letters into the form, and the menu gets its mode back.
TEST_F(Pokal, MausklicksTippenNichts) {
  MAUS_FLAG = MAUS_HAUPTMENUE;
  bearbeiten(1, "taste Tab\nklick 400 50\nklick 470 50\nklick 20 100\ntaste Esc\n");
  EXPECT_EQ(MAUS_FLAG, MAUS_HAUPTMENUE);
  MAUS_FLAG = MAUS_AUS;
  EXPECT_EQ(datei_lesen(psp()), std::string(1525, ' '));
}

// Insert mode stays as it was left for the next opening.
TEST_F(Pokal, EinfuegenBleibtFuerDieNaechsteOeffnung) {
  datei_schreiben(psp(), formular().feld(3, 0, "BC").b);
  bearbeiten(1, "taste Ins\ntaste Esc\n");
  bearbeiten(1, "taste Enter 3\ntext A\ntaste Ins\ntaste Esc\n");
  bearbeiten(1, "taste Enter 3\ntext Z\ntaste Esc\n");
  EXPECT_EQ(datei_lesen(psp()), formular().feld(3, 0, "ZBC").b);
}

// ---- the print

// The surface as it stood while the picture was printing.
std::vector<uint8_t>* beim_druck = nullptr;
tick_handler vor_dem_druck = nullptr;
void druck_beobachten() {
  if (vor_dem_druck) vor_dem_druck();
  if (beim_druck->empty() && schirmtext(29, 1, 17) == "Bei der Arbeit...") *beim_druck = flaeche();
}

// The print of the screen from (0, 0) to (639, 431), one and a half dot
// columns a pixel and a dot row a pixel, on a printer of type 1: the set-up,
// 18 bands of three passes of 8 dot rows over 958 columns, CR and a form feed.
std::string druck_soll(const treiberdatei& t, const std::vector<uint8_t>& px) {
  const int spalten = 639 * 15 / 10;
  std::string kopf = t.slot(38) + std::string{static_cast<char>(spalten & 0xFF), static_cast<char>(spalten >> 8)};
  std::string s = t.slot(1) + t.slot(36) + "\x18" + t.slot(37);
  for (int b = 0; b < 18; ++b)
    for (int tb = 0; tb < 3; ++tb) {
      s += kopf;
      for (int i = 0; i < spalten; ++i) {
        int x = 10 * i / 15, byte = 0;
        for (int j = 0; j < 8; ++j)
          if (MUSTER[px_an(px, x, 24 * b + 8 * tb + j) & 15][j] & (0x80 >> (i % 8))) byte |= 0x80 >> j;
        s += static_cast<char>(byte);
      }
      s += "\r\n";
    }
  return s + "\r\x0C";
}

class PokalDruck : public Pokal {
 protected:
  std::string aus;
  void SetUp() override {
    Pokal::SetUp();
    SPOOL_ST = 0;
    aus = neues_verzeichnis("pokaldruck") + "/lpt";
    ASSERT_EQ(drucker_einstellen("sim:" + aus), 1);
    drucker_sim_zustand("bereit");
    fs::copy_file(std::string(TABELLE_DATEN) + "/IBM.PRN", c + "/IBM.PRN", fs::copy_options::overwrite_existing);
    datei_schreiben(c + "/druck.cnf", std::string("IBM") + std::string(6, '\0'));
    ASSERT_EQ(load_anf_treiber(), 1);
  }
  void TearDown() override {
    SPOOL_ST = 0;
    drucker_sim_zustand("bereit");
    drucker_ende();
    Pokal::TearDown();
  }
  std::string gedruckt() {
    drucker_ende();
    return datei_lesen(aus);
  }
};

// F3 prints the form as it stands on the screen, without the cursor, and
// blanks the message row afterwards; the editor goes on.
TEST_F(PokalDruck, DerDruckIstDasBildDesFormulars) {
  treiberdatei td = geliefert("IBM");
  ASSERT_EQ(drucker_typ, 1);
  ASSERT_TRUE(td.zellen(34).empty() && td.zellen(35).empty());  // no resolution slot: the set-up below
  datei_schreiben(psp(), formular().feld(0, 21, "Bezirkspokal").feld(3, 0, "Heimverein").feld(3, 45, "2").b);
  std::vector<uint8_t> px;
  beim_druck = &px;
  vor_dem_druck = tick_vektor_lesen();
  tick_vektor_setzen(druck_beobachten);
  std::string danach = c + "/danach.png";
  bearbeiten(1, "taste Enter 3\ntaste Tab\ntext Gast\ntaste F3\ntaste Right\ntaste Left\nbild " + danach + "\ntaste Esc\n");
  tick_vektor_setzen(vor_dem_druck);
  beim_druck = nullptr;
  ASSERT_EQ(px.size(), 640u * 480u) << "no tick while printing";
  EXPECT_EQ(cursor_in(px), std::make_pair(-1, -1)) << "the cursor is printed";
  // what is printed is the form: the away team just typed in black on white
  // from column 33 of row 3, the green window around it
  bool schwarz = false;
  for (int y = 48; y < 64; ++y)
    for (int x = 33 * 8; x < 37 * 8; ++x) schwarz = schwarz || px_an(px, x, y) == color0;
  EXPECT_TRUE(schwarz);
  EXPECT_EQ(px_an(px, 33 * 8, 48), color15);
  EXPECT_EQ(px_an(px, 4, 4), color2);
  std::string soll = druck_soll(td, px), ist = gedruckt();
  EXPECT_EQ(ist.size(), soll.size());
  if (ist != soll) {
    size_t i = 0;
    while (i < ist.size() && i < soll.size() && ist[i] == soll[i]) ++i;
    ADD_FAILURE() << "the print differs from byte " << i;
  }
  auto nach = png_lesen(danach);
  ASSERT_EQ(nach.size(), 640u * 480u);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(px_an(nach, x, 29 * 16 + 5), color15) << "the message row after the print, x " << x;
  EXPECT_EQ(cursor_in(nach), std::make_pair(3, 27));
  EXPECT_EQ(datei_lesen(psp()), formular().feld(0, 21, "Bezirkspokal").feld(3, 0, "Heimverein").feld(3, 23, "Gast")
                                     .feld(3, 45, "2").b);
}

TEST_F(PokalDruck, DruckerNichtBereit) {
  drucker_sim_zustand("offline");
  std::vector<std::string> texte = meldungsfolge([&] { bearbeiten(1, "taste F3\ntaste Esc\n"); });
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Drucker nicht einsatzbereit"), texte.end());
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "");
  EXPECT_EQ(datei_lesen(psp()), std::string(1525, ' '));
}

// ---- damaged files and faults

// A form file that is short, long or holds what no cell can hold: the
// message, what can be read is shown, the file stays as it is until the
// user leaves the editor, which saves the form as it was shown.
TEST_F(Pokal, BeschaedigteDateien) {
  formular gut;
  gut.feld(0, 21, "Kreispokal").feld(3, 0, "Heim").feld(3, 23, "Gast").feld(24, 49, "99");
  std::string falsch = gut.b;
  falsch[3 * 61 + 1] = '\0';    // a NUL in the home team
  falsch[3 * 61 + 2] = '\x07';  // a control character
  falsch[1 * 61 + 5] = 'x';     // text in a row without fields
  falsch[3 * 61 + 21] = '-';    // the separator where no field is
  std::string falsch_gezeigt = gut.b;
  falsch_gezeigt.replace(3 * 61 + 1, 2, "  ");
  struct fall {
    const char* was;
    int flag;
    std::string datei;
    std::vector<std::string> meldungen;
    std::string gezeigt;  // the form after loading, and in the file after Esc
  } faelle[] = {
      {"kurz", 1, gut.b.substr(0, 200), {" Pokalspieldatei zu kurz (200 statt 1525 Zeichen): der Rest ist leer"},
       gut.b.substr(0, 200) + std::string(1325, ' ')},
      {"leer", 2, "", {" Freundschaftsspieldatei zu kurz (0 statt 1525 Zeichen): der Rest ist leer"},
       std::string(1525, ' ')},
      {"lang", 1, gut.b + "ueberzaehlig", {" Pokalspieldatei zu lang: nur ihre ersten 1525 Zeichen gelesen"}, gut.b},
      {"falsche Zeichen", 2, falsch, {" Freundschaftsspieldatei: 4 Zeichen ungültig, als Leerzeichen gezeigt"},
       falsch_gezeigt},
      {"kurz und falsch", 1, falsch.substr(0, 210),
       {" Pokalspieldatei zu kurz (210 statt 1525 Zeichen): der Rest ist leer",
        " Pokalspieldatei: 4 Zeichen ungültig, als Leerzeichen gezeigt"},
       falsch_gezeigt.substr(0, 210) + std::string(1315, ' ')},
  };
  for (const fall& f : faelle) {
    SetUp();
    std::string datei = pfad(f.flag == 1 ? "LIGA.PSP" : "LIGA.FSP");
    datei_schreiben(datei, f.datei);
    int r = -1;
    auto texte = meldungsfolge([&] { r = load_pokal_fr_spiele(f.flag); });
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(texte, f.meldungen) << f.was;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pokal_seite), pokal_bytes), f.gezeigt) << f.was;
    EXPECT_EQ(datei_lesen(datei), f.datei) << f.was << ": loading wrote the file";
    // the editor shows the same and saves it on Esc
    std::string schirm = c + "/kaputt.txt";
    texte = meldungsfolge([&] { bearbeiten(f.flag, "schirm " + schirm + "\ntaste Esc\n"); });
    EXPECT_EQ(texte, f.meldungen) << f.was;
    auto z = textzeilen(datei_lesen(schirm));
    ASSERT_EQ(z.size(), 30u) << f.was;
    EXPECT_EQ(zeichen_ab(z[3], 10, 20), gepolstert(f.gezeigt.substr(3 * 61, 20), 20, ' ')) << f.was;
    EXPECT_EQ(datei_lesen(datei), f.gezeigt) << f.was;
  }
}

// A form file that is there but cannot be read is never written over: the
// DOS error, the row below the form that says so and the offer to read it
// again; left at once nothing is written, and with something typed the user
// is told and may go back to it; a save called directly refuses. Read again
// on J, the form shows the file and is saved as ever.
TEST_F(Pokal, DateiDaAberNichtLesbar) {
  std::string alt = formular().feld(3, 0, "Alt").b;
  const std::string hinweis = " Pokalspieldatei nicht lesbar: \xC3\x84nderungen werden nicht gespeichert";
  auto hat = [](const std::vector<std::string>& texte, const std::string& t) {
    return std::find(texte.begin(), texte.end(), t) != texte.end();
  };
  struct fall {
    const char* was;
    int art, nach;
    std::string tasten;
  } faelle[] = {
      {"Öffnen scheitert", DOS_STOER_OEFFNEN, 1, "text n\ntaste Esc\n"},
      {"Lesen scheitert", DOS_STOER_LESEN, 1, "text n\ntaste Esc\n"},
      {"Lesen scheitert, dann getippt", DOS_STOER_LESEN, 1,
       "text n\ntaste Enter 3\ntext Neu\ntaste Esc\nwarte 2100\nschirm " + c + "/frage.txt\ntext n\ntaste Esc\ntext j\n"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetUp();
    datei_schreiben(psp(), alt);
    dos_stoerung_setzen(f.art, f.nach, 0);
    auto texte = meldungsfolge([&] { bearbeiten(1, "warte 4200\nschirm " + c + "/offen.txt\n" + f.tasten); });
    dos_stoerungen_aus();
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[0].substr(0, 31), " Pokalspieldatei nicht lesbar: ");
    EXPECT_EQ(texte[1], hinweis);
    auto z = textzeilen(datei_lesen(c + "/offen.txt"));
    ASSERT_EQ(z.size(), 30u);
    EXPECT_EQ(zeichen_ab(z[26], 0, static_cast<int>(zeichenzahl(hinweis))), hinweis);
    EXPECT_EQ(z[29], gepolstert(" Pokalspieldatei erneut lesen ? (J/N)", 80, ' '));
    if (f.tasten.find("Neu") != std::string::npos) {
      z = textzeilen(datei_lesen(c + "/frage.txt"));
      ASSERT_EQ(z.size(), 30u);
      EXPECT_EQ(z[29], gepolstert(" Ohne Speichern verlassen ? (J/N)", 80, ' '));
      EXPECT_EQ(std::count(texte.begin(), texte.end(), hinweis), 3);  // at the opening and at each Esc
    }
    EXPECT_EQ(datei_lesen(psp()), alt);
    int r = -1;
    texte = meldungsfolge([&] { r = save_pokal_fr_spiele(1); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(texte, std::vector<std::string>{" Pokalspiele nicht gespeichert: Pokalspieldatei nicht lesbar"});
    EXPECT_EQ(datei_lesen(psp()), alt);
    // opened again, the fault once more: J reads it again, the form shows it and is saved with what is typed
    dos_stoerung_setzen(f.art, f.nach, 0);
    texte = meldungsfolge([&] {
      bearbeiten(1, "warte 4200\ntext j\nschirm " + c + "/gelesen.txt\ntaste Enter 3\ntaste Right 3\ntext Neu\ntaste Esc\n");
    });
    dos_stoerungen_aus();
    EXPECT_TRUE(hat(texte, hinweis));
    z = textzeilen(datei_lesen(c + "/gelesen.txt"));
    ASSERT_EQ(z.size(), 30u);
    EXPECT_EQ(zeichen_ab(z[3], 10, 5), "Alt  ");
    EXPECT_EQ(zeichen_ab(z[26], 0, 40), std::string(40, ' '));  // the row below the form blank again
    EXPECT_EQ(datei_lesen(psp()), formular().feld(3, 0, "AltNeu").b);
  }
  // a folder of that name
  fs::remove(psp());
  fs::create_directory(psp());
  auto texte = meldungsfolge([&] { bearbeiten(1, "text j\ntext n\ntaste Tab\ntext X\ntaste Esc\ntext j\n"); });
  ASSERT_GE(texte.size(), 3u);
  EXPECT_EQ(texte[0].substr(0, 31), " Pokalspieldatei nicht lesbar: ");
  EXPECT_EQ(texte[1], hinweis);
  EXPECT_EQ(texte[2].substr(0, 31), " Pokalspieldatei nicht lesbar: ");  // read again in vain
  EXPECT_TRUE(fs::is_directory(psp()));
}

// Stopped at any step of its save, the form file is the old one or the new
// one, and what the stop left beside it goes when the form is next opened.
TEST_F(Pokal, NachJedemSchrittDesSpeichernsAltOderNeu) {
  const std::string alt = formular().feld(3, 0, "Alt").b, neu = formular().feld(3, 0, "Neu").feld(24, 49, "9").b;
  int altes = 0, neues = 0;
  bei_jedem_schritt_anhalten(
      [&] {
        SetUp();
        datei_schreiben(psp(), alt);
        ASSERT_EQ(load_pokal_fr_spiele(1), 1);
        std::memcpy(pokal_seite, neu.data(), pokal_bytes);
      },
      [] { return save_pokal_fr_spiele(1); },
      [&](int n) {
        std::string d = datei_lesen(psp());
        EXPECT_TRUE(d == alt || d == neu) << "beim " << n << ". Schritt angehalten";
        altes += d == alt;
        neues += d == neu;
        bearbeiten(1, "taste Esc\n");  // opened again, as the next run would
        EXPECT_EQ(neu_reste(c), std::vector<std::string>{}) << n;
        EXPECT_EQ(datei_lesen(psp()), d) << n;
      });
  EXPECT_EQ(datei_lesen(psp()), neu);  // the run that was not stopped
  EXPECT_GT(altes, 0);
  EXPECT_GT(neues, 0);
}

// A fault set at the editor's first tick, once its window is open (the
// window store's own work files must not meet it).
struct stoerung {
  int art, nach, dauerhaft;
  bool offen;
} beim_tick = {0, 0, 0, false};
tick_handler vor_der_stoerung = nullptr;
void stoerung_beim_tick() {
  if (vor_der_stoerung) vor_der_stoerung();
  if (!beim_tick.offen) return;
  beim_tick.offen = false;
  dos_stoerung_setzen(beim_tick.art, beim_tick.nach, beim_tick.dauerhaft);
}

// A save that fails: the old file whole, the DOS error in the message row,
// the form still on the screen with what was typed; the next Esc saves it.
// When it fails again the user may leave without saving.
TEST_F(Pokal, SpeichernScheitert) {
  std::string alt = formular().feld(3, 0, "Alt").b;
  struct fall {
    const char* was;
    int art;
    bool einmal;  // failing once (a full disk stays full)
    bool immer;   // failing from then on (an open that always fails would stop the window store itself)
    const char* meldung;
  } faelle[] = {
      {"volle Platte", DOS_STOER_VOLL, false, true, " Pokalspiele nicht gespeichert: Ungenügend Speicherplatz"},
      {"Schreibfehler", DOS_STOER_SCHREIBEN, true, true, " Pokalspiele nicht gespeichert: "},
      {"nicht anzulegen", DOS_STOER_OEFFNEN, true, false, " Pokalspiele nicht gespeichert: "},
  };
  struct tick_wache {  // the tick as it was, also when a check below gives up
    tick_wache() {
      vor_der_stoerung = tick_vektor_lesen();
      tick_vektor_setzen(stoerung_beim_tick);
    }
    ~tick_wache() {
      tick_vektor_setzen(vor_der_stoerung);
      beim_tick.offen = false;
    }
  } wache;
  for (const fall& f : faelle) {
    SetUp();
    SCOPED_TRACE(f.was);
    datei_schreiben(psp(), alt);
    std::string schirm = c + "/danach.txt", bild = c + "/danach.png";
    // once: the second Esc saves
    if (f.einmal) {
      beim_tick = {f.art, 1, 0, true};
      std::vector<std::string> texte = meldungsfolge([&] {
        bearbeiten(1, "taste Enter 3\ntaste Right 3\ntext Neu\nwarte 100\ntaste Esc\ntaste Left\ntaste Right\nbild " + bild +
                          "\ntaste Down\nschirm " + schirm + "\ntaste Esc\n");
      });
      dos_stoerungen_aus();
      ASSERT_FALSE(beim_tick.offen) << f.was;
      ASSERT_EQ(texte.size(), 1u) << f.was;
      EXPECT_EQ(texte[0].substr(0, std::strlen(f.meldung)), f.meldung) << f.was;
      auto z = textzeilen(datei_lesen(schirm));
      ASSERT_EQ(z.size(), 30u) << f.was;
      EXPECT_EQ(zeichen_ab(z[3], 10, 20), gepolstert("AltNeu", 20, ' ')) << f.was << ": the form after the failure";
      EXPECT_EQ(cursor_in(png_lesen(bild)), std::make_pair(3, 6)) << f.was;
      EXPECT_EQ(datei_lesen(psp()), formular().feld(3, 0, "AltNeu").b) << f.was;
    }
    if (!f.immer) continue;

    // from then on: the old file stays whole, and nothing is left beside it
    beim_tick = {f.art, 1, 1, true};
    datei_schreiben(psp(), alt);
    std::vector<std::string> texte = meldungsfolge([&] {
      bearbeiten(1, "taste Enter 3\ntext X\nwarte 100\ntaste Esc\ntaste Esc\nwarte 100\ntext n\ntaste Down\nschirm " +
                        schirm + "\ntaste Esc\nwarte 100\ntext j\n");
    });
    dos_stoerungen_aus();
    ASSERT_GE(texte.size(), 4u) << f.was;
    EXPECT_EQ(texte[0].substr(0, std::strlen(f.meldung)), f.meldung) << f.was;
    EXPECT_EQ(std::count(texte.begin(), texte.end(), " Formular nicht gespeichert. Ohne Speichern verlassen ? (J/N)"),
              2)
        << f.was;
    auto z = textzeilen(datei_lesen(schirm));
    ASSERT_EQ(z.size(), 30u) << f.was;
    EXPECT_EQ(zeichen_ab(z[3], 10, 5), "Xlt  ") << f.was << ": N keeps the form";
    EXPECT_EQ(datei_lesen(psp()), alt) << f.was;
    int dateien = 0;
    for (const auto& e : fs::directory_iterator(c)) dateien += e.path().filename().string().rfind("LIGA.PSP", 0) == 0;
    EXPECT_EQ(dateien, 1) << f.was;
  }
}

}  // namespace
