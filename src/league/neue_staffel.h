// Old module: TAB_STFL.
// Creating a league: the team names typed into the league panel's team list,
// then the league name, then the path; then the league file, an empty
// player-name file and an empty match-day file are written.
#pragma once

#include "staffel.h"

// 1 when the league was created and is open, 0 when abandoned or failed.
int neue_stfldatei();

// The path in stflname (upper case, ".STL") taken for a new league: no
// file of that name, and the drive's free space known and enough for the
// league file; else 0 after the message ("Staffeldatei mit diesem Namen
// existiert schon", "Laufwerk-Fehler", "Nicht mehr genügend Speicherplatz
// frei").
int neuer_pfad_frei();
// The new league's three files for the model as it stands (stflname, the
// league name, anzman teams and their marks): each written whole under a
// name of its own beside its name, then all given their names, the league
// file last, so that a stop on the way leaves no league file without its
// other files; 1, or 0 after the error with none of them there.
int staffeldateien_anlegen();

// The team-name editor on the panel's team list: the code of F5 when the
// names were confirmed, 27 when abandoned, 0 when F5 found no name at all.
int maninp(fld_inh* msk);
