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

namespace {

// A run handed to the port goes as far as each backend takes it, byte by
// byte as drucker_zeichen would: the file printer and a command's job take
// it whole, the simulated printer stops after the byte its state changes at.
TEST(Drucker, EineFolgeNimmtJederDruckerSoWeitWieZeichenEinzeln) {
  plattform_bereit();
  struct Fall {
    const char* art;      // "datei", "sim" or "befehl"
    const char* zustand;  // of the simulated printer, "" for the others
    unsigned genommen;    // of the run's 12 bytes
    int bits;             // in the status returned
  } faelle[] = {
      {"datei", "", 12, DRUCKER_FREI | DRUCKER_GEWAEHLT},
      {"befehl", "", 12, DRUCKER_FREI | DRUCKER_GEWAEHLT},
      {"sim", "bereit", 12, DRUCKER_FREI | DRUCKER_GEWAEHLT},
      {"sim", "papier nach 5", 5, DRUCKER_PAPIER},
      {"sim", "fehler nach 3", 3, DRUCKER_EA_FEHLER},
      {"sim", "offline", 0, DRUCKER_ZEITLIMIT},
      {"sim", "belegt 1", 0, DRUCKER_ZEITLIMIT},  // busy at the first byte: nothing taken, as one call would
  };
  const std::string folge = "ABCDEFGHIJKL";
  for (const Fall& f : faelle) {
    std::string ordner = neues_verzeichnis(std::string("folge-") + f.art), aus = ordner + "/lpt.out";
    std::string art = f.art;
    ASSERT_EQ(drucker_einstellen(art == "befehl" ? "befehl:cat > '" + aus + "'" : art + ":" + aus), 1) << f.art;
    if (art == "sim") {
      ASSERT_EQ(drucker_sim_zustand(f.zustand), 1) << f.zustand;
    }
    unsigned genommen = 99;
    int s = drucker_zeichen_folge(reinterpret_cast<const unsigned char*>(folge.data()), 12, &genommen);
    EXPECT_EQ(genommen, f.genommen) << f.art << " " << f.zustand;
    EXPECT_EQ(s & f.bits, f.bits) << f.art << " " << f.zustand << ": status " << s;
    if (f.genommen == 12) {
      EXPECT_EQ(s & (DRUCKER_ZEITLIMIT | DRUCKER_EA_FEHLER | DRUCKER_PAPIER), 0) << f.art;
    }
    drucker_sim_zustand("bereit");
    drucker_ende();
    EXPECT_EQ(datei_lesen(aus), folge.substr(0, f.genommen)) << f.art << " " << f.zustand;
  }
  drucker_einstellen("datei:" + neues_verzeichnis("folge-ende") + "/lpt.out");
}

// More than the file printer's buffer holds in one run: the buffer goes to
// the file as it fills, and every byte is there once, in order.
TEST(Drucker, EineFolgeUeberDenPufferHinausKommtGanzInDieDatei) {
  plattform_bereit();
  std::string aus = neues_verzeichnis("folge-gross") + "/lpt.out";
  ASSERT_EQ(drucker_einstellen("datei:" + aus), 1);
  std::string viel;
  for (int i = 0; i < 200000; ++i) viel += static_cast<char>('a' + i % 23);
  unsigned genommen = 0;
  int s = drucker_zeichen_folge(reinterpret_cast<const unsigned char*>(viel.data()), 150000, &genommen);
  EXPECT_EQ(genommen, 150000u);
  EXPECT_EQ(s & DRUCKER_ZEITLIMIT, 0);
  s = drucker_zeichen_folge(reinterpret_cast<const unsigned char*>(viel.data()) + 150000, 50000, &genommen);
  EXPECT_EQ(genommen, 50000u);
  ASSERT_EQ(drucker_abgeben(), 1);
  EXPECT_EQ(datei_lesen(aus), viel);
  drucker_ende();
}

}  // namespace
