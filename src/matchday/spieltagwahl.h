// Old module: TAB_KOR, TAB_INS, TAB_DEL (choosing a stored match day).
// The stored match days leafed through on the league panel, with a window
// of key buttons over the team list, to choose one for a correction, to
// insert before or to delete.
#pragma once

// Where the window's buttons "Alt-T" and "Esc" stand (their bottom pixel
// rows); the others are the same in every window.
struct wahlfenster {
  int fenster, text;
  int alt_t_unten, esc_unten;
};

// Shows match day 0, then Pg_Up and Pg_Down leaf, Alt-T shows the table after
// the shown one, Alt-H the help, F1 chooses it, Esc leaves after "Auswahl
// abbrechen ? (J/N)". The index chosen, with the window still open; -1 when
// left or when a match day could not be read ("Fehler beim Lesen der
// Daten"), the window closed and the match-day part reset.
int spieltag_waehlen(const wahlfenster& w);
