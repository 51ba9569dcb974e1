// The statistics screens of the season compute over the season as read and
// draw what they get back: none leaves a match day, a table or a ranking of
// its own in the working match day. Those that have always emptied the
// panel's match-day fields (home and away tables, placings, form) still
// empty them, and nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/league/tafel.h"
#include "../../src/platform/skript.h"
#include "../../src/views/heimbilanz.h"
#include "../../src/views/kreuztabelle.h"
#include "../../src/views/platzierung.h"
#include "../../src/views/torgrafiken.h"
#include "../../src/views/torschuetzen.h"
#include "../arbeitsstand.h"
#include "../liga_bau.h"
#include "../mit_programm.h"
#include "../testhilfe.h"

using namespace liga_bau;

namespace {

class Arbeitsstand : public MitProgramm {};

int als_int(void (*ansicht)()) {
  ansicht();
  return 1;
}

TEST_F(Arbeitsstand, StatistikenLassenDenArbeitsspieltag) {
  // four teams, four match days: the second round begins on the fourth; goals on every match day
  std::vector<tag> tage;
  const std::vector<std::vector<spiel>> paare = {{{0, 1, 2, 1}, {2, 3, 0, 0}},
                                                 {{1, 2, 1, 1}, {3, 0, 3, 0}},
                                                 {{0, 2, 0, 1}, {1, 3, 2, 2}},
                                                 {{1, 0, 3, 0}, {3, 2, 1, 0}}};
  for (size_t k = 0; k < paare.size(); ++k)
    tage.push_back({paare[k], {{0, {tor(static_cast<int>(k), "1", "0", minute("12"), 0)}}, {3, {tor(1, "0", "1", minute("80"), 3)}}}});
  datei_schreiben(c + "/A.STL", staffeldatei("Arbeitsstand", teams(4), "    ", 4));
  datei_schreiben(c + "/A.SPT", spt_bauen(4, tage));
  datei_schreiben(c + "/A.SPR", spielerdatei(4));
  ASSERT_EQ(load_stfl_pfad("C:\\A.STL"), 1);
  struct fall {
    const char* was;
    int (*ansicht)();
    void (*ansicht_ohne)();
    std::string tasten;
    bool leert_die_tafel;
  } faelle[] = {
      {"Heimbilanz", heim_blnz, nullptr, "taste Esc\n", true},
      {"Auswärtsbilanz", ausw_blnz, nullptr, "taste Esc\n", true},
      {"Hinrunde", hinrunde, nullptr, "taste Esc\n", false},
      {"Rückrunde", rueckrunde, nullptr, "taste Esc\n", false},
      {"Platzierung (Tabelle)", lies_pltznr1, nullptr, "taste Esc\n", true},
      {"Platzierung (Grafik)", lies_pltznr2, nullptr, "taste Esc\n", true},
      {"Formtabelle", lies_formtab, nullptr, "taste Esc\n", true},
      {"Kreuztabelle", kreuztabelle, nullptr, "taste Esc\n", false},
      {"Torschützen (M)", nullptr, lies_torsch, "taste Ins\ntaste Esc\n", false},
      {"Torschützen (A)", nullptr, lies_alle_torsch, "taste Esc\n", false},
      {"Tore (in Minute)", nullptr, tore_in_min, "taste Ins\ntaste Esc\n", false},
      {"Tore pro Mannschaft", nullptr, tore_pr_man, "taste Esc\n", false},
      {"Tore pro Spieltag", nullptr, tore_pr_sptg, "taste Esc\n", false},
  };
  for (const fall& f : faelle) {
    ASSERT_EQ(load_ausw_sptg(1), 1) << f.was;  // the second match day in the working one, with its goals
    if (f.leert_die_tafel) del_sptg_tab();     // what those screens have always done first
    std::string vorher = arbeitsstand();
    skript(f.tasten);
    EXPECT_EQ(f.ansicht ? f.ansicht() : als_int(f.ansicht_ohne), 1) << f.was;
    EXPECT_EQ(skript_rest(), 0) << f.was;
    EXPECT_EQ(arbeitsstand(), vorher) << f.was;
  }
}

}  // namespace
