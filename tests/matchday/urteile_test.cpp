// The decisions of court and office in the stored tables: each case's
// rankings and points after every match day worked out by hand; removing the
// decisions gives back the match-day file of before; a failed save changes
// nothing; a damaged decisions file leaves the results as played.
#include "../../src/matchday/urteile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/league/tafel.h"
#include "../../src/matchday/einfuegen.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/matchday/tabellenfenster.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../szenario/lauf.h"
#include "../testhilfe.h"
#include "../rules/entscheidung_ausgabe.h"

using namespace liga_bau;


namespace {

// Teams A 0, B 1, C 2, D 3. As played: after match day 3 A has 7 points
// (3:0), D 5 (2:1), C 2 (3:4), B 1 (2:5).
const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 0}, {2, 3, 1, 1}}},
    {"2. Spieltag", "", "", {{0, 2, 1, 0}, {1, 3, 0, 1}}},
    {"3. Spieltag", "", "", {{0, 3, 0, 0}, {1, 2, 2, 2}}},
};

entscheidung neu(entscheidungsart art) {
  entscheidung e;
  e.art = art;
  e.datum = "01.05.2026";
  e.grund = "Test";
  return e;
}
entscheidung abzug(int t, int punkte, int ab) {
  entscheidung e = neu(entscheidungsart::abzug);
  e.mannschaft = t, e.punkte = punkte, e.ab = ab;
  return e;
}
entscheidung wertung(int tag, int slot, int t1, int t2) {
  entscheidung e = neu(entscheidungsart::wertung);
  e.spieltag = tag, e.paarung = slot, e.tore1 = t1, e.tore2 = t2;
  return e;
}
entscheidung rueckzug(int t, int ab) {
  entscheidung e = neu(entscheidungsart::rueckzug);
  e.mannschaft = t, e.ab = ab, e.tore1 = 2, e.tore2 = 0;
  return e;
}

int wort_bei(const std::string& d, size_t ab) {
  return static_cast<int16_t>(static_cast<uint8_t>(d[ab]) | static_cast<uint8_t>(d[ab + 1]) << 8);
}
// The ranking and the plus points by team stored for match day k.
std::vector<int> rang_von(const std::string& spt, int k) {
  std::vector<int> r;
  for (int i = 0; i < 4; ++i) r.push_back(wort_bei(spt, k * satzgroesse(4) + 5410 + 72 + 2 * i));
  return r;
}
std::vector<int> punkte_von(const std::string& spt, int k) {
  std::vector<int> p;
  for (int t = 0; t < 4; ++t) p.push_back(wort_bei(spt, k * satzgroesse(4) + 5410 + 18 * t + 2));
  return p;
}

class Urteile : public MitProgramm {
 protected:
  void ablegen(const std::string& ent = "", const std::string& wrt = "") {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Urteile", teams(4), "", 3));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", tage));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(4));
    std::filesystem::remove(c + "/LIGA.ENT");
    std::filesystem::remove(c + "/LIGA.WRT");
    if (!ent.empty()) datei_schreiben(c + "/LIGA.ENT", ent);
    if (!wrt.empty()) datei_schreiben(c + "/LIGA.WRT", wrt);
    // the tables as the fixture stores them: "no" to computing them again by rules put there by hand
    skript("text n\n");
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  std::string datei(const char* name) { return datei_lesen(c + "/" + name); }
  // The oracle of a changed season: its match days as files (as entered so),
  // then given the decisions; the match-day file that gives.
  std::string mit_entscheidungen(const std::vector<spieltag>& t, const std::vector<entscheidung>& liste) {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Urteile", teams(4), "", static_cast<int>(t.size())));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", t));
    std::filesystem::remove(c + "/LIGA.ENT");
    if (load_stfl_pfad("C:\\LIGA.STL") != 1 || ligaentscheidungen_uebernehmen(liste) != 1) return "<nicht geladen>";
    return datei("LIGA.SPT");
  }
  bool da(const char* name) { return std::filesystem::exists(c + "/" + name); }
};

