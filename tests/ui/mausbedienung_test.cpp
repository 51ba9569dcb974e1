// The mouse translation: putkey, mode 2 movements, the click fields of modes 4, 5 and 7.
#include "../../src/ui/mausbedienung.h"

#include <gtest/gtest.h>

#include "../../src/platform/tastatur.h"
#include "../testhilfe.h"

namespace {

// Every test starts from the same ratio and pointer limits. TearDown sets the ratio to 16 by 16
// again, because it outlives the fixture object.
class Mausemulation : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    frisch();
    mratio(8, 8);  // one mickey per pixel makes the counts plain
    mhlimit(0, 639);
    mvlimit(0, 479);
  }
  void TearDown() override { mratio(16, 16); }
  // Drains the keyboard buffer in arrival order, so the next case also starts with an empty one.
  std::vector<uint16_t> gepufferte() {
    std::vector<uint16_t> w;
    while (tastatur_anzahl() > 0) w.push_back(tastatur_lesen());
    return w;
  }
  // The mode is set before the move, and press and release are both sent before the buffer is
  // read. A result of exactly one word therefore also shows that the release adds no second key.
  std::vector<uint16_t> klick(int modus, int x, int y, bool rechts = false) {
    MAUS_FLAG = modus;
    maus_bewegt_nach(x, y);
    tastatur_leeren();  // a move alone may mean something in mode 2, not here
    maus_knopf(rechts ? 1 : 0, 1);
    maus_knopf(rechts ? 1 : 0, 0);
    return gepufferte();
  }
};

TEST_F(Mausemulation, PutkeyVerwirftBeiFuenfzehnWartendenTasten) {
  // Fifteen waiting keys are the limit. The sixteenth changes neither the head nor the tail
  // pointer, and the last key kept is 'a' + 14, the letter o.
  for (int i = 0; i < 15; ++i) putkey(static_cast<uint16_t>('a' + i));
  EXPECT_EQ(tastatur_anzahl(), 15);
  unsigned kopf = bios_wort(KBD_KOPF), ende = bios_wort(KBD_ENDE);
  putkey('z');
  EXPECT_EQ(bios_wort(KBD_KOPF), kopf);
  EXPECT_EQ(bios_wort(KBD_ENDE), ende);
  auto w = gepufferte();
  ASSERT_EQ(w.size(), 15u);
  EXPECT_EQ(w.back(), 'a' + 14);
}

TEST_F(Mausemulation, BewegungenImMenueModusMitVorrang) {
  // The expected words show the thresholds and the priority: 7 or more pixels sideways give Right
  // (0x4D00) or Left (0x4B00), whatever dy is. Otherwise 5 or more give Down (0x5000) or Up
  // (0x4800). So (20, -20) yields one Right and no Up, and (6, 4) yields nothing.
  struct { int dx, dy; uint16_t taste; } faelle[] = {
      {7, 5, 0x4D00},  {-7, 5, 0x4B00}, {6, 5, 0x5000},  {6, -5, 0x4800}, {6, 4, 0},
      {0, 0, 0},       {-6, -4, 0},     {20, -20, 0x4D00}, {-20, 20, 0x4B00}, {0, 5, 0x5000},
  };
  for (auto f : faelle) {
    // Back to the middle, so that no step of up to 20 pixels is cut off at the pointer limits.
    maus_setzen(300, 200);
    int dx, dy;
    mdelta(&dx, &dy);  // start from zero
    MAUS_FLAG = MAUS_MENUE;
    maus_bewegt_um(f.dx, f.dy);
    auto w = gepufferte();
    if (f.taste) {
      EXPECT_EQ(w, std::vector<uint16_t>{f.taste}) << f.dx << "," << f.dy;
    } else {
      EXPECT_TRUE(w.empty()) << f.dx << "," << f.dy;
    }
  }
  MAUS_FLAG = MAUS_AUSWAHL;  // other modes ignore movements
  maus_bewegt_um(30, 0);
  EXPECT_TRUE(gepufferte().empty());
}

TEST_F(Mausemulation, LinksklickIstImMenueEnter) {
  EXPECT_EQ(klick(MAUS_MENUE, 100, 100), std::vector<uint16_t>{0x000D});
  EXPECT_TRUE(klick(MAUS_MENUE, 100, 100, true).empty());
  EXPECT_TRUE(klick(MAUS_AUS, 100, 100).empty());
}

// A click rectangle in pixels, both edges inclusive, with the key word that a left click inside it
// must put into the buffer in the given mode.
struct feld {
  int modus, x1, x2, y1, y2;
  uint16_t taste;
};

