// Old module: TAB_BLNZ (the home and away tables, the tables of the halves).
// Tables of a part of the season's games: the home table and the away table
// over every stored match day, and the tables of the first and the second
// round. Each takes the season's heads as read (saisonwerte) and the
// league's teams and rules, and returns the table with its ranking; none
// reads a file, shows anything or touches the working match day.
#pragma once
#include <vector>

#include "../league/satz.h"
#include "../rules/tabellenregeln.h"
#include "tabelle.h"

// The home table (heim) or the away table of the match days `tage` of a
// league of `teams` teams: every game in the row of its home (away) team
// alone, seen from that team (3 points a win, 1 a draw; 2 minus points a
// loss, 1 a draw), every game counted, also of a team the league does not
// count, and no decision applied. After each match day the first `teams`
// ranks are ordered as the table after a match day is without a rule
// profile; teams level in every key keep their order in rang_vorher (18
// entries: the ranking to start from, which the screens take from the working
// match day). The rows start at zero, place fields included.
tabellenstand bilanz_der_saison(const std::vector<spieltag_kopf>& tage, int teams, const int* rang_vorher, bool heim);

// The table of the first half of the season (hinrunde) or of the second,
// under the rules r. A game belongs to the first half when it is the first
// meeting of its two teams in the season (in match-day order, home or away
// alike), to the second when it is their second; later meetings belong to
// neither. The games count as the tables after a match day count them
// (teams not counted left out, awarded games with their result, a withdrawn
// team's games struck or won by the opponent); a points deduction does not
// count, as it is no game. Added match day by match day from zero and
// team-number order, ranked as the table after a match day is without a
// rule profile. *tage_der_runde (when given): the match days that hold a game
// of the half.
tabellenstand halbserie_der_saison(const std::vector<spieltag_kopf>& tage, const tabellenregeln& r, bool hinrunde,
                                   int* tage_der_runde = nullptr);
