#include "staffel.h"
#include "../platform/dos.h"
#include "../rules/wertung.h"
int anzman = 0;
void staffel_laden(const char* name) { anzman = dos_oeffnen(name) + punkte(1, 0); }
