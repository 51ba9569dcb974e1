// Old module: TAB_BLNZ.
// The home and the away table: a league table of home games only or of away
// games only, accumulated over every stored match day, shown in the table
// window and printed as a picture of it.
#pragma once

// The home (heim) or the away table over every stored match day into
// sptgtab, tabptr and teamnr, without a screen; teams level in every key keep
// the order the ranking had before. 1, or 0 after the message for a match day
// that cannot be read.
int bilanz_rechnen(bool heim);
// The two views; 1, or 0 when no match day is stored or a file error ended them.
int heim_blnz();
int ausw_blnz();
// The pairings now in sptginh (the first anz_paar) added to the home or the
// away table in sptgtab, and the ranking sorted again.
void h_tabelle();
void a_tabelle();
