// The graphics surface: clipping at the edge, images, both fonts, 3-D bars.
#include "../../src/platform/grafik.h"

#include <gtest/gtest.h>

#include "../../src/platform/bildformat.h"
#include "../../src/platform/schriften.h"
#include "../testhilfe.h"

namespace {

class Grafik : public ::testing::Test {
 protected:
  void SetUp() override {
    plattform_bereit();
    cleardevice();
    setcolor(15);
    setfillstyle(SOLID_FILL, 15);
  }
  int gesetzt(int x1, int y1, int x2, int y2) {  // pixels not 0 in the rectangle
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += getpixel(x, y) != 0;
    return n;
  }
};

TEST_F(Grafik, PixelAusserhalbWerdenNichtGemaltUndLesenSichAlsNull) {
  struct { int x, y; } aussen[] = {{-1, 0}, {640, 0}, {0, -1}, {0, 480}, {-5000, 9000}, {639 + 1, 479 + 1}};
  for (auto p : aussen) {
    putpixel(p.x, p.y, 14);
    EXPECT_EQ(getpixel(p.x, p.y), 0) << p.x << "," << p.y;
  }
  EXPECT_EQ(gesetzt(0, 0, 639, 479), 0);
  putpixel(639, 479, 14);
  EXPECT_EQ(getpixel(639, 479), 14);
}

TEST_F(Grafik, LinienUndBalkenWerdenAmRandAbgeschnitten) {
  line(-10, 5, 10, 5);  // 11 pixels inside: x 0..10
  EXPECT_EQ(gesetzt(0, 5, 639, 5), 11);
  cleardevice();
  line(630, 470, 650, 490);  // the diagonal's part inside: x 630..639
  EXPECT_EQ(gesetzt(600, 460, 639, 479), 10);
  EXPECT_EQ(getpixel(639, 479), 15);
  cleardevice();
  bar(630, 470, 700, 500);
  EXPECT_EQ(gesetzt(0, 0, 639, 479), 10 * 10);
  cleardevice();
  bar(20, 30, 10, 25);  // corners in any order
  EXPECT_EQ(gesetzt(0, 0, 639, 479), 11 * 6);
}

TEST_F(Grafik, RechteckUndLinieZeichnenBeideEndpunkte) {
  rectangle(10, 10, 20, 15);
  EXPECT_EQ(gesetzt(10, 10, 20, 15), 2 * 11 + 2 * 4);
  EXPECT_EQ(gesetzt(11, 11, 19, 14), 0);
  cleardevice();
  line(3, 3, 3, 3);
  EXPECT_EQ(getpixel(3, 3), 15);
}

TEST_F(Grafik, BildGroesseHoltUndSetztPixelgenau) {
  // Widths around the eight pixels moved at a time, from odd columns, and the whole screen.
  struct fall {
    int links, breite;
  };
  for (fall f : {fall{100, 13}, fall{3, 1}, fall{5, 7}, fall{1, 8}, fall{7, 9}, fall{0, 16}, fall{11, 17}, fall{0, 32}, fall{3, 45}, fall{1, 71}, fall{0, 640}}) {
    cleardevice();
    const int hoehe = 20, oben = 50;
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < f.breite; ++x) putpixel(f.links + x, oben + y, (x * 3 + y * 7) % 16);
    int rechts = f.links + f.breite - 1;
    unsigned n = imagesize(f.links, oben, rechts, oben + hoehe - 1);
    EXPECT_EQ(n, bild_groesse(f.breite, hoehe));
    std::vector<uint8_t> b(n);
    getimage(f.links, oben, rechts, oben + hoehe - 1, b.data());
    EXPECT_EQ(bild_breite(b.data()), f.breite);
    EXPECT_EQ(bild_hoehe(b.data()), hoehe);
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < f.breite; ++x)
        ASSERT_EQ(bild_pixel(b.data(), f.breite, x, y), (x * 3 + y * 7) % 16) << f.breite << ": " << x << "," << y;
    cleardevice();
    int ziel_x = f.breite == 640 ? 0 : 300 + f.links % 3;
    putimage(ziel_x, 200, b.data(), COPY_PUT);
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < f.breite; ++x)
        ASSERT_EQ(getpixel(ziel_x + x, 200 + y), (x * 3 + y * 7) % 16) << f.breite << ": " << x << "," << y;
    EXPECT_EQ(gesetzt(0, 0, 639, 199) + gesetzt(0, 220, 639, 479), 0) << f.breite;
    if (ziel_x > 0) {
      EXPECT_EQ(gesetzt(0, 200, ziel_x - 1, 219) + gesetzt(ziel_x + f.breite, 200, 639, 219), 0) << f.breite;
    }
  }
}

TEST_F(Grafik, BilderUeberDenRandWerdenAbgeschnittenUndAussenGelesenesIstNull) {
  bar(630, 0, 639, 9);
  std::vector<uint8_t> b(imagesize(630, 0, 649, 9));
  getimage(630, 0, 649, 9, b.data());  // half of it outside
  for (int x = 0; x < 20; ++x) EXPECT_EQ(bild_pixel(b.data(), 20, x, 0), x < 10 ? 15 : 0);
  cleardevice();
  putimage(625, 475, b.data(), COPY_PUT);  // only 15 x 5 pixels fit
  EXPECT_EQ(gesetzt(0, 0, 639, 479), 10 * 5);
}

