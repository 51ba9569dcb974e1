// Old module: none (the commands without a window are new).
// The commands that run without a window, on the league given on the
// command line, loaded as "L" loads it; every message of the loading goes to
// standard error.
//   "tabelle --pruefen LIGA.STL": the season checked, one German line per
//   finding on standard output ("Keine Unstimmigkeiten gefunden." for none).
//   "tabelle --export [--csv-bom] LIGA.STL ZIEL": the season written into the
//   folder ZIEL as web pages, CSV files and one JSON file.
#pragma once
#include <cstdio>
#include <string>

struct saisonbild;

// Ends the program: status 0 when nothing was found, 1 with findings, 2 when
// the league, its player file or a rule file that is there could not be
// read (nothing is checked then).
[[noreturn]] void staffel_pruefen_und_enden();
// Ends the program: status 0 when the files were written, 2 when the league
// (or a rule file that is there) could not be read or the files not written (nothing of the export is
// then replaced, or standard error names the files that were).
[[noreturn]] void staffel_exportieren_und_enden();

// The two commands on the loaded league, whose match-day file `b` holds
// (read whole by saison_lesen): what they print goes to `aus`, what failed
// to `fehler` (the loader's messages go where meldung_mitschreiben sends
// them). Each returns the exit status the command ends with.
int saison_pruefen_ausgeben(const saisonbild& b, std::FILE* aus, std::FILE* fehler);
// Into the host folder `ziel` (absolute); the CSV files begin with a UTF-8
// byte-order mark when `csv_bom` is set.
int saison_exportieren(const saisonbild& b, const std::string& ziel, bool csv_bom, std::FILE* aus, std::FILE* fehler);
