// Tick, virtual time and the program's clock.
#include "../../src/platform/uhr.h"

#include <gtest/gtest.h>

#include <chrono>

#include "../../src/platform/skript.h"
#include "../../src/platform/tastatur.h"
#include "../testhilfe.h"

namespace {

unsigned long gezaehlt = 0;
void zaehlen() { ++gezaehlt; }

class Uhr : public ::testing::Test {
 protected:
  void SetUp() override {
    plattform_bereit();
    gezaehlt = 0;
    tick_vektor_setzen(zaehlen);
  }
  void TearDown() override { tick_vektor_setzen(nullptr); }
};

TEST_F(Uhr, ZweiSekundenWartenUndZweiImSkriptSindZweiundsiebzigTicks) {
  skript("warte 2000\n");
  auto anfang = std::chrono::steady_clock::now();
  unsigned long vorher = uhr_tickzahl();
  delay(2000);  // the program's own wait
  EXPECT_THROW(tastatur_lesen(), skript_zu_ende);  // the key wait runs the script's warte, then its end
  double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
  unsigned long ticks = uhr_tickzahl() - vorher;
  EXPECT_TRUE(ticks == 72 || ticks == 73) << ticks;
  EXPECT_EQ(gezaehlt, ticks);  // every tick ran the handler in the vector
  EXPECT_LT(sekunden, 0.5);
}

TEST_F(Uhr, GesperrteTicksWartenBisZurFreigabe) {
  int_sperren();
  delay(550);
  EXPECT_EQ(gezaehlt, 0u);
  int_freigeben();
  uhr_ticks_ausliefern();
  EXPECT_EQ(gezaehlt, 10u);  // 550 ms hold ten ticks of 54.9 ms
}

// A handler that waits, its script ending there: the end leaves the handler
// with further ticks still held off, as the fuzz targets meet it when they
// go on with the next input. A new start lets ticks run again, without the
// backlog of every tick that fell due meanwhile.
void wartet_im_tick() {
  ++gezaehlt;
  tastatur_lesen();  // the script has ended: this throws out of the handler
}

TEST_F(Uhr, EinNeuerAnfangNachEinemAbgebrochenenHandler) {
  skript("");
  tick_vektor_setzen(wartet_im_tick);
  EXPECT_THROW(delay(100), skript_zu_ende);
  EXPECT_EQ(gezaehlt, 1u);
  tick_vektor_setzen(zaehlen);
  gezaehlt = 0;
  delay(5000);
  EXPECT_EQ(gezaehlt, 0u);  // held off since the handler was left
  uhr_neu_anfangen();
  delay(550);
  EXPECT_EQ(gezaehlt, 10u);  // the ten of these 550 ms, not the 90 before them too
}

// The moment a tick falls due, around the point where n * 65536 * 1000000
// leaves 64 bits (tick 281,474,976, after about 178 days): there the fuzz
// targets' virtual clock wrapped to a moment long past, and the next wait
// counted every tick up to the present again, for half an hour.
TEST(Tickzeit, BleibtUeberMonateUndJahreGenau) {
  const unsigned long grenze = 18446744073709551615ULL / (65536ULL * 1000000ULL);  // 281474976
  struct fall {
    unsigned long n;
    uint64_t us;  // n * 65536 / 1193180 seconds in whole microseconds, worked out in exact integers
  } faelle[] = {
      {0, 0},
      {1, 54925},                          // 65536 / 1193180 s
      {18, 988658},                        // a second holds 18.2 ticks
      {1573040, 86399997854ULL},           // a day holds 1,573,040.1
      {grenze, 15460151885831ULL},
      {grenze + 1, 15460151940756ULL},
      {5737599000UL, 315140454972426ULL},  // ten years
  };
  for (const fall& f : faelle) EXPECT_EQ(uhr_tick_zeit_us(f.n), f.us) << f.n;
  for (unsigned long n = grenze - 3; n < grenze + 3; ++n) EXPECT_LT(uhr_tick_zeit_us(n), uhr_tick_zeit_us(n + 1)) << n;
}

TEST_F(Uhr, DerTickVektorKehrtZurueck) {
  tick_handler alt = tick_vektor_lesen();
  tick_vektor_setzen(nullptr);
  tick_handler vorher = tick_vektor_lesen();
  EXPECT_NE(vorher, nullptr);  // the resident chain stands in
  tick_vektor_setzen(alt);
  EXPECT_EQ(tick_vektor_lesen(), alt);
}

TEST(Datum, DatumUndZeitSetzenBeruehrtDieHostUhrNicht) {
  plattform_bereit();
  ASSERT_EQ(uhr_start_setzen("2026-12-22", "10:00"), 1);
  uhr_datum_t d;
  uhr_datum(&d);
  EXPECT_EQ(d.jahr, 2026);
  EXPECT_EQ(d.monat, 12);
  EXPECT_EQ(d.tag, 22);
  EXPECT_EQ(d.wochentag, 2);  // a Tuesday
  EXPECT_EQ(uhr_datum_setzen({2027, 2, 29, 0}), 0);
  EXPECT_EQ(uhr_datum_setzen({2028, 2, 29, 0}), 1);
  uhr_datum(&d);
  EXPECT_EQ(d.jahr, 2028);
  EXPECT_EQ(d.wochentag, 2);
  uhr_zeit_t z;
  uhr_zeit(&z);
  EXPECT_EQ(z.stunde, 10);
  EXPECT_EQ(uhr_zeit_setzen({23, 59, 0, 0}), 1);
  delay(61000);
  uhr_datum(&d);
  uhr_zeit(&z);
  EXPECT_EQ(d.monat, 3);  // past midnight into March
  EXPECT_EQ(d.tag, 1);
  EXPECT_EQ(z.stunde, 0);
  EXPECT_EQ(z.minute, 0);
  EXPECT_EQ(uhr_zeit_setzen({24, 0, 0, 0}), 0);
  EXPECT_EQ(uhr_start_setzen("2026-13-01", ""), 0);
  EXPECT_EQ(uhr_start_setzen("", "25:00"), 0);
}

}  // namespace
