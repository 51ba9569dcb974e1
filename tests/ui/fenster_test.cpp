// The window store: opening and closing, shadows, swap files, row saves, the texts.
#include "../../src/ui/fenster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "../../src/platform/anzeige.h"
#include "../../src/platform/cp437.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/grafik.h"
#include "../../src/shell/start.h"
#include "../../src/ui/textschirm.h"
#include "../testhilfe.h"

namespace fs = std::filesystem;

namespace {

// Rows 0 to 28 alike (the message row may hold a message).
bool ueber_der_meldungszeile_gleich(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // 464 is 29 rows of 16 pixel lines, and 640 the width. b must be at least that long.
  return std::equal(a.begin(), a.begin() + 464 * 640, b.begin());
}

// Base of the window tests. Most of them copy the surface, open and close windows, and compare:
// what a window covered must come back pixel for pixel.
class Fenster : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    // Clears the surface, so the pattern is drawn after it. Each cell has one colour, (column + 3
    // * row) % 16: column 2 in row 1 has 5, its right neighbour 6, the cell below 8. A restore
    // shifted by one cell therefore differs.
    frisch();
    // a background with structure, so that a wrong restore shows
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) putpixel(x, y, (x / 8 + y / 16 * 3) % 16);
  }
  std::string arbeitsdatei(const char* name) { return dos_arbeitsverzeichnis() + "/" + name; }
};

TEST_F(Fenster, SiebenFensterOffenDasAchteAbgewiesen) {
  auto vorher = flaeche();
  // Seven different windows for the seven slots; the loop below reads one entry per slot, so this
  // list and actfnr_max must change together.
  int fenster[] = {fenster_spieltagdruck, fenster_einfuegen, fenster_neue_staffel, fenster_blaettern_hilfe, fenster_steuerzeichen3, fenster_eingabe_hilfe, fenster_wertungsregeln};
  for (int f : fenster) VWOPEN(f, 0);
  for (int s = 0; s <= actfnr_max; ++s) EXPECT_EQ(actfnr_v[s], fenster[s]);
  auto mit_sieben = flaeche();
  VWOPEN(fenster_loeschen, 0);
  // The refusal is written into row 29, which is why the comparisons here leave that row out. The
  // 47 counts characters, not bytes.
  EXPECT_EQ(schirmtext(29, 0, 47), "Kann kein weiteres Fenster mehr geöffnet werden");
  EXPECT_TRUE(ueber_der_meldungszeile_gleich(flaeche(), mit_sieben));
  // Last opened, first closed: each window puts back what it covered when it was opened, so
  // another order would bring back old pixels.
  for (int i = 6; i >= 0; --i) VWCLOSE(fenster[i]);
  EXPECT_TRUE(ueber_der_meldungszeile_gleich(flaeche(), vorher));
}

TEST_F(Fenster, UeberlappendeFensterInUmgekehrterFolgePixelgenau) {
  auto vorher = flaeche();
  VWOPEN(fenster_spieltagdruck, text_spieltagdruck);   // rows 1-23, columns 2-51, framed, with shadow
  auto mit_a = flaeche();
  VWOPEN(fenster_start, 0);      // rows 4-18, columns 5-71, over it
  VWCLOSE(fenster_start);
  // The lower window must come back whole, its text, frame and shadow included, not just the
  // background.
  EXPECT_EQ(flaeche(), mit_a);
  VWCLOSE(fenster_spieltagdruck);
  EXPECT_EQ(flaeche(), vorher);
  VWOPEN(fenster_neue_staffel, 0);       // A's slot is free again and taken first
  EXPECT_EQ(actfnr_v[0], fenster_neue_staffel);
  VWCLOSE(fenster_neue_staffel);
}

