// Old module: TAB_STAT (the scorer lists).
// The scorers of the season, as torschuetzen_zaehlen (matchday/torzahlen)
// counts them, for one team or for all teams: shown 25 to a page and printed
// through the spool.
//
// The list and the names are this module's own buffers (torschuetzen.cpp);
// an entry whose index lies beyond the list shows as "Unbekannter Spieler".
#pragma once
#include <string>
#include <vector>

constexpr int liste_anfzl = 3, liste_endzl = 27;  // the list rows: 25 a page
constexpr int liste_tvsp[3] = {2, 25, 33};        // columns of player name, goals, team name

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
