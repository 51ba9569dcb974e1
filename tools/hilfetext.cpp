// Compiles the readable help-text source into the help file the program
// shows page by page ("tabelle.hlp"):
//
//   hilfetext QUELLE.txt tabelle.hlp
//
// The source, UTF-8: "@text N" starts help text N (1-5, in order), "@seite"
// starts its next page, a line starting with "@@" is a comment; every other
// line is a line of the page. The file: per page 25 records of 78 characters
// (code page 437, blank-padded) followed by carriage return and line feed.
// Help text t has the number of pages the viewer expects of it: 1, 3, 1, 2, 3.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../src/platform/cp437.h"

namespace {

constexpr int ZEILEN = 25, BREITE = 78;
const int seiten_soll[6] = {0, 1, 3, 1, 2, 3};

int fehler(const char* datei, int nr, const std::string& was) {
  std::fprintf(stderr, "%s:%d: %s\n", datei, nr, was.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: hilfetext QUELLE.txt tabelle.hlp\n");
    return 2;
  }
  std::ifstream ein(argv[1]);
  if (!ein) {
    std::fprintf(stderr, "%s: nicht lesbar\n", argv[1]);
    return 1;
  }
  std::vector<std::vector<std::vector<std::string>>> texte(6);  // text, page, line (CP437)
  int text = 0, nr = 0;
  for (std::string z; std::getline(ein, z);) {
    ++nr;
    if (!z.empty() && z.back() == '\r') z.pop_back();
    if (z.rfind("@@", 0) == 0) continue;
    if (z.rfind("@text ", 0) == 0) {
      int n = std::atoi(z.c_str() + 6);
      if (n != text + 1 || n > 5) return fehler(argv[1], nr, "Hilfetexte 1 bis 5 der Reihe nach erwartet");
      text = n;
      texte[text].emplace_back();
      continue;
    }
    if (z == "@seite") {
      if (!text) return fehler(argv[1], nr, "erst @text N");
      texte[text].emplace_back();
      continue;
    }
    if (z.rfind("@", 0) == 0) return fehler(argv[1], nr, "unbekannte Anweisung: " + z);
    if (!text) return fehler(argv[1], nr, "erst @text N");
    std::string cp;
    if (!utf8_zu_cp437(z, &cp)) return fehler(argv[1], nr, "Zeichen ohne CP437-Form");
    for (unsigned char c : cp)  // the viewer reads in text mode: CR vanishes, Ctrl-Z ends the file
      if (c == 0 || c == '\r' || c == '\n' || c == 0x1A) return fehler(argv[1], nr, "Steuerzeichen 0, 10, 13 oder 26");
    if (static_cast<int>(cp.size()) > BREITE) return fehler(argv[1], nr, "Zeile laenger als 78 Zeichen");
    if (static_cast<int>(texte[text].back().size()) == ZEILEN) return fehler(argv[1], nr, "Seite mit mehr als 25 Zeilen");
    texte[text].back().push_back(cp);
  }
  if (text != 5) return fehler(argv[1], nr, "fuenf Hilfetexte erwartet");
  std::string aus;
  for (int t = 1; t <= 5; ++t) {
    if (static_cast<int>(texte[t].size()) != seiten_soll[t])
      return fehler(argv[1], nr,
                    "Hilfetext " + std::to_string(t) + " braucht " + std::to_string(seiten_soll[t]) + " Seite(n)");
    for (const auto& seite : texte[t])
      for (int k = 0; k < ZEILEN; ++k) {
        std::string z = k < static_cast<int>(seite.size()) ? seite[k] : "";
        z.resize(BREITE, ' ');
        aus += z + "\r\n";
      }
  }
  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(aus.data(), 1, aus.size(), f) != aus.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: nicht schreibbar\n", argv[2]);
    return 1;
  }
  return 0;
}
