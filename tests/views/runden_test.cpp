// The tables of the first and the second half of the season: a game in the
// half of its two teams' first or second meeting, each half computed here by
// the rule from zero over its games alone (with the decisions of court and
// office as the tables after a match day count them) and compared with the
// table window's rows and the computed table; the second half refused before
// two teams have met a second time.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/bilanzen.h"
#include "../../src/matchday/saisonwerte.h"
#include "../../src/platform/skript.h"
#include "../../src/views/heimbilanz.h"
#include "../arbeitsstand.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// Four teams (a round of three match days), the fourth not counted; five match days.
const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}}, {"2. Spieltag", "", "", {{1, 2, 1, 1}, {3, 0, 3, 0}}},
    {"3. Spieltag", "", "", {{0, 2, 0, 1}, {1, 3, 2, 2}}}, {"4. Spieltag", "", "", {{1, 0, 3, 0}, {3, 2, 1, 0}}},
    {"5. Spieltag", "", "", {{2, 1, 2, 2}, {0, 3, 4, 0}}},
};
const std::string marken = "   *";

class Runden : public MitProgramm {
 protected:
  void liga(int anzahl) {
    std::vector<spieltag> gespeichert(tage.begin(), tage.begin() + anzahl);
    datei_schreiben(c + "/R.STL", staffeldatei("Runden", teams(4), marken, anzahl));
    datei_schreiben(c + "/R.SPT", spieltagdatei(4, marken, gespeichert));
    ASSERT_EQ(load_stfl_pfad("C:\\R.STL"), 1);
  }
  // A league of four teams with these match days and decisions (LIGA.ENT's text, "" for none).
  void liga_mit(const std::vector<spieltag>& t, const std::string& ent = "") {
    datei_schreiben(c + "/L.STL", staffeldatei("Runden", teams(4), "    ", static_cast<int>(t.size())));
    datei_schreiben(c + "/L.SPT", spieltagdatei(4, "    ", t));
    std::filesystem::remove(c + "/L.ENT");
    if (!ent.empty()) datei_schreiben(c + "/L.ENT", ent);
    skript("text n\n");  // the stored tables as they are: not computed again by the decisions
    ASSERT_EQ(load_stfl_pfad("C:\\L.STL"), 1);
  }
  // The half as the program computes it from the stored season under the
  // open league's rules (*tage: the match days of the half).
  tabellenstand halbserie_gerechnet(bool erste, int* tage) {
    std::vector<spieltag_kopf> koepfe;
    EXPECT_EQ(saisonkoepfe_lesen(&koepfe), 1);
    return halbserie_der_saison(koepfe, regeln_der_liga(), erste, tage);
  }
  // The half computed by the program equals the oracle's, row by row and in
  // its order, and the working match day stays as it was.
  void wie_soll(bool erste, const tabelle& soll, const std::string& was) {
    int tage = -1;
    std::string vorher = arbeitsstand();
    tabellenstand s = halbserie_gerechnet(erste, &tage);
    EXPECT_EQ(std::vector<int>(s.rang, s.rang + 4), soll.second) << was;
    for (int t = 0; t < 4; ++t) {
      const tabstr& r = s.tab[t];
      const zeile& z = soll.first[static_cast<size_t>(t)];
      EXPECT_EQ(std::vector<int>({r.games, r.win, r.unent, r.lost, r.plgoal, r.nggoal, r.plpoint, r.ngpoint}),
                std::vector<int>({z.games, z.win, z.unent, z.lost, z.plgoal, z.nggoal, z.plpoint, z.ngpoint}))
          << was << ", Mannschaft " << t;
      EXPECT_EQ(tabptr[t], &sptgtab[teamnr[t]]) << was;
    }
    EXPECT_EQ(arbeitsstand(), vorher) << was;
  }
  std::vector<std::string> zeigen(int (*ansicht)()) {
    std::string datei = c + "/runde.txt";
    skript("warte 1\nschirm " + datei + "\ntaste Esc\n");
    EXPECT_EQ(ansicht(), 1);
    return textzeilen(datei_lesen(datei));
  }
};

TEST_F(Runden, HinUndRueckrundeNachDerRegel) {
  liga(5);
  struct fall {
    const char* titel;
    int (*ansicht)();
    std::vector<spieltag> ueber;
  } faelle[] = {
      {"Hinrunde", hinrunde, {tage[0], tage[1], tage[2]}},
      {"Rückrunde", rueckrunde, {tage[3], tage[4]}},
  };
  for (const fall& f : faelle) {
    auto s = zeigen(f.ansicht);
    ASSERT_EQ(s.size(), 30u) << f.titel;
    EXPECT_EQ(zeichen_ab(s[0], 1, 9), std::string(f.titel) + (f.titel[0] == 'H' ? " " : "")) << f.titel;
    tabelle soll = tabellen(4, marken, f.ueber).back();  // from zero and team-number order over these days alone
    for (int r = 0; r < 4; ++r) {
      int t = soll.second[static_cast<size_t>(r)];
      const zeile& z = soll.first[static_cast<size_t>(t)];
      EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 7, 6), teams(4)[static_cast<size_t>(t)]) << f.titel << r;
      EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 26, 2), std::to_string(z.games) + " ") << f.titel << r;
      EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 52, 2),
                (z.plpoint < 10 ? " " : "") + std::to_string(z.plpoint))
          << f.titel << r;
    }
  }
}

