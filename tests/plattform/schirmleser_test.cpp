// The screen reader behind `schirm`.
#include "../../src/platform/schirmleser.h"

#include <gtest/gtest.h>

#include "../../src/platform/cp437.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/grafik.h"
#include "../testhilfe.h"

namespace {

unsigned char glyphen[4096];

// The glyph file of the build, loaded through the same lookup as the program's.
void glyphen_laden() {
  char pfad[80];
  int h;
  unsigned n;
  dos_datendatei("SSATZ17.SFT", pfad);
  ASSERT_EQ(dos_oeffnen(pfad, DOS_LESEN, &h), 1);
  dos_lesen(h, glyphen, sizeof glyphen, &n);
  dos_schliessen(h);
  ASSERT_EQ(n, 4096u);
  schirmleser_glyphen(glyphen);
}

void malen(int zl, int sp, int c, int vorne, int hinten) {
  for (int j = 0; j < 16; ++j)
    for (int k = 0; k < 8; ++k)
      putpixel(sp * 8 + k, zl * 16 + j, (glyphen[c * 16 + j] & (0x80 >> k)) ? vorne : hinten);
}

class Schirmleser : public ::testing::Test {
 protected:
  void SetUp() override {
    plattform_bereit();
    glyphen_laden();
  }
};

TEST_F(Schirmleser, JedeGlypheInJederFarbeAufJederAnderen) {
  // Each glyph stands between cells of its background, as text does on a window.
  int fehler = 0;
  for (int hinten = 0; hinten < 16; ++hinten) {
    for (int vorne = 0; vorne < 16; ++vorne) {
      if (vorne == hinten) continue;
      setfillstyle(SOLID_FILL, hinten);
      bar(0, 0, 639, 479);
      for (int c = 0; c < 256; ++c) malen(c / 40 * 2, c % 40 * 2, c, vorne, hinten);
      for (int c = 0; c < 256; ++c) {
        int gelesen = schirm_zeichen(c / 40 * 2, c % 40 * 2);
        bool leer = c == 0 || c == 32 || c == 255 || c == 219;  // uniform cells read as blanks
        int soll = leer ? ' ' : c;
        if (gelesen != soll && ++fehler < 10)
          ADD_FAILURE() << "Glyphe " << c << " in " << vorne << " auf " << hinten << " las " << gelesen;
      }
    }
  }
  EXPECT_EQ(fehler, 0);
}

TEST_F(Schirmleser, ZeilenHabenAchtzigZeichenUtf8) {
  setfillstyle(SOLID_FILL, 3);
  bar(0, 0, 639, 479);
  std::string text = "Tabelle nach dem 3. Spieltag: Mönchengladbach ─ │"_cp;
  for (size_t i = 0; i < text.size(); ++i) malen(5, 10 + static_cast<int>(i), static_cast<unsigned char>(text[i]), 0, 3);
  std::vector<std::string> z = schirm_lesen();
  ASSERT_EQ(z.size(), 30u);
  std::string soll = std::string(10, ' ') + "Tabelle nach dem 3. Spieltag: Mönchengladbach ─ │";
  soll += std::string(80 - 10 - text.size(), ' ');
  EXPECT_EQ(z[5], soll);
  EXPECT_EQ(z[0], std::string(80, ' '));
}

TEST_F(Schirmleser, WasKeineGlypheIstWirdZumErsatzzeichen) {
  setfillstyle(SOLID_FILL, 15);
  bar(0, 0, 639, 479);
  putpixel(3, 3, 1);
  putpixel(4, 4, 2);  // three colours in one cell
  setcolor(0);
  line(8, 16 + 3, 15, 16 + 12);  // a diagonal that is no glyph
  EXPECT_EQ(schirm_zeichen(0, 0), -1);
  EXPECT_EQ(schirm_zeichen(1, 1), -1);
  EXPECT_EQ(schirm_lesen()[0].substr(0, 3), "\xEF\xBF\xBD");
}

TEST_F(Schirmleser, HalbeBloeckeNachDemHintergrundDerZeile) {
  setfillstyle(SOLID_FILL, 1);
  bar(0, 0, 639, 479);
  malen(3, 4, 220, 14, 1);  // lower half in yellow on blue ...
  malen(3, 6, 223, 14, 1);  // ... and upper half: each other's inverse
  malen(3, 7, 223, 14, 1);  // next to a non-uniform cell the row still decides
  EXPECT_EQ(schirm_zeichen(3, 4), 220);
  EXPECT_EQ(schirm_zeichen(3, 6), 223);
  EXPECT_EQ(schirm_zeichen(3, 7), 223);
}

}  // namespace
