// The month calendar: Easter and the movable feasts against a different
// computation, the weekday of a date, the month view at its pixels (days
// under their weekdays, the colours of Sundays and holidays, the holiday
// list), paging across years and its ends, and the start with a clock
// outside the calendar's years.
#include "../../src/extras/kalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../../src/extras/uhrzeit.h"
#include "../../src/platform/bios.h"
#include "../../src/platform/grafik.h"
#include "../../src/platform/skript.h"
#include "../../src/platform/uhr.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

namespace {

using namespace std::chrono;

// Easter Sunday by the anonymous Gregorian rule (Meeus/Butcher): another way
// to the date than the one the calendar takes.
sys_days ostern_soll(int j) {
  int a = j % 19, b = j / 100, c = j % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  int m = (a + 11 * h + 22 * l) / 451;
  int monat = (h + l - 7 * m + 114) / 31, tag = (h + l - 7 * m + 114) % 31 + 1;
  return sys_days{year{j} / monat / tag};
}

// The movable feasts: name and distance from Easter Sunday in days.
struct beweglich {
  const char* name;
  int abstand;
};
const beweglich bewegliche[] = {{"Karfreitag", -2},  {"Ostersonntag", 0},   {"Ostermontag", 1},
                                {"Himmelfahrt", 39}, {"Pfingstsonntag", 49}, {"Pfingstmontag", 50},
                                {"Fronleichnam", 60}};

const f_eing* eintrag(const char* name) {
  for (const f_eing& f : f_tage1)
    if (std::strcmp(f.f_name, name) == 0) return &f;
  return nullptr;
}

// A holiday of a month as the test expects it: day, name, and whether it
// is a day off (24 and 31 December are listed, but are not).
struct feiertag {
  int tag;
  std::string name;
  bool frei;
};

// The holidays of a month in the order they are listed: by day, and on the
// same day in the order of the holiday table.
std::vector<feiertag> feiertage_soll(int j, int m) {
  struct datum_name {
    sys_days datum;
    const char* name;
  };
  sys_days ostern = ostern_soll(j);
  std::vector<datum_name> alle = {{sys_days{year{j} / 1 / 1}, "Neujahr"}};
  for (int i = 0; i < 3; ++i) alle.push_back({ostern + days{bewegliche[i].abstand}, bewegliche[i].name});
  alle.push_back({sys_days{year{j} / 5 / 1}, "Maifeiertag"});
  for (int i = 3; i < 7; ++i) alle.push_back({ostern + days{bewegliche[i].abstand}, bewegliche[i].name});
  for (auto [t, mo, name] : std::vector<std::tuple<int, int, const char*>>{{3, 10, "Tag der Einheit"},
                                                                          {24, 12, "Heiligabend"},
                                                                          {25, 12, "1.Weihnachtstag"},
                                                                          {26, 12, "2.Weihnachtstag"},
                                                                          {31, 12, "Silvester"}})
    alle.push_back({sys_days{year{j} / mo / t}, name});
  std::vector<feiertag> f;
  for (const datum_name& d : alle) {
    year_month_day ymd{d.datum};
    if (ymd.month() != month{static_cast<unsigned>(m)}) continue;
    int t = static_cast<int>(static_cast<unsigned>(ymd.day()));
    f.push_back({t, d.name, !(m == 12 && (t == 24 || t == 31))});
  }
  std::stable_sort(f.begin(), f.end(), [](const feiertag& a, const feiertag& b) { return a.tag < b.tag; });
  return f;
}

// The glyphs of the graphics library's 8 x 8 font, learned from the surface,
// so that a picture can be read back as text on the 8-pixel grid.
std::map<std::array<uint8_t, 8>, char>& glyphen8() {
  static std::map<std::array<uint8_t, 8>, char> m;
  return m;
}

void glyphen8_lernen() {
  if (!glyphen8().empty()) return;
  std::string zeichen = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.:-";
  zeichen += '\x8e';  // Ä
  cleardevice();
  settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
  setcolor(15);
  for (size_t i = 0; i < zeichen.size(); ++i) {
    char s[2] = {zeichen[i], 0};
    outtextxy(static_cast<int>(8 * i), 0, s);
    std::array<uint8_t, 8> bits{};
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if (grafik_flaeche[r][8 * i + c]) bits[r] |= static_cast<uint8_t>(0x80 >> c);
    glyphen8().emplace(bits, zeichen[i]);
  }
  glyphen8().emplace(std::array<uint8_t, 8>{}, ' ');
  cleardevice();
}

// n cells of the 8-pixel grid from (x, y) of a picture, every pixel not in
// the background colour counted as ink; '?' for a cell that is no glyph.
std::string text8(const std::vector<uint8_t>& px, int x, int y, int n, int grund = 3) {
  std::string s;
  for (int k = 0; k < n; ++k) {
    std::array<uint8_t, 8> bits{};
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if (px[static_cast<size_t>(y + r) * 640 + x + 8 * k + c] != grund) bits[r] |= static_cast<uint8_t>(0x80 >> c);
    auto g = glyphen8().find(bits);
    s += g == glyphen8().end() ? '?' : g->second;
  }
  return s;
}

// The colour of the ink in n cells from (x, y): -1 for none, -2 for more than one.
int tinte8(const std::vector<uint8_t>& px, int x, int y, int n, int grund = 3) {
  int farbe = -1;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8 * n; ++c) {
      int p = px[static_cast<size_t>(y + r) * 640 + x + c];
      if (p == grund) continue;
      if (farbe != -1 && farbe != p) return -2;
      farbe = p;
    }
  return farbe;
}

