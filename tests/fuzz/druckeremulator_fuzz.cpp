// The printer emulator: the first byte picks the printer language and
// whether the stream comes in one piece or byte by byte (as the port hands
// it over); the rest is the stream. Every page must stay on the paper.
#include <cstdint>
#include <cstdlib>

#include "../../src/platform/druckeremulator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  if (n == 0) return 0;
  static const drucksprache sprachen[4] = {drucksprache::ibm, drucksprache::escp9, drucksprache::escp24,
                                           drucksprache::pcl};
  druckeremulator e(sprachen[daten[0] % 4]);
  if (daten[0] & 4) {
    for (size_t i = 1; i < n; ++i) e.byte(daten[i]);
  } else {
    e.bytes(daten + 1, n - 1);
  }
  druckauftrag a = e.ende();
  for (const druckseite& s : a.seiten) {
    for (const textlauf& t : s.texte)
      if (t.x < 0 || t.y < 0 || t.y > a4_hoehe || t.x + t.schritt * static_cast<long>(t.text.size()) > a4_breite)
        std::abort();
    for (const punktbild& b : s.bilder)
      if (b.punkte.size() != static_cast<size_t>(b.spalten) * static_cast<size_t>(b.zeilen) || b.x < 0 ||
          b.x + static_cast<long>(b.spalten) * emu_dpi / b.dpi_x > a4_breite)
        std::abort();
  }
  return 0;
}
