// The build-time compilers of window texts and icons, and the fonts they
// derive the delivered files from.
#include <gtest/gtest.h>

#include <cstdlib>

#include "../../src/platform/bildformat.h"
#include "../testhilfe.h"

namespace {

int16_t wort(const std::string& d, size_t pos) {
  return static_cast<int16_t>(static_cast<unsigned char>(d[pos]) | (static_cast<unsigned char>(d[pos + 1]) << 8));
}

int laufen(const std::string& befehl) { return std::system((befehl + " 2>/dev/null").c_str()); }

TEST(Fenstertext, DasLayoutByteFuerByte) {
  std::string v = neues_verzeichnis("ft");
  datei_schreiben(v + "/q.txt",
                  "# Probe\nblock 3\nrahmen 1 5 2 9\nzeile 2 4 color14 \"Gr\xC3\xBC\xC3\x9F Gott\"\n"
                  "zeile 3 4 0 \"a \\\"b\\\" c\"\nblock 60\nzeile 29 0 15 \"Ende\"\n");
  ASSERT_EQ(laufen(std::string(TABELLE_FENSTERTEXT) + " " + v + "/q.txt " + v + "/w"), 0);
  std::string d = datei_lesen(v + "/w");
  const size_t t = 60 * 45;
  ASSERT_EQ(d.size(), 2 + 3 * t * 2 + 5 * 60 * 2 + (4 + 18) + (4 + 5));
  EXPECT_EQ(wort(d, 0), 2);                                  // two blocks with text
  size_t z = 2, sp = z + 2 * t, f = sp + 2 * t, anz = f + 2 * t, rahmen = anz + 120;
  EXPECT_EQ(wort(d, z + 2 * (2 * 45 + 0)), 2);               // block 3, line 0: row 2
  EXPECT_EQ(wort(d, sp + 2 * (2 * 45 + 1)), 4);              // line 1: column 4
  EXPECT_EQ(wort(d, f + 2 * (2 * 45 + 0)), 14);              // colour by name
  EXPECT_EQ(wort(d, f + 2 * (59 * 45)), 15);
  EXPECT_EQ(wort(d, anz + 2 * 2), 2);
  EXPECT_EQ(wort(d, anz + 2 * 59), 1);
  EXPECT_EQ(wort(d, rahmen + 2 * 2), 1);                     // r_anfzl
  EXPECT_EQ(wort(d, rahmen + 120 + 2 * 2), 5);               // r_endzl
  EXPECT_EQ(wort(d, rahmen + 240 + 2 * 2), 2);               // r_anfsp
  EXPECT_EQ(wort(d, rahmen + 360 + 2 * 2), 9);               // r_endsp
  size_t teil10 = rahmen + 480;
  EXPECT_EQ(wort(d, teil10), 2);                             // index t-1
  EXPECT_EQ(wort(d, teil10 + 2), 18);
  EXPECT_EQ(d.substr(teil10 + 4, 18), std::string("Gr\x81\xE1 Gott\0a \"b\" c\0", 18));
  EXPECT_EQ(wort(d, teil10 + 22), 59);
}

TEST(Fenstertext, FehlerInDerQuelleBrechenAb) {
  std::string v = neues_verzeichnis("ftf");
  const char* falsch[] = {
      "zeile 1 1 0 \"ohne Block\"\n",         "block 61\n",
      "block 1\nzeile 30 0 0 \"x\"\n",        "block 1\nzeile 1 1 16 \"x\"\n",
      "block 1\nzeile 1 1 0 \"\xE2\x82\xAC\"\n", "block 1\nzeile 1 75 0 \"zu lang\"\n",
      "block 1\nblock 1\n",                   "block 1\nrahmen 5 1 0 0\n",
  };
  for (const char* q : falsch) {
    datei_schreiben(v + "/q.txt", q);
    EXPECT_NE(laufen(std::string(TABELLE_FENSTERTEXT) + " " + v + "/q.txt " + v + "/w"), 0) << q;
  }
  std::string viele = "block 1\n";
  for (int i = 0; i < 46; ++i) viele += "zeile 1 1 0 \"x\"\n";
  datei_schreiben(v + "/q.txt", viele);
  EXPECT_NE(laufen(std::string(TABELLE_FENSTERTEXT) + " " + v + "/q.txt " + v + "/w"), 0);
}

TEST(Icons, SiebzehnBilderImBildformat) {
  std::string d = datei_lesen(TABELLE_DATEN "/icon1");
  unsigned groesse = bild_groesse(32, 32);
  ASSERT_EQ(d.size(), 17 * groesse);
  for (int i = 0; i < 17; ++i) {
    auto* b = reinterpret_cast<const uint8_t*>(d.data() + i * groesse);
    EXPECT_EQ(bild_breite(b), 32);
    EXPECT_EQ(bild_hoehe(b), 32);
  }
}

TEST(Icons, DerUebersetzerPrueftJedesBild) {
  std::string v = neues_verzeichnis("ic");
  std::string gut, kurz, falsch;
  for (int y = 0; y < 32; ++y) gut += std::string(32, y % 2 ? 'f' : '0') + "\n";
  kurz = gut.substr(0, 31 * 33);
  falsch = gut;
  falsch[5] = 'g';
  datei_schreiben(v + "/gut.txt", "# ein Bild\n" + gut);
  datei_schreiben(v + "/kurz.txt", kurz);
  datei_schreiben(v + "/falsch.txt", falsch);
  auto aufruf = [&](const std::string& letztes) {
    std::string b = std::string(TABELLE_ICONS) + " " + v + "/icon1";
    for (int i = 0; i < 16; ++i) b += " " + v + "/gut.txt";
    return laufen(b + " " + v + "/" + letztes);
  };
  ASSERT_EQ(aufruf("gut.txt"), 0);
  std::string d = datei_lesen(v + "/icon1");
  auto* b = reinterpret_cast<const uint8_t*>(d.data());
  EXPECT_EQ(bild_pixel(b, 32, 7, 0), 0);
  EXPECT_EQ(bild_pixel(b, 32, 7, 1), 15);
  EXPECT_NE(aufruf("kurz.txt"), 0);
  EXPECT_NE(aufruf("falsch.txt"), 0);
}

TEST(Zeichensatz, GlyphenwerteAusDerKonsolenschrift) {
  std::string d = datei_lesen(TABELLE_DATEN "/SSATZ17.SFT");
  ASSERT_EQ(d.size(), 4096u);
  EXPECT_EQ(d.substr(219 * 16, 16), std::string(16, '\xFF'));  // the full block
  EXPECT_EQ(d.substr(32 * 16, 16), std::string(16, '\0'));     // the blank
  EXPECT_NE(d.substr('A' * 16, 16), d.substr(0x8E * 16, 16));  // A and Ä differ
  EXPECT_NE(d.substr(0xC4 * 16, 16), std::string(16, '\0'));   // box lines are there
}

}  // namespace
