// The two backends behind anzeige.h; only anzeige*.cpp include this.
#pragma once

struct anzeige_backend {
  int (*oeffnen)();
  void (*schliessen)();
  void (*taste_abwarten)();
  void (*verzoegern)(unsigned ms);
  void (*nebenbei)();
  void (*ereignisse)();
  void (*ton)();
  const char* (*fehler)();
};

extern const anzeige_backend anzeige_headless;
// The backend the next anzeige_oeffnen opens (the window backend's library
// sets itself here; without it only the headless backend is there).
void anzeige_backend_setzen(const anzeige_backend* b);
extern int anzeige_zoom;  // 0: choose
