// Old module: none (the division's own rules are new).
// The decisions of the division's court and office that change a league's
// tables: a deduction of points, a game awarded with a result set, a team
// withdrawn. They are kept in a small text file beside the league (one line
// each, code page 437, "#" starting a comment):
//   abzug: datum=14.03.2026; ab=12; mannschaft=5; punkte=3; grund=Nichtantreten
//   wertung: datum=02.04.2026; spieltag=7; paarung=3; ergebnis=2:0; grund=...
//   rueckzug: datum=20.04.2026; mannschaft=9; ab=15; ergebnis=2:0; grund=...
// Match days, pairings and teams are counted from 1 in the file. A
// withdrawal with ab=0 strikes every result of the team; with ab=k its games
// from match day k on count for the opponent with `ergebnis` (the
// opponent's goals first, 2:0 when not given).
#pragma once
#include <string>
#include <vector>

#include "wertung.h"

enum class entscheidungsart { abzug, wertung, rueckzug };

struct entscheidung {
  entscheidungsart art = entscheidungsart::abzug;
  std::string datum;    // the day of the decision, "TT.MM.JJJJ"
  int ab = 0;           // abzug: the first match day it counts in; rueckzug: the first whose games
                        // count for the opponent, -1: every result struck (0-based; the file's ab=0)
  int spieltag = 0;     // wertung: the match day of the game (0-based)
  int paarung = 0;      // wertung: its pairing slot (0-based)
  int mannschaft = 0;   // abzug, rueckzug: the team number (0-based)
  int punkte = 0;       // abzug: the points deducted, 1 to 99
  int tore1 = 0, tore2 = 0;  // wertung: home and away goals; rueckzug: the opponent's and the team's
  std::string grund;    // the reason as the file has it (code page 437), at most 40 characters, no ";"

  bool operator==(const entscheidung&) const = default;
};

constexpr unsigned entscheidungen_max_bytes = 8192;  // a longer file is not one
constexpr unsigned entscheidungen_max = 60;
constexpr unsigned grund_max = 40;

// The decisions the text holds, for a league of `teams` teams: "" and the
// list in *aus, or a German message in UTF-8 naming the line and what is
// wrong (and *aus as it was).
std::string entscheidungen_lesen(const std::string& text, int teams, std::vector<entscheidung>* aus);
// The file's text of the decisions, which entscheidungen_lesen reads back to the same list.
std::string entscheidungen_text(const std::vector<entscheidung>& liste);

// The games of match day `nr` (0-based) as its table counts them under the
// decisions: `spiele` are its pairings as played (uncounted teams already
// left out); a struck team's games go, a withdrawn team's games from its
// date count for the opponent, an awarded game counts with its result.
// `slots` gives each game's pairing slot.
std::vector<wertungsspiel> gewertete_spiele(const std::vector<wertungsspiel>& spiele, const std::vector<int>& slots,
                                            int nr, const std::vector<entscheidung>& liste);
// The decisions once match day nr (0-based) is taken out of the season:
// those of later match days move one up; an awarded game of match day nr
// goes with it; a deduction or withdrawal from nr counts from the match day
// now in its place.
std::vector<entscheidung> nach_entfernen(const std::vector<entscheidung>& liste, int nr);
// The decisions once a match day is inserted before match day nr: those of
// nr and later move one down, so each still names the match day it named.
std::vector<entscheidung> nach_einfuegen(const std::vector<entscheidung>& liste, int nr);

// Whether the decisions replace or strike the result of match day nr's
// pairing in `slot` between heim and gast (an awarded game, a withdrawn
// team's game): its goals then stay out of the scorer lists.
bool ergebnis_ersetzt(int nr, int slot, int heim, int gast, const std::vector<entscheidung>& liste);
// The points deducted from each of `teams` teams in the tables of match
// days 0 .. nr (0-based), and those that start with match day nr itself.
std::vector<int> abzuege_bis(int teams, int nr, const std::vector<entscheidung>& liste);
std::vector<int> abzuege_ab(int teams, int nr, const std::vector<entscheidung>& liste);

// The match day a decision names: the match day it counts from (a deduction,
// a withdrawal) or the one of its game (an awarded game), 0-based; -1 for a
// withdrawal that strikes every result.
int spieltag_der_entscheidung(const entscheidung& e);
// A match day (0-based) named for the user by its place in the season and,
// where the user gave it another name, by that name too (UTF-8):
// "4. Spieltag »3. Spieltag (06.09.2026)«", or "4. Spieltag".
std::string spieltag_genannt(int nr, const std::string& name);
// A decision in one line for the user, in UTF-8 ("Team C: 3 Punkte Abzug ab
// 12. Spieltag (Nichtantreten)"), the team names given by the caller (UTF-8).
// An awarded game is named by its teams where `heim` and `gast` give them
// ("1. Spieltag, Team C - Team D: gewertet 0:2"), else by its pairing's line.
// `tagname` is the stored name of the match day it names (UTF-8; "" when
// that match day is not stored yet), given beside its number.
std::string entscheidung_text(const entscheidung& e, const std::vector<std::string>& namen, int heim = -1,
                              int gast = -1, const std::string& tagname = "");
