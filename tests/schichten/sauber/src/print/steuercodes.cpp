#include "steuercodes.h"
int steuercode(int nr) { return nr + 27; }
