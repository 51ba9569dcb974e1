// A printer driver as the program meets it: the first 9 bytes of an input
// are druck.cnf, the rest the driver file it names. When the driver is
// taken, every emitter sends its slot into the spool, the page-length and
// margin slots with the driver's own geometry as their numbers, and the
// editor's texts made from the cells must give the same cells back.
#include <cstdint>
#include <cstring>
#include <string>

#include "../../src/print/spool.h"
#include "../../src/print/steuercodes.h"
#include "../../src/print/treiber.h"
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_bereit();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_frisch();
  size_t cnf = n < 9 ? n : 9;
  fuzz_datei("druck.cnf", daten, cnf);
  // the name as druck.cnf gives it, when it is one the program would open
  char name[9] = {};
  std::memcpy(name, daten, cnf < 8 ? cnf : 8);
  bool mit_datei = treiber_name_gueltig(name);
  if (mit_datei) fuzz_datei(std::string(name) + ".PRN", daten + cnf, n - cnf);
  int geladen = load_anf_treiber();
  if (mit_datei) fuzz_loeschen(std::string(name) + ".PRN");
  if (!geladen) return 0;
  void (*sender[])() = {zchn10_zoll, zchn12_zoll, schmal_ein, schmal_aus, breit_ein,  breit_aus, fett_ein,
                        fett_aus,    doppel_ein,  doppel_aus, ustr_ein,   ustr_aus,   nlq_ein,   nlq_aus,
                        umriss_ein,  umriss_aus,  dhoch_ein,  dhoch_aus,  mikro_ein,  mikro_aus, hoch_ein,
                        hoch_aus,    tief_ein,    tief_aus,   grfk_zsatz, zln6_zoll,  zln8_zoll};
  spool_start();
  for (auto s : sender) s();
  setze_slaenge(laenge_endl);
  setze_rand(maxdrckzl_endl, laenge_einzel);
  for (int i = 0; i < anz_st_bytes; ++i)
    if (text_als_zelle(drck_st_v[i], 1) != drck_st_zchn[i]) __builtin_trap();  // a save would alter the cell
  return 0;
}
