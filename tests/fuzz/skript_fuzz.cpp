// The headless script, parsed as --skript reads it: every line checked,
// every count and point held to its range. Then, when it names no file to
// write (bild, schirm) and no long time to pass, it is run against a
// program that alternates pauses, polls and key waits, for a bounded number
// of steps, so that `warte` and `vergehen` (time passing at key waits and
// through the pauses) meet every order of wait points.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../../src/platform/anzeige.h"
#include "../../src/platform/skript.h"
#include "../../src/platform/tastatur.h"
#include "../../src/platform/uhr.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

namespace {

// Not to be run: a line that writes a file (bild, schirm), or a time to let
// pass above a minute (a day of virtual ticks costs the fuzzer seconds).
bool nicht_laufen(const std::string& text) {
  for (size_t a = 0; a < text.size();) {
    size_t e = text.find('\n', a);
    if (e == std::string::npos) e = text.size();
    size_t b = text.find_first_not_of(" \t", a);
    if (b < e) {
      std::string z = text.substr(b, e - b);
      if (z.compare(0, 4, "bild") == 0 || z.compare(0, 6, "schirm") == 0) return true;
      for (const char* zeit : {"warte ", "vergehen "}) {
        size_t l = std::strlen(zeit);
        if (z.compare(0, l, zeit) == 0 && std::strtol(z.c_str() + l, nullptr, 10) > 60000) return true;
      }
    }
    a = e + 1;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  std::string text(reinterpret_cast<const char*>(daten), n);
  if (skript_laden_text(text)) {
    skript_rest();
    if (!nicht_laufen(text)) {
      fuzz_frisch();
      skript_laden_text(text);
      bis_zum_skriptende([&] {
        for (size_t i = 0; i < 64 && i < n; ++i) {
          switch (daten[i] % 3) {
            case 0: delay(daten[i] * 20u); break;
            case 1: anzeige_nebenbei(); break;
            default: tastatur_lesen(); break;
          }
        }
      });
    }
  }
  skript_laden_text("");
  return 0;
}
