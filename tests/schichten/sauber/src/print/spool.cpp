#include "spool.h"
#include "../league/staffel.h"
#include "steuercodes.h"
void spool_schreiben(const char* text) { anzman += steuercode(text[0]); }
