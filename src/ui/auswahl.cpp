// The J/N question in the message row and the submenu chooser.
#include "auswahl.h"

#include "../platform/cp437.h"
#include "fenster.h"
#include "mausbedienung.h"
#include "tasten.h"
#include "tasteneingabe.h"
#include "textschirm.h"

int frage_jn(const char* frage) {
  s_scrinh();
  wr_char(mldg_zl, 0, 219, color15, 80);
  wr_str(mldg_zl, 1, 79, color0, frage);
  for (;;) {
    int c;
    int art = InChar(&c);
    if (art == 1 && (c == 'J' || c == 'j' || c == 'N' || c == 'n')) {
      p_scrinh();
      return c == 'J' || c == 'j';
    }
    trill();
  }
}

namespace {

// The help line is cleared with full blocks and written in black: blanks
// would leave the previous help text under the new one, and white text would
// not show on the white message row.
void hilfezeile_leeren() { wr_char(mldg_zl, 1, 219, color15, 78); }

void hervorheben(const u_ch& e, const char* hilfe) {
  wr_str(e.row, e.col, 79, color15, e.el);
  hilfezeile_leeren();
  wr_str(mldg_zl, 1, 79, color0, hilfe);
}

// Back to normal: the text in black, the hot letter green again, the help line cleared.
void zuruecknehmen(const u_ch& e) {
  wr_str(e.row, e.col, 79, color0, e.el);
  wr_char(e.row, e.bssp, static_cast<unsigned char>(e.bcode), color2, 1);
  hilfezeile_leeren();
}

}  // namespace

int ausw_menue2(u_ch* l, int* sel, int anz, const char* const* h_ausw) {
  MAUS_FLAG = MAUS_MENUE;
  for (int i = 0; i <= anz; ++i) wr_char(l[i].row, l[i].bssp, static_cast<unsigned char>(l[i].bcode), color2, 1);
  int n = 0;
  for (int i = 0; l[i].key; ++i)
    if (l[i].key == *sel) {
      n = i;
      break;
    }
  hervorheben(l[n], h_ausw[n]);
  int code = 0;
  for (;;) {
    int c;
    if (InChar(&c) == 1) {
      int treffer = -1;
      for (int i = 0; i <= anz && treffer < 0; ++i)
        if (l[i].acode == c) treffer = i;
      if (treffer < 0) continue;  // an unassigned letter is ignored without a sound
      *sel = l[treffer].key;
      code = K_CR;
      break;
    }
    if (c == K_CR || c == K_ESC || c == K_F1 || c == K_LEFT || c == K_RIGHT) {
      *sel = l[n].key;
      code = c;
      break;
    }
    if (c == K_UP || c == K_DOWN) {
      zuruecknehmen(l[n]);
      n = c == K_UP ? (n == 0 ? anz : n - 1) : (n == anz ? 0 : n + 1);
      *sel = l[n].key;
      hervorheben(l[n], h_ausw[n]);
      continue;
    }
    trill();
  }
  zuruecknehmen(l[n]);
  MAUS_FLAG = MAUS_AUS;
  return code;
}
