// A new folder that nobody gave a rank.
#include "form.h"
#include "../matchday/tabelle.h"
int form(int mannschaft) {
  tabelle_rechnen(mannschaft);
  return 0;
}
