// One team through the season: the form of a team the league does not
// count, and the picture each of the three views prints (the placings as
// numbers, the form letters, the chart), byte for byte against the screen.
#include "../../src/views/platzierung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/print/spool.h"
#include "../../src/print/treiber.h"
#include "../../src/ui/textschirm.h"
#include "../liga_bau.h"
#include "../mit_drucker.h"
#include "../testhilfe.h"
#include "../treiberdatei.h"
#include "bilddruck.h"

using namespace liga_bau;

namespace {

class Platzierung : public MitDrucker {
 protected:
  void liga(int n, const std::vector<spieltag>& t, const std::string& marken = "") {
    std::string m = (marken + std::string(static_cast<size_t>(n), ' ')).substr(0, static_cast<size_t>(n));
    datei_schreiben(c + "/LIGA.STL", staffeldatei("Platzierung", teams(n), m, static_cast<int>(t.size())));
    datei_schreiben(c + "/LIGA.SPT", spieltagdatei(n, m, t));
    datei_schreiben(c + "/LIGA.SPR", spielerdatei(n));
    ASSERT_EQ(load_stfl_pfad("C:\\LIGA.STL"), 1);
  }
  std::string zeige(const std::string& name) { return "schirm " + c + "/" + name + ".txt\n"; }
  std::vector<std::string> schirm(const std::string& name) { return textzeilen(datei_lesen(c + "/" + name + ".txt")); }
};

const std::vector<spieltag> drei_tage = {
    {"", "", "", {{1, 2, 3, 0}}},
    {"", "", "", {{0, 1, 1, 1}, {2, 3, 0, 2}}},
    {"", "", "", {{3, 1, 2, 4}}},
};

// A team marked "*" counts in no table, yet its games are its form.
TEST_F(Platzierung, DieFormEinerNichtGewertetenMannschaft) {
  liga(4, drei_tage, " *");
  ASSERT_EQ(maninh[1].feld[0], 'T');
  skript("taste PgDn\n" + zeige("form") + "taste Esc\n");
  ASSERT_EQ(lies_formtab(), 1);
  const char* soll[4] = {"-u-", "sUS", "Nn-", "-Sn"};
  for (int t = 0; t < 4; ++t) {
    std::string ist;
    for (int k = 0; k < 3; ++k) ist += static_cast<char>(pltznr_v[t][k]);
    EXPECT_EQ(ist, soll[t]) << "Mannschaft " << t;
  }
  auto s = schirm("form");
  ASSERT_EQ(s.size(), 30u);
  EXPECT_EQ(zeichen_ab(s[5], 3, 6), "Team B");
  EXPECT_EQ(zeichen_ab(s[7], 2, 9), "s  U  S  ");
}

struct ansicht {
  const char* was;
  int (*oeffnen)();
  int x1, y1, x2, y2;  // the rectangle printed
  bool form;
};
const ansicht ansichten[] = {
    {"Platzierungen", lies_pltznr1, 8, 64, 615, 223, false},
    {"Formtabelle", lies_formtab, 8, 64, 615, 223, true},
    {"Diagramm", lies_pltznr2, 0, 0, 631, 383, false},
};

TEST_F(Platzierung, JedeAnsichtDrucktIhrBild) {
  treiberdatei td = geliefert("IBM");
  ASSERT_TRUE(td.zellen(34).empty() && td.zellen(35).empty());  // no resolution slot: the set-up bild_soll builds
  for (const ansicht& a : ansichten) {
    SetUp();
    treiber("IBM");
    ASSERT_EQ(drucker_typ, 1);
    liga(4, drei_tage);
    skript("taste PgDn\n" + zeige("vorher") + "taste F3\n" + zeige("nachher") + "taste Esc\n");
    beim_druck b = druck_beobachten([&] { EXPECT_EQ(a.oeffnen(), 1) << a.was; });
    ASSERT_EQ(b.px.size(), 640u * 480u) << a.was << ": kein Tick während des Drucks";
    // the margins go out through the spool first, then the picture straight to the port
    std::string soll = td.raender(1, 130) + "\r" + bild_soll(td, b.px, a.x1, a.y1, a.x2, a.y2);
    std::string ist = gedruckt();
    EXPECT_EQ(ist.size(), soll.size()) << a.was;
    if (ist != soll) ADD_FAILURE() << a.was << ": der Druck weicht ab Byte " << erste_abweichung(ist, soll) << " ab";
    auto vorher = schirm("vorher"), nachher = schirm("nachher");
    ASSERT_EQ(vorher.size(), 30u) << a.was;
    if (a.oeffnen == lies_pltznr2) {
      EXPECT_EQ(zeichen_ab(b.text[2], 28, 6), "Team B") << a.was;  // the team shown is the one printed
    } else {
      // team B's line as shown; rows 11 and 12 painted over, the form's legend in them
      EXPECT_EQ(b.text[7], vorher[7]) << a.was;
      const std::string legende[2] = {
          a.form ? "s,S= Sieg zu Hause/auswärts  u,U= Unentschieden zu Hause/auswärts" : "",
          a.form ? "n,N= Niederlage zu Hause/auswärts" : ""};
      for (int i = 0; i < 2; ++i) {
        size_t n = zeichenzahl(legende[i]);
        EXPECT_EQ(zeichen_ab(b.text[11 + i], 2, 70), " " + legende[i] + std::string(69 - n, ' ')) << a.was;
      }
    }
    // and afterwards the view stands as before
    EXPECT_EQ(nachher, vorher) << a.was;
  }
}

// While an earlier job still prints, F3 only says so.
TEST_F(Platzierung, BeschaeftigtDrucktNichts) {
  for (const ansicht& a : ansichten) {
    SetUp();
    treiber("IBM");
    liga(4, drei_tage);
    SPOOL_ST = 1;
    SP_BYTES = 0;
    skript("taste F3\ntaste Esc\n");
    std::vector<std::string> texte = meldungsfolge([&] { EXPECT_EQ(a.oeffnen(), 1) << a.was; });
    SPOOL_ST = 0;
    EXPECT_NE(std::find(texte.begin(), texte.end(), " Drucker ist beschäftigt"), texte.end()) << a.was;
    // what the printer took is the earlier job's: no margins, no picture
    EXPECT_EQ(gedruckt().find('\x1B'), std::string::npos) << a.was;
  }
}

}  // namespace
