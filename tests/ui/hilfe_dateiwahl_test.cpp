// The help viewer and the file selector.
#include "../../src/ui/dateiwahl.h"
#include "../../src/ui/fenster.h"
#include "../../src/ui/hilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>

#include "../../src/platform/cp437.h"
#include "../../src/platform/grafik.h"
#include "../../src/platform/skript.h"
#include "../../src/ui/tasten.h"
#include "../../src/ui/textschirm.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

class Hilfe : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    frisch();
    del_scr(0, 29, 0, 79, color3);
  }
  void TearDown() override { fs::remove(laufwerk_c() + "/tabelle.hlp"); }
};

// A help file whose every line names its own record, so that each page shows where it was read.
std::string numerierte_hilfe(int seiten) {
  std::string d;
  for (int r = 0; r < seiten * 25; ++r) {
    char z[79];
    std::snprintf(z, sizeof z, "Satz %03d", r);
    std::string zeile = z;
    zeile.resize(78, ' ');
    d += zeile + "\r\n";
  }
  return d;
}

TEST_F(Hilfe, TextVierBeginntBeiByteZehntausendMitZweiSeiten) {
  datei_schreiben(laufwerk_c() + "/tabelle.hlp", numerierte_hilfe(10));
  std::string v = neues_verzeichnis("htext");
  auto vorher = flaeche();
  skript("schirm " + v + "/1.txt\ntaste Esc\nschirm " + v + "/2.txt\ntaste Esc\n");
  h_text(4);
  auto s1 = textzeilen(datei_lesen(v + "/1.txt")), s2 = textzeilen(datei_lesen(v + "/2.txt"));
  ASSERT_EQ(s1.size(), 30u);
  ASSERT_EQ(s2.size(), 30u);
  EXPECT_EQ(s1[2].substr(0, 8), "Satz 125");  // record 125 = byte 10000
  EXPECT_EQ(s1[26].substr(0, 8), "Satz 149");
  EXPECT_EQ(s2[2].substr(0, 8), "Satz 150");
  EXPECT_EQ(flaeche(), vorher);  // the screen comes back after the second page
  EXPECT_EQ(skript_rest(), 0);   // two pages: two keys
}

TEST_F(Hilfe, JederTextAnSeinerStelle) {
  datei_schreiben(laufwerk_c() + "/tabelle.hlp", numerierte_hilfe(10));
  struct { int text, erster_satz, seiten; } faelle[] = {{1, 0, 1}, {2, 25, 3}, {3, 100, 1}, {5, 175, 3}};
  for (auto f : faelle) {
    std::string v = neues_verzeichnis("htext" + std::to_string(f.text));
    std::string s;
    for (int p = 0; p < f.seiten; ++p) s += "schirm " + v + "/" + std::to_string(p) + ".txt\ntext x\n";
    skript(s);
    h_text(f.text);
    for (int p = 0; p < f.seiten; ++p) {
      char soll[16];
      std::snprintf(soll, sizeof soll, "Satz %03d", f.erster_satz + 25 * p);
      EXPECT_EQ(textzeilen(datei_lesen(v + "/" + std::to_string(p) + ".txt"))[2].substr(0, 8), soll) << f.text;
    }
  }
}

TEST_F(Hilfe, ZuKurzeDateiEndetStillUndFehlendeMeldetSich) {
  // text 4 finds its first page whole and only five records of the second:
  // the first is shown, then the viewer ends
  datei_schreiben(laufwerk_c() + "/tabelle.hlp", numerierte_hilfe(7).substr(0, 80 * 155));
  auto vorher = flaeche();
  skript("text x\n");
  h_text(4);
  EXPECT_EQ(flaeche(), vorher);
  EXPECT_EQ(skript_rest(), 0);
  fs::remove(laufwerk_c() + "/tabelle.hlp");
  dos_datenverzeichnis_setzen(neues_verzeichnis("keine_hilfe"));
  EXPECT_EQ(meldungszeile([] { h_text(1); }).substr(0, 25), " Hilfstext nicht gefunden");
  dos_datenverzeichnis_setzen(TABELLE_DATEN);
}

TEST(Namensvergleich, UmlauteNachIhremGrundbuchstaben) {
  struct { const char* a; const char* b; int groesser; } faelle[] = {
      {"MÜLLER", "MUSTER", 1}, {"MÜLLER", "MUELL ", 1}, {"MÜLLER", "MVB   ", 0}, {"MVB   ", "MÜLLER", 1},
      {"MUSTER", "MÜLLER", 0}, {"ABC   ", "ABC   ", 0}, {"ABD   ", "ABC   ", 1}, {"ÄPFEL ", "AZ    ", 1},
      {"ÄPFEL ", "B     ", 0}, {"KÖLN  ", "KOLN  ", 1}, {"KÖLN  ", "KP    ", 0}, {"A1    ", "A_    ", 0},
  };
  for (auto f : faelle) {
    std::string a, b;
    utf8_zu_cp437(f.a, &a);
    utf8_zu_cp437(f.b, &b);
    a.resize(6, ' ');
    b.resize(6, ' ');
    EXPECT_EQ(namen_vergl(reinterpret_cast<const unsigned char*>(a.data()),
                          reinterpret_cast<const unsigned char*>(b.data())),
              f.groesser)
        << f.a << " / " << f.b;
  }
}

