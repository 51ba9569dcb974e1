// Turns a print job saved with `--drucker datei:PFAD` into a PDF, through the
// same printer emulator the PDF printer uses:
//
//   tabelle-pdf SPRACHE STROM ZIEL.pdf
//
// SPRACHE is the printer language the bytes were sent in: ibm, escp9,
// escp24 or pcl (the delivered drivers IBM, EPSON9, EPSON24 and LASERJET).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "../src/emulation/pdfdrucker.h"
#include "../src/platform/cp437.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Aufruf: tabelle-pdf ibm|escp9|escp24|pcl STROM ZIEL.pdf\n");
    return 2;
  }
  std::string s = argv[1];
  drucksprache sprache;
  if (s == "ibm") sprache = drucksprache::ibm;
  else if (s == "escp9") sprache = drucksprache::escp9;
  else if (s == "escp24") sprache = drucksprache::escp24;
  else if (s == "pcl") sprache = drucksprache::pcl;
  else {
    std::fprintf(stderr, "tabelle-pdf: unbekannte Druckersprache: %s\n", argv[1]);
    return 2;
  }
  std::ifstream ein(argv[2], std::ios::binary);
  if (!ein) {
    std::fprintf(stderr, "tabelle-pdf: %s nicht lesbar\n", argv[2]);
    return 1;
  }
  std::string strom((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  druckeremulator e(sprache);
  e.bytes(reinterpret_cast<const uint8_t*>(strom.data()), strom.size());
  druckauftrag a = e.ende();
  if (!pdf_schreiben(a, argv[3], cp437_zu_utf8)) {
    std::fprintf(stderr, "tabelle-pdf: %s nicht schreibbar\n", argv[3]);
    return 1;
  }
  std::printf("%zu Seite(n), %ld unbekannte Befehle übersprungen\n", a.seiten.size(), a.unbekannt);
  return 0;
}
