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

extern const anzeige_backend anzeige_sdl;
extern const anzeige_backend anzeige_headless;
extern int anzeige_zoom;  // 0: choose