class Dateiauswahl : public ::testing::Test {
 protected:
  std::string ordner;
  void SetUp() override {
    programm_bereit();
    frisch();
    del_scr(0, 29, 0, 79, color15);
    ordner = neues_verzeichnis("ligen");
    fs::remove_all(laufwerk_c() + "/LIGEN");
    fs::create_directory_symlink(ordner, laufwerk_c() + "/LIGEN");
    std::strcpy(pfad_name[0], "C:\\LIGEN");
  }
  void TearDown() override { fs::remove(laufwerk_c() + "/LIGEN"); }
  void dateien(int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
      char n[16];
      std::snprintf(n, sizeof n, "L%03d.STL", i);
      datei_schreiben(ordner + "/" + n, "");
    }
  }
  // Runs the selector with the keys given; its result and the chosen path.
  std::pair<int, std::string> waehlen(const std::string& tasten) {
    skript(tasten);
    char dname[datlgth + 13] = "";
    int r = datei_ausw(dname, 0);
    return {r, dname};
  }
  int waehlen_ohne_skript() {
    char dname[datlgth + 13] = "";
    return datei_ausw(dname, 0);
  }
  std::vector<std::string> schirm(const std::string& datei) { return textzeilen(datei_lesen(datei)); }
};

TEST_F(Dateiauswahl, BackslashWirdErgaenzt) {
  datei_schreiben(ordner + "/kreis94.stl", "");
  EXPECT_EQ(waehlen("taste Tab\ntaste Enter"), (std::pair<int, std::string>{1, "C:\\LIGEN\\KREIS94.STL"}));
  std::strcpy(pfad_name[0], "C:\\LIGEN\\");
  EXPECT_EQ(waehlen("taste Enter\ntaste Enter"), (std::pair<int, std::string>{1, "C:\\LIGEN\\KREIS94.STL"}));
  EXPECT_EQ(waehlen("taste Esc").first, 27);
}

TEST_F(Dateiauswahl, SeitenZuZwanzigNamen) {
  dateien(25);
  std::string v = neues_verzeichnis("seiten");
  auto r = waehlen("schirm " + v + "/1.txt\ntaste Tab\ntaste PgDn\nschirm " + v + "/2.txt\ntaste PgDn\ntaste PgUp\n"
                   "schirm " + v + "/3.txt\ntaste Down 6\ntaste Enter");
  EXPECT_EQ(r, (std::pair<int, std::string>{1, "C:\\LIGEN\\L006.STL"}));
  auto s1 = schirm(v + "/1.txt"), s2 = schirm(v + "/2.txt"), s3 = schirm(v + "/3.txt");
  // page 1: L000 to L019, five rows in four column blocks 16 apart
  EXPECT_EQ(s1[5].substr(6, 8), "L000.STL");
  EXPECT_EQ(s1[9].substr(6, 8), "L004.STL");
  EXPECT_EQ(s1[5].substr(22, 8), "L005.STL");
  EXPECT_EQ(s1[9].substr(54, 8), "L019.STL");
  EXPECT_EQ(s2[5].substr(6, 8), "L020.STL");  // page 2: the five left
  EXPECT_EQ(s2[9].substr(6, 8), "L024.STL");
  EXPECT_EQ(s2[5].substr(22, 8), "        ");
  for (int zl = 5; zl <= 9; ++zl) EXPECT_EQ(s3[zl], s1[zl]);  // back on page 1
  EXPECT_EQ(schirm(v + "/1.txt")[3].substr(12, 8), "C:\\LIGEN");
}

TEST_F(Dateiauswahl, HinUndHerZwischenPfadUndListe) {
  dateien(3);
  fs::create_directory(ordner + "/anders");
  datei_schreiben(ordner + "/anders/zweite.stl", "");
  // to the list, back to the path, type another directory, list it, choose
  auto r = waehlen("taste Tab\ntaste Down\ntaste ShiftTab\ntext \\anders\ntaste Tab\ntaste Enter");
  EXPECT_EQ(r, (std::pair<int, std::string>{1, "C:\\LIGEN\\anders\\ZWEITE.STL"}));
  EXPECT_STREQ(pfad_name[0], "C:\\LIGEN\\anders");  // the path stays for the next time
  // a directory without league files keeps the user in the path field
  std::strcpy(pfad_name[0], "C:\\LIGEN");
  fs::create_directory(ordner + "/leer");
  r = waehlen("text \\leer\ntaste Tab\ntaste Enter\ntaste Esc");
  EXPECT_EQ(r.first, 27);
}

