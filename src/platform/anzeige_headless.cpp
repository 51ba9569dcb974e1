// The headless backend: no window; input and observations come from the
// script, and time is virtual, so a two-second message costs no real time.
#include <cstdio>
#include <cstdlib>

#include "anzeige_backend.h"
#include "skript.h"
#include "uhr.h"

namespace {

// Virtual time spent in busy waits since the last key wait: a program that
// polls for ever (a printer that never comes back, say) ends the run.
uint64_t nebenbei_us = 0;
constexpr uint64_t NEBENBEI_GRENZE_US = 6ULL * 3600 * 1000000;

int oeffnen() {
  uhr_virtuell_einschalten();
  return 1;
}

void schliessen() {}

void warten_auf_taste() {
  nebenbei_us = 0;
  skript_taste_abwarten();
}

void verzoegern(unsigned ms) {
  skript_beobachten();
  uhr_virtuell_bis(uhr_jetzt_us() + static_cast<uint64_t>(ms) * 1000);
}

void nebenbei() {
  skript_beobachten();
  uint64_t vorher = uhr_jetzt_us();
  uhr_virtuell_bis(uhr_naechster_tick_us());
  nebenbei_us += uhr_jetzt_us() - vorher;
  if (nebenbei_us > NEBENBEI_GRENZE_US) {
    std::fprintf(stderr, "tabelle: das Programm wartet seit sechs Stunden (virtuell) ohne Tastenabfrage\n");
    std::exit(3);
  }
}

void ereignisse() {}
void ton() {}
const char* fehler() { return ""; }

}  // namespace

const anzeige_backend anzeige_headless = {oeffnen, schliessen, warten_auf_taste, verzoegern,
                                          nebenbei, ereignisse, ton,           fehler};
