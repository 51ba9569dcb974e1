// Start-up initialisation.
#include "tab_in2.h"

#include <cstdlib>

#include "../platform/cp437.h"
#include "../platform/grafik.h"
#include "../print/spool.h"
#include "../ui/tab_bdos.h"
#include "../ui/tab_ext1.h"
#include "../ui/tab_int.h"
#include "../ui/window12.h"

namespace {

unsigned char* strip_belegen(unsigned bytes) {
  auto* p = static_cast<unsigned char*>(std::malloc(bytes));
  if (!p) end_mldg();
  return p;
}

}  // namespace

void end_mldg() {
  pr_message("Nicht mehr genügend Speicherplatz frei"_cp);
  prg_end();
}

void h_memory() {
  unsigned strip = imagesize(0, 0, GRAFIK_BREITE - 1, 15);
  bspptr = strip_belegen(strip);
  scr_v = strip_belegen(strip);
  scr_v0 = strip_belegen(strip);
  hlptxtptr = strip_belegen(strip);
  icon_bytes = imagesize(0, 0, 31, 31);
  icon_ptr = strip_belegen(anz_icons * icon_bytes);
}

void init() {
  newint_1c();
  if (!lies_zeichensatz()) prg_end();
  if (!spool_einrichten()) end_mldg();
  h_memory();
  W_MEM();
  fenster_festlegen();
  VMEM();
  if (!lade_fenstertexte()) prg_end();
}
