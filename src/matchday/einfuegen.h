// Old module: TAB_INS.
// A new match day inserted before a stored one: entered as a new match day
// is, then the match-day file written anew with it in its place and the
// tables of it and every later match day computed again.
#pragma once

// The selection, the entry and the rewrite; 1 when the user went through
// the insertion (also when the entry was abandoned), 0 when the selection
// was left or inserting failed.
int insert_sptg();
// The current match day as the new record ins_sptgnr, the later tables
// computed again; the match-day file first, then the count. 1 when stored.
int s_ins_sptg();
extern int ins_sptgnr;  // the record the new match day stands before (0-based)
