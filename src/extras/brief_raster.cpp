// The letter's grid: its font markers, and where its text ends.
#include "brief_raster.h"

#include <cstdint>
#include <cstring>

const brf_schrift brf_schriften[brf_anz_schriften] = {
    {7, 'D', "Doppeldruck ein/aus", 0},           {8, 'L', "LQ/NLQ ein/aus", 0},
    {4, 'F', "Fettschrift ein/aus", 0},           {16, 'R', "Umriss/Schattendruck ein/aus", 2},
    {3, 'U', "Unterstreichen ein/aus", 0},        {21, 'H', "Hochgestellt ein/aus", 0},
    {22, 'T', "Tiefgestellt ein/aus", 0},         {6, 'B', "Breitschrift ein/aus", 0},
    {18, 'P', "Doppelt hoch/breit ein/aus", 2},   {19, 'E', "Elite ein/aus", 0},
    {20, 'M', "Mikrodruck ein/aus", 0},           {5, 'S', "Schmalschrift ein/aus", 0},
};

char brf_marker_zeichen(unsigned char c) {
  for (const brf_schrift& s : brf_schriften)
    if (s.code == c) return s.zeichen;
  return 0;
}

namespace {

bool leer(unsigned char b) { return b == ' ' || b == 0; }

// Whether the line holds only blanks and NULs: the bytes that have no bit but
// the blank's set. Most lines of a letter are empty, and the last line is
// looked for from the end of the grid on every save, insert and delete.
// Eight bytes a step.
bool zeile_leer(const unsigned char* l) {
  constexpr uint64_t ausser_blank = 0xDFDFDFDFDFDFDFDFULL;  // in each byte every bit but the blank's
  uint64_t bits = 0;
  int s = 0;
  for (; s + 8 <= brf_txtstr_lgth; s += 8) {
    uint64_t w;
    std::memcpy(&w, l + s, 8);
    bits |= w & ausser_blank;
  }
  for (; s < brf_txtstr_lgth; ++s) bits |= l[s] & ausser_blank;
  return bits == 0;
}

}  // namespace

int brf_letzte_spalte(const unsigned char* text, int z) {
  const unsigned char* l = text + z * brf_txtstr_lgth;
  if (zeile_leer(l)) return -1;
  for (int s = brf_str_spalte_max; s >= 0; --s)
    if (!leer(l[s])) return s;
  return -1;
}

int brf_letzte_zeile(const unsigned char* text, int von, int bis) {
  for (int z = bis; z >= von; --z)
    if (brf_letzte_spalte(text, z) >= 0) return z;
  return -1;
}
