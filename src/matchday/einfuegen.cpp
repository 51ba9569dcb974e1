// Inserting a match day before a stored one.
#include "../league/dateistand.h"
#include "../league/ligaregeln.h"
#include "../league/spieltagdatei.h"
#include "einfuegen.h"

#include "../league/dateien.h"
#include "../league/staffel.h"
#include "../league/tafel.h"
#include "../platform/cp437.h"
#include "../platform/uhr.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "eingabe.h"
#include "saison.h"
#include "spieltagwahl.h"

int ins_sptgnr = 0;

int s_ins_sptg() {
  platz_voll_sagen voll("Nicht genügend Speicherplatz"_cp);
  saisonbild b;
  if (!saison_lesen(&b)) return 0;
  satz_einfuegen(b, ins_sptgnr);
  // the decisions keep naming the match days they named
  const std::vector<entscheidung> vorher = ligaentscheidungen();
  ligaentscheidungen_setzen(nach_einfuegen(vorher, ins_sptgnr));
  if (!tabellen_im_bild(b, ins_sptgnr) || !saison_mit_entscheidungen_schreiben(b, vorher)) {
    ligaentscheidungen_setzen(vorher);
    return 0;
  }
  // The match-day file holds it now, and the league loads with it even when
  // the count cannot follow (the error is shown).
  spieltagzahl_schreiben(anzsptg + 1);
  ++anzsptg;
  return 1;
}

int insert_sptg() {
  if (anzsptg >= max_sptg) {
    pr_message("Eingabe eines weiteren Spieltages nicht mehr möglich"_cp);
    return 0;
  }
  if (!spieltage_da()) return 0;
  if (!entscheidungen_gelesen("Einfügen nicht möglich"_cp, 1)) return 0;  // they would have to move with their days
  int nr = spieltag_waehlen({fenster_einfuegen, text_einfuegen_vor, 271, 335});
  if (nr < 0) return 0;
  ins_sptgnr = nr;
  del_sptg_tab();
  int vortag = vortag_laden(nr);  // the match day before the one chosen
  akt_satznr = nr;                // the new one takes its place
  VWCLOSE(fenster_einfuegen);
  if (!vortag) return 0;
  save_zl0();
  if (!spieltag_erfassen()) {
    old_sptg_flag = new_sptg_flag = 0;
    del_sptg_tab();
    load_zl0();
    return 1;
  }
  old_sptg_flag = new_sptg_flag = 1;
  wr_str(mldg_zl, 1, 79, color0, "Moment bitte...");
  int gut = s_ins_sptg();
  wr_char(mldg_zl, 1, 219, color15, 30);
  if (gut) {
    wr_str(mldg_zl, 1, 79, color0, "Spieltag eingefügt und nachfolgende Tabellen korrigiert"_cp);
    delay(2000);
  }
  wr_char(mldg_zl, 1, 219, color15, 61);
  del_sptg_tab();
  load_zl0();
  return gut;
}
