// Old module: TABELLE.
// The main program: the start-up sequence (main), the main screen with its
// icon menu and league panel, and the quit confirmation.
#pragma once

// Draws the main screen and runs the main menu; never returns.
[[noreturn]] void h_menue();

// Asks whether to quit; returns only when the user declines.
void abfr_ende();
