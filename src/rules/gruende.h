// Old module: none (the reasons of a table's ties are new).
// Why a team stands below another with the same points, read off a table
// already in order under the league's own rule (points, goal difference,
// goals scored; teams level in all three keep the order before): the texts
// the rule profiles give too, in full for the export and in 19 characters
// for the column beside the table window and the printed table; and what a
// league's rules note beside a table.
#pragma once
#include <string>
#include <vector>

struct tabellenwerte {
  int punkte, tore, gegentore;
};

// Per rank r > 0 of the rows (from the top): "Platz 3 vor 4: Tordifferenz
// +5:+2", "Platz 6 vor 7: Tore 27:22", "Platz 3 und 4: in allen Kriterien
// gleich" when rank r has the points of rank r - 1, else "". UTF-8.
std::vector<std::string> gruende_der_reihe(const std::vector<tabellenwerte>& reihe);

// A reason in at most 19 characters for a narrow column: "3/4 TD +5:+2",
// "6/7 Tore 27:22", "3/4 dir.V. 4:1", "3/4 gleich", and for a mini-table of
// three or more its first and last place: "6/7 dV5-7 Tore 2:1".
std::string kurzer_grund(const std::string& grund);

// What the league's own rules say about a match day's table: the reasons of
// its ties under the rule profile (by rank; empty: the program's own rule
// explains the table), the teams a decision of the court or office concerns
// (by team number), those decisions, one line each (UTF-8), and whether the
// league has a rule profile at all.
struct tabellenvermerke {
  std::vector<std::string> gruende;
  std::vector<bool> betroffen;
  std::vector<std::string> notizen;
  bool profil = false;
};
