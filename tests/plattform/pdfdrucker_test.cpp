// The PDF printer: jobs sent through the printer port, each laid out by the
// emulator and written as a PDF; read back with pdftotext (the text must be
// real text, in its columns) and pdftoppm (the dots of a graphics band).
#include "../../src/emulation/pdfdrucker.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/platform/drucker.h"
#include "../../src/platform/uhr.h"
#include "../pdf_text.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

std::string ausgabe(const std::string& befehl) {
  std::string text;
  FILE* p = ::popen(befehl.c_str(), "r");
  if (!p) return text;
  char puffer[4096];
  for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) text.append(puffer, n);
  ::pclose(p);
  return text;
}

// 5 mm in points: nothing of a page may come nearer an edge of the A4 sheet.
constexpr double rand_pt = 72 / 25.4 * 5, a4_b_pt = 595.28, a4_h_pt = 841.89;

void senden(const std::string& bytes) {
  for (unsigned char c : bytes) drucker_zeichen(c);
}

// The names in folder v, sorted.
std::vector<std::string> namen_in(const std::string& v) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(v)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// Two jobs to the PDF printer "pdf:ANGABE": the names then in folder v.
std::vector<std::string> zwei_auftraege(const std::string& angabe, const std::string& v) {
  EXPECT_EQ(drucker_einstellen("pdf:" + angabe), 1) << angabe;
  for (int i = 0; i < 2; ++i) {
    senden("Auftrag " + std::to_string(i) + "\r\n\f");
    drucker_ende();
  }
  return namen_in(v);
}

const std::string ESC = "\x1b";

TEST(PdfDrucker, JederAuftragEinePdfMitEchtemText) {
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf");
  std::string pdf = v + "/druck.pdf";
  ASSERT_EQ(drucker_einstellen("pdf:" + pdf), 1);
  struct Fall {
    drucksprache sprache;
    std::string fett_ein, fett_aus;
  } faelle[] = {
      {drucksprache::ibm, ESC + "E", ESC + "F"},
      {drucksprache::escp24, ESC + "E", ESC + "F"},
      {drucksprache::pcl, ESC + "(s3B", ESC + "(s0B"},
  };
  int nr = 0;
  for (const Fall& f : faelle) {
    drucker_sprache_setzen(f.sprache);
    // three pages: a table line in its columns, umlauts and box characters of code page 437
    senden("Pl  Mannschaft         Punkte\r\n 1. " + f.fett_ein + "FC Sch\x94nau" + f.fett_aus +
           "          6\r\n\xda\xc4\xc4\xbf\r\n\fSeite 2\r\n\fSeite 3\r\n\f");
    drucker_ende();  // the job ends (as after two quiet seconds)
    std::string datei = nr == 0 ? pdf : v + "/druck-" + std::to_string(nr + 1) + ".pdf";
    ++nr;
    ASSERT_TRUE(fs::exists(datei)) << datei;
    EXPECT_FALSE(fs::exists(datei + ".neu"));
    // at the printer's pitch (10 characters an inch: 7.2 points) from its
    // column 0 the columns come back exactly, the lines 1/6 inch apart
    double x0 = druckbereich_von(f.sprache).links / 10.0;
    std::vector<std::string> gefunden;
    double zeile1 = -1;
    for (const pdf_wort& w : pdf_woerter(datei)) {
      if (zeile1 < 0) zeile1 = w.y1;
      double spalte = (w.x0 - x0) / 7.2, zeile = (w.y1 - zeile1) / 12;
      EXPECT_NEAR(spalte, std::round(spalte), 0.01) << w.text;
      EXPECT_NEAR(zeile, std::round(zeile), 0.01) << w.text;
      gefunden.push_back(std::to_string(w.seite) + ":" + std::to_string(std::lround(zeile)) + ":" +
                         std::to_string(std::lround(spalte)) + ":" + w.text);
      EXPECT_TRUE(w.x0 >= rand_pt && w.y0 >= rand_pt && w.x1 <= a4_b_pt - rand_pt && w.y1 <= a4_h_pt - rand_pt)
          << w.text << " " << w.x0 << "," << w.y0 << " - " << w.x1 << "," << w.y1;
    }
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<std::string> soll = {"1:0:0:Pl",    "1:0:23:Punkte", "1:0:4:Mannschaft", "1:1:1:1.", "1:1:24:6",
                                     "1:1:4:FC",    "1:1:7:Schönau", "1:2:0:┌──┐",       "2:0:0:Seite", "2:0:6:2",
                                     "3:0:0:Seite", "3:0:6:3"};
    EXPECT_EQ(gefunden, soll);
    std::string info = ausgabe("pdfinfo '" + datei + "'");
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
    std::string schriften = ausgabe("pdffonts '" + datei + "'");
    EXPECT_NE(schriften.find("DejaVuSansMono-Bold"), std::string::npos) << schriften;  // bold stays bold
  }
}

