// The consistency check of a stored season: a sound season of four teams
// gives nothing, and each planted contradiction exactly its one finding.
#include "../../src/export/pruefung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../../src/league/satz.h"
#include "../../src/league/staffel.h"
#include "../arbeitsstand.h"
#include "../liga_bau.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

// Three match days: every pairing once, (0,1) and (1,0) both met, as a
// double round-robin has them.
const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{1, 0, 1, 1}, {3, 2, 3, 0}}},
    {"3. Spieltag", "", "", {{0, 2, 1, 0}, {1, 3, 2, 2}}},
};

saisonbild bild(const std::string& datei) {
  saisonbild b;
  b.groesse = satz_groesse(4);
  b.anz = static_cast<int>(datei.size() / b.groesse);
  b.daten.assign(datei.begin(), datei.end());
  return b;
}

// Bytes of record k from offset ab replaced.
void setzen(std::string& d, int k, unsigned ab, const std::string& neu) {
  d.replace(static_cast<size_t>(k) * satz_groesse(4) + ab, neu.size(), neu);
}

TEST(Pruefung, EineStimmigeSaisonGibtNichts) {
  programm_bereit();
  std::string d = spieltagdatei(4, "    ", tage);
  // scorers and cautions that agree: 2:1 of match day 1 with its running score
  setzen(d, 0, satz_tore_ab,
         torbereich({{0, {tor(0, "1", "0", minute("10"), 0), tor(1, "2", "1", minute("80"), 0)}},
                     {1, {tor(2, "1", "1", minute("30"), 0)}}}));
  setzen(d, 0, satz_verw_ab, kartenbereich({{0, {karte(0, 1, 0, 0, 0), karte(1, 0, 0, 0, 1)}}}));
  EXPECT_TRUE(saison_pruefen(bild(d), 4, {5, 5, 5, 5}).empty());
}

TEST(Pruefung, JedeGepflanzteUnstimmigkeitEinmal) {
  programm_bereit();
  struct Fall {
    const char* was;
    std::function<void(std::string&)> pflanzen;
    std::vector<int> spieler;
    int spieltag, paarung;
    std::string text;  // the finding's beginning
    size_t anzahl = 1;  // findings in all
  } faelle[] = {
      {"Halbzeit über dem Endstand",
       [](std::string& d) { setzen(d, 1, satz_paare_ab + 12 * 1 + 8, wort(4) + wort(0)); }, {}, 2, 2,
       "Halbzeit 4:0 über dem Endstand 3:0"},
      // (its table then differs too: the team's game counts twice)
      {"eine Mannschaft zweimal an einem Spieltag",
       [](std::string& d) { setzen(d, 2, satz_paare_ab + 12 * 1, wort(0) + wort(3)); }, {}, 3, 2,
       "Mannschaft 1 spielt schon in Paarung 1", 2},
      // the 1:1 of match day 2 with home and away swapped: the tables stay as they are
      {"eine Paarung öfter als Hin- und Rückspiel",
       [](std::string& d) { setzen(d, 1, satz_paare_ab + 12 * 0, wort(0) + wort(1)); }, {}, 2, 1,
       "dieselbe Paarung schon am 1. Spieltag"},
      {"Torschützen passen nicht zu den Toren",
       [](std::string& d) { setzen(d, 0, satz_tore_ab, torbereich({{0, {tor(0, "1", "0", minute("5"), 0)}}})); }, {}, 1,
       1, "Heim: 1 Torschützen für 2 Tore"},
      {"ein Spielstand, der den Toren nicht folgt",
       [](std::string& d) {
         setzen(d, 0, satz_tore_ab,
                torbereich({{0, {tor(0, "1", "0", minute("5"), 0), tor(0, "3", "0", minute("9"), 0)}}}));
       },
       {}, 1, 1, "Heim: der Spielstand nach dem 2. Tor zeigt 3"},
      {"eine gespeicherte Tabelle, die nicht aus den Ergebnissen folgt",
       [](std::string& d) { setzen(d, 1, satz_spieltagteil + 2, wort(9)); }, {}, 2, 0,
       "die gespeicherte Tabelle weicht"},
      {"ein Torschütze jenseits der Spielerliste",
       [](std::string& d) { setzen(d, 2, satz_tore_ab, torbereich({{0, {tor(7, "1", "0", minute("5"), 0)}}})); },
       {5, 5, 5, 5}, 3, 1, "Heim: Torschütze Nr. 8 fehlt in der Spielerliste"},
      {"eine Verwarnung nach dem Platzverweis",
       [](std::string& d) {
         setzen(d, 1, satz_verw_ab, kartenbereich({{1, {karte(3, 0, 0, 0, 1), karte(3, 1, 0, 0, 0)}}}));
       },
       {}, 2, 1, "Gast: Spieler Nr. 4 nach seinem Platzverweis verwarnt"},
      {"zwei Platzverweise, dann eine Verwarnung des zweiten und eines anderen",
       [](std::string& d) {
         setzen(d, 1, satz_verw_ab,
                kartenbereich({{1, {karte(5, 0, 0, 0, 1), karte(3, 0, 0, 1, 0), karte(2, 1, 0, 0, 0),
                                    karte(5, 1, 0, 0, 0)}}}));
       },
       {}, 2, 1, "Gast: Spieler Nr. 6 nach seinem Platzverweis verwarnt"},
      {"ein beschädigter Datensatz",
       [](std::string& d) { setzen(d, 2, satz_paare_ab, wort(9)); }, {}, 3, 0, "der Datensatz ist beschädigt"},
  };
  for (const Fall& f : faelle) {
    std::string d = spieltagdatei(4, "    ", tage);
    f.pflanzen(d);
    std::vector<befund> b = saison_pruefen(bild(d), 4, f.spieler);
    ASSERT_EQ(b.size(), f.anzahl) << f.was << (b.empty() ? "" : ": " + befund_zeile(b[0]) + (b.size() > 1 ? " / " + befund_zeile(b[1]) : ""));
    EXPECT_EQ(b[0].spieltag, f.spieltag) << f.was;
    EXPECT_EQ(b[0].paarung, f.paarung) << f.was;
    EXPECT_EQ(b[0].text.substr(0, f.text.size()), f.text) << f.was << ": " << b[0].text;
  }
}

