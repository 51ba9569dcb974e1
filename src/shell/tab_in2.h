// Start-up initialisation: the tick, the glyph table, the buffers kept for
// the whole run, the window store and its texts.
#pragma once

void init();      // a failure ends the program
void h_memory();  // the four screen-strip buffers and the icon buffer
[[noreturn]] void end_mldg();  // "no more memory" and the orderly end
