// Dispatch to the chosen backend, and the shutdown hook.
#include "anzeige.h"

#include <cstdlib>

#include "anzeige_backend.h"

int anzeige_zoom = 0;

namespace {

// Until a backend is chosen: a program built without the window backend
// can only run headless.
int kein_oeffnen() { return 0; }
const char* kein_fehler() { return "ohne Fenster gebaut; nur --headless"; }
void nichts() {}
void nichts_ms(unsigned) {}
const anzeige_backend kein_fenster = {kein_oeffnen, nichts, nichts, nichts_ms, nichts, nichts, nichts, kein_fehler};

const anzeige_backend* backend = &kein_fenster;
void (*ende_hook)(int) = nullptr;
void (*schliessen_hook)() = nullptr;
}  // namespace

int anzeige_oeffnen() { return backend->oeffnen(); }
const char* anzeige_fehler() { return backend->fehler(); }
void anzeige_schliessen() { backend->schliessen(); }
void anzeige_taste_abwarten() { backend->taste_abwarten(); }
void anzeige_verzoegern(unsigned ms) { backend->verzoegern(ms); }
void anzeige_nebenbei() { backend->nebenbei(); }
void anzeige_ereignisse() { backend->ereignisse(); }
void anzeige_ton() { backend->ton(); }

void anzeige_ende_setzen(void (*ende)(int)) { ende_hook = ende; }

void anzeige_beenden(int status) {
  if (ende_hook) ende_hook(status);
  std::exit(status);
}

void anzeige_schliessen_setzen(void (*hook)()) { schliessen_hook = hook; }

void anzeige_schliessen_gewuenscht() {
  if (!schliessen_hook) anzeige_beenden(0);
  schliessen_hook();
}

void anzeige_headless_waehlen() { backend = &anzeige_headless; }
void anzeige_backend_setzen(const anzeige_backend* b) { backend = b; }
void anzeige_zoom_setzen(int zoom) { anzeige_zoom = zoom; }
