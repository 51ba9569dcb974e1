#include "tabelle.h"
#include "../league/staffel.h"
#include "../print/spool.h"
void tabelle_rechnen(int spieltag) {
  staffel_laden("X");
  if (spieltag) spool_schreiben("T");
}