const char* const monatsnamen[12] = {"JANUAR", "FEBRUAR", "M\x8eRZ",    "APRIL",   "MAI",      "JUNI",
                                     "JULI",   "AUGUST",  "SEPTEMBER", "OKTOBER", "NOVEMBER", "DEZEMBER"};

std::string gepolstert(const std::string& s, size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

// The three lines of the holiday list below the grid (columns 10 to 72): a
// holiday as "day. name", the next two columns after the name; one that
// would leave less than 25 columns before column 74 starts the next line.
std::vector<std::string> liste_soll(const std::vector<feiertag>& f) {
  std::vector<std::string> z(3, std::string(63, ' '));
  int p = 10, q = 0;
  for (const feiertag& t : f) {
    if (p + 25 > 74) {
      ++q;
      p = 10;
    }
    std::string s = std::to_string(t.tag) + ". " + t.name;
    if (q < 3) z[static_cast<size_t>(q)].replace(static_cast<size_t>(p - 10), s.size(), s);
    p += static_cast<int>(s.size()) + 2;
  }
  return z;
}

// Checks a picture of the calendar against the month as the test computes it.
void monat_pruefen(const std::vector<uint8_t>& px, int j, int m, const std::string& was) {
  ASSERT_EQ(px.size(), 640u * 480u) << was;
  char jahr[8];
  std::snprintf(jahr, sizeof jahr, "%-4d", j);
  EXPECT_EQ(text8(px, 72, 48, 10), gepolstert(monatsnamen[m - 1], 10)) << was;
  EXPECT_EQ(text8(px, 72, 56, 4), jahr) << was;

  year_month ym{year{j}, month{static_cast<unsigned>(m)}};
  int erster = static_cast<int>(weekday{sys_days{ym / 1}}.iso_encoding()) - 1;  // 0 = Monday
  int tage = static_cast<int>(static_cast<unsigned>((ym / last).day()));
  std::vector<feiertag> f = feiertage_soll(j, m);
  for (int zeile = 0; zeile < 6; ++zeile)
    for (int spalte = 0; spalte < 7; ++spalte) {
      int tag = 7 * zeile + spalte - erster + 1;
      int x = 8 * (21 + 3 * spalte), y = 56 + 16 * zeile;
      std::string wo = was + ", Zeile " + std::to_string(zeile) + " Spalte " + std::to_string(spalte);
      if (tag < 1 || tag > tage) {
        EXPECT_EQ(text8(px, x, y, 2), "  ") << wo;
        continue;
      }
      EXPECT_EQ(text8(px, x, y, 2), gepolstert(std::to_string(tag), 2)) << wo;
      bool frei = spalte == 6;
      for (const feiertag& t : f) frei = frei || (t.tag == tag && t.frei);
      EXPECT_EQ(tinte8(px, x, y, 2), frei ? 15 : 0) << wo << ", Tag " << tag;
    }
  std::vector<std::string> liste = liste_soll(f);
  for (int q = 0; q < 3; ++q) {
    EXPECT_EQ(text8(px, 80, 160 + 8 * q, 63), liste[static_cast<size_t>(q)]) << was << ", Liste Zeile " << q;
    if (liste[static_cast<size_t>(q)] != std::string(63, ' ')) {
      EXPECT_EQ(tinte8(px, 80, 160 + 8 * q, 63), 0) << was << ", Liste Zeile " << q;
    }
  }
}

class Kalender : public MitProgramm {
 protected:
  uhr_datum_t datum_vorher{};
  uhr_zeit_t zeit_vorher{};
  std::string v;
  void SetUp() override {
    MitProgramm::SetUp();
    uhr_datum(&datum_vorher);
    uhr_zeit(&zeit_vorher);
    glyphen8_lernen();
    v = neues_verzeichnis("kalender");
  }
  void TearDown() override {
    uhr_datum_setzen(datum_vorher);
    uhr_zeit_setzen(zeit_vorher);
    kal_jahr = min_kal_jahr;  // the calendar's year and its holidays as at the start
    neue_daten();
    MitProgramm::TearDown();
  }
  void uhr_auf(int j, int m, int t) { ASSERT_EQ(uhr_datum_setzen({j, m, t, 0}), 1); }
  // The calendar opened and closed again, with a picture before the first
  // key and after every key of `tasten` (script key names).
  std::vector<std::vector<uint8_t>> bilder(const std::vector<std::string>& tasten) {
    std::string s = "bild " + v + "/0.png\n";
    for (size_t i = 0; i < tasten.size(); ++i)
      s += "taste " + tasten[i] + "\nbild " + v + "/" + std::to_string(i + 1) + ".png\n";
    skript(s + "taste Esc\n");
    auto vorher = flaeche();
    monat_kal();
    EXPECT_EQ(skript_rest(), 0);
    EXPECT_EQ(flaeche(), vorher);  // the window closed again
    std::vector<std::vector<uint8_t>> b;
    for (size_t i = 0; i <= tasten.size(); ++i) b.push_back(png_lesen(v + "/" + std::to_string(i) + ".png"));
    return b;
  }
};

TEST(KalenderOstern, BekannteJahre) {
  struct fall {
    int jahr, tag, monat;
  } faelle[] = {
      {1990, 15, 4}, {2000, 23, 4}, {2018, 1, 4},  {2024, 31, 3}, {2038, 25, 4}, {2049, 18, 4},
      {2050, 10, 4}, {1800, 13, 4}, {2100, 28, 3}, {2200, 6, 4},  {1818, 22, 3}, {2285, 22, 3},
      {1943, 25, 4}, {1954, 18, 4}, {1981, 19, 4}, {2076, 19, 4}, {2008, 23, 3}, {2019, 21, 4},
  };
  for (const fall& f : faelle) {
    ostern_tage(f.jahr);
    const f_eing* o = eintrag("Ostersonntag");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->tag, f.tag) << f.jahr;
    EXPECT_EQ(o->monat, f.monat) << f.jahr;
  }
  // 2024 whole, and Good Friday 2018 in the month before
  struct fest {
    const char* name;
    int tag, monat;
  } feste2024[] = {{"Karfreitag", 29, 3},     {"Ostersonntag", 31, 3},  {"Ostermontag", 1, 4},
                   {"Himmelfahrt", 9, 5},     {"Pfingstsonntag", 19, 5}, {"Pfingstmontag", 20, 5},
                   {"Fronleichnam", 30, 5}};
  ostern_tage(2024);
  for (const fest& f : feste2024) {
    EXPECT_EQ(eintrag(f.name)->tag, f.tag) << f.name;
    EXPECT_EQ(eintrag(f.name)->monat, f.monat) << f.name;
  }
  ostern_tage(2018);
  EXPECT_EQ(eintrag("Karfreitag")->tag, 30);
  EXPECT_EQ(eintrag("Karfreitag")->monat, 3);
}

