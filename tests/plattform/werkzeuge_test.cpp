// The build-time compilers of window texts, icons and printer drivers, and the
// fonts they derive the delivered files from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "../../src/platform/bildformat.h"
#include "../testhilfe.h"

namespace {

// Runs the build-time compilers as child processes on small sources in a fresh directory, then
// checks the exit status and the bytes they wrote; the last test and the first icon test read the
// delivered data files instead. Table cells are read with wort, which joins two bytes, low byte
// first, into a signed 16-bit value. It checks no bounds, so the tests assert the file size before
// they compute offsets into it. Sources with errors must give a nonzero status, and for the driver
// compiler also leave the directory without a new file.
int16_t wort(const std::string& d, size_t pos) {
  return static_cast<int16_t>(static_cast<unsigned char>(d[pos]) | (static_cast<unsigned char>(d[pos + 1]) << 8));
}

// Hands back the raw status of std::system, good only for comparing with 0; the error text is
// thrown away. Tests that need the text use treiber_laufen.
int laufen(const std::string& befehl) { return std::system((befehl + " 2>/dev/null").c_str()); }

TEST(Fenstertext, DasLayoutByteFuerByte) {
  std::string v = neues_verzeichnis("ft");
  datei_schreiben(v + "/q.txt",
                  "# Probe\nblock 3\nrahmen 1 5 2 9\nzeile 2 4 color14 \"Gr\xC3\xBC\xC3\x9F Gott\"\n"
                  "zeile 3 4 0 \"a \\\"b\\\" c\"\nblock 60\nzeile 29 0 15 \"Ende\"\n");
  ASSERT_EQ(laufen(std::string(TABELLE_FENSTERTEXT) + " " + v + "/q.txt " + v + "/w"), 0);
  std::string d = datei_lesen(v + "/w");
  const size_t t = 60 * 45;
  // A count word, three tables of 60 blocks by 45 lines (row, column, colour), five tables of one
  // word per block, then a record for each block with text: 4 bytes of index and length, and the
  // texts with a zero byte after each. Block 3 has 10 + 8 = 18 bytes of text, block 60 has 5,
  // which makes 16833 in all.
  ASSERT_EQ(d.size(), 2 + 3 * t * 2 + 5 * 60 * 2 + (4 + 18) + (4 + 5));
  EXPECT_EQ(wort(d, 0), 2);                                  // two blocks with text
  size_t z = 2, sp = z + 2 * t, f = sp + 2 * t, anz = f + 2 * t, rahmen = anz + 120;
  // Blocks count from 1 in the source and from 0 in the tables: line l of block b is word (b - 1)
  // * 45 + l, so block 3 starts at word 90, byte 180 of its table.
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
  // The next record follows without a gap, 4 + 18 bytes on; block 60 has index 59.
  EXPECT_EQ(wort(d, teil10 + 22), 59);
}

TEST(Fenstertext, FehlerInDerQuelleBrechenAb) {
  std::string v = neues_verzeichnis("ftf");
  // Several values lie one past the last good one: block 61, row 30, colour 16. The euro sign has
  // no place in code page 437, \"zu lang\" would run from column 75 to 81 on a row of 80, and the
  // last frame ends before it starts.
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
  // One line more than the 45 a block has room for in the tables.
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
  // A row is 32 digits and a newline, 33 characters, so this keeps 31 rows and drops the last.
  kurz = gut.substr(0, 31 * 33);
  falsch = gut;
  falsch[5] = 'g';
  datei_schreiben(v + "/gut.txt", "# ein Bild\n" + gut);
  datei_schreiben(v + "/kurz.txt", kurz);
  datei_schreiben(v + "/falsch.txt", falsch);
  // The compiler gets 17 images, as many as icon1 holds. The one under test comes last, behind 16
  // good ones, so an error there must still fail the whole run.
  auto aufruf = [&](const std::string& letztes) {
    std::string b = std::string(TABELLE_ICONS) + " " + v + "/icon1";
    for (int i = 0; i < 16; ++i) b += " " + v + "/gut.txt";
    return laufen(b + " " + v + "/" + letztes);
  };
  ASSERT_EQ(aufruf("gut.txt"), 0);
  std::string d = datei_lesen(v + "/icon1");
  auto* b = reinterpret_cast<const uint8_t*>(d.data());
  // Column 7 of rows 0 and 1: the rows alternate between the digits 0 and f, and f is read as
  // colour 15.
  EXPECT_EQ(bild_pixel(b, 32, 7, 0), 0);
  EXPECT_EQ(bild_pixel(b, 32, 7, 1), 15);
  EXPECT_NE(aufruf("kurz.txt"), 0);
  EXPECT_NE(aufruf("falsch.txt"), 0);
}

// The files in a directory, by name.
std::set<std::string> dateien_in(const std::string& v) {
  // A set, because directory_iterator gives no fixed order and the tests compare whole listings.
  std::set<std::string> n;
  for (const auto& e : std::filesystem::directory_iterator(v)) n.insert(e.path().filename().string());
  return n;
}

// Runs the driver compiler; its exit status, and what it said on standard error.
int treiber_laufen(const std::string& argumente, const std::string& v, std::string* meldung) {
  // The error text goes to a file in the test's own directory, which is why \"meldung\" turns up
  // in the expected listings. The shell empties it at each run, so no message of an earlier run is
  // left in it.
  int status = std::system((std::string(TABELLE_TREIBER) + " " + argumente + " 2>" + v + "/meldung").c_str());
  *meldung = datei_lesen(v + "/meldung");
  return status;
}

TEST(Treiber, DieQuelleZelleFuerZelle) {
  std::string v = neues_verzeichnis("tr");
  datei_schreiben(v + "/q.txt",
                  "# Probe\r\n\n   # eingerückter Kommentar\n"
                  "beschreibung \"Drucker f\xC3\xBCr \\\"B\xC3\xBCro\\\"\"\r\n"
                  "typ 3\n"
                  "geometrie 72 63 70 1\n"
                  "slot 0: NUL 0x1b 0XfF 255 DEL SP\n"
                  "slot 17: ESC \"w\" 1 ESC \"W\" 1 \"a b\" 9 8 7\n"
                  "slot 27: ESC \"&l\" # \"P\"\n"
                  "slot 30: 1 # 2 #\n"
                  "slot 38:\tESC \"*b\" # \"W\"\n");
  std::string meldung;
  ASSERT_EQ(treiber_laufen(v + "/q.txt " + v + "/w.PRN", v, &meldung), 0) << meldung;
  std::string d = datei_lesen(v + "/w.PRN");
  // 31 bytes of description, 39 slots of 6 words (468 bytes) and 5 closing words: 31 + 468 + 10 =
  // 509.
  ASSERT_EQ(d.size(), 509u);
  std::string beschreibung = "Drucker f\x81r \"B\x81ro\"";  // code page 437
  // Zero bytes fill the field. The text itself may have 30 characters at most, as one of 31 is
  // refused in the next test.
  beschreibung.resize(31, '\0');
  EXPECT_EQ(d.substr(0, 31), beschreibung);
  // The table starts at the odd offset 31, and an index i of 6 or more reaches into the next slot:
  // z(17, 6) is the first cell of slot 18.
  auto z = [&](int slot, int i) { return wort(d, 31 + 2 * (6 * slot + i)); };
  const int slot0[6] = {0, 27, 255, 255, 127, 32};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(z(0, i), slot0[i]) << "Slot 0, Zelle " << i;
  // Slot 17 takes twelve cells and so covers slot 18 too, which for that reason cannot be given a
  // line of its own.
  const int slot17[12] = {27, 119, 1, 27, 87, 1, 'a', ' ', 'b', 9, 8, 7};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(z(17, i), slot17[i]) << "Slot 17, Zelle " << i;
  EXPECT_EQ(z(19, 0), 1000);
  // A # is stored as 999 and a cell left free as 1000; both lie above 255, so neither can be
  // mistaken for a byte to print.
  const int slot27[6] = {27, '&', 'l', 999, 'P', 1000};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(z(27, i), slot27[i]) << "Slot 27, Zelle " << i;
  EXPECT_EQ(z(30, 1), 999);
  EXPECT_EQ(z(30, 3), 999);
  EXPECT_EQ(z(30, 4), 1000);
  EXPECT_EQ(z(1, 0), 1000);   // an unwritten slot is empty
  EXPECT_EQ(z(38, 3), 999);
  EXPECT_EQ(z(38, 5), 1000);  // the table's last cell
  EXPECT_EQ(wort(d, 499), 72);
  EXPECT_EQ(wort(d, 501), 63);
  EXPECT_EQ(wort(d, 503), 70);
  EXPECT_EQ(wort(d, 505), 1);
  EXPECT_EQ(wort(d, 507), 3);
}

TEST(Treiber, FehlerNennenDieZeileUndLassenKeineDatei) {
  const std::string kopf = "beschreibung \"Probe\"\ntyp 1\ngeometrie 72 66 70 64\n";
  struct fall_t {
    std::string quelle;
    int zeile;
  };
  const fall_t faelle[] = {
      {kopf + "slot 39: 27\n", 4},
      {kopf + "slot 1: 1 2 3 4 5 6 7\n", 4},
      {kopf + "slot 17: 1 2 3 4 5 6 7 8 9 10 11 12 13\n", 4},
      {kopf + "slot 1: 27 256\n", 4},
      {kopf + "slot 1: 0x100\n", 4},
      {kopf + "slot 27: 27 38 108 ## 80\n", 4},
      {"beschreibung \"1234567890123456789012345678901\"\ntyp 1\ngeometrie 72 66 70 64\n", 1},
      {"beschreibung \"12345678901234567890123456789\xE2\x82\xAC\"\ntyp 1\ngeometrie 72 66 70 64\n", 1},
      {"beschreibung \"Probe\"\ntyp 4\ngeometrie 72 66 70 64\n", 2},
      {"beschreibung \"Probe\"\ntyp 1\ngeometrie 72 66 70 0\n", 3},
      {"beschreibung \"Probe\"\ntyp 1\ngeometrie 72 73 70 64\n", 3},
      {"beschreibung \"Probe\"\ntyp 1\ngeometrie 72 66 70\n", 3},
      {kopf + "# gut\nslott 1: 27\n", 5},
      {kopf + "slot 1 27\n", 4},
      {kopf + "slot 18: 27\n", 4},
      {kopf + "slot 1: ESC \"W\n", 4},
      {kopf + "slot 1: ESC \"\xC3\x84\"\n", 4},
      {kopf + "slot 1: ESCAPE\n", 4},
      {kopf + "slot 1:\n", 4},
      {kopf + "slot 5: 27 #\n", 4},
      {kopf + "slot 27: 27 # #\n", 4},
      {kopf + "slot 30: 27 # # #\n", 4},
      {kopf + "slot 1: 27\nslot 1: 27\n", 5},
      {kopf + "typ 2\n", 4},
      {kopf + "slot 28: 27 108\n", 4},
      {kopf + "slot 28: 27 108\nslot 29: 27 81\nslot 30: 27 88\n", 6},
      {kopf + "slot 38: 27 42 98 # 87\n", 4},
      {"beschreibung \"Probe\"\ntyp 3\ngeometrie 72 66 70 64\nslot 38: 27 42 98 87\n", 4},
      {"beschreibung \"Probe\"\ngeometrie 72 66 70 64\n", 2},
  };
  std::string v = neues_verzeichnis("trf");
  for (const fall_t& f : faelle) {
    SCOPED_TRACE(f.quelle);
    datei_schreiben(v + "/q.txt", f.quelle);
    std::string meldung;
    EXPECT_NE(treiber_laufen(v + "/q.txt " + v + "/w.PRN", v, &meldung), 0);
    EXPECT_NE(meldung.find(v + "/q.txt:" + std::to_string(f.zeile) + ": "), std::string::npos) << meldung;
    // The directory serves all cases, so a file left by one of them would show here at once.
    EXPECT_EQ(dateien_in(v), (std::set<std::string>{"q.txt", "meldung"}));  // no output, no scrap
  }
  // A target that is there stays as it was.
  datei_schreiben(v + "/q.txt", kopf + "slot 1: 18\n");
  std::string meldung;
  ASSERT_EQ(treiber_laufen(v + "/q.txt " + v + "/w.PRN", v, &meldung), 0) << meldung;
  std::string vorher = datei_lesen(v + "/w.PRN");
  ASSERT_EQ(vorher.size(), 509u);
  // The bad value comes after a good slot line, so a compiler that wrote its target while still
  // reading would already have changed it.
  datei_schreiben(v + "/q.txt", kopf + "slot 1: 19\nslot 2: 256\n");
  EXPECT_NE(treiber_laufen(v + "/q.txt " + v + "/w.PRN", v, &meldung), 0);
  EXPECT_EQ(datei_lesen(v + "/w.PRN"), vorher);
  EXPECT_EQ(dateien_in(v), (std::set<std::string>{"q.txt", "meldung", "w.PRN"}));
}

TEST(Treiber, DruckCnfNenntDenTreiber) {
  std::string v = neues_verzeichnis("trc");
  std::string meldung;
  ASSERT_EQ(treiber_laufen("--konfiguration EPSON24 " + v + "/druck.cnf", v, &meldung), 0) << meldung;
  // The length is given because the constructor would otherwise stop at the first zero byte and
  // drop both.
  EXPECT_EQ(datei_lesen(v + "/druck.cnf"), std::string("EPSON24\0\0", 9));
  for (const char* name : {"ZUWEITLANG", "ibm", "A/B", "''"}) {
    // Without this, a file left by one name would be counted against the next as well. The name ''
    // reaches the compiler as an empty argument, since the shell takes the quotes off.
    std::filesystem::remove(v + "/x.cnf");
    EXPECT_NE(treiber_laufen(std::string("--konfiguration ") + name + " " + v + "/x.cnf", v, &meldung), 0) << name;
    EXPECT_FALSE(std::filesystem::exists(v + "/x.cnf")) << name;
  }
}

TEST(Zeichensatz, GlyphenwerteAusDerKonsolenschrift) {
  std::string d = datei_lesen(TABELLE_DATEN "/SSATZ17.SFT");
  ASSERT_EQ(d.size(), 4096u);
  // Each glyph is 16 bytes, one per pixel row, stored by its code page 437 number: 219 starts at
  // byte 3504, and a full block has every bit set.
  EXPECT_EQ(d.substr(219 * 16, 16), std::string(16, '\xFF'));  // the full block
  EXPECT_EQ(d.substr(32 * 16, 16), std::string(16, '\0'));     // the blank
  EXPECT_NE(d.substr('A' * 16, 16), d.substr(0x8E * 16, 16));  // A and Ä differ
  EXPECT_NE(d.substr(0xC4 * 16, 16), std::string(16, '\0'));   // box lines are there
}

}  // namespace
