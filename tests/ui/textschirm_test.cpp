// The text renderer, buttons and icons, the cursor, and InChar.
#include "../../src/ui/knoepfe.h"
#include "../../src/ui/tasteneingabe.h"
#include "../../src/ui/textschirm.h"

#include <gtest/gtest.h>

#include "../../src/platform/bios.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/grafik.h"
#include "../../src/platform/tastatur.h"
#include "../testhilfe.h"

namespace {

// The whole screen of 30 rows by 80 columns starts in color3, so a pixel that still has color3
// counts as untouched in the tests below.
class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    frisch();
    del_scr(0, 29, 0, 79, color3);
  }
};

// The limit m_sp is an index counted from zero: 4 lets five characters through, 0 one and -1 none.
// A shorter text simply ends earlier.
TEST_F(Text, WrStrMaltHoechstensMspPlusEinsZeichen) {
  struct { int m_sp; const char* text; const char* soll; } faelle[] = {
      {4, "Mannschaft", "Manns"}, {79, "Mannschaft", "Mannschaft"}, {0, "Tor", "T"}, {-1, "Tor", ""}, {9, "", ""},
  };
  for (auto f : faelle) {
    // Text is drawn without clearing its cells, so the row must be wiped or the previous case
    // would show through.
    del_scr(3, 3, 0, 79, color3);
    wr_str(3, 2, f.m_sp, color0, f.text);
    std::string soll = "  " + std::string(f.soll);
    EXPECT_EQ(schirmzeile(3), soll + std::string(80 - soll.size(), ' ')) << f.text << " " << f.m_sp;
  }
}

TEST_F(Text, SchirmLiestEinigeWrStrGenauAnIhrenPlaetzen) {
  wr_str(0, 0, 79, color15, "Tabelle");
  wr_str(11, 17, 79, color0, "Kreisliga Süd ─ 1994/95"_cp);
  wr_str(29, 70, 79, color14, "Spalte 79!");  // past column 79: clipped
  EXPECT_EQ(schirmzeile(0), "Tabelle" + std::string(73, ' '));
  // 17 + 23 + 40 gives the 80 columns. The ü and the line character fill one cell each, although
  // they take several bytes in the string compared here.
  EXPECT_EQ(schirmzeile(11), std::string(17, ' ') + "Kreisliga Süd ─ 1994/95" + std::string(40, ' '));
  EXPECT_EQ(schirmzeile(29), std::string(70, ' ') + "Spalte 79!");
}

TEST_F(Text, TextIstDurchsichtig) {
  auto vorher = flaeche();
  wr_char(5, 5, ' ', color0, 3);  // the blank changes nothing
  wr_char(5, 5, 'A', color0, 0);  // nor does no repetition
  EXPECT_EQ(flaeche(), vorher);
  wr_str(5, 5, 79, color0, "O");
  wr_str(5, 5, 79, color0, "-");  // written over without clearing: both stay
  for (int j = 0; j < 16; ++j)
    for (int k = 0; k < 8; ++k) {
      // The font holds 16 bytes per character, one per pixel row, with the leftmost pixel in the
      // highest bit. A pixel must be set if either letter sets it. Cell (5, 5) begins at x 40, y
      // 80.
      bool an = (chset['O' * 16 + j] | chset['-' * 16 + j]) & (0x80 >> k);
      ASSERT_EQ(getpixel(40 + k, 80 + j), an ? color0 : color3);
    }
  // Character 219 is the full block. Drawn in the background colour it erases the whole cell.
  wr_char(5, 5, 219, color3, 1);  // the idiom: blank the cell, then write
  wr_str(5, 5, 79, color0, "-");
  EXPECT_EQ(schirmzeile(5).substr(5, 1), "-");
}

// Rows 2 to 3 and columns 4 to 6 cover x 32 to 55 and y 32 to 63. The last two checks look one
// pixel to the right and one pixel below.
TEST_F(Text, DelScrFuelltDieZellenEinschliesslich) {
  del_scr(2, 3, 4, 6, color14);
  EXPECT_EQ(getpixel(4 * 8, 2 * 16), color14);
  EXPECT_EQ(getpixel(7 * 8 - 1, 4 * 16 - 1), color14);
  EXPECT_EQ(getpixel(7 * 8, 4 * 16 - 1), color3);
  EXPECT_EQ(getpixel(4 * 8, 4 * 16), color3);
}

TEST_F(Text, KleinerKnopfF1) {
  write_button8(544, 14, "F1", 1);
  EXPECT_EQ(getpixel(544, 0), color0);   // outline from x 544 ...
  EXPECT_EQ(getpixel(576, 14), color0);  // ... to 576, y 0 to 14
  EXPECT_EQ(getpixel(577, 7), color3);
  EXPECT_EQ(getpixel(544, 15), color3);
  EXPECT_EQ(getpixel(545, 5), color15);  // the highlight lines
  EXPECT_EQ(getpixel(560, 1), color15);
  EXPECT_EQ(getpixel(575, 13), color7);  // the grey body
  for (int y = 0; y < 8; ++y)            // the caption in the 8 x 8 font at (554, 4)
    for (int x = 0; x < 8; ++x) {
      int p = getpixel(554 + x, 4 + y);
      EXPECT_TRUE(p == color0 || p == color7);
    }
  // Two letters of 8 pixels span x 554 to 569. A minimum of black pixels is enough to show a
  // caption without fixing its exact shape.
  int schwarz = 0;
  for (int y = 4; y < 12; ++y)
    for (int x = 554; x < 570; ++x) schwarz += getpixel(x, y) == color0;
  EXPECT_GT(schwarz, 10);
}

