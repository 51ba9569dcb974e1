// The scorer lists of one team and of the league: the counting of the goal
// entries (home and away, own goals, gaps between entries), the order of
// equal counts, the names shown, paging, the refusals, a damaged match day,
// and the list's print through a driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/drucker.h"
#include "../../src/platform/skript.h"
#include "../../src/print/hintergrund.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/textschirm.h"
#include "../../src/views/torschuetzen.h"
#include "../liga_bau.h"
#include "../mit_drucker.h"
#include "../mit_programm.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"

using namespace liga_bau;

namespace {

constexpr int schuss = 0, elfmeter = 2, kopfball = 3, eigentor = 4;

std::string t(int spieler, const char* min, int art = schuss) { return tor(spieler, "1", "0", minute(min), art); }

// The season of the lists: four teams, three match days.
//  A: Anna 0, Bert 1, Clara 2 (three names); B: Dora 0, Emil 1;
//  C: three places, Fritz 0, a blank one 1, Gerd 2; D: no names stored.
const std::vector<tag> saison_abcd = {
    {{{0, 1, 3, 2}, {2, 3, 1, 1}},
     {{0, {t(0, "12"), t(1, "40", elfmeter), t(0, "70")}},  // A at home: Anna twice, Bert a penalty
      {1, {t(0, "50"), kein_tor(), t(1, "80")}},            // B away: a gap, then Emil
      {2, {t(0, "10")}},                                    // C at home: Fritz
      {3, {t(5, "20")}}}},                                  // D away: place 6, no name stored
    {{{3, 0, 0, 2}, {1, 2, 1, 1}},
     {{1, {t(0, "33"), t(2, "60", eigentor)}},  // A away: Anna, and an own goal entered for Clara
      {2, {t(1, "5", kopfball)}},               // B at home: Emil
      {3, {t(45, "15")}}}},                     // C away: an index beyond the 40 places
    // C away: the blank place, place 8 beyond the three stored, a negative index
    {{{0, 2, 1, 2}, {1, 3, 0, 0}},
     {{0, {t(1, "88")}},  // A at home: Bert
      {1, {t(1, "30"), t(7, "35"), t(-7, "44")}}}},
};

std::string spielerdatei_abcd() {
  return spielersatz({"Anna Ahorn", "Bert Birke", "Clara Chaos"}) + spielersatz({"Dora Dach", "Emil Esche"}) +
         spielersatz(3, {spielerfeld("Fritz Fink"), spielerfeld(""), spielerfeld("Gerd Gans")}) + spielersatz(0, {});
}

struct zeile {
  std::string name;
  int tore;
  std::string team;
};

// The league list of that season, counted by hand: every entry with a
// player counts for the player entered, whatever its type, in both blocks;
// equal counts in team order, then by index, a team's unknown entries last.
const std::vector<zeile> liga_soll = {
    {"Anna Ahorn", 3, "Team A"},          {"Bert Birke", 2, "Team A"}, {"Emil Esche", 2, "Team B"},
    {"Unbekannter Spieler", 2, "Team C"}, {"Clara Chaos", 1, "Team A"}, {"Dora Dach", 1, "Team B"},
    {"Fritz Fink", 1, "Team C"},          {"(Spieler 2)", 1, "Team C"}, {"(Spieler 8)", 1, "Team C"},
    {"(Spieler 6)", 1, "Team D"},
};

std::string feld(const std::string& s, size_t n) { return gepolstert(s, n, ' '); }

class Torschuetzen : public MitDrucker {
 protected:
  void liga(int n, const std::string& spt, int tage, const std::string& spr) {
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Torjaeger", teams(n), "", tage));
    datei_schreiben(c + "/LIGA.SPT", spt);
    std::filesystem::remove(c + "/LIGA.SPR");
    if (!spr.empty()) datei_schreiben(c + "/LIGA.SPR", spr);
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  void liga_abcd() { liga(4, spt_bauen(4, saison_abcd), 3, spielerdatei_abcd()); }
  // The keys of the team choice on the main screen's list, then Ins.
  static std::string wahl(int team) {
    return (team > 0 ? "taste PgDn " + std::to_string(team) + "\n" : std::string()) + "taste Ins\n";
  }
  // The list of `team` (-1: the league) with the script lines given at its
  // key waits, started from a white message row as the main screen has it.
  void liste(int team, const std::string& dabei) {
    wr_char(29, 0, 219, color15, 80);
    if (team < 0) {
      skript(dabei);
      lies_alle_torsch();
    } else {
      skript(wahl(team) + dabei);
      lies_torsch();
    }
  }
  std::vector<std::string> schirm(const std::string& name) { return textzeilen(datei_lesen(c + "/" + name + ".txt")); }
  std::string schirm_zeile(const std::string& name) { return "schirm " + c + "/" + name + ".txt\n"; }
};

// The rows 3 to 27 of a list screen against the expected rows from `ab`;
// rows below the last are blank.
void seite_pruefen(const std::vector<std::string>& s, const std::vector<zeile>& soll, size_t ab, bool alle,
                   const std::string& was) {
  ASSERT_EQ(s.size(), 30u) << was;
  for (int zl = 3; zl <= 27; ++zl) {
    size_t i = ab + static_cast<size_t>(zl - 3);
    if (i < soll.size()) {
      EXPECT_EQ(zeichen_ab(s[zl], 0, 2), "  ") << was << ", Zeile " << zl;
      EXPECT_EQ(zeichen_ab(s[zl], 2, 23), feld(soll[i].name, 23)) << was << ", Zeile " << zl;
      EXPECT_EQ(zeichen_ab(s[zl], 25, 8), feld(std::to_string(soll[i].tore), 8)) << was << ", Zeile " << zl;
      EXPECT_EQ(zeichen_ab(s[zl], 33, 47), feld(alle ? soll[i].team : "", 47)) << was << ", Zeile " << zl;
    } else {
      EXPECT_EQ(s[zl], std::string(80, ' ')) << was << ", Zeile " << zl;
    }
  }
}

TEST_F(Torschuetzen, ReihenfolgeUndZahlDerToreJeListe) {
  auto von = [](const std::string& team) {
    std::vector<zeile> z;
    for (const zeile& l : liga_soll)
      if (l.team == team) z.push_back(l);
    return z;
  };
  struct fall {
    int team;  // -1: the league list
    std::vector<zeile> soll;
  } faelle[] = {
      {-1, liga_soll},
      {0, von("Team A")},  // Anna 3 (home and away), Bert 2 (a penalty), Clara 1 (an own goal)
      {1, von("Team B")},  // Emil 2 (after the away block's gap) before Dora 1
      {2, von("Team C")},  // the unknown entries of both match days together, then by index
      {3, von("Team D")},
  };
  ASSERT_EQ(von("Team B").size(), 2u);
  for (const fall& f : faelle) {
    std::string was = f.team < 0 ? "Liga" : "Mannschaft " + std::to_string(f.team);
    liga_abcd();
    liste(f.team, schirm_zeile("liste") + "taste Esc\n");
    EXPECT_EQ(skript_rest(), 0) << was;
    auto s = schirm("liste");
    seite_pruefen(s, f.soll, 0, f.team < 0, was);
    if (s.size() != 30u) continue;
    EXPECT_EQ(zeichen_ab(s[0], 29, 16), "Torschützenliste") << was;
    EXPECT_EQ(zeichen_ab(s[0], 46, 18), feld(f.team < 0 ? "" : std::string("Team ") + static_cast<char>('A' + f.team), 18))
        << was;
    EXPECT_EQ(zeichen_ab(s[2], 0, 40),
              feld(f.team < 0 ? "  Spielername           Tore     Mannschaft" : "  Spielername           Tore", 40))
        << was;
  }
}

// A game the league's decisions award keeps its goals out of the list: match
// day 2's first pairing (D-A; A's away block: Anna 33', Clara's own goal 60').
TEST_F(Torschuetzen, EinGewertetesSpielZaehltKeineTore) {
  liga_abcd();
  entscheidung e;
  e.art = entscheidungsart::wertung;
  e.datum = "01.05.2026", e.spieltag = 1, e.paarung = 0, e.tore1 = 2, e.tore2 = 0;
  ligaentscheidungen_setzen({e});
  liste(-1, schirm_zeile("liste") + "taste Esc\n");
  ligaentscheidungen_setzen({});
  const std::vector<zeile> soll = {
      {"Anna Ahorn", 2, "Team A"},          {"Bert Birke", 2, "Team A"}, {"Emil Esche", 2, "Team B"},
      {"Unbekannter Spieler", 2, "Team C"}, {"Dora Dach", 1, "Team B"},  {"Fritz Fink", 1, "Team C"},
      {"(Spieler 2)", 1, "Team C"},         {"(Spieler 8)", 1, "Team C"}, {"(Spieler 6)", 1, "Team D"},
  };
  seite_pruefen(schirm("liste"), soll, 0, true, "Liga mit gewertetem Spiel");
}

TEST_F(Torschuetzen, MehrAls25TorschuetzenSeitenweise) {
  // 26 scorers of team A, one goal each: 15 at home on the first match day,
  // 11 away on the second; their order is the order of the index
  std::vector<std::string> heim, gast;
  for (int i = 0; i < 15; ++i) heim.push_back(t(i, "10"));
  for (int i = 15; i < 26; ++i) gast.push_back(t(i, "20"));
  std::vector<tag> tage = {{{{0, 1, 15, 0}}, {{0, heim}}}, {{{1, 0, 0, 11}}, {{1, gast}}}};
  liga(2, spt_bauen(2, tage), 2, spielersatz({"Anna Ahorn"}) + spielersatz(0, {}));
  std::vector<zeile> soll = {{"Anna Ahorn", 1, "Team A"}};
  for (int i = 1; i < 26; ++i) soll.push_back({"(Spieler " + std::to_string(i + 1) + ")", 1, "Team A"});
  // Pg_Up on the first page, and characters whose codes are those of the
  // keys (I = 73, Q = 81, "=" = 61), do nothing
  liste(-1, "taste PgUp\ntext IQ=\n" + schirm_zeile("s1") + "taste PgDn\n" + schirm_zeile("s2") + "taste PgDn\n" +
                schirm_zeile("s3") + "taste PgUp\n" + schirm_zeile("s4") + "taste Esc\n");
  EXPECT_EQ(skript_rest(), 0);
  auto s1 = schirm("s1"), s2 = schirm("s2"), s3 = schirm("s3"), s4 = schirm("s4");
  seite_pruefen(s1, soll, 0, true, "erste Seite");
  seite_pruefen(s2, soll, 25, true, "zweite Seite");
  EXPECT_EQ(s3, s2) << "Pg_Down auf der letzten Seite";
  EXPECT_EQ(s4, s1) << "Pg_Up zurück";
  EXPECT_EQ(gedruckt(), "") << "das Gleichheitszeichen druckt nicht";
}

// A record that fails the loader's checks is named and counts nothing; the
// other match days are counted as before.
TEST_F(Torschuetzen, EinBeschaedigterSpieltagZaehltNicht) {
  const std::vector<zeile> ohne_tag2 = {
      {"Anna Ahorn", 2, "Team A"},  {"Bert Birke", 2, "Team A"},  {"Dora Dach", 1, "Team B"},
      {"Emil Esche", 1, "Team B"},  {"Fritz Fink", 1, "Team C"},  {"(Spieler 2)", 1, "Team C"},
      {"(Spieler 8)", 1, "Team C"}, {"Unbekannter Spieler", 1, "Team C"}, {"(Spieler 6)", 1, "Team D"},
  };
  struct fall {
    const char* was;
    size_t stelle;  // byte of the second record
    int wert;
    int team;
  } faelle[] = {
      {"Mannschaft 30 in Paarung 1", 33, 30, -1},
      {"Paarungszahl 12", 31, 12, -1},
      {"Gasttore 100 in Paarung 2", 33 + 12 + 6, 100, -1},
      {"Mannschaft -5, Liste von A", 33 + 2, -5, 0},
  };
  for (const fall& f : faelle) {
    std::string spt = spt_bauen(4, saison_abcd);
    size_t p = satzgroesse(4) + f.stelle;
    spt[p] = static_cast<char>(f.wert & 0xFF);
    spt[p + 1] = static_cast<char>((f.wert >> 8) & 0xFF);
    liga(4, spt, 3, spielerdatei_abcd());
    std::vector<std::string> texte =
        meldungsfolge([&] { liste(f.team, "warte 1\n" + schirm_zeile("liste") + "taste Esc\n"); });
    EXPECT_EQ(std::count(texte.begin(), texte.end(), " Spieltag 2 der Spieltagdatei ist beschädigt"), 1) << f.was;
    EXPECT_EQ(skript_rest(), 0) << f.was;
    std::vector<zeile> soll;
    for (const zeile& z : ohne_tag2)
      if (f.team < 0 || z.team == "Team A") soll.push_back(z);
    seite_pruefen(schirm("liste"), soll, 0, f.team < 0, f.was);
  }
}

// A season longer than one read of the match-day file takes (18 teams, 40
// match days, eleven records a read): every side scores once a match day,
// by player k % 3 on match day k. A damaged record inside the second read
// and a file that ends inside the last record each lose exactly their match
// day; every other is counted where it lies.
TEST_F(Torschuetzen, EineLangeSaisonWirdSatzFuerSatzGezaehlt) {
  constexpr int n = 18, tage = 40;
  std::vector<tag> saison_lang;
  for (const spieltag& st : saison(n, tage)) {
    int k = static_cast<int>(saison_lang.size());
    tag tg{st.spiele, {}};
    for (int b = 0; b < n; ++b) tg.tore.push_back({b, {t(k % 3, "10")}});
    saison_lang.push_back(tg);
  }
  std::string spr;
  for (int tm = 0; tm < n; ++tm) {
    std::vector<std::string> namen;
    for (int i = 0; i < 40; ++i) namen.push_back("S" + std::to_string(tm) + "-" + std::to_string(i));
    spr += spielersatz(namen);
  }
  struct fall {
    const char* was;
    bool tag13_kaputt, datei_endet_in_tag40;
  } faelle[] = {
      {"ganz", false, false},
      {"Spieltag 13 beschädigt", true, false},
      {"Datei endet im 40. Spieltag", false, true},
      {"beides", true, true},
  };
  for (const fall& f : faelle) {
    std::string spt = spt_bauen(n, saison_lang);
    liga(n, spt, tage, spr);
    if (f.tag13_kaputt) spt[12 * satzgroesse(n) + 33] = 30;  // team 30 in the first pairing
    if (f.datei_endet_in_tag40) spt.resize(39 * satzgroesse(n) + 226 + 100);
    datei_schreiben(c + "/LIGA.SPT", spt);
    std::vector<std::string> texte =
        meldungsfolge([&] { liste(-1, "warte 1\n" + schirm_zeile("liste") + "taste Esc\n"); });
    // Counted by the rule: per player index, the match days k with k % 3 equal to it that were readable.
    int zahl[3] = {};
    for (int k = 0; k < tage; ++k)
      if (!(f.tag13_kaputt && k == 12) && !(f.datei_endet_in_tag40 && k == 39)) ++zahl[k % 3];
    std::vector<zeile> soll;
    for (int z = 14; z >= 0; --z)
      for (int tm = 0; tm < n; ++tm)
        for (int i = 0; i < 3; ++i)
          if (zahl[i] == z) soll.push_back({"S" + std::to_string(tm) + "-" + std::to_string(i), z, teams(n)[tm]});
    seite_pruefen(schirm("liste"), soll, 0, true, f.was);
    EXPECT_EQ(std::count(texte.begin(), texte.end(), " Spieltag 13 der Spieltagdatei ist beschädigt"),
              f.tag13_kaputt ? 1 : 0)
        << f.was;
    EXPECT_EQ(std::count(texte.begin(), texte.end(), " Spieltag 40 der Spieltagdatei ist beschädigt"),
              f.datei_endet_in_tag40 ? 1 : 0)
        << f.was;
  }
}

TEST_F(Torschuetzen, AbweisungenUndFehlendeNamen) {
  const std::vector<tag> ohne_tore = {{{{0, 1, 0, 0}, {2, 3, 0, 0}}, {{0, {kein_tor(), kein_tor()}}}}};
  enum { keine_tage, keine_tore, ohne_spielerdatei, kaputte_spielerdatei };
  struct fall {
    const char* was;
    int art;
    int team;
    const char* meldung;
    int rest;                 // script actions left: a list not shown leaves its lines, a refusal before the team choice its keys too
    const char* erste_zeile;  // the list's first name, when it is shown
  } faelle[] = {
      {"Liga ohne Spieltag", keine_tage, -1, " Noch kein Spieltag eingegeben", 3, nullptr},
      {"Mannschaft ohne Spieltag: keine Wahl", keine_tage, 1, " Noch kein Spieltag eingegeben", 5, nullptr},
      {"Liga ohne Tore", keine_tore, -1, " Noch keine Torschützen eingegeben", 3, nullptr},
      {"Mannschaft ohne Tore", keine_tore, 1, " Noch keine Torschützen eingegeben", 3, nullptr},
      {"Mannschaft ohne Spielerdatei", ohne_spielerdatei, 0, " Spielerdatei nicht gefunden", 3, nullptr},
      {"Liga ohne Spielerdatei: Platzhalter", ohne_spielerdatei, -1, " Spielerdatei nicht gefunden", 0, "(Spieler 1)"},
      {"Liga, 50 Namen gemeldet", kaputte_spielerdatei, -1, " Spielerdatei beschädigt: nicht alle Namen lesbar", 0,
       "Anna Ahorn"},
      {"Mannschaft, 50 Namen gemeldet", kaputte_spielerdatei, 0, " Spielerdatei beschädigt: nicht alle Namen lesbar",
       0, "Anna Ahorn"},
  };
  for (const fall& f : faelle) {
    if (f.art == keine_tage) liga(4, spt_bauen(4, {}), 0, spielerdatei_abcd());
    if (f.art == keine_tore) liga(4, spt_bauen(4, ohne_tore), 1, spielerdatei_abcd());
    if (f.art == ohne_spielerdatei) liga(4, spt_bauen(4, saison_abcd), 3, "");
    if (f.art == kaputte_spielerdatei) {
      std::string spr = spielerdatei_abcd();
      spr[0] = 50;  // team A's count: more than the 40 places
      liga(4, spt_bauen(4, saison_abcd), 3, spr);
    }
    std::vector<std::string> texte = meldungsfolge([&] { liste(f.team, "warte 1\n" + schirm_zeile("liste") + "taste Esc\n"); });
    EXPECT_NE(std::find(texte.begin(), texte.end(), f.meldung), texte.end()) << f.was;
    // "warte" and "schirm" run at the list's key wait only
    EXPECT_EQ(skript_rest(), f.rest) << f.was;
    if (f.erste_zeile) {
      auto s = schirm("liste");
      ASSERT_EQ(s.size(), 30u) << f.was;
      EXPECT_EQ(zeichen_ab(s[3], 2, 20), feld(f.erste_zeile, 20)) << f.was;
      EXPECT_EQ(zeichen_ab(s[3], 25, 1), "3") << f.was;
    }
  }
}

// The list's print: the set-up codes of the driver, the heading, a line per
// scorer (20-character name, three blanks, the count left-aligned in 12, in
// the league list the 18-character team name), LF CR line ends, a form feed
// after the lines of a single sheet and at the end.
std::string druck_soll(const treiberdatei& t, const std::vector<zeile>& z, int team) {
  std::string s = t.slot(1) + t.mit_zahl(27, t.geometrie(0), false) + t.slot(31) + "\r";
  if (team < 0) {
    s += std::string(24, ' ') + "Torsch\x81tzenliste\n\n\r";
    s += "Spielername           Tore         Mannschaft\n\n\r";
  } else {
    s += std::string(18, ' ') + "Torsch\x81tzenliste " + feld(std::string("Team ") + static_cast<char>('A' + team), 18) +
         "\n\n\r";
    s += "Spielername           Tore\n\n\r";
  }
  int zeilen = 4;
  for (const zeile& l : z) {
    s += feld(l.name, 20) + "   " + feld(std::to_string(l.tore), 12) + (team < 0 ? feld(l.team, 18) : "") + "\n\r";
    if (++zeilen > t.geometrie(3)) {
      s += "\x0C";
      zeilen = 0;
    }
  }
  return s + "\x0C";
}

TEST_F(Torschuetzen, DerDruckDerListe) {
  // 80 scorers, one goal each: A's names, the others' places; more lines than a sheet holds
  std::vector<tag> viele = {{{{0, 1, 10, 10}, {2, 3, 10, 10}}, {}}, {{{0, 2, 10, 10}, {1, 3, 10, 10}}, {}}};
  for (int b = 0; b < 4; ++b) {
    std::vector<std::string> e1, e2;
    for (int i = 0; i < 10; ++i) e1.push_back(t(i, "1")), e2.push_back(t(10 + i, "2"));
    viele[0].tore.push_back({b, e1});
    viele[1].tore.push_back({b, e2});
  }
  std::vector<std::string> a_namen;
  std::vector<zeile> viele_soll;
  for (int i = 0; i < 20; ++i) a_namen.push_back("Spielerin " + std::to_string(i + 1));
  for (int team = 0; team < 4; ++team)
    for (int i = 0; i < 20; ++i)
      viele_soll.push_back({team == 0 ? a_namen[static_cast<size_t>(i)] : "(Spieler " + std::to_string(i + 1) + ")", 1,
                            std::string("Team ") + static_cast<char>('A' + team)});
  std::vector<zeile> nur_c;
  for (const zeile& l : liga_soll)
    if (l.team == "Team C") nur_c.push_back(l);
  struct fall {
    const char* was;
    bool lang;
    int team;
    std::vector<zeile> soll;
  } faelle[] = {
      {"Liga", false, -1, liga_soll},
      {"Mannschaft C", false, 2, nur_c},
      {"80 Zeilen", true, -1, viele_soll},
  };
  for (const char* name : {"IBM", "LASERJET"}) {
    treiberdatei td = geliefert(name);
    for (const fall& f : faelle) {
      SetUp();
      treiber(name);
      if (f.lang) liga(4, spt_bauen(4, viele), 2, spielersatz(a_namen) + spielerdatei(3));
      else liga_abcd();
      liste(f.team, "taste F3\ntaste Esc\n");
      EXPECT_EQ(skript_rest(), 0) << name << ", " << f.was;
      EXPECT_EQ(gedruckt(), druck_soll(td, f.soll, f.team)) << name << ", " << f.was;
    }
  }
}

TEST_F(Torschuetzen, DruckerNichtBereitOderBeschaeftigt) {
  treiber("IBM");
  liga_abcd();
  drucker_sim_zustand("offline");
  std::vector<std::string> texte = meldungsfolge([&] { liste(-1, "taste F3\ntaste Esc\n"); });
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Drucker nicht einsatzbereit"), texte.end());
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "");
  // a job still printing (the printer busy): the message, the list stays,
  // and nothing is added to the job
  SetUp();
  treiber("IBM");
  liga_abcd();
  drucker_sim_zustand("belegt 100000");
  spool_start();
  spool_text("ALT\r\n", 5);
  spool_abgabe();
  texte = meldungsfolge([&] { liste(-1, "taste F3\nwarte 1\n" + schirm_zeile("liste") + "taste Esc\n"); });
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Drucker ist beschäftigt"), texte.end());
  EXPECT_EQ(skript_rest(), 0);
  seite_pruefen(schirm("liste"), liga_soll, 0, true, "nach der Meldung");
  drucker_sim_zustand("bereit");
  EXPECT_EQ(gedruckt(), "ALT\r\n");
}

}  // namespace
