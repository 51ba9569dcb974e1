// The address tables: typed through the editor, saved when it is left and
// loaded again with the league, byte for byte against tables built here from
// the file's layout (three tables of 48 lines of 79 characters, four fields
// at fixed columns); every key of the editor; the pages; the print through
// two drivers; damaged, unreadable and missing files; saves that fail or are
// stopped half-way.
#include "../../src/extras/adressen.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/neue_staffel.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/skript.h"
#include "../../src/platform/tastatur.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../abbruch.h"
#include "../liga_bau.h"
#include "../mit_drucker.h"
#include "../mit_programm.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"

using namespace liga_bau;
namespace fs = std::filesystem;

namespace {

// ---- the layout: each line's four fields at their columns, and the tables built from them

constexpr size_t zeile_n = 79, tabelle_n = 48 * zeile_n;  // a line, a table (3792)
struct feldlage {
  size_t spalte, breite;  // first screen column (character spalte - 1), width
};
const feldlage adressfelder[4] = {{1, 25}, {27, 15}, {43, 20}, {64, 15}};
const feldlage terminfelder[4] = {{1, 17}, {20, 5}, {27, 20}, {49, 30}};

// A table of 48 blank lines with texts put into its fields (code page 437).
struct tafel {
  std::string b = std::string(tabelle_n, ' ');
  const feldlage* f;
  explicit tafel(bool termine = false) : f(termine ? terminfelder : adressfelder) {}
  tafel& feld(size_t zeile, int nr, const std::string& text) {
    EXPECT_LE(text.size(), f[nr].breite) << text;
    for (size_t i = 0; i < text.size() && i < f[nr].breite; ++i) b[zeile * zeile_n + f[nr].spalte - 1 + i] = text[i];
    return *this;
  }
  std::string zeile(size_t z) const { return b.substr(z * zeile_n, zeile_n); }
};
const std::string leer_t(tabelle_n, ' ');

// The lines in which two tables (or files of tables) differ, each "line: is | should be".
std::string unterschiede(const std::string& ist, const std::string& soll) {
  if (ist.size() != soll.size()) return std::to_string(ist.size()) + " Bytes statt " + std::to_string(soll.size());
  std::string u;
  for (size_t a = 0; a < ist.size(); a += zeile_n)
    if (ist.compare(a, zeile_n, soll, a, zeile_n) != 0)
      u += std::to_string(a / zeile_n) + ": \"" + ist.substr(a, zeile_n) + "\" | \"" + soll.substr(a, zeile_n) + "\"\n";
  return u;
}

const char* const kopf_adr = "NAME/VORNAME              STRASSE         WOHNORT              TELEFON-NR.      ";
const char* const kopf_ter = "DATUM              ZEIT   ORT                   TERMIN                          ";

class Adressen : public MitDrucker {
 protected:
  void SetUp() override {
    MitDrucker::SetUp();
    wegraeumen();
    datei_schreiben(c + "/ADRESSEN.STL", staffeldatei("Adressen", teams(4), "", 0));
  }
  void wegraeumen() {
    for (auto& e : fs::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n.rfind("ADRESSEN.", 0) == 0 || n.rfind("NEU.", 0) == 0) fs::remove_all(e.path());
    }
  }
  std::string pfad() { return c + "/ADRESSEN.ADR"; }
  std::string datei() { return datei_lesen(pfad()); }
  void laden() { ASSERT_EQ(load_stfl_pfad("C:\\ADRESSEN.STL"), 1); }
  // What the league's loading said in the message row.
  std::vector<std::string> laden_meldungen() {
    int r = -1;
    auto texte = meldungsfolge([&] { r = load_stfl_pfad("C:\\ADRESSEN.STL"); });
    EXPECT_EQ(r, 1);  // the league loads whatever its address file holds
    return texte;
  }
  static std::string im_speicher(int t) {
    const unsigned char* p = t == 0 ? adr_ptr1 : t == 1 ? adr_ptr2 : termin_ptr;
    return std::string(reinterpret_cast<const char*>(p), tabelle_n);
  }
  static void fuellen(int t, const std::string& b) {
    unsigned char* p = t == 0 ? adr_ptr1 : t == 1 ? adr_ptr2 : termin_ptr;
    std::memcpy(p, b.data(), tabelle_n);
  }
  // The editor over table typ with these keys, then Esc.
  void editor(int typ, const std::string& tasten) { editor_bis_ende(typ, tasten + "taste Esc\n"); }
  // The same with keys that leave it themselves.
  void editor_bis_ende(int typ, const std::string& tasten) {
    skript(tasten);
    telnr_inp(typ);
    EXPECT_EQ(skript_rest(), 0);
  }
  std::vector<std::string> reste() { return neu_reste(c); }
  std::string schirm_nach(const std::string& name) { return "schirm " + c + "/" + name + ".txt\n"; }
  std::vector<std::string> schirm(const std::string& name) { return textzeilen(datei_lesen(c + "/" + name + ".txt")); }
};

// ---- typed, saved, loaded again

