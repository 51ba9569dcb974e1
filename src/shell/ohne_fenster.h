// Old module: none (the consistency check from the command line is new).
// "tabelle --pruefen LIGA.STL": the league loaded as "L" loads it, its season
// checked, one German line per finding on standard output, every message of
// the loading on standard error.
#pragma once

// Ends the program: status 0 when nothing was found, 1 with findings, 2 when
// the league could not be loaded.
[[noreturn]] void staffel_pruefen_und_enden();
