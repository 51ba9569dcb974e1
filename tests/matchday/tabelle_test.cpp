// The table after a match day: the points, the ranking, a whole season, and
// the tables of later match days brought up to date in the file.
#include "../../src/matchday/saison.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/matchday/tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "../../src/league/dateien.h"
#include "../../src/league/satz.h"
#include "../../src/league/staffel.h"
#include "../../src/league/tafel.h"
#include "../../src/platform/dos.h"
#include "../../src/rules/entscheidungen.h"
#include "../arbeitsstand.h"
#include "../liga_bau.h"
#include "../testhilfe.h"

namespace {

struct spiel {
  int heim, gast, t1, t2;
};

// A league of n teams, marks given, all tables zero, ranking the identity.
void liga(int n, const std::string& marken = "") {
  del_sptg();
  std::memset(sptgtab, 0, sizeof sptgtab);  // the place too, which the reset carries over
  std::memset(alttab, 0, sizeof alttab);
  anzman = n;
  for (int i = 0; i < n; ++i) wertungs_v[i] = i < static_cast<int>(marken.size()) ? marken[i] : ' ';
}

void spieltag(const std::vector<spiel>& spiele) {
  std::memset(sptginh, 0xFF, sizeof sptginh);
  anz_paar = static_cast<int>(spiele.size());
  for (size_t i = 0; i < spiele.size(); ++i)
    sptginh[i] = {static_cast<int16_t>(spiele[i].heim), static_cast<int16_t>(spiele[i].gast),
                  static_cast<int16_t>(spiele[i].t1), static_cast<int16_t>(spiele[i].t2), -1, -1};
}

// The computed table becomes the previous one, as from match day to match day.
void weiter() {
  for (int t = 0; t < 18; ++t) alttab[t] = sptgtab[t];
}

std::vector<int> rangfolge() { return std::vector<int>(teamnr, teamnr + anzman); }

class Tabelle : public ::testing::Test {
 protected:
  void SetUp() override {
    programm_bereit();
    frisch();
  }
};

TEST_F(Tabelle, PunkteUndToreJeErgebnis) {
  struct fall {
    spiel s;
    tabstr heim, gast;  // pltz, plpoint, ngpoint, plgoal, nggoal, win, lost, unent, games
  } faelle[] = {
      {{0, 1, 2, 1}, {0, 3, 0, 2, 1, 1, 0, 0, 1}, {0, 0, 2, 1, 2, 0, 1, 0, 1}},
      {{0, 1, 0, 3}, {0, 0, 2, 0, 3, 0, 1, 0, 1}, {0, 3, 0, 3, 0, 1, 0, 0, 1}},
      {{0, 1, 0, 0}, {0, 1, 1, 0, 0, 0, 0, 1, 1}, {0, 1, 1, 0, 0, 0, 0, 1, 1}},
      {{1, 0, 4, 4}, {0, 1, 1, 4, 4, 0, 0, 1, 1}, {0, 1, 1, 4, 4, 0, 0, 1, 1}},
  };
  for (const fall& f : faelle) {
    liga(2);
    spieltag({f.s});
    maketab();
    EXPECT_EQ(std::memcmp(&sptgtab[f.s.heim], &f.heim, sizeof(tabstr)), 0) << f.s.t1 << ":" << f.s.t2;
    EXPECT_EQ(std::memcmp(&sptgtab[f.s.gast], &f.gast, sizeof(tabstr)), 0) << f.s.t1 << ":" << f.s.t2;
  }
}

TEST_F(Tabelle, SpieleGegenSternMannschaftenZaehlenNicht) {
  liga(3, "  *");
  spieltag({{0, 2, 5, 0}, {2, 1, 0, 1}, {0, 1, 1, 1}});
  maketab();
  EXPECT_EQ(sptgtab[2].games, 0);
  EXPECT_EQ(sptgtab[0].games, 1);  // only the game between 0 and 1
  EXPECT_EQ(sptgtab[0].plgoal, 1);
  EXPECT_EQ(sptgtab[1].plpoint, 1);
}

TEST_F(Tabelle, RangfolgeNachPunktenDifferenzUndToren) {
  struct fall {
    const char* was;
    std::vector<spiel> spiele;
    std::vector<int> rang;
  } faelle[] = {
      {"mehr Punkte vorn", {{0, 1, 0, 1}, {2, 3, 0, 0}}, {1, 2, 3, 0}},
      {"gleiche Punkte: Tordifferenz", {{0, 1, 1, 0}, {2, 3, 3, 0}}, {2, 0, 1, 3}},
      {"gleiche Differenz: mehr Tore (5:3 vor 4:2, 3:5 vor 2:4)", {{0, 1, 4, 2}, {2, 3, 5, 3}}, {2, 0, 3, 1}},
      {"ganz gleich: die Reihenfolge bleibt", {{0, 1, 1, 1}, {2, 3, 1, 1}}, {0, 1, 2, 3}},
      {"ganz gleich, umgekehrt gespielt", {{3, 2, 2, 2}, {1, 0, 2, 2}}, {0, 1, 2, 3}},
  };
  for (const fall& f : faelle) {
    liga(4);
    spieltag(f.spiele);
    maketab();
    EXPECT_EQ(rangfolge(), f.rang) << f.was;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(tabptr[r], &sptgtab[teamnr[r]]) << f.was;
  }
}

TEST_F(Tabelle, MinuspunkteUndPlatzSpielenKeineRolle) {
  liga(4);
  // 0 and 1: both 4 points, 3:1 goals; 0 by two games with more minus points
  alttab[0] = {0, 4, 2, 3, 1, 1, 0, 1, 2};
  alttab[1] = {0, 4, 6, 3, 1, 1, 2, 1, 4};
  alttab[2] = {0, 1, 0, 0, 0, 0, 0, 1, 1};
  alttab[3] = {5, 0, 0, 0, 0, 0, 0, 0, 0};
  spieltag({});
  for (int variante = 0; variante < 2; ++variante) {
    // starting order: 1 before 0, then 0 before 1
    for (int r = 0; r < 4; ++r) teamnr[r] = variante == 0 ? (r == 0 ? 1 : r == 1 ? 0 : r) : r;
    rangzeiger_setzen();
    maketab();
    EXPECT_EQ(rangfolge()[0], variante == 0 ? 1 : 0);
    EXPECT_EQ(sptgtab[3].pltz, 0);  // the place is carried, not computed
  }
}

TEST_F(Tabelle, EineMannschaftUndRaengeDahinter) {
  liga(1);
  spieltag({});
  maketab();
  EXPECT_EQ(teamnr[0], 0);
  liga(3);
  for (int r = 3; r < 18; ++r) teamnr[r] = 17 - r;  // ranks from anzman on are never touched
  spieltag({{2, 1, 1, 0}});
  maketab();
  for (int r = 3; r < 18; ++r) EXPECT_EQ(teamnr[r], 17 - r);
  EXPECT_EQ(rangfolge(), (std::vector<int>{2, 0, 1}));
}

// The computed table against the one the rules give (built by the tests alone).
bool gleich(const liga_bau::tabelle& soll) {
  for (int t = 0; t < anzman; ++t) {
    const tabstr& a = sptgtab[t];
    const liga_bau::zeile& b = soll.first[t];
    if (a.plpoint != b.plpoint || a.ngpoint != b.ngpoint || a.plgoal != b.plgoal || a.nggoal != b.nggoal ||
        a.win != b.win || a.lost != b.lost || a.unent != b.unent || a.games != b.games)
      return false;
  }
  return rangfolge() == soll.second;
}

// The same season for the tests' builder.
std::vector<liga_bau::spieltag> als_spieltage(const std::vector<std::vector<spiel>>& tage) {
  std::vector<liga_bau::spieltag> s;
  for (const auto& spiele : tage) {
    liga_bau::spieltag t;
    for (const spiel& p : spiele) t.spiele.push_back({p.heim, p.gast, p.t1, p.t2});
    s.push_back(t);
  }
  return s;
}

std::vector<std::vector<spiel>> saison(int n, int tage, unsigned saat) {
  std::mt19937 z(saat);
  std::vector<std::vector<spiel>> alle;
  for (int k = 0; k < tage; ++k) {
    std::vector<int> t(n);
    for (int i = 0; i < n; ++i) t[i] = i;
    std::shuffle(t.begin(), t.end(), z);
    std::vector<spiel> spiele;
    for (int i = 0; i + 1 < n && spiele.size() < 9; i += 2)
      spiele.push_back({t[i], t[i + 1], static_cast<int>(z() % 4), static_cast<int>(z() % 4)});
    alle.push_back(spiele);
  }
  return alle;
}

TEST_F(Tabelle, VierzigSpieltageWieNachgerechnet) {
  const std::string marken = "     *            ";
  liga(18, marken);
  auto tage = saison(18, 40, 1994);
  auto soll = liga_bau::tabellen(18, marken, als_spieltage(tage));
  for (size_t k = 0; k < tage.size(); ++k) {
    spieltag(tage[k]);
    maketab();
    ASSERT_TRUE(gleich(soll[k])) << "Spieltag " << k + 1;
    weiter();
  }
}

// The table rule over values: a season of random results stepped through
// tabelle_rechnen from the empty table gives the tables of the rule written
// by the tests (teams not counted and the decisions' awarded games and
// withdrawals included), ranks after the league's stay as they were, and
// the working match day, set to something else entirely, is not read or
// written on the way.
TEST_F(Tabelle, UeberWerteWieNachgerechnetOhneArbeitsspieltag) {
  struct fall {
    const char* was;
    int n, tage;
    std::string marken, ent;
    std::vector<liga_bau::spielwertung> wertungen;
    std::vector<liga_bau::rueckzug_von> rueckzuege;
  } faelle[] = {
      {"18 Mannschaften, 40 Spieltage", 18, 40, std::string(18, ' '), "", {}, {}},
      {"eine nicht gewertet", 11, 30, "    *      ", "", {}, {}},
      {"Spielwertung und Rückzug", 10, 25, std::string(10, ' '),
       "wertung: datum=01.05.2026; spieltag=3; paarung=2; ergebnis=0:2\r\n"
       "rueckzug: datum=01.05.2026; mannschaft=4; ab=12; ergebnis=2:0\r\n",
       {{2, 1, 0, 2}}, {{3, 11, 2, 0}}},
      {"alle Ergebnisse einer Mannschaft gestrichen", 7, 12, std::string(7, ' '),
       "rueckzug: datum=01.05.2026; mannschaft=2; ab=0\r\n", {}, {{1, -1}}},
  };
  unsigned saat = 5;
  for (const fall& f : faelle) {
    tabellenregeln r;
    r.teams = f.n;
    std::memcpy(r.marken, f.marken.data(), f.marken.size());
    ASSERT_EQ(entscheidungen_lesen(f.ent, f.n, &r.entscheidungen), "") << f.was;
    auto tage = saison(f.n, f.tage, ++saat);
    std::vector<liga_bau::spieltag> gezaehlt = als_spieltage(tage);
    for (size_t k = 0; k < gezaehlt.size(); ++k) {
      std::vector<liga_bau::spiel> bleiben;
      for (size_t i = 0; i < tage[k].size(); ++i) {
        liga_bau::spiel g;
        if (liga_bau::nach_urteilen(gezaehlt[k].spiele[i], static_cast<int>(k), static_cast<int>(i), f.wertungen,
                                    f.rueckzuege, &g))
          bleiben.push_back(g);
      }
      gezaehlt[k].spiele = bleiben;
    }
    auto soll = liga_bau::tabellen(f.n, f.marken, gezaehlt);
    liga(3, "***");  // a working league that has nothing to do with it
    for (int t = 0; t < 18; ++t) sptgtab[t] = alttab[t] = {7, 9, 9, 9, 9, 9, 9, 9, 9};
    for (int r18 = 0; r18 < 18; ++r18) teamnr[r18] = alt_teamnr[r18] = 17 - r18;
    rangzeiger_setzen();
    spieltag({{0, 1, 5, 0}});
    const std::string arbeit = arbeitsstand();
    tabellenstand stand = leerer_stand();
    for (size_t k = 0; k < tage.size(); ++k) {
      manergb paare[9];
      std::memset(paare, 0xFF, sizeof paare);
      for (size_t i = 0; i < tage[k].size(); ++i)
        paare[i] = {static_cast<int16_t>(tage[k][i].heim), static_cast<int16_t>(tage[k][i].gast),
                    static_cast<int16_t>(tage[k][i].t1), static_cast<int16_t>(tage[k][i].t2), -1, -1};
      stand = tabelle_rechnen(stand, paare, static_cast<int>(tage[k].size()), static_cast<int>(k), r);
      std::vector<int> rang(stand.rang, stand.rang + f.n);
      ASSERT_EQ(rang, soll[k].second) << f.was << ", Spieltag " << k + 1;
      for (int t = 0; t < f.n; ++t) {
        const tabstr& a = stand.tab[t];
        const liga_bau::zeile& z = soll[k].first[static_cast<size_t>(t)];
        ASSERT_EQ(std::vector<int>({a.pltz, a.plpoint, a.ngpoint, a.plgoal, a.nggoal, a.win, a.lost, a.unent, a.games}),
                  std::vector<int>({0, z.plpoint, z.ngpoint, z.plgoal, z.nggoal, z.win, z.lost, z.unent, z.games}))
            << f.was << ", Spieltag " << k + 1 << ", Mannschaft " << t;
      }
      for (int r18 = f.n; r18 < 18; ++r18) ASSERT_EQ(stand.rang[r18], r18) << f.was;
    }
    EXPECT_TRUE(arbeitsstand() == arbeit) << f.was;
  }
}

// A league on drive C: with its match days in the file, built through the
// program's own saving.
class Verlauf : public Tabelle {
 protected:
  void SetUp() override {
    Tabelle::SetUp();
    std::string stl(stfl_groesse(18), '\0');
    stl[stfl_anzman_ab] = 18;
    datei_schreiben(laufwerk_c() + "/VERLAUF.STL", stl);
    datei_schreiben(laufwerk_c() + "/VERLAUF.SPT", "");
    ASSERT_EQ(load_stfl_pfad("C:\\VERLAUF.STL"), 1);
    liga(18);
  }
  void TearDown() override {
    stfl_flag = 0;
    dos_sperre_loesen();
  }
  void speichern(const std::vector<std::vector<spiel>>& tage) {
    for (const auto& spiele : tage) {
      ASSERT_EQ(load_l_sptg(), 1);
      spieltag(spiele);
      maketab();
      ASSERT_EQ(save_new_sptg(), 1);
    }
  }
};

TEST_F(Verlauf, NachEinerAenderungStimmenAlleSpaeterenTabellen) {
  auto tage = saison(18, 10, 7);
  speichern(tage);
  std::string vorher = datei_lesen(laufwerk_c() + "/VERLAUF.SPT");
  // match day 3 changes in the file: its first game now ends 9:0
  std::string spt = vorher;
  size_t satz = 2 * satz_groesse(18);
  spt[satz + satz_paare_ab + 4] = 9;
  spt[satz + satz_paare_ab + 6] = 0;
  datei_schreiben(laufwerk_c() + "/VERLAUF.SPT", spt);
  dos_staende_vergessen();  // the program takes the file as it is now, as after loading it
  tage[2][0].t1 = 9;
  tage[2][0].t2 = 0;
  ASSERT_EQ(tabellen_nachrechnen(2), 1);
  std::string nachher = datei_lesen(laufwerk_c() + "/VERLAUF.SPT");
  ASSERT_EQ(nachher.size(), vorher.size());
  auto soll = liga_bau::tabellen(18, std::string(18, ' '), als_spieltage(tage));
  for (int k = 0; k < 10; ++k) {
    tabstr t[18];
    int r[18];
    ASSERT_EQ(tabelle_lesen(reinterpret_cast<const uint8_t*>(nachher.data()) + k * satz_groesse(18) + satz_spieltagteil,
                            18, t, r),
              1);
    std::memcpy(sptgtab, t, sizeof t);
    std::memcpy(teamnr, r, sizeof r);
    EXPECT_TRUE(gleich(soll[k])) << "Spieltag " << k + 1;
    // everything but the table part of the records stays as it was
    size_t a = k * satz_groesse(18);
    EXPECT_EQ(nachher.substr(a, satz_spieltagteil), spt.substr(a, satz_spieltagteil)) << k;
    if (k < 2) {
      EXPECT_EQ(nachher.substr(a, satz_groesse(18)), vorher.substr(a, satz_groesse(18))) << k;
    }
  }
}

TEST_F(Verlauf, VomErstenSpieltagAnMitLeererVortabelle) {
  auto tage = saison(18, 3, 11);
  speichern(tage);
  std::string vorher = datei_lesen(laufwerk_c() + "/VERLAUF.SPT");
  for (int t = 0; t < 18; ++t) alttab[t] = {0, 50, 50, 50, 50, 5, 5, 5, 5};  // nothing of this may enter
  ASSERT_EQ(tabellen_nachrechnen(0), 1);
  EXPECT_EQ(datei_lesen(laufwerk_c() + "/VERLAUF.SPT"), vorher);
}

}  // namespace
