// Old module: TAB_DISK (reading the match-day file).
// The match-day file's records read one by one: as the previous or the
// current match day, for printing, or into values; a series of such reads
// over one open file; the record sizes; the message for a damaged record.
#pragma once

#include "satz.h"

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
