// Old module: TAB_DRCK (printing a match day with its table).
// The match day in memory printed on one page: heading, league name,
// match-day name, pairings, remark and table, in the pitch, line density,
// paper and position chosen in its options dialog, one team in bold.
#pragma once

#include "../ui/auswahl.h"

extern t_ch drck1[15];         // the dialog's 14 items and the end mark; the values stay until the end
extern char titel_str[41];     // the heading text
extern char eingnr_v1[3];      // the team letter typed
extern int man_nr;             // the team to highlight (0-based when printing)
extern int s_laenge;           // page length sent to the printer
extern int max_druckzeile;     // printable lines per page
extern int anf_drck_zeile;     // blank lines above the block
extern int anf_drck_spalte;    // left margin sent to the printer
extern int anz_drck_zln;       // lines of the block
extern int drck_sp_max;        // printable columns of the pitch: 77, 92 or 129
constexpr int ueberschrift_lgth = 49;  // width of the heading line and of the block

// The dialog, then the print of the match day in memory; returns once the
// job is handed over, or when the dialog was left with Esc.
void drck_sptg();
// The dialog loop over items 0..anz, from the item whose key *sel holds;
// Esc or F3.
int drck_ausw(t_ch* l, int* sel, int anz);
// The whole job into the spool (from its start).
void write_spool();
// s_laenge and max_druckzeile from the paper and the line density chosen.
void seitenmasse_setzen();
