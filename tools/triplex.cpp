// Builds the stroked triplex font compiled into the program from a Hershey
// font file (.jhf, one glyph per ASCII character from the blank on):
//
//   triplex rowmant.jhf triplex.cpp
//
// Each glyph is a list of points joined by lines, with a pen-up marker between
// strokes, plus its left and right bounds. The German umlauts are built from
// the base letter and a dieresis made of two copies of the dot over the i; the
// sharp s is written as two s.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../src/platform/schriften.h"

namespace {

struct zeichen {
  int links = 0, rechts = 0;
  std::vector<int> punkte;  // x, y, x, y ...; TRIPLEX_STIFT_AB, 0 lifts the pen
  bool da = false;
};

// Reads all glyphs of the file in order; lines that a glyph continues on are joined.
int hershey_lesen(const char* pfad, std::vector<zeichen>* alle) {
  std::ifstream f(pfad);
  if (!f) {
    std::fprintf(stderr, "%s: nicht lesbar\n", pfad);
    return 0;
  }
  std::string zeile;
  while (std::getline(f, zeile)) {
    if (zeile.size() < 10) continue;
    int anzahl = std::stoi(zeile.substr(5, 3));
    std::string daten = zeile.substr(8);
    std::string mehr;
    while (static_cast<int>(daten.size()) < 2 * anzahl && std::getline(f, mehr)) daten += mehr;
    if (static_cast<int>(daten.size()) < 2 * anzahl) {
      std::fprintf(stderr, "%s: Zeichen %zu unvollstaendig\n", pfad, alle->size());
      return 0;
    }
    zeichen z;
    z.da = true;
    z.links = daten[0] - 'R';
    z.rechts = daten[1] - 'R';
    for (int i = 1; i < anzahl; ++i) {
      char a = daten[2 * i], b = daten[2 * i + 1];
      if (a == ' ' && b == 'R') {
        z.punkte.push_back(TRIPLEX_STIFT_AB);
        z.punkte.push_back(0);
      } else {
        z.punkte.push_back(a - 'R');
        z.punkte.push_back(b - 'R');
      }
    }
    alle->push_back(z);
  }
  return 1;
}

void anhaengen(zeichen* z, const zeichen& teil, int dx, int dy) {
  if (!z->punkte.empty()) {
    z->punkte.push_back(TRIPLEX_STIFT_AB);
    z->punkte.push_back(0);
  }
  for (size_t i = 0; i < teil.punkte.size(); i += 2) {
    bool ab = teil.punkte[i] == TRIPLEX_STIFT_AB;
    z->punkte.push_back(ab ? TRIPLEX_STIFT_AB : teil.punkte[i] + dx);
    z->punkte.push_back(ab ? 0 : teil.punkte[i + 1] + dy);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: triplex QUELLE.jhf ZIEL.cpp\n");
    return 2;
  }
  std::vector<zeichen> ascii;
  if (!hershey_lesen(argv[1], &ascii)) return 1;
  if (ascii.size() < 95) {
    std::fprintf(stderr, "%s: 95 Zeichen erwartet, %zu gefunden\n", argv[1], ascii.size());
    return 1;
  }
  std::vector<zeichen> tab(256);
  for (int c = 32; c < 127; ++c) tab[c] = ascii[c - 32];

  // The dot of the i: the first three strokes of its glyph, the square above the stem.
  zeichen punkt;
  {
    const zeichen& i = tab['i'];
    int striche = 0;
    for (size_t k = 0; k < i.punkte.size() && striche < 3; k += 2) {
      if (i.punkte[k] == TRIPLEX_STIFT_AB) {
        if (++striche == 3) break;
      }
      punkt.punkte.push_back(i.punkte[k]);
      punkt.punkte.push_back(i.punkte[k + 1]);
    }
  }
  struct { unsigned char ziel; char basis; int hoehe; } umlaute[] = {
      {0x84, 'a', 0}, {0x94, 'o', 0}, {0x81, 'u', 0},   // ä ö ü: dots where the i has its dot
      {0x8E, 'A', -4}, {0x99, 'O', -4}, {0x9A, 'U', -4}, // Ä Ö Ü: above the capital
  };
  for (auto u : umlaute) {
    zeichen z = tab[static_cast<unsigned char>(u.basis)];
    anhaengen(&z, punkt, -3, u.hoehe);
    anhaengen(&z, punkt, 4, u.hoehe);
    tab[u.ziel] = z;
  }
  {
    const zeichen& s = tab['s'];
    zeichen z;
    z.da = true;
    int breite = s.rechts - s.links;
    z.links = s.links - breite / 2;
    z.rechts = s.rechts + (breite - breite / 2);
    anhaengen(&z, s, -breite / 2, 0);
    anhaengen(&z, s, breite - breite / 2, 0);
    tab[0xE1] = z;
  }

  FILE* f = std::fopen(argv[2], "w");
  if (!f) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    return 1;
  }
  std::fprintf(f, "// Generated at build time from a Hershey font by tools/triplex; do not edit.\n");
  std::fprintf(f, "// The Hershey Fonts were originally created by Dr. A. V. Hershey while working\n");
  std::fprintf(f, "// at the U. S. National Bureau of Standards.\n");
  std::fprintf(f, "#include \"schriften.h\"\n\nconst signed char triplex_punkte[] = {\n");
  std::vector<int> anfang(256, 0), laenge(256, 0);
  int pos = 0;
  for (int c = 0; c < 256; ++c) {
    if (!tab[c].da) continue;
    anfang[c] = pos;
    laenge[c] = static_cast<int>(tab[c].punkte.size() / 2);
    std::fprintf(f, "    // %d\n   ", c);
    for (size_t k = 0; k < tab[c].punkte.size(); ++k) std::fprintf(f, " %d,", tab[c].punkte[k]);
    std::fprintf(f, "\n");
    pos += laenge[c];
  }
  std::fprintf(f, "    0, 0};\n\nconst triplex_zeichen triplex_index[256] = {\n");
  const zeichen& blank = tab[' '];
  for (int c = 0; c < 256; ++c) {
    const zeichen& z = tab[c].da ? tab[c] : blank;
    std::fprintf(f, "    {%d, %d, %d, %d},  // %d\n", z.links, z.rechts, tab[c].da ? anfang[c] : 0,
                 tab[c].da ? laenge[c] : 0, c);
  }
  std::fprintf(f, "};\n");
  return std::fclose(f) == 0 ? 0 : 1;
}
