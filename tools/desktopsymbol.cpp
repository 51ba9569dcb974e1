// Turns one of the icon pictures into the program's symbol for the desktop: a
// PNG of 64 x 64 pixels, each pixel of the 32 x 32 picture doubled, in the
// colours of the surface's palette:
//
//   desktopsymbol BILD.txt ZIEL.png
//
// The picture has the form the icon file is compiled from: 32 lines of 32
// characters, one per pixel, 0-9 and a-f for the colours 0-15; lines starting
// with '#' are comments.
#include <cstdint>
#include <cstdio>

#include "../src/platform/bild.h"
#include "iconbild.h"

namespace {

constexpr int FAKTOR = 2;  // each picture pixel becomes FAKTOR x FAKTOR
constexpr int ZIEL = ICON_SEITE * FAKTOR;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: desktopsymbol BILD.txt ZIEL.png\n");
    return 2;
  }
  uint8_t bild[ICON_SEITE][ICON_SEITE];
  if (!iconbild_lesen(argv[1], bild)) return 1;
  uint8_t gross[ZIEL * ZIEL];
  for (int y = 0; y < ZIEL; ++y)
    for (int x = 0; x < ZIEL; ++x) gross[y * ZIEL + x] = bild[y / FAKTOR][x / FAKTOR];
  if (!png_schreiben(argv[2], gross, ZIEL, ZIEL)) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