// Over every year the calendar can page to, the feasts follow from Easter
// as the other rule finds it, and fall on their weekdays; the fixed holidays
// stay as they are.
TEST(KalenderOstern, AlleJahreDesKalenders) {
  for (int j = 1; j <= 9999; ++j) {
    ostern_tage(j);
    sys_days ostern = ostern_soll(j);
    ASSERT_EQ(weekday{ostern}, Sunday) << j;
    for (const beweglich& b : bewegliche) {
      year_month_day soll{ostern + days{b.abstand}};
      const f_eing* f = eintrag(b.name);
      ASSERT_NE(f, nullptr) << b.name;
      ASSERT_EQ(f->tag, static_cast<int>(static_cast<unsigned>(soll.day()))) << b.name << " " << j;
      ASSERT_EQ(f->monat, static_cast<int>(static_cast<unsigned>(soll.month()))) << b.name << " " << j;
    }
  }
  struct fest {
    const char* name;
    int tag, monat;
  } feste[] = {{"Neujahr", 1, 1},           {"Maifeiertag", 1, 5},      {"Tag der Einheit", 3, 10},
               {"Heiligabend", 24, 12},     {"1.Weihnachtstag", 25, 12}, {"2.Weihnachtstag", 26, 12},
               {"Silvester", 31, 12}};
  for (const fest& f : feste) {
    ASSERT_NE(eintrag(f.name), nullptr) << f.name;
    EXPECT_EQ(eintrag(f.name)->tag, f.tag) << f.name;
    EXPECT_EQ(eintrag(f.name)->monat, f.monat) << f.name;
  }
  for (int i = 0; i < anz_f_tage - 1; ++i) EXPECT_EQ(f_tage1[i].flag, 1) << f_tage1[i].f_name;
  EXPECT_EQ(f_tage1[anz_f_tage - 1].tag, -1);
}

