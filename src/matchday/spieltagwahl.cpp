// Choosing a stored match day on the league panel.
#include "../league/spieltagdatei.h"
#include "spieltagwahl.h"

#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../ui/auswahl.h"
#include "../ui/fenster.h"
#include "../ui/hilfe.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "tabellenfenster.h"

namespace {

int verlassen(const wahlfenster& w) {
  VWCLOSE(w.fenster);
  del_sptg_tab();
  return -1;
}

int gezeigt(int nr) {
  if (load_ausw_sptg(nr)) return 1;
  pr_message("Fehler beim Lesen der Daten");
  return 0;
}

}  // namespace

int spieltag_waehlen(const wahlfenster& w) {
  VWOPEN(w.fenster, w.text);
  write_button8(448, 95, "Pg_Up", 1);
  write_button8(448, 143, "Pg_Down", 1);
  write_button8(448, 191, "F1", 1);
  write_button8(448, w.alt_t_unten, "Alt-T", 1);
  write_button8(448, w.esc_unten, "Esc", 1);
  int nr = 0;
  if (!gezeigt(nr)) return verlassen(w);
  for (;;) {
    int c;
    if (InChar(&c) == 1) continue;  // characters are ignored
    switch (c) {
      case K_PGUP:
      case K_PGDN: {
        int neu = c == K_PGUP ? nr - 1 : nr + 1;
        if (neu < 0 || neu >= anzsptg) break;
        nr = neu;
        if (!gezeigt(nr)) return verlassen(w);
        break;
      }
      case K_ALT_T:
        newtab();
        break;
      case K_ALT_H:
        h_text(htxt_korrektur);
        break;
      case K_F1:
        return nr;
      case K_ESC:
        if (frage_jn("Auswahl abbrechen ? (J/N)")) return verlassen(w);
        break;
      default:
        break;
    }
  }
}
