// Old module: none (the division's own rules are new).
// Choosing the league's rule profile: the program's own rule or one of the
// shipped profiles, optionally only for the places that decide; the choice
// saved beside the league and every stored table of the season computed
// again by it.
#pragma once

#include "../rules/wertung.h"

// The dialog of the match-day menu's "Wertungsregeln"; 1 when a profile was saved.
int wertungsregeln();

// The league ranks by p from now on (nullptr: by the program's own rule):
// every stored table computed again, and the profile file (removed for none)
// and the match-day file replaced together. 1, or 0 after the message with
// both files and the profile in memory as they were.
int ligaprofil_uebernehmen(const wertungsprofil* p);
