// Old module: TAB_DISK.
// The league file and the match-day file: loading a league, appending a
// match day, reading the previous or any match day, the record sizes.
#pragma once

#include "satz.h"

// Loading takes the league file's lock, held while the league is open: a
// second program that loads the same league is refused with a message. Read
// only (dos_nur_lesen: a check, an export), it takes the readers' lock
// instead, refused only while a save runs, and writes nothing: a save
// stopped half-way is then told, and the league not loaded.
int load_stfl_datei();
// 1 when the open league holds a match day; else "Noch kein Spieltag
// eingegeben" and 0 (what every view and change of stored match days asks first).
int spieltage_da();          // 1 loaded; 0 failed or no name
int load_stfl_pfad(const char* pfad);  // the same for a DOS path given (the command line)
// Run by the loader once the league file is read: the address tables'
// loader, which lies in a layer above this one; start-up sets it.
extern void (*adressen_laden)();
// Run by the loader (and by the making of a new league) once the league and
// its match days are loaded: the loader of the league's rule files, which
// lies in a layer above this one; start-up sets it.
extern void (*regeln_laden)();
// Appends the current match day (its table computed) as record anzsptg and
// raises anzsptg once it is stored; 0 after saying so, the count unchanged.
int save_new_sptg();
// Before a write: the count in the league file and the length of the
// match-day file (open as sptg_h) are as this program last saw them
// (`gesehen`), and both files byte for byte as it read or wrote them; 0
// after the message when another program has changed either.
int stand_unveraendert(int sptg_h);
// The count of match days n into the league file and onto the disk; 0 after
// the DOS error text. A league loads with as many match days as its
// match-day file holds whole records, the count following it.
int spieltagzahl_schreiben(int n);
int load_l_sptg();              // the last record as the previous match day
// Record nr - 1 as the previous match day (nr 0: an empty one, all-zero table
// in team-number order); the current match day stays. 0 after the message.
int vortag_laden(int nr);
int load_ausw_sptg(int sptgnr); // a record as the current match day, shown in the panel
int load_drsp(int sptgnr);      // name, pairings and remarks of a record, for printing
// The same into values, the working match day untouched: record sptgnr's
// head into *k and, with bem1 and bem2, its remark lines (38 and 49 bytes);
// a name of blanks and no pairing where it cannot be read, is damaged or
// is cut short before its goals. 0 after the message for an error.
int druckkopf_lesen(int sptgnr, spieltag_kopf* k, char* bem1 = nullptr, char* bem2 = nullptr);
// The head (name, pairings) or the stored table and ranking of record nr,
// checked, without touching the working match day; 0 after the message
// (a damaged record is named).
int spieltagkopf_lesen(int nr, spieltag_kopf* k);
int spieltagtabelle_lesen(int nr, tabstr* tab, int* rang);
// For a series of reads (load_drsp, druckkopf_lesen): the match-day file
// stays open until spieltage_schliessen (0 when it cannot be opened: each
// read then opens it and reports its own error).
int spieltage_offen_halten();
void spieltage_schliessen();
// The match-day file held open for as long as this lives (a series of reads over the season).
struct spieltagdatei_offen {
  spieltagdatei_offen() { spieltage_offen_halten(); }
  ~spieltagdatei_offen() { spieltage_schliessen(); }
  spieltagdatei_offen(const spieltagdatei_offen&) = delete;
  spieltagdatei_offen& operator=(const spieltagdatei_offen&) = delete;
};
void sptg_tab_bytes();          // bytes_pr_sptg and bytes_pr_tab
// "Spieltag N der Spieltagdatei ist beschädigt" for record nr (0-based).
void satz_beschaedigt(int nr);
