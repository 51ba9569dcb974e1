// The fonts compiled into the program, generated at build time by tools/ from
// Debian's console and Hershey font packages: the graphics surface's 8 x 8
// default font, its stroked triplex font, and the BIOS's own 8 x 16 text font.
#pragma once
#include <cstdint>

// 256 glyphs of 8 rows, code page 437 order; bit 7 of a row is its leftmost pixel.
extern const unsigned char schrift8x8[2048];

// 256 glyphs of 16 rows for the BIOS text output, code page 437 order.
extern const unsigned char bios_schrift[4096];

// A point pair of triplex_punkte whose x is this value lifts the pen.
constexpr int TRIPLEX_STIFT_AB = -128;

// One glyph of the triplex font in font units: cells run from y -16 (top) to
// 16, the base line at 9, capitals from -12; x is centred on the glyph.
struct triplex_zeichen {
  int8_t links;     // left bound; the pen starts the glyph here
  int8_t rechts;    // right bound; the next glyph starts here
  uint16_t anfang;  // first point in triplex_punkte
  uint16_t laenge;  // number of points (pen-up markers included)
};

extern const triplex_zeichen triplex_index[256];
extern const signed char triplex_punkte[];  // x, y pairs
