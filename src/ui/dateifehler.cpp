// File errors in the message row.
#include "dateifehler.h"

#include <cstdio>

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "fenster.h"
#include "meldungen.h"

const char* platz_voll_meldung = nullptr;

void check_error() {
  // the league's files: the message that says what to do
  if (dos_fehler == DOSF_GEAENDERT)
    pr_message("Staffel wurde inzwischen von einem anderen Programm geändert"_cp);
  else if (dos_fehler == DOSF_SPEICHER && platz_voll_meldung)
    pr_message(platz_voll_meldung);
  else
    pr_error(dos_fehler);
  p_scrinh();
}

void dos_fehler_mit(const char* was) {
  char text[128];
  std::snprintf(text, sizeof text, "%s: %s", was, fehlertext(dos_fehler));
  pr_message(text);
  p_scrinh();
}
