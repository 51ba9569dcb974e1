// The icon file, loaded as at start-up; when it is taken, every icon is
// drawn where the main menu draws them, each image's header deciding how
// much of the buffer the copy reads.
#include <cstdint>

#include "../../src/ui/knoepfe.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_frisch();
  fuzz_datei("ICON1", daten, n);
  if (!load_all_icons()) return 0;
  for (int i = 0; i < anz_icons; ++i) write_icon(70 + 53 * (i / 9), 8 + 64 * (i % 9), i);
  return 0;
}
