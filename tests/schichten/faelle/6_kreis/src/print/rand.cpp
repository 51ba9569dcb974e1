#include "rand.h"
#include "kopf.h"
#include "steuercodes.h"
int rand_breite() { return kopf_hoehe() + steuercode(0); }
