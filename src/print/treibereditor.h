// Old module: TAB_TRB (the control-code editor).
// The three-page control-code editor of the active or of a new driver, the
// printer-type question, and saving a driver.
#pragma once

// flag 1 edits the active driver, flag 2 starts a new one with all cells
// empty; F3 ends it through the printer-type question and the save.
void steuer_zchn(int flag);
// The printer type: A, B or C sets drucker_typ to 1, 2 or 3.
void auswahl_drtyp();
// Asks for the name (flag 2) and the description, then writes the driver
// file; 1 when saved.
int save_treiber(int flag);
