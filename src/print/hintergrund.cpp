// The timer tick's background feed of the print spool to the printer.
#include "hintergrund.h"

#include <vector>

#include "../platform/drucker.h"
#include "../platform/grafik.h"
#include "../ui/textschirm.h"
#include "druckerstatus.h"
#include "spool.h"

tick_handler oldfunc = nullptr;
int mldg_flag = 0;

namespace {

// A message of the feed comes at any moment, over whatever the message row
// shows (a submenu's help line, a prompt): the row is kept, cleared, the
// message stands a second in it, and the row comes back as it was.
void feed_meldung(const char* text) {
  static std::vector<unsigned char> zeile(imagesize(0, mldg_zl * 16, GRAFIK_BREITE - 1, mldg_zl * 16 + 15));
  getimage(0, mldg_zl * 16, GRAFIK_BREITE - 1, mldg_zl * 16 + 15, zeile.data());
  wr_char(mldg_zl, 0, 219, color15, 80);
  wr_str(mldg_zl, 1, 78, color0, text);
  delay(1000);
  putimage(0, mldg_zl * 16, zeile.data(), COPY_PUT);
}

// What failed: the printer's own account of it (a file that could not be
// written), else the fault its status showed.
void abbrechen() {
  char text[128];
  feed_meldung(drucker_meldung(text, sizeof text) ? text : "Druck abgebrochen");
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
  // The tick's bytes go to the port as one run, which stops after the first
  // byte whose status tells of a fault, the paper running out or a time-out.
  // A byte the printer took is consumed even when the status after it tells
  // of a fault; one it did not take (the time-out bit) goes again later, so
  // none is lost or printed twice.
  mldg_flag = 0;
  unsigned genommen = 0;
  s = drucker_zeichen_folge(SPOOL_SEG + SPOOL_OFF, SP_BYTES < 20 ? SP_BYTES : 20u, &genommen);
  SPOOL_OFF = static_cast<uint16_t>(SPOOL_OFF + genommen);
  SP_BYTES = static_cast<uint16_t>(SP_BYTES - genommen);
  if (SP_BYTES == 0) {
    // the piece is printed only once its bytes are in the printer's target
    if (!drucker_abgeben()) return abbrechen();
    SPOOL_ST = 0;
    return;
  }
  if (drck_fehler(s)) return abbrechen();
  if (drck_papier(s)) return kein_papier();
  // a time-out (busy after all): the next tick tries again
}

}  // namespace

void newint_1c() {
  oldfunc = tick_vektor_lesen();
  tick_vektor_setzen(newfunc_1c);
}

void altint_1c() { tick_vektor_setzen(oldfunc); }

void newfunc_1c() {
  if (SPOOL_ST == 0) {
    // a failure of a job handed over earlier (a PDF written after its two
    // quiet seconds, a command that failed) is told when it happens
    char text[128];
    if (drucker_meldung(text, sizeof text)) feed_meldung(text);
    return;
  }
  int_sperren();
  einspeisen();
  int_freigeben();
}
