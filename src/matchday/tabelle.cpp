// The table after a match day.
#include "tabelle.h"

#include <cstring>
#include <utility>

#include "../league/ligaregeln.h"
#include "../league/staffel.h"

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

// One bubble pass over the first `teams` ranks: sweeps with a falling bound
// until one exchanges nothing; `vorbei(a, b)` says that b must stand before a.
template <class F>
void sortieren(const tabstr* tab, int* rang, int teams, F vorbei) {
  for (int grenze = teams - 2; grenze >= 0; --grenze) {
    bool getauscht = false;
    for (int j = 0; j <= grenze; ++j)
      if (vorbei(tab[rang[j]], tab[rang[j + 1]])) {
        std::swap(rang[j], rang[j + 1]);
        getauscht = true;
      }
    if (!getauscht) break;
  }
}

tabellenstand mit_spielen(const tabellenstand& vorher, const std::vector<wertungsspiel>& spiele) {
  tabellenstand neu = vorher;
  for (const wertungsspiel& s : spiele) spiel_werten(neu.tab[s.heim], neu.tab[s.gast], s.tore_heim, s.tore_gast);
  return neu;
}

// The rules of the program's own table over the working league: its teams
// and marks, no profile, no decisions.
tabellenregeln eigene_regeln() {
  tabellenregeln r;
  r.teams = anzman;
  std::memcpy(r.marken, wertungs_v, sizeof r.marken);
  return r;
}

}  // namespace

tabellenstand leerer_stand() {
  tabellenstand s;
  std::memset(s.tab, 0, sizeof s.tab);
  for (int r = 0; r < 18; ++r) s.rang[r] = r;
  return s;
}

void rang_sortieren(const tabstr* tab, int* rang, int teams) {
  sortieren(tab, rang, teams, [](const tabstr& a, const tabstr& b) { return a.plpoint < b.plpoint; });
  sortieren(tab, rang, teams, [](const tabstr& a, const tabstr& b) {
    if (a.plpoint != b.plpoint) return false;
    int da = a.plgoal - a.nggoal, db = b.plgoal - b.nggoal;
    return da < db || (da == db && a.plgoal < b.plgoal);
  });
}

tabellenstand tabelle_mit_spielen(const tabellenstand& vorher, const std::vector<wertungsspiel>& spiele, int teams) {
  tabellenstand neu = mit_spielen(vorher, spiele);
  rang_sortieren(neu.tab, neu.rang, teams);
  return neu;
}

tabellenstand tabelle_rechnen(const tabellenstand& vorher, const manergb* paare, int anz, int nr,
                              const tabellenregeln& r, std::vector<wertungsspiel>* spiele) {
  std::vector<wertungsspiel> heute;
  spiele_zaehlen(r, paare, anz, nr, &heute);
  tabellenstand neu = mit_spielen(vorher, heute);
  if (!r.entscheidungen.empty()) {
    std::vector<int> abzug = abzuege_ab(r.teams, nr, r.entscheidungen);
    for (int t = 0; t < r.teams; ++t)
      neu.tab[t].plpoint = static_cast<int16_t>(neu.tab[t].plpoint - abzug[static_cast<size_t>(t)]);
  }
  if (r.profil && spiele) {
    spiele->insert(spiele->end(), heute.begin(), heute.end());
    std::vector<int> rang = nach_profil_geordnet(r, *spiele, vorher.rang, nr);
    for (int i = 0; i < r.teams; ++i) neu.rang[i] = rang[static_cast<size_t>(i)];
  } else {
    rang_sortieren(neu.tab, neu.rang, r.teams);
  }
  return neu;
}

tabellenstand stand_vor_dem_spieltag() {
  tabellenstand s;
  std::memcpy(s.tab, alttab, sizeof s.tab);
  std::memcpy(s.rang, teamnr, sizeof s.rang);
  return s;
}

void tabelle_uebernehmen(const tabellenstand& s) {
  for (int t = 0; t < anzman; ++t) {
    int16_t platz = sptgtab[t].pltz;
    sptgtab[t] = s.tab[t];
    sptgtab[t].pltz = platz;
  }
  std::memcpy(teamnr, s.rang, sizeof teamnr);
  rangzeiger_setzen();
}

void tabelle_mit_spielen(const std::vector<wertungsspiel>& spiele) {
  tabelle_uebernehmen(tabelle_mit_spielen(stand_vor_dem_spieltag(), spiele, anzman));
}

void vortagsrang_uebernehmen() {
  for (int r = 0; r < 18; ++r) teamnr[r] = alt_teamnr[r];
  rangzeiger_setzen();
}

void maketab() {
  tabelle_uebernehmen(tabelle_rechnen(stand_vor_dem_spieltag(), sptginh, anz_paar, 0, eigene_regeln()));
}

void tabelle_sortieren() {
  tabellenstand s;
  std::memcpy(s.tab, sptgtab, sizeof s.tab);
  std::memcpy(s.rang, teamnr, sizeof s.rang);
  rang_sortieren(s.tab, s.rang, anzman);
  std::memcpy(teamnr, s.rang, sizeof teamnr);
  rangzeiger_setzen();
}

void tabelle_des_spieltags(int nr, std::vector<wertungsspiel>* spiele) {
  tabelle_uebernehmen(tabelle_rechnen(stand_vor_dem_spieltag(), sptginh, anz_paar, nr, regeln_der_liga(), spiele));
}