TEST(KalenderJahrtag, WochentagUndTagDesJahres) {
  kal_jahr = 2023;  // a February of 28 days in tag_monat: a date of 2024 still counts its own
  neue_daten();
  const sys_days anfang{year{1} / 1 / 1};
  for (int j = 1; j <= 9999; ++j)
    for (unsigned m = 1; m <= 12; ++m) {
      year_month ym{year{j}, month{m}};
      for (year_month_day d : {ym / 1, ym / 15, year_month_day{ym / last}}) {
        int t = static_cast<int>(static_cast<unsigned>(d.day()));
        jahrtag(j, static_cast<int>(m), t);
        std::string wo = std::to_string(t) + "." + std::to_string(m) + "." + std::to_string(j);
        ASSERT_EQ(W_Tag, static_cast<int>(weekday{sys_days{d}}.iso_encoding())) << wo;
        ASSERT_EQ(tage_im_jahr, (sys_days{d} - sys_days{year{j} / 1 / 1}).count() + 1) << wo;
        ASSERT_EQ(gesamt_tage, (sys_days{d} - anfang).count() + 1) << wo;
      }
    }
  // a few by name: 1 January of year 1 a Monday, 29 February 2000 a Tuesday
  jahrtag(1, 1, 1);
  EXPECT_EQ(W_Tag, 1);
  jahrtag(2000, 2, 29);
  EXPECT_EQ(W_Tag, 2);
  EXPECT_EQ(tage_im_jahr, 60);
  jahrtag(2024, 12, 31);
  EXPECT_EQ(tage_im_jahr, 366);
  jahrtag(2100, 12, 31);
  EXPECT_EQ(tage_im_jahr, 365);
  kal_jahr = min_kal_jahr;
  neue_daten();
}

