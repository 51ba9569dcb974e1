// PNG output of the surface, or of any picture in its colours, through libpng.
#include "bild.h"

#include <png.h>

#include <cstdio>

#include "grafik.h"

// Writes one byte per pixel as a palette PNG row by row; bild_schreiben passes it the whole
// surface as such a picture. Rows lie breite bytes apart without padding, and each byte must be
// below 16, the size of the palette.
int png_schreiben(const std::string& pfad, const uint8_t* pixel, int breite, int hoehe) {
  FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so a failure in a later call also ends
  // in this clean-up.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return 0;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, breite, hoehe, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    palette[i].red = static_cast<png_byte>(grafik_palette[i] >> 16);
    palette[i].green = static_cast<png_byte>(grafik_palette[i] >> 8);
    palette[i].blue = static_cast<png_byte>(grafik_palette[i]);
  }
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  for (int y = 0; y < hoehe; ++y) png_write_row(png, pixel + static_cast<size_t>(y) * breite);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes the buffered rest, so a full disk may show only here.
  return std::fclose(f) == 0;
}

int bild_schreiben(const std::string& pfad) {
  return png_schreiben(pfad, &grafik_flaeche[0][0], GRAFIK_BREITE, GRAFIK_HOEHE);
}
