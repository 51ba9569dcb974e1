// The headless script: its lines, their checks, the order of delivery.
#include "../../src/platform/skript.h"

#include <gtest/gtest.h>

#include "../../src/platform/anzeige.h"
#include "../../src/platform/grafik.h"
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
      {"vergehen -5\n", "Zeile 1: Millisekunden"},
      {"vergehen 86400001\n", "Zeile 1: Millisekunden"},
      {"vergehen\n", "Zeile 1: unbekannte Zeile"},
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

// A program that shows three screens: the first for a pause of two
// seconds, the second for another two, the third while it waits for a key.
// Each screen is a colour in the top left corner. What a `bild` line took,
// the clock's run and the key read, for a script.
struct drei_schirme {
  int farbe = -1;
  uint64_t ms = 0;
  uint16_t taste = 0;
};

drei_schirme drei_schirme_mit(const std::string& zeilen) {
  std::string bild = neues_verzeichnis("vergehen") + "/b.png";
  std::string text = zeilen;
  for (size_t p; (p = text.find("BILD")) != std::string::npos;) text.replace(p, 4, "bild " + bild);
  skript(text + "taste Esc\n");
  auto schirm = [](int farbe) {
    setfillstyle(SOLID_FILL, farbe);
    bar(0, 0, 7, 7);
  };
  drei_schirme d;
  uint64_t vorher = uhr_jetzt_us();
  schirm(1);
  delay(2000);
  schirm(2);
  delay(2000);
  schirm(3);
  d.taste = tastatur_lesen();
  d.ms = (uhr_jetzt_us() - vorher) / 1000;
  std::vector<uint8_t> px = png_lesen(bild);
  if (!px.empty()) d.farbe = px[0];
  return d;
}

TEST_F(Skript, VergehenLaesstDieZeitAuchDurchDiePausenDesProgrammsLaufen) {
  struct fall {
    const char* was;
    std::string zeilen;
    int farbe;    // the screen the picture shows
    uint64_t ms;  // the time run until the key was read
  } faelle[] = {
      {"ohne vergehen: die erste Pause", "BILD\n", 1, 4000},
      {"vergehen 0: der nächste Wartepunkt", "vergehen 0\nBILD\n", 2, 4000},
      {"genau die erste Pause", "vergehen 2000\nBILD\n", 2, 4000},
      {"mitten in der ersten Pause: der nächste Wartepunkt", "vergehen 1000\nBILD\n", 2, 4000},
      {"über beide Pausen: die Tastenabfrage", "vergehen 3999\nBILD\n", 3, 4000},
      {"länger als die Pausen: der Rest an der Tastenabfrage", "vergehen 5000\nBILD\n", 3, 5000},
      {"zweimal vergehen", "vergehen 0\nvergehen 0\nBILD\n", 3, 4000},
      {"vergehen hinter einem Bild", "BILD\nvergehen 0\n", 1, 4000},
      // warte is an input line: it waits for the key wait and passes its time there
      {"warte wie bisher", "warte 500\nBILD\n", 3, 4500},
      {"vergehen, dann warte", "vergehen 0\nwarte 500\nBILD\n", 3, 4500},
  };
  for (const fall& f : faelle) {
    drei_schirme d = drei_schirme_mit(f.zeilen);
    EXPECT_EQ(d.farbe, f.farbe) << f.was;
    EXPECT_EQ(d.ms, f.ms) << f.was;
    EXPECT_EQ(d.taste, TASTE_ESC) << f.was;
  }
}

// A busy wait is a wait point too: it counts the time it polls.
TEST_F(Skript, VergehenZaehltAuchBeimWartenOhneTaste) {
  std::string bild = neues_verzeichnis("vergehen_nebenbei") + "/b.png";
  skript("vergehen 1000\nbild " + bild + "\ntaste Esc\n");
  setfillstyle(SOLID_FILL, 4);
  bar(0, 0, 7, 7);
  uint64_t vorher = uhr_jetzt_us();
  int bild_da_nach_ms = -1;
  while (uhr_jetzt_us() - vorher < 3000000) {
    int jetzt_ms = static_cast<int>((uhr_jetzt_us() - vorher) / 1000);
    anzeige_nebenbei();  // a wait point, then on to the next tick
    if (bild_da_nach_ms < 0 && !png_lesen(bild).empty()) bild_da_nach_ms = jetzt_ms;
  }
  // taken at the first poll after the second (ticks are 55 ms apart), not before
  EXPECT_GE(bild_da_nach_ms, 1000);
  EXPECT_LT(bild_da_nach_ms, 1000 + 56);
  EXPECT_EQ(tastatur_lesen(), TASTE_ESC);
}

}  // namespace
