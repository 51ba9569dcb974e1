// The league the statistics and export benchmarks run on, written to
// C:\LAUF.*: the full season of tests/volle_saison.h.
#pragma once
#include "../tests/testhilfe.h"
#include "../tests/volle_saison.h"

inline void volle_liga_schreiben(bool mit_karten) {
  liga_bau::liga_dateien d = liga_bau::volle_saison("Lauf", mit_karten);
  datei_schreiben(laufwerk_c() + "/LAUF.STL", d.stl);
  datei_schreiben(laufwerk_c() + "/LAUF.SPT", d.spt);
  datei_schreiben(laufwerk_c() + "/LAUF.SPR", d.spr);
}
