// The goal charts: the minute of a goal entry and its interval, the bars at
// their pixels (goals by minute, per team, per match day), the labels and
// the average, the heading printed with the picture, the dot columns of the
// print, and the refusals and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/saisonwerte.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/grafik.h"
#include "../../src/platform/skript.h"
#include "../../src/platform/uhr.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/textschirm.h"
#include "../../src/views/torgrafiken.h"
#include "../liga_bau.h"
#include "../mit_drucker.h"
#include "../mit_programm.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"
#include "bilddruck.h"

using namespace liga_bau;

namespace {

constexpr int schuss = 0, eigentor = 4;

// The picture's pixel at (x, y).
int px_an(const std::vector<uint8_t>& px, int x, int y) { return px[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)]; }

// A bar's front from x links to rechts, rows oben to unten: outlined in
// black, grey inside, nothing of it above its top edge or below its base;
// checked in its middle column. Its value stands in the upper rows of the
// cells from (wert_zl, wert_sp), above the bar's lid; a pixel column black
// from top to bottom there is the side of a taller bar on the left, which
// crosses the value, and is passed over.
void balken_pruefen(const std::vector<uint8_t>& px, int links, int rechts, int oben, int unten, long wert, int wert_zl,
                    int wert_sp, const std::string& was) {
  int x = (links + rechts) / 2;
  EXPECT_EQ(px_an(px, x, oben), color0) << was << ": die obere Kante in y " << oben;
  EXPECT_EQ(px_an(px, x, oben + 1), color7) << was;
  EXPECT_EQ(px_an(px, x, unten - 1), color7) << was;
  EXPECT_EQ(px_an(px, x, unten), color0) << was << ": die untere Kante in y " << unten;
  EXPECT_EQ(px_an(px, x, oben - 1), color15) << was << ": über der Kante";
  EXPECT_EQ(px_an(px, x, unten + 1), color15) << was << ": unter der Kante";
  EXPECT_EQ(px_an(px, links, (oben + unten) / 2), color0) << was << ": die linke Kante in x " << links;
  EXPECT_EQ(px_an(px, rechts, (oben + unten) / 2), color0) << was << ": die rechte Kante in x " << rechts;
  std::string z = std::to_string(wert);
  for (size_t i = 0; i < z.size(); ++i)
    for (int b = 0; b < 8; ++b) {
      int x0 = (wert_sp + static_cast<int>(i)) * 8 + b;
      bool linie = true;
      for (int j = 0; j < 11; ++j) linie = linie && px_an(px, x0, wert_zl * 16 + j) == color0;
      if (linie) continue;
      for (int j = 0; j < 11; ++j) {
        bool soll = chset[static_cast<unsigned char>(z[i]) * 16 + j] & (0x80 >> b);
        if ((px_an(px, x0, wert_zl * 16 + j) == color0) != soll) {
          ADD_FAILURE() << was << ": der Wert " << z << " steht nicht in Zeile " << wert_zl << ", Spalte " << wert_sp;
          return;
        }
      }
    }
}

// Nothing of a bar (no grey, no outline, no value) in the area.
void kein_balken(const std::vector<uint8_t>& px, int x1, int x2, int y1, int y2, const std::string& was) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (px_an(px, x, y) != color15) {
        ADD_FAILURE() << was << ": Farbe " << px_an(px, x, y) << " in (" << x << ", " << y << ")";
        return;
      }
}

