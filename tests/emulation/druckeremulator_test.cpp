// The printer emulator: streams written here byte by byte in each printer
// language, and the pages, text runs and dot bands they must give.
#include "../../src/emulation/druckeremulator.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../fuzz/druckeremulator_blatt.h"

using namespace std::string_literals;

namespace {

const std::string ESC = "\x1b";

// The bytes of the file at pfad, "" when it cannot be read.
std::string datei_lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

druckauftrag lesen(drucksprache s, const std::string& strom) {
  druckeremulator e(s);
  e.bytes(reinterpret_cast<const uint8_t*>(strom.data()), strom.size());
  return e.ende();
}

// The first base line of a page: 20/180 inch below the top of form on the
// needle printers, 3/4 of a line (of 1/6 inch) below the top margin in PCL.
long erste_grundlinie(drucksprache s) { return druckbereich_von(s).oben + (s == drucksprache::pcl ? 90 : 80); }

// The text of every run of a page, with its line (from 1, at 6 lines an
// inch from the first base line) and its column at 10 characters an inch
// from column 0 of the printer's line.
struct lauf_kurz {
  int zeile, spalte;
  std::string text;
  bool fett, unterstrichen;
  bool operator==(const lauf_kurz& o) const {
    return zeile == o.zeile && spalte == o.spalte && text == o.text && fett == o.fett && unterstrichen == o.unterstrichen;
  }
};
std::ostream& operator<<(std::ostream& o, const lauf_kurz& l) {
  return o << "{" << l.zeile << "," << l.spalte << ",\"" << l.text << "\"," << l.fett << "," << l.unterstrichen << "}";
}
std::vector<lauf_kurz> laeufe(const druckseite& s, drucksprache sp) {
  std::vector<lauf_kurz> v;
  long y0 = erste_grundlinie(sp), x0 = druckbereich_von(sp).links;
  for (const textlauf& t : s.texte)
    v.push_back({static_cast<int>((t.y - y0) / 120) + 1, static_cast<int>((t.x - x0) / 72), t.text, t.fett,
                 t.unterstrichen});
  return v;
}

TEST(Druckeremulator, TextZeilenUndSchriftartenJeSprache) {
  // The same page in each language: a line, a bold word, an underlined one,
  // a line feed without carriage return, a margin of five columns.
  struct Fall {
    const char* name;
    drucksprache sprache;
    std::string strom;
  } faelle[] = {
      {"IBM", drucksprache::ibm,
       ESC + "[K\x01\x00\x00"s + "\x12" + ESC + "A\x0c" + ESC + "2" + "Tabelle\r\n" + ESC + "E" + "fett" + ESC + "F" +
           " und " + ESC + "-\x01" + "unter" + ESC + "-\x00"s + "\n" + "weiter\r\n" + ESC + "X\x06\x50" + "\rRand\r\n\f"},
      {"ESC/P 9", drucksprache::escp9,
       ESC + "@" + ESC + "P" + ESC + "2" + "Tabelle\r\n" + ESC + "E" + "fett" + ESC + "F" + " und " + ESC + "-1" +
           "unter" + ESC + "-0" + "\n" + "weiter\r\n" + ESC + "l\x05" + "\rRand\r\n\f"},
      {"ESC/P 24", drucksprache::escp24,
       ESC + "@" + ESC + "P" + ESC + "2" + "Tabelle\r\n" + ESC + "E" + "fett" + ESC + "F" + " und " + ESC + "-\x01" +
           "unter" + ESC + "-\x00"s + "\n" + "weiter\r\n" + ESC + "l\x05" + "\rRand\r\n\f"},
      {"PCL", drucksprache::pcl,
       ESC + "E" + ESC + "(s10H" + ESC + "&l6D" + "Tabelle\r\n" + ESC + "(s3B" + "fett" + ESC + "(s0B" + " und " + ESC +
           "&d0D" + "unter" + ESC + "&d@" + "\n" + "weiter\r\n" + ESC + "&a5L" + "\rRand\r\n\f"},
  };
  for (const Fall& f : faelle) {
    druckauftrag a = lesen(f.sprache, std::string(f.strom));
    ASSERT_EQ(a.seiten.size(), 1u) << f.name;
    std::vector<lauf_kurz> soll = {
        {1, 0, "Tabelle", false, false}, {2, 0, "fett", true, false},  {2, 4, " und ", false, false},
        {2, 9, "unter", false, true},    {3, 14, "weiter", false, false}, {4, 5, "Rand", false, false},
    };
    EXPECT_EQ(laeufe(a.seiten[0], f.sprache), soll) << f.name;
    // every run from column 0 of the printer's line on and in its lines,
    // so the exact multiples above come back
    for (const textlauf& t : a.seiten[0].texte) {
      EXPECT_EQ((t.x - druckbereich_von(f.sprache).links) % 72, 0) << f.name;
      EXPECT_EQ((t.y - erste_grundlinie(f.sprache)) % 120, 0) << f.name;
    }
    EXPECT_EQ(a.unbekannt, 0) << f.name;
  }
}

TEST(Druckeremulator, ZeichenbreitenUndZeilenabstaende) {
  struct Fall {
    const char* name;
    drucksprache sprache;
    std::string vorher;
    long schritt, abstand;  // 1/720 inch
  } faelle[] = {
      {"10 cpi", drucksprache::escp9, ESC + "P", 72, 120},
      {"12 cpi", drucksprache::escp9, ESC + "M", 60, 120},
      {"Schmalschrift", drucksprache::escp9, "\x0f", 42, 120},
      {"breit", drucksprache::escp9, ESC + "W\x01", 144, 120},
      {"IBM 12 cpi", drucksprache::ibm, ESC + ":", 60, 120},
      {"IBM 8 Zeilen je Zoll", drucksprache::ibm, ESC + "0", 72, 90},
      {"IBM n/216", drucksprache::ibm, ESC + "3\x18", 72, 80},
      {"24 Nadeln n/180", drucksprache::escp24, ESC + "3\x1e", 72, 120},
      {"PCL 12 cpi, 8 Zeilen", drucksprache::pcl, ESC + "(s12H" + ESC + "&l8D", 60, 90},
      {"PCL schmal", drucksprache::pcl, ESC + "(s16.67H", 42, 120},
  };
  for (const Fall& f : faelle) {
    druckauftrag a = lesen(f.sprache, f.vorher + "ab\r\ncd\r\n");
    ASSERT_EQ(a.seiten.size(), 1u) << f.name;
    const auto& t = a.seiten[0].texte;
    ASSERT_EQ(t.size(), 2u) << f.name;
    EXPECT_EQ(t[0].schritt, f.schritt) << f.name;
    EXPECT_EQ(t[1].y - t[0].y, f.abstand) << f.name;
  }
}

TEST(Druckeremulator, SeitenNachSeitenvorschubUndSeitenlaenge) {
  std::string zeilen;
  for (int i = 0; i < 10; ++i) zeilen += "Zeile " + std::to_string(i) + "\r\n";
  // page length 4 lines: lines 0-3, 4-7, 8-9
  druckauftrag a = lesen(drucksprache::ibm, ESC + "C\x04" + zeilen + "\f");
  ASSERT_EQ(a.seiten.size(), 3u);
  EXPECT_EQ(a.seiten[0].texte.front().text, "Zeile 0");
  EXPECT_EQ(a.seiten[1].texte.front().text, "Zeile 4");
  EXPECT_EQ(a.seiten[2].texte.back().text, "Zeile 9");
  // form feeds: three pages, the first line of each at the top again
  a = lesen(drucksprache::escp24, "a\r\n\fb\r\n\fc\r\n\f");
  ASSERT_EQ(a.seiten.size(), 3u);
  for (const druckseite& s : a.seiten) EXPECT_EQ(s.texte.front().y, erste_grundlinie(drucksprache::escp24));
  // a last page without a form feed is kept; an empty stream has none
  EXPECT_EQ(lesen(drucksprache::pcl, "x").seiten.size(), 1u);
  EXPECT_EQ(lesen(drucksprache::pcl, "").seiten.size(), 0u);
}

TEST(Druckeremulator, PunktgrafikInAllenSprachen) {
  struct Fall {
    const char* name;
    drucksprache sprache;
    std::string strom;
    int spalten, zeilen, dpi_x;
    std::vector<std::pair<int, int>> punkte;  // (column, row) set
  } faelle[] = {
      {"ESC K", drucksprache::escp9, ESC + "K" + std::string("\x02\x00\x80\x01", 4), 2, 8, 60, {{0, 0}, {1, 7}}},
      {"IBM ESC L", drucksprache::ibm, ESC + "L" + std::string("\x01\x00\x81", 3), 1, 8, 120, {{0, 0}, {0, 7}}},
      {"ESC * 39", drucksprache::escp24, ESC + "*" + std::string("\x27\x01\x00\x00\x80\x01", 6), 1, 24, 180,
       {{0, 8}, {0, 23}}},
      {"PCL raster", drucksprache::pcl,
       ESC + "*t150R" + ESC + "*r1A" + ESC + "*b1W" + std::string("\xc0", 1) + ESC + "*rB", 8, 1, 150, {{0, 0}, {1, 0}}},
  };
  for (const Fall& f : faelle) {
    druckauftrag a = lesen(f.sprache, f.strom + "\f");
    ASSERT_EQ(a.seiten.size(), 1u) << f.name;
    ASSERT_EQ(a.seiten[0].bilder.size(), 1u) << f.name;
    const punktbild& b = a.seiten[0].bilder[0];
    EXPECT_EQ(b.spalten, f.spalten) << f.name;
    EXPECT_EQ(b.zeilen, f.zeilen) << f.name;
    EXPECT_EQ(b.dpi_x, f.dpi_x) << f.name;
    int gesetzt = 0;
    for (uint8_t p : b.punkte) gesetzt += p;
    EXPECT_EQ(gesetzt, static_cast<int>(f.punkte.size())) << f.name;
    for (auto [s, r] : f.punkte) EXPECT_EQ(b.punkte[static_cast<size_t>(r * b.spalten + s)], 1) << f.name << " " << s << "," << r;
  }
}

TEST(Druckeremulator, KaputteStroemeGebenBeschraenkteSeiten) {
  // a graphics header that claims more bytes than follow: the job ends there
  druckauftrag a = lesen(drucksprache::escp9, "vorher" + ESC + "K" + std::string("\xff\xff\x01\x02", 4));
  ASSERT_EQ(a.seiten.size(), 1u);
  EXPECT_EQ(a.seiten[0].texte[0].text, "vorher");
  EXPECT_TRUE(a.seiten[0].bilder.empty());
  // page length 0 and margins beyond the page
  a = lesen(drucksprache::ibm, ESC + "C\x00\x00"s + ESC + "X\xff\xff" + "abc\r\n");
  ASSERT_FALSE(a.seiten.empty());
  for (const druckseite& s : a.seiten)
    for (const textlauf& t : s.texte) {
      EXPECT_LE(t.x + t.schritt * static_cast<long>(t.text.size()), a4_breite);
      EXPECT_LE(t.y, a4_hoehe);
    }
  // a left margin as wide as the paper: the characters still land on it
  for (drucksprache sp : {drucksprache::ibm, drucksprache::escp9}) {
    a = lesen(sp, ESC + (sp == drucksprache::ibm ? "X\xb7\xb7" : "l\xb7") + "u\r\n" + ESC + "W\x01" + "vw");
    for (const druckseite& s : a.seiten)
      for (const textlauf& t : s.texte) EXPECT_LE(t.x + t.schritt * static_cast<long>(t.text.size()), a4_breite);
  }
  // endless text without a line end wraps at the paper's edge, page after page
  a = lesen(drucksprache::escp24, std::string(200000, 'x'));
  long zeichen = 0;
  for (const druckseite& s : a.seiten)
    for (const textlauf& t : s.texte) {
      zeichen += static_cast<long>(t.text.size());
      EXPECT_LE(t.x + t.schritt * static_cast<long>(t.text.size()), a4_breite);
      EXPECT_LE(t.y, a4_hoehe);
    }
  EXPECT_EQ(zeichen, 200000);
  // 78 characters of 1/10 inch fit the line from column 0 (1/4 inch in) to
  // the blank strip along the right edge (5803), 67 lines of 1/6 inch the
  // page from the first base line (320) to the strip at the bottom (8269):
  // 2565 lines on 39 pages
  EXPECT_EQ(a.seiten.size(), 39u);
  EXPECT_EQ(a.seiten[0].texte[0].text.size(), 78u);
  EXPECT_EQ(a.ausserhalb, 0);
  // a stream that ends inside a command, and unknown commands skipped by length
  a = lesen(drucksprache::pcl, "a" + ESC + "&l6");
  EXPECT_EQ(a.seiten.size(), 1u);
  a = lesen(drucksprache::escp9, ESC + "~" + "b" + ESC + "U\x01" + "c");
  ASSERT_EQ(a.seiten.size(), 1u);
  EXPECT_EQ(a.seiten[0].texte[0].text, "bc");
  EXPECT_EQ(a.unbekannt, 2);
}

// Streams that once put text or dots off the sheet or into its blank strip,
// each read in every language, in one piece and byte by byte: the fuzz
// target's finds (a PCL top margin and page length that together reach past
// the paper, then text; raster rows after a reset without a raster start),
// and the positioning commands of each language aimed at the edges.
TEST(Druckeremulator, NichtsAusserhalbDesBedruckbarenBereichs) {
  std::string fund = datei_lesen(TABELLE_QUELLEN "/tests/fuzz/druckeremulator_seitenrand.bin");
  std::string raster = datei_lesen(TABELLE_QUELLEN "/tests/fuzz/druckeremulator_raster.bin");
  ASSERT_EQ(fund.size(), 92u);
  ASSERT_EQ(raster.size(), 64u);
  std::string zeilen;
  for (int i = 0; i < 80; ++i) zeilen += "Zeile " + std::to_string(i) + " " + std::string(90, 'x') + "\r\n";
  const std::string band = ESC + "K" + std::string("\x40\x00", 2) + std::string(64, '\xff');
  struct Fall {
    const char* name;
    std::string strom;
  } faelle[] = {
      {"der Fund", fund.substr(1)},
      {"Rasterzeilen ohne Anfang", raster.substr(1)},
      {"Rasterzeile ohne Anfang auf neuer Seite", ESC + "E" + "\f" + ESC + "*b2W" + std::string("\xff\xff", 2)},
      {"PCL oben kein Rand", ESC + "&l0E" + ESC + "&l0D" + ESC + "&a0R" + "oben" + ESC + "*p0Y" + "Y" + zeilen},
      {"PCL ganz rechts und unten", ESC + "&a5000H" + "rechts" + ESC + "&a9000V" + "unten" + ESC + "*p99999X" + "X"},
      {"PCL Raster am Rand", ESC + "*t75R" + ESC + "&l0E" + ESC + "*r0A" + ESC + "*b200W" + std::string(200, '\xff')},
      {"Nadel doppelt hoch", ESC + "w\x01" + ESC + "W\x01" + "Hoch" + "\r\n" + zeilen},
      {"Nadel zurueck vor den Rand", ESC + "\\" + std::string("\x00\x80", 2) + "links" + band},
      {"Nadel Band unten", ESC + "3\xff" + zeilen + band},
      {"Seitenlaenge ueber das Blatt", ESC + "C" + std::string("\x00\x16", 2) + zeilen + zeilen},
  };
  for (const Fall& f : faelle)
    for (drucksprache sp : {drucksprache::ibm, drucksprache::escp9, drucksprache::escp24, drucksprache::pcl}) {
      druckauftrag ganz = lesen(sp, f.strom);
      EXPECT_EQ(blatt_verletzt(ganz), "") << f.name << " " << static_cast<int>(sp);
      druckeremulator e(sp);
      for (char c : f.strom) e.byte(static_cast<uint8_t>(c));
      EXPECT_EQ(blatt_verletzt(e.ende()), "") << f.name << " einzeln " << static_cast<int>(sp);
    }
}

TEST(Druckeremulator, BytesEinzelnOderAufEinmal) {
  std::string strom = ESC + "@" + "Kopf\r\n" + ESC + "K" + std::string("\x03\x00\x01\x02\x03", 5) + ESC + "E" + "x\f";
  druckauftrag ganz = lesen(drucksprache::escp9, strom);
  druckeremulator e(drucksprache::escp9);
  for (char c : strom) e.byte(static_cast<uint8_t>(c));
  druckauftrag einzeln = e.ende();
  ASSERT_EQ(einzeln.seiten.size(), ganz.seiten.size());
  EXPECT_EQ(laeufe(einzeln.seiten[0], drucksprache::escp9), laeufe(ganz.seiten[0], drucksprache::escp9));
  EXPECT_EQ(einzeln.seiten[0].bilder.size(), 1u);
}

}  // namespace
