// The league model: everything known about the open league, the current
// match day and the one before it, in fixed-size globals sized for the
// limits below. The records are laid out as the files hold them, byte for
// byte: 16-bit integers without padding, texts in code page 437.
//
// Its divisions, in this order:
//   1. and 2. the limits and the records (rules/datensaetze.h)
//   3. the league: name, teams, marks, count, paths
//   4. the current match day, and 5. the previous one
//   6. the state of an entry, the record sizes, the files as last seen
//   7. the league's addresses and dates
//   8. small helpers, the current match day to and from a record, the resets
#pragma once
#include <cstdint>

#include "../rules/datensaetze.h"

struct spieltag_kopf;  // a record's head read as values (league/satz)

// ---- 3. the league
extern char stflb_v[31];        // league name
extern int anzman;              // teams, 1 to 18
extern fld_inh maninh[18];      // team names; the team number is the index
extern char wertungs_v[18];     // per team: blank = counted, '*' = kept but not counted in the table
extern int anzsptg;             // match days stored, 0 to 40
extern int stfl_flag;           // 1 once a league file is loaded or created
extern char stflname[82];       // path of the league file, upper case, ".STL"
extern char sptgname[82];       // path of the match-day file, ".SPT"
extern char splrname[82];       // path of the player-name file, ".SPR"
extern char stfldrive[3];       // drive of the league file, "X:"
extern char stfldir[66];        // directory of the league file

// ---- 4. the current match day
extern char sptgb_v[31];        // match-day name
extern int akt_satznr;          // its record, 0-based (anzsptg while a new match day is entered)
extern int anz_paar;            // pairing slots in use, 0 to 9
extern manergb sptginh[9];      // the pairings; slots from anz_paar on hold -1
extern char bem_v1[38];         // remark line 1 (37 characters stored)
extern char bem_v2[49];         // remark line 2 (48 characters stored)
extern unsigned char* torsch_sppl_ptr;   // goals of all sides, laid out as a record holds them (league/satz)
extern unsigned char* verw_sppl_ptr;     // cautions of all sides, likewise
extern torsch_str torsch_inh[15];        // working copy of one side's goals
extern verw_str verw_inh[13];            // working copy of one side's cautions
extern tabstr sptgtab[18];      // the table after this match day; index team number
extern int teamnr[18];          // ranking: teamnr[r] is the team on rank r
extern tabstr* tabptr[18];      // tabptr[r] points at sptgtab[teamnr[r]]

// ---- 5. the previous match day, of the same shape (its goals and cautions are never loaded).
extern char alt_sptgb_v[31];
extern int anz_alt_paar;
extern manergb altspinh[9];
extern char alt_bem_v1[38];
extern char alt_bem_v2[49];
extern tabstr alttab[18];
extern int alt_teamnr[18];
extern tabstr* alt_tabptr[18];

// ---- 6. the state of an entry, the record sizes, the files as last seen
extern int old_sptg_flag;       // 1 after an entry or insertion that completed
extern int new_sptg_flag;
extern unsigned bytes_pr_sptg;  // match-day part of a record of the match-day file
extern unsigned bytes_pr_tab;   // table part of it
struct dateistand {             // the league's files as this program last saw them
  int anzsptg;                  // the count in the league file
  long sptg_laenge;             // the length of the match-day file, -1 when unknown
};
extern dateistand gesehen;      // checked before every write, so that no other program's match day is overwritten

// ---- 7. the league's addresses and dates, blanked with it (buffers made at start-up).
constexpr unsigned adr_bytes = 3792;   // each address or note buffer
extern unsigned char* adr_ptr1;        // players' addresses
extern unsigned char* adr_ptr2;        // other addresses
extern unsigned char* termin_ptr;      // dates and notes
// The letter editor's text, 122 lines of 76 bytes (made at start-up; not the
// league's, and not blanked with it).
constexpr unsigned brf_bytes = (121 + 1) * (75 + 1);
extern unsigned char* brf_spplatz;

// ---- 8. helpers and resets

// Side index of a team in a pairing slot, which chooses its goal and caution block.
inline int seitenindex(int slot, int gast) { return 2 * slot + (gast ? 1 : 0); }

// Every field of the 18 rows but the place set to 0.
void tabelle_nullen(tabstr* t);
// tabptr and alt_tabptr pointed again at the rows teamnr and alt_teamnr name,
// on all 18 ranks: what every change of a ranking ends with.
void rangzeiger_setzen();
// All six fields of the 9 slots set to -1.
void paare_leeren(manergb* slots);
// Block k (side 2 x slot + field) of the goal or the caution buffer emptied:
// every entry zero, with player -1 (and goal type -1).
void torblock_leeren(int k);
void verwblock_leeren(int k);

// The current match day and a record (laid out by league/satz): a head read
// from one taken as the current match day's name and pairings (sptgb_v,
// anz_paar, sptginh); the whole current match day (name, pairings, remarks,
// goals, cautions, table, ranking) written as a record of n teams.
void kopf_uebernehmen(const spieltag_kopf& k);
void aktuellen_satz_schreiben(uint8_t* satz, int n);

// The model parts of the resets del_sptg and del_sptg_tab (league/tafel),
// which also blank the panel: the whole model, or the match days only.
void staffel_leeren();
void spieltage_leeren();
