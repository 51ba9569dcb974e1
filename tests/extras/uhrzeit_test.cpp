// Date and time: the Gregorian month lengths, the entries of a new date and
// of a new time with their refusals (nothing is set by a refused entry), and
// the "Zeit/Dat." screen before and after both entries. Setting moves only
// the program's own clock.
#include "../../src/extras/uhrzeit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "../../src/platform/skript.h"
#include "../../src/platform/uhr.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

namespace {

using namespace std::chrono;

// Calls `sehen` at every timer tick while `tun` runs.
std::function<void()>* beim_tick = nullptr;
tick_handler tick_vorher = nullptr;
void tick_sehen() {
  if (tick_vorher) tick_vorher();
  (*beim_tick)();
}
void bei_jedem_tick(std::function<void()> sehen, const std::function<void()>& tun) {
  struct mitsehen {  // also when tun ends by the script running out
    explicit mitsehen(std::function<void()>* s) {
      beim_tick = s;
      tick_vorher = tick_vektor_lesen();
      tick_vektor_setzen(tick_sehen);
    }
    ~mitsehen() {
      tick_vektor_setzen(tick_vorher);
      beim_tick = nullptr;
    }
  } an(&sehen);
  tun();
}

// The weekday names as DOS counts them (0 = Sunday).
const char* const wochentage[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
int dos_wochentag(int j, int m, int t) {
  return static_cast<int>(weekday{sys_days{year{j} / m / t}}.c_encoding());
}

// The keys that fill the fields one after the other with Enter, an empty
// text leaving its field empty.
std::string felder(const std::vector<std::string>& werte) {
  std::string s;
  for (size_t i = 0; i < werte.size(); ++i) {
    if (!werte[i].empty()) s += "text " + werte[i] + "\n";
    if (i + 1 < werte.size()) s += "taste Enter\n";
  }
  return s + "taste F5\n";
}

class Uhrzeit : public MitProgramm {
 protected:
  uhr_datum_t datum_vorher{};
  uhr_zeit_t zeit_vorher{};
  std::string v;
  void SetUp() override {
    MitProgramm::SetUp();
    uhr_datum(&datum_vorher);
    uhr_zeit(&zeit_vorher);
    v = neues_verzeichnis("uhrzeit");
  }
  void TearDown() override {
    uhr_datum_setzen(datum_vorher);
    uhr_zeit_setzen(zeit_vorher);
    MitProgramm::TearDown();
  }
  void uhr_auf(int j, int m, int t, int h, int mi) {
    ASSERT_EQ(uhr_datum_setzen({j, m, t, 0}), 1);
    ASSERT_EQ(uhr_zeit_setzen({h, mi, 0, 0}), 1);
  }
  std::vector<std::string> schirm(const std::string& name) { return textzeilen(datei_lesen(v + "/" + name + ".txt")); }
  std::string zeige(const std::string& name) { return "schirm " + v + "/" + name + ".txt\n"; }
  static std::vector<int> datum() {
    uhr_datum_t d;
    uhr_datum(&d);
    return {d.jahr, d.monat, d.tag, d.wochentag};
  }
  static std::vector<int> zeit() {
    uhr_zeit_t z;
    uhr_zeit(&z);
    return {z.stunde, z.minute, z.sekunde};
  }
};

TEST(UhrzeitKalenderregel, SchaltjahreUndMonatslaengen) {
  struct fall {
    int jahr, schalt, februar;
  } faelle[] = {{1900, 0, 28}, {2000, 1, 29}, {2024, 1, 29}, {2100, 0, 28},
                {2023, 0, 28}, {1600, 1, 29}, {1988, 1, 29}, {2400, 1, 29}};
  for (const fall& f : faelle) {
    EXPECT_EQ(ist_schaltjahr(f.jahr), f.schalt) << f.jahr;
    EXPECT_EQ(tage_im_monat(f.jahr, 2), f.februar) << f.jahr;
  }
  for (int j = 1; j <= 9999; ++j) {
    ASSERT_EQ(ist_schaltjahr(j), year{j}.is_leap() ? 1 : 0) << j;
    for (unsigned m = 1; m <= 12; ++m)
      ASSERT_EQ(tage_im_monat(j, static_cast<int>(m)),
                static_cast<int>(static_cast<unsigned>(year_month_day_last{year{j}, month_day_last{month{m}}}.day())))
          << m << "/" << j;
  }
  for (int m : {0, 13, -1}) EXPECT_EQ(tage_im_monat(2024, m), 0) << m;
}

// A refused date shows its message where the prompt stood, sets nothing,
// and the fields start empty again; the entry ends only with a valid date.
TEST_F(Uhrzeit, DatumNurGueltigUndImBereich) {
  struct fall {
    const char* was;
    std::vector<std::string> felder;  // day, month, year
  } abgelehnt[] = {
      {"29. Februar 2023", {"29", "2", "2023"}}, {"31. April", {"31", "4", "2024"}},
      {"1989", {"1", "1", "1989"}},             {"2051", {"1", "1", "2051"}},
      {"Tag 0", {"0", "5", "2024"}},            {"Tag 32", {"32", "1", "2024"}},
      {"Monat 0", {"1", "0", "2024"}},          {"Monat 13", {"1", "13", "2024"}},
      {"29. Februar 2100", {"29", "2", "2100"}}, {"Tag leer", {"", "5", "2024"}},
      {"Jahr leer", {"1", "5", ""}},            {"ein Doppelpunkt im Tag", {"1:", "5", "2024"}},
      {"ein Semikolon im Jahr", {"1", "5", "20;4"}},
  };
  for (const fall& f : abgelehnt) {
    uhr_auf(2025, 6, 15, 10, 0);
    std::vector<std::vector<int>> beim_fehler;  // the clock while the refusal stood
    skript(zeige("anfang") + "warte 3000\n" + zeige("leer") + felder(f.felder) + zeige("fehler") + "warte 1500\n" +
           zeige("wieder") + felder({"29", "2", "2024"}));
    bei_jedem_tick(
        [&] {
          if (schirmtext(7, 27, 14) == "Falsches Datum") beim_fehler.push_back(datum());
        },
        [] { neu_datum(); });
    EXPECT_EQ(skript_rest(), 0) << f.was;
    auto anfang = schirm("anfang"), leer = schirm("leer"), fehler = schirm("fehler"), wieder = schirm("wieder");
    ASSERT_EQ(anfang.size(), 30u) << f.was;
    ASSERT_EQ(fehler.size(), 30u) << f.was;
    // the current date in the fields, then the fields empty
    EXPECT_EQ(zeichen_ab(anfang[9], 27, 10), "Tag:   15 ") << f.was;
    EXPECT_EQ(zeichen_ab(anfang[10], 27, 10), "Monat: 6  ") << f.was;
    EXPECT_EQ(zeichen_ab(anfang[11], 27, 12), "Jahr:  2025 ") << f.was;
    EXPECT_EQ(zeichen_ab(anfang[7], 27, 20), "Neues Datum eingeben") << f.was;
    EXPECT_EQ(zeichen_ab(leer[9], 35, 1) + zeichen_ab(leer[10], 34, 2) + zeichen_ab(leer[11], 34, 4),
              std::string(7, ' '))  // the cursor stands on the first cell
        << f.was;
    EXPECT_EQ(zeichen_ab(fehler[7], 27, 20), "Falsches Datum      ") << f.was;
    EXPECT_EQ(zeichen_ab(wieder[7], 27, 20), "Neues Datum eingeben") << f.was;
    EXPECT_EQ(zeichen_ab(wieder[9], 35, 1) + zeichen_ab(wieder[10], 34, 2) + zeichen_ab(wieder[11], 34, 4),
              std::string(7, ' '))  // the cursor stands on the first cell
        << f.was;
    ASSERT_FALSE(beim_fehler.empty()) << f.was;
    for (const auto& d : beim_fehler) EXPECT_EQ(d, std::vector<int>({2025, 6, 15, 0})) << f.was;  // a Sunday
    EXPECT_EQ(datum(), std::vector<int>({2024, 2, 29, dos_wochentag(2024, 2, 29)})) << f.was;
    EXPECT_EQ(zeit()[0], 10) << f.was;  // setting the date keeps the time of day
  }

  struct gut {
    const char* was;
    std::string tasten;
    std::vector<int> datum;  // year, month, day
  } angenommen[] = {
      {"29. Februar 2024", felder({"29", "2", "2024"}), {2024, 2, 29}},
      {"29. Februar 2000", felder({"29", "2", "2000"}), {2000, 2, 29}},
      {"erster Tag des Bereichs", felder({"1", "1", "1990"}), {1990, 1, 1}},
      {"letzter Tag des Bereichs", felder({"31", "12", "2050"}), {2050, 12, 31}},
      {"führende Nullen", felder({"01", "09", "2024"}), {2024, 9, 1}},
      // Up and Down move between the fields, but not before the first nor past the last
      {"mit Auf und Ab", "text 2\ntaste Up\ntext 9\ntaste Down\ntaste Down\ntext 202\ntaste Down\ntext 4\n"
                         "taste Up\ntext 2\ntaste F5\n", {2024, 2, 29}},
  };
  for (const gut& g : angenommen) {
    uhr_auf(2025, 6, 15, 10, 0);
    skript("warte 3000\n" + g.tasten);
    neu_datum();
    EXPECT_EQ(skript_rest(), 0) << g.was;
    EXPECT_EQ(datum(), std::vector<int>({g.datum[0], g.datum[1], g.datum[2],
                                         dos_wochentag(g.datum[0], g.datum[1], g.datum[2])}))
        << g.was;
    int wt, j, m, t;  // and the DOS-style service reads the same
    lies_datum(&wt, &j, &m, &t);
    EXPECT_EQ(std::vector<int>({j, m, t, wt}), datum()) << g.was;
  }
}

TEST_F(Uhrzeit, UhrzeitNurGueltig) {
  struct fall {
    const char* was;
    std::vector<std::string> felder;  // hour, minute
  } abgelehnt[] = {
      {"24:00", {"24", "00"}}, {"12:60", {"12", "60"}}, {"99:99", {"99", "99"}},
      {"Stunde leer", {"", "30"}}, {"Minute leer", {"8", ""}}, {"ein Doppelpunkt", {"1:", "05"}},
  };
  for (const fall& f : abgelehnt) {
    uhr_auf(2025, 6, 15, 10, 20);
    std::vector<std::vector<int>> beim_fehler;
    skript(zeige("anfang") + "warte 3000\n" + zeige("leer") + felder(f.felder) + zeige("fehler") + "warte 1500\n" +
           zeige("wieder") + felder({"23", "59"}));
    bei_jedem_tick(
        [&] {
          if (schirmtext(7, 27, 15) == "Falsche Uhrzeit") beim_fehler.push_back(zeit());
        },
        [] { neu_uhrzeit(); });
    EXPECT_EQ(skript_rest(), 0) << f.was;
    auto anfang = schirm("anfang"), leer = schirm("leer"), fehler = schirm("fehler"), wieder = schirm("wieder");
    ASSERT_EQ(anfang.size(), 30u) << f.was;
    ASSERT_EQ(fehler.size(), 30u) << f.was;
    EXPECT_EQ(zeichen_ab(anfang[13], 45, 19), "Eingabe der Uhrzeit") << f.was;
    EXPECT_EQ(zeichen_ab(anfang[9], 27, 11), "Stunde: 10 ") << f.was;
    EXPECT_EQ(zeichen_ab(anfang[10], 27, 11), "Minute: 20 ") << f.was;
    EXPECT_EQ(zeichen_ab(anfang[7], 27, 22), "Neue Uhrzeit eingeben ") << f.was;
    EXPECT_EQ(zeichen_ab(leer[9], 36, 1) + zeichen_ab(leer[10], 35, 2), "   ") << f.was;  // the cursor on 35
    EXPECT_EQ(zeichen_ab(fehler[7], 27, 22), "Falsche Uhrzeit       ") << f.was;
    EXPECT_EQ(zeichen_ab(wieder[7], 27, 22), "Neue Uhrzeit eingeben ") << f.was;
    ASSERT_FALSE(beim_fehler.empty()) << f.was;
    for (const auto& z : beim_fehler) {
      EXPECT_EQ(z[0], 10) << f.was;
      EXPECT_EQ(z[1], 20) << f.was;
    }
    EXPECT_EQ(zeit(), std::vector<int>({23, 59, 1})) << f.was;
    EXPECT_EQ(datum(), std::vector<int>({2025, 6, 15, 0})) << f.was;  // the date stays
  }

  struct gut {
    std::vector<std::string> felder;
    std::vector<int> zeit;
  } angenommen[] = {{{"23", "59"}, {23, 59, 1}}, {{"0", "0"}, {0, 0, 1}}, {{"7", "5"}, {7, 5, 1}},
                    {{"00", "09"}, {0, 9, 1}}};
  for (const gut& g : angenommen) {
    uhr_auf(2025, 6, 15, 10, 20);
    skript("warte 3000\n" + felder(g.felder));
    neu_uhrzeit();
    EXPECT_EQ(skript_rest(), 0) << g.felder[0] << ":" << g.felder[1];
    EXPECT_EQ(zeit(), g.zeit) << g.felder[0] << ":" << g.felder[1];
    int h, mi;
    lies_uhrzeit(&h, &mi);
    EXPECT_EQ(std::vector<int>({h, mi, 1}), g.zeit);
  }
}

// "Zeit/Dat.": the time at row 3 from column 58, the weekday and the date in
// rows 5, 7, 8 and 9 from column 56; F5 and F6 set them and the screen shows
// the new values with nothing of the old ones left; '?' and '@' (the codes
// of F5 and F6 as characters) do nothing.
TEST_F(Uhrzeit, ZeitUndDatumImSchirm) {
  uhr_auf(2024, 2, 29, 23, 58);
  skript(zeige("1") + "text ?@\n" + zeige("2") + "taste F5\nwarte 3000\n" + felder({"9", "05"}) + zeige("3") +
         "taste F6\nwarte 3000\n" + felder({"1", "3", "2025"}) + zeige("4") + "taste Esc\n");
  auto vorher = flaeche();
  lies_uhr_dat();
  EXPECT_EQ(skript_rest(), 0);
  EXPECT_EQ(flaeche(), vorher);  // the window closed again
  struct soll {
    const char* schirm;
    const char *uhr, *wochentag, *tag, *monat, *jahr;
  } schirme[] = {
      {"1", "23:58", "Donnerstag", "29", "2 ", "2024"},
      {"2", "23:58", "Donnerstag", "29", "2 ", "2024"},
      {"3", "9:05 ", "Donnerstag", "29", "2 ", "2024"},
      {"4", "9:05 ", "Samstag   ", "1 ", "3 ", "2025"},
  };
  // the weekday names found independently of the program
  ASSERT_EQ(std::string(wochentage[dos_wochentag(2024, 2, 29)]), "Donnerstag");
  ASSERT_EQ(std::string(wochentage[dos_wochentag(2025, 3, 1)]), "Samstag");
  for (const soll& s : schirme) {
    auto z = schirm(s.schirm);
    ASSERT_EQ(z.size(), 30u) << s.schirm;
    EXPECT_EQ(zeichen_ab(z[3], 58, 5), s.uhr) << s.schirm;
    EXPECT_EQ(zeichen_ab(z[5], 56, 10), s.wochentag) << s.schirm;
    EXPECT_EQ(zeichen_ab(z[7], 56, 2), s.tag) << s.schirm;
    EXPECT_EQ(zeichen_ab(z[8], 56, 2), s.monat) << s.schirm;
    EXPECT_EQ(zeichen_ab(z[9], 56, 4), s.jahr) << s.schirm;
    EXPECT_EQ(zeichen_ab(z[13], 45, 18).find("Eingabe"), std::string::npos) << s.schirm;  // no entry open
  }
  EXPECT_EQ(datum(), std::vector<int>({2025, 3, 1, 6}));
  EXPECT_EQ(zeit()[0], 9);
  EXPECT_EQ(zeit()[1], 5);
}

}  // namespace
