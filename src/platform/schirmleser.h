// The screen reader behind `schirm`: each 8 x 16 cell of the surface is
// turned back into a character by matching its pixels against the program's
// loaded glyph table, in any foreground colour on a uniform background. A
// uniform cell reads as a blank; a cell that matches no glyph (an icon, a
// chart, a line, text of another font) as U+FFFD. Where a cell fits two
// glyphs that are each other's inverse (such as the lower and upper half
// blocks), the background is taken from the nearest uniform cell of the row.
#pragma once
#include <string>
#include <vector>

// The program's glyph table (4096 bytes); the reader keeps the pointer. Until
// one is given, the BIOS font's glyphs are matched.
void schirmleser_glyphen(const unsigned char* chset);

// The 30 rows of 80 characters, UTF-8.
std::vector<std::string> schirm_lesen();

// The CP437 code read at a cell, or -1 for a cell that matches no glyph.
int schirm_zeichen(int zeile, int spalte);

// Writes the 30 rows, each ended by LF; 1, or 0 when the file cannot be written.
int schirm_schreiben(const std::string& pfad);
