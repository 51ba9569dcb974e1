// Old module: none (the results grid is new).
// The results grid ("Kreuztabelle"): every pairing's result of the stored
// season in a grid of the teams, the home team's row and the away team's
// column, the teams by their letters with the names below; F3 prints the
// picture, Esc leaves.
#pragma once

#include <string>

// The view; 1, or 0 when no match day is stored or one could not be read
// (its message shown).
int kreuztabelle();

// The grid's cell text of a result in a cell `breite` characters wide: "2:1",
// or "**" when it does not fit (both scores of two digits in a narrow cell).
std::string kreuz_zelle(int tore_heim, int tore_gast, int breite);
