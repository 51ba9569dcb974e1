// Old module: none (the division's own rules are new).
// The decisions of the division's court and office that change the tables
// (points deducted, a game awarded, a team withdrawn): listed, entered and
// deleted in the match-day menu's "Urteile und Abzüge"; saved beside the
// league with every stored table of the season computed again.
#pragma once
#include <string>
#include <vector>

#include "../rules/entscheidungen.h"

// The dialog; 1 when the decisions were saved.
int urteile();

// The league's decisions are `liste` from now on: every stored table
// computed again, and the decisions file (removed for none) and the
// match-day file replaced together. 1, or 0 after the message with both
// files and the decisions in memory as they were (so while a rule file could
// not be read).
int ligaentscheidungen_uebernehmen(const std::vector<entscheidung>& liste);

// The decision the fields typed give, read as the decisions file reads its
// line ("" and *e), or the German message (UTF-8) without a line number.
std::string entscheidung_aus_feldern(const std::string& zeile, entscheidung* e);
