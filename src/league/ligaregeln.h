// Old module: none (the division's own rules are new).
// The open league's own rules: its rule profile (LIGA.WRT beside LIGA.STL)
// and the decisions of its court and office (LIGA.ENT), both read when the
// league loads; the rules of its tables as values (rules/tabellenregeln);
// the counted games of its season under the decisions; the reasons of the
// ties its tables give; its decisions' lines as the program shows them. A
// league without the files ranks by the program's own rule and its results
// as played.
#pragma once
#include <string>
#include <vector>

#include "../rules/gruende.h"
#include "../rules/tabellenregeln.h"

// The open league's profile; nullptr when it has none.
const wertungsprofil* ligaprofil();
// The profile the open league ranks by from now on (nullptr: none); no file changes.
void ligaprofil_setzen(const wertungsprofil* p);
// The path of the profile file beside the open league (82 bytes).
void profildatei(char* name);
// Run by the loader once the league file is read: the profile file beside
// it. None there: no profile. One that cannot be read or is damaged: its
// message in the message row, no profile, and the file left as it is (one
// that cannot be read is also kept from being replaced until it reads).
void ligaprofil_laden();

// The open league's decisions (none without the file), and setting them without touching files.
const std::vector<entscheidung>& ligaentscheidungen();
void ligaentscheidungen_setzen(const std::vector<entscheidung>& liste);
// The path of the decisions file beside the open league (82 bytes).
void entscheidungsdatei(char* name);
// The decisions file, read as the profile file is (a damaged one: its
// message and none, and it is kept from being replaced as one that cannot be read).
void ligaentscheidungen_laden();
// Both: what the loader runs.
void ligaregeln_laden();
// A rule file that is there but could not be read (a decisions file also
// when it is damaged) is kept from being replaced until it reads again
// (league/unlesbar): 1 while the decisions file, or the profile file, is so.
int entscheidungen_unlesbar();
int profil_unlesbar();
// Before a change that moves the decisions with the match days they name
// (inserting, deleting): 1 when the decisions file was read whole; else 0
// after "WAS: Entscheidungsdatei nicht lesbar", with `anbieten` the offer to
// read it again first (1 when it then was).
int entscheidungen_gelesen(const char* was, int anbieten);
// The same for both rule files, before a change that writes one of them and
// computes the season again under both.
int regeldateien_gelesen(const char* was, int anbieten);

// The rules of the open league's tables: anzman, wertungs_v, its profile and its decisions.
tabellenregeln regeln_der_liga();

// The counted games of `anz` pairings of match day nr (0-based) under the
// open league's rules appended to *aus (spiele_zaehlen).
void spiele_anhaengen(const manergb* paare, int anz, int nr, std::vector<wertungsspiel>* aus,
                      std::vector<int>* slots = nullptr);
// The counted games of the stored match days 0 .. bis - 1 appended to *aus;
// 0 after the message for a damaged record.
int gespeicherte_spiele(int bis, std::vector<wertungsspiel>* aus);

// The reasons of the ties of match day nr's table stored in the ranking
// `rang` (anzman teams) under the profile p and the open league's decisions
// (gruende_unter_profil), after `spiele`, the season's counted games up to
// it, `vorher` the ranking of the match day before.
std::vector<std::string> gruende_nach_profil(const wertungsprofil& p, const std::vector<wertungsspiel>& spiele,
                                             const std::vector<int>& vorher, const int* rang, int nr);

// What the league's rules say about the current match day's table or the
// one before it (see profilgruende): the reasons of its ties, and the
// decisions in force at that match day with the teams they concern.
tabellenvermerke ligavermerke(bool vortag);
// The team names of the open league (UTF-8, without their padding).
std::vector<std::string> ligamannschaften();
// Match day nr (0-based) as a decision's line names it: "4. Spieltag
// »3. Spieltag (06.09.2026)«", its stored name read from its record (or
// taken from the new match day being entered); the number alone where it is
// not stored or its name is its place.
std::string spieltag_mit_namen(int nr);
// A decision's line as the program shows it (UTF-8): its match day by its
// number and, where the user named it otherwise, by the stored name, an
// awarded game by its teams, both read from the stored record (or from the
// new match day being entered, when it is that one).
std::string entscheidung_zeile(const entscheidung& e);

// The decisions in force in the table of match day nr (0-based): each one's
// line (UTF-8, as entscheidung_zeile) into *notizen, the teams concerned
// marked in *betroffen (anzman entries). The teams of an awarded game are
// read from its record.
void entscheidungen_im_spieltag(int nr, std::vector<std::string>* notizen, std::vector<bool>* betroffen);

// The reasons of the ties of the current match day's table (vortag false:
// sptgtab in the order of teamnr, the match day akt_satznr) or of the one
// before it (alttab, alt_teamnr) under the league's profile; empty without a
// profile, or when the table does not stand in the profile's order (a table
// stored before the profile was chosen), so that the caller explains it by
// the program's own rule.
std::vector<std::string> profilgruende(bool vortag);
