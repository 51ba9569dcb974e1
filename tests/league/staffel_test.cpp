// The league model: record layouts and the two resets.
#include "../../src/league/staffel.h"
#include "../../src/league/tafel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "../../src/platform/grafik.h"
#include "../../src/shell/start.h"
#include "../../src/ui/textschirm.h"
#include "../testhilfe.h"

namespace {

TEST(Satzaufbau, FelderAnIhrenPlaetzen) {
  EXPECT_EQ(offsetof(tabstr, plpoint), 2u);
  EXPECT_EQ(offsetof(tabstr, games), 16u);
  EXPECT_EQ(offsetof(manergb, hzeit_ergb2), 10u);
  EXPECT_EQ(offsetof(torsch_str, ergbzahl1), 2u);
  EXPECT_EQ(offsetof(torsch_str, ergbzahl2), 5u);
  EXPECT_EQ(offsetof(torsch_str, in_minute), 8u);
  EXPECT_EQ(offsetof(torsch_str, torart), 12u);
  EXPECT_EQ(offsetof(verw_str, gelb), 2u);
  EXPECT_EQ(offsetof(verw_str, rot), 5u);
  EXPECT_EQ(sizeof torsch_inh * 18, torsch_bytes);
  EXPECT_EQ(sizeof verw_inh * 18, verw_bytes);
}

TEST(Seitenindex, FolgtDemPaarungsplatzNichtDerMannschaft) {
  EXPECT_EQ(seitenindex(3, 1), 7);
  EXPECT_EQ(seitenindex(0, 0), 0);
  EXPECT_EQ(seitenindex(8, 1), 17);
}

// Every global this fixture fills, kept before and put back after each test,
// so that the tests that follow find the model as the program left it.
struct modellstand {
  char stflb[sizeof stflb_v], sptgb[sizeof sptgb_v], alt_sptgb[sizeof alt_sptgb_v], wertung[sizeof wertungs_v];
  manergb paare[9], alt_paare[9];
  char bem1[sizeof bem_v1], alt_bem2[sizeof alt_bem_v2];
  fld_inh namen[18];
  tabstr tab[18], alt_tab[18];
  int nr[18], alt_nr[18];
  tabstr *zeiger[18], *alt_zeiger[18];
  std::vector<unsigned char> tore, verw, adr;

