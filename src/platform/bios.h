// The BIOS services that remain in use: text output at the BIOS cursor with
// the BIOS's own 8 x 16 font (independent of the program's glyph file, so it
// works before that is loaded), the cursor shape, and the bell.
#pragma once

// Video service 2: cursor position on page 0 (row 0-29, column 0-79).
void bios_cursor_setzen(int zeile, int spalte);
void bios_cursor_lesen(int* zeile, int* spalte);

// Video service 9 in graphics mode: `anzahl` copies of character c from the
// cursor on, each cell cleared to colour 0 and the glyph drawn in the
// attribute's low four bits (bit 7 set: the glyph is XORed on instead). The
// cursor does not move.
void bios_zeichen_schreiben(unsigned char c, int attribut, int anzahl);

// Video service 1: the text cursor's shape. There is no text cursor on the
// graphics surface, so only the values are kept.
void bios_cursor_form(int start, int ende);
void bios_cursor_form_lesen(int* start, int* ende);

// Teletype output of character 7: the bell (a short tone in the window).
void bios_glocke();
unsigned long bios_glocken_anzahl();  // bells rung since start (tests)
