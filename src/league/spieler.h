// Old module: TAB_SPLR (the player file and the list).
// Player lists: each team's list of up to 40 names in the player file beside
// the league file. Goals and cautions refer to players by their place in the
// list, so the list only grows: stored names are never changed or moved.
#pragma once
#include <string>
#include <vector>

#include "staffel.h"

extern splr_inh splrinh[40];  // the names of one team
extern int anzsplr;           // its number of stored names, 0 to 40
extern int splrzahl;          // the highlighted player of the goal and caution screens

constexpr int splr_minzl = 11, splr_maxzl = 28;  // rows of the player list
constexpr int splr_minsp = 59, splr_maxsp = 78;  // its name column and last column
constexpr int splr_satz = 2 + 40 * 21;           // one team's record in the player file

// Loads team mannr's list into splrinh and anzsplr (making the player file
// when it is missing); 1, or 0 with both unchanged. A player file that is
// there but cannot be read is kept from being replaced (league/unlesbar)
// until it reads again.
int l_splr_dat(int mannr);
// Saves splrinh and anzsplr as team mannr's list: the whole file written
// anew with every other team's record as it is now on the disk, replacing the
// old one only once it is written whole; 1, or 0 after the message (the old
// file then as it was). Refused while the file could not be read.
int spielerliste_speichern(int mannr);
// The same for a screen that shows the list: when no list can be had (the
// user has been told why), an empty one.
void liste_oder_leer(int mannr);

// The numbered list in the area (rows o_bszl to u_bszl, columns l_bssp to
// r_bssp): up from the bottom row with name v_index, or down from the top row.
void scroll_scr_up(int o_bszl, int u_bszl, int l_bssp, int r_bssp, int v_index);
void scroll_scr_dn(int o_bszl, int u_bszl, int l_bssp, int r_bssp, int v_index);

// The first 18 names of the loaded list in rows 11 to 28 from column 59,
// the list area blanked first (numbers of a scrolled list included).
void spielerliste_zeigen();
// Every team's names from the player file, only read (a missing file is not
// made): per team its list as stored, each name its 20 bytes of code page 437
// (a NUL read as a blank); the count held to 0-40 and to what the record
// holds. 1; 0 when the file cannot be opened or read (dos_fehler says why);
// -1 when a team's record lacks its count (a damaged file). The lists are
// empty unless it gives 1.
int spielerlisten_lesen(std::vector<std::vector<std::string>>* listen);

// A player's name (20 characters), or blanks for an index outside the loaded list.
const char* spielername(int index);
