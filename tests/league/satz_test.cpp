// The goal and caution entries of a match-day record read and written field
// by field: against the bytes the tests build from the layout alone, in the
// right block and entry of the area, each field where the file holds it, and
// the running score and the minute as numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "../../src/league/satz.h"
#include "../../src/league/staffel.h"
#include "../liga_bau.h"

using namespace liga_bau;

namespace {

const uint8_t* bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

std::string feld(const char* f, size_t n) { return std::string(f, n); }

TEST(Satz, TorUndVerwarnungFeldFuerFeld) {
  // negative and two-byte values show a field read from the wrong byte or in the wrong order
  const std::string tor1 = tor(0x0123, "2", "10", std::string("45 \0", 4), 4), tor2 = tor(-1, "", "", std::string(4, '\0'), -1),
                    tor3 = tor(39, " 1", "0 ", std::string("120\0", 4), 0x0201);
  const std::string tore = torbereich({{0, {tor1}}, {5, {tor2, tor3}}, {17, {kein_tor(), kein_tor(), tor1}}});
  ASSERT_EQ(tore.size(), torsch_bytes);
  struct tor_fall {
    int block, e, spieler;
    std::string stand1, stand2, minute;
    int art;
  } tore_faelle[] = {
      {0, 0, 0x0123, std::string("2\0\0", 3), std::string("10\0", 3), std::string("45 \0", 4), 4},
      {5, 0, -1, std::string(3, '\0'), std::string(3, '\0'), std::string(4, '\0'), -1},
      {5, 1, 39, std::string(" 1\0", 3), std::string("0 \0", 3), std::string("120\0", 4), 0x0201},
      {17, 2, 0x0123, std::string("2\0\0", 3), std::string("10\0", 3), std::string("45 \0", 4), 4},
      {17, 14, -1, std::string(3, '\0'), std::string(3, '\0'), std::string(4, '\0'), -1},
  };
  for (const tor_fall& f : tore_faelle) {
    std::string was = "Block " + std::to_string(f.block) + ", Eintrag " + std::to_string(f.e);
    torsch_str t = tor_lesen(bytes(tore), f.block, f.e);
    EXPECT_EQ(t.tor_sch, f.spieler) << was;
    EXPECT_EQ(feld(t.ergbzahl1, 3), f.stand1) << was;
    EXPECT_EQ(feld(t.ergbzahl2, 3), f.stand2) << was;
    EXPECT_EQ(feld(t.in_minute, 4), f.minute) << was;
    EXPECT_EQ(t.torart, f.art) << was;
  }
  // written back entry by entry into an empty area: the same bytes
  std::string neu = torbereich();
  std::vector<uint8_t> puffer(neu.begin(), neu.end());
  for (int b = 0; b < 18; ++b)
    for (int e = 0; e <= max_torsch_eingnr; ++e) tor_schreiben(puffer.data(), b, e, tor_lesen(bytes(tore), b, e));
  EXPECT_EQ(std::string(puffer.begin(), puffer.end()), tore);
  // and block by block
  std::vector<uint8_t> bloecke(torsch_bytes, 0xAA);
  for (int b = 0; b < 18; ++b) {
    torsch_str block[15];
    torblock_lesen(bytes(tore), b, block);
    torblock_schreiben(bloecke.data(), b, block);
  }
  EXPECT_EQ(std::string(bloecke.begin(), bloecke.end()), tore);

  const std::string karte1 = karte(0x0102, 1, 0, 1, 0), karte2 = karte(-1, 0, 1, 0, 1), karte3 = karte(12, 0, 0, 0, 7);
  const std::string karten = kartenbereich({{1, {karte1, karte2}}, {16, {keine_karte(), karte3}}});
  ASSERT_EQ(karten.size(), verw_bytes);
  struct karten_fall {
    int block, e, spieler, gelb, zeit, gelbrot, rot;
  } karten_faelle[] = {
      {1, 0, 0x0102, 1, 0, 1, 0}, {1, 1, -1, 0, 1, 0, 1}, {16, 1, 12, 0, 0, 0, 7}, {16, 0, -1, 0, 0, 0, 0},
      {0, 12, -1, 0, 0, 0, 0},
  };
  for (const karten_fall& f : karten_faelle) {
    std::string was = "Block " + std::to_string(f.block) + ", Eintrag " + std::to_string(f.e);
    verw_str v = verwarnung_lesen(bytes(karten), f.block, f.e);
    EXPECT_EQ(std::vector<int>({v.name, v.gelb, v.min, v.g_rot, v.rot}),
              std::vector<int>({f.spieler, f.gelb, f.zeit, f.gelbrot, f.rot}))
        << was;
  }
  std::vector<uint8_t> kpuffer(verw_bytes, 0x55);
  for (int b = 0; b < 18; ++b) {
    verw_str block[13];
    verwblock_lesen(bytes(karten), b, block);
    verwblock_schreiben(kpuffer.data(), b, block);
  }
  EXPECT_EQ(std::string(kpuffer.begin(), kpuffer.end()), karten);
  verw_str v = verwarnung_lesen(bytes(karten), 1, 0);
  std::vector<uint8_t> einzeln(verw_bytes, 0);
  verwarnung_schreiben(einzeln.data(), 1, 0, v);
  EXPECT_EQ(std::string(einzeln.begin() + 78, einzeln.begin() + 84), karte1);
  EXPECT_EQ(std::string(einzeln.begin(), einzeln.begin() + 78), std::string(78, '\0'));  // nothing else touched
}

TEST(Satz, SpielstandUndMinuteAlsZahl) {
  struct stand_fall {
    std::string feld;
    int wert;
  } staende[] = {
      {std::string("2\0\0", 3), 2}, {"10 ", 10}, {" 7 ", 7}, {std::string(3, '\0'), -1}, {"   ", -1},
      {"1x ", -1},                  {"99 ", 99}, {std::string("3\0" "5", 3), 3},           {"1 2", 12},
  };
  for (const stand_fall& f : staende) EXPECT_EQ(torstand_wert(f.feld.data(), 3), f.wert) << f.feld;
  struct minuten_fall {
    std::string feld;
    int wert;
  } minuten[] = {
      {std::string("45\0\0", 4), 45}, {std::string(" 45\0", 4), 45}, {std::string("120\0", 4), 120}, {std::string(4, '\0'), 0},
      {std::string("x5 \0", 4), 0}, {" 4 5", 4}, {"1234", 1234}, {std::string("   \0", 4), 0},
  };
  for (const minuten_fall& f : minuten) {
    ASSERT_EQ(f.feld.size(), 4u) << f.feld;
    std::string eintrag = tor(1, "", "", f.feld, 0);
    torsch_str t = tor_lesen(bytes(eintrag), 0, 0);
    EXPECT_EQ(torminute_wert(t), f.wert) << f.feld;
  }
}

// The place field of each row of a table part: the row's first word, as stored.
TEST(Satz, DerPlatzEinerTabellenzeile) {
  std::string teil;
  for (int t = 0; t < 4; ++t) {
    teil += wort(t == 2 ? -3 : 0x0100 + t);
    for (int f = 1; f < 9; ++f) teil += wort(0x7F7F);
  }
  for (int r = 0; r < 4; ++r) teil += wort(r);
  EXPECT_EQ(platz_lesen(bytes(teil), 0), 0x0100);
  EXPECT_EQ(platz_lesen(bytes(teil), 1), 0x0101);
  EXPECT_EQ(platz_lesen(bytes(teil), 2), -3);
  EXPECT_EQ(platz_lesen(bytes(teil), 3), 0x0103);
}

TEST(Satz, BemerkungenMitIhrerNull) {
  std::string satz(satz_spieltagteil, 'x');
  satz.replace(satz_bem1_ab, 37, gepolstert("Erste Zeile", 37, ' '));
  satz.replace(satz_bem2_ab, 48, gepolstert("Zweite", 48, ' '));
  char b1[38], b2[49];
  std::memset(b1, 'q', sizeof b1);
  std::memset(b2, 'q', sizeof b2);
  bemerkungen_lesen(bytes(satz), b1, b2);
  EXPECT_EQ(std::string(b1), gepolstert("Erste Zeile", 37, ' '));
  EXPECT_EQ(std::string(b2), gepolstert("Zweite", 48, ' '));
}

}  // namespace