TEST_F(Urteile, JederFallInDenTabellenAbSeinemSpieltag) {
  struct fall {
    const char* was;
    std::vector<entscheidung> liste;
    std::vector<std::vector<int>> raenge, punkte;  // per match day
  } faelle[] = {
      {"keine", {}, {{0, 2, 3, 1}, {0, 3, 2, 1}, {0, 3, 2, 1}}, {{3, 0, 1, 1}, {6, 0, 1, 4}, {7, 1, 2, 5}}},
      // A on 4 points falls below D on 5; the match days before stay
      {"3 Punkte Abzug für A ab dem 3. Spieltag", {abzug(0, 3, 2)},
       {{0, 2, 3, 1}, {0, 3, 2, 1}, {3, 0, 2, 1}}, {{3, 0, 1, 1}, {6, 0, 1, 4}, {4, 1, 2, 5}}},
      // B-D 0:1 counts 2:0: B 3 points after match day 2; C (1:2) above D (1:3)
      {"B gegen D am 2. Spieltag 2:0 gewertet", {wertung(1, 1, 2, 0)},
       {{0, 2, 3, 1}, {0, 1, 2, 3}, {0, 1, 2, 3}}, {{3, 0, 1, 1}, {6, 3, 1, 1}, {7, 4, 2, 2}}},
      // every game of B struck: after match day 1 only C and D have a point
      {"B zurückgezogen, alle Ergebnisse gestrichen", {rueckzug(1, -1)},
       {{2, 3, 0, 1}, {0, 3, 2, 1}, {0, 3, 2, 1}}, {{0, 0, 1, 1}, {3, 0, 1, 1}, {4, 0, 1, 2}}},
      // before its date B's results stand; B-C 2:2 on match day 3 counts 0:2
      {"B zurückgezogen ab dem 3. Spieltag", {rueckzug(1, 2)},
       {{0, 2, 3, 1}, {0, 3, 2, 1}, {0, 3, 2, 1}}, {{3, 0, 1, 1}, {6, 0, 1, 4}, {7, 0, 4, 5}}},
      {"ein Abzug für einen Spieltag, den es noch nicht gibt, wirkt noch nicht", {abzug(3, 2, 3)},
       {{0, 2, 3, 1}, {0, 3, 2, 1}, {0, 3, 2, 1}}, {{3, 0, 1, 1}, {6, 0, 1, 4}, {7, 1, 2, 5}}},
  };
  for (const fall& f : faelle) {
    ablegen();
    const std::string ohne = datei("LIGA.SPT");
    ASSERT_EQ(ligaentscheidungen_uebernehmen(f.liste), 1) << f.was;
    std::string spt = datei("LIGA.SPT");
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(rang_von(spt, k), f.raenge[static_cast<size_t>(k)]) << f.was << ", Spieltag " << k + 1;
      EXPECT_EQ(punkte_von(spt, k), f.punkte[static_cast<size_t>(k)]) << f.was << ", Spieltag " << k + 1;
    }
    // the pairings keep their results as played
    for (int k = 0; k < 3; ++k) EXPECT_EQ(spt.substr(k * satzgroesse(4), 5410), ohne.substr(k * satzgroesse(4), 5410)) << f.was;
    EXPECT_EQ(da("LIGA.ENT"), !f.liste.empty()) << f.was;
    if (!f.liste.empty()) {
      // loaded again, the league has the same decisions
      ablegen(datei("LIGA.ENT"));
      EXPECT_EQ(ligaentscheidungen(), f.liste) << f.was;
      // and none again: the file of before
      ASSERT_EQ(ligaentscheidungen_uebernehmen({}), 1) << f.was;
      EXPECT_EQ(datei("LIGA.SPT"), ohne) << f.was;
      EXPECT_FALSE(da("LIGA.ENT")) << f.was;
    }
  }
}