TEST_F(Fenster, TextUndRahmenDesBlocks) {
  VWOPEN(fenster_spieltagdruck, text_spieltagdruck);
  EXPECT_EQ(schirmtext(3, 5, 12), "Fenster zwei");
  EXPECT_EQ(schirmtext(5, 5, 17), "Zweite Zeile äöüß");
  int rot = 0;  // the second line in its own colour
  // Row 5 is searched for color4, columns 5 to 24. A lower bound rather than an exact count keeps
  // the test free of the glyphs' exact shapes.
  for (int y = 5 * 16; y < 6 * 16; ++y)
    for (int x = 5 * 8; x < 25 * 8; ++x) rot += getpixel(x, y) == color4;
  EXPECT_GT(rot, 50);
  // Cells to pixels: an edge at the start of column 3 is x = 24, one at the end of column 50 is x
  // = 51 * 8 - 1 = 407, and the bottom of row 22 is y = 367.
  EXPECT_EQ(getpixel(3 * 8, 2 * 16 + 5), 0);          // the frame's left edge (rows 2-22, columns 3-50)
  EXPECT_EQ(getpixel(51 * 8 - 1, 10 * 16), 0);        // its right edge
  EXPECT_EQ(getpixel(20 * 8, 23 * 16 - 1), 0);        // its bottom
  // One pixel further in is already the window's own colour: the frame is one pixel wide.
  EXPECT_EQ(getpixel(3 * 8 + 1, 2 * 16 + 5), color3);
  VWCLOSE(fenster_spieltagdruck);
  VWOPEN(fenster_neue_staffel, text_neue_staffel);   // a block without frame: nothing black on the window
  // ASSERT stops at the first black pixel; EXPECT could report tens of thousands of them.
  for (int y = 3 * 16; y < 19 * 16; ++y)
    for (int x = 5 * 8; x < 48 * 8; ++x) ASSERT_NE(getpixel(x, y), 0) << x << "," << y;
  EXPECT_EQ(schirmtext(4, 7, 11), "Ohne Rahmen");
  VWCLOSE(fenster_neue_staffel);
  VWOPEN(fenster_blaettern_hilfe, text_blaettern_hilfe);   // a block with no lines at all
  EXPECT_EQ(schirmtext(5, 5, 40), std::string(40, ' '));
  VWCLOSE(fenster_blaettern_hilfe);
}

TEST_F(Fenster, SchattenRechtsUndUntenEineZelleVersetzt) {
  auto vorher = flaeche();
  // The background pixel from before the window was opened, for places the shadow must leave
  // alone.
  auto alt = [&](int x, int y) { return vorher[y * 640 + x]; };
  VWOPEN(fenster_alle_spieltage, 0);  // rows 1-13, columns 3-52
  // The strip covers columns 53 and 54 from row 2 to row 14, so its corners are x = 424, y = 32
  // and x = 439, y = 239. The checks after it look one pixel beyond each limit.
  EXPECT_EQ(getpixel(53 * 8, 2 * 16), color0);         // right strip: two columns, from one row below the top
  EXPECT_EQ(getpixel(55 * 8 - 1, 15 * 16 - 1), color0);
  EXPECT_EQ(getpixel(53 * 8, 2 * 16 - 1), alt(53 * 8, 2 * 16 - 1));  // not beside the top row
  EXPECT_EQ(getpixel(55 * 8, 5 * 16), alt(55 * 8, 5 * 16));          // not a third column
  // The bottom strip is row 14, y = 224 to 239, and starts at column 4, one to the right of the
  // window's column 3.
  EXPECT_EQ(getpixel(4 * 8, 14 * 16), color0);         // bottom strip from one column right of the left edge
  EXPECT_EQ(getpixel(53 * 8 - 1, 15 * 16 - 1), color0);
  EXPECT_EQ(getpixel(4 * 8 - 1, 14 * 16), alt(4 * 8 - 1, 14 * 16));
  EXPECT_EQ(getpixel(20 * 8, 15 * 16), alt(20 * 8, 15 * 16));        // one row deep only
  VWCLOSE(fenster_alle_spieltage);
  EXPECT_EQ(flaeche(), vorher);
}

