// Old module: TAB_EXT5 (the list of driver files), and the driver chosen from it of TAB_TRB.
// The list of the driver files ("*.PRN") of the driver folders (treiberorte.h),
// each with its description, from which the user chooses one.
#pragma once

constexpr int datlgth_treiber = 82;  // the path handed back: directory, backslash, 8.3 name

// A driver chosen from the list of "*.PRN" (the name with ".PRN", whatever it
// was listed as) loaded, and named in "druck.cnf"; 1 when loaded, 0 when
// none was chosen or it was refused (the driver in use stays).
int load_ausw_treiber();
// The list: 1 with the chosen file's path in pfad (datlgth_treiber bytes), 27
// when it was left with Esc, 0 when there was no driver file (or the list
// could not be made).
int treiber_d_ausw(char* pfad);
// Writes the names of the driver files and their descriptions into the
// list's scratch files; the number of files, or -1 after the message.
int lies_dat2();
// The first 31 bytes (the description) of driver file `name` into text.
int lies_trb_beschr(const char* name, char* text);
// The selection loop over n names: 13 with the name in name (and its record
// of the scratch files in *satz when given), or 27.
int name_ausw2(int n, char* name, int* satz = nullptr);
