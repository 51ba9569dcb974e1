// Text glyphs painted whole rows at a time: every way glyphen8x16 has on this
// processor paints, pixel for pixel, what painting the glyph bit by bit paints.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../src/platform/grafik.h"
#include "../testhilfe.h"

namespace {

// The painting the fast ways must match: each set bit one putpixel, clipped
// at the edges, the clear bits leaving the surface as it is.
void bitweise(int x, int y, const uint8_t* bits, int farbe, int n) {
  for (int c = 0; c < n; ++c)
    for (int i = 0; i < 16; ++i)
      for (int k = 0; k < 8; ++k)
        if (bits[i] & (0x80 >> k)) putpixel(x + 8 * c + k, y + i, farbe);
}

// 256 glyphs of 16 rows.
using Schrift = std::vector<uint8_t>;

Schrift echte_schrift() {
  std::ifstream f(std::string(TABELLE_DATEN) + "/SSATZ17.SFT", std::ios::binary);
  Schrift s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return s;
}

// Glyph g has the pairs of rows p blank whose bit p of g is clear: every
// choice of blank pairs once, with varied bits in the others.
Schrift paarschrift() {
  Schrift s(4096);
  for (int g = 0; g < 256; ++g)
    for (int i = 0; i < 16; ++i)
      if (g & (1 << (i / 2))) s[g * 16 + i] = static_cast<uint8_t>((g * 16 + i) * 2654435761u >> 13) | 0x01;
  return s;
}

// Glyph g has only row g % 16 set, to the byte g (or 0x80 for g = 0): each
// row alone, top and bottom among them, and each byte.
Schrift zeilenschrift() {
  Schrift s(4096);
  for (int g = 0; g < 256; ++g) s[g * 16 + g % 16] = g ? static_cast<uint8_t>(g) : 0x80;
  return s;
}

// The whole surface in one colour, or for -1 in a pattern of all sixteen.
void flaeche_fuellen(int hintergrund) {
  for (int y = 0; y < GRAFIK_HOEHE; ++y)
    for (int x = 0; x < GRAFIK_BREITE; ++x)
      grafik_flaeche[y][x] = static_cast<uint8_t>(hintergrund >= 0 ? hintergrund : (x * 5 + y * 3) & 15);
}

// Where the copies of a glyph go besides the 256 cells from the top left:
// the edges, cut off or not, runs of copies and none.
struct Stelle { int x, y, n; };
const Stelle raender[] = {
    {632, 464, 1}, {0, 464, 1}, {-4, 100, 1}, {-8, 120, 1}, {636, 140, 1}, {640, 160, 1}, {300, -8, 1},
    {300, -16, 1}, {300, 472, 1}, {300, 480, 1}, {0, 400, 80}, {600, 380, 8}, {-16, 360, 4}, {200, 340, 0},
    {200, 320, -1}, {-4, -4, 2}, {636, 476, 2}, {8, 304, 3}, {604, 200, 5}, {630, 220, 1}, {634, 240, 1},
    {100, 466, 1}, {120, 468, 2},
};

// Paints the whole font and the edge cases in one colour, the given way (or
// bit by bit for weg -1), on a fresh background.
void alles_malen(int weg, const Schrift& s, int farbe, int hintergrund) {
  flaeche_fuellen(hintergrund);
  for (int g = 0; g < 256; ++g) {
    int x = (g % 80) * 8, y = (g / 80) * 16;
    if (weg < 0)
      bitweise(x, y, &s[g * 16], farbe, 1);
    else
      glyphen8x16_auf_weg(weg, x, y, &s[g * 16], farbe, 1);
  }
  int g = 0;
  for (const Stelle& st : raender) {
    g = (g + 37) % 256;
    if (weg < 0)
      bitweise(st.x, st.y, &s[g * 16], farbe, st.n);
    else
      glyphen8x16_auf_weg(weg, st.x, st.y, &s[g * 16], farbe, st.n);
  }
}

// The first pixel where the surface differs from `soll`, as text; empty if none.
std::string erster_unterschied(const std::vector<uint8_t>& soll) {
  for (int y = 0; y < GRAFIK_HOEHE; ++y)
    for (int x = 0; x < GRAFIK_BREITE; ++x)
      if (grafik_flaeche[y][x] != soll[y * GRAFIK_BREITE + x]) {
        char t[80];
        std::snprintf(t, sizeof t, "(%d, %d): %d statt %d", x, y, grafik_flaeche[y][x], soll[y * GRAFIK_BREITE + x]);
        return t;
      }
  return "";
}

class Glyphen : public ::testing::Test {
 protected:
  void SetUp() override { plattform_bereit(); }
};

TEST_F(Glyphen, JederWegMaltJedeGlypheInJedemFarbpaarWieBitweise) {
  Schrift echt = echte_schrift();
  ASSERT_EQ(echt.size(), 4096u);
  struct { const char* name; Schrift schrift; } schriften[] = {
      {"Zeichensatz", echt}, {"Zeilenpaare", paarschrift()}, {"Einzelzeilen", zeilenschrift()}};
  ASSERT_GE(glyphen8x16_wege(), 0);
  for (int weg = 0; weg <= glyphen8x16_wege(); ++weg)
    for (const auto& s : schriften)
      for (int farbe = 0; farbe < 16; ++farbe)
        for (int hintergrund = -1; hintergrund < 16; ++hintergrund) {  // -1: every colour under the glyphs
          alles_malen(-1, s.schrift, farbe, hintergrund);
          std::vector<uint8_t> soll = flaeche();
          alles_malen(weg, s.schrift, farbe, hintergrund);
          std::string u = erster_unterschied(soll);
          ASSERT_EQ(u, "") << "Weg " << weg << ", " << s.name << ", Farbe " << farbe << " auf " << hintergrund;
        }
}

// What the program calls: whichever way was chosen at start, with runs of copies.
TEST_F(Glyphen, GlyphenAchtMalSechzehnMaltWieBitweise) {
  Schrift echt = echte_schrift();
  ASSERT_EQ(echt.size(), 4096u);
  for (int farbe : {0, 7, 15}) {
    flaeche_fuellen(-1);
    for (int g = 0; g < 256; ++g) bitweise((g % 60) * 8, (g / 60) * 16 + 100, &echt[g * 16], farbe, 1 + g % 3);
    std::vector<uint8_t> soll = flaeche();
    flaeche_fuellen(-1);
    for (int g = 0; g < 256; ++g) glyphen8x16((g % 60) * 8, (g / 60) * 16 + 100, &echt[g * 16], farbe, 1 + g % 3);
    ASSERT_EQ(erster_unterschied(soll), "") << farbe;
  }
}

TEST_F(Glyphen, DerStandRuecktNurWennEtwasGemaltWird) {
  const uint8_t leer[16] = {}, punkt[16] = {0, 0, 0, 0, 0, 0, 0, 0x10};
  struct { const uint8_t* bits; int x, y, n; bool gemalt; } faelle[] = {
      {leer, 100, 100, 1, false},  {leer, 100, 100, 5, false}, {punkt, 100, 100, 0, false},
      {punkt, 640, 100, 1, false}, {punkt, 100, 480, 1, false}, {punkt, 100, -16, 1, false},
      {punkt, 100, 100, 1, true},  {punkt, 636, 100, 1, true},  {punkt, 100, 470, 3, true},
  };
  for (int weg = 0; weg <= glyphen8x16_wege(); ++weg)
    for (const auto& f : faelle) {
      unsigned vorher = grafik_stand;
      glyphen8x16_auf_weg(weg, f.x, f.y, f.bits, 9, f.n);
      EXPECT_EQ(grafik_stand != vorher, f.gemalt) << "Weg " << weg << " bei (" << f.x << ", " << f.y << ") n " << f.n;
    }
}

}  // namespace
