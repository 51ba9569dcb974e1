// The mouse driver (interrupt 0x33): position and button state, pointer
// ranges and visibility, motion counters in mickeys, and the event handler.
// Movements and button presses come from the backend (the SDL window or the
// headless script); each calls the installed handler at once when it matches
// the handler's event mask, as the driver's interrupt would.
#pragma once

// Event bits, as the driver passes them to the handler.
constexpr int MAUS_BEWEGT = 0x01;
constexpr int MAUS_LINKS_AB = 0x02;
constexpr int MAUS_LINKS_AUF = 0x04;
constexpr int MAUS_RECHTS_AB = 0x08;
constexpr int MAUS_RECHTS_AUF = 0x10;

// Handler: event bits, button state (bit 0 left, bit 1 right), x, y in pixels.
using maus_handler = void (*)(int ereignis, int knoepfe, int x, int y);

// Driver services, by their function numbers.
void maus_reset(int* status, int* knoepfe);                 // 0: status -1 present, 0 none
void maus_zeigen();                                         // 1
void maus_verbergen();                                      // 2
void maus_position(int* knoepfe, int* x, int* y);           // 3
void maus_setzen(int x, int y);                             // 4
void maus_x_bereich(int min, int max);                      // 7
void maus_y_bereich(int min, int max);                      // 8
void maus_mickeys(int* dx, int* dy);                        // 0x0B, since the last call
void maus_handler_setzen(int maske, maus_handler h);        // 0x0C
void maus_verhaeltnis(int h, int v);                        // 0x0F, mickeys per 8 pixels
void maus_schwelle(int mickeys_pro_s);                      // 0x13
void maus_handler_tauschen(int maske, maus_handler h, int* alte_maske, maus_handler* alter);  // 0x14

// Whether a driver is there at all (off with --ohne-maus).
void maus_vorhanden_setzen(int ja);

// From the backends: the pointer moved to pixel (x, y) of the surface, or by
// raw mickeys; a button went down or up (0 left, 1 right).
void maus_bewegt_nach(int x, int y);
void maus_bewegt_um(int dx_mickeys, int dy_mickeys);
void maus_knopf(int knopf, int gedrueckt);

// For the pointer overlay: visible (show count reached 0), and where.
int maus_zeiger_sichtbar();
void maus_zeiger_ort(int* x, int* y);
