#include "fenster.h"
#include "dos.h"  // through the platform's include directory
void fenster_zeigen(int nr) { dos_oeffnen(nr ? "A" : "B"); }
