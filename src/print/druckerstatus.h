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
