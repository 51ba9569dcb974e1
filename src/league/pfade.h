// Old module: TAB_DISK (the paths).
// DOS paths of the league and of the files beside it.
#pragma once

// Parts of a DOS path, as the old library's split and merge gave them.
struct pfad_teile {
  char laufwerk[3];  // "X:" or empty
  char verz[66];     // "\LIGEN\" or empty
  char name[9];      // base name
  char endung[5];    // ".STL" or empty
};
void pfad_zerlegen(const char* pfad, pfad_teile* t);
void pfad_bilden(char* ziel, const pfad_teile& t);  // ziel: at least 82 bytes
// The league file's path with another extension (".SPT", ".SPR").
void nebendatei(char* ziel, const char* endung);
// A league path in upper case with the extension ".STL".
void stfl_pfad_normen(char* pfad);
// Completes a league path with the current drive, and directory when it had none.
void stfl_pfad_ergaenzen(char* pfad);
