// The stored-image format of the graphics surface, shared by get/put image,
// the window store's swap files and the icon file: a header of two 16-bit
// little-endian words (width - 1, height - 1), then the rows from the top, each
// packed two pixels a byte (high nibble left), a row padded to whole bytes.
#pragma once
#include <cstdint>

constexpr int BILD_KOPF = 4;                                          // header bytes
inline unsigned bild_zeilenbytes(int breite) { return (breite + 1) / 2; }
inline unsigned bild_groesse(int breite, int hoehe) {                 // whole image in bytes
  return BILD_KOPF + static_cast<unsigned>(hoehe) * bild_zeilenbytes(breite);
}

inline void bild_kopf_schreiben(uint8_t* b, int breite, int hoehe) {
  b[0] = static_cast<uint8_t>((breite - 1) & 0xFF);
  b[1] = static_cast<uint8_t>((breite - 1) >> 8);
  b[2] = static_cast<uint8_t>((hoehe - 1) & 0xFF);
  b[3] = static_cast<uint8_t>((hoehe - 1) >> 8);
}
inline int bild_breite(const uint8_t* b) { return (b[0] | (b[1] << 8)) + 1; }
inline int bild_hoehe(const uint8_t* b) { return (b[2] | (b[3] << 8)) + 1; }

inline void bild_pixel_setzen(uint8_t* b, int breite, int x, int y, int farbe) {
  uint8_t& z = b[BILD_KOPF + y * bild_zeilenbytes(breite) + x / 2];
  z = (x & 1) ? static_cast<uint8_t>((z & 0xF0) | (farbe & 0x0F))
              : static_cast<uint8_t>((z & 0x0F) | ((farbe & 0x0F) << 4));
}
inline int bild_pixel(const uint8_t* b, int breite, int x, int y) {
  uint8_t z = b[BILD_KOPF + y * bild_zeilenbytes(breite) + x / 2];
  return (x & 1) ? (z & 0x0F) : (z >> 4);
}
