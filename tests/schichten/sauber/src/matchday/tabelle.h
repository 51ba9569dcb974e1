#pragma once
void tabelle_rechnen(int spieltag);
