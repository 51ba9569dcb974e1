// The line editors and the error messages.
#include <gtest/gtest.h>

#include <cstring>

#include "../../src/platform/bios.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/grafik.h"
#include "../../src/ui/feldeingabe.h"
#include "../../src/ui/meldungen.h"
#include "../../src/ui/tasten.h"
#include "../../src/ui/textschirm.h"
#include "../../src/ui/zeileneingabe.h"
#include "../testhilfe.h"

namespace {

const char ende_tasten[] = {K_CR, K_ESC, 0};

class Eingabe : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    frisch();
    del_scr(0, 29, 0, 79, color3);
    ins_flag = 0;
  }
  void TearDown() override { ins_flag = 0; }
};

TEST_F(Eingabe, StringInpZeigtDenTextUndDenCursorDahinter) {
  char buf[11] = "Bayern    ";
  std::string bild = neues_verzeichnis("si") + "/a.png";
  skript("bild " + bild + "\ntaste BS 2\ntaste Enter\n");
  int k = string_inp(5, 10, buf, 10, 0, ende_tasten, color3);
  EXPECT_EQ(k, K_CR);
  EXPECT_STREQ(buf, "Baye");
  std::vector<uint8_t> px = png_lesen(bild);  // while it waited for the first key
  ASSERT_EQ(px.size(), 640u * 480u);
  for (int y = 5 * 16 + 12; y < 6 * 16; ++y)
    for (int x = 16 * 8; x < 17 * 8; ++x) EXPECT_EQ(px[y * 640 + x], color0);  // the cursor at column 10 + 6
  EXPECT_EQ(px[(5 * 16 + 12) * 640 + 17 * 8], color3);
  EXPECT_EQ(schirmtext(5, 10, 10), "Baye      ");  // the cells behind it painted in the background
}

TEST_F(Eingabe, StringInpFaelleAlsTabelle) {
  struct { const char* vorher; int laenge, num; const char* tasten; const char* nachher; int ende; } faelle[] = {
      {"Bayern    ", 10, 0, "taste Enter", "Bayern", K_CR},
      {"", 5, 0, "text abcdefg\ntaste Enter", "abcde", K_CR},        // a full field ignores more
      {"12", 5, 1, "text 3:;a\ntaste Esc", "123:;", K_ESC},           // ':' and ';' count, 'a' not
      {"1234", 5, 1, "text S\ntaste Enter", "123", K_CR},             // a typed S deletes (code 83)
      {"1234", 5, 1, "taste Del\ntaste Del\ntaste Enter", "12", K_CR},
      {"", 5, 0, "taste BS\ntext x\ntaste Enter", "x", K_CR},         // BS on an empty field does nothing
      {"    ", 4, 0, "taste Enter", "", K_CR},                         // an all-blank buffer becomes empty
      {"ab", 5, 0, "taste Left\ntaste Tab\ntaste Esc", "ab", K_ESC},  // other keys are ignored
      {"Köln", 10, 0, "text ß\ntaste Enter", "Kölnß", K_CR},
  };
  for (auto f : faelle) {
    char buf[32];
    std::memset(buf, 0, sizeof buf);
    std::string vorher;
    utf8_zu_cp437(f.vorher, &vorher);
    std::memcpy(buf, vorher.data(), vorher.size());
    skript(f.tasten);
    EXPECT_EQ(string_inp(3, 3, buf, f.laenge, f.num, ende_tasten, color3), f.ende) << f.tasten;
    std::string soll;
    utf8_zu_cp437(f.nachher, &soll);
    EXPECT_EQ(std::string(buf), soll) << f.tasten;
  }
}

TEST_F(Eingabe, EinBuchstabeAusDenEndtastenBeendetImZahlenmodus) {
  const char tasten[] = {'J', K_CR, 0};
  char buf[6] = "";
  skript("text 4J");
  EXPECT_EQ(string_inp(3, 3, buf, 5, 1, tasten, color3), 'J');
  EXPECT_STREQ(buf, "4");
}

