// The byte layouts of the league file and of a match-day record, written and
// read field by field: 16-bit integers little-endian whatever the host, no
// padding. Every file access of the program goes through these; they take
// and give values only (the working match day is league/staffel's).
#pragma once
#include <cstddef>
#include <cstdint>

#include "../rules/datensaetze.h"

// League file: creation date (3 words), name (31), match days (2), teams (2),
// the team names (19 each) and the marks (1 each).
constexpr unsigned stfl_name_ab = 6;
constexpr unsigned stfl_anzsptg_ab = 37;       // the one field rewritten in place
constexpr unsigned stfl_anzman_ab = 39;
constexpr unsigned stfl_namen_ab = 41;
inline unsigned stfl_groesse(int n) { return stfl_namen_ab + 20u * static_cast<unsigned>(n); }

// Match-day record: the match-day part of 5410 bytes (name, pairings,
// remarks, goals, cautions), then the table (a row per team) and the ranking
// (a word per rank).
constexpr unsigned satz_anz_paar_ab = 31;
constexpr unsigned satz_paare_ab = 33;
constexpr unsigned paar_bytes = 12;            // a pairing slot: six words
constexpr unsigned satz_bem1_ab = 141;
constexpr unsigned satz_bem2_ab = 178;
constexpr unsigned satz_tore_ab = 226;
constexpr unsigned satz_verw_ab = 4006;
constexpr unsigned satz_spieltagteil = 5410;   // bytes_pr_sptg
constexpr unsigned tabzeile_bytes = 18;        // a table row: nine words
inline unsigned satz_rang_ab(int n) { return tabzeile_bytes * static_cast<unsigned>(n); }  // in the table part
inline unsigned satz_tabellenteil(int n) { return (tabzeile_bytes + 2u) * static_cast<unsigned>(n); }  // bytes_pr_tab
inline unsigned satz_groesse(int n) { return satz_spieltagteil + satz_tabellenteil(n); }
constexpr unsigned satz_max = satz_spieltagteil + (tabzeile_bytes + 2) * 18;

// The goals of a record: 18 blocks, one a side (block 2 x slot + 1 for the
// away team, see seitenindex), of 15 entries; the cautions likewise, of 13.
// The working buffers torsch_sppl_ptr and verw_sppl_ptr hold these areas as
// the record does, so every reader below takes the area's first byte.
constexpr unsigned tor_bytes = 14;             // one goal entry:
constexpr unsigned tor_spieler_ab = 0;         //   the scorer's index (a word, -1 for an empty entry)
constexpr unsigned tor_stand1_ab = 2;          //   the running score after it, home (3 characters)
constexpr unsigned tor_stand2_ab = 5;          //   and away (3 characters)
constexpr unsigned tor_minute_ab = 8;          //   the minute (4 characters)
constexpr unsigned tor_art_ab = 12;            //   the goal type (a word, -1 for none)
constexpr unsigned torblock_bytes = tor_bytes * (max_torsch_eingnr + 1);  // a side's goals: 210
constexpr unsigned verw_eintrag_bytes = 6;     // one caution entry:
constexpr unsigned verw_spieler_ab = 0;        //   the player's index (a word, -1 for an empty entry)
constexpr unsigned verw_gelb_ab = 2;           //   the four marks, a byte each (1 = given):
constexpr unsigned verw_zeit_ab = 3;           //   yellow, time penalty, yellow-red, red
constexpr unsigned verw_gelbrot_ab = 4;
constexpr unsigned verw_rot_ab = 5;
constexpr unsigned verwblock_bytes = verw_eintrag_bytes * (max_verw_eingnr + 1);  // a side's cautions: 78
static_assert(satz_tore_ab + 18 * torblock_bytes == satz_verw_ab && 18 * torblock_bytes == torsch_bytes &&
                  satz_verw_ab + 18 * verwblock_bytes == satz_spieltagteil && 18 * verwblock_bytes == verw_bytes,
              "the goal and the caution areas lie where the record holds them");

int16_t wort_lesen(const uint8_t* p);
void wort_schreiben(uint8_t* p, int wert);

// Entry e (0 to 14) of goal block `block` (0 to 17) of the goals area `tore`,
// field by field; and the same for caution entry e (0 to 12) of `verw`.
torsch_str tor_lesen(const uint8_t* tore, int block, int e);
void tor_schreiben(uint8_t* tore, int block, int e, const torsch_str& t);
verw_str verwarnung_lesen(const uint8_t* verw, int block, int e);
void verwarnung_schreiben(uint8_t* verw, int block, int e, const verw_str& v);
// The scorer's index of goal entry e alone (what the scorer lists count
// by), and its minute alone as torminute_wert reads it (the minute chart).
int16_t tor_spieler_lesen(const uint8_t* tore, int block, int e);
int tor_minute_lesen(const uint8_t* tore, int block, int e);
// A side's whole block: its 15 goal entries, or its 13 caution entries.
void torblock_lesen(const uint8_t* tore, int block, torsch_str* aus);
void torblock_schreiben(uint8_t* tore, int block, const torsch_str* ein);
void verwblock_lesen(const uint8_t* verw, int block, verw_str* aus);
void verwblock_schreiben(uint8_t* verw, int block, const verw_str* ein);
// A running-score field of a goal entry (ergbzahl1 or ergbzahl2: up to two
// digits, blanks around them, ended early by a NUL) as a number; -1 when it
// is empty or holds anything but digits and blanks.
int torstand_wert(const char* feld, size_t n);
// The minute field of a goal entry as a number: leading blanks skipped, the
// digits up to the first other character within its four bytes; 0 without a digit.
int torminute_wert(const torsch_str& t);

// The remark lines of a record into b1 and b2 (37 and 48 bytes stored, then
// the terminating zero the program keeps after them).
void bemerkungen_lesen(const uint8_t* satz, char* b1, char* b2);

// The parts of a record, from and into the values given; n is the number of
// teams. Readers check what they read before it can index anything and
// return 0 for a damaged record, leaving what they fill as it was.
struct spieltag_kopf {          // name, pairings in use, the 9 slots
  char name[31];
  int anz_paar;
  manergb paare[9];
};
void kopf_schreiben(uint8_t* satz, const char* name, int anz_paar, const manergb* paare);
int kopf_lesen(const uint8_t* satz, int n, spieltag_kopf* k);
void tabelle_schreiben(uint8_t* teil, int n, const tabstr* tab, const int* rang);
int tabelle_lesen(const uint8_t* teil, int n, tabstr* tab, int* rang);
// The place field of team t's row in a table part, as stored (carried, never computed).
int16_t platz_lesen(const uint8_t* teil, int t);
