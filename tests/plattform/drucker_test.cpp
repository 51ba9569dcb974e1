// The printer port's backends.
#include "../../src/platform/drucker.h"

#include <gtest/gtest.h>

#include "../../src/platform/uhr.h"
#include "../testhilfe.h"

namespace {

TEST(Drucker, SimulierteZustaendeUndWasSieAnnehmen) {
  plattform_bereit();
  std::string aus = neues_verzeichnis("sim") + "/lpt.out";
  ASSERT_EQ(drucker_einstellen("sim:" + aus), 1);
  struct { const char* zustand; int status; bool nimmt; } faelle[] = {
      {"bereit", 0x90, true}, {"offline", 0x08, false}, {"papier", 0x38, false}, {"fehler", 0x18, false},
  };
  std::string soll;
  for (auto f : faelle) {
    ASSERT_EQ(drucker_sim_zustand(f.zustand), 1);
    EXPECT_EQ(drucker_status(), f.status) << f.zustand;
    int s = drucker_zeichen('A');
    EXPECT_EQ((s & DRUCKER_ZEITLIMIT) == 0, f.nimmt) << f.zustand;
    if (f.nimmt) soll += 'A';
  }
  drucker_sim_zustand("bereit");
  ASSERT_EQ(drucker_sim_zustand("belegt 2"), 1);
  EXPECT_EQ(drucker_status() & DRUCKER_FREI, 0);
  EXPECT_EQ(drucker_status() & DRUCKER_FREI, 0);
  EXPECT_EQ(drucker_status(), 0x90);
  EXPECT_EQ(drucker_sim_zustand("nass"), 0);
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), soll);
}

TEST(Drucker, EinZustandNachNBytesKommtMittenImAuftrag) {
  plattform_bereit();
  std::string aus = neues_verzeichnis("sim_nach") + "/lpt.out";
  ASSERT_EQ(drucker_einstellen("sim:" + aus), 1);
  ASSERT_EQ(drucker_sim_zustand("bereit"), 1);
  ASSERT_EQ(drucker_sim_zustand("papier nach 3"), 1);
  EXPECT_EQ(drucker_status(), 0x90);  // still ready until the third byte is taken
  std::string genommen;
  for (char c : std::string("abcdef"))
    if (!(drucker_zeichen(static_cast<unsigned char>(c)) & DRUCKER_ZEITLIMIT)) genommen += c;
  EXPECT_EQ(genommen, "abc");
  EXPECT_EQ(drucker_status(), 0x38);
  ASSERT_EQ(drucker_sim_zustand("bereit"), 1);  // a state set now wins over one still pending
  ASSERT_EQ(drucker_sim_zustand("offline nach 2"), 1);
  ASSERT_EQ(drucker_sim_zustand("bereit"), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(drucker_zeichen('x') & DRUCKER_ZEITLIMIT, 0);
  for (const char* falsch : {"papier nach 0", "nass nach 2", "papier nach", "papier nach 2 nach 3"})
    EXPECT_EQ(drucker_sim_zustand(falsch), 0) << falsch;
  EXPECT_EQ(drucker_status(), 0x90);  // a refused state changes nothing
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus), "abcxxxx");
}

TEST(Drucker, EinBefehlBekommtDenAuftragNachZweiStillenSekunden) {
  plattform_bereit();
  std::string aus = neues_verzeichnis("befehl") + "/job";
  ASSERT_EQ(drucker_einstellen("befehl:cat > '" + aus + "'"), 1);
  for (char c : std::string("\x1B@Hallo\n\r\x0C")) drucker_zeichen(static_cast<unsigned char>(c));
  delay(1000);
  EXPECT_EQ(datei_lesen(aus), "");  // still the same job
  delay(1200);
  EXPECT_EQ(datei_lesen(aus), "\x1B@Hallo\n\r\x0C");
  ASSERT_EQ(drucker_einstellen("datei:" + aus + ".2"), 1);
  drucker_zeichen('x');
  drucker_ende();
  EXPECT_EQ(datei_lesen(aus + ".2"), "x");
  EXPECT_EQ(drucker_einstellen("lpt2"), 0);
}

}  // namespace