// The check computes the tables again over values: the working match day,
// here another league's of six teams, is neither read nor written, and a
// result the stored tables do not follow is found in its match day's table
// and in every later one.
TEST(Pruefung, DieTabellenOhneDenArbeitsspieltag) {
  programm_bereit();
  std::string d = spieltagdatei(4, "    ", tage);
  setzen(d, 1, satz_paare_ab + 12 * 1 + 4, wort(1));  // the 3:0 of match day 2 now 1:0, the tables as they were
  anzman = 6;
  std::memset(wertungs_v, ' ', sizeof wertungs_v);
  std::strcpy(sptgb_v, "Arbeitstag");
  anz_paar = 1;
  sptginh[0] = {4, 5, 2, 2, 1, 1};
  for (int t = 0; t < 18; ++t) sptgtab[t] = alttab[t] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (int r = 0; r < 18; ++r) teamnr[r] = alt_teamnr[r] = 17 - r;
  rangzeiger_setzen();
  const std::string vorher = arbeitsstand();
  std::vector<befund> b = saison_pruefen(bild(d), 4, {});
  EXPECT_TRUE(arbeitsstand() == vorher);
  std::vector<std::string> zeilen;
  for (const befund& f : b) zeilen.push_back(befund_zeile(f));
  const std::string weicht_ab = ": die gespeicherte Tabelle weicht von der aus den Ergebnissen berechneten ab";
  EXPECT_EQ(zeilen, (std::vector<std::string>{"2. Spieltag" + weicht_ab, "3. Spieltag" + weicht_ab}));
}

TEST(Pruefung, DieBeispielstaffelIstStimmig) {
  programm_bereit();
  std::string stl = datei_lesen(TABELLE_DATEN "/beispiel/BEISPIEL.STL");
  std::string spt = datei_lesen(TABELLE_DATEN "/beispiel/BEISPIEL.SPT");
  std::string spr = datei_lesen(TABELLE_DATEN "/beispiel/BEISPIEL.SPR");
  int n = wort_lesen(reinterpret_cast<const uint8_t*>(stl.data()) + stfl_anzman_ab);
  ASSERT_EQ(n, 16);
  std::vector<int> spieler;
  for (int t = 0; t < n; ++t) spieler.push_back(wort_lesen(reinterpret_cast<const uint8_t*>(spr.data()) + 842 * t));
  saisonbild b;
  b.groesse = satz_groesse(n);
  b.anz = static_cast<int>(spt.size() / b.groesse);
  b.daten.assign(spt.begin(), spt.end());
  ASSERT_EQ(b.anz, 12);
  std::vector<befund> f = saison_pruefen(b, n, spieler);
  for (const befund& x : f) ADD_FAILURE() << befund_zeile(x);
}

