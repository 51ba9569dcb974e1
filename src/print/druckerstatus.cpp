// Printer status.
#include "druckerstatus.h"

#include "../platform/drucker.h"

int drck_status() { return drucker_status(); }

int drck_zeichen(unsigned char c) { return drucker_zeichen(c); }

int drck_fehler(int s) {
  bool gestoert = (s & DRUCKER_ZEITLIMIT) || (s & DRUCKER_EA_FEHLER) || !(s & DRUCKER_GEWAEHLT);
  return gestoert && !(s & DRUCKER_PAPIER);
}

int drck_papier(int s) { return (s & DRUCKER_PAPIER) != 0; }
