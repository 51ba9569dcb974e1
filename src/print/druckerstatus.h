// Old module: TAB_BR2.
// The printer's status on LPT1 and the printer tests derived from it.
#pragma once

// BIOS printer service 2 for port 0: the status byte.
int drck_status();

// BIOS printer service 0 for port 0: prints one byte; the status afterwards.
int drck_zeichen(unsigned char c);

// Fault as the background feed sees it: time-out, I/O error or not selected,
// and not out of paper.
int drck_fehler(int status);
// Out of paper.
int drck_papier(int status);
// Not ready as the producers and the readiness check see it: I/O error or
// not selected (a time-out is not tested there).
int drck_nicht_bereit(int status);
// May go on after a wait: not (I/O error or not selected), or out of paper.
int drck_weiter_moeglich(int status);

// The readiness check of a print the user waits for: while the printer is
// not ready, "Drucker nicht einsatzbereit" and the prompt to mend it, then a
// key; 1 once it is ready, 27 when the user gives up with Esc.
int check_drucker();
