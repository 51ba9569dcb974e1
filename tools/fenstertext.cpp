// Compiles the readable window-text source into the window-text file the
// program loads at start-up ("WINDAT.WD1"):
//
//   fenstertext QUELLE.txt WINDAT.WD1
//
// The source, UTF-8, one statement per line ('#' starts a comment line):
//   block N                      text block N (1-60) follows
//   rahmen OZL UZL LSP RSP       its frame rectangle in cells (optional)
//   zeile ZL SP FARBE "TEXT"     a line of text at row ZL, column SP in colour
//                                FARBE (0-15 or color0 ... color15); in TEXT,
//                                \" is a quote and \\ a backslash
// The file: int16 block count, then the row, column and colour tables of
// 60 x 45 lines, the line counts and the four frame tables of 60 blocks, then
// per block with lines its index, byte count and NUL-terminated lines, all
// integers 16-bit little-endian and the texts in code page 437.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../src/platform/cp437.h"

namespace {

constexpr int BLOECKE = 60, ZEILEN = 45, TEXTLAENGE = 80;

struct zeile_t {
  int zl, sp, farbe;
  std::string text;  // CP437
};
struct block_t {
  bool da = false;
  int rahmen[4] = {0, 0, 0, 0};
  std::vector<zeile_t> zeilen;
};

// Reports an error of the source; the result is the tool's exit status.
int fehler(const char* datei, int nr, const std::string& was) {
  std::fprintf(stderr, "%s:%d: %s\n", datei, nr, was.c_str());
  return 1;
}

bool farbe_lesen(const std::string& s, int* f) {
  std::string z = s.rfind("color", 0) == 0 ? s.substr(5) : s;
  if (z.empty() || z.size() > 2 || z.find_first_not_of("0123456789") != std::string::npos) return false;
  *f = std::stoi(z);
  return *f <= 15;
}

// The quoted text from position p of the line, unescaped.
bool text_lesen(const std::string& z, size_t p, std::string* text) {
  p = z.find('"', p);
  if (p == std::string::npos) return false;
  text->clear();
  for (++p; p < z.size(); ++p) {
    if (z[p] == '\\' && p + 1 < z.size()) {
      *text += z[++p];
    } else if (z[p] == '"') {
      return z.find_first_not_of(" \t", p + 1) == std::string::npos;
    } else {
      *text += z[p];
    }
  }
  return false;
}

void int16(std::vector<unsigned char>* aus, int v) {
  aus->push_back(static_cast<unsigned char>(v & 0xFF));
  aus->push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: fenstertext QUELLE.txt ZIEL\n");
    return 2;
  }
  std::ifstream ein(argv[1]);
  if (!ein) {
    std::fprintf(stderr, "%s: nicht lesbar\n", argv[1]);
    return 1;
  }
  std::vector<block_t> bloecke(BLOECKE);
  block_t* akt = nullptr;
  int nr = 0;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    size_t a = z.find_first_not_of(" \t");
    if (a == std::string::npos || z[a] == '#') continue;
    std::istringstream w(z.substr(a));
    std::string befehl;
    w >> befehl;
    if (befehl == "block") {
      int n = 0;
      if (!(w >> n) || n < 1 || n > BLOECKE) return fehler(argv[1], nr, "Blocknummer 1-60 erwartet");
      if (bloecke[n - 1].da) return fehler(argv[1], nr, "Block doppelt");
      akt = &bloecke[n - 1];
      akt->da = true;
    } else if (befehl == "rahmen" && akt) {
      int* r = akt->rahmen;
      if (!(w >> r[0] >> r[1] >> r[2] >> r[3]) || r[0] < 0 || r[1] > 29 || r[2] < 0 || r[3] > 79 ||
          r[0] > r[1] || r[2] > r[3])
        return fehler(argv[1], nr, "Rahmen OZL UZL LSP RSP im Schirm erwartet");
    } else if (befehl == "zeile" && akt) {
      zeile_t l;
      std::string farbe, utf8;
      if (!(w >> l.zl >> l.sp >> farbe) || l.zl < 0 || l.zl > 29 || l.sp < 0 || l.sp > 79)
        return fehler(argv[1], nr, "zeile ZL SP FARBE \"TEXT\" erwartet");
      if (!farbe_lesen(farbe, &l.farbe)) return fehler(argv[1], nr, "Farbe 0-15 erwartet");
      if (!text_lesen(z, a + 5, &utf8)) return fehler(argv[1], nr, "Text in Anfuehrungszeichen erwartet");
      if (!utf8_zu_cp437(utf8, &l.text)) return fehler(argv[1], nr, "Zeichen ohne CP437-Form");
      if (static_cast<int>(l.text.size()) > TEXTLAENGE) return fehler(argv[1], nr, "Text laenger als 80");
      if (l.sp + static_cast<int>(l.text.size()) > 80) return fehler(argv[1], nr, "Text ragt ueber Spalte 79");
      if (l.text.find('\0') != std::string::npos) return fehler(argv[1], nr, "NUL im Text");
      if (static_cast<int>(akt->zeilen.size()) == ZEILEN) return fehler(argv[1], nr, "mehr als 45 Zeilen");
      akt->zeilen.push_back(l);
    } else {
      return fehler(argv[1], nr, akt ? "unbekannte Zeile" : "erst block N");
    }
  }

  std::vector<unsigned char> aus;
  int mit_text = 0;
  for (const block_t& b : bloecke) mit_text += !b.zeilen.empty();
  int16(&aus, mit_text);
  for (int feld = 0; feld < 3; ++feld)
    for (const block_t& b : bloecke)
      for (int k = 0; k < ZEILEN; ++k) {
        int v = 0;
        if (k < static_cast<int>(b.zeilen.size())) v = feld == 0 ? b.zeilen[k].zl : feld == 1 ? b.zeilen[k].sp : b.zeilen[k].farbe;
        int16(&aus, v);
      }
  for (const block_t& b : bloecke) int16(&aus, static_cast<int>(b.zeilen.size()));
  for (int r = 0; r < 4; ++r)
    for (const block_t& b : bloecke) int16(&aus, b.rahmen[r]);
  for (int t = 0; t < BLOECKE; ++t) {
    const block_t& b = bloecke[t];
    if (b.zeilen.empty()) continue;
    std::string bytes;
    for (const zeile_t& l : b.zeilen) bytes += l.text + '\0';
    int16(&aus, t);
    int16(&aus, static_cast<int>(bytes.size()));
    aus.insert(aus.end(), bytes.begin(), bytes.end());
  }
  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(aus.data(), 1, aus.size(), f) != aus.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    return 1;
  }
  return 0;
}
