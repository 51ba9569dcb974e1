// Record layouts, field by field.
#include "satz.h"

#include <cstring>

int16_t wort_lesen(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

void wort_schreiben(uint8_t* p, int wert) {
  p[0] = static_cast<uint8_t>(wert & 0xFF);
  p[1] = static_cast<uint8_t>((wert >> 8) & 0xFF);
}

namespace {

void paar_schreiben(uint8_t* p, const manergb& m) {
  const int16_t f[6] = {m.mannr1, m.mannr2, m.ergb1, m.ergb2, m.hzeit_ergb1, m.hzeit_ergb2};
  for (int i = 0; i < 6; ++i) wort_schreiben(p + 2 * i, f[i]);
}

manergb paar_lesen(const uint8_t* p) {
  return {wort_lesen(p), wort_lesen(p + 2), wort_lesen(p + 4), wort_lesen(p + 6), wort_lesen(p + 8), wort_lesen(p + 10)};
}

bool team_oder_leer(int t, int n) { return t == -1 || (t >= 0 && t < n); }
bool tore_oder_leer(int g) { return g == -1 || (g >= 0 && g <= 99); }

}  // namespace

void kopf_schreiben(uint8_t* satz, const char* name, int anz_paar, const manergb* paare) {
  std::memcpy(satz, name, 31);
  wort_schreiben(satz + satz_anz_paar_ab, anz_paar);
  for (int i = 0; i <= max_paar; ++i) paar_schreiben(satz + satz_paare_ab + 12 * i, paare[i]);
}

int kopf_lesen(const uint8_t* satz, int n, spieltag_kopf* k) {
  spieltag_kopf neu;
  std::memcpy(neu.name, satz, 31);
  neu.name[30] = 0;
  neu.anz_paar = wort_lesen(satz + satz_anz_paar_ab);
  if (neu.anz_paar < 0 || neu.anz_paar > max_paar + 1) return 0;
  for (int i = 0; i <= max_paar; ++i) {
    manergb m = paar_lesen(satz + satz_paare_ab + 12 * i);
    if (!team_oder_leer(m.mannr1, n) || !team_oder_leer(m.mannr2, n) || !tore_oder_leer(m.ergb1) ||
        !tore_oder_leer(m.ergb2) || !tore_oder_leer(m.hzeit_ergb1) || !tore_oder_leer(m.hzeit_ergb2))
      return 0;
    // a slot in use has both teams and both results
    if (i < neu.anz_paar && (m.mannr1 < 0 || m.mannr2 < 0 || m.ergb1 < 0 || m.ergb2 < 0)) return 0;
    neu.paare[i] = m;
  }
  *k = neu;
  return 1;
}

void kopf_uebernehmen(const spieltag_kopf& k) {
  std::memcpy(sptgb_v, k.name, 31);
  anz_paar = k.anz_paar;
  std::memcpy(sptginh, k.paare, sizeof sptginh);
}

void tabelle_schreiben(uint8_t* teil, int n, const tabstr* tab, const int* rang) {
  for (int t = 0; t < n; ++t) {
    const int16_t f[9] = {tab[t].pltz,   tab[t].plpoint, tab[t].ngpoint, tab[t].plgoal, tab[t].nggoal,
                          tab[t].win,    tab[t].lost,    tab[t].unent,   tab[t].games};
    for (int i = 0; i < 9; ++i) wort_schreiben(teil + 18 * t + 2 * i, f[i]);
  }
  for (int r = 0; r < n; ++r) wort_schreiben(teil + 18 * n + 2 * r, rang[r]);
}

int tabelle_lesen(const uint8_t* teil, int n, tabstr* tab, int* rang) {
  int neu_rang[18];
  bool gesehen[18] = {};
  for (int r = 0; r < n; ++r) {  // the ranking indexes the table: a permutation of 0 .. n-1
    int t = wort_lesen(teil + 18 * n + 2 * r);
    if (t < 0 || t >= n || gesehen[t]) return 0;
    gesehen[t] = true;
    neu_rang[r] = t;
  }
  for (int t = 0; t < n; ++t) {
    const uint8_t* p = teil + 18 * t;
    tab[t] = {wort_lesen(p),      wort_lesen(p + 2),  wort_lesen(p + 4),  wort_lesen(p + 6), wort_lesen(p + 8),
              wort_lesen(p + 10), wort_lesen(p + 12), wort_lesen(p + 14), wort_lesen(p + 16)};
  }
  for (int r = 0; r < n; ++r) rang[r] = neu_rang[r];
  return 1;
}

void aktuellen_satz_schreiben(uint8_t* satz, int n) {
  kopf_schreiben(satz, sptgb_v, anz_paar, sptginh);
  std::memcpy(satz + satz_bem1_ab, bem_v1, bem_lgth[0]);
  std::memcpy(satz + satz_bem2_ab, bem_v2, bem_lgth[1]);
  std::memcpy(satz + satz_tore_ab, torsch_sppl_ptr, torsch_bytes);
  std::memcpy(satz + satz_verw_ab, verw_sppl_ptr, verw_bytes);
  tabelle_schreiben(satz + satz_spieltagteil, n, sptgtab, teamnr);
}
