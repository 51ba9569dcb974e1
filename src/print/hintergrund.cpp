// The timer tick's background feed of the print spool to the printer.
#include "hintergrund.h"

#include "../platform/drucker.h"
#include "../ui/textschirm.h"
#include "druckerstatus.h"
#include "spool.h"

tick_handler oldfunc = nullptr;
int mldg_flag = 0;

namespace {

// A message of the feed: it stands a second in the message row, then the
// row is painted over again.
void feed_meldung(const char* text) {
  wr_str(mldg_zl, 1, 79, color0, text);
  delay(1000);
  wr_char(mldg_zl, 1, 219, color15, 30);
}

void abbrechen() {
  feed_meldung("Druck abgebrochen");
  SPOOL_ST = 0;  // the rest of the piece is dropped
}

void kein_papier() {
  feed_meldung("Drucker hat kein Papier mehr");
  mldg_flag = 1;
}

// Sends up to 20 bytes of the pending piece.
void einspeisen() {
  int s = drck_status();
  if (drck_fehler(s)) return abbrechen();
  if (drck_papier(s)) {
    if (!mldg_flag) kein_papier();
    return;
  }
  for (int versuch = 0; !(s & DRUCKER_FREI); ++versuch) {
    if (versuch == 10) return;  // still busy: the next tick tries again
    s = drck_status();
  }
  for (int n = 0; n < 20; ++n) {
    mldg_flag = 0;
    s = drck_zeichen(SPOOL_SEG[SPOOL_OFF]);
    // A byte the printer took is consumed even when the status after it
    // tells of a fault or of the paper running out; one it did not take
    // (the time-out bit) goes again later, so none is lost or printed twice.
    if (!(s & DRUCKER_ZEITLIMIT)) {
      SPOOL_OFF = static_cast<uint16_t>(SPOOL_OFF + 1);
      SP_BYTES = static_cast<uint16_t>(SP_BYTES - 1);
      if (SP_BYTES == 0) {
        SPOOL_ST = 0;
        return;
      }
    }
    if (drck_fehler(s)) return abbrechen();
    if (drck_papier(s)) return kein_papier();
    if (s & DRUCKER_ZEITLIMIT) return;  // busy after all: the next tick tries again
  }
}

}  // namespace

void newint_1c() {
  oldfunc = tick_vektor_lesen();
  tick_vektor_setzen(newfunc_1c);
}

void altint_1c() { tick_vektor_setzen(oldfunc); }

void newfunc_1c() {
  if (SPOOL_ST == 0) return;
  int_sperren();
  einspeisen();
  int_freigeben();
}
