#include "brief.h"
#include "../print/spool.h"
void brief_drucken() { spool_schreiben("Brief"); }
