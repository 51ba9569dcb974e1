// The graphics print of a screen rectangle: the byte stream for each printer
// type against one built here from the pixels, the refusals, and the printer
// faults before and during a print.
#include "../../src/print/grafikdruck.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "../../src/platform/drucker.h"
#include "../../src/platform/grafik.h"
#include "../../src/platform/uhr.h"
#include "../../src/print/treiber.h"
#include "../testhilfe.h"
#include "../punktmuster.h"

namespace {

// The colour the tests paint at (x, y) inside a rectangle: every colour along a row.
int farbe(int x, int y) { return (x * 7 + y * 3) % 16; }

// A driver as the tests set it: the cells of the graphics slots (1000 ends a slot).
struct treiber_def {
  int typ;
  std::vector<int> pica, abstand, dpi, links, daten;
};
const treiber_def spalten8 = {1, {27, 80}, {27, 65}, {}, {13}, {27, 75}};
// A cell after the first empty one is not sent; no spacing slot, so no 24;
// the resolution runs on into its second slot.
const treiber_def spalten24 = {2, {27, 80, 1000, 77}, {}, {27, 120, 1, 27, 85, 1, 27, 51}, {}, {27, 42, 39}};
const treiber_def raster = {
    3, {27, 40, 49, 48, 72}, {27, 38, 108, 48, 67}, {27, 42, 116, 49, 53, 48, 82}, {27, 42, 114, 65}, {27, 42, 98, 999, 87}};
const treiber_def raster_typ2 = [] {  // raster rows asked for, but a type that reads columns
  treiber_def t = raster;
  t.typ = 2;
  return t;
}();
// A second parameter cell gives no digits; one behind an empty cell is not in the slot.
const treiber_def raster_zwei_zeichen = {3, {}, {}, {}, {}, {27, 999, 98, 999, 87}};
const treiber_def spalten_zeichen_hinter_leer = {1, {}, {}, {}, {}, {27, 75, 1000, 999}};
const treiber_def ohne_typ = {0, {27, 80}, {27, 65}, {}, {}, {}};

std::string bis_leer(const std::vector<int>& zellen) {
  std::string s;
  for (int z : zellen) {
    if (z == 1000) break;
    s += static_cast<char>(z & 0xFF);
  }
  return s;
}

struct druckbild {
  int x1, y1, x2, y2, xbit;  // the vertical scale is 10: a dot row per screen row
};

// The stream a print of `b` with driver `t` must give, built from the
// colours painted: the set-up, each band, the end.
struct erwartung {
  std::string einrichtung, kopf;
  std::vector<std::string> baender;
  std::string ende = "\r\x0C";
  std::string ganz() const {
    std::string s = einrichtung;
    for (const std::string& b : baender) s += b;
    return s + ende;
  }
};

class Bildpunkte {
 public:
  explicit Bildpunkte(const druckbild& b) : b_(b) {
    spalten = (b.x2 - b.x1) * b.xbit / 10;
    int teilbaender = (b.y2 - b.y1 + 1 + 7) / 8;
    baender = (teilbaender + 2) / 3;
  }
  // The pixel column of dot column i: 10 / xbit pixels a dot column (scale
  // 10: one dot column per pixel; scale 15: two, one, two, one ...).
  int pixel(int i) const { return b_.x1 + 10 * i / b_.xbit; }
  int spalten, baender;
  // Dot column i, dot row r from the top of the picture.
  bool schwarz(int i, int r) const {
    int y = b_.y1 + r;
    if (y > b_.y2) return false;  // below the rectangle: nothing
    return MUSTER[farbe(pixel(i), y)][r % 8] & (0x80 >> (i % 8));
  }
  // The byte of column i in sub-band t of band b: its top row in bit 7.
  char spaltenbyte(int b, int t, int i) const {
    int byte = 0;
    for (int j = 0; j < 8; ++j)
      if (schwarz(i, 24 * b + 8 * t + j)) byte |= 0x80 >> j;
    return static_cast<char>(byte);
  }
  // Byte q of dot row k of band b: its leftmost dot in bit 7.
  char rasterbyte(int b, int k, int q) const {
    int byte = 0;
    for (int p = 0; p < 8; ++p)
      if (8 * q + p < spalten && schwarz(8 * q + p, 24 * b + k)) byte |= 0x80 >> p;
    return static_cast<char>(byte);
  }

