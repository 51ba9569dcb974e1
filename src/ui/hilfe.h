// Old module: TAB_EXT6 (help viewer).
// The help viewer and its texts.
#pragma once

extern unsigned char* hlptxtptr;  // one page of the help text (a full-width strip buffer)

// Help texts: "tabelle.hlp" holds texts 1 to 5 one after the other in pages
// of 25 records of 78 characters with CR LF.
constexpr int txtstr_lgth = 78;               // characters of a help line
extern const int htxt_anzseiten[6];           // pages of help text t at index t
constexpr int htxt_korrektur = 1;             // choosing the match day to correct (Alt-H there)
constexpr int htxt_spieltagdruck = 2;         // the options of a match day's print (Alt-H there)
constexpr int htxt_bedienung = 3;             // how the program is used, in general
constexpr int htxt_zeichentabelle = 4;        // the code table (the main menu's ASCII icon)
constexpr int htxt_tastatur = 5;              // keyboard and mouse (the main menu's keyboard icon)
// Shows help text txtnr (1-5) page by page over the whole screen.
void h_text(int txtnr);
