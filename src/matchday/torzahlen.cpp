// The goals of the season counted for the scorer lists and the goal charts.
#include "torzahlen.h"

#include <algorithm>
#include <cstdint>

#include "../league/staffel.h"

std::vector<torschuetzenzahl> torschuetzen_zaehlen(const std::vector<spieltagstore>& tage, int teams, int team,
                                                   const std::vector<entscheidung>& entscheidungen) {
  // Per team a counter for each player index and one for the unknown entries;
  // a season gives one player at most 40 x 9 x 2 x 15 goals, below 0xFFFF.
  int zahl[18][spieler_unbekannt + 1] = {};
  for (size_t k = 0; k < tage.size(); ++k) {
    const spieltagstore& tag = tage[k];
    if (!tag.gelesen) continue;
    for (int p = 0; p < tag.kopf.anz_paar; ++p) {
      const manergb& m = tag.kopf.paare[p];
      if (!entscheidungen.empty() && ergebnis_ersetzt(static_cast<int>(k), p, m.mannr1, m.mannr2, entscheidungen))
        continue;
      for (int gast = 0; gast < 2; ++gast) {
        int t = gast ? m.mannr2 : m.mannr1;
        if (t < 0 || t >= teams || t >= 18 || (team >= 0 && t != team)) continue;
        for (int e = 0; e <= max_torsch_eingnr; ++e) {
          int s = tor_spieler_lesen(tag.tore, seitenindex(p, gast), e);
          if (s == -1) continue;
          ++zahl[t][s >= 0 && s <= splr_maxnr ? s : spieler_unbekannt];
        }
      }
    }
  }
  // One key per scorer, the count inverted above the counter's number: the
  // keys differ, so a plain sort of them gives the order.
  constexpr int je_team = spieler_unbekannt + 1;
  uint32_t schluessel[18 * je_team];
  int n = 0;
  for (int t = 0; t < teams && t < 18; ++t)
    for (int i = 0; i < je_team; ++i)
      if (zahl[t][i] > 0) schluessel[n++] = static_cast<uint32_t>(0xFFFF - zahl[t][i]) << 16 | static_cast<uint32_t>(t * je_team + i);
  std::sort(schluessel, schluessel + n);
  std::vector<torschuetzenzahl> liste;
  liste.reserve(static_cast<size_t>(n));
  for (int j = 0; j < n; ++j) {
    int nr = static_cast<int>(schluessel[j] & 0xFFFF);
    liste.push_back({nr / je_team, nr % je_team, zahl[nr / je_team][nr % je_team]});
  }
  return liste;
}

std::array<long, anz_intervalle> tore_nach_minuten(const std::vector<spieltagstore>& tage, int team) {
  std::array<long, anz_intervalle> summen{};
  for (const spieltagstore& tag : tage) {
    if (!tag.gelesen) continue;
    for (int p = 0; p < tag.kopf.anz_paar; ++p)
      for (int gast = 0; gast < 2; ++gast) {
        if ((gast ? tag.kopf.paare[p].mannr2 : tag.kopf.paare[p].mannr1) != team) continue;
        for (int e = 0; e <= max_torsch_eingnr; ++e) {
          int block = seitenindex(p, gast), m = tor_minute_lesen(tag.tore, block, e);
          if (m > 0 && tor_spieler_lesen(tag.tore, block, e) != -1)
            ++summen[static_cast<size_t>(std::min((m - 1) / 5, anz_intervalle - 1))];
        }
      }
  }
  return summen;
}

std::vector<long> tore_je_mannschaft(const std::vector<spieltag_kopf>& tage, int teams) {
  std::vector<long> summen(static_cast<size_t>(std::max(teams, 0)), 0L);
  auto dazu = [&](int t, int tore) {
    if (t >= 0 && t < teams) summen[static_cast<size_t>(t)] += tore;
  };
  for (const spieltag_kopf& tag : tage)
    for (int p = 0; p < tag.anz_paar; ++p) {
      dazu(tag.paare[p].mannr1, tag.paare[p].ergb1);
      dazu(tag.paare[p].mannr2, tag.paare[p].ergb2);
    }
  return summen;
}

std::vector<long> tore_je_spieltag(const std::vector<spieltag_kopf>& tage) {
  std::vector<long> summen;
  for (const spieltag_kopf& tag : tage) {
    long s = 0;
    for (int p = 0; p < tag.anz_paar; ++p) s += tag.paare[p].ergb1 + tag.paare[p].ergb2;
    summen.push_back(s);
  }
  return summen;
}
