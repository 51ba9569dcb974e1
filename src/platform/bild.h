// The surface as a PNG file (8-bit palette, the 16 VGA colours). The mouse
// pointer is drawn only by the window backend and so is never in the picture.
#pragma once
#include <string>

int bild_schreiben(const std::string& pfad);  // 1, or 0 when the file cannot be written
