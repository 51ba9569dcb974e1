#include "csv.h"
#include "league/staffel.h"  // through an include directory at src/
#include "../matchday/tabelle.h"
int csv_schreiben(const char* pfad) {
  tabelle_rechnen(pfad[0]);
  return anzman;
}
