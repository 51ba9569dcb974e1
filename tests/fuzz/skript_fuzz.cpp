// The headless script, parsed as --skript reads it: every line checked,
// every count and point held to its range. Running it is what every
// scenario test does; its observation lines name files to write, so the
// fuzzer only parses.
#include <cstdint>
#include <string>

#include "../../src/platform/skript.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  std::string text(reinterpret_cast<const char*>(daten), n);
  if (skript_laden_text(text)) skript_rest();
  skript_laden_text("");
  return 0;
}
