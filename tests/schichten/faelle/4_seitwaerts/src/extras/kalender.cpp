// The calendar computing a table of its neighbour.
#include "../matchday/tabelle.h"
void kalender_zeigen() { tabelle_rechnen(5); }
