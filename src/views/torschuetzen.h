// Old module: TAB_STAT (the scorer lists).
// The scorers of the season: every goal entry of every stored match day
// counted for the player it was entered under, for one team or for all
// teams, sorted, shown 25 to a page and printed through the spool. The
// reading of a season's goal entries is shared with the minute chart.
//
// The counters, the list order and the names are this module's own fixed
// buffers (torschuetzen.cpp); each team has 41 counter slots there, one per
// player index 0 to 39 and one for the entries whose index lies beyond the
// list ("Unbekannter Spieler"), so that no stored index reaches past them.
#pragma once
#include <string>
#include <vector>

constexpr int liste_anfzl = 3, liste_endzl = 27;  // the list rows: 25 a page
constexpr int liste_tvsp[3] = {2, 25, 33};        // columns of player name, goals, team name

// ---- reading the match days

// Keeps the match-day file open for a series of load_liste_sptg (else each
// read opens it itself); 0 after the DOS error text when it cannot be opened.
int liste_sptg_oeffnen();
void liste_sptg_schliessen();

// Reads match day k's name, pairings, remarks and goal entries into the
// current match day (sptgb_v, anz_paar, sptginh, bem_v1, bem_v2,
// torsch_sppl_ptr); first the slots are emptied, the name zeroed, the
// remarks blanked and the goals emptied. The bytes of goal entries read, or
// 0 when the record could not be read (the DOS error text) or fails the
// loader's checks (the damaged match day is named); the match day then
// stays empty, so no number of it is ever counted.
int load_liste_sptg(int k);

// Of entry e (0 to 14) of goal block `block` (0 to 17) of the current match
// day: the player index (-1 for an empty entry, any other value as stored),
// and the minute as a number: leading blanks skipped, the digits up to the
// first other character within the field's four bytes, 0 without a digit.
int tor_spieler(int block, int e);
int tor_minute(int block, int e);

// ---- the lists

void lies_torsch();       // one team's scorers, the team chosen on the main screen's list
void lies_alle_torsch();  // the scorers of all teams

// The names of all teams from the player file; 1, or 0 after a read error
// (the names read so far stay). A player file that cannot be opened gives 1
// without names: the list then shows every scorer under "(Spieler N)".
int load_all_splr();

// Shows the counted list page by page: flag 1 one team, 2 all teams; "Noch
// keine Torschützen eingegeben" when nobody scored.
void view_liste(int flag);
// Prints the counted list through the spool.
void drck_t_liste(int flag);
