// An icon picture as the tools read it: 32 lines of 32 characters, one per
// pixel, 0-9 and a-f for the colours 0-15; lines starting with '#' are
// comments, a CR before the line end is dropped.
#pragma once
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

constexpr int ICON_SEITE = 32;  // pixels per side

// Reads the picture at pfad into bild (row by row); 1, or 0 after a message
// on stderr that names the file and the line.
inline int iconbild_lesen(const char* pfad, uint8_t bild[ICON_SEITE][ICON_SEITE]) {
  std::ifstream ein(pfad);
  if (!ein) {
    std::fprintf(stderr, "%s: nicht lesbar\n", pfad);
    return 0;
  }
  int y = 0, nr = 0;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z.empty() || z[0] == '#') continue;
    if (y == ICON_SEITE || z.size() != ICON_SEITE) {
      std::fprintf(stderr, "%s:%d: 32 Zeilen zu 32 Zeichen erwartet\n", pfad, nr);
      return 0;
    }
    for (int x = 0; x < ICON_SEITE; ++x) {
      char c = z[x];
      int f = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (f < 0) {
        std::fprintf(stderr, "%s:%d: Farbe 0-9 oder a-f erwartet, nicht '%c'\n", pfad, nr, c);
        return 0;
      }
      bild[y][x] = static_cast<uint8_t>(f);
    }
    ++y;
  }
  if (y != ICON_SEITE) {
    std::fprintf(stderr, "%s: %d statt 32 Zeilen\n", pfad, y);
    return 0;
  }
  return 1;
}