TEST_F(Dateiauswahl, EineNichtLesbareNamenslisteEndetWieEsc) {
  dateien(3);
  lies_dat(0);
  dos_stoerung_setzen(DOS_STOER_OEFFNEN, 1, 0);  // the list itself cannot be opened
  char dname[datlgth + 13] = "";
  skript("");
  EXPECT_EQ(meldungszeile([&] { EXPECT_EQ(name_ausw(dname, 0), 0); }).substr(0, 31), " Fehler beim Suchen der Dateien");
  // In the dialog: its window opens no file (the swap file is open from the
  // first window of the run on, this one here), the listing at the start
  // creates and reads the name files four times, and Tab lists again (four
  // more); the ninth opening is the list's own.
  VWOPEN(fenster_dateiwahl, 0);
  VWCLOSE(fenster_dateiwahl);
  dos_stoerung_setzen(DOS_STOER_OEFFNEN, 9, 0);
  std::string pfad = neues_verzeichnis("nl") + "/m.txt";
  skript("taste Tab\nschirm " + pfad + "\n");  // the screen is read while the message stands
  EXPECT_EQ(waehlen_ohne_skript(), 27);         // and no further key is waited for
  EXPECT_EQ(skript_rest(), 0);
  EXPECT_NE(datei_lesen(pfad).find(" Fehler beim Suchen der Dateien"), std::string::npos);
}

TEST_F(Dateiauswahl, FuenfhundertNamenUndNichtMehr) {
  for (int n : {499, 500, 503}) {
    fs::remove_all(ordner);
    fs::create_directory(ordner);
    dateien(n);
    std::string meldung = meldungszeile([&] { lies_dat(0); });
    EXPECT_EQ(gr_vindex, std::min(n, 500) - 1) << n;
    EXPECT_EQ(meldung.find("Zuviele Dateien") != std::string::npos, n >= 500) << n << meldung;
  }
}

TEST_F(Dateiauswahl, SortiertInJederReihenfolgeUndMitUmlauten) {
  std::vector<std::string> namen = {"MVB", "MUSTER", "MÜLLER", "MUELL", "ALT", "ZEBRA", "ÄRGER", "BAYERN"};
  for (const std::string& n : namen) {
    std::string cp;
    utf8_zu_cp437(n + ".STL", &cp);
    datei_schreiben(ordner + "/" + cp437_zu_utf8(cp), "");
  }
  lies_dat(0);
  ASSERT_EQ(gr_vindex, 7);
  std::vector<std::string> soll = {"ALT", "ÄRGER", "BAYERN", "MUELL", "MUSTER", "MÜLLER", "MVB", "ZEBRA"};
  for (int p = 0; p < 8; ++p) EXPECT_EQ(schirmtext(5 + p % 5, 6 + 16 * (p / 5), static_cast<int>(zeichenzahl(soll[p])) + 4),
                                        soll[p] + ".STL") << p;
}

TEST_F(Dateiauswahl, DieTeilungssortierungBleibtImStapel) {
  // 500 names whose 6-byte keys come sorted (the directory lists names in
  // order), all equal, or at random; each name gets two more characters of its own.
  auto pruefen = [&](const std::vector<std::string>& schluessel) {
    fs::remove_all(ordner);
    fs::create_directory(ordner);
    const char* ziffern = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (size_t i = 0; i < schluessel.size(); ++i)
      datei_schreiben(ordner + "/" + schluessel[i] + ziffern[i / 36] + ziffern[i % 36] + ".STL", "");
    lies_dat(0);
    ASSERT_EQ(gr_vindex, 499);
    int h;
    ASSERT_EQ(dos_oeffnen(dos_arbeitsdatei("N_SPPL2"), DOS_LESEN, &h), 1);
    std::vector<std::string> keys(500);
    for (int i = 0; i < 500; ++i) {
      char k[6];
      unsigned n;
      dos_positionieren(h, dat_reihenfolge[i] * 6L, DOS_VOM_ANFANG, nullptr);
      dos_lesen(h, k, 6, &n);
      keys[i] = std::string(k, 6);
    }
    dos_schliessen(h);
    std::vector<int> gesehen(500, 0);
    for (int i = 0; i < 500; ++i) ++gesehen[dat_reihenfolge[i]];
    EXPECT_EQ(std::count(gesehen.begin(), gesehen.end(), 1), 500);  // a permutation
    for (int i = 0; i + 1 < 500; ++i)
      ASSERT_FALSE(namen_vergl(reinterpret_cast<const unsigned char*>(keys[i].data()),
                               reinterpret_cast<const unsigned char*>(keys[i + 1].data())))
          << i;
  };
  std::vector<std::string> k(500);
  for (int i = 0; i < 500; ++i) k[i] = "K" + std::to_string(100000 + i).substr(1);
  pruefen(k);
  pruefen(std::vector<std::string>(500, "GLEICH"));
  std::mt19937 zufall(7);
  for (auto& s : k) {
    s.clear();
    for (int j = 0; j < 6; ++j) s += static_cast<char>('A' + zufall() % 4);
  }
  pruefen(k);
}

}  // namespace
