// Old module: TAB_SPTG (the table windows).
// The windows that show the current or the previous table and the previous
// match day.
#pragma once
#include <string>
#include <vector>

constexpr int f_tabzl = 4, l_tabzl = 21;  // rows of the table lines in the table window
constexpr int tabsp[9] = {7, 26, 30, 34, 38, 42, 46, 52, 55};

struct tabstr;
// The table lines of a ranking in the open table window: rank r from row 4
// on, the team of rang[r] with the figures of *zeiger[r]; with minuspunkte
// the minus points too.
void tabelle_zeigen(tabstr* const* zeiger, const int* rang, int minuspunkte);

// Beside the table window (from row 2, column 60), in the row of each team
// level on points with the one above, why it stands below ("3/4 TD +5:+2");
// whether a ranking has such a tie. The reasons are by rank, as
// vermerke_der_tabelle or eigene_gruende (league/gleichstand) give them.
constexpr int gruende_zl = 2, gruende_sp = 61;
void gleichstand_zeigen(const std::vector<std::string>& gruende);
bool gleichstand_da(const std::vector<std::string>& gruende);
// The decisions in force beside a table in the open table window: a red
// "*" after the points of each team concerned (rank r holds team rang[r]).
struct tabellenvermerke;
constexpr int entscheidung_sp = 54;
void entscheidungen_zeigen(const tabellenvermerke& v, const int* rang);
// The decisions (UTF-8) as the message row shows them, in code page 437:
// "* " and each one, "; " between them; when that is longer than the row,
// pages, each decision from a page of its own on and broken at blanks where
// it is longer, each page "* (2/3) " and its part.
std::vector<std::string> entscheidungsseiten(const std::vector<std::string>& notizen);
// A text in code page 437 broken at its blanks into lines of at most
// `breite` characters, those after the first beginning with `vorn` blanks
// (a word longer than a line is cut).
std::vector<std::string> umbrochen(const std::string& cp, size_t breite, size_t vorn);

// The current table in the table window, until a key, its ties explained
// beside it; with more decisions than the message row holds, Pg_Down and
// Pg_Up page through them and any other key ends it.
void newtab();
void oldtab();   // the previous table, with minus points, as newtab
void oldsptg();  // the previous match day
