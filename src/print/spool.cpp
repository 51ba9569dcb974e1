// The spool buffer and its shared state.
#include "spool.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "../platform/anzeige.h"
#include "../platform/cp437.h"
#include "../ui/meldungen.h"
#include "druckerstatus.h"
#include "treiber.h"

uint16_t spoolbyte_max = 0;
unsigned char* spool_ptr = nullptr;
unsigned char* spool_ptr1 = nullptr;
unsigned char* SPOOL_SEG = nullptr;
volatile uint16_t SPOOL_OFF = 0;
volatile uint16_t SP_BYTES = 0;
volatile uint16_t SPOOL_ST = 0;

int spool_einrichten() {
  size_t groesse = static_cast<size_t>(spool_pgraph) * 16;
  spool_ptr = static_cast<unsigned char*>(std::malloc(groesse));
  if (!spool_ptr) return 0;
  std::memset(spool_ptr, ' ', groesse);
  spoolbyte_max = static_cast<uint16_t>(groesse - 1);
  spool_ptr1 = spool_ptr;
  SPOOL_SEG = spool_ptr;
  return 1;
}

void spool_start() { spool_ptr1 = spool_ptr; }

unsigned spool_bytes() { return static_cast<unsigned>(spool_ptr1 - spool_ptr); }

void spool_byte(unsigned char b) {
  if (spool_bytes() > spoolbyte_max) return;  // a producer that skipped its fill test loses the byte, not memory
  *spool_ptr1++ = b;
}

void spool_text(const char* text, unsigned n) {
  unsigned frei = spoolbyte_max + 1u - std::min(spool_bytes(), spoolbyte_max + 1u);
  unsigned k = std::min(n, frei);  // what does not fit is lost, as spool_byte loses it
  std::memcpy(spool_ptr1, text, k);
  spool_ptr1 += k;
}

void spool_abgabe() {
  // offset and count first, the flag last: from then on the tick owns the piece
  SPOOL_OFF = static_cast<uint16_t>(spool_ptr - SPOOL_SEG);
  SP_BYTES = static_cast<uint16_t>(spool_bytes());
  if (SP_BYTES == 0) return;  // nothing to print
  SPOOL_ST = 1;
}

int spool_leeren() {
  spool_abgabe();
  while (SPOOL_ST == 1) anzeige_nebenbei();
  if (!drck_weiter_moeglich(drck_status())) return 0;
  spool_start();
  return 1;
}

int spool_beschaeftigt() {
  if (SPOOL_ST == 1) {
    pr_message("Drucker ist beschäftigt"_cp);
    return 1;
  }
  if (!treiber_geladen) {
    // without a driver every control code would go out as zero bytes
    pr_message("Kein Druckertreiber geladen: bitte mit R einen Treiber wählen"_cp);
    return 1;
  }
  return 0;
}
