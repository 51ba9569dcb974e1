// The small windows of match-day entry that show a table or the previous
// match day.
#include "tabellenfenster.h"

#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../ui/fenster.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

void tabelle_zeigen(tabstr* const* zeiger, const int* rang, int minuspunkte) {
  for (int r = 0; r < anzman; ++r) {
    const tabstr& t = *zeiger[r];
    int zl = f_tabzl + r;
    wr_str(zl, tabsp[0], manlength - 1, color0, maninh[rang[r]].feld);
    wr_zahl(zl, tabsp[1], t.games);
    wr_zahl(zl, tabsp[2], t.win);
    wr_zahl(zl, tabsp[3], t.unent);
    wr_zahl(zl, tabsp[4], t.lost);
    wr_zahl_bis(zl, tabsp[5] + 2, t.plgoal);
    wr_zahl(zl, tabsp[6], t.nggoal);
    wr_zahl_bis(zl, tabsp[7] + 1, t.plpoint);
    if (minuspunkte) wr_zahl(zl, tabsp[8], t.ngpoint);
  }
}

void newtab() {
  VWOPEN(fenster_tabelle, text_tabelle);
  tabelle_zeigen(tabptr, teamnr, 0);
  taste_abwarten();
  VWCLOSE(fenster_tabelle);
}

void oldtab() {
  VWOPEN(fenster_tabelle, text_tabelle);
  wr_str(2, tabsp[8], 79, color0, "-Pkt");  // the heading of the one column more
  tabelle_zeigen(alt_tabptr, alt_teamnr, 1);
  taste_abwarten();
  VWCLOSE(fenster_tabelle);
}

void oldsptg() {
  // Laid out inside its window: the match-day name, the pairings, the remarks.
  VWOPEN(fenster_vortag, text_vortag);
  wr_str(6, 17, sptgb_lgth - 1, color0, alt_sptgb_v);
  for (int i = 0; i < anz_alt_paar; ++i) {
    const manergb& m = altspinh[i];
    int zl = 9 + i;
    wr_str(zl, sptgsp[0], manlength - 1, color0, maninh[m.mannr1].feld);
    wr_str(zl, sptgsp[1], manlength - 1, color0, maninh[m.mannr2].feld);
    wr_zahl_bis(zl, sptgsp[2] + 1, m.ergb1);
    wr_zahl(zl, sptgsp[3], m.ergb2);
  }
  wr_str(19, bem_sp[0], bem_lgth[0] - 1, color0, alt_bem_v1);
  wr_str(20, bem_sp[1], bem_lgth[1] - 1, color0, alt_bem_v2);
  taste_abwarten();
  VWCLOSE(fenster_vortag);
}
