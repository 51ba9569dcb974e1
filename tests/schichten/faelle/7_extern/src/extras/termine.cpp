// The neighbour's table, declared by hand.
void tabelle_rechnen(int spieltag);
void termine_zeigen() { tabelle_rechnen(1); }
