// Old module: TAB_EXT6 (file selector and directory search).
// The file selector with the directory search it uses.
#pragma once
#include <cstdint>

#include "../platform/dos.h"

// The file selector.
constexpr int datlgth = 51;                   // path field: 50 characters
constexpr int name_lgth = 13;                 // an 8.3 name with its NUL
constexpr int vergl_vindex1 = 6;              // bytes of a name's sort key
constexpr int max_name_nr = 499;              // at most 500 names are read
constexpr int gr_name_nr = 19;                // 20 names a page
constexpr int dat_anfzl = 5, dat_endzl = 9;   // rows of the list
constexpr int dat_anfsp = 6;                  // its first column; blocks 16 columns apart
extern char pfad_name[2][82];                 // paths of league files (0) and letter files (1)
extern char p_name[82];                       // the third path
extern const char ext_v[2][6];                // search masks "*.STL", "*.BRF"
extern int gr_vindex;                         // index of the last name read, -1 when none
extern int o_vindex, u_vindex;                // first and last index of the page shown
extern int16_t dat_reihenfolge[max_name_nr + 1];  // the names' places in the name file, in sorted order

// Lets the user choose a file: 1 with the full path in dname (at least
// datlgth + 13 bytes), 27 on Escape.
int datei_ausw(char* dname, int dflag);
// Lists the directory of pfad_name[dflag] into the name files and shows page
// 1; a folder that cannot be listed says why ("Ordner nicht lesbar: ...").
void lies_dat(int dflag);
// Chooses a name in the list: 13 (chosen), 15 (back to the path), 27 (Escape), 0 on a file error.
int name_ausw(char* dname, int dflag);
// Sorts the order of the names by their keys; 0 when the key file cannot be opened.
int sortiere_dateien(int anz_dnamen);
// 1 when the 6-byte key a sorts after b: a letter with a diacritic right after its base letter.
int namen_vergl(const unsigned char* a, const unsigned char* b);
// Presets the three paths to the current drive and directory.
void first_dat_dir();

// The scratch files of a list in the work directory: the names (13 bytes
// each) and their sort keys (the first 6 bytes), which sortiere_dateien sorts.
const char* namen_datei();
const char* schluessel_datei();

// The directory search.
void read_dta(dos_dta** dta);        // the transfer area the search fills (the name at byte 30)
int get_first(const char* maske);    // 0 when a normal file was found
int get_next();                      // 0 when a further file was found
void del_datei(const char* name);    // deletes, whatever the result
