// The three system hooks: the timer tick that feeds the print spool to the
// printer in the background, the Ctrl-Break hook that keeps Ctrl-C and
// Ctrl-Break from ending the program, and the critical-error hook that turns a
// device that is not ready into an ordinary failed call.
#pragma once

#include "../platform/uhr.h"

extern tick_handler oldfunc;  // the tick vector found at start-up
extern int mldg_flag;         // 1 once the paper-out message has been shown

void newint_1c();   // keeps the tick vector in oldfunc and sets newfunc_1c
void altint_1c();   // sets the tick vector back to oldfunc
void newfunc_1c();  // the tick: one step of the background printer feed

// Installed before the graphics start: Ctrl-Break (and Ctrl-C, and SIGINT in
// a terminal) continue the program; a critical error fails its call with 2.
int break_handler();
int harderror_handler(int errval);
void hooks_einrichten();  // installs both
