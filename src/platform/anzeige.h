// The monitor: the backend that presents the graphics surface and brings in
// keys and mouse events. `sdl` is a real window (integer-scaled, the mouse
// pointer drawn over the picture, never into it); `headless` has no window and
// takes its input from a script, on a virtual clock. Every wait of the
// program passes through here, so this is where ticks run, the window is
// redrawn and the script goes on.
#pragma once

// Opens the backend chosen at start-up; 0 with anzeige_fehler() telling why.
int anzeige_oeffnen();
const char* anzeige_fehler();
// At the program's end, just before it exits: what must stop before then.
void anzeige_schliessen();

// Wait points. taste_abwarten returns once a key may be waiting; verzoegern
// lets ms pass; nebenbei is one turn of a busy wait; ereignisse only takes in
// what has arrived (for a poll of the keyboard).
void anzeige_taste_abwarten();
void anzeige_verzoegern(unsigned ms);
void anzeige_nebenbei();
void anzeige_ereignisse();

// A short tone for the bell; nothing headless.
void anzeige_ton();

// The program's shutdown with an exit status: 0 when the script ends (at a
// key wait) or a close request has no hook of its own, 1 for a fatal failure
// of the program's own layers below the one that owns the shutdown. The
// hook must not return; without one, the process exits with the status.
void anzeige_ende_setzen(void (*ende)(int status));
[[noreturn]] void anzeige_beenden(int status);

// A close request (the window's close button, or the script's `schliessen`)
// reaches the program at the key wait where it arrives: through the hook set
// here, which may return (the wait goes on), or, without a hook, as the
// orderly shutdown. The backends report a request with anzeige_schliessen_gewuenscht.
void anzeige_schliessen_setzen(void (*hook)());
void anzeige_schliessen_gewuenscht();

// Backend selection. The window backend lives in a library of its own that
// only the program links (tests and benchmarks never link SDL); the program
// chooses it first, and plattform_start chooses headless for --headless.
void anzeige_fenster_waehlen();
void anzeige_headless_waehlen();
void anzeige_zoom_setzen(int zoom);  // 0: the largest that fits the display
