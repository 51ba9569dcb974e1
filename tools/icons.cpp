// Compiles the icon pictures into the icon file ("icon1"): 17 images of
// 32 x 32 pixels in the surface's stored-image format, one after the other in
// the order given:
//
//   icons ZIEL BILD0.txt ... BILD16.txt
//
// A picture is 32 lines of 32 characters, one per pixel: 0-9 and a-f for the
// colours 0-15. Lines starting with '#' are comments.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../src/platform/bildformat.h"

int main(int argc, char** argv) {
  constexpr int ANZAHL = 17, SEITE = 32;
  if (argc != 2 + ANZAHL) {
    std::fprintf(stderr, "Aufruf: icons ZIEL und 17 Bilddateien\n");
    return 2;
  }
  std::vector<uint8_t> aus;
  for (int i = 0; i < ANZAHL; ++i) {
    const char* pfad = argv[2 + i];
    std::ifstream ein(pfad);
    if (!ein) {
      std::fprintf(stderr, "%s: nicht lesbar\n", pfad);
      return 1;
    }
    std::vector<uint8_t> bild(bild_groesse(SEITE, SEITE), 0);
    bild_kopf_schreiben(bild.data(), SEITE, SEITE);
    int y = 0, nr = 0;
    for (std::string z; std::getline(ein, z);) {
      ++nr;
      if (!z.empty() && z.back() == '\r') z.pop_back();
      if (z.empty() || z[0] == '#') continue;
      if (y == SEITE || z.size() != SEITE) {
        std::fprintf(stderr, "%s:%d: 32 Zeilen zu 32 Zeichen erwartet\n", pfad, nr);
        return 1;
      }
      for (int x = 0; x < SEITE; ++x) {
        char c = z[x];
        int f = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (f < 0) {
          std::fprintf(stderr, "%s:%d: Farbe 0-9 oder a-f erwartet, nicht '%c'\n", pfad, nr, c);
          return 1;
        }
        bild_pixel_setzen(bild.data(), SEITE, x, y, f);
      }
      ++y;
    }
    if (y != SEITE) {
      std::fprintf(stderr, "%s: %d statt 32 Zeilen\n", pfad, y);
      return 1;
    }
    aus.insert(aus.end(), bild.begin(), bild.end());
  }
  FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(aus.data(), 1, aus.size(), f) != aus.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[1]);
    return 1;
  }
  return 0;
}