 private:
  druckbild b_;
};

erwartung erwartet(const treiber_def& t, const druckbild& b) {
  Bildpunkte p(b);
  erwartung e;
  std::string abstand = bis_leer(t.abstand);
  e.einrichtung = bis_leer(t.pica) + (abstand.empty() ? "" : abstand + "\x18") + bis_leer(t.dpi) + bis_leer(t.links);
  int hp = (p.spalten + 7) / 8;
  bool raster = false;
  for (int z : t.daten) {
    if (z == 1000) break;
    if (z == 999) {
      if (!raster) e.kopf += std::to_string(hp);  // the first parameter cell only
      raster = true;
    } else {
      e.kopf += static_cast<char>(z);
    }
  }
  if (!raster) e.kopf += std::string{static_cast<char>(p.spalten & 0xFF), static_cast<char>(p.spalten >> 8)};
  for (int band = 0; band < p.baender && t.typ >= 1 && t.typ <= 3; ++band) {
    std::string s;
    if (t.typ == 1) {
      for (int tb = 0; tb < 3; ++tb) {
        s += e.kopf;
        for (int i = 0; i < p.spalten; ++i) s += p.spaltenbyte(band, tb, i);
        s += "\r\n";
      }
    } else if (t.typ == 2) {
      s += e.kopf;
      for (int i = 0; i < p.spalten; ++i)
        for (int tb = 0; tb < 3; ++tb) s += p.spaltenbyte(band, tb, i);
      s += "\r\n";
    } else {
      for (int k = 0; k < 24; ++k) {
        s += e.kopf;
        for (int q = 0; q < hp; ++q) s += p.rasterbyte(band, k, q);
      }
    }
    e.baender.push_back(s);
  }
  return e;
}

// The rectangle painted in the tests' colours; the rest of the screen stays
// black, so a dot read from outside it would show.
void malen(const druckbild& b) {
  cleardevice();
  for (int y = b.y1; y <= b.y2; ++y)
    for (int x = b.x1; x <= b.x2; ++x) putpixel(x, y, farbe(x, y));
}

// Printer states switched at given ticks while a print runs (the print lets
// the platform have a turn after the set-up and after each band), and how
// often a text came up in the message row.
struct wechsel {
  unsigned long tick;
  const char* zustand;
};
std::vector<wechsel>* wechsel_plan = nullptr;
std::vector<std::string>* erschienen = nullptr;
unsigned long wechsel_ticks = 0;
tick_handler wechsel_vorher = nullptr;
std::string letzte_zeile;
void wechsel_tick() {
  if (wechsel_vorher) wechsel_vorher();
  ++wechsel_ticks;
  for (const wechsel& w : *wechsel_plan)
    if (w.tick == wechsel_ticks) drucker_sim_zustand(w.zustand);
  std::string z = schirmzeile(29);
  while (!z.empty() && z.back() == ' ') z.pop_back();
  if (!z.empty() && z != letzte_zeile) erschienen->push_back(z);
  letzte_zeile = z;
}
struct mit_wechseln {
  mit_wechseln(std::vector<wechsel>* plan, std::vector<std::string>* texte) {
    wechsel_plan = plan;
    erschienen = texte;
    wechsel_ticks = 0;
    letzte_zeile.clear();
    wechsel_vorher = tick_vektor_lesen();
    tick_vektor_setzen(wechsel_tick);
  }
  ~mit_wechseln() { tick_vektor_setzen(wechsel_vorher); }
};

class Grafikdruck : public ::testing::Test {
 protected:
  std::string verzeichnis, aus;
  int druck_nr = 0;
  int16_t zellen_vorher[anz_st_bytes];
  int typ_vorher = 0, geladen_vorher = 0;
  void SetUp() override {
    programm_bereit();
    frisch();
    std::memcpy(zellen_vorher, drck_st_zchn, sizeof zellen_vorher);
    typ_vorher = drucker_typ;
    geladen_vorher = treiber_geladen;
    treiber_geladen = 1;  // the cells each test sets stand for a driver taken from its file
    verzeichnis = neues_verzeichnis("grafikdruck");
    neuer_druck();
  }
  void TearDown() override {
    drucker_ende();
    drucker_sim_zustand("bereit");
    std::memcpy(drck_st_zchn, zellen_vorher, sizeof zellen_vorher);
    drucker_typ = typ_vorher;
    treiber_geladen = geladen_vorher;
  }
  // A fresh file behind the simulated printer, ready.
  void neuer_druck() {
    drucker_ende();
    aus = verzeichnis + "/lpt" + std::to_string(++druck_nr);
    ASSERT_EQ(drucker_einstellen("sim:" + aus), 1);
    drucker_sim_zustand("bereit");
  }
  std::string gedruckt() {
    drucker_ende();
    return datei_lesen(aus);
  }
  void laden(const treiber_def& t) {
    for (int16_t& z : drck_st_zchn) z = trb_leer;
    auto setzen = [](int slot, const std::vector<int>& zellen) {
      for (size_t i = 0; i < zellen.size(); ++i) drck_st_zchn[6 * slot + i] = static_cast<int16_t>(zellen[i]);
    };
    setzen(slot_pica, t.pica);
    setzen(slot_grafik_abstand, t.abstand);
    setzen(slot_grafik_dpi, t.dpi);
    setzen(slot_grafik_links, t.links);
    setzen(slot_grafik_daten, t.daten);
    drucker_typ = t.typ;
  }
};

TEST_F(Grafikdruck, JederDruckertypGibtDieBildpunkteAusDenMusternWieder) {
  Bildpunkte bei15({0, 0, 4, 0, 15}), bei10({0, 0, 4, 0, 10});
  std::vector<int> px15, px10;
  for (int i = 0; i < 6; ++i) px15.push_back(bei15.pixel(i));
  for (int i = 0; i < 4; ++i) px10.push_back(bei10.pixel(i));
  ASSERT_EQ(px15, (std::vector<int>{0, 0, 1, 2, 2, 3}));  // the test's own rule: 2, 1, 2, 1 columns a pixel
  ASSERT_EQ(px10, (std::vector<int>{0, 1, 2, 3}));
  struct fall {
    const char* was;
    const treiber_def* t;
    druckbild b;
    const char* kopf;  // the row header, where a case pins it
  } faelle[] = {
      {"Typ 1, Maßstab 15, 11 Zeilen", &spalten8, {100, 50, 106, 60, 15}, "\x1B\x4B\x09"},
      {"Typ 1, Maßstab 10, zwei Bänder", &spalten8, {40, 120, 49, 149, 10}, nullptr},
      {"Typ 2, Maßstab 10, zwei Bänder", &spalten24, {200, 100, 209, 129, 10}, nullptr},
      {"Typ 2, Maßstab 15, 11 Zeilen", &spalten24, {33, 7, 41, 17, 15}, nullptr},
      {"Typ 3, Maßstab 15, genau ein Band", &raster, {300, 200, 312, 223, 15}, "\x1B*b3W"},
      {"Typ 3, Maßstab 10, 11 Zeilen, letztes Byte halb", &raster, {500, 400, 510, 410, 10}, "\x1B*b2W"},
      {"Typ 2, 946 Punktspalten", &spalten24, {0, 300, 631, 300, 15}, "\x1B*\x27\xB2\x03"},
      {"Typ 3, 946 Punktspalten", &raster, {0, 300, 631, 300, 15}, "\x1B*b119W"},
      {"zwei Parameterzellen", &raster_zwei_zeichen, {500, 400, 510, 410, 10}, "\x1B" "2bW"},
      {"Parameterzelle hinter der leeren", &spalten_zeichen_hinter_leer, {100, 50, 106, 60, 15}, "\x1B\x4B\x09"},
      {"Typ 0: nur Einrichtung und Seitenende", &ohne_typ, {10, 10, 20, 20, 10}, nullptr},
  };
  for (const fall& f : faelle) {
    neuer_druck();
    laden(*f.t);
    malen(f.b);
    erwartung e = erwartet(*f.t, f.b);
    EXPECT_EQ(printmetafile(f.b.x1, f.b.y1, f.b.x2, f.b.y2, f.b.xbit, 10, 0), 1) << f.was;
    std::string s = gedruckt();
    EXPECT_EQ(s, e.ganz()) << f.was;
    if (f.kopf) {
      EXPECT_EQ(s.substr(e.einrichtung.size(), std::strlen(f.kopf)), f.kopf) << f.was;
    }
  }
}

TEST_F(Grafikdruck, DieEinrichtungGehtBisZurErstenLeerenZelle) {
  laden(spalten24);
  malen({0, 0, 1, 0, 10});
  ASSERT_EQ(printmetafile(0, 0, 1, 0, 10, 10, 0), 1);
  // pica without the 77 behind the empty cell, no spacing and so no 24, the
  // resolution's eight cells over two slots, no left position; then the header
  EXPECT_EQ(gedruckt().substr(0, 13), std::string("\x1B\x50\x1B\x78\x01\x1B\x55\x01\x1B\x33\x1B\x2A\x27"));
}

TEST_F(Grafikdruck, FarbeFuenfzehnDrucktNurKoepfeUndNullen) {
  laden(spalten8);
  setfillstyle(SOLID_FILL, 15);
  bar(16, 16, 27, 27);  // 11 pixels at scale 15: 16 dot columns
  ASSERT_EQ(printmetafile(16, 16, 27, 27, 15, 10, 0), 1);
  std::string pass = std::string("\x1B\x4B\x10\x00", 4) + std::string(16, '\0') + "\r\n";
  EXPECT_EQ(gedruckt(), std::string("\x1B\x50\x1B\x41\x18\x0D") + pass + pass + pass + "\r\x0C");
}

// The vertical counter is set once per picture and goes on from column to
// column, while each column starts again at the band's first screen row: at
// scale 15 the second column reads other rows than the first.
TEST_F(Grafikdruck, DerSenkrechteZaehlerLaeuftVonSpalteZuSpalteWeiter) {
  laden(spalten24);
  setfillstyle(SOLID_FILL, 15);
  bar(0, 0, 2, 4);
  putpixel(0, 1, 0);
  putpixel(1, 1, 0);  // row 5, below the rectangle, stays black: it prints nothing
  ASSERT_EQ(printmetafile(0, 0, 2, 4, 10, 15, 0), 1);
  // column 0 reads rows 0 0 1 2 2 3 4 4, column 1 rows 0 1 1 2 3 3 4 5
  std::string band = std::string("\x1B\x2A\x27\x02\x00", 5) + std::string("\x20\x00\x00\x60\x00\x00", 6) + "\r\n";
  EXPECT_EQ(gedruckt(), std::string("\x1B\x50\x1B\x78\x01\x1B\x55\x01\x1B\x33") + band + "\r\x0C");
}

TEST_F(Grafikdruck, BereicheDieNichtAufDenSchirmOderInsBandPassenWerdenAbgelehnt) {
  struct fall {
    const char* was;
    const treiber_def* t;
    int x1, y1, x2, y2, xbit, ybit;
    const char* meldung;  // nullptr: printed, with this header
    const char* kopf;
  } faelle[] = {
      {"links vom Schirm", &spalten24, -1, 0, 10, 0, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"rechts vom Schirm", &spalten24, 600, 0, 640, 0, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"unter dem Schirm", &spalten24, 0, 470, 10, 480, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"über dem Schirm", &spalten24, 0, -1, 10, 0, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"verkehrt herum", &spalten24, 20, 0, 10, 0, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"unten über oben", &spalten24, 0, 20, 10, 10, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"weit daneben", &spalten24, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"keine Punktspalte", &spalten24, 5, 0, 5, 0, 10, 10, " Ungültiger Druckbereich", nullptr},
      {"Maßstab 0", &spalten24, 0, 0, 10, 0, 0, 10, " Ungültiger Druckmaßstab", nullptr},
      {"senkrecht negativ", &spalten24, 0, 0, 10, 0, 10, -5, " Ungültiger Druckmaßstab", nullptr},
      {"1440 Spalten passen", &spalten24, 0, 0, 480, 0, 30, 10, nullptr, "\x1B*\x27\xA0\x05"},
      {"1441 Spalten nicht", &spalten24, 0, 0, 497, 0, 29, 10, " Druckbereich zu breit für den Grafikdruck", nullptr},
      {"der ganze Schirm bei 15", &spalten24, 0, 0, 639, 0, 15, 10, nullptr, "\x1B*\x27\xBE\x03"},
      {"riesiger Maßstab", &spalten24, 0, 0, 639, 0, INT_MAX, 10, " Druckbereich zu breit für den Grafikdruck", nullptr},
      {"310 Rasterbytes passen", &raster, 0, 0, 620, 0, 40, 10, nullptr, "\x1B*b310W"},
      {"311 nicht", &raster, 0, 0, 621, 0, 40, 10, " Druckbereich zu breit für den Grafikdruck", nullptr},
      {"Rasterkopf, aber Typ 2 liest Spalten", &raster_typ2, 0, 0, 500, 0, 29, 10,
       " Druckbereich zu breit für den Grafikdruck", nullptr},
  };
  for (const fall& f : faelle) {
    neuer_druck();
    laden(*f.t);
    druckbild b = {f.x1, f.y1, f.x2, f.y2, f.xbit};
    if (f.kopf) malen(b);
    int r = -1;
    auto texte = meldungsfolge([&] { r = printmetafile(f.x1, f.y1, f.x2, f.y2, f.xbit, f.ybit, 0); });
    std::string s = gedruckt();
    EXPECT_EQ(r, f.meldung ? 0 : 1) << f.was;
    EXPECT_EQ(texte, f.meldung ? std::vector<std::string>{f.meldung} : std::vector<std::string>{}) << f.was;
    if (f.meldung) {
      EXPECT_EQ(s, "") << f.was;
    } else {
      erwartung e = erwartet(*f.t, b);
      EXPECT_EQ(s, e.ganz()) << f.was;
      EXPECT_EQ(e.kopf, f.kopf) << f.was;
    }
  }
}

// A picture of three bands (type 2, 4 pixels wide, 72 rows): the print lets
// the platform have a turn after the set-up (tick 1) and after each band
// (ticks 2, 3, 4), where the states switch.
TEST_F(Grafikdruck, DruckerfehlerVorUndWaehrendDesDrucks) {
  const druckbild b = {300, 100, 304, 171, 10};
  struct fall {
    const char* was;
    const char* vorher;  // the state before the print
    std::vector<wechsel> plan;
    int baender;         // bands on paper; -1: the whole picture with its page end; -2: nothing
    std::vector<std::string> meldungen;
  } faelle[] = {
      {"aus vor dem Druck", "offline", {}, -2, {" Drucker nicht einsatzbereit"}},
      {"ohne Papier vor dem Druck", "papier", {}, -2, {" Drucker nicht einsatzbereit"}},
      {"Fehler vor dem Druck", "fehler", {}, -2, {" Drucker nicht einsatzbereit"}},
      {"aus nach der Einrichtung", "bereit", {{1, "offline"}}, 0, {" Druck abgebrochen"}},
      {"aus nach dem ersten Band", "bereit", {{2, "offline"}}, 1, {" Druck abgebrochen"}},
      {"aus nach dem zweiten Band", "bereit", {{3, "fehler"}}, 2, {" Druck abgebrochen"}},
      {"belegt: jedes Byte kommt noch an", "belegt 30", {}, -1, {}},
      {"Papier alle, dann wieder da", "bereit", {{2, "papier"}, {80, "bereit"}}, -1,
       {" Drucker hat kein Papier mehr"}},
      {"Papier alle, dann aus", "bereit", {{2, "papier"}, {80, "offline"}}, 1,
       {" Drucker hat kein Papier mehr", " Druck abgebrochen"}},
  };
  for (const fall& f : faelle) {
    neuer_druck();
    laden(spalten24);
    malen(b);
    erwartung e = erwartet(spalten24, b);
    ASSERT_EQ(e.baender.size(), 3u);
    drucker_sim_zustand(f.vorher);
    std::vector<wechsel> plan = f.plan;
    std::vector<std::string> erschienen_texte, texte;
    int r = -1;
    {
      mit_wechseln an(&plan, &erschienen_texte);
      texte = meldungsfolge([&] { r = printmetafile(b.x1, b.y1, b.x2, b.y2, b.xbit, 10, 0); });
    }
    std::string soll;
    if (f.baender == -1) soll = e.ganz();
    if (f.baender >= 0) soll = e.einrichtung;
    for (int i = 0; i < f.baender; ++i) soll += e.baender[i];
    EXPECT_EQ(r, f.baender == -1 ? 1 : 0) << f.was;
    EXPECT_EQ(gedruckt(), soll) << f.was;
    EXPECT_EQ(texte, f.meldungen) << f.was;
    EXPECT_EQ(erschienen_texte, f.meldungen) << f.was;  // each once: the paper message once per episode
  }
}

// The script's printer line takes effect at the print's first turn, after
// the set-up: what was sent stays, and no page end follows.
TEST_F(Grafikdruck, EinSkriptSchaltetDenDruckerNachDerEinrichtungAus) {
  const druckbild b = {8, 8, 15, 40, 15};
  laden(raster);
  malen(b);
  skript("drucker offline\n");
  int r = -1;
  auto texte = meldungsfolge([&] { r = printmetafile(b.x1, b.y1, b.x2, b.y2, b.xbit, 10, 0); });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(texte, std::vector<std::string>{" Druck abgebrochen"});
  EXPECT_EQ(gedruckt(), erwartet(raster, b).einrichtung);
}

}  // namespace
