// Printer status.
#include "druckerstatus.h"

#include "../platform/cp437.h"
#include "../platform/drucker.h"
#include "../ui/meldungen.h"
#include "../ui/tasten.h"
#include "../ui/tasteneingabe.h"
#include "../ui/textschirm.h"

int drck_status() { return drucker_status(); }

int drck_zeichen(unsigned char c) { return drucker_zeichen(c); }

// The paper bit overrides the rest: an I/O error together with paper out gives 0.
int drck_fehler(int s) {
  bool gestoert = (s & DRUCKER_ZEITLIMIT) || (s & DRUCKER_EA_FEHLER) || !(s & DRUCKER_GEWAEHLT);
  return gestoert && !(s & DRUCKER_PAPIER);
}

int drck_papier(int s) { return (s & DRUCKER_PAPIER) != 0; }

int drck_nicht_bereit(int s) { return (s & DRUCKER_EA_FEHLER) || !(s & DRUCKER_GEWAEHLT); }

// Paper out counts as able to go on even when the printer is also deselected, so byte_senden keeps
// offering its byte until paper is back.
int drck_weiter_moeglich(int s) { return !drck_nicht_bereit(s) || (s & DRUCKER_PAPIER); }

int check_drucker() {
  while (drck_nicht_bereit(drck_status())) {
    pr_message("Drucker nicht einsatzbereit");
    wr_str(mldg_zl, 1, 79, color0, "Fehler beheben!  Danach <CR> -Taste drücken"_cp);
    int c;
    int art = InChar(&c);
    wr_char(mldg_zl, 1, 219, color15, 78);
    // Both results are nonzero, so callers must compare with K_ESC. Any other key reads the status
    // afresh.
    if (art == 0 && c == K_ESC) return K_ESC;
  }
  return 1;
}
