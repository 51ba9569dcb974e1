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
#include "../ui/tasten.h"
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
}

std::vector<std::string> umbrochen(const std::string& cp, size_t breite, size_t vorn) {
  std::vector<std::string> aus;
  std::string rest = cp;
  for (;;) {
    std::string anfang = aus.empty() ? "" : std::string(vorn, ' ');
    size_t platz = breite > anfang.size() ? breite - anfang.size() : 1;
    if (rest.size() <= platz) {
      aus.push_back(anfang + rest);
      return aus;
    }
    size_t schnitt = rest.rfind(' ', platz);
    if (schnitt == std::string::npos || schnitt == 0) schnitt = platz;  // a word as long as the line
    aus.push_back(anfang + rest.substr(0, schnitt));
    size_t weiter = rest.find_first_not_of(' ', schnitt);
    rest.erase(0, weiter == std::string::npos ? rest.size() : weiter);
  }
}

namespace {

constexpr int meldung_breite = 78;  // the message row from column 1

}  // namespace

std::vector<std::string> entscheidungsseiten(const std::vector<std::string>& notizen) {
  if (notizen.empty()) return {};
  std::string alle;
  for (const std::string& n : notizen) alle += (alle.empty() ? "" : "; ") + n;
  std::string cp;
  utf8_zu_cp437(alle, &cp);
  if (cp.size() + 2 <= meldung_breite) return {"* " + cp};
  // each decision from a page of its own on, continued on the next where it is
  // longer; room for the page numbers: one digit each, two when that gives ten pages or more, ...
  std::vector<std::string> teile;
  for (size_t ziffern = 1; teile.empty() || std::to_string(teile.size()).size() > ziffern; ++ziffern) {
    teile.clear();
    for (const std::string& n : notizen) {
      std::string eine;
      utf8_zu_cp437(n, &eine);
      for (const std::string& t : umbrochen(eine, meldung_breite - (6 + 2 * ziffern), 0)) teile.push_back(t);
    }
  }
  std::vector<std::string> seiten;
  for (size_t i = 0; i < teile.size(); ++i)
    seiten.push_back("* (" + std::to_string(i + 1) + "/" + std::to_string(teile.size()) + ") " + teile[i]);
  return seiten;
}

namespace {

// The table window's last row: its key hint ("weiter mit beliebiger Taste"),
// which names the paging keys while there are pages of decisions.
constexpr int hinweis_zl = 22, hinweis_sp = 16;

// Until a key other than the paging ones: the decisions' pages in the message row.
void seiten_bis_taste(const std::vector<std::string>& seiten) {
  if (seiten.size() > 1) {
    wr_char(hinweis_zl, hinweis_sp, 219, color15, 27);
    wr_str(hinweis_zl, hinweis_sp, 42, color8, "Pg_Down/Pg_Up: Entscheidungen, sonst weiter");
  }
  size_t seite = 0;
  for (;;) {
    if (!seiten.empty()) {
      meldezeile_leeren();
      wr_str(mldg_zl, 1, meldung_breite - 1, color0, seiten[seite].c_str());
    }
    int c;
    int art = InChar(&c);
    if (art == 0 && seiten.size() > 1 && (c == K_PGDN || c == K_PGUP)) {
      if (c == K_PGDN && seite + 1 < seiten.size()) ++seite;
      if (c == K_PGUP && seite > 0) --seite;
      continue;
    }
    return;
  }
}

}  // namespace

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
  seiten_bis_taste(entscheidungsseiten(v.notizen));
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
