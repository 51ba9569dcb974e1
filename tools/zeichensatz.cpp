// Builds the program's glyph file (256 glyphs of 8 x 16 pixels in code page 437
// order, 4096 bytes, no header) and the BIOS text font compiled into the
// program, from an 8 x 16 PSF console font with a Unicode table.
//
//   zeichensatz QUELLE.psf.gz SSATZ17.SFT bios_schrift.cpp
//
// Every CP437 position is looked up through the font's Unicode table, so the
// result does not depend on the order the font happens to store its glyphs in.
#include <cstdio>

#include "../src/platform/cp437.h"
#include "psf.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Aufruf: zeichensatz QUELLE.psf.gz ZIEL.SFT ZIEL.cpp\n");
    return 2;
  }
  psf_schrift s;
  if (!psf_lesen(argv[1], &s)) return 1;
  if (s.hoehe != 16 || s.unicode_glyph.empty()) {
    std::fprintf(stderr, "%s: 8x16-Schrift mit Unicode-Tabelle erwartet\n", argv[1]);
    return 1;
  }
  std::vector<uint8_t> tab(4096, 0);
  for (int c = 1; c < 256; ++c) {
    char32_t u = cp437_zu_unicode(static_cast<unsigned char>(c));
    auto it = s.unicode_glyph.find(u);
    if (it == s.unicode_glyph.end()) {
      std::fprintf(stderr, "%s: kein Zeichen fuer CP437 0x%02X (U+%04X)\n", argv[1], c, unsigned(u));
      return 1;
    }
    for (int j = 0; j < 16; ++j) tab[c * 16 + j] = s.glyphen[it->second * 16 + j];
  }
  // Glyph 0 stays empty. Glyph 219 paints solid cell backgrounds everywhere, so
  // it must be a full block whatever the source font draws there.
  for (int j = 0; j < 16; ++j) tab[219 * 16 + j] = 0xFF;

  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(tab.data(), 1, tab.size(), f) != tab.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    return 1;
  }
  return cpp_tabelle_schreiben(argv[3], "schriften.h", "bios_schrift", tab, 16) ? 0 : 1;
}