// A league with a profile ranks with the points deducted: D, 5 points
// taken on match day 3, falls from second to last (0 points, below B's 1).
TEST_F(Urteile, AbzugUnterEinemProfil) {
  ablegen(entscheidungen_text({abzug(3, 5, 2)}), "kriterien: punkte, direkter_vergleich, tordifferenz, tore\r\n");
  ASSERT_NE(ligaprofil(), nullptr);
  ASSERT_EQ(ligaentscheidungen_uebernehmen(ligaentscheidungen()), 1);
  std::string spt = datei("LIGA.SPT");
  EXPECT_EQ(rang_von(spt, 1), (std::vector<int>{0, 3, 2, 1}));
  EXPECT_EQ(rang_von(spt, 2), (std::vector<int>{0, 2, 1, 3}));
  EXPECT_EQ(punkte_von(spt, 2), (std::vector<int>{7, 1, 2, 0}));
}

// A match day deleted: the decisions follow their match days, an awarded
// game of the deleted one goes, and the files are those of the shorter
// season saved with the decisions as they now are.
TEST_F(Urteile, EinGeloeschterSpieltagNimmtSeineEntscheidungenMit) {
  struct fall {
    const char* was;
    int loeschen;
    std::vector<entscheidung> danach;  // worked out by hand
  } faelle[] = {
      {"der erste", 0, {wertung(0, 1, 2, 0), abzug(0, 3, 1)}},
      {"der mit der Wertung", 1, {abzug(0, 3, 1)}},
  };
  for (const fall& f : faelle) {
    ablegen();
    ASSERT_EQ(ligaentscheidungen_uebernehmen({wertung(1, 1, 2, 0), abzug(0, 3, 2)}), 1) << f.was;
    del_sptgnr = f.loeschen;
    ASSERT_EQ(del_ausw_sptg(), 1) << f.was;
    EXPECT_EQ(ligaentscheidungen(), f.danach) << f.was;
    EXPECT_EQ(datei("LIGA.ENT"), entscheidungen_text(f.danach)) << f.was;
    const std::string spt = datei("LIGA.SPT");
    std::vector<spieltag> rest = tage;
    rest.erase(rest.begin() + f.loeschen);
    EXPECT_TRUE(mit_entscheidungen(rest, f.danach) == spt) << f.was;
  }
}

// A match day inserted before match day 2 through its screens: the decisions
// of match day 2 and later move down with their match days.
TEST_F(Urteile, EinEingefuegterSpieltagVerschiebtDieEntscheidungen) {
  ablegen();
  ASSERT_EQ(ligaentscheidungen_uebernehmen({wertung(1, 1, 2, 0), abzug(0, 3, 2)}), 1);
  const std::vector<spiel> neu = {{2, 3, 1, 0}};
  skript("taste PgDn\ntaste F1\n" + paarungen_tippen(neu) + "taste F4\ntext j\ntaste F4 2\n");
  meldungsfolge([] { insert_sptg(); });
  const std::vector<entscheidung> danach = {wertung(2, 1, 2, 0), abzug(0, 3, 3)};
  EXPECT_EQ(ligaentscheidungen(), danach);
  EXPECT_EQ(datei("LIGA.ENT"), entscheidungen_text(danach));
  const std::string spt = datei("LIGA.SPT");
  std::vector<spieltag> vier = tage;
  vier.insert(vier.begin() + 1, spieltag{"", "", "", neu});
  EXPECT_TRUE(mit_entscheidungen(vier, danach) == spt);
}

TEST_F(Urteile, EinFehlerBeimSpeichernLaesstAllesWieEsWar) {
  for (int art : {DOS_STOER_VOLL, DOS_STOER_SCHREIBEN, DOS_STOER_OEFFNEN}) {
    bool durch = false;
    for (int nach = 1; nach < 200 && !durch; ++nach) {
      ablegen(entscheidungen_text({abzug(0, 3, 2)}));
      const std::string spt = datei("LIGA.SPT"), ent = datei("LIGA.ENT");
      dos_stoerung_setzen(art, nach, 0);
      int r = ligaentscheidungen_uebernehmen({abzug(0, 3, 2), rueckzug(1, -1)});
      dos_stoerungen_aus();
      if (r == 1) {
        durch = true;
        continue;
      }
      EXPECT_EQ(datei("LIGA.SPT"), spt) << art << " " << nach;
      EXPECT_EQ(datei("LIGA.ENT"), ent) << art << " " << nach;
      EXPECT_EQ(ligaentscheidungen(), std::vector<entscheidung>{abzug(0, 3, 2)}) << art << " " << nach;
    }
    EXPECT_TRUE(durch) << art;
  }
}

