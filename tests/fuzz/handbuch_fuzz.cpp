// The manual: the viewer opened on the input as "handbuch.txt" (the first
// section read and its first page drawn) and left, then every further
// section read in the order paging down reads them, each from the line
// lengths the reads before it learned, and the page that paging shows first
// in it drawn from its slots. Paging itself moves through the same sections
// with pages that do not depend on the file, so the keys are left out: a
// page costs as much as the reading of a section. Paging back up is left out
// too: its sections are positioned by lengths already known, as every
// section down is (each begins inside the one before), or, past the file's
// end, from the last line known, as those down past it are; it would read
// the same lines again the same way.
#include <algorithm>
#include <cstdint>

#include "../../src/extras/handbuch.h"
#include "fuzzhilfe.h"

namespace {

constexpr int behalten = 50;  // lines a new section has in common with the old one

void abschnitt(int erste, int letzte, int oben) {
  abschn_str_zeile_min = erste;
  abschn_str_zeile_max = letzte;
  if (load_handb_txt()) wr_handb_daten(oben, oben + 24, 0, 79, handb_bszeile_min, 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_datei("handbuch.txt", daten, n);
  fuzz_frisch("taste Esc\n");
  bis_zum_skriptende([] { view_handbuch(); });
  fuzz_frisch();
  bis_zum_skriptende([] {
    // Down: each section begins 50 lines before the old one's end; none passes the last viewable line.
    int erste = handb_str_zeile_min, letzte = abschn_str_zln - 1;
    while (letzte < handb_str_zeile_max) {
      erste = std::min(letzte - behalten, handb_str_zeile_max - abschn_str_zln + 1);
      letzte = erste + abschn_str_zln - 1;
      abschnitt(erste, letzte, behalten - 25);
    }
  });
  return 0;
}
