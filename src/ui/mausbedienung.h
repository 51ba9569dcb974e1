// Old module: TAB_MAUS.
// The mouse: the driver wrappers, and the event handler that turns clicks and
// movements into keystrokes in the BIOS keyboard buffer, so that every screen
// that works with keys works with the mouse. What an event means depends on
// MAUS_FLAG, set by the screen that waits for input.
#pragma once
#include <cstdint>

#include "../platform/maus.h"
#include "../platform/tastatur.h"

// MAUS_FLAG modes.
constexpr int MAUS_AUS = 0;          // events are ignored
constexpr int MAUS_MENUE = 2;        // ausw_menue2: movements to arrow keys, left click to Enter
constexpr int MAUS_AUSWAHL = 4;      // file and driver selection: the key buttons
constexpr int MAUS_BRIEF = 5;        // letter editor: its button row
constexpr int MAUS_HAUPTMENUE = 7;   // main menu: the icons

extern int maus_status;    // non-zero when a mouse driver is present
extern int buttons;        // number of buttons
extern int MAUS_FLAG;      // translation mode, 0 at start
extern int mask, bt, mx, my;  // the last event: event bits, buttons, position
extern int mxd, myd;       // motion counters read in mode 2
constexpr int xdelta = 6, ydelta = 4;  // mickeys that make an arrow key
extern int old_mask;       // the handler that was installed before ours
extern maus_handler old_handler;
constexpr unsigned khead = KBD_KOPF, ktail = KBD_ENDE;  // offsets of the BIOS keyboard head and tail words
extern unsigned kbdptr;         // work value of putkey: the tail before appending
extern uint16_t actkey;         // work value of putkey: the key being appended

// Driver services.
void mstatus(int* status, int* anzahl);
void mshow();
void mhide();
void mpos(int* knoepfe, int* x, int* y);
void mput(int x, int y);
void mhlimit(int min, int max);
void mvlimit(int min, int max);
void mdelta(int* dx, int* dy);
void musrsub(int maske, maus_handler h);
void mratio(int h, int v);
void mspeed(int schwelle);
void mswap(int maske, maus_handler h, int* oldmask, maus_handler* oldhandler);

// Appends one key word to the BIOS keyboard buffer; a full buffer drops it.
void putkey(uint16_t key);

void init_emu();   // installs emucall for movement and both button presses
void old_emu();    // reinstates the handler found at init_emu
void emulation();  // the translation of the event in mask, bt, mx, my
void emucall(int ereignis, int knoepfe, int x, int y);  // the entry the driver calls
