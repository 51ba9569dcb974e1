// A league's rules over its tables, as values.
#include "tabellenregeln.h"

void spiele_zaehlen(const tabellenregeln& r, const manergb* paare, int anz, int nr, std::vector<wertungsspiel>* aus,
                    std::vector<int>* slots) {
  auto gezaehlt = [&r](int t) { return t >= 0 && t < r.teams && r.marken[t] != '*'; };
  for (int i = 0; i < anz && i <= max_paar; ++i) {
    const manergb& m = paare[i];
    if (!gezaehlt(m.mannr1) || !gezaehlt(m.mannr2)) continue;
    std::vector<wertungsspiel> gewertet = {{m.mannr1, m.mannr2, m.ergb1, m.ergb2}};
    // each game on its own, so that the slot of what the decisions leave is known
    if (!r.entscheidungen.empty()) gewertet = gewertete_spiele(gewertet, {i}, nr, r.entscheidungen);
    if (gewertet.empty()) continue;  // struck
    aus->push_back(gewertet[0]);
    if (slots) slots->push_back(i);
  }
}

std::vector<int> nach_profil_geordnet(const tabellenregeln& r, const std::vector<wertungsspiel>& spiele,
                                      const int* vorher, int nr) {
  return rangfolge(r.teams, spiele, std::vector<int>(vorher, vorher + r.teams), *r.profil,
                   abzuege_bis(r.teams, nr, r.entscheidungen))
      .reihenfolge;
}

std::vector<std::string> gruende_unter_profil(int teams, const wertungsprofil& p, const std::vector<entscheidung>& liste,
                                              const std::vector<wertungsspiel>& spiele, const std::vector<int>& vorher,
                                              const int* rang, int nr) {
  wertungsergebnis e = rangfolge(teams, spiele, vorher, p, abzuege_bis(teams, nr, liste));
  for (int r = 0; r < teams; ++r)
    if (e.reihenfolge[static_cast<size_t>(r)] != rang[r]) return {};
  return e.gruende;
}
