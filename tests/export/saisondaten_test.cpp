// The season gathered for the export from a small league written byte by
// byte: names converted from code page 437 and trimmed, every goal entry
// with its scorer's name as the lists name it, cautions, half times,
// remarks, the stored tables in their order, the home and the away table,
// places, form letters and the scorer list, each against what the rules
// give by hand; a damaged record gives nothing.
#include "../../src/export/saisondaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/satz.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// Four teams, the last marked as not counted; two match days.
//  1: A - B 2:1 (half time 1:1), C - D 0:0     2: B - A 1:1, D - C 3:0
const std::vector<spieltag> tage = {
    {"1. Spieltag", "Platzsperre \x81" "ber Ostern", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{1, 0, 1, 1}, {3, 2, 3, 0}}},
};
const std::vector<std::string> namen = {"M\x81nchen 1860", "Team B", "Team C", "Team D"};

void setzen(std::string& d, int k, unsigned ab, const std::string& neu) {
  d.replace(static_cast<size_t>(k) * satz_groesse(4) + ab, neu.size(), neu);
}

class Saisondaten : public MitProgramm {
 protected:
  std::string spt;
  void SetUp() override {
    MitProgramm::SetUp();
    spt = spieltagdatei(4, "   *", tage);
    setzen(spt, 0, satz_paare_ab + 8, wort(1) + wort(1));  // half time of A - B
    // A at home: J\x81rgen, a gap, then place 7 of a list of two; B away: an index beyond every list
    setzen(spt, 0, satz_tore_ab,
           torbereich({{0, {tor(0, "1", "0", minute("12"), 1), kein_tor(), tor(6, "2", "1", minute("88"), 2)}},
                       {1, {tor(45, "1", "1", minute(" 40"), 3)}}}));
    setzen(spt, 0, satz_verw_ab, kartenbereich({{1, {karte(1, 1, 0, 0, 0), karte(0, 0, 1, 1, 0)}}}));
    setzen(spt, 1, satz_tore_ab, torbereich({{0, {tor(1, "", "", std::string(4, '\0'), -1)}}, {1, {tor(0, "1", "1", minute("90"), 4)}}}));
  }
  int sammeln(saison_export* s) {
    datei_schreiben(c + "/L.STL", staffeldatei("Kreisliga S\x81" "d  ", namen, "   *", 2));
    datei_schreiben(c + "/L.SPT", spt);
    datei_schreiben(c + "/L.SPR", spielersatz({"J\x81rgen Wei\xE1", "Udo"}) + spielersatz({"Bernd"}) + spielerdatei(2));
    if (!load_stfl_pfad("C:\\L.STL")) return -1;
    saisonbild b;
    if (!saison_lesen(&b)) return -1;
    return saison_sammeln(b, s);
  }
};

