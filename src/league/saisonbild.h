// Old module: TAB_DISK (the match-day file rewritten whole, a match day appended).
// The match-day file held whole in memory for every change that writes
// records: read once, changed, and written back as a new file that replaces
// the old one in one step. Whatever stops the program on the way, the file
// on disk is the old one or the new one.
//
// The count in the league file and the match-day file are two files. The
// match-day file decides: a league loads with as many match days as its
// match-day file holds whole records (see the loader). So a new or inserted
// match day is written into the match-day file first and counted after it,
// a deletion is counted first and the match-day file follows; stopped in
// between, the league loads as after the addition or as before the deletion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "../platform/dos.h"

struct saisonbild {
  std::vector<uint8_t> daten;  // anz whole records of `groesse` bytes
  int anz = 0;
  unsigned groesse = 0;
  uint8_t* satz(int nr) { return daten.data() + static_cast<size_t>(nr) * groesse; }
};

// All anzsptg records of the match-day file, after checking that neither the
// count nor the file changed since they were loaded; 0 after the message.
int saison_lesen(saisonbild* b);
// The current match day's name, pairings, remarks, goals and cautions as
// record nr (its table part stays); the current match day with its table as
// a new record before record nr; record nr taken out.
void satz_ersetzen(saisonbild& b, int nr);
void satz_einfuegen(saisonbild& b, int nr);
void satz_entfernen(saisonbild& b, int nr);
// Appends the current match day (its table computed) as record anzsptg and
// raises anzsptg once it is stored; 0 after saying so, the count unchanged.
int save_new_sptg();
// The image written as the match-day file, replacing the old one whole;
// 0 after the error text (the old file stays as it was).
int saison_schreiben(const saisonbild& b);
// The same with one more of the league's files replaced (or removed) with
// it: both are written before either replaces its old file.
int saison_schreiben(const saisonbild& b, const dos_ersatz* dazu);
