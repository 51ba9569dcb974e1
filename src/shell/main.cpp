// The process entry: the start-up sequence, then the main menu. The menus
// themselves live in hauptmenue.cpp, so that tests can run them in-process.
#include <cstdio>
#include <cstdlib>

#include "../platform/anzeige.h"
#include "../platform/grafik.h"
#include "../platform/plattform.h"
#include "../platform/uhr.h"
#include "../print/treiber.h"
#include "../ui/dateiwahl.h"
#include "../ui/knoepfe.h"
#include "../ui/mausbedienung.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"
#include "hauptmenue.h"
#include "ohne_fenster.h"
#include "start.h"
#include "systemhaken.h"

int main(int argc, char** argv) {
  anzeige_fenster_waehlen();
  if (!plattform_start(argc, argv)) return 2;
  anzeige_ende_setzen(prg_ende_mit);

  mstatus(&maus_status, &buttons);
  if (maus_status) {
    init_emu();
    mratio(16, 16);
    mspeed(64);
  }
  hooks_einrichten();
  registerfont(TRIPLEX_FONT);
  int treiber = DETECT, modus;
  initgraph(&treiber, &modus, "");
  int fehler = graphresult();
  if (fehler != grOk) {
    std::printf("Graphik -Fehler1: %s\n", grapherrormsg(fehler));
    std::fflush(stdout);
    std::fprintf(stderr, "tabelle: Graphik -Fehler1: %s\n", grapherrormsg(fehler));
    delay(1000);
    std::exit(1);
  }
  setgraphmode(VGAHI);
  init();
  Def_Cur(-1, -1);
  // the commands without a window draw no icon and print nothing: they need neither file
  if (plattform_nur_pruefen()) staffel_pruefen_und_enden();
  if (plattform_nur_export()) staffel_exportieren_und_enden();
  if (!load_all_icons()) {
    const char* text = "Icondatei nicht gefunden oder Fehler beim Laden";
    fehler_ausgeben(text);
    pr_message(text);
    prg_abbruch();
  }
  load_anf_treiber();  // without one the program still starts: every control code then sends zero bytes
  first_dat_dir();
  h_menue();
}
