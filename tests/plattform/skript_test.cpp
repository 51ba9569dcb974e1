// The headless script: its lines, their checks, the order of delivery.
#include "../../src/platform/skript.h"

#include <gtest/gtest.h>

#include "../../src/platform/anzeige.h"
#include "../../src/platform/maus.h"
#include "../../src/platform/tastatur.h"
#include "../../src/platform/uhr.h"
#include "../testhilfe.h"

namespace {

// Loads small scripts and lets tastatur_lesen or delay pull them along, since a script moves on
// when the program waits. A key line ends the read with its key; break and mouse lines, and
// closing once a hook is set, act on the way and the read goes on behind them. With nothing left,
// the read throws skript_zu_ende, which some tests use to run a script to its end. Hooks and
// handlers are global, so a test that sets one clears it again.
class Skript : public ::testing::Test {
 protected:
  void SetUp() override {
    plattform_bereit();
    tastatur_leeren();
  }
};

TEST_F(Skript, FehlerhafteZeilenNennenIhreNummer) {
  struct { const char* text; const char* meldung; } faelle[] = {
      {"taste Enter\nhupe\n", "Zeile 2: unbekannte Zeile: hupe"},
      {"taste F11\n", "Zeile 1: unbekannte Taste: F11"},
      {"taste Down 0\n", "Zeile 1: Anzahl"},
      {"taste Down 1000000001\n", "Zeile 1: Anzahl"},
      {"schliessen jetzt\n", "Zeile 1: unbekannte Zeile"},
      {"\n\nmaus 640 10\n", "Zeile 3: Punkt"},
      {"klick 1 2 links\n", "Zeile 1: unbekannte Zeile"},
      {"warte -5\n", "Zeile 1: Millisekunden"},
      {"drucker kaputt\n", "Zeile 1: Druckerzustand"},
      {"drucker papier nach\n", "Zeile 1: Druckerzustand"},
      {"drucker papier nach 0\n", "Zeile 1: Druckerzustand"},
      {"drucker belegt 3 vor 2\n", "Zeile 1: Druckerzustand"},
      {"text a€b\n", "Zeile 1: Zeichen ohne Taste"},
      {"ende jetzt\n", "Zeile 1: unbekannte Zeile"},
  };
  for (auto f : faelle) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(skript_laden_text(f.text), 0) << f.text;
    EXPECT_NE(testing::internal::GetCapturedStderr().find(f.meldung), std::string::npos) << f.text;
  }
}

TEST_F(Skript, KommentareUndLeereZeilenZaehlenNicht) {
  ASSERT_EQ(skript_laden_text("# Anfang\n\n   # eingerückt\r\ntaste Esc\r\n"), 1);
  EXPECT_EQ(skript_rest(), 1);
}

TEST_F(Skript, EineTasteJeTastenabfrage) {
  ASSERT_EQ(skript_laden_text("text aÄ #\ntaste Down 2\ntaste alt-z\n"), 1);
  std::vector<uint16_t> woerter;
  try {
    for (;;) woerter.push_back(tastatur_lesen());
  } catch (skript_zu_ende&) {
  }
  // Ä arrives as its code page 437 byte 0x8E. alt-z has no character, so its word holds 44 in the
  // high byte and 0 in the low one. The # inside a text line opens no comment.
  EXPECT_EQ(woerter, (std::vector<uint16_t>{'a', 0x8E, ' ', '#', TASTE_DOWN, TASTE_DOWN, 44 << 8}));
}

TEST_F(Skript, EineGrosseAnzahlBleibtEineZahl) {
  // a billion presses are one entry of the script, not a billion
  ASSERT_EQ(skript_laden_text("taste Down 1000000000\ntaste Esc\n"), 1);
  EXPECT_EQ(skript_rest(), 1000000001);
  EXPECT_EQ(tastatur_lesen(), TASTE_DOWN);
  EXPECT_EQ(tastatur_lesen(), TASTE_DOWN);
  EXPECT_EQ(skript_rest(), 999999999);
}

TEST_F(Skript, SchliessenGehtAnDenHakenOderBeendet) {
  skript("schliessen\ntaste Esc\n");
  EXPECT_THROW(tastatur_lesen(), skript_zu_ende);  // without a hook: the orderly shutdown
  static int gerufen = 0;
  anzeige_schliessen_setzen([] { ++gerufen; });
  // A new script replaces the Esc still unread from the first; otherwise the next read would
  // return that one with gerufen still 0.
  skript("schliessen\ntaste Esc\n");
  EXPECT_EQ(tastatur_lesen(), TASTE_ESC);  // the hook returned: the wait goes on
  EXPECT_EQ(gerufen, 1);
  anzeige_schliessen_setzen(nullptr);
}

TEST_F(Skript, StrgCGehtAnDenBreakHaken) {
  static int gerufen = 0;
  // The comma expression counts the call and returns 1; the wait then goes on to Esc, and Ctrl-C
  // itself never arrives as a key.
  tastatur_break_setzen([] { return ++gerufen, 1; });
  skript("taste Ctrl-C 2\ntaste Esc\n");
  EXPECT_EQ(tastatur_lesen(), TASTE_ESC);
  EXPECT_EQ(gerufen, 2);
  tastatur_break_setzen(nullptr);
}

TEST_F(Skript, MausZeilenBewegenUndKlicken) {
  static std::vector<int> ereignisse;
  ereignisse.clear();
  int s, k;
  maus_reset(&s, &k);
  // The mask has the bits 1, 2 and 8 set; moves and the two button presses come through, the
  // releases of the clicks do not.
  maus_handler_setzen(0x0B, [](int e, int, int, int) { ereignisse.push_back(e); });
  skript("maus 10 10\nklick 10 10\nklick 50 60 rechts\n");
  EXPECT_THROW(tastatur_lesen(), skript_zu_ende);
  // the second click needs no move: the pointer already stands there
  EXPECT_EQ(ereignisse, (std::vector<int>{MAUS_BEWEGT, MAUS_LINKS_AB, MAUS_BEWEGT, MAUS_RECHTS_AB}));
  int x, y;
  maus_zeiger_ort(&x, &y);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  maus_handler_setzen(0, nullptr);
}

TEST_F(Skript, BeobachtungenLaufenAuchInEinerVerzoegerung) {
  std::string bild = neues_verzeichnis("beob") + "/b.png";
  skript("bild " + bild + "\ntaste Esc\n");
  delay(10);  // a delay's start runs the observation lines in front
  EXPECT_EQ(skript_rest(), 1);
  EXPECT_EQ(datei_lesen(bild).substr(1, 3), "PNG");
}

}  // namespace
