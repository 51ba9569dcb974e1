// Reading text back from the surface.
#include "schirmleser.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>

#include "cp437.h"
#include "grafik.h"
#include "schriften.h"

namespace {

using zellbild = std::array<unsigned char, 16>;  // a cell's pixels in one colour, as a glyph's rows
const unsigned char* glyphen = nullptr;
std::map<zellbild, int> nach_muster;  // first glyph of each bitmap

// The colour of a uniform cell, or -1.
int einfarbig(int zl, int sp) {
  int f = grafik_flaeche[zl * 16][sp * 8];
  for (int j = 0; j < 16; ++j)
    for (int k = 0; k < 8; ++k)
      if (grafik_flaeche[zl * 16 + j][sp * 8 + k] != f) return -1;
  return f;
}

zellbild maske(int zl, int sp, int farbe) {
  zellbild m{};
  for (int j = 0; j < 16; ++j)
    for (int k = 0; k < 8; ++k)
      if (grafik_flaeche[zl * 16 + j][sp * 8 + k] == farbe) m[j] |= static_cast<unsigned char>(0x80 >> k);
  return m;
}

// Until the program has loaded its glyph table the BIOS font stands in, so
// that the messages written before that can be read too.
void bereit() {
  if (!glyphen) schirmleser_glyphen(bios_schrift);
}

int glyph_von(const zellbild& m) {
  auto it = nach_muster.find(m);
  return it == nach_muster.end() ? -1 : it->second;
}

// The background the row shows around a cell: the nearest uniform cell to the
// left, else to the right, else above or below.
int umgebung(int zl, int sp) {
  for (int d = 1; d < 80; ++d) {
    if (sp - d >= 0) {
      int f = einfarbig(zl, sp - d);
      if (f >= 0) return f;
    }
    if (sp + d < 80) {
      int f = einfarbig(zl, sp + d);
      if (f >= 0) return f;
    }
  }
  for (int d = 1; d < 30; ++d)
    for (int z : {zl - d, zl + d})
      if (z >= 0 && z < 30) {
        int f = einfarbig(z, sp);
        if (f >= 0) return f;
      }
  return -1;
}

}  // namespace

void schirmleser_glyphen(const unsigned char* chset) {
  glyphen = chset;
  nach_muster.clear();
  for (int c = 0; c < 256; ++c) {
    zellbild m;
    std::memcpy(m.data(), chset + c * 16, 16);
    bool leer = true, voll = true;
    for (unsigned char b : m) {
      leer &= b == 0;
      voll &= b == 0xFF;
    }
    if (!leer && !voll) nach_muster.emplace(m, c);
  }
}

int schirm_zeichen(int zl, int sp) {
  int a = grafik_flaeche[zl * 16][sp * 8], b = -1;
  for (int j = 0; j < 16; ++j)
    for (int k = 0; k < 8; ++k) {
      int f = grafik_flaeche[zl * 16 + j][sp * 8 + k];
      if (f == a || f == b) continue;
      if (b >= 0) return -1;  // three colours: no text
      b = f;
    }
  if (b < 0) return ' ';
  bereit();
  int mit_a = glyph_von(maske(zl, sp, a));  // a in front of b
  int mit_b = glyph_von(maske(zl, sp, b));  // b in front of a
  if (mit_a < 0 || mit_b < 0) return mit_a < 0 ? mit_b : mit_a;
  int grund = umgebung(zl, sp);
  if (grund == b) return mit_a;
  if (grund == a) return mit_b;
  return std::min(mit_a, mit_b);
}

std::vector<std::string> schirm_lesen() {
  std::vector<std::string> zeilen;
  for (int zl = 0; zl < 30; ++zl) {
    std::string z;
    for (int sp = 0; sp < 80; ++sp) {
      int c = schirm_zeichen(zl, sp);
      utf8_anhaengen(z, c < 0 ? U'\uFFFD' : cp437_zu_unicode(static_cast<unsigned char>(c)));
    }
    zeilen.push_back(z);
  }
  return zeilen;
}

int schirm_schreiben(const std::string& pfad) {
  FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f) return 0;
  for (const std::string& z : schirm_lesen()) std::fprintf(f, "%s\n", z.c_str());
  return std::fclose(f) == 0;
}
