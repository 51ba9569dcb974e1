// The printer drivers that ship with the program, read from the build's data
// directory and judged by their bytes alone: size, description, type, page
// geometry, the cells of every slot, the commands that mark each printer
// language, and druck.cnf naming the driver taken at start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../testhilfe.h"

namespace {

constexpr int P = 999;   // a parameter cell
constexpr int L = 1000;  // an empty cell

struct treiber_t {
  const char* datei;
  const char* beschreibung;
  int typ;
  int geometrie[4];  // page length and printable lines, continuous paper then single sheet
};
const treiber_t treiber[] = {
    {"IBM.PRN", "IBM Proprinter", 1, {72, 66, 70, 64}},
    {"EPSON9.PRN", "Epson 9-Nadel (ESC/P)", 1, {72, 66, 70, 64}},
    {"EPSON24.PRN", "Epson 24-Nadel (ESC/P 2)", 2, {72, 66, 70, 64}},
    {"LASERJET.PRN", "HP LaserJet (PCL 5)", 3, {70, 64, 70, 64}},
};

int wort(const std::string& d, size_t pos) {
  return static_cast<int16_t>(static_cast<unsigned char>(d[pos]) | (static_cast<unsigned char>(d[pos + 1]) << 8));
}

std::string lesen(const char* datei) { return datei_lesen(std::string(TABELLE_DATEN) + "/" + datei); }

// Cell i of the file (0-233).
int zelle(const std::string& d, int i) { return wort(d, 31 + 2 * i); }

// The width of slot s: twelve cells for 17, 19 and 34, none for their
// second halves 18, 20 and 35, six for the others.
int breite(int s) {
  if (s == 17 || s == 19 || s == 34) return 12;
  return s == 18 || s == 20 || s == 35 ? 0 : 6;
}

// The cells of slot s up to its first empty one.
std::vector<int> slot(const std::string& d, int s) {
  std::vector<int> v;
  for (int i = 0; i < breite(s) && zelle(d, 6 * s + i) != L; ++i) v.push_back(zelle(d, 6 * s + i));
  return v;
}

TEST(Treiberdateien, BeschreibungTypUndGeometrie) {
  for (const treiber_t& t : treiber) {
    SCOPED_TRACE(t.datei);
    std::string d = lesen(t.datei);
    ASSERT_EQ(d.size(), 509u);
    std::string b = t.beschreibung;
    b.resize(31, '\0');
    EXPECT_EQ(d.substr(0, 31), b);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(wort(d, 499 + 2 * i), t.geometrie[i]) << "Geometriewert " << i;
    EXPECT_EQ(wort(d, 507), t.typ);
  }
}

// Every cell a byte, a parameter cell or empty; a slot's sequence ends at its
// first empty cell, with nothing after it; parameter cells only where the
// program puts in numbers; the margins either one by one or both at once; the
// graphics header as the type lays out its data.
TEST(Treiberdateien, ZellenWieDasProgrammSieSendet) {
  for (const treiber_t& t : treiber) {
    SCOPED_TRACE(t.datei);
    std::string d = lesen(t.datei);
    ASSERT_EQ(d.size(), 509u);
    for (int i = 0; i < 234; ++i) {
      int v = zelle(d, i);
      EXPECT_TRUE((v >= 0 && v <= 255) || v == P || v == L) << "Zelle " << i << ": " << v;
    }
    for (int s = 0; s < 39; ++s) {
      size_t n = slot(d, s).size();
      for (int i = static_cast<int>(n); i < breite(s); ++i)
        EXPECT_EQ(zelle(d, 6 * s + i), L) << "Slot " << s << ", Zelle " << i << " nach der ersten leeren";
      int parameter = 0;
      for (int v : slot(d, s)) parameter += v == P;
      int erlaubt = s == 30 ? 2 : s == 27 || s == 28 || s == 29 || s == 38 ? 1 : 0;
      EXPECT_LE(parameter, erlaubt) << "Slot " << s;
    }
    bool einzeln = !slot(d, 28).empty(), rechts = !slot(d, 29).empty(), beide = !slot(d, 30).empty();
    EXPECT_EQ(einzeln, rechts) << "die Raender 28 und 29 nur zusammen";
    EXPECT_FALSE(einzeln && beide) << "Slot 30 oder die Slots 28/29";
    std::vector<int> kopf = slot(d, 38);
    ASSERT_FALSE(kopf.empty()) << "ohne Kopf der Grafikdaten druckt keine Grafik";
    bool raster = false;
    for (int v : kopf) raster = raster || v == P;
    EXPECT_EQ(raster, t.typ == 3) << "Spaltenzahl als Bytes (Typ 1, 2) oder Bytes je Rasterzeile als Ziffern (Typ 3)";
  }
}

// Per language the commands that make it that language, from the public
// command references: IBM Proprinter, Epson ESC/P (9 and 24 pins), HP PCL 5.
TEST(Treiberdateien, DieBefehleJeDruckersprache) {
  struct erwartet_t {
    const char* datei;
    int slot;
    std::vector<int> zellen;  // the cells before the first empty one; {} for an empty slot
  };
  const erwartet_t tabelle[] = {
      // IBM Proprinter: DC2 10 cpi, ESC : 12 cpi, SI condensed, ESC C n page
      // length, ESC X n1 n2 both margins, ESC 6 character set 2, ESC A 12 ESC 2
      // 6 lpi, ESC 0 8 lpi, ESC 3 n n/216 inch, ESC L 120 dpi graphics,
      // ESC [ @ double height and width.
      {"IBM.PRN", 1, {18}},
      {"IBM.PRN", 2, {27, 58}},
      {"IBM.PRN", 3, {15}},
      {"IBM.PRN", 5, {27, 87, 1}},
      {"IBM.PRN", 11, {27, 45, 1}},
      {"IBM.PRN", 17, {27, 91, 64, 4, 0, 0, 0, 2, 2}},
      {"IBM.PRN", 19, {27, 91, 64, 4, 0, 0, 0, 1, 1}},
      {"IBM.PRN", 23, {27, 83, 0}},
      {"IBM.PRN", 27, {27, 67}},
      {"IBM.PRN", 28, {}},
      {"IBM.PRN", 29, {}},
      {"IBM.PRN", 30, {27, 88}},
      {"IBM.PRN", 31, {27, 54}},
      {"IBM.PRN", 32, {27, 65, 12, 27, 50}},
      {"IBM.PRN", 33, {27, 48}},
      {"IBM.PRN", 36, {27, 51}},
      {"IBM.PRN", 37, {13}},
      {"IBM.PRN", 38, {27, 76}},
      // ESC/P, 9 pins: ESC @ reset, ESC P / ESC M pitch, ESC x NLQ, ESC l and
      // ESC Q margins, ESC t 1 graphics table, ESC 2 6 lpi, ESC 3 n n/216
      // inch, ESC L 120 dpi graphics; no character styles (ESC q).
      {"EPSON9.PRN", 0, {27, 64}},
      {"EPSON9.PRN", 1, {27, 80}},
      {"EPSON9.PRN", 2, {27, 77}},
      {"EPSON9.PRN", 4, {18}},
      {"EPSON9.PRN", 13, {27, 120, 1}},
      {"EPSON9.PRN", 15, {}},
      {"EPSON9.PRN", 17, {27, 119, 1, 27, 87, 1}},
      {"EPSON9.PRN", 27, {27, 67}},
      {"EPSON9.PRN", 28, {27, 108}},
      {"EPSON9.PRN", 29, {27, 81}},
      {"EPSON9.PRN", 30, {}},
      {"EPSON9.PRN", 31, {27, 116, 1}},
      {"EPSON9.PRN", 32, {27, 50}},
      {"EPSON9.PRN", 36, {27, 51}},
      {"EPSON9.PRN", 38, {27, 76}},
      // ESC/P 2, 24 pins: as 9 pins, with ESC q outline, ESC 3 n n/180 inch and
      // ESC * 39 (24-dot graphics at 180 dpi).
      {"EPSON24.PRN", 0, {27, 64}},
      {"EPSON24.PRN", 13, {27, 120, 1}},
      {"EPSON24.PRN", 15, {27, 113, 1}},
      {"EPSON24.PRN", 16, {27, 113, 0}},
      {"EPSON24.PRN", 19, {27, 119, 0, 27, 87, 0}},
      {"EPSON24.PRN", 27, {27, 67}},
      {"EPSON24.PRN", 28, {27, 108}},
      {"EPSON24.PRN", 29, {27, 81}},
      {"EPSON24.PRN", 31, {27, 116, 1}},
      {"EPSON24.PRN", 36, {27, 51}},
      {"EPSON24.PRN", 37, {13}},
      {"EPSON24.PRN", 38, {27, 42, 39}},
      // PCL 5: ESC E reset, ESC ( s # H pitch, ESC ( s 3 B bold, ESC & d 0 D
      // underline, ESC & l # P page length, ESC & a # L / M margins, ESC ( 10 U
      // PC-8, ESC & l 6 D, ESC * t 150 R with ESC * r 1 A, ESC * b # W; no
      // line spacing or carriage return around the raster rows.
      {"LASERJET.PRN", 0, {27, 69}},
      {"LASERJET.PRN", 1, {27, 40, 115, 49, 48, 72}},
      {"LASERJET.PRN", 2, {27, 40, 115, 49, 50, 72}},
      {"LASERJET.PRN", 7, {27, 40, 115, 51, 66}},
      {"LASERJET.PRN", 8, {27, 40, 115, 48, 66}},
      {"LASERJET.PRN", 9, {}},
      {"LASERJET.PRN", 11, {27, 38, 100, 48, 68}},
      {"LASERJET.PRN", 12, {27, 38, 100, 64}},
      {"LASERJET.PRN", 27, {27, 38, 108, P, 80}},
      {"LASERJET.PRN", 28, {27, 38, 97, P, 76}},
      {"LASERJET.PRN", 29, {27, 38, 97, P, 77}},
      {"LASERJET.PRN", 30, {}},
      {"LASERJET.PRN", 31, {27, 40, 49, 48, 85}},
      {"LASERJET.PRN", 32, {27, 38, 108, 54, 68}},
      {"LASERJET.PRN", 33, {27, 38, 108, 56, 68}},
      {"LASERJET.PRN", 34, {27, 42, 116, 49, 53, 48, 82, 27, 42, 114, 49, 65}},
      {"LASERJET.PRN", 36, {}},
      {"LASERJET.PRN", 37, {}},
      {"LASERJET.PRN", 38, {27, 42, 98, P, 87}},
  };
  for (const erwartet_t& e : tabelle) {
    std::string d = lesen(e.datei);
    ASSERT_EQ(d.size(), 509u) << e.datei;
    EXPECT_EQ(slot(d, e.slot), e.zellen) << e.datei << ", Slot " << e.slot;
  }
}

TEST(Treiberdateien, DruckCnfNenntDenIbmTreiber) {
  EXPECT_EQ(datei_lesen(TABELLE_DATEN "/druck.cnf"), std::string("IBM\0\0\0\0\0\0", 9));
  EXPECT_EQ(lesen("IBM.PRN").size(), 509u);  // the driver it names is delivered beside it
}

}  // namespace
