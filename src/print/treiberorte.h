// Where the printer drivers ("*.PRN") and "druck.cnf" are looked for, in this
// order: the current directory, the open league's folder (before a league is
// open, the folder of the one named on the command line), the user's own
// data folder of the program (drive &:, ~/.local/share/tabelle) and the
// drivers the program installs (drive %:, never written). The first folder
// that has a file is where it is read from and written back to; what came
// from the installed drivers is written into the user's folder instead.
#pragma once

constexpr int max_treiberorte = 4;

struct treiberort {
  char pfad[82];    // the folder as a DOS path with its trailing backslash ("C:\LIGEN\", "&:\")
  int installiert;  // 1 for the installed drivers, which are never written
};

// The folders, in the order they are looked in (each once); their number.
int treiberorte(treiberort* orte);

// The first folder that holds file `name` (an 8.3 name): 1 with the file's
// path in `pfad` (82 bytes). 0 with *fehler 0 when no folder holds it; 0 with
// the DOS error in *fehler and that folder's path of the file in `pfad` when
// a folder could not tell (the file may be there: it must not be written).
int treiber_suchen(const char* name, char* pfad, int* fehler);

// Where file `name` is written that was read from `gelesen` ("" for one read
// nowhere): back to that path, or, for one of the installed drivers, into the
// user's folder (made when missing); one read nowhere goes to the current
// directory. 1 with the path in `pfad` (82 bytes); 0 with dos_fehler when the
// user's folder cannot be made.
int treiber_schreibort(const char* gelesen, const char* name, char* pfad);

// 1 when two DOS paths name the same file (DOS names know no case).
int treiber_pfad_gleich(const char* a, const char* b);

// What a save of a driver or of "druck.cnf" stopped by a kill left beside
// them in the folders that are written, removed (at start-up).
void treiber_reste_entfernen();
