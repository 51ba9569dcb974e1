// Old module: TAB_BLNZ.
// The home and the away table: a league table of home games only or of away
// games only, accumulated over every stored match day; and the tables of the
// first and the second round; each shown in the table window and printed as
// a picture of it.
#pragma once

// The home (heim) or the away table over every stored match day into
// sptgtab, tabptr and teamnr, without a screen; teams level in every key keep
// the order the ranking had before. 1, or 0 after the message for a match day
// that cannot be read.
int bilanz_rechnen(bool heim);
// The two views; 1, or 0 when no match day is stored or a file error ended them.
int heim_blnz();
int ausw_blnz();

// The match days of one round: anzman - 1 for an even number of teams, anzman for an odd one.
int runde_spieltage();
// The table of the first round (hinrunde: its match days as far as stored)
// or of the match days after it, made as the tables after a match day are
// made (counted games only), from zero and team-number order, into sptgtab,
// tabptr and teamnr without a screen; 1, or 0 after the message for a match
// day that cannot be read.
int runde_rechnen(bool hinrunde);
// The two views of them; the second refuses with "Die Rückrunde hat noch
// keinen Spieltag" before its first match day.
int hinrunde();
int rueckrunde();
// The pairings now in sptginh (the first anz_paar) added to the home or the
// away table in sptgtab, and the ranking sorted again.
void h_tabelle();
void a_tabelle();
