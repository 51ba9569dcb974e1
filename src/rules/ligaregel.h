// Old module: none (the division's own rules are new).
// The open league's rule profile: the small file beside the league file
// (LIGA.WRT for LIGA.STL), read when the league loads; the counted games of
// the season it ranks by; a table put in its order; the reasons of the ties
// it gives. A league without the file ranks by the program's own rule.
#pragma once
#include <string>
#include <vector>

#include "../league/staffel.h"
#include "wertung.h"

// The open league's profile; nullptr when it has none.
const wertungsprofil* ligaprofil();
// The profile the open league ranks by from now on (nullptr: none); no file changes.
void ligaprofil_setzen(const wertungsprofil* p);
// The path of the profile file beside the open league (82 bytes).
void profildatei(char* name);
// Run by the loader once the league file is read: the profile file beside
// it. None there: no profile. One that cannot be read or is damaged: its
// message in the message row, no profile, and the file left as it is.
void ligaprofil_laden();
// The text of the profile file as it would be written for p.
std::string profildatei_text(const wertungsprofil& p);

// The counted games of `anz` pairings appended to *aus (a pairing of a team
// the league keeps but does not count is left out, as the table does).
void spiele_anhaengen(const manergb* paare, int anz, std::vector<wertungsspiel>* aus);
// The counted games of the stored match days 0 .. bis - 1 appended to *aus;
// 0 after the message for a damaged record.
int gespeicherte_spiele(int bis, std::vector<wertungsspiel>* aus);

// The table in sptgtab ranked by p (teamnr and tabptr): `spiele` are the
// season's counted games up to and including the current match day; teams
// level on every criterion keep the ranking of the match day before (alt_teamnr).
void nach_profil_ordnen(const wertungsprofil& p, const std::vector<wertungsspiel>& spiele);

// The reasons of the ties of a table stored in the ranking `rang` (anzman
// teams) after `spiele`, the season's counted games up to it, `vorher` the
// ranking of the match day before; empty when the profile orders the teams
// otherwise (the table was stored before the profile was chosen).
std::vector<std::string> gruende_nach_profil(const wertungsprofil& p, const std::vector<wertungsspiel>& spiele,
                                             const std::vector<int>& vorher, const int* rang);

// The reasons of the ties of the current match day's table (vortag false:
// sptgtab in the order of teamnr, the match day akt_satznr) or of the one
// before it (alttab, alt_teamnr) under the league's profile; empty without a
// profile, or when the table does not stand in the profile's order (a table
// stored before the profile was chosen), so that the caller explains it by
// the program's own rule.
std::vector<std::string> profilgruende(bool vortag);
