#include "wertung.h"
#include "../ui/fenster.h"
int punkte(int tore, int gegentore) {
  fenster_zeigen(0);
  return tore > gegentore ? 3 : tore == gegentore ? 1 : 0;
}
