// Correcting, inserting and deleting match days through their screens: each
// leaves exactly the files of the season as it would have been entered in
// its corrected form (byte for byte, tables included).
#include "../../src/matchday/korrektur.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/einfuegen.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/skript.h"
#include "../../src/ui/textschirm.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../szenario/lauf.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// The season in files: name, teams, match days (goals and cautions as given).
struct saison_t {
  int n;
  std::vector<spieltag> tage;
  std::string tore, karten;  // extra goal and caution areas, per match day, or empty
};

std::string stl(const saison_t& s) { return staffeldatei("Korrektur", teams(s.n), "", static_cast<int>(s.tage.size())); }

// The match-day file with the goal and caution areas of match day `mit` replaced.
std::string spt(const saison_t& s, int mit = -1, const std::string& tore = "", const std::string& karten = "") {
  std::string d = spieltagdatei(s.n, std::string(static_cast<size_t>(s.n), ' '), s.tage);
  if (mit >= 0) {
    size_t ab = static_cast<size_t>(mit) * satzgroesse(s.n);
    if (!tore.empty()) d.replace(ab + 226, tore.size(), tore);
    if (!karten.empty()) d.replace(ab + 4006, karten.size(), karten);
  }
  return d;
}

class Korrektur : public MitProgramm {
 protected:
  void ablegen(const std::string& stl_, const std::string& spt_, int n) {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", stl_);
    datei_schreiben(c + "/LIGA.SPT", spt_);
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  void ablegen(const saison_t& s) { ablegen(stl(s), spt(s), s.n); }
  std::string datei(const char* name) { return datei_lesen(c + "/" + name); }
  std::vector<std::string> reste() {
    std::vector<std::string> r;
    for (auto& e : std::filesystem::directory_iterator(c)) {
      std::string n = e.path().filename();
      if (n.find(".neu-") != std::string::npos) r.push_back(n);
    }
    return r;
  }
};

// One correction of each kind through the correction screens.
TEST_F(Korrektur, JedeKorrekturGibtDieDateienDerKorrigiertenSaison) {
  const saison_t grund{6, saison(6, 5), "", ""};
  struct fall {
    const char* was;
    std::string tasten;
    void (*aendern)(std::vector<spieltag>&);
  } faelle[] = {
      {"Ergebnis von Spieltag 2 von 5", "taste PgDn\ntaste F1\ntext e\ntaste Del\ntext 7\ntaste F4\n",
       [](std::vector<spieltag>& t) { t[1].spiele[0].t1 = 7; }},
      {"Auswärtstore korrigiert", "taste PgDn 2\ntaste F1\ntext e\ntaste Down 2\ntaste Del\ntaste Tab\ntext 12\ntaste F4\n",
       [](std::vector<spieltag>& t) { t[2].spiele[2].t2 = 12; }},
      {"eine Paarung gelöscht", "taste PgDn 2\ntaste F1\ntext b\ntaste Down\ntaste Del\n",
       [](std::vector<spieltag>& t) { t[2].spiele.erase(t[2].spiele.begin() + 1); }},
      {"eine Paarung hinzugefügt",
       "taste F1\ntext s\ntext a\ntaste Tab\ntext c\ntaste Tab\ntext 2\ntaste Tab\ntext 2\ntaste F4\n",
       [](std::vector<spieltag>& t) { t[0].spiele.push_back({0, 2, 2, 2}); }},
      {"die Gastmannschaft von Paarung 1 ausgetauscht", "taste PgDn 3\ntaste F1\ntext m\ntaste Right\ntaste Del\ntext f\ntaste F4\n",
       [](std::vector<spieltag>& t) { t[3].spiele[0].gast = 5; }},
      // the choice of a pairing ends only with Entf: Esc, a J after it and letters do nothing there
      {"Esc in der Wahl der zu löschenden Paarung",
       "taste PgDn 2\ntaste F1\ntext b\ntaste Esc\ntext j\ntaste Down\ntaste Esc\ntaste Del\n",
       [](std::vector<spieltag>& t) { t[2].spiele.erase(t[2].spiele.begin() + 1); }},
      {"Esc in der Wahl des Ergebnisses", "taste PgDn\ntaste F1\ntext e\ntaste Esc\ntext j\ntaste Del\ntext 7\ntaste F4\n",
       [](std::vector<spieltag>& t) { t[1].spiele[0].t1 = 7; }},
      {"Esc in der Wahl der Mannschaft",
       "taste PgDn 3\ntaste F1\ntext m\ntaste Esc\ntext n\ntaste Right\ntaste Del\ntext f\ntaste F4\n",
       [](std::vector<spieltag>& t) { t[3].spiele[0].gast = 5; }},
      {"ein Buchstabe hinter der letzten Mannschaft zählt nicht",
       "taste PgDn 3\ntaste F1\ntext m\ntaste Del\ntext q\ntaste F4\n", [](std::vector<spieltag>&) {}},
      {"nur Name und Bemerkung", "taste F1\ntext n\ntaste BS 11\ntext Auftakt\ntaste Esc\ntext Regen\ntaste F4\ntext j\n",
       [](std::vector<spieltag>& t) {
         t[0].name = "Auftakt";
         t[0].bem1 = "Regen";
       }},
  };
  for (const fall& f : faelle) {
    ablegen(grund);
    saison_t soll = grund;
    f.aendern(soll.tage);
    skript(f.tasten);
    int r = -1;
    meldungsfolge([&] { r = korrekt_sptg(); });
    EXPECT_EQ(r, 1) << f.was;
    EXPECT_EQ(datei("LIGA.SPT"), spt(soll)) << f.was;
    EXPECT_EQ(datei("LIGA.STL"), stl(soll)) << f.was;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.was;
  }
}

TEST_F(Korrektur, DieTorschuetzenFolgenIhrenPaarungen) {
  // 18 teams, one match day of 9 pairings, each side with a scorer whose
  // player number tells the side, each side with a caution the same way
  saison_t s{18, {{"1. Spieltag", "", "", {}}}, "", ""};
  for (int i = 0; i < 9; ++i) s.tage[0].spiele.push_back({2 * i, 2 * i + 1, 1, 1});
  std::vector<std::pair<int, std::vector<std::string>>> tore, karten;
  for (int k = 0; k < 18; ++k) {
    tore.push_back({k, {tor(k, "1", "0", minute("10"), 0)}});
    karten.push_back({k, {karte(k, 1, 0, 0, 0)}});
  }
  auto mit = [&](const std::vector<std::pair<int, std::vector<std::string>>>& b, bool als_tore) {
    return als_tore ? torbereich(b) : kartenbereich(b);
  };
  ablegen(stl(s), spt(s, 0, mit(tore, true), mit(karten, false)), 18);
  // slot 3 deleted: the blocks of slots 4 to 8 move up, the last two are empty
  skript("taste F1\ntext b\ntaste Down 3\ntaste Del\n");
  ASSERT_EQ(korrekt_sptg(), 1);
  saison_t soll = s;
  soll.tage[0].spiele.erase(soll.tage[0].spiele.begin() + 3);
  std::vector<std::pair<int, std::vector<std::string>>> t2, k2;
  for (int k = 0; k < 16; ++k) {
    int von = k < 6 ? k : k + 2;
    t2.push_back({k, {tor(von, "1", "0", minute("10"), 0)}});
    k2.push_back({k, {karte(von, 1, 0, 0, 0)}});
  }
  EXPECT_EQ(datei("LIGA.SPT"), spt(soll, 0, mit(t2, true), mit(k2, false)));
  // the away team of slot 0 exchanged: its scorers go, its cautions stay
  skript("taste F1\ntext m\ntaste Right\ntaste Del\ntext r\ntaste F4\n");
  ASSERT_EQ(korrekt_sptg(), 1);
  soll.tage[0].spiele[0].gast = 17;
  t2[1].second.clear();
  EXPECT_EQ(datei("LIGA.SPT"), spt(soll, 0, mit(t2, true), mit(k2, false)));
}

TEST_F(Korrektur, WasNichtGehtAendertNichts) {
  saison_t s{18, {{"1. Spieltag", "", "", {}}}, "", ""};
  for (int i = 0; i < 9; ++i) s.tage[0].spiele.push_back({2 * i, 2 * i + 1, 0, 0});
  s.tage.push_back({"2. Spieltag", "", "", {}});  // a match day without pairings
  struct fall {
    const char* was;
    std::string tasten;
    const char* meldung;
  } faelle[] = {
      {"eine zehnte Paarung", "taste F1\ntext s\n", " Lässt sich kein Spiel mehr einfügen"},
      {"keine Paarung zum Löschen", "taste PgDn\ntaste F1\ntext b\n", " Keine Spielpaarung vorhanden"},
      {"kein Ergebnis zum Korrigieren", "taste PgDn\ntaste F1\ntext e\n", " Keine Spielpaarung vorhanden"},
      {"keine Mannschaft zum Austauschen", "taste PgDn\ntaste F1\ntext m\n", " Keine Spielpaarung vorhanden"},
      {"Esc im Menü", "taste F1\ntaste Esc\n", nullptr},
      {"Auswahl abgebrochen", "taste Esc\ntext j\n", nullptr},
      // once the pairing is chosen, Esc and J leave what was typed
      {"Ergebnis getippt und abgebrochen", "taste F1\ntext e\ntaste Del\ntext 7\ntaste Esc\ntext j\n", nullptr},
      {"Mannschaft gewählt und abgebrochen", "taste F1\ntext m\ntaste Del\ntaste PgDn 3\ntaste Ins\ntaste Esc\ntext j\n",
       nullptr},
  };
  for (const fall& f : faelle) {
    ablegen(s);
    std::string vorher = datei("LIGA.SPT");
    skript(f.tasten);
    std::vector<std::string> texte = meldungsfolge([] { korrekt_sptg(); });
    if (f.meldung) {
      ASSERT_FALSE(texte.empty()) << f.was;
      EXPECT_EQ(texte[0], f.meldung) << f.was;
    }
    EXPECT_EQ(datei("LIGA.SPT"), vorher) << f.was;
  }
}

// A match day that cannot be read while leafing ends the choice: the error,
// then "Fehler beim Lesen der Daten", the window closed, the match-day part
// empty, nothing corrected and no key of the correction taken.
TEST_F(Korrektur, EinLesefehlerBeimBlaetternBeendetDieWahl) {
  ablegen(saison_t{4, saison(4, 3), "", ""});
  std::string vorher = datei("LIGA.SPT");
  const std::string fehler = stoerungstext(DOS_STOER_LESEN);
  del_scr(0, 29, 0, 79, color15);  // the main screen's white, where black text can be read
  auto schirm_vorher = flaeche();
  for (const char* taste : {"PgDn", "PgUp"}) {
    // match day 2 shown, then the read of the next one to show fails
    bool hin = std::string(taste) == "PgDn";
    skript(std::string(hin ? "" : "taste PgDn\n") + "taste " + taste + "\ntaste F1\ntext b\ntaste Del\n");
    dos_stoerung_setzen(DOS_STOER_LESEN, hin ? 2 : 3, 0);
    int r = -1;
    std::vector<std::string> texte = meldungsfolge([&] { r = korrekt_sptg(); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << taste;
    EXPECT_EQ(texte, (std::vector<std::string>{fehler, " Fehler beim Lesen der Daten"})) << taste;
    EXPECT_EQ(skript_rest(), 3) << taste;  // F1, b and Entf were never read
    EXPECT_EQ(datei("LIGA.SPT"), vorher) << taste;
    EXPECT_EQ(anz_paar, 0) << taste;
    EXPECT_EQ(sptginh[0].mannr1, -1) << taste;
    EXPECT_EQ(flaeche(), schirm_vorher) << taste;  // the window closed, the panel empty as before
  }
}

TEST_F(Korrektur, DieEinzigePaarungGeloeschtLaesstDieTabelleDesVortags) {
  saison_t s{4, {{"1. Spieltag", "", "", {{0, 1, 2, 0}}}, {"2. Spieltag", "", "", {{2, 3, 1, 0}}}}, "", ""};
  ablegen(s);
  skript("taste PgDn\ntaste F1\ntext b\ntaste Del\n");
  ASSERT_EQ(korrekt_sptg(), 1);
  s.tage[1].spiele.clear();
  EXPECT_EQ(datei("LIGA.SPT"), spt(s));
  // its table is the one before it
  std::string d = datei("LIGA.SPT");
  unsigned g = satzgroesse(4);
  EXPECT_EQ(d.substr(g + 5410, 80), d.substr(5410, 80));
}

TEST_F(Korrektur, EinfuegenUndLoeschen) {
  const saison_t grund{6, saison(6, 5), "", ""};
  const std::vector<spiel> neu = {{0, 5, 3, 0}, {1, 4, 1, 1}, {2, 3, 0, 2}};
  const std::string eingeben = paarungen_tippen(neu) + "taste F4\ntext j\ntaste F4 2\n";
  struct fall {
    const char* was;
    bool einfuegen;
    std::string tasten;
    void (*aendern)(std::vector<spieltag>&, const std::vector<spiel>&);
  } faelle[] = {
      {"vor Spieltag 1 eingefügt", true, "taste F1\n" + eingeben,
       [](std::vector<spieltag>& t, const std::vector<spiel>& n) { t.insert(t.begin(), spieltag{"", "", "", n}); }},
      {"vor dem letzten eingefügt", true, "taste PgDn 4\ntaste F1\n" + eingeben,
       [](std::vector<spieltag>& t, const std::vector<spiel>& n) { t.insert(t.begin() + 4, spieltag{"", "", "", n}); }},
      {"Spieltag 3 von 5 gelöscht", false, "taste PgDn 2\ntaste F1\ntext j\n",
       [](std::vector<spieltag>& t, const std::vector<spiel>&) { t.erase(t.begin() + 2); }},
      {"den letzten gelöscht", false, "taste PgDn 4\ntaste F1\ntext j\n",
       [](std::vector<spieltag>& t, const std::vector<spiel>&) { t.pop_back(); }},
      {"N zur Frage", false, "taste F1\ntext n\n", [](std::vector<spieltag>&, const std::vector<spiel>&) {}},
      {"die Eingabe abgebrochen", true, "taste F1\ntaste Esc\ntext j\n",
       [](std::vector<spieltag>&, const std::vector<spiel>&) {}},
  };
  for (const fall& f : faelle) {
    ablegen(grund);
    saison_t soll = grund;
    f.aendern(soll.tage, neu);
    skript(f.tasten);
    meldungsfolge([&] { f.einfuegen ? insert_sptg() : delete_sptg(); });
    EXPECT_EQ(datei("LIGA.SPT"), spt(soll)) << f.was;
    EXPECT_EQ(datei("LIGA.STL"), stl(soll)) << f.was;
    EXPECT_EQ(anzsptg, static_cast<int>(soll.tage.size())) << f.was;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.was;
  }
  // the only match day deleted: an empty match-day file, the count 0
  saison_t einer{6, saison(6, 1), "", ""};
  ablegen(einer);
  skript("taste F1\ntext j\n");
  meldungsfolge([] { delete_sptg(); });
  EXPECT_EQ(datei("LIGA.SPT"), "");
  EXPECT_EQ(datei("LIGA.STL").substr(37, 2), wort(0));
}

// After an insertion or a deletion the working table and ranking are the
// last match day's, as a rewrite of the season has always left them: the
// home and away tables shown next start from that order.
TEST_F(Korrektur, NachDemUmschreibenDieTabelleDesLetztenSpieltags) {
  const saison_t grund{6, saison(6, 5), "", ""};
  const std::vector<spiel> neu = {{0, 5, 3, 0}, {1, 4, 1, 1}, {2, 3, 0, 2}};
  struct fall {
    const char* was;
    bool einfuegen;
    std::string tasten;
    std::vector<spieltag> danach;
  } faelle[] = {
      {"vor Spieltag 1 eingefügt", true, "taste F1\n" + paarungen_tippen(neu) + "taste F4\ntext j\ntaste F4 2\n",
       {spieltag{"", "", "", neu}, grund.tage[0], grund.tage[1], grund.tage[2], grund.tage[3], grund.tage[4]}},
      {"Spieltag 2 von 5 gelöscht", false, "taste PgDn 1\ntaste F1\ntext j\n",
       {grund.tage[0], grund.tage[2], grund.tage[3], grund.tage[4]}},
  };
  for (const fall& f : faelle) {
    ablegen(grund);
    skript(f.tasten);
    meldungsfolge([&] { f.einfuegen ? insert_sptg() : delete_sptg(); });
    ASSERT_EQ(anzsptg, static_cast<int>(f.danach.size())) << f.was;
    tabelle letzte = tabellen(6, "      ", f.danach).back();
    EXPECT_EQ(std::vector<int>(teamnr, teamnr + 6), letzte.second) << f.was;
    for (int r = 0; r < 18; ++r) EXPECT_EQ(tabptr[r], &sptgtab[teamnr[r]]) << f.was;
  }
}

// A season of 18 teams, 39 match days and 40 after the insertion, worked on
// through the screens in every way, ends as the files of the same season
// entered in its final form.
TEST_F(Korrektur, EineGanzeSaisonNachAllenKorrekturenWieGleichRichtigEingegeben) {
  saison_t s{18, saison(18, 39), "", ""};
  ablegen(s);
  std::vector<spieltag>& t = s.tage;
  std::vector<spiel> nachtrag;
  for (int i = 0; i < 9; ++i) nachtrag.push_back({17 - i, i, i % 3, (i + 1) % 4});
  struct schritt {
    std::string tasten;
    int (*tun)();
  };
  std::vector<schritt> schritte = {
      // match day 1: a result
      {"taste F1\ntext e\ntaste Del\ntext 9\ntaste F4\n", korrekt_sptg},
      // a match day inserted before match day 10, all nine pairings typed
      {"taste PgDn 9\ntaste F1\n" + paarungen_tippen(nachtrag) + "taste F4\ntext j\ntaste F4 2\n", insert_sptg},
      // the 20th match day deleted
      {"taste PgDn 19\ntaste F1\ntext j\n", delete_sptg},
      // match day 30: the home team of the third pairing exchanged
      {"taste PgDn 29\ntaste F1\ntext m\ntaste Down 2\ntaste Del\ntext r\ntaste F4\n", korrekt_sptg},
      // match day 5: a pairing deleted, then one added
      {"taste PgDn 4\ntaste F1\ntext b\ntaste Down 5\ntaste Del\n", korrekt_sptg},
      {"taste PgDn 4\ntaste F1\ntext s\ntext a\ntaste Tab\ntext b\ntaste Tab\ntext 1\ntaste Tab\ntext 0\ntaste F4\n",
       korrekt_sptg},
      // the last match day's name and remark
      {"taste PgDn 38\ntaste F1\ntext n\ntaste BS 12\ntext Saisonende\ntaste Esc\ntext Meister: A\ntaste F4\ntext j\n",
       korrekt_sptg},
  };
  for (const schritt& sch : schritte) {
    skript(sch.tasten);
    meldungsfolge([&] { sch.tun(); });
  }
  t[0].spiele[0].t1 = 9;
  t.insert(t.begin() + 9, spieltag{"", "", "", nachtrag});
  t.erase(t.begin() + 19);
  t[29].spiele[2].heim = 17;
  t[4].spiele.erase(t[4].spiele.begin() + 5);
  t[4].spiele.push_back({0, 1, 1, 0});
  t[38].name = "Saisonende";
  t[38].bem1 = "Meister: A";
  EXPECT_EQ(anzsptg, 39);
  EXPECT_EQ(datei("LIGA.STL"), stl(s));
  std::string ist = datei("LIGA.SPT"), soll = spt(s);
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t nr = 0; nr < 39; ++nr) {
    size_t g = satzgroesse(18);
    EXPECT_EQ(ist.substr(nr * g, g), soll.substr(nr * g, g)) << "Spieltag " << nr + 1;
  }
  EXPECT_EQ(reste(), std::vector<std::string>{});
}

TEST_F(Korrektur, EineVollePlatteLaesstDieAlteDatei) {
  const saison_t grund{6, saison(6, 5), "", ""};
  struct fall {
    const char* was;
    int art;
    int (*tun)();
    const char* meldung;  // inserting and deleting say their own for a full disk
  } faelle[] = {
      {"Einfügen, Platte voll", DOS_STOER_VOLL, [] { ins_sptgnr = 1; return s_ins_sptg(); }, " Nicht genügend Speicherplatz"},
      {"Löschen, Platte voll", DOS_STOER_VOLL, [] { del_sptgnr = 1; return del_ausw_sptg(); }, " Nicht genügend Speicherplatz"},
      {"Korrektur, Schreibfehler", DOS_STOER_SCHREIBEN, [] { kor_sptgnr = 1; load_ausw_sptg(1); return save_kor_tab(); },
       " Ungenügend Speicherplatz"},
  };
  for (const fall& f : faelle) {
    ablegen(grund);
    std::string stl_alt = datei("LIGA.STL"), spt_alt = datei("LIGA.SPT");
    dos_stoerung_setzen(f.art, 1, 0);
    int r = -1;
    std::vector<std::string> texte = meldungsfolge([&] { r = f.tun(); });
    dos_stoerungen_aus();
    EXPECT_EQ(r, 0) << f.was;
    ASSERT_FALSE(texte.empty()) << f.was;
    EXPECT_EQ(texte[0], f.meldung) << f.was;
    EXPECT_EQ(datei("LIGA.SPT"), spt_alt) << f.was;
    EXPECT_EQ(datei("LIGA.STL"), stl_alt) << f.was;
    EXPECT_EQ(reste(), std::vector<std::string>{}) << f.was;
    EXPECT_EQ(anzsptg, 5) << f.was;
  }
}

}  // namespace
