// The manual: the viewer opened on the input as "handbuch.txt" and moved
// down to the last viewable line and back, page by page and line by line,
// so every section is read, positioned by the lengths of the lines before it.
#include <cstdint>

#include "../../src/extras/handbuch.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_datei("handbuch.txt", daten, n);
  fuzz_frisch("taste PgDn 46\ntaste Down 30\ntaste Up 260\ntaste PgUp 46\ntaste Esc\n");
  bis_zum_skriptende([] { view_handbuch(); });
  return 0;
}
