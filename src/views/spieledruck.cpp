// The games of one team printed.
#include "spieledruck.h"

#include <cstdio>
#include <cstring>

#include "../league/dateien.h"
#include "../league/satz.h"
#include "../league/spieltagdatei.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../print/spool.h"
#include "../print/steuercodes.h"
#include "../ui/knoepfe.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/textschirm.h"
#include "mannschaftswahl.h"

namespace {

const char* const spiele_v = "Alle Spiele der Mannschaft";
const char* const heim_v = "Alle Heimspiele der Mannschaft";
const char* const ausw_v = "Alle Auswärtsspiele der Mannschaft"_cp;
constexpr int spd_s_laenge = 72;  // the page length sent

void name(int team, int gewaehlt) {
  if (team == gewaehlt) fett_ein();
  spool_text(maninh[team].feld, manlength);
  fett_aus();
}

}  // namespace

int drck_man_spiele(int typ) {
  if (!spieltage_da()) return 0;
  if (spool_beschaeftigt()) return 0;
  wr_str(mldg_zl, 1, 79, color0, "                  =Mannschaft auswählen         =Auswahl beenden "_cp);
  write_button8(8, 479, "Pg_Up", 1);
  write_button8(72, 479, "Pg_Down", 1);
  write_button8(344, 479, "CR", 1);
  int team = mannschaft_waehlen(K_CR);
  wr_char(mldg_zl, 1, 219, color15, 78);
  del_sptg_tab();
  spool_start();
  zchn10_zoll();
  zln6_zoll();
  setze_rand(10, 130);
  setze_slaenge(spd_s_laenge);
  spool_byte(13);
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte ...");
  bool kopf = false;
  spieltage_offen_halten();
  for (int k = 0; k < anzsptg; ++k) {
    spieltag_kopf sp;
    if (!spieltagkopf_lesen(k, &sp)) {
      spieltage_schliessen();
      wr_char(mldg_zl, 1, 219, color15, 50);
      return 0;  // what was prepared is not sent
    }
    for (int i = 0; i < sp.anz_paar; ++i) {
      const manergb& m = sp.paare[i];
      bool dabei = typ == 2 ? m.mannr1 == team : typ == 3 ? m.mannr2 == team : m.mannr1 == team || m.mannr2 == team;
      if (!dabei) continue;
      if (!kopf) {
        const char* titel = typ == 2 ? heim_v : typ == 3 ? ausw_v : spiele_v;
        fett_ein();
        spool_text(titel, static_cast<unsigned>(std::strlen(titel)));
        spool_byte(' ');
        spool_text(maninh[team].feld, manlength);
        fett_aus();
        spool_text("\n\n\r", 3);
        kopf = true;
      }
      name(m.mannr1, team);
      spool_text(" - ", 3);
      name(m.mannr2, team);
      char tore[16];
      int n = std::snprintf(tore, sizeof tore, " %d:%d\n\r", m.ergb1, m.ergb2);
      spool_text(tore, static_cast<unsigned>(n));
    }
  }
  spieltage_schliessen();
  spool_byte(12);
  wr_char(mldg_zl, 1, 219, color15, 50);
  spool_abgabe();
  return 1;
}
