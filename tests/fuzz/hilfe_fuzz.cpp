// The help file: one of the five help texts (chosen by the file's length)
// shown page by page, as the keyboard page and the ASCII table show them (a
// key turns each page).
#include <cstdint>

#include "../../src/ui/hilfe.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_datei("TABELLE.HLP", daten, n);
  int text = 1 + static_cast<int>(n % 5);
  fuzz_frisch("taste Enter 5\n");
  bis_zum_skriptende([text] { h_text(text); });
  return 0;
}
