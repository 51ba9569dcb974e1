#include "uebersicht.h"
#include "../extras/brief.h"
#include "../matchday/tabelle.h"
#include "../ui/fenster.h"
void uebersicht_zeigen() {
  tabelle_rechnen(1);
  brief_drucken();
  fenster_zeigen(2);
}