TEST_F(Adressen, JedeTabelleGetipptGespeichertUndMitDerStaffelWiederGeladen) {
  laden();
  EXPECT_FALSE(fs::exists(pfad()));  // a league without its file: blank tables, no file yet
  tafel t1, t2, t3(true);
  t1.feld(0, 0, "M\x81ller, Hans-J\x81rgen")
      .feld(0, 1, "Hauptstra\xE1\x65 12")
      .feld(0, 2, "12345 Adorf")
      .feld(0, 3, "0361/123456");
  t1.feld(1, 0, "B\x84\x63ker, Anna").feld(47, 0, "Letzte Zeile").feld(47, 3, "999");
  editor(1,
         "text Müller, Hans-Jürgen\ntaste Tab\ntext Hauptstraße 12\ntaste Tab\ntext 12345 Adorf\ntaste Tab\n"
         "text 0361/123456\ntaste Enter\ntext Bäcker, Anna\ntaste Enter\ntaste Down 45\ntext Letzte Zeile\n"
         "taste End\ntext 999\n");
  EXPECT_EQ(unterschiede(datei(), t1.b + leer_t + leer_t), "");  // the file is made when the editor is left
  t2.feld(24, 0, "Platzwart Meier").feld(24, 1, "Am Sportplatz 1").feld(23, 0, "Kassierer").feld(23, 2, "Bedorf");
  editor(2,
         "taste Down 24\ntext Platzwart Meier\ntaste Tab\ntext Am Sportplatz 1\ntaste Up\ntaste ShiftTab\n"
         "text Kassierer\ntaste Tab 2\ntext Bedorf\n");
  EXPECT_EQ(unterschiede(datei(), t1.b + t2.b + leer_t), "");
  t3.feld(0, 0, "Sa 12.09.2026")
      .feld(0, 1, "15:30")
      .feld(0, 2, "Sportplatz Adorf")
      .feld(0, 3, "Pokalspiel gegen Bedorf");
  t3.feld(1, 0, "So 13.09.2026").feld(1, 1, "10:00").feld(1, 2, "Vereinsheim").feld(1, 3, "Jahreshauptversammlung");
  editor(3,
         "text Sa 12.09.2026\ntaste Tab\ntext 15:30\ntaste Tab\ntext Sportplatz Adorf\ntaste Tab\n"
         "text Pokalspiel gegen Bedorf\ntaste Enter\ntext So 13.09.2026\ntaste Tab\ntext 10:00\ntaste Tab\n"
         "text Vereinsheim\ntaste Tab\ntext Jahreshauptversammlung\n");
  const std::string soll = t1.b + t2.b + t3.b;
  EXPECT_EQ(unterschiede(datei(), soll), "");
  ASSERT_EQ(datei().size(), 11376u);
  // the league loaded again, as a fresh run loads it: the tables come from the file
  for (int t = 0; t < 3; ++t) fuellen(t, std::string(tabelle_n, '#'));
  dos_sperre_loesen();
  EXPECT_EQ(laden_meldungen(), std::vector<std::string>{});
  EXPECT_EQ(unterschiede(im_speicher(0), t1.b), "");
  EXPECT_EQ(unterschiede(im_speicher(1), t2.b), "");
  EXPECT_EQ(unterschiede(im_speicher(2), t3.b), "");
  EXPECT_EQ(unterschiede(datei(), soll), "");  // loading writes nothing
  // leaving the editor without a change writes the same bytes again
  editor(3, "");
  EXPECT_EQ(unterschiede(datei(), soll), "");
}

// The whole way through the program: the main menu's "A" with its question
// and "T", the file written when each editor is left, and a second run of
// the program that loads the league and shows what the first one typed.
TEST_F(Adressen, ImProgrammGetipptUndImNaechstenLaufGeladen) {
  std::string dir = neues_verzeichnis("adressen_lauf");
  datei_schreiben(dir + "/ADRESSEN.STL", staffeldatei("Adressen", teams(4), "", 0));
  auto erster = tabelle_laufen(
      "taste Enter\ntext a\ntext x\ntext a\ntext Müller, Hans\ntaste Esc\ntext A\ntext B\ntext Platzwart\n"
      "taste Esc\ntext t\ntext Sa 12.09.2026\ntaste Tab\ntext 15:30\ntaste Esc\nende\n",
      {"ADRESSEN.STL"}, dir);
  ASSERT_EQ(erster.status, 0) << erster.fehler;
  tafel t1, t2, t3(true);
  t1.feld(0, 0, "M\x81ller, Hans");
  t2.feld(0, 0, "Platzwart");
  t3.feld(0, 0, "Sa 12.09.2026").feld(0, 1, "15:30");
  const std::string soll = t1.b + t2.b + t3.b;
  EXPECT_EQ(unterschiede(datei_lesen(dir + "/ADRESSEN.ADR"), soll), "");
  auto zweiter =
      tabelle_laufen("taste Enter\ntext t\nschirm t.txt\ntaste Esc\ntext a\ntext b\nschirm b.txt\ntaste Esc\nende\n",
                     {"ADRESSEN.STL"}, dir);
  ASSERT_EQ(zweiter.status, 0) << zweiter.fehler;
  auto t = textzeilen(datei_lesen(dir + "/t.txt")), b = textzeilen(datei_lesen(dir + "/b.txt"));
  ASSERT_EQ(t.size(), 30u);
  ASSERT_EQ(b.size(), 30u);
  EXPECT_EQ(zeichen_ab(t[1], 23, 7), "TERMINE");
  EXPECT_EQ(zeichen_ab(t[4], 2, 23), "a 12.09.2026      15:30");  // the cursor stands on column 1
  EXPECT_EQ(zeichen_ab(b[1], 16, 17), "SONSTIGE ADRESSEN");
  EXPECT_EQ(zeichen_ab(b[4], 2, 8), "latzwart");
  EXPECT_EQ(unterschiede(datei_lesen(dir + "/ADRESSEN.ADR"), soll), "");
}