TEST_F(Saisondaten, DieSaisonWieSieGespeichertIst) {
  saison_export s;
  ASSERT_EQ(sammeln(&s), 1);
  EXPECT_EQ(s.staffel, "Kreisliga Süd");
  ASSERT_EQ(s.mannschaften.size(), 4u);
  EXPECT_EQ(s.mannschaften[0].name, "München 1860");
  EXPECT_EQ(s.mannschaften[0].spieler, (std::vector<std::string>{"Jürgen Weiß", "Udo"}));
  EXPECT_TRUE(s.mannschaften[0].zaehlt);
  EXPECT_FALSE(s.mannschaften[3].zaehlt);
  EXPECT_TRUE(s.mannschaften[2].spieler.empty());

  ASSERT_EQ(s.spieltage.size(), 2u);
  const ex_spieltag& t1 = s.spieltage[0];
  EXPECT_EQ(t1.nr, 1);
  EXPECT_EQ(t1.name, "1. Spieltag");
  EXPECT_EQ(t1.bemerkung1, "Platzsperre über Ostern");
  EXPECT_EQ(t1.bemerkung2, "");
  ASSERT_EQ(t1.spiele.size(), 2u);
  const ex_spiel& ab = t1.spiele[0];
  EXPECT_EQ(std::vector<int>({ab.heim, ab.gast, ab.tore_heim, ab.tore_gast, ab.halb_heim, ab.halb_gast}),
            std::vector<int>({0, 1, 2, 1, 1, 1}));
  EXPECT_EQ(t1.spiele[1].halb_heim, -1);
  // every entry that names a player, also after the gap
  ASSERT_EQ(ab.tore_heim_liste.size(), 2u);
  const ex_tor &erstes = ab.tore_heim_liste[0], &zweites = ab.tore_heim_liste[1];
  EXPECT_EQ(erstes.name, "Jürgen Weiß");
  EXPECT_EQ(erstes.minute, "12");
  EXPECT_EQ(erstes.art_text, "Freistoß");
  EXPECT_EQ(std::vector<int>({erstes.stand_heim, erstes.stand_gast}), std::vector<int>({1, 0}));
  EXPECT_EQ(zweites.name, "(Spieler 7)");
  EXPECT_EQ(zweites.art_text, "Elfmeter");
  ASSERT_EQ(ab.tore_gast_liste.size(), 1u);
  EXPECT_EQ(ab.tore_gast_liste[0].name, "Unbekannter Spieler");
  EXPECT_EQ(ab.tore_gast_liste[0].minute, "40");
  const ex_tor& ohne = s.spieltage[1].spiele[0].tore_heim_liste.at(0);  // B's scorer: nothing else entered
  EXPECT_EQ(ohne.name, "(Spieler 2)");
  EXPECT_EQ(std::vector<int>({ohne.stand_heim, ohne.stand_gast, ohne.art}), std::vector<int>({-1, -1, -1}));
  EXPECT_EQ(ohne.minute, "");
  EXPECT_EQ(ohne.art_text, "");
  ASSERT_EQ(ab.karten_gast.size(), 2u);
  EXPECT_EQ(ab.karten_gast[0].name, "(Spieler 2)");
  EXPECT_TRUE(ab.karten_gast[0].gelb);
  EXPECT_FALSE(ab.karten_gast[0].rot);
  EXPECT_EQ(ab.karten_gast[1].name, "Bernd");
  EXPECT_TRUE(ab.karten_gast[1].zeitstrafe && ab.karten_gast[1].gelb_rot && !ab.karten_gast[1].gelb);

  // the stored table after each match day in its order (games against D do not count)
  auto rangfolge = [](const std::vector<ex_zeile>& z) {
    std::vector<int> r;
    for (const ex_zeile& e : z) r.push_back(e.team);
    return r;
  };
  auto soll = tabellen(4, "   *", tage);
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(rangfolge(s.spieltage[static_cast<size_t>(k)].tabelle), soll[static_cast<size_t>(k)].second) << k;
    for (const ex_zeile& e : s.spieltage[static_cast<size_t>(k)].tabelle) {
      const zeile& z = soll[static_cast<size_t>(k)].first[static_cast<size_t>(e.team)];
      EXPECT_EQ(std::vector<int>({e.spiele, e.siege, e.unentschieden, e.niederlagen, e.tore, e.gegentore, e.pluspunkte,
                                  e.minuspunkte}),
                std::vector<int>({z.games, z.win, z.unent, z.lost, z.plgoal, z.nggoal, z.plpoint, z.ngpoint}))
          << k << " " << e.team;
    }
  }
  EXPECT_EQ(s.spieltage[1].tabelle[0].platz, 1);
  EXPECT_EQ(s.spieltage[1].tabelle[3].platz, 4);

  // home games only, every game counted (also D's): A 2:1 win, B 1:1, C 0:0, D 3:0 win
  ASSERT_EQ(s.heimtabelle.size(), 4u);
  EXPECT_EQ(rangfolge(s.heimtabelle), std::vector<int>({3, 0, 1, 2}));
  EXPECT_EQ(std::vector<int>({s.heimtabelle[0].spiele, s.heimtabelle[0].siege, s.heimtabelle[0].tore,
                              s.heimtabelle[0].pluspunkte}),
            std::vector<int>({1, 1, 3, 3}));
  // each row level on points with the one above says why it stands below
  std::vector<std::string> gruende;
  for (const ex_zeile& z : s.heimtabelle) gruende.push_back(z.grund);
  EXPECT_EQ(gruende, (std::vector<std::string>{"", "Platz 1 vor 2: Tordifferenz +3:+1", "", "Platz 3 vor 4: Tore 1:0"}));
  EXPECT_EQ(s.spieltage[1].tabelle[3].grund, "Platz 3 und 4: in allen Kriterien gleich");
  // away: A 1:1 (1 point), B 1:2 loss, C 0:3 loss, D 0:0 (1 point): A and D level in points and
  // difference, A more goals
  EXPECT_EQ(rangfolge(s.auswaertstabelle), std::vector<int>({0, 3, 1, 2}));
  // match day 2 holds the second meetings of match day 1's teams: the first half is match day 1, the second match day 2
  for (bool erste : {true, false}) {
    tabelle halb = halbserie(4, "   *", tage, erste);
    const std::vector<ex_zeile>& z = erste ? s.hinrunde : s.rueckrunde;
    EXPECT_EQ(rangfolge(z), halb.second) << erste;
    EXPECT_EQ(z.at(0).pluspunkte, halb.first.at(static_cast<size_t>(halb.second[0])).plpoint) << erste;
  }
  // places from the stored rankings, form letters from the results
  for (int k = 0; k < 2; ++k)
    for (int r = 0; r < 4; ++r)
      EXPECT_EQ(s.plaetze.at(static_cast<size_t>(soll[static_cast<size_t>(k)].second[static_cast<size_t>(r)]))
                    .at(static_cast<size_t>(k)),
                r + 1);
  EXPECT_EQ(s.form, (std::vector<std::string>{"sU", "Nu", "uN", "Us"}));
  // the scorer list: one goal each, in slot order (team, then index; a team's unknown entries last)
  std::vector<std::string> liste;
  for (const ex_torschuetze& z : s.torschuetzen)
    liste.push_back(std::to_string(z.team) + ":" + std::to_string(z.spieler) + " " + z.name + " " + std::to_string(z.tore));
  EXPECT_EQ(liste, (std::vector<std::string>{"0:0 Jürgen Weiß 2", "0:6 (Spieler 7) 1", "1:1 (Spieler 2) 1",
                                             "1:40 Unbekannter Spieler 1"}));
}

