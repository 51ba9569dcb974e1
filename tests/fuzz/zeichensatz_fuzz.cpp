// The glyph file, loaded as at start-up (which also gives the screen reader
// its table); when it is taken, every glyph is painted.
#include <cstdint>

#include "../../src/ui/textschirm.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_frisch();
  fuzz_datei("SSATZ17.SFT", daten, n);
  if (!lies_zeichensatz()) return 0;
  for (int c = 0; c < 256; ++c) wr_char(c / 80, c % 80, static_cast<unsigned char>(c), color15, 1);
  return 0;
}
