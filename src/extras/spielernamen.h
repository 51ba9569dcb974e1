// Old module: TAB_SPLR (the entry screen).
// Player names: the entry screen, where a team is chosen and names are added
// after its stored ones (the list itself and its file are league/spieler).
#pragma once

#include "../league/spieler.h"

// Saves the list of the team chosen in the entry screen; 1, or 0.
int s_splr_dat();
// The entry screen: a team is chosen, then names are added after its stored
// ones. A list that could not be read opens nothing (the offer to read it again).
void neue_splr(splr_inh* namen);
