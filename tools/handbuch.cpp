// Compiles the readable source of the user's manual into the file the
// manual viewer reads ("handbuch.txt"):
//
//   handbuch QUELLE.txt handbuch.txt
//
// The source is UTF-8 with one line of the manual per line. The file: the
// same lines in code page 437, each ended by CR LF. The viewer shows lines 0
// to 1078 of up to 80 characters each, so a longer line, more lines, or a
// character that code page 437 lacks (or that the viewer would take for a
// line end or the end of the text) stops the build with the line's number.
#include <cstdio>
#include <fstream>
#include <string>

#include "../src/platform/cp437.h"

namespace {

constexpr int MAX_ZEILEN = 1079, BREITE = 80;

int fehler(const char* datei, int nr, const std::string& was) {
  std::fprintf(stderr, "%s:%d: %s\n", datei, nr, was.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: handbuch QUELLE.txt handbuch.txt\n");
    return 2;
  }
  std::ifstream ein(argv[1]);
  if (!ein) {
    std::fprintf(stderr, "%s: nicht lesbar\n", argv[1]);
    return 1;
  }
  std::string aus;
  int nr = 0;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (nr > MAX_ZEILEN) return fehler(argv[1], nr, "mehr als 1079 Zeilen");
    std::string cp;
    if (!utf8_zu_cp437(z, &cp)) return fehler(argv[1], nr, "Zeichen ohne CP437-Form");
    for (unsigned char c : cp)
      if (c == 0 || c == '\t' || c == '\r' || c == '\n' || c == 0x1A)
        return fehler(argv[1], nr, "Steuerzeichen 0, 9, 10, 13 oder 26");
    if (static_cast<int>(cp.size()) > BREITE) return fehler(argv[1], nr, "Zeile laenger als 80 Zeichen");
    aus += cp + "\r\n";
  }
  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(aus.data(), 1, aus.size(), f) != aus.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    return 1;
  }
  return 0;
}