TEST_F(Grafik, EinBildkopfGroesserAlsDerSchirmMaltNichts) {
  std::vector<uint8_t> b(64, 0xFF);
  bild_kopf_schreiben(b.data(), 641, 2);
  putimage(0, 0, b.data(), COPY_PUT);
  std::vector<uint8_t> leer(64, ' ');  // a blank-filled buffer claims 8225 x 8225
  putimage(0, 0, leer.data(), COPY_PUT);
  EXPECT_EQ(gesetzt(0, 0, 639, 479), 0);
}

TEST_F(Grafik, DieAchtMalAchtSchriftMaltIhreGlyphenInAllenGroessen) {
  for (int g : {1, 2, 3, 10}) {
    cleardevice();
    settextstyle(DEFAULT_FONT, HORIZ_DIR, g);
    outtextxy(8, 4, "A");
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        bool an = schrift8x8['A' * 8 + y] & (0x80 >> x);
        ASSERT_EQ(getpixel(8 + x * g, 4 + y * g) != 0, an) << "Groesse " << g;
        ASSERT_EQ(getpixel(8 + x * g + g - 1, 4 + y * g + g - 1) != 0, an) << "Groesse " << g;
      }
    EXPECT_EQ(textwidth("AB"), 16 * g);
    EXPECT_EQ(textheight("A"), 8 * g);
  }
}

TEST_F(Grafik, SenkrechteSchriftLiestVonUntenNachObenAbY) {
  settextstyle(DEFAULT_FONT, VERT_DIR, 1);
  outtextxy(40, 100, "AB");  // block y 100..115; "A" the lower cell, turned a quarter left
  for (int gy = 0; gy < 8; ++gy)
    for (int gx = 0; gx < 8; ++gx) {
      bool a = schrift8x8['A' * 8 + gy] & (0x80 >> gx), b = schrift8x8['B' * 8 + gy] & (0x80 >> gx);
      ASSERT_EQ(getpixel(40 + gy, 108 + 7 - gx) != 0, a);
      ASSERT_EQ(getpixel(40 + gy, 100 + 7 - gx) != 0, b);
    }
  EXPECT_EQ(gesetzt(0, 0, 639, 99) + gesetzt(0, 116, 639, 479), 0);
}

TEST_F(Grafik, ZeichenDerAchtMalAchtSchriftNurGanzOderGarNicht) {
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  outtextxy(628, 0, "XX");  // the first fits (628..635), the second would reach 643
  EXPECT_GT(gesetzt(628, 0, 635, 7), 0);
  EXPECT_EQ(gesetzt(636, 0, 639, 7), 0);
  outtextxy(0, 475, "X");
  EXPECT_EQ(gesetzt(0, 470, 639, 479), 0);
}

TEST_F(Grafik, TriplexIstProportionalUndBleibtInSeinerZeile) {
  for (int g : {1, 3, 4, 10}) {
    cleardevice();
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, g);
    EXPECT_LT(textwidth("i"), textwidth("W")) << g;
    int b = textwidth("Jena"), h = textheight("Jena");
    outtextxy(20, 20, "Jena");
    EXPECT_GT(gesetzt(20, 20, 20 + b, 20 + h), 10 * g) << g;
    EXPECT_EQ(gesetzt(0, 0, 639, 19) + gesetzt(0, 21 + h, 639, 479) + gesetzt(21 + b, 0, 639, 479), 0) << g;
  }
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
  EXPECT_EQ(textheight("J"), 32);  // size 3 fills the large buttons
}

TEST_F(Grafik, TriplexUmlauteHabenPunkteUeberDemBuchstaben) {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
  struct { unsigned char umlaut; char basis; } paare[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x8E, 'A'},
                                                         {0x99, 'O'}, {0x9A, 'U'}};
  for (auto p : paare) {
    char u[2] = {static_cast<char>(p.umlaut), 0}, b[2] = {p.basis, 0};
    EXPECT_EQ(textwidth(u), textwidth(b));
    cleardevice();
    outtextxy(100, 100, b);
    int basis = gesetzt(0, 0, 639, 479);
    outtextxy(100, 100, u);
    EXPECT_GT(gesetzt(0, 0, 639, 479), basis) << int(p.umlaut);
  }
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);  // one pixel per font unit: no rounding
  char ss[2] = {static_cast<char>(0xE1), 0};
  EXPECT_EQ(textwidth(ss), 2 * textwidth("s"));
}

TEST_F(Grafik, DreiDBalkenMitUndOhneDeckel) {
  setcolor(0);
  setfillstyle(SOLID_FILL, 7);
  cleardevice();
  bar(0, 0, 639, 479);  // a grey page; outline in black
  setfillstyle(SOLID_FILL, 14);
  bar3d(100, 100, 139, 199, 8, 1);
  EXPECT_EQ(getpixel(120, 150), 14);      // the face filled
  EXPECT_EQ(getpixel(100, 150), 0);       // its outline
  EXPECT_EQ(getpixel(147, 193), 0);       // the side's back bottom: x + depth, y - depth * 3 / 4
  EXPECT_EQ(getpixel(147, 94), 0);        // the top's back corner
  EXPECT_EQ(getpixel(120, 94), 0);        // the top's back edge
  setfillstyle(SOLID_FILL, 7);
  bar(0, 0, 639, 479);
  setfillstyle(SOLID_FILL, 14);
  bar3d(100, 100, 139, 199, 8, 0);
  EXPECT_EQ(getpixel(120, 94), 7);        // open at the top
  EXPECT_EQ(getpixel(147, 150), 0);       // the side stands
}

}  // namespace
