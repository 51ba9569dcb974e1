// Record layouts, field by field.
#include "satz.h"

#include <cstring>

int16_t wort_lesen(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

void wort_schreiben(uint8_t* p, int wert) {
  p[0] = static_cast<uint8_t>(wert & 0xFF);
  p[1] = static_cast<uint8_t>((wert >> 8) & 0xFF);
}

namespace {

// Where goal entry e of block `block` and caution entry e of `block` lie in their areas.
unsigned tor_ab(int block, int e) { return torblock_bytes * static_cast<unsigned>(block) + tor_bytes * static_cast<unsigned>(e); }
unsigned verw_ab(int block, int e) {
  return verwblock_bytes * static_cast<unsigned>(block) + verw_eintrag_bytes * static_cast<unsigned>(e);
}

// A minute field (4 characters) as a number: leading blanks skipped, the digits up to the first other character.
int minute_als_zahl(const char* feld) {
  const size_t n = sizeof torsch_str::in_minute;
  size_t i = 0;
  int wert = 0;
  while (i < n && feld[i] == ' ') ++i;
  for (; i < n && feld[i] >= '0' && feld[i] <= '9'; ++i) wert = wert * 10 + (feld[i] - '0');
  return wert;
}

}  // namespace

int16_t tor_spieler_lesen(const uint8_t* tore, int block, int e) {
  return wort_lesen(tore + tor_ab(block, e) + tor_spieler_ab);
}

int tor_minute_lesen(const uint8_t* tore, int block, int e) {
  return minute_als_zahl(reinterpret_cast<const char*>(tore + tor_ab(block, e) + tor_minute_ab));
}

torsch_str tor_lesen(const uint8_t* tore, int block, int e) {
  const uint8_t* p = tore + tor_ab(block, e);
  torsch_str t;
  t.tor_sch = wort_lesen(p + tor_spieler_ab);
  std::memcpy(t.ergbzahl1, p + tor_stand1_ab, sizeof t.ergbzahl1);
  std::memcpy(t.ergbzahl2, p + tor_stand2_ab, sizeof t.ergbzahl2);
  std::memcpy(t.in_minute, p + tor_minute_ab, sizeof t.in_minute);
  t.torart = wort_lesen(p + tor_art_ab);
  return t;
}

void tor_schreiben(uint8_t* tore, int block, int e, const torsch_str& t) {
  uint8_t* p = tore + tor_ab(block, e);
  wort_schreiben(p + tor_spieler_ab, t.tor_sch);
  std::memcpy(p + tor_stand1_ab, t.ergbzahl1, sizeof t.ergbzahl1);
  std::memcpy(p + tor_stand2_ab, t.ergbzahl2, sizeof t.ergbzahl2);
  std::memcpy(p + tor_minute_ab, t.in_minute, sizeof t.in_minute);
  wort_schreiben(p + tor_art_ab, t.torart);
}

verw_str verwarnung_lesen(const uint8_t* verw, int block, int e) {
  const uint8_t* p = verw + verw_ab(block, e);
  return {wort_lesen(p + verw_spieler_ab), p[verw_gelb_ab], p[verw_zeit_ab], p[verw_gelbrot_ab], p[verw_rot_ab]};
}

void verwarnung_schreiben(uint8_t* verw, int block, int e, const verw_str& v) {
  uint8_t* p = verw + verw_ab(block, e);
  wort_schreiben(p + verw_spieler_ab, v.name);
  p[verw_gelb_ab] = v.gelb;
  p[verw_zeit_ab] = v.min;
  p[verw_gelbrot_ab] = v.g_rot;
  p[verw_rot_ab] = v.rot;
}

void torblock_lesen(const uint8_t* tore, int block, torsch_str* aus) {
  for (int e = 0; e <= max_torsch_eingnr; ++e) aus[e] = tor_lesen(tore, block, e);
}

void torblock_schreiben(uint8_t* tore, int block, const torsch_str* ein) {
  for (int e = 0; e <= max_torsch_eingnr; ++e) tor_schreiben(tore, block, e, ein[e]);
}

void verwblock_lesen(const uint8_t* verw, int block, verw_str* aus) {
  for (int e = 0; e <= max_verw_eingnr; ++e) aus[e] = verwarnung_lesen(verw, block, e);
}

void verwblock_schreiben(uint8_t* verw, int block, const verw_str* ein) {
  for (int e = 0; e <= max_verw_eingnr; ++e) verwarnung_schreiben(verw, block, e, ein[e]);
}

int torstand_wert(const char* feld, size_t n) {
  int wert = -1;
  for (size_t i = 0; i < n && feld[i]; ++i) {
    if (feld[i] == ' ') continue;
    if (feld[i] < '0' || feld[i] > '9') return -1;
    wert = (wert < 0 ? 0 : wert * 10) + (feld[i] - '0');
  }
  return wert;
}

int torminute_wert(const torsch_str& t) { return minute_als_zahl(t.in_minute); }

void bemerkungen_lesen(const uint8_t* satz, char* b1, char* b2) {
  std::memcpy(b1, satz + satz_bem1_ab, bem_lgth[0]);
  b1[bem_lgth[0]] = 0;
  std::memcpy(b2, satz + satz_bem2_ab, bem_lgth[1]);
  b2[bem_lgth[1]] = 0;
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
  for (int i = 0; i <= max_paar; ++i) paar_schreiben(satz + satz_paare_ab + paar_bytes * i, paare[i]);
}

int kopf_lesen(const uint8_t* satz, int n, spieltag_kopf* k) {
  spieltag_kopf neu;
  std::memcpy(neu.name, satz, 31);
  neu.name[30] = 0;
  neu.anz_paar = wort_lesen(satz + satz_anz_paar_ab);
  if (neu.anz_paar < 0 || neu.anz_paar > max_paar + 1) return 0;
  for (int i = 0; i <= max_paar; ++i) {
    manergb m = paar_lesen(satz + satz_paare_ab + paar_bytes * i);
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

void tabelle_schreiben(uint8_t* teil, int n, const tabstr* tab, const int* rang) {
  for (int t = 0; t < n; ++t) {
    const int16_t f[9] = {tab[t].pltz,   tab[t].plpoint, tab[t].ngpoint, tab[t].plgoal, tab[t].nggoal,
                          tab[t].win,    tab[t].lost,    tab[t].unent,   tab[t].games};
    for (int i = 0; i < 9; ++i) wort_schreiben(teil + tabzeile_bytes * t + 2 * i, f[i]);
  }
  for (int r = 0; r < n; ++r) wort_schreiben(teil + satz_rang_ab(n) + 2 * r, rang[r]);
}

int tabelle_lesen(const uint8_t* teil, int n, tabstr* tab, int* rang) {
  int neu_rang[18];
  bool gesehen[18] = {};
  for (int r = 0; r < n; ++r) {  // the ranking indexes the table: a permutation of 0 .. n-1
    int t = wort_lesen(teil + satz_rang_ab(n) + 2 * r);
    if (t < 0 || t >= n || gesehen[t]) return 0;
    gesehen[t] = true;
    neu_rang[r] = t;
  }
  for (int t = 0; t < n; ++t) {
    const uint8_t* p = teil + tabzeile_bytes * t;
    tab[t] = {wort_lesen(p),      wort_lesen(p + 2),  wort_lesen(p + 4),  wort_lesen(p + 6), wort_lesen(p + 8),
              wort_lesen(p + 10), wort_lesen(p + 12), wort_lesen(p + 14), wort_lesen(p + 16)};
  }
  for (int r = 0; r < n; ++r) rang[r] = neu_rang[r];
  return 1;
}

int16_t platz_lesen(const uint8_t* teil, int t) { return wort_lesen(teil + tabzeile_bytes * static_cast<unsigned>(t)); }