TEST_F(Fenster, OhneSchattenBleibtDerSchattenteilDerAuslagerungUnberuehrt) {
  VWOPEN(fenster_spieltagdruck, 0);  // slot 0 with its 23 rows and both shadow strips
  VWCLOSE(fenster_spieltagdruck);
  std::string vorher_datei = datei_lesen(arbeitsdatei("WINSPPL"));
  auto vorher = flaeche();
  VWOPEN(fenster_torarten, 0);  // S_Attr -1, slot 0 again: rows 6-19, columns 55-79
  EXPECT_EQ(getpixel(80 * 8 - 1, 20 * 16), vorher[20 * 16 * 640 + 639]);  // nothing right of it
  VWCLOSE(fenster_torarten);
  EXPECT_EQ(flaeche(), vorher);
  // its rows only are written: what lies after them in the slot stays the other window's
  std::string nachher_datei = datei_lesen(arbeitsdatei("WINSPPL"));
  size_t zeilen = 14u * imagesize(55 * 8, 0, 80 * 8 - 1, 15);
  ASSERT_EQ(nachher_datei.size(), vorher_datei.size());
  ASSERT_LT(zeilen, vorher_datei.size());
  EXPECT_NE(nachher_datei.substr(0, zeilen), vorher_datei.substr(0, zeilen));
  EXPECT_EQ(nachher_datei.substr(zeilen), vorher_datei.substr(zeilen));
}

TEST_F(Fenster, SchattenAmSchirmrandWirdAbgeschnitten) {
  struct { const int* fenster; } faelle[] = {{&fenster_einfuegen}, {&fenster_spielerliste}, {&fenster_hauptschirm}, {&fenster_steuerzeichen1}};
  for (auto f : faelle) {
    auto vorher = flaeche();
    VWOPEN(*f.fenster, 0);
    VWCLOSE(*f.fenster);
    EXPECT_EQ(flaeche(), vorher) << *f.fenster;
  }
  VWOPEN(fenster_einfuegen, 0);  // columns 54-79: the right shadow lies wholly outside
  EXPECT_EQ(getpixel(639, 10 * 16), color3);
  VWCLOSE(fenster_einfuegen);
}

TEST_F(Fenster, SchliessenEinesNichtOffenenFensters) {
  auto vorher = flaeche();
  // frisch() has freed all slots, so the number is in none of them; only the message may appear
  // and nothing may be restored.
  VWCLOSE(fenster_steuerzeichen3);
  EXPECT_EQ(schirmtext(29, 0, 28), "Fensternummer nicht gefunden");
  EXPECT_TRUE(ueber_der_meldungszeile_gleich(flaeche(), vorher));
}

TEST_F(Fenster, DieZeilenNullUndEinsTeilenSichDenPuffer) {
  auto vorher = flaeche();
  save_zl0();
  save_zl1();
  // save_zl1() has overwritten what save_zl0() kept, since both use one buffer. Code that needs
  // row 0 back must load it before it saves row 1.
  load_zl0();  // row 1's pixels land in row 0
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 640; ++x) ASSERT_EQ(getpixel(x, y), vorher[(16 + y) * 640 + x]);
  s_scrinh();
  del_scr(29, 29, 0, 79, color15);
  p_scrinh();
  for (int x = 0; x < 640; ++x) ASSERT_EQ(getpixel(x, 470), vorher[470 * 640 + x]);
}

TEST_F(Fenster, GanzerSchirmGesichertUndZurueck) {
  auto vorher = flaeche();
  save_scr();
  cleardevice();
  load_scr();
  EXPECT_EQ(flaeche(), vorher);
  // One image of 640 x 16 pixels for each of the 30 rows, each as large as imagesize() says.
  EXPECT_EQ(fs::file_size(arbeitsdatei("BSPPTR_1")), 30u * imagesize(0, 0, 639, 15));
}