// Each month as it stands, reached from the clock's month or by paging.
TEST_F(Kalender, MonateImBild) {
  struct fall {
    const char* was;
    int jahr, monat, tag;  // the clock
    std::vector<std::string> tasten;
    std::vector<std::pair<int, int>> monate;  // year and month after each step
  } faelle[] = {
      {"September 2024 beginnt am Sonntag", 2024, 9, 15, {}, {{2024, 9}}},
      {"Mai 2024 mit fünf Feiertagen", 2024, 5, 5, {}, {{2024, 5}}},
      {"Mai 2008: Himmelfahrt am Maifeiertag", 2008, 5, 1, {}, {{2008, 5}}},
      {"Dezember 2023: Heiligabend und Silvester am Sonntag", 2023, 12, 1, {}, {{2023, 12}}},
      {"vom Dezember in den Januar", 2024, 12, 10, {"PgDn"}, {{2024, 12}, {2025, 1}}},
      {"vom Januar 1990 zurück in den Dezember 1989", 1990, 1, 20, {"PgUp", "PgDn"},
       {{1990, 1}, {1989, 12}, {1990, 1}}},
      {"Ostern 2018 über zwei Monate", 2018, 3, 20, {"PgDn"}, {{2018, 3}, {2018, 4}}},
      {"zurück durch den Februar 2024 und wieder vor", 2024, 3, 10,
       {"PgUp", "PgUp", "PgUp", "PgDn", "PgDn", "PgDn", "PgDn"},
       {{2024, 3}, {2024, 2}, {2024, 1}, {2023, 12}, {2024, 1}, {2024, 2}, {2024, 3}, {2024, 4}}},
      {"Februar 2000", 2000, 2, 10, {}, {{2000, 2}}},
      {"bis Februar und März 2100", 2050, 1, 10, {"PgDn 601", "PgDn", "PgUp 2"},
       {{2050, 1}, {2100, 2}, {2100, 3}, {2100, 1}}},
      {"ein Jahr zurück in einem Schritt zu je zwölf", 2026, 6, 1, {"PgUp 12", "PgUp 120"},
       {{2026, 6}, {2025, 6}, {2015, 6}}},
  };
  for (const fall& f : faelle) {
    uhr_auf(f.jahr, f.monat, f.tag);
    auto b = bilder(f.tasten);
    ASSERT_EQ(b.size(), f.monate.size()) << f.was;
    for (size_t i = 0; i < b.size(); ++i)
      monat_pruefen(b[i], f.monate[i].first, f.monate[i].second,
                    std::string(f.was) + ", Bild " + std::to_string(i));
  }
}

// The same months by what one sees in them, written out.
TEST_F(Kalender, BekannteMonateAusgeschrieben) {
  // September 2024: the 1st a Sunday, in the last column; the 2nd a Monday
  // at the start of the next line
  uhr_auf(2024, 9, 15);
  auto b = bilder({});
  ASSERT_EQ(b[0].size(), 640u * 480u);
  EXPECT_EQ(text8(b[0], 72, 48, 10), "SEPTEMBER ");
  EXPECT_EQ(text8(b[0], 8 * 39, 56, 2), "1 ");
  EXPECT_EQ(tinte8(b[0], 8 * 39, 56, 2), 15);
  EXPECT_EQ(text8(b[0], 8 * 21, 56, 2), "  ");
  EXPECT_EQ(text8(b[0], 8 * 21, 72, 2), "2 ");
  EXPECT_EQ(tinte8(b[0], 8 * 21, 72, 2), 0);
  EXPECT_EQ(text8(b[0], 8 * 24, 136, 2), "  ");  // no 31st after the 30th, a Monday
  EXPECT_EQ(text8(b[0], 8 * 21, 136, 2), "30");

  // May 2024: Maifeiertag (Wed), Himmelfahrt (Thu 9), Pfingsten (19, 20), Fronleichnam (Thu 30)
  uhr_auf(2024, 5, 5);
  b = bilder({});
  ASSERT_EQ(b[0].size(), 640u * 480u);
  EXPECT_EQ(text8(b[0], 80, 160, 63), gepolstert("1. Maifeiertag  9. Himmelfahrt  19. Pfingstsonntag", 63));
  EXPECT_EQ(text8(b[0], 80, 168, 63), gepolstert("20. Pfingstmontag  30. Fronleichnam", 63));
  EXPECT_EQ(text8(b[0], 80, 176, 63), std::string(63, ' '));
  for (auto [sp, y, tag, farbe] : std::vector<std::tuple<int, int, const char*, int>>{
           {27, 56, "1 ", 15}, {30, 72, "9 ", 15}, {33, 72, "10", 0}, {39, 88, "19", 15},
           {21, 104, "20", 15}, {24, 104, "21", 0}, {30, 120, "30", 15}, {33, 120, "31", 0}})
    EXPECT_EQ(std::make_pair(text8(b[0], 8 * sp, y, 2), tinte8(b[0], 8 * sp, y, 2)), std::make_pair(std::string(tag), farbe))
        << tag;

  // December 2024: Christmas highlighted, Christmas Eve and New Year's Eve (Tuesdays) listed only
  uhr_auf(2024, 12, 10);
  b = bilder({"PgDn"});
  ASSERT_EQ(b[0].size(), 640u * 480u);
  EXPECT_EQ(text8(b[0], 80, 160, 63), gepolstert("24. Heiligabend  25. 1.Weihnachtstag  26. 2.Weihnachtstag", 63));
  EXPECT_EQ(text8(b[0], 80, 168, 63), gepolstert("31. Silvester", 63));
  for (auto [sp, y, tag, farbe] : std::vector<std::tuple<int, int, const char*, int>>{
           {39, 56, "1 ", 15}, {24, 120, "24", 0}, {27, 120, "25", 15}, {30, 120, "26", 15}, {24, 136, "31", 0}})
    EXPECT_EQ(std::make_pair(text8(b[0], 8 * sp, y, 2), tinte8(b[0], 8 * sp, y, 2)), std::make_pair(std::string(tag), farbe))
        << tag;
  // January 2025 after it: the year rewritten, Neujahr on Wednesday, no holiday of December left
  EXPECT_EQ(text8(b[1], 72, 48, 10), "JANUAR    ");
  EXPECT_EQ(text8(b[1], 72, 56, 4), "2025");
  EXPECT_EQ(text8(b[1], 8 * 27, 56, 2), "1 ");
  EXPECT_EQ(tinte8(b[1], 8 * 27, 56, 2), 15);
  EXPECT_EQ(text8(b[1], 80, 160, 63), gepolstert("1. Neujahr", 63));
  EXPECT_EQ(text8(b[1], 80, 168, 63), std::string(63, ' '));

  // February: 28 days in 2100, 29 in 2000 and 2024
  struct fall {
    int jahr;
    const char* tasten;
    int sp29, y29;  // where a 29th would stand
    const char* soll;
  } februar[] = {{2100, "PgDn 601", 21, 120, "  "}, {2000, nullptr, 24, 120, "29"}, {2024, nullptr, 30, 120, "29"}};
  for (const fall& f : februar) {
    if (f.tasten) {
      uhr_auf(2050, 1, 10);
      b = bilder({f.tasten});
    } else {
      uhr_auf(f.jahr, 2, 10);
      b = bilder({});
    }
    ASSERT_EQ(b.back().size(), 640u * 480u) << f.jahr;
    EXPECT_EQ(text8(b.back(), 72, 56, 4), std::to_string(f.jahr));
    EXPECT_EQ(text8(b.back(), 8 * f.sp29, f.y29, 2), f.soll) << f.jahr;
  }
}

