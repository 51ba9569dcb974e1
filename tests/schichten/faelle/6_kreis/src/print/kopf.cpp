#include "kopf.h"
int kopf_hoehe() { return 3; }
