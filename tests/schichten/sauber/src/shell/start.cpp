#include "start.h"
#include <print/spool.h>
#include "../export/csv.h"
#include "../views/grafik/balken.h"
#include "../views/uebersicht.h"
void start() {
  csv_schreiben("C:\\STAFFEL.CSV");
  balken_zeichnen(3);
  uebersicht_zeigen();
  spool_schreiben("Ende");
}
