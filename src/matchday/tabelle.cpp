// The table after a match day.
#include "tabelle.h"

#include <cstring>
#include <utility>

#include "../league/staffel.h"
#include "../rules/ligaregel.h"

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

// The current table starts as the one before it; a stored place field stays.
void vortagstabelle_uebernehmen() {
  for (int t = 0; t < anzman; ++t) {
    int16_t platz = sptgtab[t].pltz;
    sptgtab[t] = alttab[t];
    sptgtab[t].pltz = platz;
  }
}

// The current table as the one before it plus the games given.
void spiele_dazu(const std::vector<wertungsspiel>& spiele) {
  vortagstabelle_uebernehmen();
  for (const wertungsspiel& s : spiele) spiel_werten(sptgtab[s.heim], sptgtab[s.gast], s.tore_heim, s.tore_gast);
}

}  // namespace

void tabelle_mit_spielen(const std::vector<wertungsspiel>& spiele) {
  spiele_dazu(spiele);
  tabelle_sortieren();
}

void vortagsrang_uebernehmen() {
  for (int r = 0; r < 18; ++r) teamnr[r] = alt_teamnr[r];
  rangzeiger_setzen();
}

void maketab() {
  vortagstabelle_uebernehmen();
  for (int i = 0; i < anz_paar; ++i) {
    int h = sptginh[i].mannr1, a = sptginh[i].mannr2;
    if (wertungs_v[h] == '*' || wertungs_v[a] == '*') continue;  // not counted: neither row changes
    spiel_werten(sptgtab[h], sptgtab[a], sptginh[i].ergb1, sptginh[i].ergb2);
  }
  tabelle_sortieren();
}

void tabelle_sortieren() {
  sortieren([](const tabstr& a, const tabstr& b) { return a.plpoint < b.plpoint; });
  sortieren([](const tabstr& a, const tabstr& b) {
    if (a.plpoint != b.plpoint) return false;
    int da = a.plgoal - a.nggoal, db = b.plgoal - b.nggoal;
    return da < db || (da == db && a.plgoal < b.plgoal);
  });
}

void tabelle_des_spieltags(int nr, std::vector<wertungsspiel>* spiele) {
  std::vector<wertungsspiel> heute;
  spiele_anhaengen(sptginh, anz_paar, nr, &heute);
  spiele_dazu(heute);
  std::vector<int> abzug = abzuege_ab(anzman, nr, ligaentscheidungen());
  for (int t = 0; t < anzman; ++t) sptgtab[t].plpoint = static_cast<int16_t>(sptgtab[t].plpoint - abzug[static_cast<size_t>(t)]);
  const wertungsprofil* p = ligaprofil();
  if (p && spiele) {
    spiele->insert(spiele->end(), heute.begin(), heute.end());
    nach_profil_ordnen(*p, *spiele, nr);
  } else {
    tabelle_sortieren();
  }
}
