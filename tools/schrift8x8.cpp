// Builds the 8 x 8 default font of the graphics surface (256 glyphs in code
// page 437 order) as a C++ table, from two 8 x 8 PSF console fonts:
//
//   schrift8x8 CP865.psf.gz CP850.psf.gz schrift8x8.cpp
//
// Code page 865 agrees with 437 except at three places, whose glyphs are taken
// from code page 850 (where those characters stand at other positions).
#include <cstdio>

#include "psf.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Aufruf: schrift8x8 CP865.psf.gz CP850.psf.gz ZIEL.cpp\n");
    return 2;
  }
  psf_schrift a, b;
  if (!psf_lesen(argv[1], &a) || !psf_lesen(argv[2], &b)) return 1;
  if (a.hoehe != 8 || b.hoehe != 8) {
    std::fprintf(stderr, "8x8-Schriften erwartet\n");
    return 1;
  }
  std::vector<uint8_t> tab(a.glyphen.begin(), a.glyphen.begin() + 256 * 8);
  struct { int ziel, quelle; } ersatz[] = {
      {0x9B, 0xBD},  // cent sign
      {0x9D, 0xBE},  // yen sign
      {0xAF, 0xAF},  // right guillemet (code page 865 has the currency sign there)
  };
  for (auto e : ersatz)
    for (int j = 0; j < 8; ++j) tab[e.ziel * 8 + j] = b.glyphen[e.quelle * 8 + j];
  for (int j = 0; j < 8; ++j) tab[0 * 8 + j] = 0;  // glyph 0 draws nothing
  return cpp_tabelle_schreiben(argv[3], "schriften.h", "schrift8x8", tab, 8) ? 0 : 1;
}