TEST_F(Runden, DieRueckrundeErstNachDerHinrunde) {
  liga(3);
  std::vector<std::string> texte = meldungsfolge([&] {
    skript("warte 2100\n");
    EXPECT_EQ(rueckrunde(), 0);
  });
  EXPECT_EQ(texte, std::vector<std::string>{" Die Rückrunde hat noch keinen Spieltag"});
  EXPECT_EQ(zeigen(hinrunde).size(), 30u);  // the first round stands with its three match days
}

// A season of four teams whose second match day lacked A - D: it was played
// on a catch-up match day inserted after it, so the first meetings take four
// match days, the second three.
const std::vector<spieltag> mit_nachholtag = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{1, 2, 1, 1}}},
    {"Nachholspiel", "", "", {{0, 3, 3, 0}}},
    {"3. Spieltag", "", "", {{0, 2, 0, 2}, {1, 3, 1, 0}}},
    {"4. Spieltag", "", "", {{1, 0, 1, 1}, {3, 2, 2, 1}}},
    {"5. Spieltag", "", "", {{2, 1, 0, 1}, {3, 0, 1, 2}}},
    {"6. Spieltag", "", "", {{2, 0, 1, 0}, {3, 1, 0, 0}}},
};

TEST_F(Runden, DieHalbserieNachDemTreffenNichtNachDemSpieltag) {
  liga_mit(mit_nachholtag);
  wie_soll(true, halbserie(4, "    ", mit_nachholtag, true), "Hinrunde");
  wie_soll(false, halbserie(4, "    ", mit_nachholtag, false), "Rückrunde");
  // the first round: every game of its four match days, as the table after the fourth
  tabelle hin = halbserie(4, "    ", mit_nachholtag, true), vierter = tabellen(4, "    ", mit_nachholtag)[3];
  EXPECT_EQ(hin.second, vierter.second);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(hin.first[static_cast<size_t>(t)].plpoint, vierter.first[static_cast<size_t>(t)].plpoint);
  // and the window shows it so
  auto s = zeigen(hinrunde);
  ASSERT_EQ(s.size(), 30u);
  tabelle soll = tabellen(4, "    ", mit_nachholtag)[3];
  for (int r = 0; r < 4; ++r) {
    int t = soll.second[static_cast<size_t>(r)];
    EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 7, 6), teams(4)[static_cast<size_t>(t)]) << r;
    EXPECT_EQ(zeichen_ab(s[static_cast<size_t>(4 + r)], 26, 2), "3 ") << r;
  }
  // four match days stored, no second meeting yet: the second half has none
  std::vector<spieltag> vier(mit_nachholtag.begin(), mit_nachholtag.begin() + 4);
  liga_mit(vier);
  std::vector<std::string> texte = meldungsfolge([&] {
    skript("warte 2100\n");
    EXPECT_EQ(rueckrunde(), 0);
  });
  EXPECT_EQ(texte, std::vector<std::string>{" Die Rückrunde hat noch keinen Spieltag"});
  int tage = -1;
  halbserie_gerechnet(false, &tage);
  EXPECT_EQ(tage, 0);
  halbserie_gerechnet(true, &tage);
  EXPECT_EQ(tage, 4);
}

// Awarded games and withdrawals count in the halves as in the tables after a
// match day; a points deduction is no game and stays out of them.
TEST_F(Runden, UrteileZaehlenInDenHalbserien) {
  const std::string abzug = "abzug: datum=01.05.2026; ab=2; mannschaft=1; punkte=3\r\n";
  struct fall {
    const char* was;
    std::string ent;
    std::vector<spielwertung> wertungen;
    std::vector<rueckzug_von> rueckzuege;
  } faelle[] = {
      // B - C 1:1 on the second match day counts 0:2; the second meeting C - B 0:1 counts 3:0
      {"zwei Spielwertungen", abzug + "wertung: datum=01.05.2026; spieltag=2; paarung=1; ergebnis=0:2\r\n"
                                      "wertung: datum=01.05.2026; spieltag=6; paarung=1; ergebnis=3:0\r\n",
       {{1, 0, 0, 2}, {5, 0, 3, 0}}, {}},
      // D withdrawn from the fifth stored match day: D - C, D - A and D - B count 0:2; C withdrawn
      // from the seventh: C - A counts 1:3; D - C before it stands as D's withdrawal counts it
      {"Rückzug ab dem 5. Spieltag", abzug + "rueckzug: datum=01.05.2026; mannschaft=4; ab=5; ergebnis=2:0\r\n"
                                            "rueckzug: datum=01.05.2026; mannschaft=3; ab=7; ergebnis=3:1\r\n",
       {}, {{3, 4, 2, 0}, {2, 6, 3, 1}}},
      // every result of B struck, in both halves
      {"Rückzug, alle Ergebnisse gestrichen", "rueckzug: datum=01.05.2026; mannschaft=2; ab=0\r\n", {}, {{1, -1}}},
  };
  for (const fall& f : faelle) {
    liga_mit(mit_nachholtag, f.ent);
    ASSERT_FALSE(ligaentscheidungen().empty()) << f.was;
    for (bool erste : {true, false})
      wie_soll(erste, halbserie(4, "    ", mit_nachholtag, erste, f.wertungen, f.rueckzuege),
               std::string(f.was) + (erste ? ", Hinrunde" : ", Rückrunde"));
  }
}

}  // namespace
