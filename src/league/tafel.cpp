// The league panel of the main screen: the file line, the league and match-day
// fields, the pairing area, the remarks and the team list, and the resets
// that blank them with the model.
#include "tafel.h"

#include <cstdio>
#include <cstring>

#include "../ui/textschirm.h"
#include "pfade.h"
#include "staffel.h"

namespace {

void zellen_leeren(int zl, int sp, int n) { wr_char(zl, sp, 219, color15, n); }

}  // namespace

void del_sptg() {
  staffel_leeren();
  zellen_leeren(stflb_zl, namen_sp, stflb_lgth);
  spieltagfelder_leeren();
  for (int zl = man_minzl; zl <= man_maxzl; ++zl) {
    zellen_leeren(zl, man_minsp, manlength);
    wr_char(zl, wertungs_sp, 219, color2, 1);
  }
}

void spieltagfelder_leeren() {
  zellen_leeren(sptgb_zl, namen_sp, sptgb_lgth);
  for (int zl = f_sptgzl; zl <= l_sptgzl; ++zl) {
    zellen_leeren(zl, sptgsp[0], manlength);
    zellen_leeren(zl, sptgsp[1], manlength);
    zellen_leeren(zl, sptgsp[2], 2);
    zellen_leeren(zl, sptgsp[3], 2);
  }
  zellen_leeren(bem_anfzl, bem_sp[0], bem_lgth[0]);
  zellen_leeren(bem_anfzl + 1, bem_sp[1], bem_lgth[1]);
}

void del_sptg_tab() {
  spieltage_leeren();
  spieltagfelder_leeren();
}

void dateizeile_zeigen() {
  wr_char(1, 7, 219, color6, 30);
  if (std::strlen(stflname) < 30) {
    wr_str(1, 7, 79, color0, stflname);
    return;
  }
  pfad_teile t;
  pfad_zerlegen(stflname, &t);
  char kurz[16];
  std::snprintf(kurz, sizeof kurz, "%s.STL", t.name);
  wr_str(1, 7, 79, color0, kurz);
}

void staffel_zeigen() {
  wr_char(stflb_zl, namen_sp, 219, color15, stflb_lgth);
  wr_str(stflb_zl, namen_sp, stflb_lgth - 1, color0, stflb_v);
  for (int i = 0; i < anzman; ++i) {
    wr_char(man_minzl + i, man_minsp, 219, color15, manlength);
    wr_str(man_minzl + i, man_minsp, manlength - 1, color0, maninh[i].feld);
    wr_char(man_minzl + i, wertungs_sp, 219, color2, 1);
    wr_char(man_minzl + i, wertungs_sp, static_cast<unsigned char>(wertungs_v[i]), color0, 1);
  }
}

void spieltag_zeigen() {
  wr_str(sptgb_zl, namen_sp, sptgb_lgth - 1, color0, sptgb_v);
  wr_str(bem_anfzl, bem_sp[0], bem_lgth[0] - 1, color0, bem_v1);
  wr_str(bem_anfzl + 1, bem_sp[1], bem_lgth[1] - 1, color0, bem_v2);
  for (int i = 0; i < anz_paar; ++i) {
    const manergb& m = sptginh[i];
    int zl = f_sptgzl + i;
    wr_str(zl, sptgsp[0], manlength - 1, color0, maninh[m.mannr1].feld);
    wr_str(zl, sptgsp[1], manlength - 1, color0, maninh[m.mannr2].feld);
    wr_zahl_bis(zl, sptgsp[2] + 1, m.ergb1);
    wr_zahl(zl, sptgsp[3], m.ergb2);
  }
}