// Decisions name their match days by position; the export gives each the
// stored name beside it, and the numbers of a result set. The goals of an
// awarded game stay out of the scorer list, as the program's lists leave them.
TEST_F(Saisondaten, EntscheidungenMitDenNamenIhrerSpieltage) {
  setzen(spt, 1, 0, gepolstert("Nachholspiel", 31, '\0'));
  datei_schreiben(c + "/L.ENT",
                  "abzug: datum=14.03.2026; ab=2; mannschaft=2; punkte=3\r\n"
                  "wertung: datum=02.04.2026; spieltag=1; paarung=1; ergebnis=0:2\r\n"
                  "abzug: datum=20.04.2026; ab=30; mannschaft=1; punkte=1\r\n");
  skript("text n\n");  // the stored tables do not count the decisions: left as they are
  saison_export s;
  int gut = sammeln(&s);
  std::filesystem::remove(c + "/L.ENT");
  ASSERT_EQ(gut, 1);
  EXPECT_EQ(s.spieltage.at(1).name, "Nachholspiel");
  ASSERT_EQ(s.entscheidungen.size(), 3u);
  const ex_entscheidung &abzug = s.entscheidungen[0], &wertung = s.entscheidungen[1], &spaet = s.entscheidungen[2];
  EXPECT_EQ(abzug.ab_spieltag, 2);
  EXPECT_EQ(abzug.ab_spieltag_name, std::optional<std::string>("Nachholspiel"));
  EXPECT_EQ(abzug.spieltag_name, std::nullopt);
  EXPECT_EQ(abzug.tore1, -1);
  EXPECT_EQ(wertung.spieltag_name, std::optional<std::string>("1. Spieltag"));
  EXPECT_EQ(wertung.ab_spieltag_name, std::nullopt);
  EXPECT_EQ(wertung.ergebnis, "0:2");
  EXPECT_EQ(wertung.tore1, 0);
  EXPECT_EQ(wertung.tore2, 2);
  EXPECT_EQ(spaet.ab_spieltag, 30);
  EXPECT_EQ(spaet.ab_spieltag_name, std::nullopt);  // not stored yet
  std::vector<std::string> liste;
  for (const ex_torschuetze& z : s.torschuetzen)
    liste.push_back(std::to_string(z.team) + ":" + std::to_string(z.spieler) + " " + z.name + " " + std::to_string(z.tore));
  EXPECT_EQ(liste, (std::vector<std::string>{"0:0 Jürgen Weiß 1", "1:1 (Spieler 2) 1"}));
}

TEST_F(Saisondaten, EinBeschaedigterSpieltagGibtNichts) {
  setzen(spt, 0, satz_paare_ab, wort(30));  // team 30 in the first pairing of match day 1
  saison_export s;
  std::vector<std::string> texte = meldungsfolge([&] { EXPECT_NE(sammeln(&s), 1); });
  EXPECT_NE(std::find(texte.begin(), texte.end(), " Spieltag 1 der Spieltagdatei ist beschädigt"), texte.end());
}

}  // namespace
