// Old module: TAB_BLNZ.
// The home and the away table: a league table of home games only or of away
// games only, accumulated over every stored match day; and the tables of the
// first and the second round; as matchday/bilanzen computes them (the home
// and away tables from the working ranking's order), each shown in the table
// window and printed as a picture of it. The home and away views leave the
// panel's match-day fields empty, as they always did.
#pragma once

// The two views; 1, or 0 when no match day is stored or a file error ended them.
int heim_blnz();
int ausw_blnz();
// The two views of the halves; the second refuses with "Die Rückrunde hat
// noch keinen Spieltag" while no two teams have met a second time.
int hinrunde();
int rueckrunde();