class Torgrafiken : public MitDrucker {
 protected:
  void liga(int n, const std::vector<tag>& tage) {
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Grafik", teams(n), "", static_cast<int>(tage.size())));
    datei_schreiben(c + "/LIGA.SPT", spt_bauen(n, tage));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  // A chart with the script lines given at its heading's key wait (after
  // the team choice for the minute chart); the picture as it stood there.
  std::vector<uint8_t> zeigen(void (*grafik)(), const std::string& wahl, const std::string& dabei = "") {
    std::string bild = c + "/grafik.png";
    std::filesystem::remove(bild);
    skript(wahl + "warte 1\nbild " + bild + "\n" + dabei + "taste Esc\n");
    grafik();
    EXPECT_EQ(skript_rest(), 0);
    return png_lesen(bild);
  }
};

// One goal entry of the minute table: its four minute bytes as stored, the
// minute read from them, and its interval ("41 - 45 Minute" is 8; -1 none).
struct minutenfall {
  std::string feld;
  int minute;
  int intervall;
  int art = schuss;
};
const std::vector<minutenfall> minuten = {
    {std::string("45\0\0", 4), 45, 8},   {std::string(" 45\0", 4), 45, 8},  {std::string("45 \0", 4), 45, 8},
    {std::string("46 \0", 4), 46, 9},    {std::string("5  \0", 4), 5, 0},   {std::string("1  \0", 4), 1, 0},
    {std::string("6  \0", 4), 6, 1},     {std::string("90 \0", 4), 90, 17}, {std::string("91 \0", 4), 91, 17},
    {std::string("120\0", 4), 120, 17},  {std::string("0  \0", 4), 0, -1},  {std::string("   \0", 4), 0, -1},
    {std::string(4, '\0'), 0, -1},       {std::string("x5 \0", 4), 0, -1},  {std::string("  7\0", 4), 7, 1},
    {std::string(" 4 5", 4), 4, 0},      {std::string("1234", 4), 1234, 17}, {std::string("86 \0", 4), 86, 17},
    {std::string("85 \0", 4), 85, 16},   {std::string("60 \0", 4), 60, 11, eigentor},
};

// Team A's entries: the first 14 of the table at home on match day 1 with
// an empty player between them (minute 30, not counted), the other six away
// on match day 2 behind an empty row; team B's goal in minute 50 on match
// day 1 is B's alone.
std::vector<tag> minutensaison() {
  std::vector<std::string> heim, gast;
  for (size_t i = 0; i < 14; ++i) heim.push_back(tor(static_cast<int>(i), "1", "0", minuten[i].feld, minuten[i].art));
  heim.insert(heim.begin() + 3, tor(-1, "", "", minute("30"), schuss));
  gast.push_back(kein_tor());
  for (size_t i = 14; i < minuten.size(); ++i)
    gast.push_back(tor(static_cast<int>(i), "0", "1", minuten[i].feld, minuten[i].art));
  return {{{{0, 1, 14, 1}}, {{0, heim}, {1, {tor(3, "1", "1", minute("50"), schuss)}}}},
          {{{1, 0, 0, 6}}, {{1, gast}}}};
}

TEST_F(Torgrafiken, DieMinuteEinesTorsUndIhrIntervall) {
  liga(2, minutensaison());
  // the minutes as the entries hold them, read back from the records
  struct stelle {
    int tag, block, e;
  };
  std::vector<stelle> stellen;
  for (int e = 0; e < 15; ++e)
    if (e != 3) stellen.push_back({0, 0, e});
  for (int e = 1; e <= 6; ++e) stellen.push_back({1, 1, e});
  ASSERT_EQ(stellen.size(), minuten.size());
  std::vector<spieltagstore> tage;
  ASSERT_EQ(saisontore_lesen(&tage), 1);
  ASSERT_EQ(tage.size(), 2u);  // nothing beyond the stored match days
  for (const spieltagstore& t : tage) ASSERT_TRUE(t.gelesen);
  for (size_t i = 0; i < minuten.size(); ++i) {
    const stelle& s = stellen[i];
    torsch_str t = tor_lesen(tage[static_cast<size_t>(s.tag)].tore, s.block, s.e);
    EXPECT_EQ(torminute_wert(t), minuten[i].minute) << "Eintrag " << i;
    EXPECT_EQ(t.tor_sch, static_cast<int>(i)) << "Eintrag " << i;
  }
  EXPECT_EQ(tor_lesen(tage[0].tore, 0, 3).tor_sch, -1);
  EXPECT_EQ(torminute_wert(tor_lesen(tage[0].tore, 0, 3)), 30);
  EXPECT_EQ(tor_lesen(tage[0].tore, 17, 0).tor_sch, -1);  // an unused side's block is empty
  EXPECT_EQ(tor_lesen(tage[1].tore, 1, 0).tor_sch, -1);

  // the chart of A and of B: each interval's total from the table
  std::vector<long> summe_a(18, 0), summe_b(18, 0);
  for (const minutenfall& m : minuten)
    if (m.intervall >= 0) ++summe_a[static_cast<size_t>(m.intervall)];
  summe_b[9] = 1;
  ASSERT_EQ(summe_a, std::vector<long>({3, 2, 0, 0, 0, 0, 0, 0, 3, 1, 0, 1, 0, 0, 0, 0, 1, 5}));
  struct fall {
    int team;
    std::vector<long> summen;
    std::vector<int> hoehen;  // total x 10 / largest + 1 rows, none for 0
  } faelle[] = {
      {0, summe_a, {7, 5, 0, 0, 0, 0, 0, 0, 7, 3, 0, 3, 0, 0, 0, 0, 3, 11}},
      {1, summe_b, {0, 0, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const fall& f : faelle) {
    auto px = zeigen(tore_in_min, (f.team ? "taste PgDn " + std::to_string(f.team) + "\n" : "") + "taste Ins\n");
    ASSERT_EQ(px.size(), 640u * 480u);
    for (int i = 0; i < 18; ++i) {
      std::string was = "Mannschaft " + std::to_string(f.team) + ", Intervall " + std::to_string(i);
      int h = f.hoehen[static_cast<size_t>(i)], links = 8 * (3 + 4 * i), rechts = 8 * (6 + 4 * i) - 1;
      if (h == 0) kein_balken(px, links, rechts, 100, 318, was);
      else balken_pruefen(px, links, rechts, 16 * (19 - h) - 1, 16 * 20 - 1, f.summen[static_cast<size_t>(i)], 18 - h,
                          3 + 4 * i, was);
    }
  }
}

TEST_F(Torgrafiken, ToreProMannschaft) {
  struct fall {
    const char* was;
    int n;
    std::vector<tag> tage;
    std::vector<long> summen;  // goals scored, home and away
    std::vector<int> hoehen;   // total x 12 / largest + 1 rows
    const char* durchschnitt;
  } faelle[] = {
      {"12, 6 und 0", 3, {{{{0, 1, 5, 3}}, {}}, {{{2, 0, 0, 7}}, {}}, {{{1, 2, 3, 0}}, {}}}, {12, 6, 0}, {13, 7, 0},
       "6.0"},
      {"1, 5, 3, 5", 4, {{{{0, 1, 1, 5}, {2, 3, 3, 0}}, {}}, {{{3, 0, 5, 0}}, {}}}, {1, 5, 3, 5}, {3, 13, 8, 13}, "3.5"},
  };
  for (const fall& f : faelle) {
    liga(f.n, f.tage);
    auto px = zeigen(tore_pr_man, "", "schirm " + c + "/grafik.txt\n");
    ASSERT_EQ(px.size(), 640u * 480u) << f.was;
    for (int t = 0; t < f.n; ++t) {
      std::string was = std::string(f.was) + ", Mannschaft " + std::to_string(t);
      int h = f.hoehen[static_cast<size_t>(t)], links = 8 * (3 + 4 * t), rechts = 8 * (6 + 4 * t) - 1;
      if (h == 0) kein_balken(px, links, rechts, 48, 303, was);
      else balken_pruefen(px, links, rechts, 16 * (18 - h) - 1, 16 * 19 - 1, f.summen[static_cast<size_t>(t)], 17 - h,
                          3 + 4 * t, was);
    }
    auto s = textzeilen(datei_lesen(c + "/grafik.txt"));
    ASSERT_EQ(s.size(), 30u);
    EXPECT_EQ(zeichen_ab(s[2], 61, 19), std::string("Durchschnitt:") + gepolstert(f.durchschnitt, 6, ' ')) << f.was;
    uhr_datum_t d;
    uhr_datum(&d);
    std::string datum = std::to_string(d.tag) + "." + std::to_string(d.monat) + "." + std::to_string(d.jahr);
    EXPECT_EQ(zeichen_ab(s[2], 2, static_cast<int>(datum.size()) + 1), datum + " ") << f.was;
  }
}

TEST_F(Torgrafiken, ToreProSpieltagUeber40Spieltage) {
  // match day k has 7k mod 12 goals, split between two games, at home and away
  std::vector<tag> tage;
  std::vector<long> summen;
  for (int k = 0; k < 40; ++k) {
    int tore = 7 * k % 12;
    summen.push_back(tore);
    tage.push_back({{{0, 1, (tore + 1) / 2, 0}, {2, 3, 0, tore / 2}}, {}});
  }
  liga(4, tage);
  auto px = zeigen(tore_pr_sptg, "", "schirm " + c + "/grafik.txt\n");
  ASSERT_EQ(px.size(), 640u * 480u);
  long groesste = *std::max_element(summen.begin(), summen.end());
  ASSERT_EQ(groesste, 11);
  for (int k = 0; k < 40; ++k) {
    std::string was = "Spieltag " + std::to_string(k + 1);
    long h = summen[static_cast<size_t>(k)] == 0 ? 0 : summen[static_cast<size_t>(k)] * 15 / groesste + 1;
    if (h == 0) kein_balken(px, 16 * k + 4, 16 * k + 15, 48, 383, was);
    else balken_pruefen(px, 16 * k, 16 * k + 15, 16 * (23 - static_cast<int>(h)) - 1, 16 * 24 - 1,
                        summen[static_cast<size_t>(k)], 22 - static_cast<int>(h), 2 * k, was);
  }
  EXPECT_EQ(16 * (23 - 16) - 1, 111);  // the largest: 16 rows
  // the numbers: the first digit in row 25, the second in row 26, two columns apart
  auto s = textzeilen(datei_lesen(c + "/grafik.txt"));
  ASSERT_EQ(s.size(), 30u);
  std::string reihe25, reihe26;
  for (int k = 1; k <= 40; ++k) {
    std::string nr = std::to_string(k);
    reihe25 += nr.substr(0, 1) + " ";
    reihe26 += (nr.size() > 1 ? nr.substr(1, 1) : " ") + " ";
  }
  EXPECT_EQ(s[25], reihe25);
  EXPECT_EQ(s[26], reihe26);
  EXPECT_EQ(zeichen_ab(s[25], 18, 1) + zeichen_ab(s[26], 18, 1), "10");
  EXPECT_EQ(zeichen_ab(s[2], 61, 19), "Durchschnitt:5.4   ");  // 216 goals over 40 match days
}

TEST_F(Torgrafiken, DerDurchschnittAlsText) {
  struct fall {
    double wert;
    const char* text;
  } faelle[] = {
      {2.349, "2.3"},    {0.5, ".5"},       {0.06, "0.0"},  {12.0, "12.0"},   {0.0, "0.0"},
      {2.96, "2.9"},     // cut to one decimal, not rounded
      {9.999, "10.0"},   // rounded to hundredths first
      {0.094, "0.0"},    {123.45, "123.4"}, {6.0, "6.0"},   {14.0 / 4, "3.5"},
      {-3.0, "0.0"},     {std::numeric_limits<double>::quiet_NaN(), "0.0"},
  };
  for (const fall& f : faelle) {
    char text[16];
    std::fill(std::begin(text), std::end(text), 'x');
    durchschnitt_text(f.wert, text);
    EXPECT_STREQ(text, f.text) << f.wert;
  }
}

// ---- the heading and the print

TEST_F(Torgrafiken, DieUeberschriftWirdMitgedrucktUndIstDannLeer) {
  treiberdatei td = geliefert("IBM");
  ASSERT_TRUE(td.zellen(34).empty() && td.zellen(35).empty());  // no resolution slot: the set-up below
  struct fall {
    const char* was;
    void (*grafik)();
    std::string wahl;
    bool raender;  // the minute chart sets the margins first
    std::vector<tag> tage;
  } faelle[] = {
      {"Tore in Minuten", tore_in_min, "taste Ins\n", true, minutensaison()},
      {"Tore pro Mannschaft", tore_pr_man, "", false, {{{{0, 1, 5, 3}}, {}}, {{{2, 0, 0, 7}}, {}}}},
      {"Tore pro Spieltag", tore_pr_sptg, "", false, {{{{0, 1, 5, 3}}, {}}, {{{2, 0, 0, 7}}, {}}}},
  };
  for (const fall& f : faelle) {
    SetUp();
    treiber("IBM");
    ASSERT_EQ(drucker_typ, 1);
    liga(3, f.tage);
    skript(f.wahl + "text Kopf der Grafik\ntaste F3\ntaste Esc\n");
    beim_druck b = druck_beobachten(f.grafik);
    EXPECT_EQ(skript_rest(), 0) << f.was;
    ASSERT_EQ(b.px.size(), 640u * 480u) << f.was << ": kein Tick während des Drucks";
    // the heading in black on white in the picture printed
    EXPECT_EQ(zeichen_ab(b.text[2], 14, 45), gepolstert("Kopf der Grafik", 45, ' ')) << f.was;
    EXPECT_EQ(px_an(b.px, 14 * 8, 2 * 16), color15) << f.was;
    EXPECT_EQ(px_an(b.px, 58 * 8 + 7, 2 * 16 + 15), color15) << f.was;
    // the screen from (0, 32) to (631, 463): 18 bands over 946 dot columns
    std::string soll = (f.raender ? td.raender(1, 130) + "\r" : "") + bild_soll(td, b.px, 0, 32, 631, 463);
    std::string ist = gedruckt();
    EXPECT_EQ(ist.size(), soll.size()) << f.was;
    if (ist != soll) ADD_FAILURE() << f.was << ": der Druck weicht ab Byte " << erste_abweichung(ist, soll) << " ab";
    // the next time the chart opens, its heading is empty
    auto px2 = zeigen(f.grafik, f.wahl, "schirm " + c + "/grafik.txt\n");
    auto s = textzeilen(datei_lesen(c + "/grafik.txt"));
    ASSERT_EQ(s.size(), 30u) << f.was;
    EXPECT_EQ(zeichen_ab(s[2], 15, 44), std::string(44, ' ')) << f.was;
    ASSERT_EQ(px2.size(), 640u * 480u) << f.was;
    EXPECT_EQ(px_an(px2, 20 * 8, 2 * 16 + 4), color3) << f.was;
  }
}

TEST_F(Torgrafiken, AbweisungenUndBeschaedigteDateien) {
  const std::vector<tag> drei = {{{{0, 1, 2, 0}}, {{0, {tor(0, "1", "0", minute("10"), schuss)}}}},
                                 {{{1, 0, 1, 1}}, {{1, {tor(1, "1", "1", minute("50"), schuss)}}}},
                                 {{{0, 1, 0, 0}}, {}}};
  enum { keine_tage, spt_fehlt, spt_kurz, tag2_kaputt, drucker_aus };
  struct fall {
    const char* was;
    void (*grafik)();
    std::string wahl;
    int art;
    const char* meldung;
    int rest;  // script actions left: a chart not shown leaves "warte", "bild" and its Esc
  } faelle[] = {
      {"Minuten ohne Spieltag: keine Wahl", tore_in_min, "taste Ins\n", keine_tage, " Noch kein Spieltag eingegeben", 4},
      {"Mannschaften ohne Spieltag", tore_pr_man, "", keine_tage, " Noch kein Spieltag eingegeben", 3},
      {"Spieltage ohne Spieltag", tore_pr_sptg, "", keine_tage, " Noch kein Spieltag eingegeben", 3},
      {"Mannschaften, Spieltagdatei fehlt", tore_pr_man, "", spt_fehlt, " Datei nicht gefunden", 3},
      {"Spieltage, Spieltagdatei fehlt", tore_pr_sptg, "", spt_fehlt, " Datei nicht gefunden", 3},
      {"Minuten, Spieltagdatei fehlt", tore_in_min, "taste Ins\n", spt_fehlt, " Datei nicht gefunden", 3},
      {"Mannschaften, Datei zu kurz", tore_pr_man, "", spt_kurz, " Fehler beim Laden der Daten", 3},
      {"Spieltage, Datei zu kurz", tore_pr_sptg, "", spt_kurz, " Fehler beim Laden der Daten", 3},
      {"Mannschaften, Spieltag 2 beschädigt", tore_pr_man, "", tag2_kaputt,
       " Spieltag 2 der Spieltagdatei ist beschädigt", 3},
      {"Spieltage, Spieltag 2 beschädigt", tore_pr_sptg, "", tag2_kaputt,
       " Spieltag 2 der Spieltagdatei ist beschädigt", 3},
      // the minute chart names the match day and shows the others
      {"Minuten, Spieltag 2 beschädigt", tore_in_min, "taste Ins\n", tag2_kaputt,
       " Spieltag 2 der Spieltagdatei ist beschädigt", 0},
      {"Minuten, Drucker aus", tore_in_min, "taste Ins\ntaste F3\n", drucker_aus, " Drucker nicht einsatzbereit", 0},
  };
  for (const fall& f : faelle) {
    SetUp();
    liga(2, f.art == keine_tage ? std::vector<tag>{} : drei);
    std::string spt = datei_lesen(c + "/LIGA.SPT");
    if (f.art == spt_fehlt) std::filesystem::remove(c + "/LIGA.SPT");
    if (f.art == spt_kurz) datei_schreiben(c + "/LIGA.SPT", spt.substr(0, 2 * satzgroesse(2)));
    if (f.art == tag2_kaputt) {
      spt[satzgroesse(2) + 33] = 30;  // a home team number beyond the two teams
      datei_schreiben(c + "/LIGA.SPT", spt);
    }
    if (f.art == drucker_aus) drucker_sim_zustand("offline");
    std::string bild = c + "/grafik.png";
    std::filesystem::remove(bild);
    wr_char(29, 0, 219, color15, 80);
    std::vector<std::string> texte = meldungsfolge([&] {
      skript(f.wahl + "warte 1\nbild " + bild + "\ntaste Esc\n");
      f.grafik();
    });
    EXPECT_NE(std::find(texte.begin(), texte.end(), f.meldung), texte.end()) << f.was;
    EXPECT_EQ(skript_rest(), f.rest) << f.was;
    if (f.art == tag2_kaputt && f.rest == 0) {
      // match day 1's goal in minute 10 alone: one bar of 11 rows in interval 1, none in interval 9
      auto px = png_lesen(bild);
      ASSERT_EQ(px.size(), 640u * 480u) << f.was;
      balken_pruefen(px, 8 * 7, 8 * 10 - 1, 16 * 8 - 1, 16 * 20 - 1, 1, 7, 7, f.was);
      kein_balken(px, 8 * 39, 8 * 42 - 1, 100, 318, f.was);
    }
    if (f.art == drucker_aus) {
      drucker_sim_zustand("bereit");
      EXPECT_EQ(gedruckt(), "") << f.was;
    }
  }
}

}  // namespace
