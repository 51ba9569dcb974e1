// The decisions file: the input as F.ENT beside a league of four teams and
// three match days, read by the program's loader with the league; whatever
// it takes counts in every table of the season computed again (in memory,
// nothing is written), the table window shows the last match day with its
// marks and the decisions named, and their text reads back to the same
// decisions.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../src/league/dateien.h"
#include "../../src/league/ligaregeln.h"
#include "../../src/league/saisonbild.h"
#include "../../src/league/spieltagdatei.h"
#include "../../src/league/staffel.h"
#include "../../src/matchday/saison.h"
#include "../../src/matchday/tabellenfenster.h"
#include "../../src/platform/dos.h"
#include "../liga_bau.h"
#include "fuzzhilfe.h"

namespace {

void datei(const char* name, const std::string& inhalt) {
  fuzz_datei(name, reinterpret_cast<const uint8_t*>(inhalt.data()), inhalt.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace liga_bau;
  fuzz_bereit();
  const std::vector<spieltag> tage = {
      {"1. Spieltag", "", "", {{0, 1, 2, 0}, {2, 3, 1, 1}}},
      {"2. Spieltag", "", "", {{0, 2, 1, 0}, {1, 3, 0, 1}}},
      {"3. Spieltag", "", "", {{0, 3, 0, 0}, {1, 2, 2, 2}}},
  };
  datei("F.STL", staffeldatei("Fuzz", teams(4), "  * ", 3));
  datei("F.SPT", spieltagdatei(4, "  * ", tage));
  datei("F.SPR", spielerdatei(4));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzz_datei("F.ENT", daten, n);
  // the fixture's tables were stored without decisions: "no" to computing them again while loading
  fuzz_frisch("text n\n");
  dos_sperre_loesen();
  int geladen = 0;
  bis_zum_skriptende([&geladen] { geladen = load_stfl_pfad("C:\\F.STL"); });
  if (!geladen) __builtin_trap();  // the league loads whatever its decisions file holds
  saisonbild b;
  if (!saison_lesen(&b) || !tabellen_im_bild(b, 0)) __builtin_trap();
  std::vector<entscheidung> zurueck;
  if (!entscheidungen_lesen(entscheidungen_text(ligaentscheidungen()), anzman, &zurueck).empty() ||
      zurueck != ligaentscheidungen())
    std::abort();
  fuzz_frisch("taste Enter\n");
  bis_zum_skriptende([] {
    if (load_ausw_sptg(anzsptg - 1)) newtab();
  });
  return 0;
}
