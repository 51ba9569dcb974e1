// Inserting and deleting a match day as the message row shows it: each
// message stands on a row of its own ("OK", then what was done), never over
// what was left of "Moment bitte..."; at 40 match days no insertion is
// begun.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/einfuegen.h"
#include "../../src/matchday/loeschen.h"
#include "../../src/platform/dos.h"
#include "../../src/platform/skript.h"
#include "../../src/ui/meldungen.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../szenario/lauf.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class Umbau : public MitProgramm {
 protected:
  void ablegen(int tage) {
    dos_sperre_loesen();
    stfl_flag = 0;
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Umbau", teams(6), "", tage));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(6, "      ", saison(6, tage)));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(6));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
    meldezeile_leeren();  // white, as on the main screen
  }
  std::string datei(const char* name) { return datei_lesen(c + "/" + name); }
};

TEST_F(Umbau, JedeMeldungStehtAllein) {
  const std::string neu = paarungen_tippen({{0, 5, 3, 0}}) + "taste F4\ntext j\ntaste F4 2\n";
  struct fall {
    const char* was;
    std::string tasten;
    int (*tun)();
    std::vector<std::string> meldungen;  // what the message row showed last
    int tage;                            // the match days afterwards
  } faelle[] = {
      {"den zweiten gelöscht", "taste PgDn\ntaste F1\ntext j\n", delete_sptg,
       {" OK", " Spieltag gelöscht und nachfolgende Tabellen korrigiert"}, 4},
      {"den letzten gelöscht", "taste PgDn 4\ntaste F1\ntext j\n", delete_sptg,
       {" OK", " Spieltag gelöscht und nachfolgende Tabellen korrigiert"}, 4},
      {"vor dem zweiten eingefügt", "taste PgDn\ntaste F1\n" + neu, insert_sptg,
       {" Spieltag eingefügt und nachfolgende Tabellen korrigiert"}, 6},
  };
  for (const fall& f : faelle) {
    ablegen(5);
    skript(f.tasten);
    std::vector<std::string> texte = meldungsfolge([&] { EXPECT_EQ(f.tun(), 1) << f.was; });
    // what the row showed last, in order
    std::string alle;
    for (const std::string& t : texte) alle += "[" + t + "]";
    ASSERT_GE(texte.size(), f.meldungen.size()) << f.was << ": " << alle;
    std::vector<std::string> zuletzt(texte.end() - static_cast<long>(f.meldungen.size()), texte.end());
    EXPECT_EQ(zuletzt, f.meldungen) << f.was;
    EXPECT_EQ(anzsptg, f.tage) << f.was;
    EXPECT_EQ(datei("LIGA.STL").substr(37, 2), wort(f.tage)) << f.was;
    EXPECT_EQ(schirmzeile(29), std::string(80, ' ')) << f.was;  // and nothing is left on it
  }
}

TEST_F(Umbau, BeiVierzigSpieltagenWirdNichtsEingefuegt) {
  ablegen(40);
  const std::string stl = datei("LIGA.STL"), spt = datei("LIGA.SPT");
  skript("");  // no key is asked for
  int r = -1;
  auto texte = meldungsfolge([&] { r = insert_sptg(); });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(texte, std::vector<std::string>{" Eingabe eines weiteren Spieltages nicht mehr möglich"});
  EXPECT_EQ(anzsptg, 40);
  EXPECT_EQ(datei("LIGA.STL"), stl);
  EXPECT_EQ(datei("LIGA.SPT"), spt);
  // at 39 the selection opens
  ablegen(39);
  skript("taste Esc\ntext j\n");
  texte = meldungsfolge([&] { r = insert_sptg(); });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(texte, std::vector<std::string>{});
  EXPECT_EQ(skript_rest(), 0);  // the selection and its question took the keys
}

}  // namespace
