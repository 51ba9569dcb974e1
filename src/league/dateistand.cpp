// The league's files as last seen, and the count of match days written.
#include "dateistand.h"

#include "../platform/cp437.h"
#include "../platform/dos.h"
#include "../ui/dateifehler.h"
#include "../ui/fenster.h"
#include "../ui/meldungen.h"
#include "satz.h"
#include "staffel.h"

int stand_unveraendert(int sptg_h) {
  int h;
  uint8_t wort[2];
  unsigned n = 0;
  long laenge = -1;
  if (!dos_oeffnen(stflname, DOS_LESEN, &h)) {
    check_error();
    return 0;
  }
  int gut = dos_positionieren(h, stfl_anzsptg_ab, DOS_VOM_ANFANG, nullptr) && dos_lesen(h, wort, 2, &n) &&
            dos_laenge(sptg_h, &laenge);
  dos_schliessen(h);
  if (!gut) {
    check_error();
    return 0;
  }
  if (n != 2 || wort_lesen(wort) != gesehen.anzsptg || gesehen.sptg_laenge < 0 || laenge != gesehen.sptg_laenge) {
    pr_message("Staffel wurde inzwischen von einem anderen Programm geändert"_cp);
    p_scrinh();
    return 0;
  }
  // and both files byte for byte as this program read or wrote them (the
  // message above when they are not, or why they cannot be read)
  if (!dos_unveraendert(stflname) || !dos_unveraendert(sptgname)) {
    check_error();
    return 0;
  }
  return 1;
}

int spieltagzahl_schreiben(int n) {
  int h;
  if (!dos_oeffnen(stflname, DOS_SCHREIBEN, &h)) {
    check_error();
    return 0;
  }
  // One 16-bit word in the file's first sector: the disk writes it whole or not at all.
  uint8_t anzahl[2];
  wort_schreiben(anzahl, n);
  int gut = dos_positionieren(h, stfl_anzsptg_ab, DOS_VOM_ANFANG, nullptr) && ganz_schreiben(h, anzahl, 2) &&
            dos_sichern(h);
  gut = dos_schliessen(h) && gut;
  if (!gut) {
    check_error();
    return 0;
  }
  gesehen.anzsptg = n;
  return 1;
}
