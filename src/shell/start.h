// Old module: TAB_IN2, and the shutdown of TAB_BDOS.
// Start-up initialisation and the shutdown: the tick, the glyph table, the
// buffers of the league model kept for the whole run, the window store and
// its texts. (The scorer statistics and the manual viewer keep fixed buffers
// of their own.)
#pragma once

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
// The orderly end with exactly this exit status (a command-line run's answer).
[[noreturn]] void prg_ende_status(int status);
void h_memory();  // the four screen-strip buffers and the icon buffer
[[noreturn]] void end_mldg();  // "no more memory" and the orderly end