TEST(Pruefung, DieZeileNenntSpieltagUndPaarung) {
  EXPECT_EQ(befund_zeile({3, 2, "Text"}), "3. Spieltag, Paarung 2: Text");
  EXPECT_EQ(befund_zeile({12, 0, "Text"}), "12. Spieltag: Text");
  // the stored name beside the number only where the user named the match day otherwise
  EXPECT_EQ(befund_zeile({3, 2, "Text", "3. Spieltag"}), "3. Spieltag, Paarung 2: Text");
  EXPECT_EQ(befund_zeile({4, 2, "Text", "3. Spieltag (06.09.2026)"}),
            "4. Spieltag »3. Spieltag (06.09.2026)«, Paarung 2: Text");
  EXPECT_EQ(befund_zeile({5, 0, "Text", "Nachholspiel"}), "5. Spieltag »Nachholspiel«: Text");
}

// The names come from the records, also for the match day a finding points back to.
TEST(Pruefung, DieGespeichertenNamenNebenDerNummer) {
  programm_bereit();
  std::vector<spieltag> benannt = tage;
  benannt[0].name = "Hinspiel (M\x81nchen)";
  benannt[1].name = "   2. Spieltag   ";  // padded as the field holds it: named as its position
  std::string d = spieltagdatei(4, "    ", benannt);
  setzen(d, 1, satz_paare_ab + 12 * 0, wort(0) + wort(1));  // 1:1 of match day 2 as A - B, met on match day 1
  setzen(d, 1, satz_paare_ab + 12 * 1 + 8, wort(4) + wort(0));
  std::vector<befund> b = saison_pruefen(bild(d), 4, {});
  std::vector<std::string> zeilen;
  for (const befund& f : b) zeilen.push_back(befund_zeile(f));
  EXPECT_EQ(zeilen, (std::vector<std::string>{"2. Spieltag, Paarung 1: dieselbe Paarung schon am 1. Spieltag »Hinspiel (München)«",
                                               "2. Spieltag, Paarung 2: Halbzeit 4:0 über dem Endstand 3:0"}));
}

}  // namespace

namespace {

// The lines of many findings go into one buffer: each as befund_zeile gives
// it, after what the buffer held, the stored name beside the number only
// where it differs from the position's.
TEST(Pruefung, ZeilenHintereinanderWieEinzeln) {
  const befund funde[] = {
      {4, 2, "Heim: 2 Torschützen für 3 Tore", "3. Spieltag (06.09.2026)"},
      {12, 0, "die gespeicherte Tabelle weicht von der aus den Ergebnissen berechneten ab", "12. Spieltag"},
      {1, 9, "Gast: Spieler Nr. 4 nach seinem Platzverweis verwarnt", ""},
      {40, 1, "Mannschaft 3 spielt schon in Paarung 1", "40. Spieltag x"},
  };
  const char* const soll[] = {
      "4. Spieltag »3. Spieltag (06.09.2026)«, Paarung 2: Heim: 2 Torschützen für 3 Tore",
      "12. Spieltag: die gespeicherte Tabelle weicht von der aus den Ergebnissen berechneten ab",
      "1. Spieltag, Paarung 9: Gast: Spieler Nr. 4 nach seinem Platzverweis verwarnt",
      "40. Spieltag »40. Spieltag x«, Paarung 1: Mannschaft 3 spielt schon in Paarung 1",
  };
  std::string zeilen = "davor\n", erwartet = "davor\n";
  for (size_t i = 0; i < std::size(funde); ++i) {
    EXPECT_EQ(befund_zeile(funde[i]), soll[i]);
    befund_zeile_an(zeilen, funde[i]);
    zeilen += '\n';
    erwartet += std::string(soll[i]) + "\n";
  }
  EXPECT_EQ(zeilen, erwartet);
}

}  // namespace
