#include "balken.h"
#include "../../matchday/tabelle.h"
#include "../uebersicht.h"
void balken_zeichnen(int hoehe) {
  tabelle_rechnen(hoehe);
  uebersicht_zeigen();
}
