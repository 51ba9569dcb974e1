// The table after a match day and the recomputation of later tables.
#include "tabelle.h"

#include <cstring>
#include <utility>

#include "../league/dateien.h"
#include "../league/pfade.h"
#include "../league/satz.h"
#include "../league/staffel.h"
#include "../platform/dos.h"
#include "../ui/fenster.h"

namespace {

void spiel_werten(tabstr& heim, tabstr& gast, int g1, int g2) {
  heim.plgoal = static_cast<int16_t>(heim.plgoal + g1);
  heim.nggoal = static_cast<int16_t>(heim.nggoal + g2);
  gast.plgoal = static_cast<int16_t>(gast.plgoal + g2);
  gast.nggoal = static_cast<int16_t>(gast.nggoal + g1);
  ++heim.games;
  ++gast.games;
  // A win brings the winner 3 plus points and the loser 2 minus points.
  auto sieg = [](tabstr& s, tabstr& v) {
    s.plpoint = static_cast<int16_t>(s.plpoint + 3);
    ++s.win;
    v.ngpoint = static_cast<int16_t>(v.ngpoint + 2);
    ++v.lost;
  };
  if (g1 > g2) {
    sieg(heim, gast);
  } else if (g1 < g2) {
    sieg(gast, heim);
  } else {
    for (tabstr* t : {&heim, &gast}) {
      ++t->plpoint;
      ++t->ngpoint;
      ++t->unent;
    }
  }
}

void tauschen(int j) {
  std::swap(tabptr[j], tabptr[j + 1]);
  std::swap(teamnr[j], teamnr[j + 1]);
}

// One bubble pass over the ranks: sweeps with a falling bound until one
// exchanges nothing; `vorbei(a, b)` says that b must stand before a.
template <class F>
void sortieren(F vorbei) {
  for (int grenze = anzman - 2; grenze >= 0; --grenze) {
    bool getauscht = false;
    for (int j = 0; j <= grenze; ++j)
      if (vorbei(*tabptr[j], *tabptr[j + 1])) {
        tauschen(j);
        getauscht = true;
      }
    if (!getauscht) break;
  }
}

}  // namespace

void vortagsrang_uebernehmen() {
  for (int r = 0; r < 18; ++r) {
    teamnr[r] = alt_teamnr[r];
    tabptr[r] = &sptgtab[teamnr[r]];
  }
}

void maketab() {
  for (int t = 0; t < anzman; ++t) {
    int16_t platz = sptgtab[t].pltz;
    sptgtab[t] = alttab[t];
    sptgtab[t].pltz = platz;
  }
  for (int i = 0; i < anz_paar; ++i) {
    int h = sptginh[i].mannr1, a = sptginh[i].mannr2;
    if (wertungs_v[h] == '*' || wertungs_v[a] == '*') continue;  // not counted: neither row changes
    spiel_werten(sptgtab[h], sptgtab[a], sptginh[i].ergb1, sptginh[i].ergb2);
  }
  sortieren([](const tabstr& a, const tabstr& b) { return a.plpoint < b.plpoint; });
  sortieren([](const tabstr& a, const tabstr& b) {
    if (a.plpoint != b.plpoint) return false;
    int da = a.plgoal - a.nggoal, db = b.plgoal - b.nggoal;
    return da < db || (da == db && a.plgoal < b.plgoal);
  });
}

int tabellen_nachrechnen(int ab) {
  if (ab < 0 || ab >= anzsptg) return 1;
  nebendatei(sptgname, ".SPT");
  s_scrinh();
  int h;
  if (!dos_oeffnen(sptgname, DOS_LESEN_SCHREIBEN, &h)) {
    check_error();
    return 0;
  }
  if (!stand_unveraendert(h)) {
    dos_schliessen(h);
    return 0;
  }
  const long groesse = bytes_pr_sptg + bytes_pr_tab;
  uint8_t satz[satz_max];
  unsigned n = 0;
  auto fehler = [&](int nr) {
    if (nr >= 0)
      satz_beschaedigt(nr);
    else
      check_error();
    dos_schliessen(h);
    return 0;
  };
  // the previous table: the stored one before `ab`, or all zero from the first record on
  tabelle_nullen(alttab);
  for (int t = 0; t < 18; ++t) alt_teamnr[t] = t;
  if (ab > 0) {
    tabstr tab[18];
    int rang[18];
    if (!dos_positionieren(h, (ab - 1) * groesse + bytes_pr_sptg, DOS_VOM_ANFANG, nullptr) ||
        !dos_lesen(h, satz, bytes_pr_tab, &n) || n != bytes_pr_tab)
      return fehler(-1);
    if (!tabelle_lesen(satz, anzman, tab, rang)) return fehler(ab - 1);
    for (int t = 0; t < anzman; ++t) {
      int16_t platz = alttab[t].pltz;
      alttab[t] = tab[t];
      alttab[t].pltz = platz;
      alt_teamnr[t] = rang[t];
    }
  }
  for (int nr = ab; nr < anzsptg; ++nr) {
    spieltag_kopf k;
    if (!dos_positionieren(h, nr * groesse, DOS_VOM_ANFANG, nullptr) || !dos_lesen(h, satz, satz_bem1_ab, &n) ||
        n != satz_bem1_ab)
      return fehler(-1);
    if (!kopf_lesen(satz, anzman, &k)) return fehler(nr);
    std::memcpy(sptgb_v, k.name, 31);
    anz_paar = k.anz_paar;
    std::memcpy(sptginh, k.paare, sizeof sptginh);
    vortagsrang_uebernehmen();  // each step starts from the ranking the step before left
    maketab();
    tabelle_schreiben(satz, anzman, sptgtab, teamnr);
    if (!dos_positionieren(h, nr * groesse + bytes_pr_sptg, DOS_VOM_ANFANG, nullptr) ||
        !ganz_schreiben(h, satz, bytes_pr_tab))
      return fehler(-1);
    for (int t = 0; t < anzman; ++t) {
      alttab[t] = sptgtab[t];
      alt_teamnr[t] = teamnr[t];
    }
    for (int r = 0; r < 18; ++r) alt_tabptr[r] = &alttab[alt_teamnr[r]];
  }
  if (!dos_schliessen(h)) return fehler(-1);
  p_scrinh();
  return 1;
}
