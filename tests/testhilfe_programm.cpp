// Shared set-up of the tests that run the program's code above the platform:
// its start-up, the fresh state before each test, the texts of DOS errors.
#include <cstdlib>

#include "../src/league/unlesbar.h"
#include "../src/platform/cp437.h"
#include "../src/platform/dos.h"
#include "../src/platform/grafik.h"
#include "../src/platform/skript.h"
#include "../src/platform/tastatur.h"
#include "../src/print/spool.h"
#include "../src/shell/start.h"
#include "../src/shell/systemhaken.h"
#include "../src/ui/fenster.h"
#include "../src/ui/knoepfe.h"
#include "../src/ui/meldungen.h"
#include "../src/ui/mausbedienung.h"
#include "testhilfe.h"

void programm_bereit() {
  static bool fertig = false;
  if (fertig) return;
  fertig = true;
  plattform_bereit();
  mstatus(&maus_status, &buttons);
  init_emu();
  mratio(16, 16);
  hooks_einrichten();
  init();
  if (!load_all_icons()) std::abort();
}

void frisch() {
  dos_stoerungen_aus();
  dos_staende_vergessen();
  unlesbare_vergessen();
  skript_laden_text("");
  cleardevice();
  for (int& s : actfnr_v) s = -1;
  tastatur_leeren();
  MAUS_FLAG = 0;
  SPOOL_ST = 0;
}

std::string stoerungstext(int art) {
  int h = -1;
  if (art != DOS_STOER_OEFFNEN && !dos_oeffnen("C:\\WINDAT.WD1", DOS_LESEN, &h)) return "<nicht geöffnet>";
  dos_stoerung_setzen(art, 1, 0);
  int offen = -1;
  char b;
  unsigned n;
  if (art == DOS_STOER_OEFFNEN && dos_oeffnen("C:\\WINDAT.WD1", DOS_LESEN, &offen)) dos_schliessen(offen);
  if (art == DOS_STOER_LESEN) dos_lesen(h, &b, 1, &n);
  int fehler = dos_fehler;
  dos_stoerungen_aus();
  if (h >= 0) dos_schliessen(h);
  return " " + cp437_zu_utf8(meldung[fehler < 0 ? 0 : fehler > max_mldgnr ? max_mldgnr : fehler]);
}
