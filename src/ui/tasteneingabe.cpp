// Old module: TAB_BDOS (key input).
// Key input: InChar, which turns the BIOS keyboard buffer's key words into a
// kind and a code, and the wait for any key.
#include "tasteneingabe.h"

#include "../platform/tastatur.h"

int InChar(int* chcode) {
  uint16_t w = tastatur_lesen();
  int zeichen = w & 0xFF;
  if (zeichen == 0) {  // an extended key: its scan code follows the zero
    *chcode = w >> 8;
    return 0;
  }
  *chcode = zeichen;
  return zeichen == 8 || zeichen == 9 || zeichen == 13 || zeichen == 27 ? 0 : 1;
}

void taste_abwarten() {
  int c;
  InChar(&c);
}
