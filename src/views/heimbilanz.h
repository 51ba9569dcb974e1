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

// The table of the first half of the season (hinrunde) or of the second,
// into sptgtab, tabptr and teamnr without a screen. A game belongs to the
// first half when it is the first meeting of its two teams in the stored
// season (in match-day order, home or away alike), to the second when it is
// their second; later meetings belong to neither. The games count as the
// tables after a match day count them (teams not counted left out, awarded
// games with their result, a withdrawn team's games struck or won by the
// opponent); a points deduction does not count, as it is no game. Added
// match day by match day from zero and team-number order, ranked as the
// table after a match day is without a rule profile. *tage (when given): the
// match days that hold a game of the half. 1, or 0 after the message for a
// match day that cannot be read.
int runde_rechnen(bool hinrunde, int* tage = nullptr);
// The two views of them; the second refuses with "Die Rückrunde hat noch
// keinen Spieltag" while no two teams have met a second time.
int hinrunde();
int rueckrunde();
// The pairings now in sptginh (the first anz_paar) added to the home or the
// away table in sptgtab, and the ranking sorted again.
void h_tabelle();
void a_tabelle();
