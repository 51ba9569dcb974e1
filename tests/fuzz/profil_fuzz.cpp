// The rule profile's file: read as the program reads it for a league of 18
// teams; a profile it takes orders a season of six teams full of level
// teams (each reason's places index the table), and its text reads back to
// the same profile.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../src/rules/profildatei.h"

namespace {

std::vector<wertungsspiel> saison() {
  std::vector<wertungsspiel> s;
  for (int h = 0; h < 6; ++h)
    for (int g = 0; g < 6; ++g)
      if (h != g) s.push_back({h, g, (h + g) % 3, (h * g) % 2});
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  std::string text(reinterpret_cast<const char*>(daten), n);
  wertungsprofil p;
  if (!profil_lesen(text, 18, &p).empty()) return 0;
  static const std::vector<wertungsspiel> spiele = saison();
  wertungsergebnis e = rangfolge(6, spiele, {5, 4, 3, 2, 1, 0}, p);
  if (e.reihenfolge.size() != 6 || e.gruende.size() != 6) std::abort();
  wertungsprofil zurueck;
  if (!profil_lesen(profil_text(p), 18, &zurueck).empty() || zurueck.kriterien != p.kriterien ||
      zurueck.entscheidende_plaetze != p.entscheidende_plaetze || zurueck.gleichstand != p.gleichstand)
    std::abort();
  return 0;
}
