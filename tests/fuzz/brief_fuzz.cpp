// The letter file: the input written as a ".BRF" file, loaded in the letter
// editor through its file selector and shown, then each page paged through
// to its last line (every line of the letter shown once), on page 1 a blank
// line put in and a line taken out, on page 2 the letter's last line taken
// out, then the editor left. Left out as they repeat what was done: a fourth
// page down (the page's end shown again), a blank line put in on the
// letter's last line (there never is room), and page 1 shown again at the
// end (its window stands as it was first shown).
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
      "taste F2\ntaste Enter\ntaste Enter\ntaste PgDn 3\ntaste Alt-E\ntaste Up 3\ntaste Alt-L\n"
      "taste Alt-2\ntaste PgDn 3\ntaste Alt-L\ntaste Esc\n");
  bis_zum_skriptende([] { schreibe_brf(); });
  return 0;
}
