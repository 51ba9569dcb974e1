// Choosing a team on the main screen's team list.
#include "mannschaftswahl.h"

#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

namespace {

void zeigen(int team, bool invers) {
  wr_char(man_minzl + team, man_minsp, 219, invers ? color0 : color15, manlength);
  wr_str(man_minzl + team, man_minsp, manlength - 1, invers ? color15 : color0, maninh[team].feld);
}

}  // namespace

int mannschaft_waehlen(int ende) {
  int team = 0;
  zeigen(team, true);
  for (;;) {
    int c;
    if (InChar(&c) == 1) {
      trill();
      continue;
    }
    if (c == ende) break;
    int neu = c == K_PGUP ? team - 1 : c == K_PGDN ? team + 1 : team;
    if (neu != team && neu >= 0 && neu < anzman) {
      zeigen(team, false);
      team = neu;
      zeigen(team, true);
    }
  }
  zeigen(team, false);
  return team;
}
