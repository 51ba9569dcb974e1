// The small windows of match-day entry that show a table or the previous
// match day.
#include "tabellenfenster.h"

#include <string>
#include <vector>

#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../league/gleichstand.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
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

bool gleichstand_da(const std::vector<std::string>& gruende) {
  for (const std::string& g : gruende)
    if (!g.empty()) return true;
  return false;
}

void gleichstand_zeigen(const std::vector<std::string>& gruende) {
  del_scr(gruende_zl, l_tabzl + 1, gruende_sp - 1, 79, color15);  // down to the window's last row
  wr_str(gruende_zl, gruende_sp, 79, color0, "Gleichstand");
  wr_char(gruende_zl + 1, gruende_sp, 196, color0, 79 - gruende_sp);
  for (int r = 1; r < anzman && r < static_cast<int>(gruende.size()); ++r) {
    std::string text;
    if (gruende[static_cast<size_t>(r)].empty() ||
        !utf8_zu_cp437(kurzer_grund(gruende[static_cast<size_t>(r)]), &text))
      continue;
    wr_str(f_tabzl + r, gruende_sp, 79 - gruende_sp, color0, text.c_str());
  }
}

void entscheidungen_zeigen(const tabellenvermerke& v, const int* rang) {
  for (int r = 0; r < anzman; ++r)
    if (v.betroffen[static_cast<size_t>(rang[r])]) wr_str(f_tabzl + r, entscheidung_sp, 79, color4, "*");
  if (v.notizen.empty()) return;
  std::string zeile = "*";
  for (const std::string& n : v.notizen) zeile += " " + n + ";";
  zeile.pop_back();
  std::string cp;
  utf8_zu_cp437(zeile, &cp);
  meldezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, cp.substr(0, 78).c_str());
}

namespace {

// The table window, and beside it the reasons of its ties where it has any
// (the screen then saved whole around it, as the panel lies outside the window).
void tabelle_mit_gruenden(tabstr* const* zeiger, const int* rang, int minuspunkte) {
  tabellenvermerke v = vermerke_der_tabelle(zeiger, zeiger == alt_tabptr);
  bool mit_gruenden = gleichstand_da(v.gruende);
  if (mit_gruenden) save_scr();
  VWOPEN(fenster_tabelle, text_tabelle);
  if (minuspunkte) wr_str(2, tabsp[8], 79, color0, "-Pkt");  // the heading of the one column more
  tabelle_zeigen(zeiger, rang, minuspunkte);
  if (mit_gruenden) gleichstand_zeigen(v.gruende);
  entscheidungen_zeigen(v, rang);
  taste_abwarten();
  if (!v.notizen.empty()) meldezeile_leeren();
  VWCLOSE(fenster_tabelle);
  if (mit_gruenden) load_scr();
}

}  // namespace

void newtab() { tabelle_mit_gruenden(tabptr, teamnr, 0); }

void oldtab() { tabelle_mit_gruenden(alt_tabptr, alt_teamnr, 1); }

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
