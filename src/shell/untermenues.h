// Old module: TAB_EXT3.
// The three submenus of the main menu: match days, statistics, printing.
// Each returns the last key code of its menu choice.
#pragma once

int sptg_menue();
int stat_menue();
int druck_menue();
