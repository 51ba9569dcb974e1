// Old module: TAB_EXT2.
// The views of the stored match days: the overview that leafs through them,
// and the drawing of table lines the table views share.
#pragma once

// Leafs through the stored match days on the league panel (Pg_Up, Pg_Down),
// with the table after each (Alt-T); ends after Esc and J.
void ausw_sptg();

// The table lines of the current ranking into the open table window.
void view_tab();
