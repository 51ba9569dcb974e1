// Choosing a team on the main screen's team list (rows from man_minzl,
// column man_minsp), for the views that follow one team.
#pragma once

// The current team, from team 0, is shown inverted; Pg_Up and Pg_Down move
// it (not past the first or the last), the key `ende` (kind 0, e.g. K_CR or
// K_INS) takes it; printable keys beep, other keys do nothing. The team is
// drawn normally again; its number (0-based).
int mannschaft_waehlen(int ende);