// In a process of its own (the start-up runs afresh there): the start-up
// writes no swap file; the first window makes the one file and writes its
// own strips and shadow strips there, nothing for the slots not used.
TEST_F(Fenster, DieAuslagerungEntstehtMitDemErstenFensterUndHaeltNurSeineStreifen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::vector<std::string> da;
        for (const auto& e : fs::directory_iterator(dos_arbeitsverzeichnis())) da.push_back(e.path().filename());
        for (const std::string& n : da) std::fprintf(stderr, "nach dem Start da: %s\n", n.c_str());
        VWOPEN(fenster_spieltagdruck, 0);  // rows 1-23, columns 2-51, shadowed
        long zeilen = 23L * imagesize(2 * 8, 0, 52 * 8 - 1, 15);
        long schatten = imagesize(52 * 8, 2 * 16, 54 * 8 - 1, 25 * 16 - 1) +  // right: from row 2 to 24
                        imagesize(3 * 8, 24 * 16, 52 * 8 - 1, 25 * 16 - 1);    // bottom: row 24
        long datei = static_cast<long>(fs::file_size(arbeitsdatei("WINSPPL")));
        std::fprintf(stderr, "WINSPPL: %ld Bytes, das Fenster %ld\n", datei, zeilen + schatten);
        VWCLOSE(fenster_spieltagdruck);
        std::exit(!da.empty() ? 3 : datei != zeilen + schatten ? 4 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(bs_bytes, imagesize(0, 0, 639, 15));
  EXPECT_EQ(ges_bs_bytes, 30L * bs_bytes);
}

TEST_F(Fenster, DieVierundvierzigFensterMitIhrenNummern) {
  // Numbers start at 1, so the entry of window n in struct1 is n - 1, as used below. F_Nr is one
  // more than the last number, 44.
  EXPECT_EQ(fenster_hauptschirm, 1);
  EXPECT_EQ(fenster_spieltagdruck, 2);
  EXPECT_EQ(fenster_start, 13);
  EXPECT_EQ(fenster_staffeltafel, 28);
  EXPECT_EQ(fenster_druck_tasten, 41);
  EXPECT_EQ(fenster_urteile, 42);
  EXPECT_EQ(fenster_urteile_hilfe, 44);
  EXPECT_EQ(F_Nr, 45);
  EXPECT_EQ(struct1[fenster_torarten - 1].S_Attr, -1);
  EXPECT_EQ(struct1[fenster_beenden - 1].Attribut, color7);
  EXPECT_EQ(struct1[fenster_spielerliste - 1].UZeile, 29);
  EXPECT_EQ(text_reserve41, 41);
  EXPECT_EQ(text_hauptschirm, 1);
}

TEST_F(Fenster, EinFehlschlagBeimAuslagernBeendetGeordnetMitStatusEins) {
  // The ending child must not remove this process's work files and drive:
  // it starts afresh instead of being forked from here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        anzeige_ende_setzen(prg_ende_mit);  // the program's own shutdown, not the tests'
        dos_stoerung_setzen(DOS_STOER_SCHREIBEN, 3, 0);  // a window is one write: the third window's
        VWOPEN(fenster_spieltagdruck, 0);
        VWOPEN(fenster_einfuegen, 0);
        std::fprintf(stderr, "zwei Fenster offen\n");
        VWOPEN(fenster_neue_staffel, 0);
      },
      ::testing::ExitedWithCode(1), "zwei Fenster offen\n.*tabelle: Fensterspeicher: Arbeitsdateien nicht schreibbar");
}

// Seven windows, each over those before it, shadowed or not, at the screen's
// edges and inside, closed in the reverse order: after each close the
// screen is the one before that window, pixel for pixel.
TEST_F(Fenster, SiebenVerschachtelteFensterPixelgenauZurueck) {
  struct {
    int fenster, text;
  } folge[] = {{fenster_hauptschirm, 0},   {fenster_spieltagdruck, text_spieltagdruck}, {fenster_spielerliste, 0},
               {fenster_urteile, 0},       {fenster_torarten, 0},                       {fenster_einfuegen, 0},
               {fenster_beenden, 0}};
  std::vector<std::vector<uint8_t>> vorher;
  for (auto f : folge) {
    vorher.push_back(flaeche());
    VWOPEN(f.fenster, f.text);
    ASSERT_NE(flaeche(), vorher.back()) << f.fenster;
  }
  for (int i = 6; i >= 0; --i) {
    VWCLOSE(folge[i].fenster);
    EXPECT_EQ(flaeche(), vorher[i]) << folge[i].fenster;
  }
  // and again, so that every slot's save is read over one written before
  for (auto f : folge) VWOPEN(f.fenster, 0);
  for (int i = 6; i >= 0; --i) VWCLOSE(folge[i].fenster);
  EXPECT_EQ(flaeche(), vorher[0]);
}