// Paging stops at the first month of year 1 and the last of year 9999 with
// the bell, and the view stays as it was; the other way still goes.
TEST_F(Kalender, BlaetternEndetBeiJahrEinsUndJahr9999) {
  struct fall {
    const char* was;
    int jahr, monat;
    const char *hin, *weiter, *zurueck;
    std::pair<int, int> ende, danach;
  } faelle[] = {
      {"zurück bis Januar 1", 1990, 1, "PgUp 23868", "PgUp", "PgDn", {1, 1}, {1, 2}},
      {"vor bis Dezember 9999", 2050, 12, "PgDn 95388", "PgDn", "PgUp", {9999, 12}, {9999, 11}},
  };
  for (const fall& f : faelle) {
    uhr_auf(f.jahr, f.monat, 1);
    unsigned long glocken = bios_glocken_anzahl();
    auto b = bilder({f.hin, f.weiter, f.zurueck});
    EXPECT_EQ(bios_glocken_anzahl(), glocken + 1) << f.was;
    monat_pruefen(b[1], f.ende.first, f.ende.second, f.was);
    EXPECT_EQ(b[2], b[1]) << f.was;  // the bell, nothing else
    monat_pruefen(b[3], f.danach.first, f.danach.second, f.was);
  }
}

// A clock outside 1990-2050: "Falsches Datum", then the date entry, which
// ends only with a valid date; the calendar then shows its month.
TEST_F(Kalender, UhrAusserhalbDerJahreVerlangtEinDatum) {
  struct fall {
    const char* was;
    int jahr, monat, tag;
    bool pruefung;
  } faelle[] = {
      {"1985", 1985, 3, 1, true},   {"2060", 2060, 5, 10, true},  {"1989 am letzten Tag", 1989, 12, 31, true},
      {"2051", 2051, 1, 1, true},   {"1990 am ersten Tag", 1990, 1, 1, false},
      {"2050 am letzten Tag", 2050, 12, 31, false},
  };
  for (const fall& f : faelle) {
    uhr_auf(f.jahr, f.monat, f.tag);
    std::string s;
    if (f.pruefung)
      s = "schirm " + v + "/1.txt\n"                              // the message
          "warte 3000\nschirm " + v + "/2.txt\n"                  // the entry, its fields empty
          "taste Esc\ntext 1\ntaste Enter\ntext 1\ntaste Enter\ntext 2051\ntaste F5\n"
          "schirm " + v + "/3.txt\n"
          "warte 1500\ntext 31\ntaste Enter\ntext 12\ntaste Enter\ntext 1989\ntaste F5\n"
          "schirm " + v + "/4.txt\n"
          "warte 1500\ntext 15\ntaste Enter\ntext 5\ntaste Enter\ntext 2024\ntaste F5\n";
    else
      s = "schirm " + v + "/1.txt\n";
    skript(s + "bild " + v + "/k.png\ntaste Esc\n");
    monat_kal();
    EXPECT_EQ(skript_rest(), 0) << f.was;
    auto s1 = textzeilen(datei_lesen(v + "/1.txt"));
    ASSERT_EQ(s1.size(), 30u) << f.was;
    uhr_datum_t d;
    uhr_datum(&d);
    if (f.pruefung) {
      EXPECT_EQ(s1[29].substr(0, 15), " Falsches Datum") << f.was;
      auto s2 = textzeilen(datei_lesen(v + "/2.txt"));
      ASSERT_EQ(s2.size(), 30u) << f.was;
      EXPECT_EQ(zeichen_ab(s2[13], 45, 18), "Eingabe des Datums") << f.was;
      EXPECT_EQ(zeichen_ab(s2[7], 27, 20), "Neues Datum eingeben") << f.was;
      for (int n : {3, 4}) {
        auto s3 = textzeilen(datei_lesen(v + "/" + std::to_string(n) + ".txt"));
        ASSERT_EQ(s3.size(), 30u) << f.was;
        EXPECT_EQ(zeichen_ab(s3[7], 27, 20), "Falsches Datum      ") << f.was << ", " << n;
      }
      EXPECT_EQ(std::vector<int>({d.jahr, d.monat, d.tag}), std::vector<int>({2024, 5, 15})) << f.was;
      monat_pruefen(png_lesen(v + "/k.png"), 2024, 5, f.was);
    } else {
      EXPECT_EQ(s1[29].find("Falsches Datum"), std::string::npos) << f.was;
      EXPECT_EQ(std::vector<int>({d.jahr, d.monat, d.tag}), std::vector<int>({f.jahr, f.monat, f.tag})) << f.was;
      monat_pruefen(png_lesen(v + "/k.png"), f.jahr, f.monat, f.was);
    }
  }
}

