// The placings, the form and the results of the season.
#include "verlauf.h"

std::vector<std::vector<int>> plaetze_der_saison(const std::vector<std::vector<int>>& raenge, int teams) {
  std::vector<std::vector<int>> plaetze(static_cast<size_t>(teams), std::vector<int>(raenge.size(), 0));
  for (size_t k = 0; k < raenge.size(); ++k)
    for (int i = 0; i < teams && i < static_cast<int>(raenge[k].size()); ++i) {
      int t = raenge[k][static_cast<size_t>(i)];
      if (t >= 0 && t < teams) plaetze[static_cast<size_t>(t)][k] = i + 1;
    }
  return plaetze;
}

std::vector<std::string> form_der_saison(const std::vector<spieltag_kopf>& tage, int teams) {
  std::vector<std::string> form(static_cast<size_t>(teams), std::string(tage.size(), '-'));
  auto setzen = [&](int t, size_t k, char c) {
    if (t >= 0 && t < teams) form[static_cast<size_t>(t)][k] = c;
  };
  for (size_t k = 0; k < tage.size(); ++k)
    for (int i = 0; i < tage[k].anz_paar; ++i) {
      const manergb& m = tage[k].paare[i];
      bool heimsieg = m.ergb1 > m.ergb2, auswaertssieg = m.ergb1 < m.ergb2;
      setzen(m.mannr1, k, heimsieg ? 's' : auswaertssieg ? 'n' : 'u');
      setzen(m.mannr2, k, heimsieg ? 'N' : auswaertssieg ? 'S' : 'U');
    }
  return form;
}

ergebnisraster ergebnisse_der_saison(const std::vector<spieltag_kopf>& tage, int teams) {
  ergebnisraster raster(static_cast<size_t>(teams), std::vector<paarungsergebnis>(static_cast<size_t>(teams)));
  for (const spieltag_kopf& tag : tage)
    for (int p = 0; p < tag.anz_paar; ++p) {
      const manergb& m = tag.paare[p];
      if (m.mannr1 < 0 || m.mannr1 >= teams || m.mannr2 < 0 || m.mannr2 >= teams) continue;
      if (m.ergb1 >= 0 && m.ergb2 >= 0) raster[static_cast<size_t>(m.mannr1)][static_cast<size_t>(m.mannr2)] = {m.ergb1, m.ergb2};
    }
  return raster;
}
