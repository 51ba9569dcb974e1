// Compiles the icon pictures into the icon file ("icon1"): 17 images of
// 32 x 32 pixels in the surface's stored-image format, one after the other in
// the order given:
//
//   icons ZIEL BILD0.txt ... BILD16.txt
//
// A picture is 32 lines of 32 characters, one per pixel: 0-9 and a-f for the
// colours 0-15. Lines starting with '#' are comments.
#include <cstdio>
#include <vector>

#include "../src/platform/bildformat.h"
#include "iconbild.h"

int main(int argc, char** argv) {
  constexpr int ANZAHL = 17, SEITE = ICON_SEITE;
  if (argc != 2 + ANZAHL) {
    std::fprintf(stderr, "Aufruf: icons ZIEL und 17 Bilddateien\n");
    return 2;
  }
  std::vector<uint8_t> aus;
  for (int i = 0; i < ANZAHL; ++i) {
    const char* pfad = argv[2 + i];
    uint8_t pixel[ICON_SEITE][ICON_SEITE];
    if (!iconbild_lesen(pfad, pixel)) return 1;
    std::vector<uint8_t> bild(bild_groesse(SEITE, SEITE), 0);
    bild_kopf_schreiben(bild.data(), SEITE, SEITE);
    for (int y = 0; y < SEITE; ++y)
      for (int x = 0; x < SEITE; ++x) bild_pixel_setzen(bild.data(), SEITE, x, y, pixel[y][x]);
    aus.insert(aus.end(), bild.begin(), bild.end());
  }
  FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(aus.data(), 1, aus.size(), f) != aus.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[1]);
    return 1;
  }
  return 0;
}
