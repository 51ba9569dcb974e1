// Old module: TAB_DISK (loading a league).
// Loading a league: its lock, the league file, the whole records of its
// match-day file, its address tables and rule files with it; and whether
// the open league holds a match day.
#pragma once

// Loading takes the league file's lock, held while the league is open: a
// second program that loads the same league is refused with a message. Read
// only (dos_nur_lesen: a check, an export), it takes the readers' lock
// instead, refused only while a save runs, and writes nothing: a save
// stopped half-way is then told, and the league not loaded.
int load_stfl_datei();                 // 1 loaded; 0 failed or no name
int load_stfl_pfad(const char* pfad);  // the same for a DOS path given (the command line)
// 1 when the open league holds a match day; else "Noch kein Spieltag
// eingegeben" and 0 (what every view and change of stored match days asks first).
int spieltage_da();
// Run by the loader once the league file is read: the address tables'
// loader, which lies in a layer above this one; start-up sets it.
extern void (*adressen_laden)();
// Run by the loader (and by the making of a new league) once the league, its
// match days and its rule files are loaded: the check whether the stored
// tables follow the rules, which computes the season's tables in the
// match-day layer above this one and asks in the window; start-up sets it.
extern void (*tabellen_pruefen)();
