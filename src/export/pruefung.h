// Old module: none (the consistency check of a stored season is new).
// Where a stored season contradicts itself: for each match day and pairing
// the findings a division official would want to mend, one German line each.
// It reads the season image only and changes nothing.
#pragma once
#include <string>
#include <vector>

#include "../league/saisonbild.h"

struct befund {
  int spieltag;      // 1-based
  int paarung;       // 1-based, 0 for the match day as a whole
  std::string text;  // German, UTF-8 (it goes to a terminal)
  std::string name = "";  // the match day's stored name, UTF-8 ("" for none, and for a damaged record)
};

// The findings of the season image `b` of a league of `anzman` teams whose
// player lists hold `spieler[t]` names (an empty vector: not checked):
// scorers that do not add up to a side's goals, a running score that does
// not follow them, a half-time result above the full time, a team in two
// pairings of one match day, a pairing met more often than a double
// round-robin allows, a stored table that differs from the one computed
// from the results, a player index beyond the team's list, a caution of a
// player sent off earlier in the same game, and a record that cannot be read.
std::vector<befund> saison_pruefen(const saisonbild& b, int anzman, const std::vector<int>& spieler);

// "3. Spieltag, Paarung 2: TEXT" (without the pairing for the match day as a
// whole); the stored name beside the number where the user named the match
// day otherwise: "4. Spieltag »3. Spieltag (06.09.2026)«, Paarung 2: TEXT".
std::string befund_zeile(const befund& f);
// The same line appended to `zeilen`, without a string of its own.
void befund_zeile_an(std::string& zeilen, const befund& f);

// What --pruefen prints when it finds nothing.
extern const char* const pruefung_ohne_befund;  // "Keine Unstimmigkeiten gefunden."