// Words below 0x100 carry a plain character code such as 0x000D for Enter. The others carry a scan
// code in the high byte and zero in the low byte.
const feld felder[] = {
    {4, 40, 96, 210, 224, 0x0009},    {4, 140, 236, 210, 224, 0x0F00}, {4, 40, 128, 242, 256, 0x5100},
    {4, 140, 212, 242, 256, 0x4900},  {4, 40, 104, 274, 288, 0x5000},  {4, 140, 204, 274, 288, 0x4800},
    {4, 40, 88, 306, 320, 0x000D},    {4, 140, 196, 306, 320, 0x001B},
    {5, 16, 48, 38, 70, 0x3C00},      {5, 80, 112, 38, 70, 0x3D00},    {5, 152, 184, 38, 70, 0x2000},
    {5, 240, 272, 38, 70, 0x4100},    {5, 320, 362, 38, 70, 0x3B00},   {5, 368, 400, 38, 70, 0x001B},
    {7, 8, 40, 38, 70, 'l'},          {7, 72, 104, 38, 70, 'n'},       {7, 152, 184, 38, 70, 's'},
    {7, 240, 272, 38, 70, 'm'},       {7, 328, 360, 38, 70, 'a'},      {7, 384, 416, 38, 70, 'p'},
    {7, 456, 488, 38, 70, 'f'},       {7, 528, 560, 38, 70, 't'},      {7, 592, 624, 38, 70, 'd'},
    {7, 8, 40, 91, 123, 'b'},         {7, 72, 104, 91, 123, 'i'},      {7, 146, 178, 91, 123, 'r'},
    {7, 216, 248, 91, 123, 'k'},      {7, 288, 320, 91, 123, 'z'},     {7, 368, 400, 91, 123, 'u'},
    {7, 424, 456, 91, 123, 'c'},      {7, 504, 536, 91, 123, 'h'},     {7, 568, 600, 91, 123, 'e'},
};

TEST_F(Mausemulation, JedesKlickfeldMitSeinenRaendern) {
  for (const feld& f : felder) {
    // The four corners and the centre. The corners prove that the edges belong to the field.
    struct { int x, y; } innen[] = {{f.x1, f.y1}, {f.x2, f.y1}, {f.x1, f.y2}, {f.x2, f.y2}, {(f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2}};
    for (auto p : innen)
      EXPECT_EQ(klick(f.modus, p.x, p.y), std::vector<uint16_t>{f.taste})
          << "Modus " << f.modus << " bei " << p.x << "," << p.y;
    // One pixel beyond each edge. For the first field these are x 39 and 97, and y 209 and 225.
    struct { int x, y; } aussen[] = {{f.x1 - 1, f.y1}, {f.x2 + 1, f.y2}, {f.x1, f.y1 - 1}, {f.x2, f.y2 + 1}};
    for (auto p : aussen) {
      auto w = klick(f.modus, p.x, p.y);
      // Only this field's own key is ruled out here. A point outside may give no key or the key of
      // another field.
      bool fremd = !w.empty() && w[0] == f.taste;
      EXPECT_FALSE(fremd) << "Modus " << f.modus << " bei " << p.x << "," << p.y;
    }
    EXPECT_TRUE(klick(f.modus, (f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2, true).empty());  // right button: nothing
  }
  // The point (100, 60) lies in the field from x 72 to 104 and y 38 to 70, while x 50 falls into
  // the gap between 40 and 72.
  EXPECT_EQ(klick(MAUS_HAUPTMENUE, 100, 60), std::vector<uint16_t>{'n'});
  EXPECT_TRUE(klick(MAUS_HAUPTMENUE, 50, 60).empty());  // between two icons
  EXPECT_TRUE(klick(MAUS_AUSWAHL, 120, 215).empty());
}

TEST_F(Mausemulation, InitUndAltEmuTauschenDenHandler) {
  // Static, so that the lambda can count without a capture and still convert to a plain function
  // pointer.
  static int fremd = 0;
  maus_handler_setzen(0x01, [](int, int, int, int) { ++fremd; });
  // The emulation displaces the handler set just before, so the first move leaves the count at 0.
  // After old_emu that handler is back and the next move counts 1.
  init_emu();
  maus_bewegt_nach(10, 10);
  EXPECT_EQ(fremd, 0);
  old_emu();
  maus_bewegt_nach(20, 20);
  EXPECT_EQ(fremd, 1);
  // Puts the emulation back, so that the counting handler does not stay installed after this test.
  init_emu();
}

}  // namespace
