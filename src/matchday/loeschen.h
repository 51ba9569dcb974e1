// Old module: TAB_DEL.
// A stored match day deleted: the match-day file written anew without it,
// the count lowered, the tables of every later match day computed again.
#pragma once

struct saisonbild;

// The selection, the question and the rewrite; 1 when a match day was
// deleted (or the deletion was attempted), 0 when the user left.
int delete_sptg();
// Record del_sptgnr out of the match-day file, the later tables computed
// again; the count first, then the match-day file. 1 when done.
int del_ausw_sptg();
// The tables from record del_sptgnr (the one after the deleted) on, in the image.
int make_new_tab(saisonbild& b);
extern int del_sptgnr;  // the record to delete (0-based)