// From the main menu: K opens the calendar on today's month, Z the time and
// date screen.
TEST(KalenderImHauptmenue, KKalenderUndZZeitDatum) {
  programm_bereit();
  glyphen8_lernen();
  auto l = tabelle_laufen("taste Enter\ntext k\nbild k.png\ntaste Esc\ntext z\nschirm z.txt\ntaste Esc\nende\n",
                          {"--datum", "2024-09-10", "--zeit", "08:07"});
  ASSERT_EQ(l.status, 0) << l.fehler;
  auto k = png_lesen(l.verzeichnis + "/k.png");
  monat_pruefen(k, 2024, 9, "Kalender aus dem Hauptmenü");
  auto z = textzeilen(datei_lesen(l.verzeichnis + "/z.txt"));
  ASSERT_EQ(z.size(), 30u);
  EXPECT_EQ(zeichen_ab(z[3], 58, 5), "8:07 ");
  EXPECT_EQ(zeichen_ab(z[5], 56, 10), "Dienstag  ");
  EXPECT_EQ(zeichen_ab(z[7], 56, 3), "10 ");
  EXPECT_EQ(zeichen_ab(z[8], 56, 3), "9  ");
  EXPECT_EQ(zeichen_ab(z[9], 56, 5), "2024 ");
}

}  // namespace
