// The BIOS keyboard ring and the mouse driver.
#include <gtest/gtest.h>

#include "../../src/platform/maus.h"
#include "../../src/platform/tastatur.h"
#include "../testhilfe.h"

namespace {

class Tastatur : public ::testing::Test {
 protected:
  void SetUp() override {
    plattform_bereit();
    tastatur_leeren();
  }
};

TEST_F(Tastatur, DerRingHaeltFuenfzehnTastenUndVerwirftDieSechzehnte) {
  for (int runde = 0; runde < 3; ++runde) {  // wherever head and tail stand in the ring
    for (int i = 0; i < 15; ++i) EXPECT_EQ(tastatur_ablegen(static_cast<uint16_t>(0x1E00 + i)), 1);
    EXPECT_EQ(tastatur_anzahl(), 15);
    EXPECT_EQ(tastatur_ablegen(0x3B00), 0);
    EXPECT_EQ(tastatur_anzahl(), 15);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(tastatur_lesen(), 0x1E00 + i);
    EXPECT_EQ(tastatur_anzahl(), 0);
    tastatur_ablegen(1);
    tastatur_lesen();
  }
}

TEST_F(Tastatur, KopfUndEndeLiegenImBiosDatenbereich) {
  unsigned kopf = bios_wort(KBD_KOPF);
  tastatur_ablegen(0x1C0D);
  EXPECT_EQ(bios_wort(kopf), 0x1C0D);
  EXPECT_EQ(bios_wort(KBD_ENDE), kopf + 2 > KBD_LETZTES ? KBD_ANFANG : kopf + 2);
}

TEST(Tastenworte, AltBuchstabenNachUsLage) {
  struct { char b; int scan; } faelle[] = {{'q', 16}, {'w', 17}, {'e', 18}, {'a', 30}, {'s', 31}, {'l', 38},
                                           {'z', 44}, {'x', 45}, {'v', 47}, {'b', 48}, {'m', 50}, {'Z', 44}};
  for (auto f : faelle) EXPECT_EQ(taste_alt(f.b), f.scan << 8) << f.b;
  EXPECT_EQ(taste_alt('1'), 0);
  EXPECT_EQ(taste_f(1), 59 << 8);
  EXPECT_EQ(taste_f(10), 68 << 8);
}

class Maus : public ::testing::Test {
 protected:
  static std::vector<int> ereignisse;
  static void merken(int e, int, int, int) { ereignisse.push_back(e); }
  void SetUp() override {
    plattform_bereit();
    int s, k;
    maus_reset(&s, &k);
    ereignisse.clear();
  }
};
std::vector<int> Maus::ereignisse;

TEST_F(Maus, BewegungGibtMickeysNachDemVerhaeltnis) {
  maus_verhaeltnis(16, 16);  // 16 mickeys per 8 pixels
  maus_setzen(100, 100);
  maus_bewegt_nach(104, 97);
  int dx, dy;
  maus_mickeys(&dx, &dy);
  EXPECT_EQ(dx, 8);
  EXPECT_EQ(dy, -6);
  maus_mickeys(&dx, &dy);  // read clears them
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}

TEST_F(Maus, DerBereichHaeltDenZeigerAberDieHandZaehlt) {
  maus_verhaeltnis(8, 8);
  maus_x_bereich(0, 639);
  maus_y_bereich(32, 128);
  maus_setzen(16, 200);
  int k, x, y;
  maus_position(&k, &x, &y);
  EXPECT_EQ(y, 128);
  maus_bewegt_nach(16, 300);
  maus_position(&k, &x, &y);
  EXPECT_EQ(y, 128);
  int dx, dy;
  maus_mickeys(&dx, &dy);
  EXPECT_EQ(dy, 172);
}

TEST_F(Maus, DerHandlerHoertNurSeineEreignisse) {
  maus_handler_setzen(MAUS_BEWEGT | MAUS_LINKS_AB, merken);
  maus_bewegt_nach(10, 10);
  maus_knopf(0, 1);
  maus_knopf(0, 0);  // release: not in the mask
  maus_knopf(1, 1);  // right press: not in the mask
  EXPECT_EQ(ereignisse, (std::vector<int>{MAUS_BEWEGT, MAUS_LINKS_AB}));
  int alt_maske;
  maus_handler alt;
  maus_handler_tauschen(0, nullptr, &alt_maske, &alt);
  EXPECT_EQ(alt_maske, MAUS_BEWEGT | MAUS_LINKS_AB);
  EXPECT_EQ(alt, &merken);
  maus_bewegt_nach(20, 20);
  EXPECT_EQ(ereignisse.size(), 2u);
}

TEST_F(Maus, ZeigenUndVerbergenZaehlen) {
  EXPECT_EQ(maus_zeiger_sichtbar(), 0);
  maus_zeigen();
  EXPECT_EQ(maus_zeiger_sichtbar(), 1);
  maus_zeigen();  // never above 0
  maus_verbergen();
  EXPECT_EQ(maus_zeiger_sichtbar(), 0);
  maus_verbergen();
  maus_zeigen();
  EXPECT_EQ(maus_zeiger_sichtbar(), 0);  // hidden twice needs two shows
  maus_zeigen();
  EXPECT_EQ(maus_zeiger_sichtbar(), 1);
}

}  // namespace
