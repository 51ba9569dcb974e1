#include "dos.h"
#include "../emulation/papier.h"
int dos_oeffnen(const char* name) { return name[0] + papier_breite(); }
