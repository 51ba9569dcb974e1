// Old module: TAB_MSPL.
// The games of one team over every stored match day (all, at home or away)
// printed as a list through the spool.
#pragma once

// typ 1 all games, 2 home games, 3 away games; 1 when the list was handed to
// the printer, 0 otherwise.
int drck_man_spiele(int typ);
