// Old module: none (the division's own rules are new).
// What a league's rules give its tables, as values: the teams it counts, its
// rule profile and its decisions; the counted games of a match day's
// pairings under them, the ranking of a table by the profile and the reasons
// of its ties. The open league's own rules are league/ligaregeln's.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "datensaetze.h"
#include "entscheidungen.h"
#include "wertung.h"

// The tables are computed from these and the results alone, never from the
// working match day.
struct tabellenregeln {
  int teams = 0;                              // teams in the league, 1 to 18
  char marken[18] = {};                       // per team: '*' kept, but its games not counted
  std::optional<wertungsprofil> profil;       // none: the program's own rule
  std::vector<entscheidung> entscheidungen;   // none: the results as played
};

// The counted games of `anz` pairings of match day nr (0-based) under the
// rules r appended to *aus: a pairing of a team the league keeps but does
// not count is left out, as the table does, and the decisions apply; with
// `slots` each appended game's pairing slot is appended there too.
void spiele_zaehlen(const tabellenregeln& r, const manergb* paare, int anz, int nr, std::vector<wertungsspiel>* aus,
                    std::vector<int>* slots = nullptr);

// The ranking of match day nr's table under the rules' profile (which they
// have): `spiele` are the season's counted games up to and including it;
// teams level on every criterion keep their order in `vorher`, the ranking
// of the match day before; the points deducted up to it count.
std::vector<int> nach_profil_geordnet(const tabellenregeln& r, const std::vector<wertungsspiel>& spiele,
                                      const int* vorher, int nr);

// The reasons of the ties of match day nr's table stored in the ranking
// `rang` (`teams` teams) under the profile p and the decisions `liste`,
// after `spiele`, the season's counted games up to it, `vorher` the ranking
// of the match day before; empty when the profile orders the teams
// otherwise (the table was stored before it was chosen).
std::vector<std::string> gruende_unter_profil(int teams, const wertungsprofil& p, const std::vector<entscheidung>& liste,
                                              const std::vector<wertungsspiel>& spiele, const std::vector<int>& vorher,
                                              const int* rang, int nr);