TEST_F(Urteile, EineBeschaedigteDateiLaesstDieErgebnisseWieGespielt) {
  const std::string kaputt = "abzug: datum=01.05.2026; ab=1; mannschaft=9; punkte=3\r\n";
  std::vector<std::string> texte = meldungsfolge([&] { ablegen(kaputt); });
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte[0], " Entscheidungen, Zeile 1: Mannschaft 1 bis 4 erwartet");
  EXPECT_EQ(texte[1], " Es gelten die Ergebnisse, wie sie gespielt wurden");
  EXPECT_TRUE(ligaentscheidungen().empty());
  EXPECT_EQ(datei("LIGA.ENT"), kaputt);
}

// A decision's line names its match day by its place and, where the user
// named it otherwise, by its stored name; so do the notes of a table.
TEST_F(Urteile, DieZeileNenntDenSpieltagMitSeinemNamen) {
  std::vector<spieltag> benannt = tage;
  benannt[1].name = "Nachholspiel (02.09.2026)";
  benannt[2].name = "2. Spieltag (06.09.2026)";
  datei_schreiben(c + "/LIGA.STL", staffeldatei("Urteile", teams(4), "", 3));
  datei_schreiben(c + "/LIGA.SPT", spieltagdatei(4, "    ", benannt));
  datei_schreiben(c + "/LIGA.SPR", spielerdatei(4));
  ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  struct fall {
    entscheidung e;
    const char* zeile;
  } faelle[] = {
      {abzug(0, 3, 2), "Team A: 3 Punkte Abzug ab 3. Spieltag »2. Spieltag (06.09.2026)« (Test)"},
      {wertung(1, 1, 2, 0), "2. Spieltag »Nachholspiel (02.09.2026)«, Team B - Team D: gewertet 2:0 (Test)"},
      {rueckzug(1, 2), "Team B: zurückgezogen, ab 3. Spieltag »2. Spieltag (06.09.2026)« 2:0 für den Gegner (Test)"},
      {abzug(2, 1, 0), "Team C: 1 Punkt Abzug ab 1. Spieltag (Test)"},  // the name is its place
      {abzug(3, 2, 5), "Team D: 2 Punkte Abzug ab 6. Spieltag (Test)"},  // not stored yet
      {rueckzug(3, -1), "Team D: zurückgezogen, alle Ergebnisse gestrichen (Test)"},
  };
  std::vector<entscheidung> alle;
  std::vector<std::string> zeilen;
  for (const fall& f : faelle) {
    EXPECT_EQ(entscheidung_zeile(f.e), f.zeile);
    alle.push_back(f.e);
    if (spieltag_der_entscheidung(f.e) <= 2) zeilen.push_back(f.zeile);
  }
  ligaentscheidungen_setzen(alle);
  std::vector<std::string> notizen;
  std::vector<bool> betroffen;
  entscheidungen_im_spieltag(2, &notizen, &betroffen);
  EXPECT_EQ(notizen, zeilen);
  EXPECT_EQ(betroffen, (std::vector<bool>{true, true, true, true}));
  ligaentscheidungen_setzen({});
}

