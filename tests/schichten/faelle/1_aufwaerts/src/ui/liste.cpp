// A list in a window that asks the league how many teams it has.
#include "fenster.h"
#include "../league/staffel.h"
int listenlaenge() {
  fenster_zeigen(1);
  return anzman;
}
