// The letter file: the input written as a ".BRF" file, loaded in the letter
// editor through its file selector, shown, its lines moved over the whole
// text and both pages shown, then the editor left.
#include <cstdint>
#include <cstdio>

#include "../../src/extras/brief.h"
#include "../../src/platform/dos.h"
#include "../../src/ui/dateiwahl.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_datei("FUZZ.BRF", daten, n);
  dos_verzeichnis_wechseln("C:\\");
  std::snprintf(pfad_name[1], sizeof pfad_name[1], "C:\\");
  fuzz_frisch(
      "taste F2\ntaste Enter\ntaste Enter\ntaste PgDn 4\ntaste Alt-E\ntaste Up 3\ntaste Alt-L\n"
      "taste Alt-2\ntaste PgDn 4\ntaste Alt-E\ntaste Alt-L\ntaste Alt-1\ntaste Esc\n");
  bis_zum_skriptende([] { schreibe_brf(); });
  return 0;
}
