// Turns one of the icon pictures into the program's symbol for the desktop: a
// PNG of 64 x 64 pixels, each pixel of the 32 x 32 picture doubled, in the
// colours of the surface's palette:
//
//   desktopsymbol BILD.txt ZIEL.png
//
// The picture has the form the icon file is compiled from: 32 lines of 32
// characters, one per pixel, 0-9 and a-f for the colours 0-15; lines starting
// with '#' are comments.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "../src/platform/grafik.h"

namespace {

constexpr int SEITE = 32;   // pixels of the picture per side
constexpr int FAKTOR = 2;   // each picture pixel becomes FAKTOR x FAKTOR
constexpr int ZIEL = SEITE * FAKTOR;

uint8_t bild[SEITE][SEITE];

int bild_lesen(const char* pfad) {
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
    if (y == SEITE || z.size() != SEITE) {
      std::fprintf(stderr, "%s:%d: 32 Zeilen zu 32 Zeichen erwartet\n", pfad, nr);
      return 0;
    }
    for (int x = 0; x < SEITE; ++x) {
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
  if (y != SEITE) {
    std::fprintf(stderr, "%s: %d statt 32 Zeilen\n", pfad, y);
    return 0;
  }
  return 1;
}

// Writes the picture enlarged as a palette PNG; 1 on success.
int png_schreiben(const char* pfad) {
  FILE* f = std::fopen(pfad, "wb");
  if (!f) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return 0;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, ZIEL, ZIEL, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(grafik_palette[i] >> 16);
    palette[i].green = static_cast<png_byte>(grafik_palette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(grafik_palette[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  png_byte zeile[ZIEL];
  for (int y = 0; y < ZIEL; ++y) {
    for (int x = 0; x < ZIEL; ++x) zeile[x] = bild[y / FAKTOR][x / FAKTOR];
    png_write_row(png, zeile);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: desktopsymbol BILD.txt ZIEL.png\n");
    return 2;
  }
  if (!bild_lesen(argv[1])) return 1;
  if (!png_schreiben(argv[2])) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
