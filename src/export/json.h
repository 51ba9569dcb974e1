// Old module: none (the season export is new).
// The whole season as one JSON file for other programs: UTF-8, the keys
// those of the season's values (German, lower case), null for a value that
// was not entered, "format": "tabelle-saison" and "version": 1 at the top.
// Team numbers and player indexes are counted from 0 as the season holds
// them; doc/saison.schema.json describes every key.
#pragma once
#include "saisondaten.h"

// "saison.json"
ex_datei json_datei(const saison_export& s);
// The same file with its bytes made while it is written (`s` must outlive it).
ex_erzeugnis json_erzeugnis(const saison_export& s);
