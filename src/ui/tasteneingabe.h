// Old module: TAB_BDOS (key input).
// Key input as the program's screens read it.
#pragma once

// Waits for a key; stores its code in *chcode and returns its kind: 1 for a
// character, 0 for Backspace, Tab, Enter, Esc (ASCII code) and the extended
// keys (scan code).
int InChar(int* chcode);
// Waits for any key and forgets it.
void taste_abwarten();