// Saving decisions computes the season again in its image: the match day
// in hand (here the next one, begun and left) keeps its blank name, and a
// decision from that match day on is named by its number alone, not by the
// name of the last stored match day (which the computation once left in
// the working match day).
TEST_F(Urteile, EinKommenderSpieltagHeisstNachDemSpeichernNichtWieDerLetzte) {
  ablegen();
  ASSERT_EQ(load_l_sptg(), 1);
  del_sptg_tab();
  const entscheidung e = abzug(0, 3, 3);
  const char* zeile = "Team A: 3 Punkte Abzug ab 4. Spieltag (Test)";
  EXPECT_EQ(entscheidung_zeile(e), zeile);
  ASSERT_EQ(ligaentscheidungen_uebernehmen({e}), 1);
  EXPECT_EQ(entscheidung_zeile(e), zeile);
  EXPECT_EQ(punkte_von(datei("LIGA.SPT"), 2), (std::vector<int>{7, 1, 2, 5}));  // not in force before it
}

// More decisions than the message row holds: Pg_Down and Pg_Up page through
// all of them (each from a page of its own on, a long one continued), the
// window's last row says so, any other key closes the table; decisions that
// fit the row stand there as one line, and any key closes it.
TEST_F(Urteile, DieMeldezeileBlaettertDurchAlleEntscheidungen) {
  ablegen();
  ASSERT_EQ(load_ausw_sptg(2), 1);
  auto abzug_mit = [](int t, const std::string& grund) {
    entscheidung e = abzug(t, 2, 0);
    e.grund = grund;
    return e;
  };
  const std::vector<entscheidung> viele = {abzug_mit(0, "Nichtantreten am 1. Spieltag ohne Absage"),
                                           abzug_mit(1, "Spielabbruch durch Zuschauer"),
                                           abzug_mit(2, "Einsatz eines gesperrten Spielers")};
  ligaentscheidungen_setzen(viele);
  std::vector<std::string> soll;
  for (const entscheidung& e : viele) soll.push_back(entscheidung_zeile(e));
  // seven looks with Pg_Down between them, then Pg_Up and an eighth
  std::vector<std::string> seiten;
  std::string k;
  for (int i = 0; i < 8; ++i) {
    seiten.push_back(c + "/seite" + std::to_string(i) + ".txt");
    k += "schirm " + seiten.back() + "\n" + (i < 6 ? "taste PgDn\n" : i == 6 ? "taste PgUp\n" : "taste Enter\n");
  }
  skript(k);
  newtab();
  std::vector<std::vector<std::string>> s;
  for (const std::string& p : seiten) s.push_back(textzeilen(datei_lesen(p)));
  for (const auto& z : s) ASSERT_EQ(z.size(), 30u);
  EXPECT_EQ(zeichen_ab(s[0][22], 16, 43), "Pg_Down/Pg_Up: Entscheidungen, sonst weiter");
  // the pages in order, each "* (k/n) " and its part; read together, every decision whole
  auto seite = [&](size_t i, int* nr, int* von) {
    std::string z = s[i][29];
    z.erase(z.find_last_not_of(' ') + 1);
    size_t strich = z.find('/'), zu = z.find(") ");
    if (z.substr(0, 4) != " * (" || strich == std::string::npos || zu == std::string::npos) return std::string("?");
    *nr = std::stoi(z.substr(4, strich - 4));
    *von = std::stoi(z.substr(strich + 1, zu - strich - 1));
    return z.substr(zu + 2);
  };
  std::vector<std::string> gelesen;
  int n = 0;
  for (size_t i = 0; i < 7; ++i) {
    int nr = 0, von = 0;
    std::string teil = seite(i, &nr, &von);
    ASSERT_NE(teil, "?") << s[i][29];
    n = von;
    if (static_cast<size_t>(nr) != i + 1) {
      EXPECT_EQ(nr, von) << "Pg_Down on the last page stays there";
      EXPECT_EQ(s[i][29], s[i - 1][29]);
      continue;
    }
    bool weiter = !gelesen.empty() && gelesen.back().size() < soll[gelesen.size() - 1].size();
    if (weiter)
      gelesen.back() += " " + teil;  // a decision continued from the page before
    else
      gelesen.push_back(teil);
  }
  EXPECT_GT(n, 3);  // more pages than decisions: a long one goes on
  EXPECT_LT(n, 7);
  EXPECT_EQ(gelesen, soll);
  EXPECT_EQ(s[7][29], s[static_cast<size_t>(n) - 2][29]);  // Pg_Up from the last goes one back
  // what fits the row: one line, and Pg_Down closes the table as any key does
  ligaentscheidungen_setzen({abzug(0, 2, 0)});
  std::string eine = c + "/eine.txt";
  skript("schirm " + eine + "\ntaste PgDn\n");
  newtab();
  std::vector<std::string> e = textzeilen(datei_lesen(eine));
  ASSERT_EQ(e.size(), 30u);
  EXPECT_EQ(e[29], " * " + entscheidung_zeile(abzug(0, 2, 0)) +
                       std::string(77 - zeichenzahl(entscheidung_zeile(abzug(0, 2, 0))), ' '));
  EXPECT_EQ(zeichen_ab(e[22], 16, 43), std::string(43, ' '));  // the window's own hint stays
  ligaentscheidungen_setzen({});
}

