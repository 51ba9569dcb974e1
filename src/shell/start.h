// Old module: TAB_IN2, and the shutdown of TAB_BDOS.
// Start-up initialisation and the shutdown: the tick, the glyph table, the
// buffers kept for the whole run, the window store and its texts. The
// buffers below are allocated once here and used by the features named with
// them; none of them relies on its content surviving another feature.
#pragma once
#include <cstdint>

extern unsigned char* t_liste_sppl;    // scorer statistics list, 720 bytes
extern unsigned char* splr_dat_v;      // player names of all teams, 40 x 21 x 18 bytes
extern unsigned char* splr_sort_v;     // player sort index, 40 x 18 x 2 bytes
constexpr unsigned handb_bytes = 20000;
extern unsigned char* handb_sppl_ptr;  // manual text
constexpr int handb_zeilen = 1200;
extern int16_t* handb_z_przl;          // manual line table

void init();      // a failure ends the program

// Restores the machine and ends the process: mouse handler, graphics, text
// cursor, tick vector, the window store's work files.
[[noreturn]] void prg_end();
// The same after a fatal failure, with exit status 1 instead of 0; the
// failure has been told on the screen and, by fehler_ausgeben, on stderr.
[[noreturn]] void prg_abbruch();
// The shutdown the platform runs (end of script, close request, a fatal
// failure of the layers below): prg_end for status 0, else prg_abbruch.
[[noreturn]] void prg_ende_mit(int status);
void h_memory();  // the four screen-strip buffers and the icon buffer
[[noreturn]] void end_mldg();  // "no more memory" and the orderly end
