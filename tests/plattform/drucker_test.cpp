// The printer port's backends.
#include "../../src/platform/drucker.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Drucker, DieDateiHatDieBytesVorDemEndeDesProgramms) {
  // what the file printer took is in its file when drucker_abgeben returns,
  // and at the next tick without it; the printer's file is kept open no
  // longer than the program, and each job is appended
  plattform_bereit();
  std::string aus = neues_verzeichnis("datei_sofort") + "/LPT1.OUT";
  datei_schreiben(aus, "vorher\n");
  ASSERT_EQ(drucker_einstellen("datei:" + aus), 1);
  for (char c : std::string("Auftrag 1\f")) EXPECT_EQ(drucker_zeichen(static_cast<unsigned char>(c)) & DRUCKER_ZEITLIMIT, 0);
  ASSERT_EQ(drucker_abgeben(), 1);
  EXPECT_EQ(datei_lesen(aus), "vorher\nAuftrag 1\f");
  for (char c : std::string("Auftrag 2\f")) drucker_zeichen(static_cast<unsigned char>(c));
  delay(60);  // one tick
  EXPECT_EQ(datei_lesen(aus), "vorher\nAuftrag 1\fAuftrag 2\f");
  // more than the printer keeps at once: all of it, in order
  std::string gross;
  for (int i = 0; i < 70000; ++i) gross += static_cast<char>('a' + i % 26);
  for (char c : gross) drucker_zeichen(static_cast<unsigned char>(c));
  ASSERT_EQ(drucker_abgeben(), 1);
  EXPECT_EQ(datei_lesen(aus), "vorher\nAuftrag 1\fAuftrag 2\f" + gross);
  drucker_ende();
}

TEST(Drucker, EineDateiDieNichtGeschriebenWerdenKannSagtWarum) {
  plattform_bereit();
  std::string v = neues_verzeichnis("datei_fehler");
  struct Fall {
    std::string ziel, meldung;
  } faelle[] = {
      {"/dev/full", "Druck nicht in full geschrieben: Datentr\x84ger voll"},
      {v + "/fehlt/LPT1.OUT", "Druck nicht in LPT1.OUT geschrieben: Ordner fehlt"},
      {v, "Druck nicht in datei_fehler geschrieben: ist ein Ordner"},
  };
  for (const Fall& f : faelle) {
    ASSERT_EQ(drucker_einstellen("datei:" + f.ziel), 1) << f.ziel;
    EXPECT_EQ(drucker_status(), DRUCKER_FREI | DRUCKER_GEWAEHLT) << f.ziel;  // nothing written yet
    for (char c : std::string("Tabelle\f")) drucker_zeichen(static_cast<unsigned char>(c));
    EXPECT_EQ(drucker_abgeben(), 0) << f.ziel;
    char text[128];
    ASSERT_EQ(drucker_meldung(text, sizeof text), 1) << f.ziel;
    EXPECT_EQ(std::string(text), f.meldung);
    EXPECT_EQ(drucker_meldung(text, sizeof text), 0) << f.ziel;  // told once
    // not ready while the file cannot be opened: the next byte is not taken
    // (/dev/full opens, and its file system has room: the next job tries again)
    if (f.ziel == "/dev/full") continue;
    EXPECT_EQ(drucker_status() & DRUCKER_EA_FEHLER, DRUCKER_EA_FEHLER) << f.ziel;
    EXPECT_NE(drucker_zeichen('x') & DRUCKER_ZEITLIMIT, 0) << f.ziel;
  }
  // the folder made: ready again, and the next job reaches the file
  ASSERT_EQ(drucker_einstellen("datei:" + v + "/fehlt/LPT1.OUT"), 1);
  for (char c : std::string("alt")) drucker_zeichen(static_cast<unsigned char>(c));
  EXPECT_EQ(drucker_abgeben(), 0);
  std::filesystem::create_directories(v + "/fehlt");
  EXPECT_EQ(drucker_status(), DRUCKER_FREI | DRUCKER_GEWAEHLT);
  for (char c : std::string("neu")) drucker_zeichen(static_cast<unsigned char>(c));
  EXPECT_EQ(drucker_abgeben(), 1);
  EXPECT_EQ(datei_lesen(v + "/fehlt/LPT1.OUT"), "neu");  // what was lost stays lost, nothing twice
  char text[128];
  drucker_meldung(text, sizeof text);
  drucker_ende();
}

TEST(Drucker, EinBefehlDerScheitertWirdGemeldet) {
  plattform_bereit();
  ASSERT_EQ(drucker_einstellen("befehl:cat >/dev/null; exit 3"), 1);
  for (char c : std::string("Job\f")) drucker_zeichen(static_cast<unsigned char>(c));
  delay(2200);
  char text[128];
  ASSERT_EQ(drucker_meldung(text, sizeof text), 1);
  EXPECT_STREQ(text, "Druckbefehl meldet einen Fehler (Status 3)");
  drucker_ende();
}

}  // namespace
