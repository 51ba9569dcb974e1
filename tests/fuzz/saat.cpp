// Makes the seed inputs of the league target: containers (see
// staffel_fuzz.cpp) of leagues as the tests build them from the record
// layouts, and of the sample league the program itself made.
//   saat ZIELVERZEICHNIS BEISPIEL.STL BEISPIEL.SPT BEISPIEL.SPR
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "../liga_bau.h"

using namespace liga_bau;

namespace {

std::string lesen(const char* pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string behaelter(const std::string& stl, const std::string& spt, const std::string& spr, int flags = 0) {
  std::string d(1, static_cast<char>(flags));
  d += wort(static_cast<int>(stl.size()));
  size_t n = spt.size();
  for (int i = 0; i < 4; ++i) d += static_cast<char>((n >> (8 * i)) & 0xFF);
  return d + stl + spt + spr;
}

int schreiben(const std::string& ziel, const std::string& name, const std::string& inhalt) {
  std::ofstream f(ziel + "/" + name, std::ios::binary);
  f << inhalt;
  return f ? 0 : 1;
}

// A league of n teams with `tage` simple match days, marks as given.
std::string liga(int n, int tage, const std::string& marken = "", int flags = 0) {
  return behaelter(staffeldatei("Saat", teams(n), marken, tage), spieltagdatei(n, gepolstert(marken, n, ' '), saison(n, tage)),
                   spielerdatei(n), flags);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "Aufruf: saat ZIELVERZEICHNIS BEISPIEL.STL BEISPIEL.SPT BEISPIEL.SPR\n");
    return 2;
  }
  std::string z = argv[1];
  int f = 0;
  f |= schreiben(z, "beispiel", behaelter(lesen(argv[2]), lesen(argv[3]), lesen(argv[4])));
  f |= schreiben(z, "vier_drei", liga(4, 3));
  f |= schreiben(z, "voll", liga(18, 40));
  f |= schreiben(z, "marken", liga(6, 2, "  * "));
  f |= schreiben(z, "eine_ohne_tage", liga(1, 0));
  f |= schreiben(z, "ohne_spieltagdatei", liga(4, 2, "", 1));
  f |= schreiben(z, "ohne_spielerdatei", liga(4, 2, "", 2));
  f |= schreiben(z, "kurz", behaelter(staffeldatei("Kurz", teams(3), "", 2), spieltagdatei(3, "   ", saison(3, 2)).substr(0, 6000), ""));
  return f;
}
