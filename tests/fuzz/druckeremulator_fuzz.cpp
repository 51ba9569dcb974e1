// The printer emulator: the first byte picks the printer language and
// whether the stream comes in one piece or byte by byte (as the port hands
// it over); the rest is the stream. Every page must stay on the paper,
// clear of the blank strip along its edges.
#include <cstdint>
#include <cstdlib>

#include "druckeremulator_blatt.h"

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
  if (!blatt_verletzt(e.ende()).empty()) std::abort();
  return 0;
}
