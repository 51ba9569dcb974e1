// The byte layouts of the league file and of a match-day record, written and
// read field by field: 16-bit integers little-endian whatever the host, no
// padding. Every file access of the program goes through these.
#pragma once
#include <cstdint>

#include "staffel.h"

// League file: creation date (3 words), name (31), match days (2), teams (2),
// the team names (19 each) and the marks (1 each).
constexpr unsigned stfl_name_ab = 6;
constexpr unsigned stfl_anzsptg_ab = 37;       // the one field rewritten in place
constexpr unsigned stfl_anzman_ab = 39;
constexpr unsigned stfl_namen_ab = 41;
inline unsigned stfl_groesse(int n) { return stfl_namen_ab + 20u * static_cast<unsigned>(n); }

// Match-day record: the match-day part of 5410 bytes, then table and ranking.
constexpr unsigned satz_anz_paar_ab = 31;
constexpr unsigned satz_paare_ab = 33;
constexpr unsigned satz_bem1_ab = 141;
constexpr unsigned satz_bem2_ab = 178;
constexpr unsigned satz_tore_ab = 226;
constexpr unsigned satz_verw_ab = 4006;
constexpr unsigned satz_spieltagteil = 5410;   // bytes_pr_sptg
inline unsigned satz_tabellenteil(int n) { return 20u * static_cast<unsigned>(n); }  // bytes_pr_tab
inline unsigned satz_groesse(int n) { return satz_spieltagteil + satz_tabellenteil(n); }
constexpr unsigned satz_max = 5410 + 20 * 18;

int16_t wort_lesen(const uint8_t* p);
void wort_schreiben(uint8_t* p, int wert);

// The parts of a record, from and into the globals named; n is the number of
// teams. Readers check what they read before it can index anything and
// return 0 for a damaged record, leaving the globals as they were.
struct spieltag_kopf {          // name, pairings in use, the 9 slots
  char name[31];
  int anz_paar;
  manergb paare[9];
};
void kopf_schreiben(uint8_t* satz, const char* name, int anz_paar, const manergb* paare);
// A head read into the current match day (sptgb_v, anz_paar, sptginh).
void kopf_uebernehmen(const spieltag_kopf& k);
int kopf_lesen(const uint8_t* satz, int n, spieltag_kopf* k);
void tabelle_schreiben(uint8_t* teil, int n, const tabstr* tab, const int* rang);
int tabelle_lesen(const uint8_t* teil, int n, tabstr* tab, int* rang);

// The whole record of the current match day (name, pairings, remarks, goals,
// cautions, table, ranking).
void aktuellen_satz_schreiben(uint8_t* satz, int n);