TEST(PdfDrucker, EinBandAusPunktenAlsBild) {
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf_bild");
  ASSERT_EQ(drucker_einstellen("pdf:" + v + "/bild.pdf"), 1);
  drucker_sprache_setzen(drucksprache::escp9);
  // 60 columns at 60 dpi (one inch): the top dot in every column, the bottom dot in the first 30
  std::string band;
  for (int s = 0; s < 60; ++s) band += static_cast<char>(s < 30 ? 0x81 : 0x80);
  senden(ESC + "3\x18" + "\r\n" + ESC + "K" + std::string("\x3c\x00", 2) + band + "\r\n\f");
  drucker_ende();
  ASSERT_TRUE(fs::exists(v + "/bild.pdf"));
  // rendered at 72 dpi: one dot row of the band is one pixel row (8 rows of 1/72 inch)
  ASSERT_EQ(std::system(("pdftoppm -r 72 -gray -singlefile '" + v + "/bild.pdf' '" + v + "/bild'").c_str()), 0);
  std::string pgm = datei_lesen(v + "/bild.pgm");
  // P5 header: "P5\nBREITE HOEHE\n255\n"
  int breite = 0, hoehe = 0, kopf_laenge = 0;
  ASSERT_EQ(std::sscanf(pgm.c_str(), "P5\n%d %d\n255\n%n", &breite, &hoehe, &kopf_laenge), 2);
  size_t kopf = static_cast<size_t>(kopf_laenge);
  ASSERT_EQ(pgm.size(), kopf + static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
  auto grau = [&](int x, int y) { return static_cast<unsigned char>(pgm[kopf + static_cast<size_t>(y) * breite + x]); };
  // the band hangs from the line above its base line; its top row is the
  // first dark one; it starts at column 0 of the printer (x0)
  int x0 = static_cast<int>(druckbereich_von(drucksprache::escp9).links / 10);
  int oben = -1;
  for (int y = 0; y < 100 && oben < 0; ++y)
    if (grau(x0 + 10, y) < 128) oben = y;
  ASSERT_GE(oben, 0);
  EXPECT_LT(grau(x0 + 10, oben + 7), 128);   // the bottom dot of the first half
  EXPECT_GT(grau(x0 + 10, oben + 4), 128);   // nothing between
  EXPECT_LT(grau(x0 + 50, oben), 128);       // the top dot of the second half
  EXPECT_GT(grau(x0 + 50, oben + 7), 128);   // no bottom dot there
  EXPECT_GT(grau(x0 + 75, oben), 128);       // the band ends after one inch (72 pixels)
  EXPECT_GT(grau(x0 - 2, oben), 128);        // nothing before column 0
}

TEST(PdfDrucker, UnterstrichenUndSeitenlaengeDesTreibers) {
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf_linie");
  ASSERT_EQ(drucker_einstellen("pdf:" + v + "/linie.pdf"), 1);
  drucker_sprache_setzen(drucksprache::ibm);
  // page length 3 lines (1/2 inch) and a left margin of 10 columns: 7 lines on 3 pages;
  // the first line underlined from its 5th character on
  std::string zeilen = ESC + "-\x01" + "Unterstrichen" + ESC + "-" + std::string(1, '\0') + "\r\n";
  for (int i = 2; i <= 7; ++i) zeilen += "Zeile " + std::to_string(i) + "\r\n";
  senden(ESC + "C\x03" + ESC + "X" + std::string("\x0b\x50", 2) + "\r" + zeilen + "\f");
  drucker_ende();
  std::string pdf = v + "/linie.pdf";
  std::string info = ausgabe("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
  std::string text = ausgabe("pdftotext -layout -fixed 7.2 -f 3 -l 3 '" + pdf + "' -");
  EXPECT_NE(text.find("          Zeile 7"), std::string::npos) << text;  // at the margin, on the last page
  // rendered at 72 dpi: a dark line under "Unterstrichen" (1 inch from the left, 13 characters
  // of 7.2 points), nothing under the margin before it
  ASSERT_EQ(std::system(("pdftoppm -r 72 -gray -f 1 -l 1 -singlefile '" + pdf + "' '" + v + "/linie'").c_str()), 0);
  std::string pgm = datei_lesen(v + "/linie.pgm");
  int breite = 0, hoehe = 0, kopf = 0;
  ASSERT_EQ(std::sscanf(pgm.c_str(), "P5\n%d %d\n255\n%n", &breite, &hoehe, &kopf), 2);
  auto dunkel = [&](int x0, int x1, int y) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += static_cast<unsigned char>(pgm[static_cast<size_t>(kopf + y * breite + x)]) < 128;
    return n;
  };
  // the base line of line 1 lies 20/180 inch below the top of form (1/3
  // inch); the underline just below it, from the margin of 10 columns on
  int x0 = static_cast<int>(druckbereich_von(drucksprache::ibm).links / 10) + 72;
  int grund = static_cast<int>(druckbereich_von(drucksprache::ibm).oben / 10) + 8;
  int linie = 0;
  for (int y = grund; y <= grund + 3; ++y) linie = std::max(linie, dunkel(x0 + 2, x0 + 13 * 7, y));
  EXPECT_GT(linie, 80) << "the underline";
  EXPECT_EQ(dunkel(0, x0 - 2, grund + 1), 0) << "nothing before the margin";
}

TEST(PdfDrucker, EinOrdnerBekommtEineDateiJeAuftrag) {
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf_ordner");
  ASSERT_TRUE(uhr_datum_setzen({2027, 3, 14, 0}));
  std::vector<std::string> namen = zwei_auftraege(v, v);
  ASSERT_EQ(namen.size(), 2u);  // the second job of the same second gets "-2"
  EXPECT_EQ(namen[1].substr(0, 11), "2027-03-14_");
  EXPECT_EQ(namen[1].size(), std::string("2027-03-14_HH-MM-SS.pdf").size());
  EXPECT_EQ(namen[0], namen[1].substr(0, 19) + "-2.pdf");
}

TEST(PdfDrucker, EineNichtSchreibbarePdfWirdGemeldetWennSieEntsteht) {
  // the failure is told when the job is written, not at the next print
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf_fehler");
  ASSERT_EQ(drucker_einstellen("pdf:" + v + "/fehlt/druck.pdf"), 1);
  char text[128];
  EXPECT_EQ(drucker_meldung(text, sizeof text), 0);
  senden("Text\r\n\f");
  delay(1000);
  EXPECT_EQ(drucker_meldung(text, sizeof text), 0);  // the job is not over yet
  delay(1200);                                       // two quiet seconds: it is written, and fails
  ASSERT_EQ(drucker_meldung(text, sizeof text), 1);
  EXPECT_STREQ(text, "PDF druck.pdf nicht geschrieben: Ordner fehlt");
  EXPECT_EQ(drucker_meldung(text, sizeof text), 0);  // told once
  EXPECT_FALSE(fs::exists(v + "/fehlt"));
  EXPECT_EQ(drucker_status(), DRUCKER_FREI | DRUCKER_GEWAEHLT);  // the next print is not refused for it
  drucker_ende();
}

TEST(PdfDrucker, DateinamenImmerMitEndung) {
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf_namen");
  ASSERT_TRUE(uhr_datum_setzen({2027, 3, 14, 0}));
  struct Fall {
    std::string angabe;
    std::vector<std::string> dateien;  // what two jobs leave in v, sorted
  } faelle[] = {
      {"bericht", {"bericht-2.pdf", "bericht.pdf"}},
      {"bericht.PDF", {"bericht-2.PDF", "bericht.PDF"}},
      {"tabelle.txt", {"tabelle.txt-2.pdf", "tabelle.txt.pdf"}},
      {"neu/", {"neu"}},  // a folder, made
  };
  for (const Fall& f : faelle) {
    fs::remove_all(v);
    fs::create_directories(v);
    EXPECT_EQ(zwei_auftraege(v + "/" + f.angabe, v), f.dateien) << f.angabe;
  }
  // in the folder made: the jobs by date and time
  std::vector<std::string> im_ordner = namen_in(v + "/neu");
  ASSERT_EQ(im_ordner.size(), 2u);
  for (const std::string& n : im_ordner) {
    EXPECT_EQ(n.substr(0, 11), "2027-03-14_");
    EXPECT_EQ(n.substr(n.size() - 4), ".pdf");
  }
}

TEST(PdfDrucker, EinGespeicherterAuftragWirdNachtraeglichZurPdf) {
  plattform_bereit();
  std::string v = neues_verzeichnis("pdf_werkzeug");
  datei_schreiben(v + "/druck.bin", ESC + "E" + "Kreisliga" + ESC + "F" + "\r\n\fzwei\r\n\f");
  std::string werkzeug = TABELLE_PDF_WERKZEUG;
  std::string aus = ausgabe("'" + werkzeug + "' ibm '" + v + "/druck.bin' '" + v + "/druck.pdf'");
  EXPECT_EQ(aus, "2 Seite(n), 0 unbekannte Befehle übersprungen\n");
  EXPECT_NE(ausgabe("pdftotext '" + v + "/druck.pdf' -").find("Kreisliga"), std::string::npos);
  // a language it does not know, a stream that is not there, a PDF that cannot be written
  struct Fall {
    std::string argumente;
    int status;
  } faelle[] = {
      {"basic '" + v + "/druck.bin' '" + v + "/x.pdf'", 2},
      {"ibm '" + v + "/fehlt.bin' '" + v + "/x.pdf'", 1},
      {"ibm '" + v + "/druck.bin' '" + v + "/fehlt/x.pdf'", 1},
      {"ibm", 2},
  };
  for (const Fall& f : faelle) {
    int status = std::system(("'" + werkzeug + "' " + f.argumente + " >/dev/null 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(status), f.status) << f.argumente;
  }
  EXPECT_FALSE(fs::exists(v + "/x.pdf"));
}

}  // namespace
