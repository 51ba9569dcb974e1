// The surface as a PNG file (8-bit palette, the 16 VGA colours). The mouse
// pointer is drawn only by the window backend and so is never in the picture.
#pragma once
#include <cstdint>
#include <string>

int bild_schreiben(const std::string& pfad);  // 1, or 0 when the file cannot be written
// A picture of palette indexes (row by row) as such a PNG; 1, or 0.
int png_schreiben(const std::string& pfad, const uint8_t* pixel, int breite, int hoehe);