  void sichern() {
    std::memcpy(stflb, stflb_v, sizeof stflb);
    std::memcpy(sptgb, sptgb_v, sizeof sptgb);
    std::memcpy(alt_sptgb, alt_sptgb_v, sizeof alt_sptgb);
    std::memcpy(wertung, wertungs_v, sizeof wertung);
    std::memcpy(paare, sptginh, sizeof paare);
    std::memcpy(alt_paare, altspinh, sizeof alt_paare);
    std::memcpy(bem1, bem_v1, sizeof bem1);
    std::memcpy(alt_bem2, alt_bem_v2, sizeof alt_bem2);
    std::memcpy(namen, maninh, sizeof namen);
    std::memcpy(tab, sptgtab, sizeof tab);
    std::memcpy(alt_tab, alttab, sizeof alt_tab);
    std::memcpy(nr, teamnr, sizeof nr);
    std::memcpy(alt_nr, alt_teamnr, sizeof alt_nr);
    std::memcpy(zeiger, tabptr, sizeof zeiger);
    std::memcpy(alt_zeiger, alt_tabptr, sizeof alt_zeiger);
    tore.assign(torsch_sppl_ptr, torsch_sppl_ptr + torsch_bytes);
    verw.assign(verw_sppl_ptr, verw_sppl_ptr + verw_bytes);
    adr.assign(adr_ptr1, adr_ptr1 + adr_bytes);
  }
  void zurueck() const {
    std::memcpy(stflb_v, stflb, sizeof stflb);
    std::memcpy(sptgb_v, sptgb, sizeof sptgb);
    std::memcpy(alt_sptgb_v, alt_sptgb, sizeof alt_sptgb);
    std::memcpy(wertungs_v, wertung, sizeof wertung);
    std::memcpy(sptginh, paare, sizeof paare);
    std::memcpy(altspinh, alt_paare, sizeof alt_paare);
    std::memcpy(bem_v1, bem1, sizeof bem1);
    std::memcpy(alt_bem_v2, alt_bem2, sizeof alt_bem2);
    std::memcpy(maninh, namen, sizeof namen);
    std::memcpy(sptgtab, tab, sizeof tab);
    std::memcpy(alttab, alt_tab, sizeof alt_tab);
    std::memcpy(teamnr, nr, sizeof nr);
    std::memcpy(alt_teamnr, alt_nr, sizeof alt_nr);
    std::memcpy(tabptr, zeiger, sizeof zeiger);
    std::memcpy(alt_tabptr, alt_zeiger, sizeof alt_zeiger);
    std::memcpy(torsch_sppl_ptr, tore.data(), tore.size());
    std::memcpy(verw_sppl_ptr, verw.data(), verw.size());
    std::memcpy(adr_ptr1, adr.data(), adr.size());
  }
};

class Modell : public ::testing::Test {
 protected:
  modellstand vorher;
  void TearDown() override { vorher.zurueck(); }
  void SetUp() override {
    programm_bereit();
    frisch();
    vorher.sichern();
    del_scr(0, 29, 0, 79, color3);
    // a model full of something
    std::memset(stflb_v, 'S', 30);
    std::memset(sptgb_v, 'T', 30);
    std::memset(alt_sptgb_v, 'U', 30);
    std::memset(wertungs_v, '*', 18);
    std::memset(sptginh, 5, sizeof sptginh);
    std::memset(altspinh, 6, sizeof altspinh);
    std::memset(bem_v1, 'b', sizeof bem_v1);
    std::memset(alt_bem_v2, 'c', sizeof alt_bem_v2);
    for (int i = 0; i < 18; ++i) {
      std::memset(maninh[i].feld, 'M', 19);
      sptgtab[i] = {7, 1, 2, 3, 4, 5, 6, 7, 8};
      alttab[i] = {9, 1, 2, 3, 4, 5, 6, 7, 8};
      teamnr[i] = alt_teamnr[i] = 17 - i;
      tabptr[i] = alt_tabptr[i] = nullptr;
    }
    std::memset(torsch_sppl_ptr, 0x33, torsch_bytes);
    std::memset(verw_sppl_ptr, 0x44, verw_bytes);
    std::memset(adr_ptr1, 'a', adr_bytes);
    wr_str(11, 17, 79, color0, "Alte Staffel");
    wr_str(16, 3, 79, color0, "Alte Mannschaft");
    wr_str(12 + 3, 58, 79, color0, "Team D");
  }
};

TEST_F(Modell, DelSptgSetztAllesZurueck) {
  del_sptg();
  for (const manergb* slots : {sptginh, altspinh})
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(slots[i].mannr1, -1);
      EXPECT_EQ(slots[i].mannr2, -1);
      EXPECT_EQ(slots[i].ergb1, -1);
      EXPECT_EQ(slots[i].ergb2, -1);
    }
  for (int r = 0; r < 18; ++r) {
    EXPECT_EQ(teamnr[r], r);
    EXPECT_EQ(alt_teamnr[r], r);
    EXPECT_EQ(tabptr[r], &sptgtab[r]);
    EXPECT_EQ(alt_tabptr[r], &alttab[r]);
    EXPECT_EQ(sptgtab[r].pltz, 7);  // carried, not reset
    EXPECT_EQ(sptgtab[r].plpoint, 0);
    EXPECT_EQ(sptgtab[r].games, 0);
    EXPECT_EQ(alttab[r].nggoal, 0);
    EXPECT_EQ(std::string(maninh[r].feld, 19), std::string(19, ' '));
    EXPECT_EQ(wertungs_v[r], ' ');
  }
  EXPECT_EQ(stflb_v[0], 0);
  EXPECT_EQ(sptgb_v[0], 0);
  EXPECT_EQ(alt_sptgb_v[0], 0);
  EXPECT_EQ(std::string(bem_v1), std::string(37, ' '));
  EXPECT_EQ(std::string(alt_bem_v2), std::string(48, ' '));
  for (int k = 0; k < 18 * 15; ++k) {  // every goal empty: scorer -1, type -1, texts zero
    torsch_str t;
    std::memcpy(&t, torsch_sppl_ptr + k * sizeof t, sizeof t);
    ASSERT_EQ(t.tor_sch, -1);
    ASSERT_EQ(t.torart, -1);
    ASSERT_EQ(t.ergbzahl1[0] | t.in_minute[0], 0);
  }
  for (int k = 0; k < 18 * 13; ++k) {
    verw_str v;
    std::memcpy(&v, verw_sppl_ptr + k * sizeof v, sizeof v);
    ASSERT_EQ(v.name, -1);
    ASSERT_EQ(v.gelb | v.min | v.g_rot | v.rot, 0);
  }
  EXPECT_EQ(adr_ptr1[0], ' ');
  EXPECT_EQ(schirmtext(11, 17, 12), std::string(12, ' '));  // the panel's fields blanked too
  EXPECT_EQ(schirmtext(16, 3, 15), std::string(15, ' '));
  EXPECT_EQ(schirmtext(15, 58, 6), std::string(6, ' '));
  EXPECT_EQ(getpixel(58 * 8, 10 * 16), color15);            // white fields
  EXPECT_EQ(getpixel(53 * 8, 10 * 16), color2);             // the green mark column
}

TEST_F(Modell, DelSptgTabLaesstDieStaffelStehen) {
  del_sptg_tab();
  for (const manergb* slots : {sptginh, altspinh})
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(slots[i].hzeit_ergb1, -1);  // all six fields
      EXPECT_EQ(slots[i].mannr2, -1);
    }
  EXPECT_EQ(sptgtab[4].win, 0);
  EXPECT_EQ(sptgb_v[0], 0);
  EXPECT_EQ(std::string(bem_v1), std::string(37, ' '));
  EXPECT_EQ(stflb_v[0], 'S');        // the league stays
  EXPECT_EQ(maninh[0].feld[0], 'M');
  EXPECT_EQ(wertungs_v[3], '*');
  EXPECT_EQ(teamnr[0], 17);          // so does the ranking
  EXPECT_EQ(schirmtext(11, 17, 12), "Alte Staffel");
  EXPECT_EQ(schirmtext(16, 3, 15), std::string(15, ' '));
  EXPECT_EQ(schirmtext(15, 58, 6), "Team D");
}

}  // namespace