TEST_F(Eingabe, StringInp8SchreibtInAchterZeilen) {
  char buf[8] = "AB";
  skript("text C\ntaste Enter");
  EXPECT_EQ(string_inp8(20, 12, buf, 7, 0, ende_tasten, color3), K_CR);
  EXPECT_STREQ(buf, "ABC");
  int schwarz = 0;  // the letters stand in the 8-pixel row 20: y 160..167
  for (int y = 160; y < 168; ++y)
    for (int x = 96; x < 120; ++x) schwarz += getpixel(x, y) == color0;
  EXPECT_GT(schwarz, 20);
  for (int x = 96; x < 120; ++x) EXPECT_EQ(getpixel(x, 168), color3);
  // Bytes left behind the end of a shorter text are no text: the field is
  // empty and takes what is typed, rather than counting as full.
  char rest[4] = {0, '5', '5', 0};
  skript("text ##\ntaste Enter");
  EXPECT_EQ(string_inp8(20, 12, rest, 3, 0, ende_tasten, color3), K_CR);
  EXPECT_STREQ(rest, "##");
}

TEST_F(Eingabe, MInputFaelleAlsTabelle) {
  struct { const char* vorher; int laenge, num, einfuegen; const char* tasten; const char* nachher; } faelle[] = {
      {"abc  ", 5, 0, 0, "text XY\ntaste Enter", "XYc  "},
      {"abc  ", 5, 0, 1, "text XY\ntaste Enter", "XYabc"},
      {"abcde", 5, 0, 1, "text X\ntaste Enter", "abcde"},                 // insert into a full field: refused
      {"abcd ", 5, 0, 1, "taste End\ntaste Right 4\ntext X\ntaste Enter", "abcdX"},  // last cell: stored
      {"abcde", 5, 0, 0, "taste Right 2\ntaste Del\ntaste Enter", "abde "},
      {"abcde", 5, 0, 0, "taste Right 2\ntaste BS\ntaste Enter", "acde "},
      {"abcde", 5, 0, 0, "taste BS\ntaste Enter", "abcde"},               // at the start BS does nothing
      {"ab\0\0\0", 5, 0, 0, "taste Enter", "ab   "},                      // NULs become blanks
      {"abcde", 5, 0, 0, "text 12345678\ntaste Enter", "12348"},           // the last cell is overwritten
      {"12   ", 5, 1, 0, "text K9\ntaste Enter", "92   "},                 // K (75) acts as Left
      {"abcde", 5, 0, 0, "taste Ins\ntext X\ntaste Enter", "abcde"},       // Einfg switched to insert: full
  };
  for (auto f : faelle) {
    char buf[16];
    std::memset(buf, 'Z', sizeof buf);
    std::memcpy(buf, f.vorher, 5);
    ins_flag = f.einfuegen;
    skript(f.tasten);
    EXPECT_EQ(m_input(4, 4, buf, f.laenge, f.num, ende_tasten, color3), K_CR) << f.tasten;
    EXPECT_EQ(std::string(buf, 5), f.nachher) << f.tasten;
    EXPECT_EQ(buf[5], 0) << f.tasten;  // blank-padded, NUL after it
  }
}

TEST_F(Eingabe, MInputPieptBeiVollemFeldImEinfuegemodus) {
  char buf[6] = "abcde";
  ins_flag = 1;
  unsigned long vorher = bios_glocken_anzahl();
  skript("text X\ntaste Enter");
  m_input(4, 4, buf, 5, 0, ende_tasten, color3);
  EXPECT_EQ(bios_glocken_anzahl(), vorher + 1);
  EXPECT_EQ(ins_flag, 1);  // kept for the next call
}

TEST_F(Eingabe, DosFehlertexte) {
  del_scr(29, 29, 0, 79, color15);
  struct { int nr; const char* text; } faelle[] = {
      {2, "Datei nicht gefunden"}, {5, "Diskette schreibgeschützt"}, {6, "Zugriff verweigert"},
      {13, "DOS-Fehler"},          {40, "DOS-Fehler"},               {0, "Fehler"},
      {-3, "Fehler"},              {8, "Ungenügend Speicherplatz"},
  };
  for (auto f : faelle) {
    std::string z = meldungszeile([&] { pr_error(f.nr); });
    EXPECT_EQ(z.substr(0, 1 + std::strlen(f.text)), std::string(" ") + f.text) << f.nr;
  }
  EXPECT_EQ(schirmzeile(29), std::string(80, ' '));
}

}  // namespace
