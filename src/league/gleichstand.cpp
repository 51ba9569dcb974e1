// The notes beside the working tables.
#include "gleichstand.h"

#include "ligaregeln.h"

std::vector<std::string> eigene_gruende(tabstr* const* zeiger) {
  std::vector<tabellenwerte> reihe;
  // Only the order of the rows carries the rank here; no team number is passed on.
  for (int r = 0; r < anzman; ++r) reihe.push_back({zeiger[r]->plpoint, zeiger[r]->plgoal, zeiger[r]->nggoal});
  return gruende_der_reihe(reihe);
}

tabellenvermerke vermerke_der_tabelle(tabstr* const* zeiger, bool vortag) {
  tabellenvermerke v = ligavermerke(vortag);
  if (v.gruende.empty()) v.gruende = eigene_gruende(zeiger);
  // Without decisions ligavermerke leaves this list empty; resize fills it with false and keeps
  // marks already set.
  v.betroffen.resize(static_cast<size_t>(anzman), false);
  return v;
}