TEST_F(Text, GrosserKnopfJ) {
  write_button(224, 264, "J", 3);
  EXPECT_EQ(getpixel(224, 232), color0);  // top = bottom - 32
  EXPECT_EQ(getpixel(256, 264), color0);  // right = left + 2 * 16
  EXPECT_EQ(getpixel(257, 250), color3);
  // The counted area stays inside the outline at x 224 and 256 and y 232 and 264, so the frame
  // cannot pass for a caption.
  int schwarz = 0;
  for (int y = 233; y < 264; ++y)
    for (int x = 226; x < 256; ++x) schwarz += getpixel(x, y) == color0;
  EXPECT_GT(schwarz, 30);  // the caption is there
}

TEST_F(Text, IconMitUntererZeileUndLinkerSpalte) {
  // The first argument is the bottom pixel row, so the 32 rows run from y 39 to 70. The second is
  // the left edge.
  write_icon(70, 72, 1);
  const unsigned char* bild = icon_ptr + 1 * icon_bytes;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The pixels start after 4 bytes, 16 bytes per row with two pixels in each. The high half
      // belongs to the even x, the low half to the odd one.
      uint8_t z = bild[4 + y * 16 + x / 2];
      ASSERT_EQ(getpixel(72 + x, 39 + y), (x & 1) ? (z & 15) : (z >> 4));
    }
  EXPECT_EQ(write_icon(123, 8, 14), 1);
}

TEST_F(Text, CursorSetzenUndLoeschenStelltDieZelleWiederHer) {
  // A letter stands in the cell, so deleting the cursor must bring back its pixels and not just
  // the background.
  wr_str(7, 9, 79, color15, "g");
  auto vorher = flaeche();
  set_cursor(7, 9);
  // The cursor covers the lowest four pixel rows of the cell: row 7 starts at y 112, which gives y
  // 124 to 127.
  EXPECT_EQ(getpixel(9 * 8, 7 * 16 + 12), color0);
  EXPECT_EQ(getpixel(9 * 8 + 7, 7 * 16 + 15), color0);
  EXPECT_NE(flaeche(), vorher);
  del_cursor(7, 9);
  EXPECT_EQ(flaeche(), vorher);
  set_cursor8(15, 9);  // the 8-pixel grid: y 124 .. 127
  EXPECT_EQ(getpixel(9 * 8, 15 * 8 + 4), color0);
  EXPECT_EQ(getpixel(9 * 8, 15 * 8 + 3), color3);
  del_cursor8(15, 9);
  EXPECT_EQ(flaeche(), vorher);
}

// The result is 1 for a character and 0 for a special key. Code 72 stands for both H and Up, so a
// caller must look at the kind before the code. Backspace, Tab, Enter and Esc count as special but
// keep their character codes, while the other special keys give scan codes.
TEST_F(Text, InCharGibtArtUndCode) {
  struct { const char* zeile; int art, code; } faelle[] = {
      {"text a", 1, 'a'},      {"text H", 1, 72},       {"taste Up", 0, 72},    {"text ä", 1, 0x84},
      {"taste BS", 0, 8},      {"taste Tab", 0, 9},     {"taste Enter", 0, 13}, {"taste Esc", 0, 27},
      {"taste ShiftTab", 0, 15}, {"taste F1", 0, 59},   {"taste F10", 0, 68},   {"taste Del", 0, 83},
      {"taste Alt-X", 0, 45},  {"taste Alt-Z", 0, 44},  {"taste Alt-1", 0, 120}, {"text  ", 1, ' '},
  };
  for (auto f : faelle) {
    skript(f.zeile);
    // No case expects -1, so a call that leaves the code unset fails.
    int code = -1;
    EXPECT_EQ(InChar(&code), f.art) << f.zeile;
    EXPECT_EQ(code, f.code) << f.zeile;
  }
}

TEST_F(Text, BiosTextMitEigenerSchriftAufSchwarz) {
  WriteStr(29, 0, 79, color2, "Fenster");
  EXPECT_EQ(schirmzeile(29), "Fenster" + std::string(73, ' '));
  EXPECT_EQ(getpixel(0, 29 * 16), 0);  // the BIOS clears each cell to black
  unsigned long glocken = bios_glocken_anzahl();
  trill();
  EXPECT_EQ(bios_glocken_anzahl(), glocken + 1);
  // The negative start value must come back unchanged from the BIOS cursor shape. The end value is
  // read but not compared.
  Def_Cur(-1, -1);
  int a, e;
  bios_cursor_form_lesen(&a, &e);
  EXPECT_EQ(a, -1);
}

}  // namespace
