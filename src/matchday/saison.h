// Old module: TAB_KOR, TAB_INS, TAB_DEL (the tables after a rewrite).
// The tables of the match days computed again in the image of the
// match-day file (league/saisonbild), from the changed record on.
#pragma once

#include <optional>
#include <string>

#include "../league/saisonbild.h"
#include "../rules/entscheidungen.h"
#include "tabelle.h"

// The tables of records ab to the last of a league under the rules r
// computed again, each from the table and ranking stored in the record
// before it (all zero and team-number order before the first); a stored
// place field stays as it is. Only the image changes; *zuletzt (when given)
// is the table of the last record computed, none when no record was. 0
// after the message for a damaged record.
int tabellen_im_bild(saisonbild& b, int ab, const tabellenregeln& r, std::optional<tabellenstand>* zuletzt = nullptr);
// The same under the open league's rules, for a change of its season: the
// working table and ranking are then the last computed record's.
int tabellen_im_bild(saisonbild& b, int ab);

// After a change to match day `ab` (0-based), the tables of it and every
// later record computed again and the match-day file written anew; their
// names, pairings, remarks, goals and cautions stay. 1, or 0 after an error
// (the file as it was).
int tabellen_nachrechnen(int ab);

// Every table of the season computed again under the league's rules as
// they are now (its profile and decisions), and the match-day file written
// together with the league's rule file `name`: with `text`, or removed when
// it is nullptr; both replace their old files, or neither does. 1, or 0
// after the message (both files as they were); refused while a rule file
// could not be read.
int saison_mit_regeldatei(const char* name, const std::string* text);

// What start-up sets as the loader's tabellen_pruefen, run once the league's
// rule files are read: in the program's window, when the stored tables do
// not follow them (a rule file copied in by hand, a match day saved by a
// program that knows no rules), the question whether to compute them again,
// and on J the season written with them. The working match-day variables
// stay as the loader left them. Without a window (--pruefen, --export), or
// while a rule file could not be read, nothing is asked.
void tabellen_nach_regeln_pruefen();

// The season's image written with the league's decisions as they are in
// memory now, after a change of its match days that moved them (they were
// `vorher`): the decisions file is replaced with the match-day file in one
// step (removed when none are left); a league that had none and has none
// writes the match-day file alone. 1, or 0 after the message; refused
// while the decisions file could not be read (they could not be moved).
int saison_mit_entscheidungen_schreiben(const saisonbild& b, const std::vector<entscheidung>& vorher);
