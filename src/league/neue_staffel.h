// Old module: TAB_STFL.
// Creating a league: the team names typed into the league panel's team list,
// then the league name, then the path; then the league file, an empty
// player-name file and an empty match-day file are written.
#pragma once

#include "staffel.h"

// 1 when the league was created and is open, 0 when abandoned or failed.
int neue_stfldatei();

// The team-name editor on the panel's team list: the code of F5 when the
// names were confirmed, 27 when abandoned, 0 when F5 found no name at all.
int maninp(fld_inh* msk);
