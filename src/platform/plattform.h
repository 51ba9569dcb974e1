// The command line and the start of the platform layer. The program itself
// reads no options; these choose how the old PC is stood in for:
//
//   tabelle [--headless [--skript DATEI]] [--laufwerk X=VERZEICHNIS]...
//           [--drucker datei:PFAD | befehl:KOMMANDO | sim[:PFAD]]
//           [--datum JJJJ-MM-TT] [--zeit HH:MM] [--zoom N] [--ohne-maus] [DATEI.STL]
//   tabelle --pruefen DATEI.STL
//   tabelle --export [--csv-bom] DATEI.STL ZIELORDNER
//
// A league file given last is for the program to load after its start window.
#pragma once
#include <string>

// Reads the options and sets up drives, work directory, printer, clock and
// backend. Returns 1, or 0 after a message on stderr (exit status 2).
int plattform_start(int argc, char** argv);

// The usage text.
const char* plattform_aufruf();

// The league file from the command line as a DOS path, "" when none was
// given. When one was given that no DOS path reaches, "" too and *fehler
// holds the DOS error number (else 0).
const char* plattform_staffel(int* fehler);
// 1 for --pruefen: the league given is checked, the findings printed, and the
// program ends without a window (status 0 nothing found, 1 findings, 2 not loadable).
int plattform_nur_pruefen();
// 1 for --export: the league given is exported into the folder given after
// it (its absolute host path), and the program ends without a window.
int plattform_nur_export();
const std::string& plattform_exportziel();
// 1 for --csv-bom (only with --export): the CSV files begin with a UTF-8
// byte-order mark, for spreadsheets that otherwise read them in another code page.
int plattform_csv_bom();
