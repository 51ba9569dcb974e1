// The home and away tables and the tables of the halves of the season.
#include "bilanzen.h"

#include <algorithm>

namespace {

// One game in a team's row, seen from that team: its goals and the other's.
void werten(tabstr& t, int eigene, int fremde) {
  ++t.games;
  t.plgoal = static_cast<int16_t>(t.plgoal + eigene);
  t.nggoal = static_cast<int16_t>(t.nggoal + fremde);
  if (eigene > fremde) {
    t.plpoint = static_cast<int16_t>(t.plpoint + 3);
    ++t.win;
  } else if (eigene < fremde) {
    t.ngpoint = static_cast<int16_t>(t.ngpoint + 2);
    ++t.lost;
  } else {
    ++t.plpoint;
    ++t.ngpoint;
    ++t.unent;
  }
}

}  // namespace

tabellenstand bilanz_der_saison(const std::vector<spieltag_kopf>& tage, int teams, const int* rang_vorher, bool heim) {
  tabellenstand s = leerer_stand();
  std::copy(rang_vorher, rang_vorher + 18, s.rang);
  for (const spieltag_kopf& tag : tage) {
    for (int i = 0; i < tag.anz_paar; ++i) {
      const manergb& m = tag.paare[i];
      int t = heim ? m.mannr1 : m.mannr2;
      if (t < 0 || t >= teams || t >= 18) continue;
      werten(s.tab[t], heim ? m.ergb1 : m.ergb2, heim ? m.ergb2 : m.ergb1);
    }
    rang_sortieren(s.tab, s.rang, teams);
  }
  return s;
}

tabellenstand halbserie_der_saison(const std::vector<spieltag_kopf>& tage, const tabellenregeln& r, bool hinrunde,
                                   int* tage_der_runde) {
  tabellenstand s = leerer_stand();
  if (tage_der_runde) *tage_der_runde = 0;
  const int runde = hinrunde ? 1 : 2;
  int treffen[18][18] = {};  // the meetings so far of each two teams, the lower number first
  for (size_t k = 0; k < tage.size(); ++k) {
    const spieltag_kopf& tag = tage[k];
    int runde_von[9] = {};  // per slot: 1 a first meeting, 2 a second, 0 none or a later one
    bool dabei = false;
    for (int i = 0; i < tag.anz_paar && i < 9; ++i) {
      int h = tag.paare[i].mannr1, a = tag.paare[i].mannr2;
      if (h < 0 || h >= r.teams || a < 0 || a >= r.teams || h == a) continue;
      int n = ++treffen[std::min(h, a)][std::max(h, a)];
      runde_von[i] = n <= 2 ? n : 0;
      dabei = dabei || runde_von[i] == runde;
    }
    std::vector<wertungsspiel> gezaehlt, diese;
    std::vector<int> slots;
    spiele_zaehlen(r, tag.paare, tag.anz_paar, static_cast<int>(k), &gezaehlt, &slots);
    for (size_t j = 0; j < gezaehlt.size(); ++j)
      if (runde_von[slots[j]] == runde) diese.push_back(gezaehlt[j]);
    if (dabei && tage_der_runde) ++*tage_der_runde;
    s = tabelle_mit_spielen(s, diese, r.teams);  // as the table after a match day is made, from the one before
  }
  return s;
}
