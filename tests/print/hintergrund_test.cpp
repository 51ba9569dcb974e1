// The tick hook and the background printer feed.
#include "../../src/print/hintergrund.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../../src/platform/drucker.h"
#include "../../src/platform/tastatur.h"
#include "../../src/print/spool.h"
#include "../../src/ui/textschirm.h"
#include "../testhilfe.h"

namespace {

class Tick : public ::testing::Test {
 protected:
  std::string aus;
  void SetUp() override {
    programm_bereit();
    frisch();
    aus = neues_verzeichnis("feed") + "/lpt";
    drucker_einstellen("sim:" + aus);
    drucker_sim_zustand("bereit");
    mldg_flag = 0;
    del_scr(29, 29, 0, 79, color15);  // the message row as the main screen has it
  }
  void TearDown() override {
    SPOOL_ST = 0;
    drucker_ende();
  }
  void auftrag(const std::string& bytes) {
    std::memcpy(spool_ptr, bytes.data(), bytes.size());
    SPOOL_OFF = 0;
    SP_BYTES = static_cast<uint16_t>(bytes.size());
    SPOOL_ST = 1;  // last, as every producer does
  }
};

TEST_F(Tick, OhneAuftragAendertDerTickNichts) {
  auto vorher = flaeche();
  for (int i = 0; i < 50; ++i) newfunc_1c();
  EXPECT_EQ(flaeche(), vorher);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), "");
}

TEST_F(Tick, ZwanzigBytesJeTick) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += static_cast<char>('A' + i % 26);
  auftrag(text);
  newfunc_1c();
  EXPECT_EQ(SP_BYTES, 25);
  EXPECT_EQ(SPOOL_OFF, 20);
  newfunc_1c();
  newfunc_1c();
  EXPECT_EQ(SPOOL_ST, 0);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), text);
}

TEST_F(Tick, ImHintergrundWaehrendDasProgrammWartet) {
  auftrag(std::string(200, 'x'));
  delay(1000);  // 18 ticks of 20 bytes
  EXPECT_EQ(SPOOL_ST, 0);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus).size(), 200u);
}

TEST_F(Tick, DruckerAusGibtAbbruchUndVerwirftDenRest) {
  auftrag("abcdef");
  drucker_sim_zustand("offline");
  std::string z = meldungszeile([] { newfunc_1c(); });
  EXPECT_EQ(z.substr(1, 17), "Druck abgebrochen");
  EXPECT_EQ(SPOOL_ST, 0);
  EXPECT_EQ(schirmzeile(29).substr(1, 30), std::string(30, ' '));  // painted over afterwards
}

TEST_F(Tick, KeinPapierMeldetSichEinmalUndDruckDanachWeiter) {
  auftrag("abc");
  drucker_sim_zustand("papier");
  std::string z = meldungszeile([] { newfunc_1c(); });
  EXPECT_EQ(z.substr(1, 28), "Drucker hat kein Papier mehr");
  EXPECT_EQ(mldg_flag, 1);
  auto vorher = flaeche();
  newfunc_1c();  // the second tick of the episode stays quiet
  EXPECT_EQ(flaeche(), vorher);
  EXPECT_EQ(SPOOL_ST, 1);
  drucker_sim_zustand("bereit");
  newfunc_1c();
  EXPECT_EQ(mldg_flag, 0);
  EXPECT_EQ(SPOOL_ST, 0);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), "abc");
}

TEST_F(Tick, EineMeldungDesDruckersStehtAlleinUndDieZeileKommtWieder) {
  // the message row shows a help line (a submenu's): the printer's message
  // stands alone in the cleared row, and the help line comes back after it
  struct Fall {
    const char* zustand;
    const char* meldung;
  } faelle[] = {{"offline", "Druck abgebrochen"}, {"papier", "Drucker hat kein Papier mehr"}};
  for (const Fall& f : faelle) {
    del_scr(29, 29, 0, 79, color15);
    wr_str(29, 1, 78, color0, "Alle eingegebene Spieltage drucken und noch mehr Hilfetext");
    std::string hilfe = schirmzeile(29);
    mldg_flag = 0;
    auftrag("abcdef");
    drucker_sim_zustand(f.zustand);
    std::string z = meldungszeile([] { newfunc_1c(); });
    EXPECT_EQ(z, " " + std::string(f.meldung) + std::string(79 - std::string(f.meldung).size(), ' ')) << f.zustand;
    EXPECT_EQ(schirmzeile(29), hilfe) << f.zustand;
    SPOOL_ST = 0;
    drucker_sim_zustand("bereit");
  }
}

TEST_F(Tick, BelegterDruckerWirdZehnmalGefragt) {
  auftrag("ab");
  drucker_sim_zustand("belegt 11");  // the first read and ten polls: still busy
  newfunc_1c();
  EXPECT_EQ(SP_BYTES, 2);
  drucker_sim_zustand("belegt 5");
  newfunc_1c();
  EXPECT_EQ(SPOOL_ST, 0);
}

TEST(Haken, TickvektorNachDemEndeWieVorher) {
  programm_bereit();
  tick_handler vorher = oldfunc;  // what was there before the program's tick
  EXPECT_EQ(tick_vektor_lesen(), &newfunc_1c);
  altint_1c();
  EXPECT_EQ(tick_vektor_lesen(), vorher);
  newint_1c();
  EXPECT_EQ(oldfunc, vorher);
}

}  // namespace

namespace {

// The paper running out in the middle of a tick's bytes: the bytes before
// it are printed, the message comes once, and after the paper every byte
// follows once, still 20 a tick.
TEST_F(Tick, KeinPapierMittenImTickVerliertUndWiederholtKeinByte) {
  std::string text;
  for (int i = 0; i < 50; ++i) text += static_cast<char>('a' + i % 26);
  auftrag(text);
  drucker_sim_zustand("papier nach 7");
  std::string z = meldungszeile([] { newfunc_1c(); });
  EXPECT_EQ(z.substr(1, 28), "Drucker hat kein Papier mehr");
  EXPECT_EQ(SPOOL_OFF, 7);
  EXPECT_EQ(SP_BYTES, 43);
  EXPECT_EQ(mldg_flag, 1);
  newfunc_1c();  // still out of paper: nothing goes
  EXPECT_EQ(SPOOL_OFF, 7);
  drucker_sim_zustand("bereit");
  newfunc_1c();
  EXPECT_EQ(SPOOL_OFF, 27);
  EXPECT_EQ(mldg_flag, 0);
  newfunc_1c();
  newfunc_1c();
  EXPECT_EQ(SPOOL_ST, 0);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), text);
}

// A fault in the middle of a tick's bytes ends the piece there: what the
// printer took is in its file, the rest is dropped.
TEST_F(Tick, EinFehlerMittenImTickBrichtNachDemGenommenenAb) {
  auftrag(std::string(30, 'x'));
  drucker_sim_zustand("fehler nach 4");
  std::string z = meldungszeile([] { newfunc_1c(); });
  EXPECT_EQ(z.substr(1, 17), "Druck abgebrochen");
  EXPECT_EQ(SPOOL_ST, 0);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), std::string(4, 'x'));
}

}  // namespace