// A window comes back with one read, its shadow's area with it, and the
// one opened last with none (the transfer buffer still holds its save); a
// read that fails puts nothing back (no stale strip is drawn), and the
// window stays.
TEST_F(Fenster, EinFensterKommtMitEinemLesenZurueck) {
  auto vorher = flaeche();
  VWOPEN(fenster_tabelle, 0);  // rows 1-22, columns 2-58, shadowed
  auto mit_a = flaeche();
  VWOPEN(fenster_spieltagdruck, text_spieltagdruck);
  auto mit_b = flaeche();
  VWOPEN(fenster_beenden, 0);
  dos_stoerung_setzen(DOS_STOER_LESEN, 2, 0);  // the second read from now fails
  VWCLOSE(fenster_beenden);                    // no read
  EXPECT_EQ(flaeche(), mit_b);
  VWCLOSE(fenster_spieltagdruck);  // the first
  EXPECT_EQ(flaeche(), mit_a);
  VWCLOSE(fenster_tabelle);  // the second
  EXPECT_EQ(flaeche(), mit_a);
  EXPECT_NE(mit_a, vorher);
  EXPECT_NE(mit_b, mit_a);
  for (int s = 0; s <= actfnr_max; ++s) EXPECT_EQ(actfnr_v[s], -1);  // the slots free all the same
  VWOPEN(fenster_tabelle, 0);
  VWCLOSE(fenster_tabelle);
  EXPECT_EQ(flaeche(), mit_a);  // what stood there when it opened
}

// The screen under the window that could not be saved, for the end below.
std::vector<uint8_t> schirm_davor;

// The end of the program in the child of the test below: whether the screen
// is the one under the window, and the message in the message row.
void ende_mit_schirmvergleich(int status) {
  std::fprintf(stderr, "Schirm %s, Meldung \"%s\"\n",
               ueber_der_meldungszeile_gleich(flaeche(), schirm_davor) ? "wie davor" : "anders",
               schirmtext(29, 1, 38).c_str());
  std::fflush(stderr);
  std::_Exit(status);
}

// A window whose save cannot be written or whose swap file cannot be made
// ends the program as ever: the message, the orderly end with status 1; the
// screen is the one under that window and its shadow, nothing of them is
// left standing (a block's text beyond its window would stay, as it stays
// after a close: here they lie inside).
TEST_F(Fenster, WasNichtAusgelagertWirdBleibtNichtStehen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct {
    const char* was;
    int offen;  // windows open before
    int text;   // the block of the window that fails
    int art, nach;
  } faelle[] = {
      {"die Datei nicht anlegbar beim ersten Fenster", 0, text_spieltagdruck, DOS_STOER_OEFFNEN, 1},
      {"das siebte Fenster nicht schreibbar", 6, text_spieltagdruck, DOS_STOER_SCHREIBEN, 1},
      {"die Platte voll beim vierten Fenster", 3, 0, DOS_STOER_VOLL, 1},
  };
  int fenster[] = {fenster_hauptschirm, fenster_urteile,  fenster_tabelle,      fenster_start,
                   fenster_kalender,    fenster_datum,    fenster_spieltagdruck};
  for (auto& f : faelle) {
    EXPECT_EXIT(
        {
          for (int i = 0; i < f.offen; ++i) VWOPEN(fenster[i], 0);
          schirm_davor = flaeche();
          anzeige_ende_setzen(ende_mit_schirmvergleich);
          dos_stoerung_setzen(f.art, f.nach, 0);
          VWOPEN(fenster[f.offen], f.text);
        },
        ::testing::ExitedWithCode(1),
        "tabelle: Fensterspeicher: Arbeitsdateien nicht schreibbar\nSchirm wie davor, Meldung \"Nicht mehr "
        "genügend Speicherplatz frei\"")
        << f.was;
  }
}

