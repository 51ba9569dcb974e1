// Old module: TAB_DISK (the count of match days in the league file).
// The league's two files as this program last saw them (`gesehen`): checked
// before every write, so that no other program's match day is written over;
// and the count of match days written into the league file in place.
#pragma once

// Before a write: the count in the league file and the length of the
// match-day file (open as sptg_h) are as this program last saw them
// (`gesehen`), and both files byte for byte as it read or wrote them; 0
// after the message when another program has changed either.
int stand_unveraendert(int sptg_h);
// The count of match days n into the league file and onto the disk; 0 after
// the DOS error text. A league loads with as many match days as its
// match-day file holds whole records, the count following it.
int spieltagzahl_schreiben(int n);
