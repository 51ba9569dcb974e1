// Old module: none (the commands without a window are new).
// The commands that run without a window, on the league given on the
// command line, loaded as "L" loads it; every message of the loading goes to
// standard error.
//   "tabelle --pruefen LIGA.STL": the season checked, one German line per
//   finding on standard output.
//   "tabelle --export LIGA.STL ZIEL": the season written into the folder ZIEL
//   as web pages, CSV files and one JSON file.
#pragma once

// Ends the program: status 0 when nothing was found, 1 with findings, 2 when
// the league could not be loaded.
[[noreturn]] void staffel_pruefen_und_enden();
// Ends the program: status 0 when the files were written, 2 when the league
// could not be loaded or the files not written (nothing of the export is
// then replaced).
[[noreturn]] void staffel_exportieren_und_enden();
