#include "papier.h"
int papier_breite() { return 80; }
