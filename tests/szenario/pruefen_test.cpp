// "tabelle --pruefen": the program run from the command line on league files
// written here; its exit status, the findings on standard output, the
// loader's messages on standard error, and the files left as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../liga_bau.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

const std::vector<spieltag> tage = {
    {"1. Spieltag", "", "", {{0, 1, 2, 1}, {2, 3, 0, 0}}},
    {"2. Spieltag", "", "", {{1, 0, 1, 1}, {3, 2, 3, 0}}},
};

struct Liga {
  std::string stl, spt, spr;
};

Liga stimmig() { return {staffeldatei("Pruefliga", teams(4), "", 2), spieltagdatei(4, "    ", tage), spielerdatei(4)}; }

TEST(Pruefen, StatusAusgabeUndUnveraenderteDateien) {
  struct Fall {
    const char* was;
    Liga liga;
    int status;
    std::string aus, fehler;  // what stdout holds / stderr contains
  } faelle[] = {
      {"stimmig", stimmig(), 0, "Keine Unstimmigkeiten gefunden.\n", ""},
      {"Halbzeit über dem Endstand",
       [] {
         Liga l = stimmig();
         l.spt.replace(satzgroesse(4) + 33 + 12 + 8, 4, wort(5) + wort(0));
         return l;
       }(),
       1, "2. Spieltag, Paarung 2: Halbzeit 5:0 über dem Endstand 3:0\n", ""},
      // match day 2 named by the user, as after a match day inserted before it
      {"ein Spieltag mit eigenem Namen",
       [] {
         Liga l = stimmig();
         l.spt.replace(satzgroesse(4), 31, gepolstert("1. Spieltag (Gr\x81nbach)", 31, '\0'));
         l.spt.replace(satzgroesse(4) + 33 + 12 + 8, 4, wort(5) + wort(0));
         return l;
       }(),
       1, "2. Spieltag »1. Spieltag (Grünbach)«, Paarung 2: Halbzeit 5:0 über dem Endstand 3:0\n", ""},
      {"beschädigte Staffeldatei", [] {
         Liga l = stimmig();
         l.stl.resize(20);
         return l;
       }(),
       2, "", "tabelle: Staffeldatei besch"},
  };
  for (const Fall& f : faelle) {
    std::string v = neues_verzeichnis("pruefen");
    datei_schreiben(v + "/LIGA.STL", f.liga.stl);
    datei_schreiben(v + "/LIGA.SPT", f.liga.spt);
    datei_schreiben(v + "/LIGA.SPR", f.liga.spr);
    lauf_ergebnis e = tabelle_laufen("", {"--pruefen", "LIGA.STL"}, v);
    EXPECT_EQ(e.status, f.status) << f.was << "\n" << e.fehler;
    EXPECT_EQ(e.aus, f.aus) << f.was;
    if (!f.fehler.empty()) {
      EXPECT_NE(e.fehler.find(f.fehler), std::string::npos) << f.was << ": " << e.fehler;
    }
    // a check writes nothing
    EXPECT_EQ(datei_lesen(v + "/LIGA.STL"), f.liga.stl) << f.was;
    EXPECT_EQ(datei_lesen(v + "/LIGA.SPT"), f.liga.spt) << f.was;
    EXPECT_EQ(datei_lesen(v + "/LIGA.SPR"), f.liga.spr) << f.was;
  }
  // without a league file
  EXPECT_EQ(tabelle_laufen("", {"--pruefen"}).status, 2);
}

}  // namespace
