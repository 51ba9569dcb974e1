#include "seite.h"
#include "rand.h"
int seite_laenge() { return 72 - rand_breite(); }
