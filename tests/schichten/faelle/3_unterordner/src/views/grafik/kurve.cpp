#include "kurve.h"
#include "../../shell/start.h"
void kurve_zeichnen() { start(); }