// A list longer than the window: each decision whole on its rows, the list
// moving so that the chosen one stands whole.
TEST_F(Urteile, DieListeZeigtJedeZeileGanz) {
  std::vector<entscheidung> liste;
  for (int i = 0; i < 12; ++i) {
    entscheidung e = abzug(i % 4, 1 + i, 1);
    e.grund = "Verspäteter Spielbeginn wegen fehlender Ordner";
    e.grund.resize(40);
    liste.push_back(e);
  }
  ablegen(entscheidungen_text(liste));
  ASSERT_EQ(ligaentscheidungen().size(), 12u);
  std::string a = c + "/oben.txt", b = c + "/unten.txt";
  skript("schirm " + a + "\ntaste Down 11\nschirm " + b + "\ntaste Esc\n");
  EXPECT_EQ(urteile(), 0);
  std::vector<std::string> oben = textzeilen(datei_lesen(a)), unten = textzeilen(datei_lesen(b));
  ASSERT_EQ(oben.size(), 30u);
  ASSERT_EQ(unten.size(), 30u);
  // each line of 73 characters at most, the rest on the row below under its text
  std::string erste = "1. 01.05.2026  " + entscheidung_zeile(liste[0]);
  std::string z4 = zeichen_ab(oben[4], 4, 73), z5 = zeichen_ab(oben[5], 4, 73);
  z4.erase(z4.find_last_not_of(' ') + 1);
  z5.erase(z5.find_last_not_of(' ') + 1);
  EXPECT_EQ(z5.substr(0, 4), "    ");
  EXPECT_EQ(z4 + " " + z5.substr(4), erste);
  EXPECT_EQ(zeichen_ab(oben[6], 4, 3), "2. ");
  // at the last, it and its continuation stand in the list's last rows
  EXPECT_EQ(zeichen_ab(unten[18], 4, 4), "12. ");
  EXPECT_EQ(zeichen_ab(unten[19], 4, 4), "    ");
  EXPECT_NE(zeichen_ab(unten[19], 8, 10), "          ");
  EXPECT_EQ(zeichen_ab(unten[4], 4, 3), "5. ");
}

// What the dialog makes of its fields, and what it refuses.
TEST_F(Urteile, FelderDesDialogs) {
  ablegen();
  entscheidung e;
  EXPECT_EQ(entscheidung_aus_feldern("abzug: ab=3; mannschaft=2; punkte=3; datum=01.05.2026; grund=Test", &e), "");
  EXPECT_EQ(e, abzug(1, 3, 2));
  EXPECT_EQ(entscheidung_aus_feldern("abzug: ab=3; mannschaft=0; punkte=3; datum=01.05.2026; grund=", &e),
            "Mannschaft 1 bis 4 erwartet");  // a letter beyond the teams
  EXPECT_EQ(entscheidung_aus_feldern("wertung: spieltag=2; paarung=1; ergebnis=2:x; datum=01.05.2026; grund=", &e),
            "Ergebnis wie 2:0 erwartet");
}

}  // namespace
