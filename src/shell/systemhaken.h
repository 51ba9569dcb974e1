// Old module: TAB_INT (the Ctrl-Break and critical-error hooks).
// The Ctrl-Break hook that keeps Ctrl-C and Ctrl-Break from ending the
// program, and the critical-error hook that turns a device that is not ready
// into an ordinary failed call. Installed before the graphics start: Ctrl-Break
// (and Ctrl-C, and SIGINT in a terminal) continue the program; a critical
// error fails its call with 2. A signal that ends the program (SIGTERM,
// SIGHUP) first writes what the file printer took to its file.
#pragma once

int break_handler();
int harderror_handler(int errval);
void hooks_einrichten();  // installs both, and the signals' handler
