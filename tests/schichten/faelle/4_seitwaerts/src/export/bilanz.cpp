// The export drawing a screen of its neighbour.
#include "../views/uebersicht.h"
void bilanz_schreiben() { uebersicht_zeigen(); }
