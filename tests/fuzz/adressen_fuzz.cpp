// The address file: the input is "F.ADR" beside a league, loaded with the
// league as the program loads it, then each table shown in its editor, both
// pages, a field of a loaded line edited (a character taken out, one put in
// where the field's end allows it) and a loaded line taken out, and the
// editor left, which writes the file anew. The cursor goes down to the first
// line of page 2 and two lines back (page 1 shown again, then a line up
// within it): walking further moves only the highlighted field over lines
// already shown.
// Afterwards the tables hold only what their fields can hold (blanks outside
// the fields, no control character inside), and the file is the three
// tables whole.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../../src/extras/adressen.h"
#include "../../src/league/dateien.h"
#include "../../src/league/staffel.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "../testhilfe.h"
#include "fuzzhilfe.h"

namespace {

const unsigned char* tabelle(int t) { return t == 0 ? adr_ptr1 : t == 1 ? adr_ptr2 : termin_ptr; }

// Which screen columns (1 to 79) lie in a field: addresses, appointments.
struct feldspalten {
  bool im_feld[2][80] = {};
  feldspalten() {
    static const int felder[2][4][2] = {{{1, 25}, {27, 41}, {43, 62}, {64, 78}},
                                        {{1, 17}, {20, 24}, {27, 46}, {49, 78}}};
    for (int l = 0; l < 2; ++l)
      for (const auto& f : felder[l])
        for (int sp = f[0]; sp <= f[1]; ++sp) im_feld[l][sp] = true;
  }
};

// Every byte as the tables' layout allows it; a crash (trap) when one is not.
// The check is no part of the program: its comparisons are kept out of the
// coverage the fuzzer steers by (and out of the time it costs each input).
__attribute__((no_sanitize("coverage"))) void adresstabellen_pruefen() {
  static const feldspalten spalten;
  for (int t = 0; t < 3; ++t) {
    const bool* im_feld = spalten.im_feld[t == 2 ? 1 : 0];
    for (int z = 0; z < 48; ++z)
      for (int sp = 1; sp <= 79; ++sp) {
        unsigned char c = tabelle(t)[z * 79 + sp - 1];
        if (im_feld[sp] ? c < ' ' || c == 0x7F : c != ' ') __builtin_trap();
      }
  }
}

std::string c_pfad;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  c_pfad = fuzz_bereit();
  datei_schreiben(c_pfad + "/F.STL", liga_bau::staffeldatei("Adressen", liga_bau::teams(3), "", 0));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_frisch();
  dos_sperre_loesen();
  fuzz_datei("F.ADR", daten, n);
  if (!load_stfl_pfad("C:\\F.STL")) __builtin_trap();  // the league loads whatever its address file holds
  adresstabellen_pruefen();
  for (int typ = 1; typ <= 3; ++typ) {
    fuzz_frisch("taste Tab 2\ntaste Down 24\ntaste Del\ntaste Ins\ntext x\ntaste Up 2\ntaste Alt-L\ntaste Esc\n");
    bis_zum_skriptende([typ] { telnr_inp(typ); });
  }
  adresstabellen_pruefen();
  std::string d = datei_lesen(c_pfad + "/F.ADR");
  if (d.size() != adr_datei_bytes) __builtin_trap();
  for (int t = 0; t < 3; ++t)
    if (std::memcmp(d.data() + t * adr_bytes, tabelle(t), adr_bytes) != 0) __builtin_trap();
  stfl_flag = 0;
  return 0;
}