TEST_F(Adressen, EineAndereStaffelOderEineNeueHatLeereTabellen) {
  tafel t;
  t.feld(3, 0, "Alte Adresse");
  datei_schreiben(pfad(), t.b + t.b + t.b);
  laden();
  ASSERT_EQ(im_speicher(1), t.b);
  // another league without an address file
  datei_schreiben(c + "/NEU.STL", staffeldatei("Neu", teams(3), "", 0));
  ASSERT_EQ(load_stfl_pfad("C:\\NEU.STL"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(unterschiede(im_speicher(i), leer_t), "") << i;
  for (const char* e : {"STL", "SPT", "SPR"}) fs::remove(c + "/NEU." + e);
  // files an earlier league NEU left when its league file was deleted
  for (const char* e : {"ADR", "PSP", "FSP"}) datei_schreiben(c + "/NEU." + e, t.b + t.b + t.b);
  // a new league: created through its screens, its tables blank
  laden();
  ASSERT_EQ(im_speicher(0), t.b);
  skript(
      "text Team A\ntaste Enter\ntext Team B\ntaste F5\ntext j\ntext Neu\ntaste Enter\ntext j\ntext C:\\NEU.STL\n"
      "taste Enter\n");
  ASSERT_EQ(neue_stfldatei(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(unterschiede(im_speicher(i), leer_t), "") << i;
  for (const char* e : {"ADR", "PSP", "FSP"}) EXPECT_FALSE(fs::exists(c + "/NEU." + e)) << e;  // not the new league's
  ASSERT_EQ(load_stfl_pfad("C:\\NEU.STL"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(unterschiede(im_speicher(i), leer_t), "") << "loaded again " << i;
  editor(1, "");
  EXPECT_EQ(datei_lesen(c + "/NEU.ADR"), std::string(11376, ' '));
  EXPECT_EQ(unterschiede(datei(), t.b + t.b + t.b), "");  // the other league's file as it was
}

// ---- every key

TEST_F(Adressen, JedeTasteDesEditors) {
  std::string voll(25, ' ');
  for (size_t i = 0; i < 25; ++i) voll[i] = static_cast<char>('a' + i);  // "abc...y"
  struct fall {
    const char* was;
    tafel vorher;
    std::string tasten;
    tafel nachher;
  };
  auto t = [] { return tafel(); };
  auto abc = [&] { return t().feld(0, 0, "A").feld(1, 0, "B").feld(2, 0, "C"); };
  auto alle = [&] {
    tafel a;
    for (size_t z = 0; z < 48; ++z) a.feld(z, 0, "Zeile " + std::to_string(z));
    return a;
  };
  std::vector<fall> faelle = {
      {"Tab: das nächste Feld", t(), "taste Tab 2\ntext X\n", t().feld(0, 2, "X")},
      {"Tab nicht über Feld 3 hinaus", t(), "taste Tab 5\ntext X\n", t().feld(0, 3, "X")},
      {"Tab_back nicht vor Feld 0", t(), "taste ShiftTab\ntext X\n", t().feld(0, 0, "X")},
      {"Ende, dann Tab_back", t(), "taste End\ntaste ShiftTab\ntext X\n", t().feld(0, 2, "X")},
      {"Pos1: das erste Feld", t(), "taste Tab 3\ntaste Home\ntext X\n", t().feld(0, 0, "X")},
      {"Tab setzt an den Anfang des Felds", t(), "text abc\ntaste Tab\ntext X\n",
       t().feld(0, 0, "abc").feld(0, 1, "X")},
      {"Pfeile im Feld", t(), "text abc\ntaste Left 2\ntext X\n", t().feld(0, 0, "aXc")},
      {"links nicht vor den Anfang", t(), "taste Tab\ntaste Left\ntext X\n", t().feld(0, 1, "X")},
      {"rechts nicht über das Feldende", t(), "taste Tab\ntaste Right 20\ntext X\n",
       t().feld(0, 1, std::string(14, ' ') + "X")},
      {"25 Zeichen füllen den Namen, das 26. ersetzt das letzte", t(), "text " + voll + "Z\n",
       t().feld(0, 0, voll.substr(0, 24) + "Z")},
      {"Entf", t().feld(0, 0, "Anna"), "taste Right\ntaste Del\n", t().feld(0, 0, "Ana")},
      {"Entf zieht nur das Feld nach", t().feld(0, 0, "Anna").feld(0, 1, "Weg"), "taste Del\n",
       t().feld(0, 0, "nna").feld(0, 1, "Weg")},
      {"BS", t().feld(0, 0, "Anna"), "taste Right 2\ntaste BS\ntext X\n", t().feld(0, 0, "AXa")},
      {"BS am Anfang", t().feld(0, 0, "Anna"), "taste BS\ntext X\n", t().feld(0, 0, "Xnna")},
      {"Einfg: einfügen", t().feld(0, 0, "Anna"), "taste Ins\ntext XY\n", t().feld(0, 0, "XYAnna")},
      {"Einfg zweimal: überschreiben", t().feld(0, 0, "Anna"), "taste Ins 2\ntext X\n", t().feld(0, 0, "Xnna")},
      {"Einfügen in ein volles Feld: nichts", t().feld(0, 0, voll), "taste Ins\ntext X\n", t().feld(0, 0, voll)},
      {"Einfügen auf der letzten, leeren Stelle", t().feld(0, 0, voll.substr(0, 24)),
       "taste Ins\ntaste Right 24\ntext X\n", t().feld(0, 0, voll.substr(0, 24) + "X")},
      {"Buchstaben mit den Codes der Steuertasten sind Buchstaben", t(), "text HPKMSRGO;=&\n",
       t().feld(0, 0, "HPKMSRGO;=&")},
      {"Down behält Feld und Stelle", t(), "taste Tab\ntaste Right 3\ntaste Down\ntext X\n", t().feld(1, 1, "   X")},
      {"Up behält Feld und Stelle", t(), "taste Down 2\ntaste End\ntaste Right 2\ntaste Up\ntext X\n",
       t().feld(1, 3, "  X")},
      {"CR: nächste Zeile, Feld 0", t(), "taste Tab\ntaste Right 3\ntaste Enter\ntext X\n", t().feld(1, 0, "X")},
      {"Up auf Zeile 0: nichts", t(), "taste Up\ntext X\n", t().feld(0, 0, "X")},
      {"Down und CR auf Zeile 47: nichts", t(), "taste Down 47\ntaste Down\ntaste Enter\ntext X\n",
       t().feld(47, 0, "X")},
      {"Alt-E", abc(), "taste Down\ntaste Alt-E\ntext X\n",
       t().feld(0, 0, "A").feld(1, 0, "X").feld(2, 0, "B").feld(3, 0, "C")},
      {"Alt-E auf Zeile 46 schiebt sie in die letzte", t().feld(46, 0, "Vorletzte"), "taste Down 46\ntaste Alt-E\n",
       t().feld(47, 0, "Vorletzte")},
      {"Alt-E bei voller letzter Zeile: nichts", alle(), "taste Down 5\ntaste Alt-E\n", alle()},
      {"Alt-L", abc(), "taste Down\ntaste Alt-L\n", t().feld(0, 0, "A").feld(1, 0, "C")},
      {"Alt-L auf Zeile 47 leert sie", t().feld(47, 0, "Z").feld(46, 0, "Y"), "taste Down 47\ntaste Alt-L\n",
       t().feld(46, 0, "Y")},
      {"Alt-L zieht Zeile 47 nach", t().feld(47, 0, "Z"), "taste Down 20\ntaste Alt-L\n", t().feld(46, 0, "Z")},
  };
  for (const fall& f : faelle) {
    SetUp();
    laden();
    fuellen(0, f.vorher.b);
    editor(1, f.tasten);
    EXPECT_EQ(unterschiede(im_speicher(0), f.nachher.b), "") << f.was;
    EXPECT_EQ(unterschiede(datei(), f.nachher.b + leer_t + leer_t), "") << f.was;
  }
}

TEST_F(Adressen, EinfuegenIstBeimOeffnenAus) {
  laden();
  fuellen(0, tafel().feld(0, 0, "Anna").b);
  editor(1, "taste Ins\n" + schirm_nach("an") + "taste Ins\n" + schirm_nach("aus") + "taste Ins\n");
  EXPECT_EQ(zeichen_ab(schirm("an")[2], 71, 8), "Einf\xC3\xBCgen");  // insert mode shown under the page number
  EXPECT_EQ(zeichen_ab(schirm("aus")[2], 71, 8), "        ");
  editor(1, "text X\n");
  EXPECT_EQ(unterschiede(im_speicher(0), tafel().feld(0, 0, "Xnna").b), "");
}

TEST_F(Adressen, SteuerzeichenNimmtKeinFeld) {
  laden();
  tastatur_ablegen(0x0001);  // a character key of code 1: the platform never makes one, the editor drops it
  tastatur_ablegen(0x007F);
  editor(1, "text A\n");
  EXPECT_EQ(unterschiede(im_speicher(0), tafel().feld(0, 0, "A").b), "");
}

// ---- the screen and its pages

TEST_F(Adressen, TitelKopfUndTastenzeileJeTabelle) {
  struct fall {
    int typ;
    const char* titel;
    const char* kopf;
  } faelle[] = {
      {1, "                ADRESSEN DER SPIELER                                   Seite 1  ",
       " Name/Vorname              Straße          Wohnort              Telefon-Nr.     "},
      {2, "                SONSTIGE ADRESSEN                                      Seite 1  ",
       " Name/Vorname              Straße          Wohnort              Telefon-Nr.     "},
      {3, "                       TERMINE                                         Seite 1  ",
       " Datum              Zeit   Ort                   Termin                         "},
  };
  laden();
  for (const fall& f : faelle) {
    editor(f.typ, schirm_nach("s"));
    auto s = schirm("s");
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(s[1], f.titel) << f.typ;
    EXPECT_EQ(s[3], f.kopf) << f.typ;
    // beside the key captions, which are drawn in another font and read as unknown cells
    const std::string tasten = "       Daten drucken                                Hilfe                       ";
    EXPECT_EQ(zeichen_ab(s[28], 6, 40), tasten.substr(6, 40)) << f.typ;
    EXPECT_EQ(zeichen_ab(s[28], 51, 15), tasten.substr(51, 15)) << f.typ;
    EXPECT_EQ(zeichen_ab(s[28], 72, 8), "Beenden ") << f.typ;  // beside Esc, in the line's blank end
    EXPECT_EQ(zeichen_ab(s[2], 71, 8), "        ") << f.typ;  // overwrite: no "Einfügen" shown
  }
}

TEST_F(Adressen, SeitenwechselMitDemCursor) {
  tafel a;
  for (size_t z = 0; z < 48; ++z) a.feld(z, 0, "Zeile " + std::to_string(z)).feld(z, 2, "Ort " + std::to_string(z));
  laden();
  fuellen(0, a.b);
  editor(1, "taste Tab 2\ntaste Right\ntaste Down 23\n" + schirm_nach("s1") + "bild " + c + "/b1.png\ntaste Down\n" +
                schirm_nach("s2") + "bild " + c + "/b2.png\ntaste Up\n" + schirm_nach("s3") + "bild " + c +
                "/b3.png\n");
  // a row as the screen shows it: the line from column 1, the cursor's cell unreadable
  auto zeile = [&](size_t nr, int cursor_sp = -1) {
    std::string z = " " + a.zeile(nr);
    std::string u;
    for (int i = 0; i < 80; ++i)
      u += i == cursor_sp ? std::string("\xEF\xBF\xBD") : std::string(1, z[static_cast<size_t>(i)]);
    return u;
  };
  auto s1 = schirm("s1"), s2 = schirm("s2"), s3 = schirm("s3");
  ASSERT_EQ(s1.size(), 30u);
  ASSERT_EQ(s2.size(), 30u);
  ASSERT_EQ(s3.size(), 30u);
  EXPECT_EQ(zeichen_ab(s1[1], 71, 7), "Seite 1");
  EXPECT_EQ(s1[4], zeile(0));
  EXPECT_EQ(s1[27], zeile(23, 44));  // line 23 on row 27, the cursor in the town at position 1
  EXPECT_EQ(zeichen_ab(s2[1], 71, 7), "Seite 2");
  EXPECT_EQ(s2[4], zeile(24, 44));  // line 24 on row 4
  EXPECT_EQ(s2[27], zeile(47));
  EXPECT_EQ(zeichen_ab(s3[1], 71, 7), "Seite 1");
  EXPECT_EQ(s3[27], zeile(23, 44));
  EXPECT_EQ(s3[4], zeile(0));
  // the current field highlighted, the others white
  auto zelle = [](const std::vector<uint8_t>& b, int zl, int sp) {
    return b[static_cast<size_t>(zl * 16) * 640 + sp * 8 + 7];
  };
  auto b1 = png_lesen(c + "/b1.png"), b2 = png_lesen(c + "/b2.png"), b3 = png_lesen(c + "/b3.png");
  ASSERT_EQ(b2.size(), 640u * 480u);
  EXPECT_EQ(zelle(b1, 27, 43), 3);
  EXPECT_EQ(zelle(b1, 27, 62), 3);
  EXPECT_EQ(zelle(b1, 27, 1), 15);
  EXPECT_EQ(zelle(b1, 26, 43), 15);
  EXPECT_EQ(zelle(b2, 4, 43), 3);
  EXPECT_EQ(zelle(b2, 27, 43), 15);
  EXPECT_EQ(zelle(b2, 1, 77), 2);  // the page digit's cell
  EXPECT_EQ(zelle(b3, 27, 43), 3);
  EXPECT_EQ(zelle(b3, 4, 43), 15);
}

TEST_F(Adressen, TastenhilfeGehtUndDerSchirmBleibt) {
  laden();
  fuellen(2, tafel(true).feld(0, 3, "Training").b);
  editor(3, "bild " + c + "/vor.png\ntaste F1\n" + schirm_nach("h") + "taste Enter\nbild " + c + "/nach.png\ntext X\n");
  auto h = schirm("h");
  ASSERT_EQ(h.size(), 30u);
  EXPECT_EQ(zeichen_ab(h[3], 22, 1), "\xEF\xBF\xBD");                // the help's first key caption
  EXPECT_EQ(png_lesen(c + "/vor.png"), png_lesen(c + "/nach.png"));  // closed, the table as it was
  EXPECT_EQ(unterschiede(im_speicher(2), tafel(true).feld(0, 0, "X").feld(0, 3, "Training").b),
            "");  // the key was not typed
}

// ---- the print

TEST_F(Adressen, DruckDurchZweiTreiber) {
  tafel a, ter(true);
  a.feld(0, 0, "M\x81ller").feld(0, 3, "0361/1").feld(5, 0, "Zuletzt").feld(5, 2, "Adorf");
  ter.feld(2, 0, "Sa 12.09.2026").feld(2, 3, "Training");
  for (const char* name : {"IBM", "LASERJET"}) {
    treiberdatei t = geliefert(name);
    struct fall {
      int typ;
      const tafel& inhalt;
      const char* kopf;
      std::vector<size_t> zeilen;
    } faelle[] = {{1, a, kopf_adr, {0, 5}}, {2, a, kopf_adr, {0, 5}}, {3, ter, kopf_ter, {2}}};
    for (const fall& f : faelle) {
      SetUp();
      treiber(name);
      laden();
      fuellen(f.typ - 1, f.inhalt.b);
      editor(f.typ, "taste F3\n");
      std::string soll = t.slot(1) + t.raender(1, 130) + "\r" + t.mit_zahl(27, t.geometrie(0), false) + t.slot(33) +
                         t.slot(31) + "\r" + f.kopf + "\n\n\r";
      for (size_t z : f.zeilen) soll += f.inhalt.zeile(z) + "\n\r";  // the blank lines are left out
      soll += "\x0C" + t.slot(32);
      EXPECT_EQ(gedruckt(), soll) << name << " Tabelle " << f.typ;
    }
  }
}

TEST_F(Adressen, DruckerNichtBereitOderBeschaeftigt) {
  treiber("IBM");
  laden();
  fuellen(0, tafel().feld(0, 0, "Anna").b);
  drucker_sim_zustand("offline");
  auto texte = meldungsfolge([&] { editor(1, "taste F3\ntaste Left\nbild " + c + "/b.png\n"); });
  EXPECT_EQ(texte, std::vector<std::string>{" Drucker nicht einsatzbereit"});
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "");
  auto b = png_lesen(c + "/b.png");
  ASSERT_EQ(b.size(), 640u * 480u);
  EXPECT_EQ(b[static_cast<size_t>(29 * 16 + 8) * 640 + 20], 2);  // the message row as it was before
  // a job still printing
  SetUp();
  treiber("IBM");
  laden();
  drucker_sim_zustand("belegt 100000");
  spool_start();
  spool_text("ALT\r\n", 5);
  spool_abgabe();
  texte = meldungsfolge([&] { editor(1, "taste F3\n"); });
  EXPECT_EQ(texte, std::vector<std::string>{" Drucker ist beschäftigt"});
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "ALT\r\n");
}

// ---- files that are damaged, unreadable or missing

TEST_F(Adressen, KurzeLangeUndFalscheDateien) {
  tafel t1, t2, t3(true);
  t1.feld(0, 0, "Erste").feld(47, 3, "Letzte");
  t2.feld(10, 1, "Mitte");
  t3.feld(47, 3, "Ganz am Ende");
  const std::string ganz = t1.b + t2.b + t3.b;
  std::string falsch = ganz;
  falsch[2] = '\0';                  // a zero inside a name
  falsch[25] = 'x';                  // between name and street
  falsch[tabelle_n + 78] = '!';      // after the telephone number
  falsch[2 * tabelle_n + 17] = '-';  // between date and time of an appointment
  falsch[2 * tabelle_n + 20] = '\x7F';
  const std::string kurz_m =
      " Adressdatei besch\xC3\xA4"
      "digt: zu kurz, der Rest der Tabellen bleibt leer";
  const std::string lang_m =
      " Adressdatei besch\xC3\xA4"
      "digt: zu lang, nur die drei Tabellen gelesen";
  const std::string zeichen_m =
      " Adressdatei besch\xC3\xA4"
      "digt: ung\xC3\xBCltige Zeichen durch Leerzeichen ersetzt";
  auto bereinigt = [&](int t) {
    std::string b = ganz.substr(static_cast<size_t>(t) * tabelle_n, tabelle_n);
    if (t == 0) b[2] = ' ';
    return b;
  };
  struct fall {
    const char* was;
    std::string inhalt;
    std::vector<std::string> meldungen;
    std::vector<std::string> tabellen;
  } faelle[] = {
      {"leer", "", {kurz_m}, {leer_t, leer_t, leer_t}},
      {"mitten in der zweiten Tabelle zu Ende",
       ganz.substr(0, tabelle_n + 1000),
       {kurz_m},
       {t1.b, t2.b.substr(0, 1000) + std::string(tabelle_n - 1000, ' '), leer_t}},
      {"ein Byte zu kurz", ganz.substr(0, 11375), {kurz_m}, {t1.b, t2.b, t3.b.substr(0, tabelle_n - 1) + " "}},
      {"zu lang", ganz + "ANHANG", {lang_m}, {t1.b, t2.b, t3.b}},
      {"Zeichen, die kein Feld fasst", falsch, {zeichen_m}, {bereinigt(0), t2.b, t3.b}},
      {"zu kurz und falsche Zeichen",
       falsch.substr(0, 100),
       {kurz_m, zeichen_m},
       {bereinigt(0).substr(0, 100) + std::string(tabelle_n - 100, ' '), leer_t, leer_t}},
  };
  for (const fall& f : faelle) {
    SetUp();
    datei_schreiben(pfad(), f.inhalt);
    EXPECT_EQ(laden_meldungen(), f.meldungen) << f.was;
    for (int t = 0; t < 3; ++t)
      EXPECT_EQ(unterschiede(im_speicher(t), f.tabellen[static_cast<size_t>(t)]), "") << f.was << ", Tabelle " << t;
    EXPECT_EQ(unterschiede(datei(), f.inhalt), "") << f.was;  // loading changes nothing on the disk
    // the editor shows what was read; leaving it writes the tables whole
    editor(1, schirm_nach("s"));
    auto s = schirm("s");
    ASSERT_EQ(s.size(), 30u) << f.was;
    EXPECT_EQ(zeichen_ab(s[4], 2, 78), f.tabellen[0].substr(1, 78)) << f.was;
    EXPECT_EQ(unterschiede(datei(), f.tabellen[0] + f.tabellen[1] + f.tabellen[2]), "") << f.was;
  }
}

TEST_F(Adressen, FehlendeDateiGibtLeereTabellenOhneMeldung) {
  EXPECT_EQ(laden_meldungen(), std::vector<std::string>{});
  for (int t = 0; t < 3; ++t) EXPECT_EQ(unterschiede(im_speicher(t), leer_t), "");
  EXPECT_FALSE(fs::exists(pfad()));
}

// A file that is there but could not be read is never written over by the
// tables, which lack what it holds: not when the editor is left unchanged,
// not when something was typed (that is said, and the user may go back to
// it), not by a save called directly; the editor says so in its title and
// offers to read the file again, and once it reads everything is as ever.
TEST_F(Adressen, UnlesbareDateiWirdNieUeberschrieben) {
  tafel t1, t2;
  t1.feld(0, 0, "Erste");
  t2.feld(0, 0, "Zweite");
  const std::string alt = t1.b + t2.b + leer_t;
  const std::string hinweis = " Adressdatei nicht lesbar: \xC3\x84nderungen werden nicht gespeichert";
  auto hat = [](const std::vector<std::string>& texte, const std::string& t) {
    return std::find(texte.begin(), texte.end(), t) != texte.end();
  };
  struct fall {
    const char* was;
    int art, nach, dauerhaft;
    const char* meldung;  // the start of the load's message
    std::string erste;    // table 1 as far as it could be read
  } faelle[] = {
      {"Öffnen scheitert", DOS_STOER_OEFFNEN, 1, 0, " Adressdatei nicht lesbar: Datei nicht gefunden", leer_t},
      {"die zweite Tabelle nicht lesbar", DOS_STOER_LESEN, 2, 0, " Adressdatei nicht lesbar: DOS-Fehler", t1.b},
      {"Gerät nicht bereit", DOS_STOER_GERAET, 1, 1, " Adressdatei nicht lesbar: Laufwerk nicht bereit", leer_t},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetUp();
    datei_schreiben(pfad(), alt);
    laden();
    for (int t = 0; t < 3; ++t) fuellen(t, std::string(tabelle_n, '#'));  // what was in memory goes
    dos_stoerung_setzen(f.art, f.nach, f.dauerhaft);
    auto texte = meldungsfolge([] { load_adressen(); });
    dos_stoerungen_aus();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].substr(0, std::strlen(f.meldung)), f.meldung);
    EXPECT_EQ(unterschiede(im_speicher(0), f.erste), "");
    EXPECT_EQ(unterschiede(im_speicher(1), leer_t), "");
    // opened: the title says so and the offer is made; N, and left unchanged
    texte = meldungsfolge([&] { editor(2, "warte 2100\n" + schirm_nach("offen") + "text n\n"); });
    EXPECT_TRUE(hat(texte, hinweis));
    EXPECT_TRUE(hat(texte, " Adressdatei war nicht lesbar und bleibt unver\xC3\xA4ndert"));
    auto s = schirm("offen");
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(zeichen_ab(s[2], 0, static_cast<int>(zeichenzahl(hinweis)) + 1), hinweis + " ");
    EXPECT_EQ(s[29], gepolstert(" Adressdatei erneut lesen ? (J/N)", 80, ' '));
    EXPECT_EQ(unterschiede(datei(), alt), "");
    // something typed: not saved; N to leaving goes back to it, J leaves without it
    texte = meldungsfolge([&] {
      editor_bis_ende(2, "text n\ntext Neu\ntaste Esc\nwarte 2100\n" + schirm_nach("frage") + "text n\ntext X\n" + schirm_nach("zurueck") +
                    "taste Esc\ntext j\n");
    });
    EXPECT_TRUE(hat(texte, hinweis));
    s = schirm("frage");
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(s[29], gepolstert(" Ohne Speichern verlassen ? (J/N)", 80, ' '));
    s = schirm("zurueck");
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(zeichen_ab(s[4], 1, 4), "NeuX");
    EXPECT_EQ(unterschiede(datei(), alt), "");
    EXPECT_EQ(reste(), std::vector<std::string>{});
    // nor by a save asked for directly
    int r = -1;
    texte = meldungsfolge([&] { r = save_adressen(); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(texte, std::vector<std::string>{" Adressen nicht gespeichert: Adressdatei nicht lesbar"});
    EXPECT_EQ(unterschiede(datei(), alt), "");
    // read again on J at the next opening: the file's tables, and typed into them it is saved
    editor(1, "text j\n" + schirm_nach("gelesen") + "taste Down\ntext Dritte\n");
    s = schirm("gelesen");
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(s[2].substr(0, 40), std::string(40, ' '));  // the title's row blank again
    EXPECT_EQ(unterschiede(datei(), tafel().feld(0, 0, "Erste").feld(1, 0, "Dritte").b + t2.b + leer_t), "");
  }
  // a folder of that name: not readable, and never replaced by blank tables
  SetUp();
  fs::create_directory(pfad());
  auto texte = laden_meldungen();
  ASSERT_EQ(texte.size(), 1u);
  EXPECT_EQ(texte[0].substr(0, 27), " Adressdatei nicht lesbar: ");
  editor_bis_ende(1, "text n\ntext Weg\ntaste Esc\ntext j\n");
  editor_bis_ende(1, "text j\ntext Weg\ntaste Esc\ntext j\n");  // read again in vain
  EXPECT_TRUE(fs::is_directory(pfad()));
  // once the file reads again, the league's loading clears it and leaving writes as ever
  fs::remove(pfad());
  datei_schreiben(pfad(), alt);
  dos_sperre_loesen();
  laden();
  editor(1, "");
  EXPECT_EQ(unterschiede(datei(), alt), "");
}

// ---- saves that fail or are stopped

TEST_F(Adressen, GescheiterteSpeicherungLaesstDieAlteDateiGanz) {
  const std::string alt = tafel().feld(0, 0, "Alt").b + leer_t + leer_t;
  const std::string neu_t = tafel().feld(0, 0, "Neu").b;
  struct fall {
    const char* was;
    int art, nach, dauerhaft;
    const char* meldung;
  } faelle[] = {
      {"volle Platte", DOS_STOER_VOLL, 1, 0, " Adressen nicht gespeichert: Ungen\xC3\xBCgend Speicherplatz"},
      {"Schreibfehler", DOS_STOER_SCHREIBEN, 1, 0, " Adressen nicht gespeichert: Ungen\xC3\xBCgend Speicherplatz"},
      {"nicht anzulegen", DOS_STOER_OEFFNEN, 1, 0, " Adressen nicht gespeichert: Datei nicht gefunden"},
      {"Gerät nicht bereit", DOS_STOER_GERAET, 1, 1, " Adressen nicht gespeichert: Laufwerk nicht bereit"},
  };
  for (const fall& f : faelle) {
    SetUp();
    datei_schreiben(pfad(), alt);
    laden();
    fuellen(0, neu_t);  // as the editor leaves it (the window store's own files must not meet the fault)
    dos_stoerung_setzen(f.art, f.nach, f.dauerhaft);
    int r = -1;
    auto texte = meldungsfolge([&] { r = save_adressen(); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    EXPECT_EQ(texte, std::vector<std::string>{f.meldung}) << f.was;
    EXPECT_EQ(unterschiede(datei(), alt), "") << f.was;  // the old file whole
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.was;
    EXPECT_EQ(unterschiede(im_speicher(0), neu_t), "") << f.was;  // what was typed stays in memory
    editor(1, "");                                                // and is saved the next time the editor is left
    EXPECT_EQ(unterschiede(datei(), neu_t + leer_t + leer_t), "") << f.was;
  }
}

TEST_F(Adressen, NachJedemSchrittDesSpeichernsAltOderNeu) {
  const std::string alt = tafel().feld(0, 0, "Alt").b + leer_t + leer_t;
  const std::string neu = tafel().feld(0, 0, "Neu").feld(47, 3, "Ende").b + leer_t + leer_t;
  int altes = 0, neues = 0;
  bei_jedem_schritt_anhalten(
      [&] {
        SetUp();
        datei_schreiben(pfad(), alt);
        laden();
        fuellen(0, neu.substr(0, tabelle_n));
      },
      [] { return save_adressen(); },
      [&](int n) {
        dos_sperre_loesen();
        laden();  // the league loaded again, as the next run would
        std::string d = datei();
        EXPECT_TRUE(d == alt || d == neu) << "beim " << n << ". Schritt angehalten";
        EXPECT_EQ(unterschiede(im_speicher(0), d.substr(0, tabelle_n)), "") << n;
        EXPECT_EQ(reste(), std::vector<std::string>{}) << n;  // what the stop left beside it is gone
        altes += d == alt;
        neues += d == neu;
      });
  EXPECT_EQ(datei(), neu);  // the run that was not stopped
  EXPECT_GT(altes, 0);
  EXPECT_GT(neues, 0);
}

}  // namespace
