// Old module: TAB_DRSP.
// Every stored match day printed as a block of ten lines (its name and up to
// nine pairings), two or three blocks across the sheet, as many block rows
// to a page as its length takes (five on a usual page); a job larger than
// the spool goes to the printer in pieces.
#pragma once

#include "../ui/auswahl.h"

extern t_ch drck2[7];  // the dialog's 6 items and the end mark; the values stay until the end

// The dialog, then the print; returns once the last piece is handed over,
// the job was given up, or the dialog was left with Esc.
void drck_alle_sptg();
// The number of block rows that fit a page of `druckzeilen` printable lines
// (1 to 5).
int reihen_pro_seite(int druckzeilen);