// The window-text file: every damage is found before anything of it is used.
class Fenstertexte : public Fenster {
 protected:
  // The undamaged bytes, taken from the fixture rather than from drive C:, where a test may just
  // have changed them.
  std::string gut;
  void SetUp() override {
    Fenster::SetUp();
    gut = datei_lesen(TABELLE_FIXTURES "/WINDAT.WD1");
  }
  // Drive C: serves the whole process, so the good file goes back after each test, also after a
  // failed one.
  void TearDown() override { datei_schreiben(laufwerk_c() + "/WINDAT.WD1", gut); }
  // Writes a 16-bit number, low byte first, over two existing bytes; a negative one in two's
  // complement: -4 becomes FC FF.
  static void wort(std::string* d, size_t pos, int wert) {
    (*d)[pos] = static_cast<char>(wert & 0xFF);
    (*d)[pos + 1] = static_cast<char>((wert >> 8) & 0xFF);
  }
};

TEST_F(Fenstertexte, BeschaedigteDateienAendernNichts) {
  // Byte offsets into the file, for 60 blocks of 45 lines, t = 2700 entries. That makes f = 10802,
  // anz = 16202 and teil10 = 16802. "Farbe 16" thus writes at 10802 + 90 = 10892, the first line
  // of the second block; "46 Zeilen" writes that block's line count at 16204.
  const size_t t = 60 * 45, f = 2 + 4 * t, anz = 2 + 6 * t, teil10 = anz + 600;
  struct { const char* was; std::function<void(std::string*)> schaden; } faelle[] = {
      {"zu kurz", [&](std::string* d) { d->resize(d->size() - 3); }},
      {"nur Kopf", [&](std::string* d) { d->resize(100); }},
      {"Farbe 16", [&](std::string* d) { wort(d, f + 2 * (1 * 45 + 0), 16); }},
      {"46 Zeilen", [&](std::string* d) { wort(d, anz + 2 * 1, 46); }},
      {"mehr Zeilen als Text", [&](std::string* d) { wort(d, anz + 2 * 1, 3); }},
      {"Block 61", [&](std::string* d) { wort(d, teil10, 60); }},
      {"Bytezahl negativ", [&](std::string* d) { wort(d, teil10 + 2, -4); }},
      {"Blockzahl 61", [&](std::string* d) { wort(d, 0, 61); }},
      {"Zeilen ohne Text", [&](std::string* d) { wort(d, anz + 2 * 30, 1); }},
  };
  // The picture with the good texts, taken before any damage, as the measure for all cases.
  VWOPEN(fenster_spieltagdruck, text_spieltagdruck);
  auto mit_text = flaeche();
  VWCLOSE(fenster_spieltagdruck);
  for (auto& fall : faelle) {
    // Each case starts from the good bytes, so it holds just its own damage.
    std::string d = gut;
    fall.schaden(&d);
    datei_schreiben(laufwerk_c() + "/WINDAT.WD1", d);
    // -1 is no result of a failed load, so the 0 expected below must come from the call itself.
    int ergebnis = -1;
    std::string meldung = meldungszeile([&] { ergebnis = lade_fenstertexte(); });
    EXPECT_EQ(ergebnis, 0) << fall.was;
    // From position 1, because the message stands behind one blank.
    EXPECT_EQ(meldung.substr(1, 27), "Fehler beim Lesen der Daten") << fall.was;
    VWOPEN(fenster_spieltagdruck, text_spieltagdruck);
    EXPECT_TRUE(ueber_der_meldungszeile_gleich(flaeche(), mit_text)) << fall.was;  // the old texts still stand
    VWCLOSE(fenster_spieltagdruck);
  }
}

TEST_F(Fenstertexte, FehlendeDatei) {
  fs::remove(laufwerk_c() + "/WINDAT.WD1");
  // The data directory is replaced by an empty one as well, so that the file is in neither place.
  dos_datenverzeichnis_setzen(neues_verzeichnis("leer"));
  int ergebnis = -1;
  // substr counts bytes: the text has 36 characters, but its ü takes two bytes, hence 37.
  EXPECT_EQ(meldungszeile([&] { ergebnis = lade_fenstertexte(); }).substr(1, 37),
            "Datei für Fenstertext nicht gefunden");
  EXPECT_EQ(ergebnis, 0);
  // The setting holds for the whole process, and TearDown() only brings back the file on drive C:.
  dos_datenverzeichnis_setzen(TABELLE_DATEN);
}

}  // namespace
