// The cup and friendly forms: the input as the form file beside an open
// league (an odd length the cup's ".PSP", an even one the friendlies'
// ".FSP"), read by the loader and then shown in the form editor, typed into
// across fields and off them, and saved on Esc.
#include <cstdint>
#include <cstring>

#include "../../src/extras/pokal.h"
#include "../../src/league/staffel.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  int flag = n % 2 ? 1 : 2;
  fuzz_datei(flag == 1 ? "F.PSP" : "F.FSP", daten, n);
  std::strcpy(stflname, "C:\\F.STL");
  stfl_flag = 1;
  fuzz_frisch();
  load_pokal_fr_spiele(flag);
  fuzz_frisch(
      "taste Tab\ntext ab\ntaste Ins\ntext cd\ntaste Del\ntaste Enter 3\ntaste Tab 5\ntext x\ntaste ShiftTab 3\n"
      "taste BS\ntaste Ins\ntext yz\ntaste Down 30\ntaste Right 70\ntext q\ntaste Esc\n");
  bis_zum_skriptende([flag] { pokal_fr_inp(flag); });
  stfl_flag = 0;
  return 0;
}
