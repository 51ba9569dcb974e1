// Code page 437 and UTF-8.
#include "../../src/platform/cp437.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, JedesByteHinUndZurueck) {
  for (int c = 1; c < 256; ++c) {
    std::string utf8 = cp437_zu_utf8(std::string(1, static_cast<char>(c))), zurueck;
    EXPECT_EQ(utf8_zu_cp437(utf8, &zurueck), 1) << c;
    EXPECT_EQ(zurueck, std::string(1, static_cast<char>(c))) << c;
  }
}

TEST(Cp437, BekannteZeichen) {
  struct { char32_t u; int c; } faelle[] = {
      {U'ä', 0x84}, {U'ö', 0x94}, {U'ü', 0x81}, {U'Ä', 0x8E}, {U'Ö', 0x99}, {U'Ü', 0x9A}, {U'ß', 0xE1},
      {U'█', 219},  {U'─', 0xC4}, {U'│', 0xB3}, {U'☺', 1},    {U'⌂', 0x7F}, {U'€', -1},   {U'ł', -1},
  };
  for (auto f : faelle) EXPECT_EQ(unicode_zu_cp437(f.u), f.c) << unsigned(f.u);
}

TEST(Cp437, KaputtesUtf8WirdErsetzt) {
  std::string s = "a\xC3";  // a lead byte with nothing after it
  size_t p = 0;
  EXPECT_EQ(utf8_lesen(s, p), U'a');
  EXPECT_EQ(utf8_lesen(s, p), U'\uFFFD');
  EXPECT_EQ(p, 2u);
  std::string t = "\xE2\x94x";  // a broken three-byte sequence
  p = 0;
  EXPECT_EQ(utf8_lesen(t, p), U'\uFFFD');
  EXPECT_EQ(p, 1u);
}

TEST(Cp437, LiteralWirdBeimUebersetzenUmgewandelt) {
  EXPECT_STREQ("Zurück"_cp, "Zur\x81" "ck");
  EXPECT_STREQ("geöffnet ─"_cp, "ge\x94" "ffnet \xC4");
}

TEST(Cp437, GrossbuchstabenWieDos) {
  EXPECT_EQ(cp437_gross('a'), 'A');
  EXPECT_EQ(cp437_gross(0x84), 0x8E);  // ä
  EXPECT_EQ(cp437_gross(0x81), 0x9A);  // ü
  EXPECT_EQ(cp437_gross(0xE1), 0xE1);  // ß has no capital
  EXPECT_EQ(cp437_gross('1'), '1');
}

}  // namespace
