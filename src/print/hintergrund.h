// Old module: TAB_INT (the timer tick).
// The timer tick that feeds the print spool to the printer in the
// background, at most 20 bytes a tick, and shows the printer's faults.
#pragma once

#include "../platform/uhr.h"

extern tick_handler oldfunc;  // the tick vector found at start-up
extern int mldg_flag;         // 1 once the paper-out message has been shown

void newint_1c();   // keeps the tick vector in oldfunc and sets newfunc_1c
void altint_1c();   // sets the tick vector back to oldfunc
void newfunc_1c();  // the tick: one step of the background printer feed
