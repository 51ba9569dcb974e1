// The headless script: one action per line (see the README), input delivered
// only when the program waits for a key, observations (schirm, bild,
// drucker) run at the next wait point of any kind. `warte MS` lets the time
// pass at a key wait; `vergehen MS` lets it pass through the program's own
// pauses as well, the lines after it waiting for the first wait point after
// that time.
#pragma once
#include <string>

// Reads and checks a script; on an error prints "Skript Zeile N: ..." on
// stderr and returns 0 (the caller ends with status 2).
int skript_laden_datei(const std::string& pfad);
int skript_laden_text(const std::string& text);

// At a key wait: runs lines until a key may be waiting; at the end of the
// script or at `ende` the orderly shutdown follows.
void skript_taste_abwarten();

// At any wait point: runs the observation lines that come next, unless a
// `vergehen` holds them back.
void skript_beobachten();

// Actions not yet run, each key press counted (tests).
int skript_rest();
