// Old module: none (the reasons of a table's ties are new).
// The notes beside the working tables (tabptr, alt_tabptr): the reasons of
// their ties under the league's rules, else under the program's own
// (rules/gruende), and the decisions in force.
#pragma once
#include <string>
#include <vector>

#include "../rules/gruende.h"
#include "staffel.h"

// gruende_der_reihe for a table in rank order as the rows of tabstr (tabptr,
// alt_tabptr; anzman of them): the reasons of a table ranked by the
// program's own rule.
std::vector<std::string> eigene_gruende(tabstr* const* zeiger);

// The notes of the table in the rows `zeiger` (tabptr or alt_tabptr, as
// vortag says): what the league's rules note (ligavermerke), with the
// reasons gruende_der_reihe gives where its profile gives none;
// `betroffen` always has anzman entries.
tabellenvermerke vermerke_der_tabelle(tabstr* const* zeiger, bool vortag);
