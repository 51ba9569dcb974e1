// Start-up initialisation and the shutdown.
#include "start.h"

#include <cstdlib>
#include <cstring>

#include "../extras/adressen.h"
#include "../league/dateien.h"
#include "../league/staffel.h"
#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../platform/grafik.h"
#include "../print/hintergrund.h"
#include "../matchday/saison.h"
#include "../print/spool.h"
#include "../ui/fenster.h"
#include "../ui/hilfe.h"
#include "../ui/knoepfe.h"
#include "../ui/mausbedienung.h"
#include "../ui/meldungen.h"
#include "../ui/textschirm.h"

namespace {

unsigned char* belegen(unsigned bytes) {
  auto* p = static_cast<unsigned char*>(dos_belegen(bytes));
  if (!p) end_mldg();
  return p;
}

unsigned char* belegen_mit(unsigned bytes, int inhalt) {
  unsigned char* p = belegen(bytes);
  std::memset(p, inhalt, bytes);
  return p;
}

}  // namespace

void end_mldg() {
  const char* text = "Nicht mehr genügend Speicherplatz frei"_cp;
  fehler_ausgeben(text);
  pr_message(text);
  prg_abbruch();
}

void h_memory() {
  unsigned strip = imagesize(0, 0, GRAFIK_BREITE - 1, 15);
  bspptr = belegen(strip);
  scr_v = belegen(strip);
  scr_v0 = belegen(strip);
  hlptxtptr = belegen(strip);
  icon_bytes = imagesize(0, 0, 31, 31);
  icon_ptr = belegen(anz_icons * icon_bytes);
}

void init() {
  adressen_laden = load_adressen;  // the league's address tables come with it
  tabellen_pruefen = tabellen_nach_regeln_pruefen;  // and whether its tables follow its rules
  dos_sicherung_melden_setzen(sicherung_unsicher);  // a save not sure to be on the disk is told
  newint_1c();
  if (!lies_zeichensatz()) prg_abbruch();
  if (!spool_einrichten()) end_mldg();
  h_memory();
  torsch_sppl_ptr = belegen_mit(torsch_bytes, 0);
  verw_sppl_ptr = belegen_mit(verw_bytes, ' ');
  adr_ptr1 = belegen_mit(adr_bytes, ' ');
  adr_ptr2 = belegen_mit(adr_bytes, ' ');
  termin_ptr = belegen_mit(adr_bytes, ' ');
  brf_spplatz = belegen_mit(brf_bytes, ' ');
  W_MEM();
  fenster_festlegen();
  VMEM();
  if (!lade_fenstertexte()) prg_abbruch();
}

namespace {

void aufraeumen() {
  if (maus_status) old_emu();
  closegraph();
  Def_Cur(6, 7);
  altint_1c();
  arbeitsdateien_entfernen();
}

}  // namespace

void prg_end() {
  aufraeumen();
  std::exit(0);
}

void prg_abbruch() {
  aufraeumen();
  std::exit(1);
}

void prg_ende_status(int status) {
  aufraeumen();
  std::exit(status);
}

void prg_ende_mit(int status) {
  if (status) prg_abbruch();
  prg_end();
}
