// The consistency check run from the command line.
#include "pruefen.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "../export/pruefung.h"
#include "../league/dateien.h"
#include "../league/pfade.h"
#include "../league/saisonbild.h"
#include "../league/satz.h"
#include "../league/spieler.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/plattform.h"
#include "../ui/meldungen.h"
#include "start.h"

namespace {

void auf_stderr(const char* text) { std::fprintf(stderr, "tabelle: %s\n", cp437_zu_utf8(text).c_str()); }

// The names each team's list holds, from the player file (nothing is
// written); empty when the file cannot be read, and the players go unchecked.
std::vector<int> spielerzahlen() {
  char name[82];
  nebendatei(name, ".SPR");
  int h;
  std::vector<int> zahlen;
  if (!dos_oeffnen(name, DOS_LESEN, &h)) return zahlen;
  for (int t = 0; t < anzman; ++t) {
    uint8_t zahl[2];
    unsigned n = 0;
    if (!dos_positionieren(h, static_cast<long>(splr_satz) * t, DOS_VOM_ANFANG, nullptr) ||
        !dos_lesen(h, zahl, 2, &n) || n != 2) {
      zahlen.clear();
      break;
    }
    int z = wort_lesen(zahl);
    zahlen.push_back(z < 0 ? 0 : z > 40 ? 40 : z);
  }
  dos_schliessen(h);
  return zahlen;
}

}  // namespace

void staffel_pruefen_und_enden() {
  meldung_mitschreiben = auf_stderr;
  int fehler = 0;
  const char* pfad = plattform_staffel(&fehler);
  if (fehler) {
    pr_error(fehler);
    prg_ende_status(2);
  }
  if (!load_stfl_pfad(pfad)) prg_ende_status(2);
  saisonbild b;
  if (!saison_lesen(&b)) prg_ende_status(2);
  std::vector<befund> funde = saison_pruefen(b, anzman, spielerzahlen());
  for (const befund& f : funde) std::printf("%s\n", befund_zeile(f).c_str());
  std::fflush(stdout);
  prg_ende_status(funde.empty() ? 0 : 1);
}
