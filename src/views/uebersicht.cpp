// The match-day overview.
#include "uebersicht.h"

#include <cstring>

#include "../league/dateien.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../matchday/tabellenfenster.h"
#include "../platform/cp437.h"
#include "../print/spieltagdruck.h"
#include "spieletore.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

namespace {

int sptgnr = 0;  // the match day shown

void tastenhilfe() {
  VWOPEN(fenster_blaettern_hilfe, text_blaettern_hilfe);
  const char* tasten[] = {"Pg_Up", "Pg_Down", "Alt-T", "Alt-G", "Alt-V", "F3", "Esc"};
  const int unten[] = {95, 111, 127, 143, 159, 175, 207};
  for (int i = 0; i < 7; ++i) write_button8(56, unten[i], tasten[i], 1);
  taste_abwarten();
  VWCLOSE(fenster_blaettern_hilfe);
}

// Leaving: the current match day empty in memory and on the panel.
void spieltag_leeren() {
  for (int i = 0; i <= max_paar; ++i)
    sptginh[i].mannr1 = sptginh[i].mannr2 = sptginh[i].ergb1 = sptginh[i].ergb2 = -1;
  tabelle_nullen(sptgtab);
  std::memset(sptgb_v, 0, sptgb_lgth);
  wr_char(sptgb_zl, namen_sp, 219, color15, sptgb_lgth);
  std::memset(bem_v1, ' ', bem_lgth[0]);
  std::memset(bem_v2, ' ', bem_lgth[1]);
  wr_char(bem_anfzl, bem_sp[0], 219, color15, bem_lgth[0]);
  wr_char(bem_anfzl + 1, bem_sp[1], 219, color15, bem_lgth[1]);
  for (int zl = f_sptgzl; zl <= l_sptgzl; ++zl) {
    wr_char(zl, sptgsp[0], 219, color15, manlength);
    wr_char(zl, sptgsp[1], 219, color15, manlength);
    wr_char(zl, sptgsp[2], 219, color15, 2);
    wr_char(zl, sptgsp[3], 219, color15, 2);
  }
}

}  // namespace

void view_tab() { tabelle_zeigen(tabptr, teamnr, 0); }

void ausw_sptg() {
  if (!spieltage_da()) return;
  save_zl0();
  wr_char(0, 0, 219, color2, 80);
  wr_str(0, 0, 79, color0,
         " ÜBERBLICK, ALLE SPIELTAGE, ALLE TABELLEN DER STAFFELDATEI            HILFE     "_cp);
  write_button8(512, 15, "F1", 1);
  sptgnr = 0;
  load_ausw_sptg(sptgnr);
  for (bool weiter = true; weiter;) {
    int c;
    if (InChar(&c) == 1) continue;  // characters are ignored without a signal
    switch (c) {
      case K_PGUP:
        if (sptgnr > 0) load_ausw_sptg(--sptgnr);
        break;
      case K_PGDN:
        if (sptgnr < anzsptg - 1) load_ausw_sptg(++sptgnr);
        break;
      case K_ALT_T:
        newtab();
        break;
      case K_F1:
        tastenhilfe();
        break;
      case K_ESC:
        weiter = !frage_jn("Durchblättern beenden ? (J/N)"_cp);
        break;
      case K_F3:
        drck_sptg();
        break;
      case K_ALT_G:
        view_torsch();
        break;
      case K_ALT_V:
        view_verwrng();
        break;
      default:
        break;
    }
  }
  spieltag_leeren();
  load_zl0();
}
